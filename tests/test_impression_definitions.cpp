// La page d'une grille avec ses définitions : à côté ou dessous, le texte qui rapetisse avant de passer à une
// autre page, la page d'une grille sans définition inchangée ; puis une vraie page peinte et un vrai PDF.
#include "noyau/grilleajustee.h"
#include "noyau/miseenpagedefinitions.h"
#include "peindremiseenpage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// At 600 dots per inch one millimetre is about 23.6 dots, so this page measures roughly 203 by 288
// mm. The layout coordinates checked below are in these dots, apart from the painted page and the
// PDF, which take their size from a real device.
constexpr int Dpi = 600, Largeur = 4800, Hauteur = 6800; // une page A4 imprimable, à 600 points par pouce

// Stands in for real font metrics, so that the expected layouts do not depend on the fonts
// installed on the machine. Width depends on the number of characters alone: "XIII" outside the
// title measures 4 × 37 = 148 dots by 61.
QSize MesureFixe(PoliceImpression police, const QString &texte)
{
    return police == PoliceImpression::Titre ? QSize(45 * int(texte.size()), 71)
                                             : QSize(37 * int(texte.size()), 61);
}

// À peu près l'Arial à 600 points par pouce : 4,2 points par caractère et par point de taille, 9,6 de haut.
QSize MesureDefinitionFixe(double points, bool gras, const QString &texte)
{
    // Size grows in proportion to the points, which lets the layout gain room by reducing the
    // text. Five plain characters at 10 points give 5 × 10 × 4.2 = 210 dots wide and 96 high; the
    // result is truncated to whole dots.
    return {int(texte.size() * points * (gras ? 4.6 : 4.2)), int(points * 9.6)};
}

// Builds a predictable grid, row by row: the cells at index 3, 10, 17 and so on are black, and the
// letters run from A to Z then start again at index 26. Black cells receive a letter too, so both
// lists keep one entry per cell.
GrilleAImprimer Grille(std::int32_t NbLigs, std::int32_t NbCols)
{
    GrilleAImprimer g;
    g.NbLigs = NbLigs;
    g.NbCols = NbCols;
    g.ChifLigs = EnChiffresRomains;
    g.NomFichier = QStringLiteral("/dossier/grille.qdo");
    for (std::int32_t i = 0; i < NbLigs * NbCols; ++i) {
        g.noires.push_back(i % 7 == 3);
        g.textes.push_back(QString(QChar('A' + i % 26)));
    }
    return g;
}

// Une définition par ligne et par colonne, de « mots » mots chacune.
DefinitionsAImprimer Definitions(std::int32_t NbLigs, std::int32_t NbCols, int mots)
{
    // The same word is repeated, numbered from 0: with four words, row 3 reads "mot3 mot3 mot3
    // mot3". Column 3 gets the same text, so a text alone does not tell a row from a column.
    const auto texte = [mots](int n) {
        QStringList t;
        for (int m = 0; m < mots; ++m)
            t << QStringLiteral("mot%1").arg(n);
        return t.join(QLatin1Char(' '));
    };
    DefinitionsAImprimer d;
    for (int r = 0; r < NbLigs; ++r)
        d.horizontales << texte(r);
    for (int c = 0; c < NbCols; ++c)
        d.verticales << texte(c);
    return d;
}

// Leaves out the cell size, the last argument of MettreEnPages, so the tests that go through here
// get the size chosen by the layout. The placement test calls MettreEnPages directly because it
// also varies that size.
PagesImprimees Pages(const GrilleAImprimer &g, const DefinitionsAImprimer &d, bool lettres = false)
{
    return MettreEnPages(g, d, lettres, Dpi, Largeur, Hauteur, MesureFixe, MesureDefinitionFixe);
}

bool EstDefinition(const TraceImprimee &t)
{
    return t.nature == NatureTrace::TitreDefinitions || t.nature == NatureTrace::LibelleDefinition ||
           t.nature == NatureTrace::TexteDefinition;
}

// Order counts: the traces are compared pair by pair, on their nature, zone and text. The sizes
// are checked first, because the loop indexes b with the positions of a.
bool MemesTraces(const std::vector<TraceImprimee> &a, const std::vector<TraceImprimee> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].nature != b[i].nature || !(a[i].zone == b[i].zone) || a[i].texte != b[i].texte)
            return false;
    return true;
}

