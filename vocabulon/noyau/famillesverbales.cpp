#include "famillesverbales.h"

#include "conjugaison.h"
#include "normalisation.h"
#include "tableconjugaison.h"

#include <QList>
#include <QStringList>

namespace {
// Ce que dit une ligne de la table des familles.
enum class Sorte {
    // Les verbes de ces fins suivent ce modèle, et le modèle se limite à elles : une fin plus longue
    // d'une autre famille prend le verbe (grillager n'est pas un chanter).
    Exclusive,
    // Le modèle se limite à ces fins, et la fin nomme le bon modèle quand une famille exclusive plus
    // courte réclame le verbe (protéger : -éger, non -ger).
    Precise,
    // Le modèle se limite à ces fins, que des verbes d'autres modèles partagent (répartir et assortir
    // suivent finir, jaillir aussi) : la fin seule ne désigne aucun modèle.
    Partagee,
    // Les verbes nommés, un à un, du modèle (« ^ » devant chacun) : acceptés sur ce modèle, renvoyés à
    // lui depuis un autre ; ils ne limitent pas le modèle.
    Liste,
};

// Les fins de verbe auxquelles un modèle se limite, comparées avec leurs accents (-éter n'est pas -êter) ;
// « ^ » : le verbe entier. Sources : les tableaux de conjugaison du Petit Larousse (« Grammaire et
// conjugaisons », dont la table suit les numéros) et Grevisse, Le Bon Usage (les verbes en -eler et -eter :
// appeler, jeter et leurs composés doublent la consonne, ceux de la liste 17 prennent l'accent grave ; les
// verbes du 2e groupe qui finissent comme un verbe du 3e : assortir, répartir, jaillir, appauvrir).
struct Famille {
    int modele;
    const char *fins;
    Sorte sorte;
};

const Famille Familles[] = {
    {3, "^jogger", Sorte::Liste},
    {6, "ayer", Sorte::Exclusive},
    {7, "oyer|uyer|ayer", Sorte::Exclusive},
    {8, "éer", Sorte::Exclusive},
    {9, "cer", Sorte::Exclusive},
    {10, "ger", Sorte::Exclusive},
    {13, "écer", Sorte::Precise},
    {14, "iescer", Sorte::Precise},
    {15, "éger", Sorte::Precise},
    // Les deux modèles des verbes en -eler et -eter : la fin ne dit pas lequel, la liste le dit.
    {16, "eler|eter", Sorte::Exclusive},
    {16,
     "^appeler|^rappeler|^interpeler|^épeler|^renouveler|^chanceler|^niveler|^ficeler|^étinceler|"
     "^ensorceler|^atteler|^dételer|^ruisseler|^amonceler|^morceler|^carreler|^craqueler|^grommeler|"
     "^museler|^javeler|^râteler|^denteler|^écheveler|^bosseler|^jeter|^rejeter|^projeter|^interjeter|"
     "^déjeter|^surjeter|^feuilleter|^cacheter|^décacheter|^voleter|^caqueter|^becqueter|^breveter|"
     "^étiqueter|^empaqueter|^épousseter|^souffleter|^cliqueter|^moucheter|^pelleter|^colleter",
     Sorte::Liste},
    {17, "eler|eter", Sorte::Exclusive},
    {17,
     "^geler|^dégeler|^congeler|^décongeler|^surgeler|^regeler|^peler|^celer|^déceler|^receler|"
     "^ciseler|^démanteler|^écarteler|^marteler|^modeler|^remodeler|^harceler|^acheter|^racheter|"
     "^préacheter|^fureter|^haleter|^crocheter|^corseter|^fileter|^bégueter",
     Sorte::Liste},
    {18, "ecer", Sorte::Precise},
    {19, "envoyer", Sorte::Exclusive},
    {20, "^aller", Sorte::Exclusive},
    {21,
     "^assortir|^réassortir|^désassortir|^rassortir|^répartir|^impartir|^jaillir|^rejaillir|^appauvrir|"
     "^désappauvrir",
     Sorte::Liste},
    {22, "haïr", Sorte::Exclusive},
    {23, "vrir|frir", Sorte::Exclusive},
    {24, "fuir", Sorte::Exclusive},
    {25, "dormir", Sorte::Exclusive},
    {26, "mentir|sentir|repentir", Sorte::Exclusive},
    {26, "partir|sortir", Sorte::Partagee},
    {27, "quérir", Sorte::Exclusive},
    {28, "venir|tenir", Sorte::Exclusive},
    {29, "cueillir", Sorte::Exclusive},
    {30, "mourir", Sorte::Exclusive},
    {31, "mentir|sentir|repentir", Sorte::Exclusive},
    {31, "partir|sortir", Sorte::Partagee},
    {32, "vêtir", Sorte::Exclusive},
    {33, "courir", Sorte::Exclusive},
    {34, "^faillir", Sorte::Exclusive},
    {35, "aillir", Sorte::Partagee},
    {35, "ssaillir|défaillir", Sorte::Exclusive},
    {36, "bouillir", Sorte::Exclusive},
    {37, "^saillir", Sorte::Exclusive},
    {38, "^ouïr", Sorte::Exclusive},
    {39, "cevoir", Sorte::Exclusive},
    {40, "devoir", Sorte::Exclusive},
    {41, "^mouvoir", Sorte::Exclusive},
    {42, "mouvoir", Sorte::Exclusive},
    {43, "vouloir", Sorte::Exclusive},
    {44, "^pouvoir", Sorte::Exclusive},
    {45, "^savoir|^resavoir", Sorte::Exclusive},
    {46, "valoir", Sorte::Exclusive},
    {47, "prévaloir", Sorte::Exclusive},
    {48, "voir", Sorte::Exclusive},
    {49, "prévoir", Sorte::Exclusive},
    {50, "pourvoir", Sorte::Exclusive},
    {51, "asseoir", Sorte::Exclusive},
    {52, "surseoir", Sorte::Exclusive},
    {53, "seoir", Sorte::Exclusive},
    {54, "pleuvoir", Sorte::Exclusive},
    {55, "^falloir", Sorte::Exclusive},
    {56, "échoir", Sorte::Exclusive},
    {57, "déchoir", Sorte::Exclusive},
    {58, "choir", Sorte::Exclusive},
    {59, "dre", Sorte::Exclusive},
    {60, "mpre", Sorte::Exclusive},
    {61, "prendre", Sorte::Exclusive},
    {62, "indre", Sorte::Exclusive},
    {63, "attre", Sorte::Exclusive},
    {64, "mettre", Sorte::Exclusive},
    {65, "moudre", Sorte::Exclusive},
    {66, "coudre", Sorte::Exclusive},
    {67, "soudre", Sorte::Exclusive},
    {68, "résoudre", Sorte::Exclusive},
    {69, "suivre", Sorte::Exclusive},
    {70, "vivre", Sorte::Exclusive},
    {71, "aître", Sorte::Exclusive},
    {72, "^naître|^renaître", Sorte::Exclusive},
    {73, "croître", Sorte::Exclusive},
    // Décroître et recroître n'ont pas l'accent circonflexe de croître (je décrois, décru) : ils suivent
    // aussi accroître, et les lettres du lexique sont les mêmes sur l'un et l'autre.
    {74, "accroître", Sorte::Exclusive},
    {74, "^décroître|^recroître", Sorte::Liste},
    {73, "^décroître|^recroître", Sorte::Liste},
    {75, "rire", Sorte::Exclusive},
    {76, "clure", Sorte::Exclusive},
    {77, "nuire|luire", Sorte::Exclusive},
    {78, "uire", Sorte::Exclusive},
    {79, "crire", Sorte::Exclusive},
    {80, "suffire|circoncire", Sorte::Exclusive},
    {81, "confire", Sorte::Exclusive},
    {82, "^dire|^redire", Sorte::Exclusive},
    {83, "contredire|dédire|interdire|médire|prédire", Sorte::Exclusive},
    {84, "maudire", Sorte::Exclusive},
    {85, "bruire", Sorte::Exclusive},
    {86, "lire", Sorte::Exclusive},
    {87, "croire", Sorte::Exclusive},
    {88, "boire", Sorte::Exclusive},
    {89, "faire", Sorte::Exclusive},
    {90, "plaire", Sorte::Exclusive},
    {91, "^taire", Sorte::Exclusive},
    {92, "traire|braire|^raire", Sorte::Exclusive},
    {93, "clore", Sorte::Exclusive},
    {94, "vaincre", Sorte::Exclusive},
    {95, "frire", Sorte::Exclusive},
};

QString NomDuModele(int modele)
{
    return QString::fromUtf8(VerbeDuModele[std::size_t(modele - PremierModele)]);
}

// Le verbe porte la fin : mêmes lettres avec les mêmes accents, ou la même fin tapée sans aucun accent
// (« ceder » pour « céder ») ; arrêter ne porte pas -eter, compléter non plus.
bool FinitPar(const QString &verbe, const QString &fin)
{
    if (verbe.size() < fin.size())
        return false;
    const QString queue = verbe.right(fin.size());
    if (queue == fin)
        return true;
    for (const QChar c : queue)
        if (c.unicode() >= 0x80)
            return false;
    return Majusculer(queue) == Majusculer(fin);
}

bool Entier(const QString &verbe, const QString &entier)
{
    return verbe == entier || (verbe.size() == entier.size() && FinitPar(verbe, entier));
}

// La plus longue fin de la famille que le verbe porte (le verbe entier pour « ^ »), 0 s'il n'en porte
// aucune.
qsizetype Portee(const QString &verbe, const Famille &famille)
{
    qsizetype meilleure = 0;
    for (const QString &fin : QString::fromUtf8(famille.fins).split(QLatin1Char('|'))) {
        const bool entier = fin.startsWith(QLatin1Char('^'));
        const QString attendue = entier ? fin.mid(1) : fin;
        // Le verbe d'une liste se compare tel quel : repartir n'est pas répartir.
        const bool porte = !entier                         ? FinitPar(verbe, attendue)
                           : famille.sorte == Sorte::Liste ? verbe == attendue
                                                           : Entier(verbe, attendue);
        if (porte)
            meilleure = qMax(meilleure, attendue.size());
    }
    return meilleure;
}

// La terminaison du motif de l'infinitif, ses marques ôtées : ce que le modèle demande au moins.
QByteArray FinDuMotif(int modele)
{
    const QString motif = QString::fromUtf8(conjug[std::size_t(modele - PremierModele)][0]);
    const qsizetype marque = qMax(motif.indexOf(QLatin1Char(')')), motif.indexOf(QLatin1Char(']')));
    return Majusculer(motif.mid(marque + 1));
}

// Les modèles dont une liste nomme le verbe, dans l'ordre de la table.
QList<int> ModelesDesListes(const QString &verbe)
{
    QList<int> modeles;
    for (const Famille &f : Familles)
        if (f.sorte == Sorte::Liste && Portee(verbe, f) > 0 && !modeles.contains(f.modele))
            modeles << f.modele;
    return modeles;
}

// La famille (hors listes) qui porte la plus longue fin du verbe au-delà de « auDela », le modèle tapé
// excepté ; nulle sans aucune. À égalité, la première.
const Famille *PlusLongue(const QString &verbe, int sauf, qsizetype auDela, bool exclusivesSeulement,
                          qsizetype *portee = nullptr)
{
    const Famille *meilleure = nullptr;
    qsizetype p = auDela;
    for (const Famille &f : Familles) {
        if (f.modele == sauf || f.sorte == Sorte::Liste ||
            (exclusivesSeulement && f.sorte != Sorte::Exclusive))
            continue;
        if (const qsizetype q = Portee(verbe, f); q > p) {
            p = q;
            meilleure = &f;
        }
    }
    if (portee)
        *portee = p;
    return meilleure;
}

QString CommeLeModele(const QString &verbe, int modele)
{
    return QStringLiteral("« %1 » se conjugue comme « %2 » : modèle %3.")
        .arg(verbe, NomDuModele(modele))
        .arg(modele);
}

bool FinEnElerOuEter(const QString &fin)
{
    return fin == QLatin1String("eler") || fin == QLatin1String("eter");
}

// La fin que le verbe porte dans une famille (« -eler »).
QString FinPortee(const QString &verbe, const Famille &famille)
{
    QString portee;
    for (const QString &fin : QString::fromUtf8(famille.fins).split(QLatin1Char('|')))
        if (!fin.startsWith(QLatin1Char('^')) && FinitPar(verbe, fin) && fin.size() > portee.size())
            portee = fin;
    return portee;
}

// Le conseil qu'une famille d'un autre modèle donne au verbe : un numéro seulement quand la fin désigne un
// seul modèle ; sinon la famille, sans numéro.
QString Conseil(const QString &verbe, const Famille &famille)
{
    const QString fin = FinPortee(verbe, famille);
    if (FinEnElerOuEter(fin)) {
        const bool eler = fin == QLatin1String("eler");
        return QStringLiteral("« %1 » : les deux modèles existent pour -%2 : 16 (%3) ou 17 (%4) ; une "
                              "grammaire dit lequel (%5 ou %6).")
            .arg(verbe, fin, eler ? QStringLiteral("appeler") : QStringLiteral("jeter"),
                 eler ? QStringLiteral("geler") : QStringLiteral("acheter"),
                 eler ? QStringLiteral("j'appelle") : QStringLiteral("je jette"),
                 eler ? QStringLiteral("je gèle") : QStringLiteral("j'achète"));
    }
    if (famille.sorte == Sorte::Partagee) {
        // Chaque modèle du 3e groupe qui partage la fin (mentir et partir pour -partir).
        QStringList modeles;
        for (const Famille &f : Familles)
            if (f.sorte == Sorte::Partagee && QString::fromUtf8(f.fins).split(QLatin1Char('|')).contains(fin))
                modeles << QStringLiteral("« %1 »").arg(NomDuModele(f.modele));
        return QStringLiteral("« %1 » : les verbes en -%2 ne se conjuguent pas tous de même (certains "
                              "suivent « finir », d'autres %3) ; une grammaire dit lequel.")
            .arg(verbe, fin, modeles.join(QStringLiteral(" ou ")));
    }
    return CommeLeModele(verbe, famille.modele);
}

// Les lignes qu'un modèle ajoute pour le verbe, seconde conjugaison comprise, comme la fusion les garde
// (triées, sans doublon) ; vide quand le modèle refuse le verbe.
QStringList LignesDuModele(const QString &verbe, int modele)
{
    QStringList lignes = Aboutir(verbe, modele).lignes;
    if (const int bis = ConjugBis(modele); bis != 0 && !lignes.isEmpty())
        lignes += Aboutir(verbe, bis).lignes;
    lignes.sort();
    lignes.removeDuplicates();
    return lignes;
}

// Le modèle tapé donne au lexique les mêmes lignes que l'un des modèles justes : les accents ôtés, geler
// sur chanter écrit GELE, GELONS… comme sur acheter. Ce qu'il ajoute est juste ; rien à refuser.
bool MemesLignesQuUnDe(const QString &verbe, int modele, const QList<int> &justes)
{
    const QStringList tapees = LignesDuModele(verbe, modele);
    if (tapees.isEmpty())
        return false;
    for (const int juste : justes)
        if (LignesDuModele(verbe, juste) == tapees)
            return true;
    return false;
}

// Le conseil d'une famille, sauf pour un verbe en -eler ou -eter que le modèle tapé conjugue comme l'un des
// deux modèles de sa fin : la fin ne dit pas lequel est juste, et celui-là l'est peut-être.
QString Refus(const QString &verbe, int modele, const Famille &famille, QString &note)
{
    if (const QString fin = FinPortee(verbe, famille);
        FinEnElerOuEter(fin) && MemesLignesQuUnDe(verbe, modele, {16, 17})) {
        const bool eler = fin == QLatin1String("eler");
        note = QStringLiteral("« %1 » : les deux modèles existent pour -%2 : 16 (%3) ou 17 (%4) ; le modèle "
                              "%5 écrit au lexique les mêmes lignes que l'un d'eux.")
                   .arg(verbe, fin, eler ? QStringLiteral("appeler") : QStringLiteral("jeter"),
                        eler ? QStringLiteral("geler") : QStringLiteral("acheter"))
                   .arg(modele);
        return {};
    }
    return Conseil(verbe, famille);
}

QList<const Famille *> FamillesDu(int modele)
{
    QList<const Famille *> familles;
    for (const Famille &f : Familles)
        if (f.modele == modele && f.sorte != Sorte::Liste)
            familles << &f;
    return familles;
}

// « les verbes en -dre », « « naître » et « renaître » » : à qui le modèle s'applique.
QString FinsLisibles(const QList<const Famille *> &familles)
{
    QStringList fins, verbes;
    for (const Famille *f : familles)
        for (const QString &fin : QString::fromUtf8(f->fins).split(QLatin1Char('|')))
            if (fin.startsWith(QLatin1Char('^')))
                verbes << QStringLiteral("« %1 »").arg(fin.mid(1));
            else
                fins << QStringLiteral("-%1").arg(fin);
    QStringList parties;
    if (!fins.isEmpty())
        parties << QStringLiteral("les verbes en ") + fins.join(QStringLiteral(", "));
    if (!verbes.isEmpty())
        parties << verbes.join(QStringLiteral(", "));
    return parties.join(QStringLiteral(" et "));
}
} // namespace

