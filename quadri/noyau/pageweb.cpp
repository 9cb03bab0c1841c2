/*
 * Builds the HTML page of a grid by filling the marks of a template held as a resource. The
 * definitions must be composed before the table: while writing its buttons, ListeDefinitions
 * records in a shared vector which one defines each cell, and TableGrille turns those records into
 * attributes. The grid's shape, labels and, on request, its shifted solution travel apart, as JSON
 * for the script. Texts are escaped where they enter the markup, so the template filler inserts
 * values as they come.
 */
#include "pageweb.h"

#include "codestouches.h"
#include "normalisation.h"
#include "numerotation.h"
#include "partiesdefinition.h"
#include "typographie.h"
#include "zonesnumerotees.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <vector>

// La ressource du modèle est dans une bibliothèque statique : elle s'annonce elle-même.
static void ChargerModele()
{
    // Q_INIT_RESOURCE can't be used inside a namespace, which is why this function is static and
    // stands outside the anonymous one.
    Q_INIT_RESOURCE(pageweb);
}

namespace {
// Deux chiffres par case : 0 à 25 une lettre, 26 aucune.
constexpr int AucuneLettre = 26;
// The modulus of the shift: 26 letters plus « none », so each shifted value can be brought back to
// a single original.
constexpr int ValeursParCase = 27;

// A view of the document in counts from 0; it keeps a reference, so the document must outlive it.
// Cells are numbered row by row.
struct Grille {
    const DocumentGrille &document;
    int lignes() const { return document.reglages.NbLigs; }
    int colonnes() const { return document.reglages.NbCols; }
    // A text of cells shorter than the grid reads as empty cells rather than past its end.
    QChar lettre(int k) const { return k < document.cases.size() ? document.cases.at(k) : QLatin1Char(' '); }
    bool noire(int k) const { return lettre(k) == QLatin1Char('.'); }
    QString libelleLigne(int l) const { return ConversionChiffre(document.reglages.ChifLigs, l + 1); }
    QString libelleColonne(int c) const { return ConversionChiffre(document.reglages.ChifCols, c + 1); }
};

// Ce que la page sait d'une case : les morceaux de définition de sa zone dans chaque sens.
struct RenvoisCase {
    // Two ids joined by a space, the heading of the row then the button, as in « th2 dh2-0 »;
    // empty when no definition covers the cell in that direction.
    QString horizontal, vertical;
};

// The leading space lets attributes be appended one after another. Only the value is escaped, so
// the name must be a plain literal.
QString Attribut(const char *nom, const QString &valeur)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(nom), EchapperHtml(valeur));
}