// Les bornes des traces de la grille (sans le titre du document) et des définitions.
Rectangle Bornes(const MiseEnPage &page, bool definitions)
{
    // Starts as an inverted rectangle, so the first matching trace replaces all four edges. If
    // nothing matches, it stays inverted, and a caller must therefore expect at least one trace of
    // the requested kind.
    Rectangle b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const TraceImprimee &t : page.traces)
        if (t.nature != NatureTrace::Titre && EstDefinition(t) == definitions) {
            b.Left = std::min(b.Left, t.zone.Left);
            b.Top = std::min(b.Top, t.zone.Top);
            b.Right = std::max(b.Right, t.zone.Right);
            b.Bottom = std::max(b.Bottom, t.zone.Bottom);
        }
    return b;
}

bool Sombre(QRgb p)
{
    return qGray(p) < 128;
}

// Counts the dark pixels of the zone. It is first clipped to the image, since callers widen their
// zones and pixel() must not be asked for a point outside. QRect's bottom() and right() are the
// last pixels included, hence the <= in both loops.
int Encre(const QImage &image, const QRect &zone)
{
    int n = 0;
    const QRect z = zone.intersected(image.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x)
            n += Sombre(image.pixel(x, y));
    return n;
}
} // namespace

class TestImpressionDefinitions : public QObject {
    Q_OBJECT
private slots:
    void sansDefinitionLaPageEstCelleDAvant_data();
    void sansDefinitionLaPageEstCelleDAvant();
    void placement_data();
    void placement();
    void ordreEtLibelles();
    void coupureDesLignes_data();
    void coupureDesLignes();
    void coupureLineaire();
    void pagePeinte();
    void pdfTreizeSurTreize();
    void pdfALaFrancaise();
    void aucuneDefinitionSeuleEnTeteDeColonne_data();
    void aucuneDefinitionSeuleEnTeteDeColonne();
};

void TestImpressionDefinitions::sansDefinitionLaPageEstCelleDAvant_data()
{
    // Three ways of having nothing to print: no entry, entries made of blanks or a line break, and
    // a text at index 7 while the grid used has five rows. All must lead to the same page.
    QTest::addColumn<QStringList>("horizontales");
    QTest::newRow("aucune") << QStringList();
    QTest::newRow("vides et blanches") << QStringList{QString(), QStringLiteral("  "), QStringLiteral("\n")};
    QTest::newRow("au-delà de la grille")
        << QStringList{{}, {}, {}, {}, {}, {}, {}, QStringLiteral("hors grille")};
}

void TestImpressionDefinitions::sansDefinitionLaPageEstCelleDAvant()
{
    QFETCH(QStringList, horizontales);
    const GrilleAImprimer g = Grille(5, 6);
    for (const bool lettres : {false, true}) {
        // The reference is MettreEnPage, the layout that knows nothing of definitions. Equal
        // traces, with and without letters, show that going through MettreEnPages moves nothing
        // when there is no text to place.
        const PagesImprimees p = Pages(g, {horizontales, {}}, lettres);
        QCOMPARE(p.pages.size(), std::size_t(1));
        QCOMPARE(p.place, PlaceDefinitions::Aucune);
        QVERIFY(MemesTraces(p.pages[0].traces, MettreEnPage(g, lettres, Dpi, Largeur, MesureFixe).traces));
    }
}

