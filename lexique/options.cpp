/*
 * Turns the command line into a DemandeLexique, or into a French sentence saying why it is
 * refused. LireLigneDeCommande lets QCommandLineParser split the arguments, then checks the
 * command, its options and its argument count against the two tables Arites and OptionsPropres,
 * and last reads and bounds each option's value. RaisonDuRefus serves only when the parser itself
 * gives up. No grid or lexicon is opened here, so a value is judged by its form and range alone.
 */
#include "options.h"

#include <QCommandLineParser>
#include <algorithm>
#include <map>

// Written by hand, with nothing tying it to the code below: a new command, option, bound or
// default has to be changed here as well as in Arites, OptionsPropres and the checks of
// LireLigneDeCommande. It ends with a newline because main prints it as it stands.
const char *const UsageLexique =
    "usage : lexique [OPTIONS] COMMANDE [ARGUMENT] [OPTIONS]\n"
    "        lexique -h | --help | --version\n"
    "commandes :\n"
    "  verifier MOT : dit si MOT est dans le lexique (sortie 0 oui, 1 non, 2 erreur)\n"
    "  chercher MASQUE : les mots qui conviennent au MASQUE, « ? » ou « . » pour une lettre inconnue\n"
    "  compter MASQUE : le nombre seul des mots qui conviennent au MASQUE\n"
    "  conjuguer VERBE/NUMERO : les lignes qu'ajoute vocabulon pour VERBE/NUMERO (ou un mot seul) ;\n"
    "                   aussi avoir/1 et être/2, que vocabulon n'a pas\n"
    "  importer LISTE : crée le lexique depuis LISTE, une liste de mots en UTF-8, un par ligne, ou l'y\n"
    "                   fusionne ; « - » lit la liste sur l'entrée standard\n"
    "  journal : les en-têtes des fusions notées dans le journal, des plus anciennes aux plus récentes\n"
    "  revenir EN-TÊTE : reprend les fusions de cet en-tête du journal (« --- jj/mm/aaaa, hh:mm --- »)\n"
    "  remplir GRILLE.qdo [--graine N] [--delai SECONDES] [--sortie AUTRE.qdo] [--placer MOT1,MOT2…]\n"
    "                   [--sans-preferences] : remplit chaque zone de la grille d'un mot du lexique, les\n"
    "                   mots bannis jamais, les mots évités faute d'autre, les préférés d'abord, les mots\n"
    "                   de --placer posés avant le reste (sortie 0 remplie, 1 aucun remplissage trouvé\n"
    "                   à temps, 2 erreur) ; GRILLE n'est récrite que nommée par --sortie ;\n"
    "                   --rectangle L1,C1,L2,C2 (lignes et colonnes comptées de 1) ne remplit que les\n"
    "                   cases vides de ce rectangle, comme « Remplir la sélection »\n"
    "  noter MOT preferer|eviter|bannir|neutre [--partage] : la note du mot pour le remplissage et\n"
    "                   l'aide, dans les notes de l'utilisateur (avec --partage, celles du dossier commun)\n"
    "  notes [--defaut] : les notes qui valent, une par ligne (celles de l'utilisateur l'emportent) ;\n"
    "                   --defaut : les mots bannis par défaut, livrés avec le programme, chacun avec la\n"
    "                   note qui vaut pour lui et, quand un fichier de notes le note, lequel\n"
    "  possibles GRILLE.qdo LIGNE COLONNE [--sens horizontal|vertical] [--tous] : les mots de la zone de\n"
    "                   cette case (comptées de 1) qui laissent un mot à chaque zone qui la croise ;\n"
    "                   --tous : chaque mot du masque, l'exclu avec la zone qui n'aurait plus de mot\n"
    "                   (sortie 0 un mot au moins, 1 aucun, la cause dite, 2 erreur)\n"
    "  impasses GRILLE.qdo : les cases où aucune lettre ne convient à leurs deux zones, et les zones sans\n"
    "                   mot possible (sortie 0 aucune, 1 au moins une, 2 erreur)\n"
    "  exporter GRILLE.qdo --format pdf|ipuz|html [--solution|--solution-dessous|--solution-renversee]\n"
    "                   --sortie FICHIER : la grille et ses définitions en PDF (avec --solution, la\n"
    "                   grille complétée en deuxième page ; --solution-dessous, en petit sous la grille ;\n"
    "                   --solution-renversee, de même à l'envers), au format ipuz, ou en page web à\n"
    "                   résoudre dans un navigateur (avec --solution, elle peut vérifier et révéler) ;\n"
    "                   --taille-case MM : les cases du PDF de MM millimètres (de 2 à 30 ; sinon, la\n"
    "                   plus grande, de 5 à 12, qui laisse les définitions sur la première page)\n"
    "options :\n"
    "  --dossier DOSSIER, --dossier=DOSSIER : le dossier commun du lexique (sinon celui des programmes\n"
    "                   Quadri)\n"
    "  --attente SECONDES : combien attendre qu'un autre utilisateur ait fini d'écrire (60 par défaut)\n"
    "  -- : la fin des options ; ce qui suit est la commande ou son argument, même commençant par « - »\n"
    "  -h, --help : cet usage ; --version : la version\n";