namespace {
// Le refus, ou rien ; « note » dit ce qu'il faut savoir d'un verbe accepté hors de son modèle.
QString Juger(const QString &verbe, int modele, QString &note)
{
    const QByteArray lettres = Majusculer(verbe);
    // Les auxiliaires n'ont pas de ligne dans la table de vocabulon (ses numéros commencent à 3) : l'outil
    // « lexique » donne leurs formes sous les numéros 1 et 2.
    if (lettres == "AVOIR" || lettres == "ETRE")
        return QStringLiteral(
                   "« %1 », verbe auxiliaire, n'a pas de modèle dans la table de vocabulon : ses formes "
                   "(%2) se tapent une à une, ou « lexique conjuguer %1/%3 » les donne toutes.")
            .arg(verbe, lettres == "ETRE" ? QStringLiteral("suis, es, est, sommes, été…")
                                          : QStringLiteral("ai, as, a, avons, eu…"))
            .arg(lettres == "ETRE" ? 2 : 1);
    // Servir et ses composés (non asservir, qui suit finir) n'ont pas de ligne dans la table : ceux de dormir
    // et de partir s'en approchent, sur une autre consonne.
    if (lettres == "SERVIR" || lettres == "DESSERVIR" || lettres == "RESSERVIR")
        return QStringLiteral(
                   "« %1 » n'a pas de modèle dans la table : il se conjugue comme « dormir » (25) et "
                   "« partir » (31), mais sur « v » (je sers, nous servons, servi, servie) ; tapez ses "
                   "formes une à une.")
            .arg(verbe);
    // Ravoir ne s'emploie qu'à l'infinitif : aucun modèle ne lui donne de forme juste.
    if (lettres == "RAVOIR")
        return QStringLiteral("« ravoir » ne s'emploie qu'à l'infinitif : tapez-le seul, sans numéro.");
    if (lettres == Majusculer(NomDuModele(modele)))
        return {};
    for (int m = PremierModele; m <= DernierModeleTape; ++m)
        if (m != modele && lettres == Majusculer(NomDuModele(m)))
            return QStringLiteral("« %1 » est le verbe du modèle %2 : il se conjugue sur ce modèle-là.")
                .arg(verbe)
                .arg(m);
    // Un verbe qu'une liste nomme : son modèle est su, quelle que soit sa fin.
    if (const QList<int> listes = ModelesDesListes(verbe); !listes.isEmpty()) {
        if (listes.contains(modele))
            return {};
        if (MemesLignesQuUnDe(verbe, modele, listes)) {
            note = QStringLiteral("« %1 » se conjugue comme « %2 » (modèle %3) ; le modèle %4 écrit au "
                                  "lexique les mêmes lignes.")
                       .arg(verbe, NomDuModele(listes.first()))
                       .arg(listes.first())
                       .arg(modele);
            return {};
        }
        return CommeLeModele(verbe, listes.first());
    }
    // Un verbe qui ne finit même pas comme le motif : le modèle le dit lui-même.
    const QByteArray finDuMotif = FinDuMotif(modele);
    if (!lettres.endsWith(finDuMotif))
        return {};
    const QList<const Famille *> familles = FamillesDu(modele);
    qsizetype portee = familles.isEmpty() ? finDuMotif.size() : 0;
    for (const Famille *f : familles)
        portee = qMax(portee, Portee(verbe, *f));
    if (portee == 0) {
        if (const Famille *autre = PlusLongue(verbe, modele, 0, false))
            return Refus(verbe, modele, *autre, note);
        return QStringLiteral("Le modèle %1 (« %2 ») ne vaut que pour %3 : « %4 » ne se conjugue pas ainsi.")
            .arg(modele)
            .arg(NomDuModele(modele), FinsLisibles(familles), verbe);
    }
    // Une famille plus précise réclame le verbe (craindre n'est pas un rendre, lancer pas un chanter) : la
    // famille la plus précise de toutes le conseille.
    if (PlusLongue(verbe, modele, portee, true) != nullptr)
        return Refus(verbe, modele, *PlusLongue(verbe, modele, portee, false), note);
    return {};
}
} // namespace

QString RefusDeLaFamille(const QString &verbe, int modele)
{
    QString note;
    return Juger(verbe, modele, note);
}

QString NoteDeLaFamille(const QString &verbe, int modele)
{
    QString note;
    return Juger(verbe, modele, note).isEmpty() ? note : QString();
}
