/*
 * Turns a grid document into bytes and back. EcrireDocument writes nine settings lines, one line
 * of cells, then the optional keyed lines; LireDocument relies on that order, since it takes the
 * first ten lines by position and the rest by key. Reading fills local variables, checks the
 * settings before they size anything, and copies the result into the caller's document only once
 * no error can occur, so a refused file leaves that document as it was. The escaping pair keeps a
 * definition on a single line. The locale passed in matters only for the two margins.
 */
#include "document.h"

#include "partiesdefinition.h"
#include "preferences.h"
#include "typesgrille.h"

#include <QIODevice>
#include <QList>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace {
// Bornes de ce qui peut se construire sans sortir de l'écran ni de la mémoire.
constexpr std::int32_t TCasMax = 200;
constexpr std::int32_t TailleMaxPolice = 400;
constexpr double MargeMax = 10000.0;

// Les chiffres d'un document sont ceux de l'ASCII sous toutes les langues (un document écrit sous une
// langue aux chiffres arabes orientaux doit se relire ailleurs) ; seul le séparateur décimal est celui de
// la langue.
QByteArray NombreReel(double v, const QLocale &locale)
{
    // Fifteen significant digits are as many as a double surely gives back, and 'g' drops useless
    // zeros: 80.0 is written "80", and 12.5 becomes "12,5" where the language uses a comma.
    QString texte = QLocale::c().toString(v, 'g', 15);
    texte.replace(QLatin1Char('.'), locale.decimalPoint());
    return texte.toUtf8();
}

// Rewrites the text character by character into C notation, then lets the C locale judge the
// whole. On failure it returns false and leaves "valeur" as it was.
bool LireReel(const QString &texte, double &valeur, const QLocale &locale)
{
    // Ramené à l'écriture du C : chiffres de n'importe quelle écriture, séparateur de la langue, point,
    // virgule ou séparateur arabe ; un document n'a jamais de séparateur de milliers.
    QString c;
    const QString decimal = locale.decimalPoint();
    const QString t = texte.trimmed();
    // The result may hold several points, and the conversion then refuses it: "1,5" becomes "1.5"
    // and is read, while "1,234.5" becomes "1.234.5" and is rejected.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar x = t.at(i);
        if (x.isDigit())
            c += QLatin1Char(char('0' + x.digitValue()));
        else if (t.mid(i, decimal.size()) == decimal && !decimal.isEmpty()) {
            c += QLatin1Char('.');
            // A separator may be several characters long; the loop's own ++i passes the last one.
            // An empty separator must not get here: it would match everywhere, and the step of -1
            // would keep the loop on the same character forever.
            i += decimal.size() - 1;
        } else if (x == QLatin1Char(',') || x == QChar(0x066B))
            c += QLatin1Char('.');
        else if (x == QChar(0x2212) || t.mid(i, locale.negativeSign().size()) == locale.negativeSign())
            c += QLatin1Char('-');
        else
            c += x;
    }
    QLocale sansMilliers = QLocale::c();
    sansMilliers.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = sansMilliers.toDouble(c, &ok);
    if (ok)
        valeur = v;
    return ok;
}