namespace {
// Le nombre d'arguments de chaque commande, et les options qui ne valent que pour certaines.
const std::map<QString, int> Arites = {
    {QStringLiteral("verifier"), 1},  {QStringLiteral("chercher"), 1}, {QStringLiteral("compter"), 1},
    {QStringLiteral("conjuguer"), 1}, {QStringLiteral("importer"), 1}, {QStringLiteral("journal"), 0},
    {QStringLiteral("revenir"), 1},   {QStringLiteral("remplir"), 1},  {QStringLiteral("exporter"), 1},
    {QStringLiteral("noter"), 2},     {QStringLiteral("notes"), 0},    {QStringLiteral("possibles"), 3},
    {QStringLiteral("impasses"), 1},
};
// Maps an option to the commands that accept it. An option left out, such as dossier or attente,
// is accepted with every command. The names must be spelled as in the declarations of
// LireLigneDeCommande, since they are handed to the parser's isSet. Being a sorted map, it also
// settles which misplaced option is named first when there are several.
const std::map<QString, QStringList> OptionsPropres = {
    {QStringLiteral("format"), {QStringLiteral("exporter")}},
    {QStringLiteral("solution"), {QStringLiteral("exporter")}},
    {QStringLiteral("solution-dessous"), {QStringLiteral("exporter")}},
    {QStringLiteral("solution-renversee"), {QStringLiteral("exporter")}},
    {QStringLiteral("taille-case"), {QStringLiteral("exporter")}},
    {QStringLiteral("sortie"), {QStringLiteral("exporter"), QStringLiteral("remplir")}},
    {QStringLiteral("graine"), {QStringLiteral("remplir")}},
    {QStringLiteral("delai"), {QStringLiteral("remplir")}},
    {QStringLiteral("placer"), {QStringLiteral("remplir")}},
    {QStringLiteral("rectangle"), {QStringLiteral("remplir")}},
    {QStringLiteral("sans-preferences"), {QStringLiteral("remplir")}},
    {QStringLiteral("partage"), {QStringLiteral("noter")}},
    {QStringLiteral("defaut"), {QStringLiteral("notes")}},
    {QStringLiteral("sens"), {QStringLiteral("possibles")}},
    {QStringLiteral("tous"), {QStringLiteral("possibles")}},
};

// Le refus de l'analyseur, dit en français : il ne le dit qu'en anglais.
QString RaisonDuRefus(const QCommandLineParser &analyseur, const QStringList &arguments,
                      const QList<QCommandLineOption> &options)
{
    // Unknown options come first because the parser lists them itself; the other causes have to be
    // found again from the raw arguments. A one-letter name is shown with a single dash, as in «
    // -x », a longer one with two.
    if (!analyseur.unknownOptionNames().isEmpty()) {
        const QString nom = analyseur.unknownOptionNames().first();
        return QStringLiteral("« %1%2 » n'est pas compris").arg(nom.size() == 1 ? "-" : "--", nom);
    }
    // What follows a bare « -- » is not an option, so the search stops there; without one, fin is
    // simply the end of the list.
    const auto fin = std::find(arguments.begin(), arguments.end(), QStringLiteral("--"));
    for (auto a = arguments.begin(); a != fin; ++a) {
        if (!a->startsWith(QLatin1String("--")))
            continue;
        // Keeps the name alone: « --format=pdf » loses its dashes, then everything from the equals
        // sign, and leaves « format ».
        const QString nom = a->mid(2).section(QLatin1Char('='), 0, 0);
        for (const QCommandLineOption &option : options) {
            if (!option.names().contains(nom))
                continue;
            // An empty valueName marks a switch that takes no value, so « --tous=1 » is refused
            // here.
            if (option.valueName().isEmpty() && a->contains(QLatin1Char('=')))
                return QStringLiteral("l'option --%1 ne prend pas de valeur").arg(nom);
            // A value may also be the next argument, so it is missing only when the option has no
            // equals sign and stands last: « exporter G.qdo --format » ends up here, « --format
            // pdf » does not.
            if (!option.valueName().isEmpty() && !a->contains(QLatin1Char('=')) && a + 1 == fin)
                return QStringLiteral("l'option --%1 attend une valeur").arg(nom);
        }
    }
    return QStringLiteral("la ligne de commande n'est pas comprise (%1)").arg(analyseur.errorText());
}
} // namespace