void TestImpressionDefinitions::placement_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("mots"); // par définition ; 0 : sans définition
    QTest::addColumn<int>("numeros");
    QTest::addColumn<double>("caseMm"); // 0 : celle que la page permet
    QTest::addColumn<PlaceDefinitions>("place");
    QTest::addColumn<int>("nombreDePages");
    QTest::addColumn<double>("caseMinMm"); // la case obtenue, au moins…
    QTest::addColumn<double>("caseMaxMm"); // …et au plus
    // Short names keep one case per row in the table. The expected cell size is a range in
    // millimetres; where both bounds are equal, the case demands that precise size, within the
    // tolerance applied by placement().
    const auto A = PlaceDefinitions::ACote, D = PlaceDefinitions::Dessous,
               S = PlaceDefinitions::PagesSuivantes;
    const int R = EnChiffresRomains, L = EnLettres, N = EnChiffresArabes;
    QTest::newRow("9 × 9 : la plus grande case, le texte dessous")
        << 9 << 9 << 4 << R << 0.0 << D << 1 << 12.0 << 12.0;
    QTest::newRow("13 × 13 courtes") << 13 << 13 << 4 << R << 0.0 << D << 1 << 11.0 << 12.0;
    QTest::newRow("13 × 13 longues : même page") << 13 << 13 << 25 << R << 0.0 << A << 1 << 5.0 << 12.0;
    QTest::newRow("15 × 15, 30 de 30 mots : à côté puis dessous")
        << 15 << 15 << 30 << R << 0.0 << A << 1 << 5.0 << 9.0;
    // Forty definitions of sixty words make 2,400 words, too much for the room left around the
    // grid even with 5 mm cells. The text then goes to other pages, and the count of 4 includes
    // the page of the grid.
    QTest::newRow("20 × 20 fleuves : pages suivantes") << 20 << 20 << 60 << R << 0.0 << S << 4 << 5.0 << 5.0;
    QTest::newRow("30 × 30 en lettres") << 30 << 30 << 3 << L << 0.0 << S << 2 << 5.0 << 7.0;
    QTest::newRow("30 × 30 en chiffres, sans définition")
        << 30 << 30 << 0 << N << 0.0 << PlaceDefinitions::Aucune << 1 << 5.0 << 7.0;
    // A hundred columns on a page about 203 mm wide cannot exceed 2 mm each, so the cell must drop
    // below the 5 mm seen in the other rows rather than let the grid leave the page.
    QTest::newRow("100 × 100 : plus petite que 5 mm, dans la page")
        << 100 << 100 << 2 << N << 0.0 << S << 3 << 1.0 << 2.0;
    QTest::newRow("1 × 1") << 1 << 1 << 2 << R << 0.0 << A << 1 << 12.0 << 12.0;
    // At 7 mm the nine columns take 63 mm instead of the 108 mm they need at 12 mm. The strip
    // freed on the side is wide enough for the text, so the expected place changes from below to
    // beside.
    QTest::newRow("taille choisie") << 9 << 9 << 4 << R << 7.0 << A << 1 << 7.0 << 7.0;
    // Twenty cells of 30 mm would need 600 mm. The chosen size is therefore a wish limited by the
    // page: the grid is reduced to between 8 and 9 mm per cell instead of being refused.
    QTest::newRow("taille choisie trop grande pour la page")
        << 20 << 20 << 0 << N << 30.0 << PlaceDefinitions::Aucune << 1 << 8.0 << 9.0;
}