// Les lignes du fichier, CR LF ou LF seul, la dernière avec ou sans fin.
QList<QByteArray> Lignes(const QByteArray &contenu)
{
    // Blank lines are kept because the position of a line has a meaning in the first ten. Only the
    // single empty piece after a final line feed goes: "a\n\n" gives "a" and one empty line.
    QList<QByteArray> lignes = contenu.split('\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (QByteArray &ligne : lignes)
        if (ligne.endsWith('\r'))
            ligne.chop(1);
    return lignes;
}

QChar CaseLue(const QByteArray &champ)
{
    // Seul le premier caractère compte ; tout ce qui n'est ni capitale ni "." est une case vide.
    const char c = champ.isEmpty() ? ' ' : champ.at(0);
    // The test is made on one byte, so a small letter or the first byte of an accented one falls
    // outside A to Z and gives an empty cell.
    if ((c >= 'A' && c <= 'Z') || c == '.')
        return QLatin1Char(c);
    return QLatin1Char(' ');
}

// Decides which conversion the value goes through before it is stored; Texte goes through none.
enum class Genre { Entier, Reel, Texte };

struct Cle {
    const char *nom;
    Genre genre;
};

// The rank in this table is used in three other places: the cases of Ranger, the array of line
// numbers filled by LireDocument, and the fixed indices of VerifierReglages, where lignes[3] is
// the line of TaillePolice. Moving an entry means changing them all. The names must also stay
// identical to those EcrireDocument writes, since they are compared byte for byte.
const Cle Cles[] = {
    {"NbLigs", Genre::Entier},       {"NbCols", Genre::Entier},   {"NomPolice", Genre::Texte},
    {"TaillePolice", Genre::Entier}, {"TCas", Genre::Entier},     {"tempMG", Genre::Reel},
    {"tempMH", Genre::Reel},         {"ChifLigs", Genre::Entier}, {"ChifCols", Genre::Entier}};

// Où ranger la valeur d'une clé : son rang dans Cles.
void Ranger(int rang, ReglagesGrille &r, std::int32_t entier, double reel, const QString &texte)
{
    switch (rang) {
    case 0: r.NbLigs = entier; break;
    case 1: r.NbCols = entier; break;
    case 2: r.NomPolice = texte; break;
    case 3: r.TaillePolice = entier; break;
    case 4: r.TCas = entier; break;
    case 5: r.tempMG = reel; break;
    case 6: r.tempMH = reel; break;
    case 7: r.ChifLigs = entier; break;
    case 8: r.ChifCols = entier; break;
    default: break;
    }
}

// Both bounds are accepted values, as in the tests that call this.
ErreurDocument HorsBornes(int ligne, const QString &quoi, std::int32_t minimum, std::int32_t maximum,
                          std::int32_t lu)
{
    return {ligne, QStringLiteral("%1 doit être compris entre %2 et %3 (lu : %4).")
                       .arg(quoi)
                       .arg(minimum)
                       .arg(maximum)
                       .arg(lu)};
}

// Stops at the first setting out of bounds and returns an empty error when all pass. "lignes"
// gives, by rank in Cles, the line where the key was read, or 0 when it was not, so that the
// message can point to it. The font name is not checked.
ErreurDocument VerifierReglages(const ReglagesGrille &r, const int (&lignes)[9])
{
    // Un document peut dépasser la grille la plus grande que propose « Nouveau » : d'autres programmes en
    // écrivent de telles.
    if (r.NbLigs < NbMinLignesColonnes || r.NbLigs > NbMaxLignesColonnesDocument)
        return HorsBornes(lignes[0], QStringLiteral("Le nombre de lignes"), NbMinLignesColonnes,
                          NbMaxLignesColonnesDocument, r.NbLigs);
    if (r.NbCols < NbMinLignesColonnes || r.NbCols > NbMaxLignesColonnesDocument)
        return HorsBornes(lignes[1], QStringLiteral("Le nombre de colonnes"), NbMinLignesColonnes,
                          NbMaxLignesColonnesDocument, r.NbCols);
    if (r.TaillePolice < 1 || r.TaillePolice > TailleMaxPolice)
        return HorsBornes(lignes[3], QStringLiteral("La taille de la police"), 1, TailleMaxPolice,
                          r.TaillePolice);
    if (r.TCas < 1 || r.TCas > TCasMax)
        return HorsBornes(lignes[4], QStringLiteral("La taille des cases"), 1, TCasMax, r.TCas);
    // The finiteness test is needed besides the bounds: a NaN compares false with both of them and
    // would otherwise be accepted as a margin.
    for (const auto &[valeur, rang, quoi] : {std::tuple{r.tempMG, 5, QStringLiteral("La marge gauche")},
                                             {r.tempMH, 6, QStringLiteral("La marge du haut")}})
        if (!std::isfinite(valeur) || valeur < 0.0 || valeur > MargeMax)
            return {lignes[rang], QStringLiteral("%1 doit être comprise entre 0 et %2 (lu : %3).")
                                      .arg(quoi)
                                      .arg(MargeMax)
                                      .arg(valeur)};
    if (r.ChifLigs < 1 || r.ChifLigs > 3)
        return HorsBornes(lignes[7], QStringLiteral("Le chiffrage des lignes"), 1, 3, r.ChifLigs);
    if (r.ChifCols < 1 || r.ChifCols > 3)
        return HorsBornes(lignes[8], QStringLiteral("Le chiffrage des colonnes"), 1, 3, r.ChifCols);
    return {};
}

// Les parties d'une définition d'après leurs longueurs en caractères : rien quand elles ne font pas le
// texte, jointes de « – ».
QStringList PartiesSelonLesLongueurs(const QString &texte, const QByteArray &ecrites)
{
    // Lengths count whole code points, not UTF-16 units, as EcrireDocument does when it writes
    // them; a character outside the basic plane counts for one on both sides. With "3,4", three
    // characters are taken, then the separator, then four, and the text must end there.
    const QList<uint> points = texte.toUcs4();
    const QList<uint> separateur = SeparateurDeParties.toUcs4();
    QStringList parties;
    qsizetype lu = 0;
    const QList<QByteArray> longueurs = ecrites.split(',');
    for (qsizetype i = 0; i < longueurs.size(); ++i) {
        bool nombre = false;
        const qsizetype n = longueurs.at(i).toLongLong(&nombre);
        // Comparing with what remains, rather than adding n to "lu", avoids an overflow when the
        // file holds a huge length. An empty field is not a number and is refused here too.
        if (!nombre || n < 0 || n > points.size() - lu)
            return {};
        parties << QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()) + lu, n);
        lu += n;
        if (i + 1 == longueurs.size())
            break;
        // Near the end of the text, mid returns fewer characters than asked, so a cut separator is
        // unequal and refused like a wrong one.
        if (points.mid(lu, separateur.size()) != separateur)
            return {};
        lu += separateur.size();
    }
    // Characters left over mean that the definition has grown since the lengths were written;
    // DecoupageValable then has the last word on the parts themselves.
    return lu == points.size() && DecoupageValable(texte, parties) ? parties : QStringList();
}
} // namespace

