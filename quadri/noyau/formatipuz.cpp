#include "formatipuz.h"

#include "normalisation.h"
#include "numerotation.h"
#include "partiesdefinition.h"
#include "preferences.h"
#include "texteipuz.h"
#include "typesgrille.h"
#include "typographie.h"
#include "zonesnumerotees.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <utility>

namespace {
const QString ChampReglages = QStringLiteral("quadri:reglages");
const QString ChampDefinitions = QStringLiteral("quadri:definitions");
const QString GenreMotsCroises = QStringLiteral("http://ipuz.org/crossword#1");

// La marque d'une définition donnée entière à chaque zone de sa ligne (parties et zones en désaccord).
QString Marque(bool horizontal, std::int32_t style, int rang)
{
    return QStringLiteral(" (définition de toute la %1 %2)")
        .arg(horizontal ? QStringLiteral("ligne") : QStringLiteral("colonne"),
             ConversionChiffre(style, rang + 1));
}
const QRegularExpression
    MarqueDeToute(QStringLiteral(" \\(définition de toute la (ligne|colonne) [^()]+\\)$"));

QChar CaseDuDocument(const DocumentGrille &document, int ligne, int colonne)
{
    // Cells are stored row by row: with 5 columns, row 2 and column 3 give index 13. A cell string
    // shorter than the grid counts as blank at its end.
    const qsizetype k = qsizetype(ligne) * document.reglages.NbCols + colonne;
    return k < document.cases.size() ? document.cases.at(k) : QLatin1Char(' ');
}

// Les définitions d'un sens pour les autres programmes : une par zone numérotée, au numéro de sa première
// case, avec ses cases ; la partie de la définition de sa ligne (ou colonne) qui lui revient. Quand les
// parties ne s'accordent pas aux zones, chaque zone reçoit le texte entier, marqué : aucune zone numérotée
// d'une ligne définie n'est sans définition. Aucune définition vide : une ligne sans texte n'en donne pas.
QJsonArray DefinitionsDesZones(const DocumentGrille &document, bool horizontal)
{
    const std::vector<ZoneNumerotee> zones = ZonesNumerotees(document);
    const QStringList &textes = horizontal ? document.definitionsH : document.definitionsV;
    const QList<QStringList> &retenues = horizontal ? document.partiesH : document.partiesV;
    const int rangees = horizontal ? document.reglages.NbLigs : document.reglages.NbCols;
    const std::int32_t style = horizontal ? document.reglages.ChifLigs : document.reglages.ChifCols;
    QJsonArray definitions;
    for (int rang = 0; rang < rangees; ++rang) {
        std::vector<ZoneNumerotee> dansLaRangee;
        for (const ZoneNumerotee &z : zones)
            if (z.horizontale == horizontal && (horizontal ? z.ligne : z.colonne) == rang)
                dansLaRangee.push_back(z);
        const PartiesDeDefinition p =
            PartiesPourLesZones(textes.value(rang), int(dansLaRangee.size()), retenues.value(rang));
        const QString marque = Marque(horizontal, style, rang);
        for (std::size_t i = 0; i < dansLaRangee.size(); ++i) {
            const QString texte = p.accord ? p.parties.value(qsizetype(i)) : p.parties.value(0) + marque;
            if (texte.isEmpty())
                continue;
            const ZoneNumerotee &z = dansLaRangee[i];
            QJsonArray cases;
            for (int k = 0; k < z.longueur; ++k)
                cases.append(
                    QJsonArray{z.colonne + (horizontal ? k : 0) + 1, z.ligne + (horizontal ? 0 : k) + 1});
            definitions.append(QJsonObject{{QStringLiteral("number"), z.numero},
                                           {QStringLiteral("clue"), HtmlIpuzDuTexte(Typographier(texte))},
                                           {QStringLiteral("cells"), cases}});
        }
    }
    return definitions;
}

// Nos définitions telles quelles, une par ligne et par colonne avec son libellé de la grille : les autres
// programmes ignorent ce champ, notre lecteur en rend la grille exacte.
QJsonObject DefinitionsDeQuadri(const DocumentGrille &document)
{
    const ReglagesGrille &r = document.reglages;
    // Une définition à revoir garde les mots qu'elle avait vus.
    // Un découpage retenu qui vaut encore garde ses parties.
    const auto sens = [&](const QStringList &textes, const QStringList &revoir,
                          const QList<QStringList> &retenues, int nombre, std::int32_t style) {
        QJsonArray rangees;
        for (int rang = 0; rang < nombre; ++rang) {
            QJsonObject rangee{{QStringLiteral("label"), ConversionChiffre(style, rang + 1)},
                               {QStringLiteral("clue"), textes.value(rang)}};
            if (!revoir.value(rang).isEmpty())
                rangee.insert(QStringLiteral("revoir"), revoir.value(rang));
            if (DecoupageValable(textes.value(rang), retenues.value(rang)))
                rangee.insert(QStringLiteral("parties"), QJsonArray::fromStringList(retenues.value(rang)));
            rangees.append(rangee);
        }
        return rangees;
    };
    return {{QStringLiteral("Horizontalement"),
             sens(document.definitionsH, document.revoirH, document.partiesH, r.NbLigs, r.ChifLigs)},
            {QStringLiteral("Verticalement"),
             sens(document.definitionsV, document.revoirV, document.partiesV, r.NbCols, r.ChifCols)},
            {QStringLiteral("Titre"), document.titre},
            {QStringLiteral("Auteur"), document.auteur}};
}

// Nos définitions relues, avec le titre et l'auteur : faux quand le champ manque ou ne va pas à la grille.
bool LireDefinitionsDeQuadri(const QJsonObject &racine, int hauteur, int largeur, QStringList &definitionsH,
                             QStringList &definitionsV, QStringList &revoirH, QStringList &revoirV,
                             QList<QStringList> &partiesH, QList<QStringList> &partiesV,
                             ProprietesGrille &proprietes)
{
    const QJsonValue champ = racine.value(ChampDefinitions);
    if (!champ.isObject())
        return false;
    const QJsonArray h = champ.toObject().value(QStringLiteral("Horizontalement")).toArray();
    const QJsonArray v = champ.toObject().value(QStringLiteral("Verticalement")).toArray();
    if (h.size() != hauteur || v.size() != largeur)
        return false;
    QStringList lusH, lusV, vusH, vusV;
    QList<QStringList> decoupesH, decoupesV;
    const auto lire = [](const QJsonValue &d, QStringList &lus, QStringList &vus,
                         QList<QStringList> &decoupes) {
        const QJsonObject o = d.toObject();
        lus << o.value(QStringLiteral("clue")).toString();
        vus << o.value(QStringLiteral("revoir")).toString();
        QStringList parties;
        for (const QJsonValue partie : o.value(QStringLiteral("parties")).toArray())
            parties << partie.toString();
        // Des parties qui ne font pas le texte ne valent rien.
        decoupes << (DecoupageValable(lus.last(), parties) ? parties : QStringList());
    };
    for (const QJsonValue d : h)
        lire(d, lusH, vusH, decoupesH);
    for (const QJsonValue d : v)
        lire(d, lusV, vusV, decoupesV);
    definitionsH = lusH;
    definitionsV = lusV;
    revoirH = vusH;
    revoirV = vusV;
    partiesH = decoupesH;
    partiesV = decoupesV;
    proprietes = {champ.toObject().value(QStringLiteral("Titre")).toString(),
                  champ.toObject().value(QStringLiteral("Auteur")).toString()};
    return true;
}

// JSON numbers arrive as doubles. The truncation test refuses 2.5 but takes 2.0, and the limit of
// 1e9 keeps the value within an int before toInt() is called. entier is written only on success.
bool EntierJson(const QJsonValue &valeur, int &entier)
{
    if (!valeur.isDouble() || std::trunc(valeur.toDouble()) != valeur.toDouble() ||
        std::abs(valeur.toDouble()) > 1e9)
        return false;
    entier = valeur.toInt();
    return true;
}

// Le numéro qu'une case porte dans le dessin (pour les définitions numérotées à l'américaine).
QString NumeroDeCase(const QJsonValue &valeur)
{
    // Numbers and strings end as the same text, so a clue numbered 12 finds a cell marked "12".
    // Anything else gives an empty text, which LireCases never records as a number.
    if (valeur.isDouble())
        return QString::number(valeur.toInteger());
    return valeur.isString() ? valeur.toString() : QString();
}

// Les réglages de quadri, quand le fichier en porte.
QString LireReglages(const QJsonObject &champ, ReglagesGrille &r)
{
    // True means "nothing wrong", which includes an absent key: the target then keeps the default
    // that the caller placed in r. Only a value of the wrong type gives false. The lambda for
    // reals follows the same rule.
    const auto entier = [&](const char *cle, std::int32_t &cible) {
        const QJsonValue v = champ.value(QLatin1String(cle));
        int lu = 0;
        if (v.isUndefined())
            return true;
        if (!EntierJson(v, lu))
            return false;
        cible = lu;
        return true;
    };
    const auto reel = [&](const char *cle, double &cible) {
        const QJsonValue v = champ.value(QLatin1String(cle));
        if (v.isUndefined())
            return true;
        if (!v.isDouble())
            return false;
        cible = v.toDouble();
        return true;
    };
    const QJsonValue police = champ.value(QStringLiteral("NomPolice"));
    if (police.isString())
        r.NomPolice = police.toString();
    // On failure some fields of r may already have changed, so the caller must drop r when a
    // reason comes back, as LireIpuz does.
    if (!entier("TaillePolice", r.TaillePolice) || !entier("TCas", r.TCas) || !reel("tempMG", r.tempMG) ||
        !reel("tempMH", r.tempMH) || !entier("ChifLigs", r.ChifLigs) || !entier("ChifCols", r.ChifCols) ||
        (!police.isUndefined() && !police.isString()))
        return QStringLiteral("Les réglages de quadri que porte le fichier sont mal écrits.");
    // The same bounds as for a text document apply, so a file cannot bring in settings that the
    // other format would refuse. The row and column counts in r are checked again along the way.
    const ErreurDocument erreur = VerifierReglagesGrille(r);
    return erreur.existe() ? erreur.texte() : QString();
}

// Ce que le dessin et la solution disent de chaque case : lettre, « . » noire ou « » » vide. Les cases
// numérotées sont notées pour placer les définitions qui ne donnent que leur numéro.
struct CasesLues {
    // One character per cell, row after row, as in DocumentGrille.
    QString cases;
    // From the number shown in a cell to its row and column, both counted from 0.
    std::map<QString, std::pair<int, int>> numerotees;
};

// Les cases fautives sont nommées dans la numérotation de la grille quand le fichier la porte (les nôtres),
// sinon comme les compte le programme qui l'a écrite.
QString LireCases(const QJsonObject &racine, int hauteur, int largeur, std::int32_t chifLigs,
                  std::int32_t chifCols, CasesLues &lues)
{
    const auto ouEst = [&](int l, int c) { return PlaceDeCase(l + 1, c + 1, chifLigs, chifCols); };
    // A file may choose its own mark for black cells; "#" applies when it names none. The same
    // mark is looked for in the drawing and in the solution.
    const QJsonValue noire = racine.value(QStringLiteral("block")).isString()
                                 ? racine.value(QStringLiteral("block"))
                                 : QJsonValue(QStringLiteral("#"));
    // Accepts a field only when it has the right number of rows and each row is an array of the
    // right width. One short row refuses the whole field, since the cells after it could not be
    // placed with certainty.
    const auto tableau = [&](const QString &champ, QJsonArray &lignes) {
        lignes = racine.value(champ).toArray();
        bool juste = lignes.size() == hauteur;
        for (qsizetype l = 0; juste && l < lignes.size(); ++l)
            juste = lignes.at(l).isArray() && lignes.at(l).toArray().size() == largeur;
        return juste;
    };
    const auto forme = [&](const QString &champ) {
        return QStringLiteral("Le champ « %1 » n'a pas %2 lignes de %3 cases.")
            .arg(champ)
            .arg(hauteur)
            .arg(largeur);
    };
    QJsonArray dessin, solution;
    if (!tableau(QStringLiteral("puzzle"), dessin))
        return forme(QStringLiteral("puzzle"));
    // A file without a solution is accepted and gives a grid of black and blank cells. A solution
    // that is present but has the wrong shape is an error.
    const bool avecSolution = racine.contains(QStringLiteral("solution"));
    if (avecSolution && !tableau(QStringLiteral("solution"), solution))
        return forme(QStringLiteral("solution"));

    lues.cases = QString(qsizetype(hauteur) * largeur, QLatin1Char(' '));
    for (int l = 0; l < hauteur; ++l) {
        for (int c = 0; c < largeur; ++c) {
            const qsizetype k = qsizetype(l) * largeur + c;
            QJsonValue v = dessin.at(l).toArray().at(c);
            // A cell may be an object carrying a style; its content is then under "cell".
            if (v.isObject())
                v = v.toObject().value(QStringLiteral("cell"));
            // In the drawing null means a hole in the grid, while in the solution below it only
            // means that no letter is given.
            if (v.isNull())
                return QStringLiteral(
                           "La case %1 ne fait pas partie de la grille (case omise) : une grille de "
                           "quadri n'a que des cases blanches et des cases noires.")
                    .arg(ouEst(l, c));
            // Tested before the number, because the black mark is usually a string and would
            // otherwise be recorded as a cell number.
            if (v == noire) {
                lues.cases[k] = QLatin1Char('.');
                continue;
            }
            const QString numero = NumeroDeCase(v);
            // 0 marks a white cell without a number. If two cells bear the same number, the later
            // one in reading order is kept.
            if (!numero.isEmpty() && numero != QLatin1String("0"))
                lues.numerotees[numero] = {l, c};
            if (!avecSolution)
                continue;
            QJsonValue s = solution.at(l).toArray().at(c);
            if (s.isObject())
                s = s.toObject().value(QStringLiteral("value"));
            // Null, a missing value and the number 0 all leave the cell blank, as does a string of
            // spaces just after.
            if (s.isNull() || s.isUndefined() || (s.isDouble() && s.toDouble() == 0.0))
                continue;
            const QString lettre = s.toString().trimmed();
            if (s.isString() && lettre.isEmpty())
                continue;
            // The solution can blacken a cell that the drawing showed as white. Its number, if
            // any, has been recorded already and still serves to place a clue.
            if (s == noire) {
                lues.cases[k] = QLatin1Char('.');
                continue;
            }
            // La lettre telle que le lexique l'écrit (é, È : E) ; ce qui n'y devient pas une seule lettre de
            // A à Z (ı, ſ, ß, œ, un rébus) ne se lit pas comme une autre lettre.
            const QByteArray capitale = Majusculer(lettre);
            // A value that is not a string is refused whatever it holds, and shown as "?" in the
            // message because it has no text to quote.
            if (!s.isString() || capitale.size() != 1 || capitale.at(0) < 'A' || capitale.at(0) > 'Z')
                return QStringLiteral(
                           "La case %1 porte « %2 » : une grille de quadri n'a que des lettres de A "
                           "à Z et des cases noires.")
                    .arg(ouEst(l, c), s.isString() ? s.toString() : QStringLiteral("?"));
            lues.cases[k] = QLatin1Char(capitale.at(0));
        }
    }
    return {};
}

// Les définitions : « Across » pour les lignes, « Down » pour les colonnes (un libellé peut suivre « : »).
// Une définition se place par ses cases, sinon par son rang dans nos fichiers, sinon par la case numérotée
// qu'elle désigne.
QString LireDefinitions(const QJsonObject &racine, const CasesLues &lues, int hauteur, int largeur,
                        QStringList &definitionsH, QStringList &definitionsV, QList<QStringList> &partiesH,
                        QList<QStringList> &partiesV)
{
    const QJsonValue champ = racine.value(QStringLiteral("clues"));
    if (champ.isUndefined() || champ.isNull())
        return {};
    if (!champ.isObject())
        return QStringLiteral("Le champ « clues » n'est pas une liste de définitions par sens.");
    const QJsonObject sens = champ.toObject();
    const bool notre = racine.value(ChampReglages).isObject();

    // Le format compte les cases depuis 1 ; certains programmes comptent depuis 0 : une coordonnée nulle
    // le trahit.
    int base = 1;
    for (auto it = sens.begin(); it != sens.end(); ++it)
        for (const QJsonValue definition : it.value().toArray())
            for (const QJsonValue coordonnee : definition.toObject().value(QStringLiteral("cells")).toArray())
                for (const QJsonValue v : coordonnee.toArray())
                    if (v.isDouble() && v.toDouble() == 0.0)
                        base = 0;

    for (auto it = sens.begin(); it != sens.end(); ++it) {
        const QString direction = it.key().section(QLatin1Char(':'), 0, 0).trimmed();
        const bool horizontal = direction == QLatin1String("Across");
        if (!horizontal && direction != QLatin1String("Down"))
            return QStringLiteral(
                       "Les définitions « %1 » ne sont ni horizontales (Across) ni verticales (Down) : "
                       "une grille de quadri ne saurait où les mettre.")
                .arg(it.key());
        if (!it.value().isArray())
            return QStringLiteral("Les définitions « %1 » ne sont pas une liste.").arg(it.key());
        for (const QJsonValue definition : it.value().toArray()) {
            QJsonValue numero;
            QString texte;
            QJsonArray cases;
            if (definition.isArray()) {
                numero = definition.toArray().at(0);
                texte = definition.toArray().at(1).toString();
            } else if (definition.isObject()) {
                const QJsonObject o = definition.toObject();
                numero = o.value(QStringLiteral("number"));
                texte = o.value(QStringLiteral("clue")).toString();
                cases = o.value(QStringLiteral("cells")).toArray();
            } else {
                texte = definition.toString();
            }
            // Le texte du format est du HTML : le verbicruciste lit ses caractères.
            texte = TexteDuHtmlIpuz(texte).trimmed();
            if (texte.isEmpty())
                continue;
            int rang = -1;
            int n = 0;
            if (!cases.isEmpty()) {
                const QJsonArray premiere = cases.at(0).toArray();
                int x = 0, y = 0;
                if (EntierJson(premiere.at(0), x) && EntierJson(premiere.at(1), y) && x - base >= 0 &&
                    x - base < largeur && y - base >= 0 && y - base < hauteur)
                    rang = horizontal ? y - base : x - base;
            } else if (notre && EntierJson(numero, n) && n >= 1 && n <= (horizontal ? hauteur : largeur)) {
                rang = n - 1;
            } else if (const auto trouvee = lues.numerotees.find(NumeroDeCase(numero));
                       trouvee != lues.numerotees.end()) {
                rang = horizontal ? trouvee->second.first : trouvee->second.second;
            }
            if (rang < 0)
                return QStringLiteral("La définition « %1 » (%2) ne désigne aucune case de la grille.")
                    .arg(texte, it.key());
            // Le texte entier d'une ligne donné à chacune de ses zones (le nôtre porte sa marque) ne se lit
            // qu'une fois.
            texte.remove(MarqueDeToute);
            QStringList &parties = (horizontal ? partiesH : partiesV)[rang];
            if (parties.isEmpty() || parties.last() != texte)
                parties << texte;
        }
    }
    // Plusieurs définitions d'une même ligne se suivent comme un verbicruciste les sépare, « – » ; leur
    // découpage est retenu quand les tirets ne le rediraient pas (une définition qui porte elle-même « – »).
    for (const bool horizontal : {true, false}) {
        QList<QStringList> &parties = horizontal ? partiesH : partiesV;
        for (qsizetype rang = 0; rang < parties.size(); ++rang) {
            const QString texte = parties.at(rang).join(SeparateurDeParties);
            (horizontal ? definitionsH : definitionsV)[rang] = texte;
            if (texte.split(SeparateurDeParties).size() == parties.at(rang).size())
                parties[rang].clear();
        }
    }
    return {};
}
} // namespace