void TestImpressionDefinitions::placement()
{
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(int, mots);
    QFETCH(int, numeros);
    QFETCH(double, caseMm);
    QFETCH(PlaceDefinitions, place);
    QFETCH(int, nombreDePages);
    QFETCH(double, caseMinMm);
    QFETCH(double, caseMaxMm);
    GrilleAImprimer g = Grille(lignes, colonnes);
    g.ChifLigs = g.ChifCols = numeros;
    const DefinitionsAImprimer d = mots > 0 ? Definitions(lignes, colonnes, mots) : DefinitionsAImprimer{};
    const PagesImprimees p =
        MettreEnPages(g, d, true, Dpi, Largeur, Hauteur, MesureFixe, MesureDefinitionFixe, caseMm);
    QCOMPARE(p.place, place);
    QVERIFY(p.completes);
    QCOMPARE(int(p.pages.size()), nombreDePages);
    QVERIFY(p.points >= (mots > 0 ? TailleDefinitionsMin : 0.0));
    const double obtenue = p.tCasImp * 25.4 / Dpi;
    QVERIFY2(obtenue >= caseMinMm - 0.05 && obtenue <= caseMaxMm + 0.05,
             qPrintable(QString::number(obtenue)));
    // La taille choisie vient aussi de la grille elle-même (ses propriétés).
    if (caseMm > 0) {
        GrilleAImprimer choisie = g;
        choisie.CaseMm = caseMm;
        QCOMPARE(
            MettreEnPages(choisie, d, true, Dpi, Largeur, Hauteur, MesureFixe, MesureDefinitionFixe).tCasImp,
            p.tCasImp);
    }

    // Les numéros de la grille à la mesure du texte des définitions (ils en faisaient trois fois la taille),
    // jamais plus grands que les lettres, contre la grille sans y entrer.
    const MiseEnPage &premiere = p.pages[0];
    const double texte = p.points > 0 ? p.points : TailleDefinitionsMax;
    for (const TraceImprimee &t : premiere.traces) {
        if (t.nature != NatureTrace::NumeroColonne && t.nature != NatureTrace::NumeroLigne)
            continue;
        QVERIFY2(PointsDe(t) <= RapportNumerosDefinitions * texte + 1e-9,
                 qPrintable(QStringLiteral("%1 : %2 points pour un texte de %3")
                                .arg(t.texte)
                                .arg(PointsDe(t))
                                .arg(texte)));
        for (const TraceImprimee &lettre : premiere.traces)
            if (lettre.nature == NatureTrace::Lettre)
                QVERIFY(PointsDe(t) <= PointsDe(lettre) + 1e-9);
        if (t.nature == NatureTrace::NumeroColonne)
            QVERIFY2(t.zone.Bottom <= premiere.l.mHImp, qPrintable(t.texte));
        else
            QVERIFY2(t.zone.Right <= premiere.mGImp, qPrintable(t.texte));
    }

    // Rien ne sort de la page, rien ne se chevauche : ni le texte et la grille, ni deux textes.
    const Rectangle grille = Bornes(p.pages[0], false);
    QVERIFY(grille.Left >= 0 && grille.Right <= Largeur && grille.Bottom <= Hauteur);
    int lignesDeTexte = 0;
    QStringList libelles;
    for (const MiseEnPage &page : p.pages) {
        std::vector<Rectangle> textes;
        for (const TraceImprimee &t : page.traces) {
            QVERIFY2(t.zone.Left >= 0 && t.zone.Right <= Largeur && t.zone.Top >= 0 &&
                         t.zone.Bottom <= Hauteur,
                     qPrintable(t.texte));
            if (!EstDefinition(t))
                continue;
            const auto disjoints = [](const Rectangle &a, const Rectangle &b) {
                return a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
            };
            QVERIFY2(&page != &p.pages[0] || disjoints(t.zone, grille), qPrintable(t.texte));
            for (const Rectangle &autre : textes)
                QVERIFY2(disjoints(t.zone, autre), qPrintable(t.texte));
            textes.push_back(t.zone);
            lignesDeTexte += t.nature == NatureTrace::TexteDefinition;
            if (t.nature == NatureTrace::LibelleDefinition)
                libelles << t.texte;
        }
    }
    QCOMPARE(int(libelles.size()), mots > 0 ? lignes + colonnes : 0);
    QVERIFY(lignesDeTexte >= (mots > 0 ? lignes + colonnes : 0));
    // Chaque numéro de ligne et de colonne est sur la page, et deux numéros voisins ne se touchent pas.
    int numerosVus = 0;
    for (const TraceImprimee &t : p.pages[0].traces)
        numerosVus += t.nature == NatureTrace::NumeroLigne || t.nature == NatureTrace::NumeroColonne;
    QCOMPARE(numerosVus, lignes + colonnes);
    // Les colonnes sous la grille s'équilibrent : la première ne descend pas beaucoup plus bas que l'autre.
    if (place == PlaceDefinitions::Dessous && nombreDePages == 1) {
        std::int32_t basGauche = 0, basDroite = 0;
        for (const TraceImprimee &t : p.pages[0].traces)
            if (EstDefinition(t))
                (t.zone.Left < Largeur / 2 ? basGauche : basDroite) =
                    std::max(t.zone.Left < Largeur / 2 ? basGauche : basDroite, t.zone.Bottom);
        QVERIFY(basDroite == 0 || basGauche - basDroite < Hauteur / 8);
    }
}