ReglagesGrille ReglagesDUneGrilleNouvelle(std::int32_t nbLigs, std::int32_t nbCols)
{
    // The values are given by position and the two counts are taken as they come;
    // VerifierReglagesGrille is what checks them.
    return {nbLigs, nbCols, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, EnChiffresRomains, EnChiffresArabes};
}

ErreurDocument VerifierReglagesGrille(const ReglagesGrille &reglages)
{
    // Settings that come from no file have no line: with zeros everywhere, ErreurDocument::texte
    // gives the reason without the "Ligne" prefix.
    const int sansLigne[9] = {};
    return VerifierReglages(reglages, sansLigne);
}

QString ErreurDocument::texte() const
{
    return ligne > 0 ? QStringLiteral("Ligne %1 : %2").arg(ligne).arg(raison) : raison;
}

// The document is read line by line, so a raw line feed would cut the definition in two, and a
// final carriage return would be taken for part of the line ending. DesechapperDefinition undoes
// exactly these replacements.
QString EchapperDefinition(const QString &texte)
{
    QString ecrit;
    ecrit.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // The backslash has to be doubled, or a text holding a real backslash followed by "n"
        // would come back as a line break.
        if (c == QLatin1Char('\\'))
            ecrit += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            ecrit += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            ecrit += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && (i == 0 || i == texte.size() - 1))
            ecrit += QLatin1String("\\s"); // une espace en bord de ligne ne se perd pas en route
        else
            ecrit += c;
    }
    return ecrit;
}