// Les définitions d'un sens, rangée par rangée, chaque morceau un bouton qui mène à sa zone ; chaque case
// apprend au passage quel morceau la définit.
QString ListeDefinitions(const Grille &g, bool horizontal, const std::vector<ZoneNumerotee> &zones,
                         std::vector<RenvoisCase> &renvois)
{
    const QStringList &textes = horizontal ? g.document.definitionsH : g.document.definitionsV;
    const int rangees = horizontal ? g.lignes() : g.colonnes();
    const QString sens = horizontal ? QStringLiteral("h") : QStringLiteral("v");
    const QString nomSens = horizontal ? QStringLiteral("Horizontalement") : QStringLiteral("Verticalement");
    QString html;
    for (int rang = 0; rang < rangees; ++rang) {
        // value() gives an empty text past the end of the list, so there may be fewer definitions
        // than rows. A row skipped here leaves its cells without a reference.
        const QString texte = textes.value(rang);
        if (texte.trimmed().isEmpty())
            continue;
        // The zones keep the order of the list received, and part i is given to zone i of this
        // row: that order decides which text goes with which cells.
        std::vector<ZoneNumerotee> dansLaRangee;
        for (const ZoneNumerotee &z : zones)
            if (z.horizontale == horizontal && (horizontal ? z.ligne : z.colonne) == rang)
                dansLaRangee.push_back(z);
        const PartiesDeDefinition partage =
            PartiesPourLesZones(texte, int(dansLaRangee.size()),
                                (horizontal ? g.document.partiesH : g.document.partiesV).value(rang));
        const QString libelle = horizontal ? g.libelleLigne(rang) : g.libelleColonne(rang);
        const QString idTete = QStringLiteral("t%1%2").arg(sens).arg(rang);
        // Le numéro et le texte côte à côte, chacun son bloc : le numéro reste en face de la première ligne
        // d'une définition longue ou écrite sur plusieurs lignes.
        html += QStringLiteral("<li><b id=\"%1\"><span class=\"lecteur\">%2 </span>%3.</b> <span "
                               "class=\"corps\">")
                    .arg(idTete, nomSens, EchapperHtml(libelle));
        // With no zone there is no cell to lead to, so the text is written without a button.
        if (dansLaRangee.empty()) {
            html += QStringLiteral("<span class=\"texte\">%1</span></span></li>\n")
                        .arg(EchapperHtml(Typographier(texte.trimmed())));
            continue;
        }
        // Sans séparateur qui s'accorde, tout le texte est celui de chaque zone de la rangée.
        const int morceaux = partage.separateur.isEmpty() ? 1 : int(partage.parties.size());
        for (int i = 0; i < morceaux; ++i) {
            const ZoneNumerotee &z = dansLaRangee[std::size_t(i)];
            const QString id = QStringLiteral("d%1%2-%3").arg(sens).arg(rang).arg(i);
            if (i > 0)
                html += EchapperHtml(Typographier(partage.separateur));
            // The definition comes in with the last arg call, so a « %1 » in its text is not taken
            // for a place to fill. data-case is the first cell of the zone: row 2, column 3 on 10
            // columns gives 23.
            html += QStringLiteral("<button type=\"button\" class=\"texte\" id=\"%1\" data-case=\"%2\" "
                                   "data-sens=\"%3\">%4</button>")
                        .arg(id)
                        .arg(z.ligne * g.colonnes() + z.colonne)
                        .arg(sens, EchapperHtml(Typographier(partage.parties.at(i))));
            // With several parts, only zone i takes part i. With a single one, every zone of the
            // row points to the same button « -0 », though that button leads to the first zone.
            for (std::size_t j = 0; j < dansLaRangee.size(); ++j) {
                if (morceaux > 1 && int(j) != i)
                    continue;
                const ZoneNumerotee &zj = dansLaRangee[j];
                for (int n = 0; n < zj.longueur; ++n) {
                    // A horizontal zone advances by one cell, a vertical one by a whole row: from
                    // row 1, column 2 on 10 columns, the vertical cells are 12, 22, 32.
                    const int k =
                        (zj.ligne + (horizontal ? 0 : n)) * g.colonnes() + zj.colonne + (horizontal ? n : 0);
                    (horizontal ? renvois[std::size_t(k)].horizontal : renvois[std::size_t(k)].vertical) =
                        idTete + QLatin1Char(' ') + id;
                }
            }
        }
        html += QStringLiteral("</span></li>\n");
    }
    // A direction without definitions gives no heading and no empty list; when both are empty,
    // PageWeb leaves out the whole section.
    if (html.isEmpty())
        return {};
    return QStringLiteral("<h2 id=\"titre-%1\">%2</h2>\n<ol aria-labelledby=\"titre-%1\">\n%3</ol>\n")
        .arg(sens, nomSens.toUpper(), html);
}