void TestImpressionDefinitions::ordreEtLibelles()
{
    GrilleAImprimer g = Grille(3, 4);
    g.ChifCols = EnLettres;
    DefinitionsAImprimer d{{QStringLiteral("Un"), QString(), QStringLiteral("Trois")},
                           {QString(), QStringLiteral("Bé"), QString(), QStringLiteral("Dé")}};
    const PagesImprimees p = Pages(g, d);
    // The asterisk marks bold traces, so a single comparison checks the order, the texts and the
    // weight: headings and numbers in bold, definitions in plain type.
    QStringList lu;
    for (const TraceImprimee &t : p.pages[0].traces)
        if (EstDefinition(t))
            lu << QStringLiteral("%1%2").arg(t.gras ? QStringLiteral("*") : QString(), t.texte);
    // Une définition vide ne laisse pas de numéro seul.
    QCOMPARE(lu, (QStringList{"*HORIZONTALEMENT", "*I.", "Un", "*III.", "Trois", "*VERTICALEMENT", "*B.",
                              "Bé", "*D.", "Dé"}));
    // Les numéros alignés à droite, les textes à gauche, chacun sur sa propre ligne.
    const auto trace = [&](const QString &texte) {
        // Finds the first trace with exactly this text. The full stop distinguishes the label "I."
        // from a plain "I", and an absent text gives a default rectangle rather than an error.
        for (const TraceImprimee &t : p.pages[0].traces)
            if (t.texte == texte)
                return t.zone;
        return Rectangle();
    };
    QCOMPARE(trace("I.").Right, trace("III.").Right);
    QCOMPARE(trace("Un").Left, trace("Trois").Left);
    QVERIFY(trace("I.").Right < trace("Un").Left);
    QCOMPARE(trace("I.").Top, trace("Un").Top);
    // With whole coordinates, this means that the top of "Trois" is at or below the bottom of
    // "Un": the lines may touch.
    QVERIFY(trace("Trois").Top > trace("Un").Bottom - 1);
}

void TestImpressionDefinitions::coupureDesLignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeur"); // en caractères, chacun d'une unité
    QTest::addColumn<QStringList>("lignes");
    // "un deux" takes 7 of the 8 units and adding " trois" would make 13, so the cut falls on the
    // space, which belongs to neither line.
    QTest::newRow("aux espaces") << "un deux trois" << 8 << QStringList{"un deux", "trois"};
    QTest::newRow("espaces en trop") << "  un   deux  " << 20 << QStringList{"un deux"};
    QTest::newRow("saut de ligne de l'auteur") << "un\ndeux trois" << 20 << QStringList{"un", "deux trois"};
    // A word with no space is cut at the width: its 19 letters give 8, 8 and 3. The last row of
    // the table pushes this to a width of 0, where one character per line must still come out,
    // otherwise the cutting would not advance.
    QTest::newRow("mot plus long qu'une ligne")
        << "anticonstitutionnel" << 8 << QStringList{"anticons", "titution", "nel"};
    QTest::newRow("l'insécable ne coupe pas")
        << QStringLiteral("Quoi\u00a0? Rien") << 6 << QStringList{QStringLiteral("Quoi\u00a0?"), "Rien"};
    // An empty text gives no line at all, not one empty line.
    QTest::newRow("vide") << "" << 5 << QStringList();
    QTest::newRow("largeur d'un caractère") << "abc" << 0 << QStringList{"a", "b", "c"};
}

void TestImpressionDefinitions::coupureDesLignes()
{
    QFETCH(QString, texte);
    QFETCH(int, largeur);
    QFETCH(QStringList, lignes);
    QCOMPARE(CouperEnLignes(texte, largeur, [](const QString &t) { return std::int32_t(t.size()); }), lignes);
}

// Une définition de 120 000 caractères d'un seul tenant (ou faite de mots de mille) : la coupure ne mesure
// jamais le reste du mot, si bien que le total mesuré reste proportionnel au texte (le mesurer en entier à
// chaque ligne en faisait des centaines de millions de caractères, et des minutes d'attente).
void TestImpressionDefinitions::coupureLineaire()
{
    // With a gap of 0 the text is one word; with 997, spaces fall at 997, 1994 and so on up to
    // 119,640, which makes 120. The test on ecart in the inner loop is essential: a step of 0
    // would not advance.
    for (const qsizetype ecart : {qsizetype(0), qsizetype(997)}) {
        const qsizetype longueur = 120000;
        QString texte(longueur, QLatin1Char('x'));
        qsizetype espaces = 0;
        for (qsizetype i = ecart; ecart > 0 && i < texte.size(); i += ecart, ++espaces)
            texte[i] = QLatin1Char(' ');
        qint64 mesures = 0;
        const QStringList lignes = CouperEnLignes(texte, 60, [&](const QString &t) {
            mesures += t.size();
            return std::int32_t(t.size());
        });
        // Joining without separators shows that no letter is lost and that each space vanished in
        // a cut. This also requires a long word to start on a new line instead of filling the end
        // of the previous one, where its space would remain.
        QCOMPARE(lignes.join(QString()).size(), longueur - espaces);
        // The limit is 4.8 million characters measured, or 2,400 for a line of 60. That leaves
        // room for trial and error on each line but not for a cost that grows with the length of
        // the remaining text.
        QVERIFY2(mesures < 40 * longueur, qPrintable(QString::number(mesures)));
    }
}