// Returns false on an unknown escape or a lone backslash at the end, and in that case does not
// touch "texte".
bool DesechapperDefinition(const QString &ecrit, QString &texte)
{
    QString lu;
    lu.reserve(ecrit.size());
    for (qsizetype i = 0; i < ecrit.size(); ++i) {
        const QChar c = ecrit.at(i);
        if (c != QLatin1Char('\\')) {
            lu += c;
            continue;
        }
        // Moves on to the character after the backslash, so that the pair is consumed together:
        // two backslashes followed by "n" give one backslash and the letter, not a line break.
        if (++i == ecrit.size())
            return false;
        switch (ecrit.at(i).unicode()) {
        case '\\': lu += QLatin1Char('\\'); break;
        case 'n': lu += QLatin1Char('\n'); break;
        case 'r': lu += QLatin1Char('\r'); break;
        case 's': lu += QLatin1Char(' '); break;
        default: return false;
        }
    }
    texte = lu;
    return true;
}

QByteArray EcrireDocument(const DocumentGrille &document, const QLocale &locale)
{
    const ReglagesGrille &r = document.reglages;
    QByteArray sortie;
    // Writes the value as it is; a caller whose text may contain line breaks must escape it first.
    const auto ligne = [&](const char *cle, const QByteArray &valeur) {
        sortie += cle;
        sortie += '=';
        sortie += valeur;
        sortie += "\r\n";
    };
    ligne("NbLigs", QByteArray::number(r.NbLigs));
    ligne("NbCols", QByteArray::number(r.NbCols));
    ligne("NomPolice", r.NomPolice.toUtf8());
    ligne("TaillePolice", QByteArray::number(r.TaillePolice));
    ligne("TCas", QByteArray::number(r.TCas));
    ligne("tempMG", NombreReel(r.tempMG, locale));
    ligne("tempMH", NombreReel(r.tempMH, locale));
    ligne("ChifLigs", QByteArray::number(r.ChifLigs));
    ligne("ChifCols", QByteArray::number(r.ChifCols));
    // One byte per cell, separated by commas: a two by two grid "A. B" is written "A,., ,B". The
    // count is not compared with the settings; on reading, missing cells become empty and extra
    // ones are dropped.
    for (qsizetype k = 0; k < document.cases.size(); ++k) {
        if (k > 0)
            sortie += ',';
        sortie += document.cases.at(k).toLatin1();
    }
    sortie += "\r\n";
    // Une définition au-delà de la grille ne serait pas relue : elle n'est pas écrite.
    const auto definitions = [&](const char *prefixe, const QStringList &textes, std::int32_t nombre) {
        // Indices count from 0 but keys from 1: index 0 gives "DefH1". An empty text needs no
        // line, because the reader starts from a list of empty texts of the right size.
        for (qsizetype n = 0; n < std::min<qsizetype>(textes.size(), nombre); ++n)
            if (!textes.at(n).isEmpty())
                ligne((prefixe + QByteArray::number(n + 1)).constData(),
                      EchapperDefinition(textes.at(n)).toUtf8());
    };
    definitions("DefH", document.definitionsH, r.NbLigs);
    definitions("DefV", document.definitionsV, r.NbCols);
    if (!document.titre.isEmpty())
        ligne("Titre", EchapperDefinition(document.titre).toUtf8());
    if (!document.auteur.isEmpty())
        ligne("Auteur", EchapperDefinition(document.auteur).toUtf8());
    if (document.tailleCaseMm > 0)
        ligne("TailleCase", QByteArray::number(document.tailleCaseMm, 'g', 4));
    definitions("RevoirH", document.revoirH, r.NbLigs);
    definitions("RevoirV", document.revoirV, r.NbCols);
    // Un découpage qui ne vaut plus pour son texte (la définition a changé depuis) n'est pas écrit.
    const auto parties = [&](const char *prefixe, const QList<QStringList> &decoupes,
                             const QStringList &textes, std::int32_t nombre) {
        // The list of texts may be shorter than that of the parts: value(n) then gives an empty
        // text where at(n) would go out of range.
        for (qsizetype n = 0; n < std::min<qsizetype>(decoupes.size(), nombre); ++n) {
            if (!DecoupageValable(textes.value(n), decoupes.at(n)))
                continue;
            // Parts "ab" and "cde" give "2,3"; the separator between them is not counted, as
            // PartiesSelonLesLongueurs skips it by itself.
            QByteArray longueurs;
            for (const QString &partie : decoupes.at(n))
                longueurs += (longueurs.isEmpty() ? "" : ",") + QByteArray::number(partie.toUcs4().size());
            // The key built here is a temporary that lives until the call returns, which is long
            // enough for the pointer handed to "ligne".
            ligne((prefixe + QByteArray::number(n + 1)).constData(), longueurs);
        }
    };
    parties("PartiesH", document.partiesH, document.definitionsH, r.NbLigs);
    parties("PartiesV", document.partiesV, document.definitionsV, r.NbCols);
    // Lines the reader did not recognise are given back byte for byte, so opening and saving a
    // document does not lose them; they end up after all the others.
    for (const QByteArray &inconnue : document.lignesInconnues) {
        sortie += inconnue;
        sortie += "\r\n";
    }
    return sortie;
}