QByteArray EcrireIpuz(const DocumentGrille &document, const QString &titre)
{
    const ReglagesGrille &r = document.reglages;
    QJsonArray dessin, solution;
    const std::vector<int> numeros = NumerosDesCases(document);
    for (int l = 0; l < r.NbLigs; ++l) {
        QJsonArray ligneDessin, ligneSolution;
        for (int c = 0; c < r.NbCols; ++c) {
            const QChar x = CaseDuDocument(document, l, c);
            const bool noire = x == QLatin1Char('.');
            ligneDessin.append(
                noire ? QJsonValue(QStringLiteral("#"))
                      : QJsonValue(numeros[std::size_t(l) * std::size_t(r.NbCols) + std::size_t(c)]));
            ligneSolution.append(noire                   ? QJsonValue(QStringLiteral("#"))
                                 : x == QLatin1Char(' ') ? QJsonValue(QJsonValue::Null)
                                                         : QJsonValue(QString(x)));
        }
        dessin.append(ligneDessin);
        solution.append(ligneSolution);
    }
    QJsonObject reglages{
        {QStringLiteral("NomPolice"), r.NomPolice}, {QStringLiteral("TaillePolice"), r.TaillePolice},
        {QStringLiteral("TCas"), r.TCas},           {QStringLiteral("tempMG"), r.tempMG},
        {QStringLiteral("tempMH"), r.tempMH},       {QStringLiteral("ChifLigs"), r.ChifLigs},
        {QStringLiteral("ChifCols"), r.ChifCols}};
    if (document.tailleCaseMm > 0)
        reglages.insert(QStringLiteral("TailleCase"), document.tailleCaseMm);
    QJsonObject racine{{QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
                       {QStringLiteral("kind"), QJsonArray{GenreMotsCroises}},
                       {QStringLiteral("title"),
                        HtmlIpuzDuTexte(Typographier(document.titre.isEmpty() ? titre : document.titre))},
                       {QStringLiteral("origin"), QStringLiteral("quadri")},
                       {QStringLiteral("dimensions"), QJsonObject{{QStringLiteral("width"), r.NbCols},
                                                                  {QStringLiteral("height"), r.NbLigs}}},
                       {QStringLiteral("block"), QStringLiteral("#")},
                       {QStringLiteral("empty"), 0},
                       {QStringLiteral("puzzle"), dessin},
                       {QStringLiteral("solution"), solution},
                       {QStringLiteral("clues"),
                        QJsonObject{{QStringLiteral("Across"), DefinitionsDesZones(document, true)},
                                    {QStringLiteral("Down"), DefinitionsDesZones(document, false)}}},
                       {ChampDefinitions, DefinitionsDeQuadri(document)},
                       {ChampReglages, reglages}};
    // Titre et auteur composés pour les autres programmes ; les nôtres, tels que tapés, dans notre champ.
    if (!document.auteur.isEmpty())
        racine.insert(QStringLiteral("author"), HtmlIpuzDuTexte(Typographier(document.auteur)));
    return QJsonDocument(racine).toJson(QJsonDocument::Indented);
}

QString LireIpuz(const QByteArray &contenu, DocumentGrille &document)
{
    if (contenu.size() > TailleMaxIpuz)
        return QStringLiteral("Le fichier est trop grand pour être une grille (plus de %1 octets).")
            .arg(TailleMaxIpuz);
    // Le format admet aussi sa forme JSONP, « ipuz({…}) ».
    QByteArray json = contenu.trimmed();
    if (json.startsWith("ipuz(")) {
        json = json.mid(5);
        if (json.endsWith(';'))
            json.chop(1);
        if (json.endsWith(')'))
            json.chop(1);
    }
    QJsonParseError erreur;
    const QJsonDocument lu = QJsonDocument::fromJson(json, &erreur);
    if (erreur.error != QJsonParseError::NoError)
        return QStringLiteral("Ce fichier n'est pas du JSON valable (erreur à l'octet %1).")
            .arg(erreur.offset);
    const QJsonObject racine = lu.object();
    if (!lu.isObject() ||
        !racine.value(QStringLiteral("version")).toString().contains(QLatin1String("ipuz.org")))
        return QStringLiteral("Ce fichier n'est pas un fichier ipuz : son champ « version » manque.");
    bool motsCroises = false;
    for (const QJsonValue genre : racine.value(QStringLiteral("kind")).toArray())
        motsCroises =
            motsCroises ||
            genre.toString().section(QLatin1Char('#'), 0, 0).endsWith(QLatin1String("ipuz.org/crossword"));
    if (!motsCroises)
        return QStringLiteral("Ce fichier ipuz n'est pas une grille de mots croisés (champ « kind »).");

    const QJsonObject dimensions = racine.value(QStringLiteral("dimensions")).toObject();
    int largeur = 0, hauteur = 0;
    if (!EntierJson(dimensions.value(QStringLiteral("width")), largeur) ||
        !EntierJson(dimensions.value(QStringLiteral("height")), hauteur) || largeur < NbMinLignesColonnes ||
        hauteur < NbMinLignesColonnes)
        return QStringLiteral("Le champ « dimensions » du fichier manque ou est mal écrit.");
    if (largeur > NbMaxLignesColonnesDocument || hauteur > NbMaxLignesColonnesDocument)
        return QStringLiteral("La grille du fichier fait %1 × %2 cases : quadri en montre au plus %3 × %3.")
            .arg(largeur)
            .arg(hauteur)
            .arg(NbMaxLignesColonnesDocument);

    ReglagesGrille reglages = ReglagesDUneGrilleNouvelle(hauteur, largeur);
    QString raison = LireReglages(racine.value(ChampReglages).toObject(), reglages);
    if (!raison.isEmpty())
        return raison;
    // Les chiffres romains s'arrêtent à XX et les lettres à Z : au-delà, une grande grille d'un autre
    // programme se numérote en chiffres arabes d'un bout à l'autre, plutôt que de passer de XX à 21. Nos
    // propres fichiers gardent leurs réglages tels quels.
    if (!racine.contains(ChampReglages))
        for (auto [style, nombre] :
             {std::pair{&reglages.ChifLigs, hauteur}, std::pair{&reglages.ChifCols, largeur}})
            if ((*style == EnChiffresRomains && nombre > 20) || (*style == EnLettres && nombre > 26))
                *style = EnChiffresArabes;
    CasesLues lues;
    const bool nosReglages = racine.contains(ChampReglages);
    raison = LireCases(racine, hauteur, largeur, nosReglages ? reglages.ChifLigs : EnChiffresArabes,
                       nosReglages ? reglages.ChifCols : EnChiffresArabes, lues);
    if (!raison.isEmpty())
        return raison;
    QStringList definitionsH(hauteur), definitionsV(largeur);
    // Le titre et l'auteur d'un autre programme ; les nôtres, tels quels, dans notre champ.
    ProprietesGrille proprietes{racine.value(QStringLiteral("title")).toString().trimmed(),
                                racine.value(QStringLiteral("author")).toString().trimmed()};
    QStringList revoirH, revoirV;
    QList<QStringList> partiesH(hauteur), partiesV(largeur);
    if (!LireDefinitionsDeQuadri(racine, hauteur, largeur, definitionsH, definitionsV, revoirH, revoirV,
                                 partiesH, partiesV, proprietes)) {
        proprietes = {TexteDuHtmlIpuz(proprietes.titre).trimmed(),
                      TexteDuHtmlIpuz(proprietes.auteur).trimmed()};
        raison =
            LireDefinitions(racine, lues, hauteur, largeur, definitionsH, definitionsV, partiesH, partiesV);
        if (!raison.isEmpty())
            return raison;
    }
    // La taille des cases choisie pour la page à publier, dans nos seuls fichiers.
    const QJsonValue tailleCase = racine.value(ChampReglages).toObject().value(QStringLiteral("TailleCase"));
    if (!tailleCase.isUndefined()) {
        if (!tailleCase.isDouble() || !(tailleCase.toDouble() >= TailleCaseChoisieMin) ||
            tailleCase.toDouble() > TailleCaseChoisieMax)
            return QStringLiteral(
                       "La taille des cases du fichier n'est pas une taille en millimètres de %1 à %2.")
                .arg(TailleCaseChoisieMin)
                .arg(TailleCaseChoisieMax);
        proprietes.tailleCaseMm = tailleCase.toDouble();
    }
    document = {reglages, lues.cases,       definitionsH,      definitionsV,
                {},       proprietes.titre, proprietes.auteur, proprietes.tailleCaseMm,
                revoirH,  revoirV,          partiesH,          partiesV};
    return {};
}