QString TableGrille(const Grille &g, const std::vector<RenvoisCase> &renvois)
{
    QString html = QStringLiteral("<table class=\"grille\" role=\"grid\" style=\"--colonnes: %1\" "
                                  "aria-label=\"Grille de %2 lignes et %1 colonnes\">\n<tr role=\"row\">"
                                  "<td aria-hidden=\"true\"></td>")
                       .arg(g.colonnes())
                       .arg(g.lignes());
    for (int c = 0; c < g.colonnes(); ++c)
        html += QStringLiteral("<th role=\"columnheader\" scope=\"col\">%1</th>")
                    .arg(EchapperHtml(g.libelleColonne(c)));
    html += QStringLiteral("</tr>\n");
    bool premiere = true;
    for (int l = 0; l < g.lignes(); ++l) {
        html += QStringLiteral("<tr role=\"row\"><th role=\"rowheader\" scope=\"row\">%1</th>")
                    .arg(EchapperHtml(g.libelleLigne(l)));
        for (int c = 0; c < g.colonnes(); ++c) {
            const int k = l * g.colonnes() + c;
            const QString place =
                PlaceDeCase(l + 1, c + 1, g.document.reglages.ChifLigs, g.document.reglages.ChifCols);
            // A black cell gets no tabindex and no reference, so it can't take the focus.
            if (g.noire(k)) {
                html += QStringLiteral("<td id=\"c%1\" class=\"noire\" role=\"gridcell\"%2></td>")
                            .arg(k)
                            .arg(Attribut("aria-label", place + QStringLiteral(" : case noire")));
                continue;
            }
            const RenvoisCase &r = renvois[std::size_t(k)];
            QString attributs = Attribut("aria-label", place + QStringLiteral(" : vide"));
            // section(' ', 1) drops the heading's id and keeps the button's: « th2 dh2-0 » becomes
            // « dh2-0 ».
            if (!r.horizontal.isEmpty())
                attributs += Attribut("data-dh", r.horizontal.section(QLatin1Char(' '), 1));
            if (!r.vertical.isEmpty())
                attributs += Attribut("data-dv", r.vertical.section(QLatin1Char(' '), 1));
            // Up to four ids, the horizontal ones first; trimmed() removes the joining space when
            // a direction is missing.
            const QString decrite = (r.horizontal + QLatin1Char(' ') + r.vertical).trimmed();
            if (!decrite.isEmpty())
                attributs += Attribut("aria-describedby", decrite);
            // Only the first white cell has tabindex 0, the others -1: the Tab key enters the grid
            // at one place instead of stopping at every cell, and focus inside the grid is left to
            // the script.
            html += QStringLiteral("<td id=\"c%1\" role=\"gridcell\" tabindex=\"%2\"%3></td>")
                        .arg(k)
                        .arg(premiere ? 0 : -1)
                        .arg(attributs);
            premiere = false;
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

// Les capitales que l'éditeur écrit pour chaque lettre accentuée qu'il connaît : la page tape comme lui.
QJsonObject CapitalesDesLettres()
{
    QJsonObject table;
    for (const QChar c : alphabet) {
        // Plain ASCII letters are left out of the table, as are those for which CapitalesDuTexte
        // returns nothing.
        if (c.unicode() < 0x80)
            continue;
        const QByteArray capitales = CapitalesDuTexte(QString(c));
        if (!capitales.isEmpty())
            table.insert(QString(c), QString::fromLatin1(capitales));
    }
    return table;
}

// La clé de la mémoire du lecteur : ce qui fait la grille à ses yeux (forme, titre, définitions), et la
// solution quand la page la porte, en chiffres (une empreinte : aucune lettre ne s'y lit). Deux grilles de
// même forme et de même titre mais de solutions différentes ne partagent pas leurs lettres.
quint64 CleDeLaGrille(const Grille &g, bool avecSolution)
{
    QCryptographicHash empreinte(QCryptographicHash::Sha256);
    QString forme = QStringLiteral("%1x%2:").arg(g.lignes()).arg(g.colonnes());
    for (int k = 0; k < g.lignes() * g.colonnes(); ++k)
        forme += g.noire(k) ? QLatin1Char('#') : QLatin1Char('-');
    // Each field is followed by a separator, so that title « AB » with author « C » and title « A
    // » with author « BC » don't give the same digest. Changing the order or the separators
    // changes every key, and the letters kept under the old ones are no longer found.
    for (const QString &partie :
         QStringList{forme, g.document.titre, g.document.auteur, g.document.definitionsH.join(QChar(0x1f)),
                     g.document.definitionsV.join(QChar(0x1f)),
                     avecSolution ? QStringLiteral("solution:") + g.document.cases : QString()}) {
        empreinte.addData(partie.toUtf8());
        empreinte.addData(QByteArrayView("\x1e", 1));
    }
    const QByteArray octets = empreinte.result();
    quint64 cle = 0;
    // The first six bytes, the highest first, make a key below 2^48. Without the cast to quint8, a
    // byte above 0x7f could be sign-extended and set all the upper bits.
    for (int i = 0; i < 6; ++i)
        cle = (cle << 8) | quint8(octets.at(i));
    return cle;
}

// Chaque case décalée d'un pas qui dépend d'elle, en chiffres : aucun mot ne se lit dans la source.
QString SolutionChiffree(const Grille &g, int graine)
{
    QString chiffres;
    for (int k = 0; k < g.lignes() * g.colonnes(); ++k) {
        const QChar x = g.lettre(k);
        // Anything but a capital from A to Z, black cells and empty ones included, becomes 26.
        const int valeur =
            (x >= QLatin1Char('A') && x <= QLatin1Char('Z')) ? x.unicode() - 'A' : AucuneLettre;
        // With seed 5, a C (2) in cell 3 gives (2 + 21 + 5) % 27 = 1, written « 01 ». The page
        // must subtract the same step to find the letter again, so this formula and the template's
        // script change together.
        const int chiffre = (valeur + k * 7 + graine) % ValeursParCase;
        // Padding to two digits puts cell k at position 2k of the text.
        chiffres += QStringLiteral("%1").arg(chiffre, 2, 10, QLatin1Char('0'));
    }
    return chiffres;
}

QString Donnees(const Grille &g, bool avecSolution)
{
    QJsonArray noires, libellesLignes, libellesColonnes;
    for (int k = 0; k < g.lignes() * g.colonnes(); ++k)
        noires.append(g.noire(k) ? 1 : 0);
    for (int l = 0; l < g.lignes(); ++l)
        libellesLignes.append(g.libelleLigne(l));
    for (int c = 0; c < g.colonnes(); ++c)
        libellesColonnes.append(g.libelleColonne(c));
    const quint64 cle = CleDeLaGrille(g, avecSolution);
    // The seed, from 0 to 26, comes from the key, so the same document always gives the same page.
    // It is sent with the data, since undoing the shift needs it.
    const int graine = int(cle % ValeursParCase);
    // The key goes as decimal text, so its digits don't depend on how the reader handles large
    // numbers.
    QJsonObject donnees{{QStringLiteral("lignes"), g.lignes()},
                        {QStringLiteral("colonnes"), g.colonnes()},
                        {QStringLiteral("noires"), noires},
                        {QStringLiteral("libellesLignes"), libellesLignes},
                        {QStringLiteral("libellesColonnes"), libellesColonnes},
                        {QStringLiteral("capitales"), CapitalesDesLettres()},
                        {QStringLiteral("cle"), QString::number(cle)},
                        {QStringLiteral("graine"), graine}};
    if (avecSolution)
        donnees.insert(QStringLiteral("solution"), SolutionChiffree(g, graine));
    // Dans un script, « </script> » ou « <!-- » d'un titre fermerait le bloc : « < » s'écrit \u003c.
    return QString::fromUtf8(QJsonDocument(donnees).toJson(QJsonDocument::Compact))
        .replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
}

QString EnTete(const QString &titre, const QString &auteur)
{
    // Typography comes before escaping, so that it works on the real characters and not on
    // entities such as &quot;.
    QString html = QStringLiteral("<header>\n<h1>%1</h1>\n").arg(EchapperHtml(Typographier(titre)));
    if (!auteur.isEmpty())
        html += QStringLiteral("<p class=\"auteur\">%1</p>\n").arg(EchapperHtml(Typographier(auteur)));
    return html + QStringLiteral("</header>");
}

const char *const CommandesSolution =
    "<div class=\"commandes\" role=\"group\" aria-label=\"Solution\">\n"
    "<button type=\"button\" id=\"verifier\">Vérifier</button>\n"
    "<button type=\"button\" id=\"reveler-case\">Révéler la case</button>\n"
    "<button type=\"button\" id=\"reveler-zone\">Révéler la zone</button>\n"
    "<button type=\"button\" id=\"reveler-grille\">Révéler la grille</button>\n"
    "</div>";

// Le modèle, ses marques « <!--@NOM--> » remplacées en un passage : un texte remplacé n'est jamais relu.
QString Remplir(const QString &modele, const QMap<QString, QString> &valeurs)
{
    // In « a<!--@X-->b », the mark starts at 1 and its end at 7, the name is « X » and copying
    // resumes at 10: with X worth « 1 », the page is « a1b ».
    static const QString Debut = QStringLiteral("<!--@"), Fin = QStringLiteral("-->");
    QString page;
    qsizetype lu = 0;
    for (qsizetype i = modele.indexOf(Debut); i >= 0; i = modele.indexOf(Debut, lu)) {
        // A mark that is never closed ends the loop, and the rest of the template is copied as it
        // stands.
        const qsizetype fin = modele.indexOf(Fin, i);
        if (fin < 0)
            break;
        const QString nom = modele.mid(i + Debut.size(), fin - i - Debut.size());
        page += QStringView(modele).mid(lu, i - lu);
        // An unknown name gives an empty text: the mark disappears without any message.
        page += valeurs.value(nom);
        lu = fin + Fin.size();
    }
    return page + modele.mid(lu);
}
} // namespace

// Makes a text fit for both content and attributes, as the two kinds of quotes are replaced too.
// To be applied once only: a second pass would turn &lt; into &amp;lt;.
QString EchapperHtml(const QString &texte)
{
    QString sur;
    sur.reserve(texte.size());
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case '&': sur += QStringLiteral("&amp;"); break;
        case '<': sur += QStringLiteral("&lt;"); break;
        case '>': sur += QStringLiteral("&gt;"); break;
        case '"': sur += QStringLiteral("&quot;"); break;
        case '\'': sur += QStringLiteral("&#39;"); break;
        // Dropping the carriage return leaves a single line feed for each Windows line ending.
        case '\r': break;
        default:
            // Les caractères de commande n'ont pas de place dans une page ; la fin de ligne et la tabulation,
            // si.
            if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
                break;
            sur += c;
        }
    }
    return sur;
}