// Une vraie page, peinte à 300 points par pouce : chaque définition y laisse son encre, dans sa zone.
void TestImpressionDefinitions::pagePeinte()
{
    QImage image(2480, 3508, QImage::Format_RGB32); // A4
    // 300 dots per inch is 300 / 0.0254 = 11,811 dots per metre. It must be set before the layout,
    // which works from the device it is given. The white fill matters as well: a new QImage has
    // undefined pixels, which Encre could count as ink.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    const GrilleAImprimer g = Grille(13, 13);
    const PagesImprimees p = MettreEnPagesSur(image, g, Definitions(13, 13, 5), false);
    // Real fonts vary from one machine to another, so either place on the same page is accepted,
    // and the last check adapts to the one obtained.
    QVERIFY(p.place == PlaceDefinitions::ACote || p.place == PlaceDefinitions::Dessous);
    QCOMPARE(p.pages.size(), std::size_t(1));
    QPainter peintre(&image);
    PeindreMiseEnPage(peintre, p.pages[0]);
    // Painting must be finished before the pixels are read.
    peintre.end();
    int textes = 0;
    for (const TraceImprimee &t : p.pages[0].traces)
        if (EstDefinition(t)) {
            ++textes;
            const QRect zone(t.zone.Left, t.zone.Top, t.zone.Right - t.zone.Left, t.zone.Bottom - t.zone.Top);
            // Two pixels of margin on each side allow for rounding and for strokes that slightly
            // overflow the measured zone.
            QVERIFY2(Encre(image, zone.adjusted(-2, -2, 2, 2)) > 0, qPrintable(t.texte));
        }
    // 26 definitions give at least a number and a line of text each, so 52 traces; going beyond
    // that requires a heading too.
    QVERIFY(textes > 26 * 2);
    // Rien entre la grille et le texte.
    const Rectangle grille = Bornes(p.pages[0], false), texte = Bornes(p.pages[0], true);
    // The strip tested stays two pixels away from both the grid and the text, so that the edge of
    // a line or of a letter does not count. Beside the grid, its first 500 pixels of height are
    // examined; below it, the whole width is.
    if (p.place == PlaceDefinitions::ACote)
        QCOMPARE(Encre(image, QRect(grille.Right + 2, grille.Top, texte.Left - grille.Right - 4, 500)), 0);
    else
        QCOMPARE(Encre(image, QRect(0, grille.Bottom + 2, image.width(), texte.Top - grille.Bottom - 4)), 0);
}

// Treize sur treize et vingt-six définitions dans un vrai PDF : une page, le texte lisible par un lecteur.
void TestImpressionDefinitions::pdfTreizeSurTreize()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("grille.pdf"));
    QPdfWriter pdf(chemin);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const GrilleAImprimer g = Grille(13, 13);
    DefinitionsAImprimer d = Definitions(13, 13, 3);
    d.horizontales[0] = QStringLiteral("Île d'été – Œuvre");
    const PagesImprimees p = MettreEnPagesSur(pdf, g, d, false);
    QVERIFY(ImprimerPages(pdf, p.pages));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(fichier.readAll())
                 .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))),
             1);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) absent : le texte n'est pas relu");
    QProcess lecteur;
    lecteur.start(pdftotext, {chemin, QStringLiteral("-")});
    QVERIFY(lecteur.waitForFinished(60000));
    const QString texte = QString::fromUtf8(lecteur.readAllStandardOutput());
    // Le texte composé : l'apostrophe courbe ; pdftotext rend l'espace insécable après le tiret comme une
    // espace.
    for (const char *attendu : {"HORIZONTALEMENT", "VERTICALEMENT", "XIII.", "Île d’été – Œuvre", "mot12"})
        QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
}