// Fills demande as it goes, so after a refusal some fields may already be set: the caller must
// test the returned reason before using any of them. Fields whose option is absent mostly keep the
// defaults given in the struct, which is why demande should come in freshly built.
QString LireLigneDeCommande(const QStringList &arguments, DemandeLexique &demande)
{
    // An option declared with a third argument takes a value, the others are switches;
    // RaisonDuRefus relies on that same difference. The descriptions stay empty because the help
    // shown is UsageLexique, not the text the parser could build.
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version(QStringLiteral("version"), {});
    const QCommandLineOption dossier(QStringLiteral("dossier"), {}, QStringLiteral("DOSSIER"));
    const QCommandLineOption attente(QStringLiteral("attente"), {}, QStringLiteral("SECONDES"));
    const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("FORMAT"));
    const QCommandLineOption solution(QStringLiteral("solution"), {});
    const QCommandLineOption solutionDessous(QStringLiteral("solution-dessous"), {});
    const QCommandLineOption solutionRenversee(QStringLiteral("solution-renversee"), {});
    const QCommandLineOption tailleCase(QStringLiteral("taille-case"), {}, QStringLiteral("MM"));
    const QCommandLineOption sortie(QStringLiteral("sortie"), {}, QStringLiteral("FICHIER"));
    const QCommandLineOption graine(QStringLiteral("graine"), {}, QStringLiteral("N"));
    const QCommandLineOption delai(QStringLiteral("delai"), {}, QStringLiteral("SECONDES"));
    const QCommandLineOption placer(QStringLiteral("placer"), {}, QStringLiteral("MOTS"));
    const QCommandLineOption rectangle(QStringLiteral("rectangle"), {}, QStringLiteral("L1,C1,L2,C2"));
    const QCommandLineOption sansPreferences(QStringLiteral("sans-preferences"), {});
    const QCommandLineOption partage(QStringLiteral("partage"), {});
    const QCommandLineOption sens(QStringLiteral("sens"), {}, QStringLiteral("SENS"));
    const QCommandLineOption tous(QStringLiteral("tous"), {});
    const QCommandLineOption defaut(QStringLiteral("defaut"), {});
    // Both the parser and RaisonDuRefus work from this list: an option declared above but not
    // added here would be reported as unknown.
    const QList<QCommandLineOption> options = {
        aide,   version,   dossier, attente, format,          solution, solutionDessous, solutionRenversee,
        sortie, graine,    delai,   placer,  sansPreferences, partage,  tailleCase,      sens,
        tous,   rectangle, defaut};
    QCommandLineParser analyseur;
    analyseur.addOptions(options);
    // Un en-tête du journal (« --- 20/12/2026, 22:04 --- ») n'est pas une option, aucune ne commençant par un
    // tiret : il passe sous un nom de remplacement, rendu après l'analyse.
    QStringList aAnalyser{
        QStringLiteral("lexique")};     // le premier élément est, pour l'analyseur, le programme
    std::map<QString, QString> entetes; // remplaçant → en-tête
    bool finDesOptions = false;
    for (const QString &a : arguments) {
        // Once a bare « -- » is met the flag stays up, and the later arguments go through
        // unchanged, since the parser already takes them as positional. The « -- » itself is
        // passed on too, as the parser needs it.
        finDesOptions = finDesOptions || a == QLatin1String("--");
        if (!finDesOptions && a.startsWith(QLatin1String("---"))) {
            // The map's size numbers the replacements from 0, so two headers on one line get
            // distinct keys. The leading control character keeps them apart from ordinary
            // arguments, and as it is not a dash the parser does not see an option.
            const QString remplacant = QStringLiteral("\x01%1").arg(entetes.size());
            aAnalyser << remplacant;
            entetes[remplacant] = a;
        } else {
            aAnalyser << a;
        }
    }
    // parse() reports failure by its return value, whereas process() would print a message and
    // exit. The original arguments are passed on, not the altered copy, so the refusal speaks of
    // what the user typed.
    if (!analyseur.parse(aAnalyser))
        return RaisonDuRefus(analyseur, arguments, options);
    // La valeur d'une option rend aussi l'en-tête qu'elle aurait reçu (« --dossier ---D »).
    const auto valeur = [&](const QCommandLineOption &option) {
        const QString v = analyseur.value(option);
        const auto e = entetes.find(v);
        return e != entetes.end() ? e->second : v;
    };
    // Help, then version, are settled before the command is looked at, so « lexique --help » needs
    // no command and a wrong one beside it does not matter. An option the parser rejects is still
    // refused first.
    if (analyseur.isSet(aide)) {
        demande.action = DemandeLexique::Action::Aide;
        return {};
    }
    if (analyseur.isSet(version)) {
        demande.action = DemandeLexique::Action::Version;
        return {};
    }

    // The headers take their real text back before anything is read from the list: « revenir »
    // must receive the header itself, not its replacement.
    QStringList positionnels = analyseur.positionalArguments();
    for (QString &p : positionnels)
        if (const auto e = entetes.find(p); e != entetes.end())
            p = e->second;
    if (positionnels.isEmpty())
        return QStringLiteral("la commande manque");
    demande.commande = positionnels.first();
    demande.arguments = positionnels.mid(1);
    const auto arite = Arites.find(demande.commande);
    if (arite == Arites.end())
        return QStringLiteral("commande inconnue « %1 »").arg(demande.commande);
    // Refusing a misplaced option here lets the code below read the options without asking again
    // which command they go with. For instance « verifier MOT --graine 3 » is refused, naming «
    // remplir ».
    for (const auto &[nom, commandes] : OptionsPropres)
        if (analyseur.isSet(nom) && !commandes.contains(demande.commande))
            return QStringLiteral("l'option --%1 ne vaut que pour « %2 »")
                .arg(nom, commandes.join(QStringLiteral(" » et « ")));
    // Arguments count from 0, so the one at the index of the allowed count is the first in excess:
    // « verifier A B » allows 1 and the message names B.
    if (demande.arguments.size() > arite->second)
        return QStringLiteral("« %1 » n'est pas compris").arg(demande.arguments.at(arite->second));
    if (demande.arguments.size() < arite->second) {
        if (demande.commande == QLatin1String("exporter"))
            return QStringLiteral("la grille à exporter manque");
        if (demande.commande == QLatin1String("remplir"))
            return QStringLiteral("la grille à remplir manque");
        if (demande.commande == QLatin1String("possibles"))
            return QStringLiteral("« possibles » attend la grille, la ligne et la colonne de la case");
        return QStringLiteral("l'argument de « %1 » manque").arg(demande.commande);
    }

    if (analyseur.isSet(dossier)) {
        // Un nom vide voudrait dire le dossier courant sans qu'on l'ait dit.
        if (valeur(dossier).isEmpty())
            return QStringLiteral("--dossier attend le nom d'un dossier, non un nom vide");
        demande.dossier = valeur(dossier);
    }
    if (analyseur.isSet(attente)) {
        bool nombre = false;
        // Zero is accepted. The upper bound also keeps the product below within an int: 86400
        // seconds give 86400000 ms.
        const int secondes = valeur(attente).toInt(&nombre);
        if (!nombre || secondes < 0 || secondes > 86400)
            return QStringLiteral("--attente attend un nombre entier de secondes entre 0 et 86400");
        demande.attenteMs = secondes * 1000;
    }
    demande.fichierSortie = valeur(sortie);
    // The value is empty both when --sortie is absent and when it is given an empty name; isSet
    // tells the two apart. Absence is left to pass here, and refused further down for « exporter »
    // alone.
    if (analyseur.isSet(sortie) && demande.fichierSortie.isEmpty())
        return QStringLiteral("--sortie attend le nom d'un fichier, non un nom vide");
    if (analyseur.isSet(graine)) {
        bool nombre = false;
        // toUInt fails on a minus sign, on text and on a number too large for an unsigned int; 0
        // is a valid seed.
        demande.graine = valeur(graine).toUInt(&nombre);
        if (!nombre)
            return QStringLiteral("--graine attend un entier positif");
    }
    if (analyseur.isSet(delai)) {
        bool nombre = false;
        const double secondes = valeur(delai).toDouble(&nombre);
        // Un délai nul ne laisserait rien chercher : la borne basse est exclue, et le message le dit.
        if (!nombre || !(secondes > 0) || secondes > 86400)
            return QStringLiteral("--delai attend un nombre de secondes plus grand que 0 et d'au plus 86400");
        // The conversion drops fractions of a millisecond, so 0.0004 s would become 0; qMax raises
        // it to 1 ms, keeping the delay above zero as promised. 2.5 s gives 2500.
        demande.delaiMs = qMax<qint64>(1, qint64(secondes * 1000));
    }
    demande.sansPreferences = analyseur.isSet(sansPreferences);
    demande.partage = analyseur.isSet(partage);
    demande.tous = analyseur.isSet(tous);
    demande.defaut = analyseur.isSet(defaut);
    if (analyseur.isSet(sens)) {
        demande.sens = valeur(sens);
        if (demande.sens != QLatin1String("horizontal") && demande.sens != QLatin1String("vertical"))
            return QStringLiteral("--sens attend « horizontal » ou « vertical »");
    }
    if (analyseur.isSet(placer)) {
        // SkipEmptyParts drops the gaps in « A,,B », and the trimmed test drops parts made only of
        // spaces, as in « A, ,B »; both leave A and B. A value such as « , » leaves nothing and is
        // refused below.
        for (const QString &mot : valeur(placer).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!mot.trimmed().isEmpty())
                demande.aPlacer << mot.trimmed();
        if (demande.aPlacer.isEmpty())
            return QStringLiteral("--placer attend des mots séparés par des virgules");
    }
    if (analyseur.isSet(rectangle)) {
        const QStringList bornes = valeur(rectangle).split(QLatin1Char(','));
        std::vector<int> n;
        for (const QString &b : bornes) {
            bool nombre = false;
            const int v = b.trimmed().toInt(&nombre);
            if (!nombre || v < 1)
                break;
            // Typed numbers start at 1, those of the rectangle at 0. The loop stops at the first
            // bad number, leaving n too short for the test that follows.
            n.push_back(v - 1);
        }
        // Both counts are needed: « 1,2,3,4,x » puts four numbers in n but has five parts, while «
        // 1,1,1,0 » has four parts but only three valid numbers. Upper limits are not checked, as
        // the grid's size is not known here.
        if (bornes.size() != 4 || n.size() != 4)
            return QStringLiteral("--rectangle attend quatre nombres à partir de 1 : L1,C1,L2,C2");
        // n holds row, column, row, column, whereas QPoint takes the column first. The minima and
        // maxima let any two opposite corners be given: « 5,2,3,4 » becomes 4,1,2,3, then the
        // points (1,2) and (3,4). QRect includes both points, so this covers 3 columns by 3 rows.
        demande.rectangle =
            QRect(QPoint(qMin(n[1], n[3]), qMin(n[0], n[2])), QPoint(qMax(n[1], n[3]), qMax(n[0], n[2])));
        // Les mots à placer valent pour toute la grille : un rectangle ne les prend pas.
        if (!demande.aPlacer.isEmpty())
            return QStringLiteral(
                "--placer et --rectangle s'excluent : les mots à placer valent pour toute la grille");
    }
    if (demande.commande == QLatin1String("exporter")) {
        demande.format = valeur(format);
        demande.solution = analyseur.isSet(solution);
        demande.solutionDessous = analyseur.isSet(solutionDessous);
        demande.solutionRenversee = analyseur.isSet(solutionRenversee);
        // Each flag counts as 0 or 1, so a sum above 1 means at least two were given; none at all
        // is fine.
        if (int(demande.solution) + int(demande.solutionDessous) + int(demande.solutionRenversee) > 1)
            return QStringLiteral(
                "--solution, --solution-dessous et --solution-renversee s'excluent : une seule "
                "place pour la solution");
        // A missing --format leaves the value empty, which matches none of the three names, so
        // this test also refuses its absence. The comparison is exact: « PDF » is not accepted.
        if (demande.format != QLatin1String("pdf") && demande.format != QLatin1String("ipuz") &&
            demande.format != QLatin1String("html"))
            return QStringLiteral("--format attend « pdf », « ipuz » ou « html »");
        if (demande.fichierSortie.isEmpty())
            return QStringLiteral("--sortie FICHIER manque");
        if (analyseur.isSet(tailleCase)) {
            bool nombre = false;
            demande.caseMm = valeur(tailleCase).toDouble(&nombre);
            // Both bounds are allowed, and the negated form again catches NaN. Without the option
            // caseMm keeps 0, which stands for the size the page permits, so 0 can never be typed
            // as a value.
            if (!nombre || !(demande.caseMm >= 2) || demande.caseMm > 30)
                return QStringLiteral("--taille-case attend une taille en millimètres entre 2 et 30");
            if (demande.format != QLatin1String("pdf"))
                return QStringLiteral("--taille-case ne vaut que pour un PDF");
        }
        if ((demande.solution || demande.solutionDessous || demande.solutionRenversee) &&
            demande.format == QLatin1String("ipuz"))
            return QStringLiteral(
                "--solution ne vaut que pour un PDF ou une page web (le fichier ipuz porte toujours la "
                "solution)");
        // Only the two placements under the grid are refused for a web page; plain --solution
        // passes, and for a PDF all three forms do.
        if ((demande.solutionDessous || demande.solutionRenversee) && demande.format == QLatin1String("html"))
            return QStringLiteral(
                "--solution-dessous et --solution-renversee ne valent que pour un PDF ; une page web "
                "prend --solution");
    }
    return {};
}