QByteArray PageWeb(const DocumentGrille &document, const QString &titreParDefaut, bool avecSolution)
{
    // Must come before the file is opened, or the resource of a static library may not be
    // registered yet.
    ChargerModele();
    QFile fichier(QStringLiteral(":/quadri/pageweb/modele.html"));
    // A missing template is a fault of the build and not of the document, so the program stops
    // here.
    if (!fichier.open(QIODevice::ReadOnly))
        qFatal("le modèle de la page web manque au programme");
    const QString modele = QString::fromUtf8(fichier.readAll());

    const Grille g{document};
    const std::vector<ZoneNumerotee> zones = ZonesNumerotees(document);
    // One entry per cell, black ones included, indexed by the same row-by-row number as the table.
    std::vector<RenvoisCase> renvois(std::size_t(g.lignes()) * std::size_t(g.colonnes()));
    // C++ doesn't fix which of the two calls runs first, but each writes only its own direction in
    // renvois; the sum alone sets the order on the page.
    const QString definitions =
        ListeDefinitions(g, true, zones, renvois) + ListeDefinitions(g, false, zones, renvois);
    const QString titre = !document.titre.isEmpty()   ? document.titre
                          : !titreParDefaut.isEmpty() ? titreParDefaut
                                                      : QStringLiteral("Grille de mots croisés");
    // This title is still raw and is escaped when put in the template below; EnTete receives the
    // raw title and escapes it itself, so neither is escaped twice.
    const QString titrePage =
        document.auteur.isEmpty()
            ? Typographier(titre)
            : QStringLiteral("%1 — %2").arg(Typographier(titre), Typographier(document.auteur));
    return Remplir(modele,
                   {{QStringLiteral("TITRE"), EchapperHtml(titrePage)},
                    {QStringLiteral("ENTETE"), EnTete(titre, document.auteur)},
                    {QStringLiteral("GRILLE"), TableGrille(g, renvois)},
                    {QStringLiteral("COMMANDES"),
                     avecSolution ? QString::fromUtf8(CommandesSolution) : QString()},
                    {QStringLiteral("DEFINITIONS"),
                     definitions.isEmpty()
                         ? QString()
                         : QStringLiteral(
                               "<section class=\"definitions\" aria-label=\"Définitions\">\n%1</section>")
                               .arg(definitions)},
                    {QStringLiteral("DONNEES"), Donnees(g, avecSolution)}})
        .toUtf8();
}