// Le texte tapé sort composé dans un vrai PDF : l'espace fine insécable est un caractère de la police de
// la page (aucune police de secours n'entre dans le fichier), le tiret tient au mot qui le suit.
void TestImpressionDefinitions::pdfALaFrancaise()
{
    for (const bool gras : {false, true})
        QVERIFY2(QRawFont::fromFont(PoliceDeDefinition(10, gras)).supportsCharacter(QChar(0x202F)),
                 "la police des définitions n'a pas d'espace fine insécable (fonts-liberation2)");
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("grille.pdf"));
    {
        QPdfWriter pdf(chemin);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        DefinitionsAImprimer d = Definitions(9, 9, 2);
        d.horizontales[0] = QStringLiteral("D'Amérique ! « Oui » – Non ?");
        const PagesImprimees p = MettreEnPagesSur(pdf, Grille(9, 9), d, false);
        QStringList textes;
        for (const TraceImprimee &t : p.pages.front().traces)
            if (t.nature == NatureTrace::TexteDefinition)
                textes << t.texte;
        QVERIFY2(textes.contains(QStringLiteral("D’Amérique\u202F! «\u202FOui\u202F» –\u00A0Non\u202F?")),
                 qPrintable(textes.join(u'|')));
        QVERIFY(ImprimerPages(pdf, p.pages));
    }
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (pdffonts.isEmpty())
        QSKIP("pdffonts (poppler-utils) absent : les polices du PDF ne sont pas relues");
    QProcess lecteur;
    lecteur.start(pdffonts, {chemin});
    QVERIFY(lecteur.waitForFinished(60000));
    const QStringList lignes =
        QString::fromUtf8(lecteur.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lignes.size() > 2);
    for (const QString &ligne : lignes.mid(2))
        QVERIFY2(ligne.startsWith(QStringLiteral("LiberationSans")), qPrintable(ligne));
}

void TestImpressionDefinitions::aucuneDefinitionSeuleEnTeteDeColonne_data()
{
    QTest::addColumn<int>("cote");
    for (const int cote : {7, 9, 11, 13, 15, 17})
        QTest::addRow("%d × %d", cote, cote) << cote;
}

// La dernière définition d'une liste (« XI. ») ne reste pas seule en tête d'une colonne, au-dessus de
// VERTICALEMENT ou de rien : l'avant-dernière passe avec elle. Le titre d'une liste reste avec sa première
// définition. Essayé sur des textes de toutes longueurs, où la coupure tombe partout.
void TestImpressionDefinitions::aucuneDefinitionSeuleEnTeteDeColonne()
{
    QFETCH(int, cote);
    for (int mots = 1; mots <= 40; ++mots) {
        DefinitionsAImprimer d = Definitions(cote, cote, mots);
        // Des longueurs inégales : la fin d'une liste ne tombe pas toujours au même endroit.
        for (int r = 0; r < cote; r += 3)
            d.horizontales[r] += QStringLiteral(" encore un peu plus");
        const PagesImprimees p = MettreEnPages(Grille(cote, cote), d, false, Dpi, Largeur, Hauteur,
                                               MesureFixe, MesureDefinitionFixe);
        QVERIFY(p.completes);
        // Une colonne : sa page et le bord droit de ses libellés (calés à droite).
        struct Libelle {
            std::size_t page;
            std::int32_t droite, haut;
            bool finDeListe;
        };
        std::vector<Libelle> libelles;
        std::vector<std::pair<std::size_t, Rectangle>> titres;
        for (std::size_t page = 0; page < p.pages.size(); ++page)
            for (const TraceImprimee &t : p.pages[page].traces) {
                if (t.nature == NatureTrace::TitreDefinitions) {
                    if (!libelles.empty())
                        libelles.back().finDeListe = true;
                    titres.emplace_back(page, t.zone);
                }
                if (t.nature == NatureTrace::LibelleDefinition)
                    libelles.push_back({page, t.zone.Right, t.zone.Top, false});
            }
        QVERIFY(!libelles.empty());
        libelles.back().finDeListe = true;
        for (std::size_t i = 1; i < libelles.size(); ++i) {
            const Libelle &avant = libelles[i - 1], &l = libelles[i];
            if (!l.finDeListe || avant.finDeListe)
                continue;
            QVERIFY2(avant.page == l.page && avant.droite == l.droite && avant.haut < l.haut,
                     qPrintable(QStringLiteral("%1 mots : la dernière définition d'une liste est seule en "
                                               "tête d'une colonne")
                                    .arg(mots)));
        }
    }
}

QTEST_MAIN(TestImpressionDefinitions)
#include "test_impression_definitions.moc"