QString RefusDeLaTaille(qint64 taille)
{
    // The limit itself is allowed, as in LireDocument, so a document accepted here is not refused
    // for its size when read again. An empty string means no objection.
    if (taille <= TailleMaxDocument)
        return {};
    const QLocale francais(QLocale::French);
    return QStringLiteral("le document ferait %1 octets, plus que les %2 qu'une grille peut avoir pour être "
                          "relue (une définition bien trop longue ?)")
        .arg(francais.toString(taille), francais.toString(TailleMaxDocument));
}

ErreurDocument LireDocument(QIODevice &entree, DocumentGrille &document, const QLocale &locale)
{
    // Asking for one byte more than the limit is enough to tell a file that is too big from one
    // that fits exactly, without loading the rest.
    const QByteArray contenu = entree.read(TailleMaxDocument + 1);
    if (contenu.size() > TailleMaxDocument)
        return {0, QStringLiteral("Le fichier est trop grand pour être une grille (plus de %1 octets).")
                       .arg(TailleMaxDocument)};
    return LireDocument(contenu, document, locale);
}

ErreurDocument LireDocument(const QByteArray &contenu, DocumentGrille &document, const QLocale &locale)
{
    if (contenu.isEmpty())
        return {0, QStringLiteral("Le fichier est vide.")};
    if (contenu.size() > TailleMaxDocument)
        return {0, QStringLiteral("Le fichier est trop grand pour être une grille.")};

    const QList<QByteArray> lignes = Lignes(contenu);
    // Starting from the document's present settings means that a key absent from the file keeps
    // the value the caller had put there. It is checked with the others, and its line number stays
    // 0.
    ReglagesGrille r = document.reglages;
    int ligneDeLaCle[9] = {};

    // Neuf lignes de réglages, dans n'importe quel ordre ; une ligne sans clé connue compte quand même.
    for (int i = 0; i < 9 && i < lignes.size(); ++i) {
        const int numero = i + 1;
        const QList<QByteArray> morceaux = lignes.at(i).split('=');
        for (int rang = 0; rang < 9; ++rang) {
            // The whole key must match, so an unknown one simply matches no rank and the line is
            // passed over. If a key comes twice within the nine lines, the later value replaces
            // the earlier.
            if (morceaux.first() != Cles[rang].nom)
                continue;
            if (morceaux.size() < 2)
                return {numero, QStringLiteral("la clé « %1 » n'a pas de signe « = ».").arg(Cles[rang].nom)};
            const QString valeur = QString::fromUtf8(morceaux.at(1));
            std::int32_t entier = 0;
            double reel = 0.0;
            if (Cles[rang].genre == Genre::Entier && !LireNombreEntier(valeur, entier))
                return {numero, QStringLiteral("« %1 » n'est pas un nombre entier.").arg(valeur)};
            if (Cles[rang].genre == Genre::Reel && !LireReel(valeur, reel, locale))
                return {numero, QStringLiteral("« %1 » n'est pas un nombre.").arg(valeur)};
            Ranger(rang, r, entier, reel, valeur);
            ligneDeLaCle[rang] = numero;
        }
    }
    // This must come before the cells and lists below are created: their sizes come straight from
    // the counts in the file, which could be negative or enormous.
    const ErreurDocument erreur = VerifierReglages(r, ligneDeLaCle);
    if (erreur.existe())
        return erreur;

    // La dixième ligne : une case par champ ; les champs en trop sont ignorés, ceux qui manquent sont vides.
    const qsizetype nombreDeCases = qsizetype(r.NbLigs) * r.NbCols;
    // The grid starts out empty, so a file that stops before its tenth line still gives a grid of
    // the right size.
    QString cases(nombreDeCases, QLatin1Char(' '));
    if (lignes.size() >= 10) {
        const QList<QByteArray> champs = lignes.at(9).split(',');
        for (qsizetype k = 0; k < nombreDeCases && k < champs.size(); ++k)
            cases[k] = CaseLue(champs.at(k));
    }
    // Après les dix lignes, les définitions : « DefHn=… » pour la ligne n, « DefVn=… » pour la colonne n.
    QStringList definitionsH(r.NbLigs), definitionsV(r.NbCols), revoirH(r.NbLigs), revoirV(r.NbCols);
    QString titreLu, auteurLu;
    double tailleCaseLue = 0.0;
    QList<QByteArray> inconnues;
    // Les découpages se relisent une fois les définitions connues : rang et longueurs écrites.
    std::vector<std::pair<int, QByteArray>> decoupesH, decoupesV;
    for (qsizetype i = 10; i < lignes.size(); ++i) {
        const int numero = int(i + 1);
        const QByteArray &ligne = lignes.at(i);
        if (ligne.isEmpty())
            continue;
        // Only the first "=" separates: "DefH1=a=b" is the definition "a=b".
        const qsizetype egal = ligne.indexOf('=');
        if (egal < 0)
            return {numero, QStringLiteral("la ligne n'a pas de signe « = ».")};
        const QByteArray cle = ligne.left(egal);
        // « DefH » ou « DefV » suivi du seul numéro ; toute autre clé (« DefHint ») est d'une version à
        // venir.
        // « RevoirH » ou « RevoirV » de même : les mots qu'une définition à revoir avait vus.
        const bool revoir = cle.startsWith("RevoirH") || cle.startsWith("RevoirV");
        // Skips "RevoirH" (7 characters) or "DefH" (4): "DefH12" leaves "12". For other keys the
        // remainder means nothing, and the prefix tests below set them aside.
        const QByteArray numeroDeLaCle = cle.mid(revoir ? 7 : 4);
        // Digits are checked one by one because toInt would also take a sign: "DefH+1" must count
        // as an unknown key, not as row 1.
        const bool chiffres =
            !numeroDeLaCle.isEmpty() && std::all_of(numeroDeLaCle.begin(), numeroDeLaCle.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
        const bool horizontale = chiffres && (cle.startsWith("DefH") || cle.startsWith("RevoirH")),
                   verticale = chiffres && (cle.startsWith("DefV") || cle.startsWith("RevoirV"));
        const bool titre = cle == "Titre", auteur = cle == "Auteur";
        if (cle.startsWith("PartiesH") || cle.startsWith("PartiesV")) {
            bool nombre = false;
            const int rang = cle.mid(8).toInt(&nombre);
            // A rank outside the grid is not an error here, unlike for a definition: the line
            // falls through to the unknown ones and is kept as it was.
            if (nombre && rang >= 1 && rang <= (cle.at(7) == 'H' ? r.NbLigs : r.NbCols)) {
                (cle.at(7) == 'H' ? decoupesH : decoupesV).emplace_back(rang - 1, ligne.mid(egal + 1));
                continue;
            }
        }
        if (cle == "TailleCase") {
            bool nombre = false;
            tailleCaseLue = ligne.mid(egal + 1).toDouble(&nombre);
            // Written as a negated ">=" so that a NaN, which fails every comparison, is refused as
            // well.
            if (!nombre || !(tailleCaseLue >= TailleCaseChoisieMin) || tailleCaseLue > TailleCaseChoisieMax)
                return {numero, QStringLiteral("« TailleCase » attend des millimètres, de %1 à %2.")
                                    .arg(TailleCaseChoisieMin)
                                    .arg(TailleCaseChoisieMax)};
            continue;
        }
        if (!horizontale && !verticale && !titre && !auteur) {
            // Must come after the tests for the other known keys, since whatever reaches this
            // point is kept without being understood.
            inconnues << ligne;
            continue;
        }
        if (titre || auteur) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // Naming the type QString matters: calling the decoder returns an object that is
            // decoded only when converted, and hasError says nothing useful before that.
            const QString ecrit = utf8(ligne.mid(egal + 1));
            QString texte;
            if (utf8.hasError() || !DesechapperDefinition(ecrit, texte))
                return {numero, QStringLiteral("« %1 » est mal écrit.").arg(QString::fromLatin1(cle))};
            (titre ? titreLu : auteurLu) = texte;
            continue;
        }
        bool nombre = false;
        const int rang = numeroDeLaCle.toInt(&nombre);
        const int borne = horizontale ? r.NbLigs : r.NbCols;
        // A number too long for an int fails the conversion and is refused here too. This test is
        // what makes the index rang - 1 valid further down.
        if (!nombre || rang < 1 || rang > borne)
            return {numero, QStringLiteral("« %1 » ne désigne aucune %2 de la grille (1 à %3).")
                                .arg(QString::fromLatin1(cle),
                                     horizontale ? QStringLiteral("ligne") : QStringLiteral("colonne"))
                                .arg(borne)};
        // Sans état : une suite UTF-8 coupée en fin de ligne (le « é » d'un Latin-1) est une erreur, non une
        // lettre en attente qu'on perdrait sans rien dire.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString ecrit = utf8(ligne.mid(egal + 1));
        if (utf8.hasError())
            return {numero, QStringLiteral("la définition « %1 » n'est pas écrite en UTF-8.")
                                .arg(QString::fromLatin1(cle))};
        QString texte;
        if (!DesechapperDefinition(ecrit, texte))
            return {numero,
                    QStringLiteral("la définition « %1 » est mal écrite.").arg(QString::fromLatin1(cle))};
        (revoir ? (horizontale ? revoirH : revoirV) : (horizontale ? definitionsH : definitionsV))[rang - 1] =
            texte;
    }
    // Un découpage qui ne fait plus le texte de sa définition (changé par un programme qui ne le connaît
    // pas) ne vaut plus rien : il est oublié.
    QList<QStringList> partiesH(r.NbLigs), partiesV(r.NbCols);
    // Done after the loop because a "PartiesH" line may come before the definition it cuts. The
    // ranks were bounded when set aside, so at(rang) stays within the lists; for a rank given
    // twice, the later lengths win.
    for (const bool h : {true, false})
        for (const auto &[rang, longueurs] : h ? decoupesH : decoupesV)
            (h ? partiesH : partiesV)[rang] =
                PartiesSelonLesLongueurs((h ? definitionsH : definitionsV).at(rang), longueurs);
    // From here on nothing can fail. An early return added below this line would leave the caller
    // with a half-replaced document.
    document.reglages = r;
    document.cases = cases;
    document.partiesH = partiesH;
    document.partiesV = partiesV;
    document.definitionsH = definitionsH;
    document.definitionsV = definitionsV;
    document.titre = titreLu;
    document.auteur = auteurLu;
    document.tailleCaseMm = tailleCaseLue;
    document.revoirH = revoirH;
    document.revoirV = revoirV;
    document.lignesInconnues = inconnues;
    return {};
}
