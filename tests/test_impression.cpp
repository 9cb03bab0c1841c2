/*
 * Checks the printed page at three levels: the list of traces computed by MettreEnPage, the pixels
 * PeindreMiseEnPage puts on an image, and the PDF written by a printer. Exact figures come from
 * MesureFixe, a made-up text measure that makes them independent of the installed fonts, while the
 * pixel tests lay out and paint with real fonts on a 300 dots per inch image. The helpers pick
 * traces by nature and find the bounds of dark ink inside a zone, so that a painted result can be
 * held against the trace that announced it. Later cases change a finished page, by shrinking
 * column numbers, adding a reduced solution or retitling it, and compare it with its earlier state
 * or with fixed limits. The last case prints through the window and its scripted print dialog.
 */
#include "grilleessai.h"
#include "noyau/miseenpage.h"
#include "noyau/numeroslisibles.h"
#include "noyau/numerotation.h"
#include "noyau/pagesolution.h"
#include "noyau/solutionreduite.h"
#include "peindremiseenpage.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Une mesure fixe, pour les grandeurs qui ne dépendent pas des polices : 37 points par caractère, 61 de haut
// (le titre 45 et 71), des nombres impairs pour que les divisions tronquent.
QSize MesureFixe(PoliceImpression police, const QString &texte)
{
    if (police == PoliceImpression::Titre)
        return {45 * int(texte.size()), 71};
    return {37 * int(texte.size()), 61};
}

// Une grille décrite ligne par ligne : '#' pour une case noire, ' ' pour une case vide, sinon sa lettre.
GrilleAImprimer Grille(std::int32_t NbLigs, std::int32_t NbCols, const QStringList &lignes = {})
{
    // Cells are stored row by row, and noires and textes grow together so that one index serves
    // both. Rows or characters not given count as blank: {"##AB"} on a 10 × 10 grid gives two
    // black cells, A, B and 96 blanks.
    GrilleAImprimer g;
    g.NbLigs = NbLigs;
    g.NbCols = NbCols;
    for (std::int32_t r = 0; r < NbLigs; ++r)
        for (std::int32_t c = 0; c < NbCols; ++c) {
            // The row bound is tested before the row is read, so a short list of lines is not
            // indexed past its end.
            const QChar ch = r < lignes.size() && c < lignes[r].size() ? lignes[r][c] : QChar(' ');
            g.noires.push_back(ch == '#');
            g.textes.push_back(ch == '#' ? QStringLiteral(" ") : QString(ch));
        }
    return g;
}

// Keeps the order of the page, so index 0 is the first trace of that nature and back() the last
// one; the tests on positions rely on this.
std::vector<TraceImprimee> DeNature(const MiseEnPage &p, NatureTrace n)
{
    std::vector<TraceImprimee> r;
    for (const TraceImprimee &t : p.traces)
        if (t.nature == n)
            r.push_back(t);
    return r;
}

// Right and Bottom lie just outside the zone, so their difference with Left and Top is the width
// and height: 1610 to 1767 makes 157 points, the last one at 1766.
QRect EnQRect(const Rectangle &z)
{
    return QRect(z.Left, z.Top, z.Right - z.Left, z.Bottom - z.Top);
}

bool Sombre(QRgb p)
{
    return qGray(p) < 128;
}

// Bornes de l'encre sombre dans un rectangle de l'image (vide s'il n'y en a pas).
QRect Encre(const QImage &image, const QRect &zone)
{
    // Starts from a null rectangle, which united() ignores, and grows by one pixel at a time.
    // Cutting the zone to the image first keeps pixel() within bounds.
    QRect r;
    const QRect z = zone.intersected(image.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x)
            if (Sombre(image.pixel(x, y)))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Une page blanche à 300 points par pouce, pour que les polices y aient leur taille d'imprimante.
QImage PageBlanche()
{
    // 300 dots per inch divided by 0.0254 m gives 11811 dots per metre. Fonts sized in points
    // depend on this, so it is set before any measuring or painting.
    QImage image(1400, 1300, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    return image;
}

QImage Peindre(const GrilleAImprimer &g, bool AvecLeslettres, MiseEnPage &page)
{
    QImage image = PageBlanche();
    // Layout is computed on the very image that is painted, so the zones are measured with the
    // fonts of that device. The page goes back through the reference for the caller to compare
    // zones with pixels.
    page = MettreEnPageSur(image, g, AvecLeslettres);
    QPainter peintre(&image);
    PeindreMiseEnPage(peintre, page);
    return image;
}

// Mêmes pixels, au lissage près des bords des caractères.
bool Semblables(const QImage &a, const QImage &b)
{
    // Sizes must agree first, since the loops read both images at the same coordinates. A grey
    // difference of up to 8 out of 255 is accepted per pixel.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 8)
                return false;
    return true;
}

// Un texte peint seul, au coin haut gauche d'une image blanche de son étendue.
QImage TexteSeul(const TraceImprimee &t)
{
    const QRect z = EnQRect(t.zone);
    // Cut out of the blank page rather than created anew, because the copy keeps the 300 dots per
    // inch and hence the size of the font.
    QImage image = PageBlanche().copy(0, 0, z.width(), z.height());
    QPainter peintre(&image);
    peintre.setFont(PoliceDImpression(t.police));
    peintre.setPen(Qt::black);
    // drawText() takes the height of the baseline, so the ascent is what brings the top of the
    // text to the top of the image.
    peintre.drawText(0, QFontMetrics(PoliceDImpression(t.police), &image).ascent(), t.texte);
    return image;
}
} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestImpression : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void longueurs_data();
    void longueurs();
    void grandeurs_data();
    void grandeurs();
    void tracesDansLOrdre_data();
    void tracesDansLOrdre();
    void titre_data();
    void titre();
    void libelles_data();
    void libelles();
    void lettresPeintes_data();
    void lettresPeintes();
    void casesNoiresVoisines();
    void pdfDUnePage();
    void numerosDeColonnesSepares_data();
    void numerosDeColonnesSepares();
    void solutionReduiteSousLaGrille_data();
    void solutionReduiteSousLaGrille();
    void pageDeLaSolution_data();
    void pageDeLaSolution();
    void apercuGardeChaqueTrait_data();
    void apercuGardeChaqueTrait();
    void impressionParLaFenetre();
};

void TestImpression::initTestCase()
{
    // Logs the family actually found on the machine, which may differ from the one asked for; it
    // helps to read a failure of the pixel tests. Nothing is checked here.
    qInfo("police des traces : %s",
          qPrintable(QFontInfo(PoliceDImpression(PoliceImpression::Corps)).family()));
}

void TestImpression::longueurs_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<QList<int>>(
        "attendues"); // mTitre, mHImp, tCasImp, tLGImp, tLFImp, tGapLigImp, tGapColImp
    QTest::newRow("300") << 300 << 1.25 << QList<int>{313, 500, 78, 6, 1, 25, 1};
    QTest::newRow("600") << 600 << 2.5 << QList<int>{625, 1000, 155, 13, 3, 50, 3};
    QTest::newRow("1200") << 1200 << 5.0 << QList<int>{1250, 2000, 310, 25, 5, 100, 5};
}

void TestImpression::longueurs()
{
    QFETCH(int, dpi);
    QFETCH(double, echelle);
    QFETCH(QList<int>, attendues);
    QCOMPARE(TailleDixiemeMmPour(dpi), echelle);
    const LongueursImpression l = LongueursPour(dpi);
    QCOMPARE((QList<int>{l.mTitre, l.mHImp, l.tCasImp, l.tLGImp, l.tLFImp, l.tGapLigImp, l.tGapColImp}),
             attendues);
    // La mise en page reprend les mêmes longueurs.
    const MiseEnPage p = MettreEnPage(Grille(3, 3), false, dpi, 4800, MesureFixe);
    QCOMPARE(p.TailleDixiemeMm, echelle);
    QCOMPARE(p.l.tCasImp, l.tCasImp);
}

void TestImpression::grandeurs_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("TaillePage");
    QTest::addColumn<int>("NbLigs");
    QTest::addColumn<int>("NbCols");
    QTest::addColumn<QList<int>>("attendues"); // tLigImp, tColImp, mGImp, mDImp, mBImp
    QTest::addColumn<QPoint>("case00");
    QTest::addColumn<QPoint>("derniereCase");
    // Row length: 10 × 155 + 9 × 3 + 2 × 13 = 1603. Left margin: (4800 − 1603) / 2 = 1598, half a
    // point dropped. The right edge is 1598 + 1603 − 1 = 3200, the bottom 1000 + 1603 − 1 = 2602.
    // The first cell starts after the border at 1598 + 13 = 1611, and the step between cells is
    // 155 + 3 = 158.
    QTest::newRow("10 × 10 à 600 ppp") << 600 << 4800 << 10 << 10 << QList<int>{1603, 1603, 1598, 3200, 2602}
                                       << QPoint(1611, 1013) << QPoint(1611 + 9 * 158, 1013 + 9 * 158);
    // 4800 − 6343 = −1543, divisé par deux en tronquant vers zéro.
    QTest::newRow("40 colonnes, plus large que la page")
        << 600 << 4800 << 5 << 40 << QList<int>{6343, 813, -771, 5571, 1812} << QPoint(-758, 1013)
        << QPoint(-758 + 39 * 158, 1013 + 4 * 158);
    // Rows and columns differ here so that swapping them would show: the width is 5 × 78 + 4 + 12
    // = 406, the height 7 × 78 + 6 + 12 = 564. The margin is (2401 − 406) / 2 = 997.
    QTest::newRow("7 × 5 à 300 ppp") << 300 << 2401 << 7 << 5 << QList<int>{406, 564, 997, 1402, 1063}
                                     << QPoint(1003, 506) << QPoint(1003 + 4 * 79, 506 + 6 * 79);
}

void TestImpression::grandeurs()
{
    QFETCH(int, dpi);
    QFETCH(int, TaillePage);
    QFETCH(int, NbLigs);
    QFETCH(int, NbCols);
    QFETCH(QList<int>, attendues);
    QFETCH(QPoint, case00);
    QFETCH(QPoint, derniereCase);
    const MiseEnPage p = MettreEnPage(Grille(NbLigs, NbCols), true, dpi, TaillePage, MesureFixe);
    QCOMPARE(p.TaillePage, TaillePage);
    QCOMPARE((QList<int>{p.tLigImp, p.tColImp, p.mGImp, p.mDImp, p.mBImp}), attendues);
    // CoinCase takes the column first and the row second, the reverse of Grille. The last cell is
    // therefore (NbCols − 1, NbLigs − 1).
    QCOMPARE(p.CoinCase(0, 0), case00);
    QCOMPARE(p.CoinCase(NbCols - 1, NbLigs - 1), derniereCase);
}

void TestImpression::tracesDansLOrdre_data()
{
    QTest::addColumn<bool>("AvecLeslettres");
    QTest::newRow("grille vide et cases noires") << false;
    QTest::newRow("grille complétée") << true;
}

void TestImpression::tracesDansLOrdre()
{
    QFETCH(bool, AvecLeslettres);
    GrilleAImprimer g = Grille(10, 10, {"##AB", "", "     #"});
    g.NomFichier = QStringLiteral("/tmp/grille1.qdo");
    const MiseEnPage p = MettreEnPage(g, AvecLeslettres, 600, 4800, MesureFixe);

    // Titre, numéros, cases noires, lettres, cadre, puis les traits : l'ordre des natures suit leur
    // déclaration.
    for (std::size_t i = 1; i < p.traces.size(); ++i)
        QVERIFY2(int(p.traces[i - 1].nature) <= int(p.traces[i].nature), qPrintable(QString::number(i)));
    QCOMPARE(DeNature(p, NatureTrace::Titre).size(), std::size_t(1));
    QCOMPARE(DeNature(p, NatureTrace::NumeroColonne).size(), std::size_t(10));
    QCOMPARE(DeNature(p, NatureTrace::NumeroLigne).size(), std::size_t(10));
    // Of 100 cells 3 are black. The 97 white ones yield a letter trace even when blank, with a
    // space as text; without letters there are none.
    QCOMPARE(DeNature(p, NatureTrace::Lettre).size(), std::size_t(AvecLeslettres ? 97 : 0));
    // Ten rows need nine inner lines; the outer edges belong to the four bands of the frame.
    QCOMPARE(DeNature(p, NatureTrace::TraitLigne).size(), std::size_t(9));
    QCOMPARE(DeNature(p, NatureTrace::TraitColonne).size(), std::size_t(9));

    // L'intérieur plus un point de chaque côté.
    const auto noires = DeNature(p, NatureTrace::CaseNoire);
    QCOMPARE(noires.size(), std::size_t(3));
    // The interior starts at 1611 and is 155 wide, so one more point on both sides gives 1610 to
    // 1767, end excluded.
    QCOMPARE(noires[0].zone, (Rectangle{1610, 1012, 1767, 1169}));
    // Point 1767 between the two black zones belongs to neither. The column line from 1766 to
    // 1769, which comes later in the list, covers it.
    QCOMPARE(noires[1].zone, (Rectangle{1768, 1012, 1925, 1169}));
    QCOMPARE(noires[2].zone, (Rectangle{1610 + 5 * 158, 1012 + 2 * 158, 1767 + 5 * 158, 1169 + 2 * 158}));
    for (const auto &t : noires)
        QCOMPARE(t.couleur, CouleurImpression::Noir);

    const auto cadre = DeNature(p, NatureTrace::Cadre);
    QCOMPARE(cadre.size(), std::size_t(4));
    // The bands come as top, bottom, left, right, each 13 thick and lying inside the outer
    // rectangle: the bottom one starts at 2602 − 13 = 2589. They overlap at the corners.
    QCOMPARE(cadre[0].zone, (Rectangle{1598, 1000, 3200, 1013}));
    QCOMPARE(cadre[1].zone, (Rectangle{1598, 2589, 3200, 2602}));
    QCOMPARE(cadre[2].zone, (Rectangle{1598, 1000, 1611, 2602}));
    QCOMPARE(cadre[3].zone, (Rectangle{3187, 1000, 3200, 2602}));
    const auto traitsL = DeNature(p, NatureTrace::TraitLigne);
    // The first line begins where the first row of cells ends, 1013 + 155 = 1168, is 3 thick and
    // runs across the whole frame, borders included.
    QCOMPARE(traitsL.front().zone, (Rectangle{1598, 1168, 3200, 1171}));
    QCOMPARE(traitsL.back().zone, (Rectangle{1598, 1168 + 8 * 158, 3200, 1171 + 8 * 158}));
    const auto traitsC = DeNature(p, NatureTrace::TraitColonne);
    QCOMPARE(traitsC.front().zone, (Rectangle{1766, 1000, 1769, 2602}));
    QCOMPARE(traitsC.back().zone, (Rectangle{1766 + 8 * 158, 1000, 1769 + 8 * 158, 2602}));

    // Numéros : "1" mesure 37 × 61, "10" 74 × 61.
    const auto cols = DeNature(p, NatureTrace::NumeroColonne);
    // Centred over the cell, (155 − 37) / 2 = 59, then moved one point left. The bottom stays 3
    // points (tGapColImp) above the frame.
    QCOMPARE(cols[0].zone, (Rectangle{1611 - 1 + 59, 1000 - 61 - 3, 1611 - 1 + 59 + 37, 1000 - 3}));
    // For "10" the margin is (155 − 74) / 2 = 40.5, cut to 40.
    QCOMPARE(cols[9].zone.Left, 1611 + 9 * 158 - 1 + 40);
    const auto ligs = DeNature(p, NatureTrace::NumeroLigne);
    // Row numbers are aligned on the right, 50 points (tGapLigImp) before the frame. Vertically
    // the halves are cut separately: 155 / 2 = 77 and 61 / 2 = 30.
    QCOMPARE(ligs[0].zone, (Rectangle{1598 - 37 - 50, 1013 + 77 - 30, 1598 - 50, 1013 + 77 - 30 + 61}));
    // A wider number grows to the left: "10" starts 74 points before the same right edge.
    QCOMPARE(ligs[9].zone.Left, 1598 - 74 - 50);
    QCOMPARE(ligs[9].zone.Top, 1013 + 77 + 9 * 158 - 30);
    for (const auto *liste : {&cols, &ligs})
        for (const auto &t : *liste) {
            QCOMPARE(t.police, PoliceImpression::Corps);
            QCOMPARE(t.couleur, CouleurImpression::Blanc);
        }

    if (AvecLeslettres) {
        // La première case blanche est (2, 0), qui porte A : centrée dans son intérieur.
        const auto lettres = DeNature(p, NatureTrace::Lettre);
        QCOMPARE(lettres[0].texte, QStringLiteral("A"));
        QCOMPARE(lettres[0].zone,
                 (Rectangle{1611 + 2 * 158 + 59, 1013 + 47, 1611 + 2 * 158 + 59 + 37, 1013 + 108}));
        QCOMPARE(lettres[1].texte, QStringLiteral("B"));
        // Cell (4, 0) is blank, yet keeps its place in the list of letters.
        QCOMPARE(lettres[2].texte, QStringLiteral(" "));
    }
}

void TestImpression::titre_data()
{
    QTest::addColumn<QString>("NomFichier");
    QTest::addColumn<QString>("titre");
    QTest::newRow("jamais enregistrée") << QString() << QString();
    QTest::newRow("enregistrée sous grille1")
        << QStringLiteral("/home/moi/Grilles/grille1.qdo") << QStringLiteral("grille1.qdo");
    QTest::newRow("sans dossier") << QStringLiteral("grille1.qdo") << QStringLiteral("grille1.qdo");
}

void TestImpression::titre()
{
    QFETCH(QString, NomFichier);
    QFETCH(QString, titre);
    GrilleAImprimer g = Grille(4, 4);
    g.NomFichier = NomFichier;
    QCOMPARE(TitreDuDocument(NomFichier), titre);
    const MiseEnPage p = MettreEnPage(g, false, 600, 4801, MesureFixe);
    const auto titres = DeNature(p, NatureTrace::Titre);
    // An unsaved grid has no title trace, not even an empty one, so the list starts with the
    // column numbers.
    if (titre.isEmpty()) {
        QVERIFY(titres.empty());
        QCOMPARE(p.traces.front().nature, NatureTrace::NumeroColonne);
        return;
    }
    QCOMPARE(titres.size(), std::size_t(1));
    QCOMPARE(p.traces.front().texte, titre);
    QCOMPARE(p.traces.front().police, PoliceImpression::Titre);
    // Centré : 11 caractères de 45 points, (4801 − 495) div 2.
    QCOMPARE(p.traces.front().zone, (Rectangle{2153, 625, 2153 + 495, 625 + 71}));
}

void TestImpression::libelles_data()
{
    QTest::addColumn<int>("ChifLigs");
    QTest::addColumn<int>("ChifCols");
    QTest::newRow("lignes romaines, colonnes en lettres") << int(EnChiffresRomains) << int(EnLettres);
    QTest::newRow("lignes en lettres, colonnes arabes") << int(EnLettres) << int(EnChiffresArabes);
}

void TestImpression::libelles()
{
    QFETCH(int, ChifLigs);
    QFETCH(int, ChifCols);
    GrilleAImprimer g = Grille(9, 12);
    g.ChifLigs = ChifLigs;
    g.ChifCols = ChifCols;
    MiseEnPage p;
    // Real fonts are used from here on; zones can vary with the machine, so the checks are
    // relations between zones and pixels.
    const QImage image = Peindre(g, false, p);
    QCOMPARE(p.l.tCasImp, 78); // la page d'essai est à 300 ppp
    const auto cols = DeNature(p, NatureTrace::NumeroColonne);
    const auto ligs = DeNature(p, NatureTrace::NumeroLigne);
    QCOMPARE(int(cols.size()), 12);
    QCOMPARE(int(ligs.size()), 9);
    for (int k = 1; k <= 12; ++k)
        QCOMPARE(cols[k - 1].texte, ConversionChiffre(ChifCols, k));
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(ligs[k - 1].texte, ConversionChiffre(ChifLigs, k));
    // Ce qui est peint à la place de chaque libellé est ce libellé, écrit seul.
    for (const auto *liste : {&cols, &ligs})
        for (const TraceImprimee &t : *liste) {
            const QImage peint = image.copy(EnQRect(t.zone));
            // Ink is required first, because two blank images would also count as alike in the
            // next check.
            QVERIFY2(!Encre(peint, peint.rect()).isEmpty(), qPrintable(t.texte));
            QVERIFY2(Semblables(peint, TexteSeul(t)), qPrintable(t.texte));
        }
    // Numéros de colonne au-dessus du cadre, numéros de ligne à sa gauche.
    for (const auto &t : cols)
        QVERIFY(Encre(image, EnQRect(t.zone)).bottom() < p.l.mHImp);
    for (const auto &t : ligs)
        QVERIFY(Encre(image, EnQRect(t.zone)).right() < p.mGImp - p.l.tGapLigImp);
}

void TestImpression::lettresPeintes_data()
{
    QTest::addColumn<bool>("AvecLeslettres");
    QTest::newRow("grille vide et cases noires") << false;
    QTest::newRow("grille complétée") << true;
}

void TestImpression::lettresPeintes()
{
    QFETCH(bool, AvecLeslettres);
    const QStringList lignes = {"AMI#W", "L  IO", "#EST#", "HXQ G"};
    const GrilleAImprimer g = Grille(4, 5, lignes);
    MiseEnPage p;
    const QImage image = Peindre(g, AvecLeslettres, p);
    const int tCas = p.l.tCasImp;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const QChar ch = lignes[r][c];
            // interieur is the cell without its lines. CoinCase takes (column, row), while lignes
            // is indexed by row and then column.
            const QRect interieur(p.CoinCase(c, r), QSize(tCas, tCas));
            // Les bandes droite et basse du cadre couvrent le dernier point de la dernière colonne et ligne.
            const QRect encre = Encre(image, ch == '#' ? interieur : interieur.adjusted(0, 0, -1, -1));
            const QString ou = QStringLiteral("case (%1, %2)").arg(c).arg(r);
            if (ch == '#') {
                // Equality means the dark bounds reach all four sides of the interior; Encre looks
                // no further than the zone it is given.
                QCOMPARE(encre, interieur);
                continue;
            }
            if (!AvecLeslettres || ch == ' ') {
                QVERIFY2(encre.isEmpty(), qPrintable(ou));
                continue;
            }
            // La lettre est là, son encre centrée dans la case à quelques points près.
            QVERIFY2(!encre.isEmpty(), qPrintable(ou));
            // Glyphs do not fill their text zone evenly, so the ink may lie off the centre by up
            // to 4 points sideways and 6 in height.
            const QPoint ecart = encre.center() - interieur.center();
            QVERIFY2(qAbs(ecart.x()) <= 4 && qAbs(ecart.y()) <= 6,
                     qPrintable(ou + QStringLiteral(" décalée de (%1, %2)").arg(ecart.x()).arg(ecart.y())));
        }
    // Aucune encre hors des traces de la page.
    QRect tout;
    // One rectangle around all the zones; dark ink beyond it would mean that something was painted
    // outside the extent the traces announce.
    for (const TraceImprimee &t : p.traces)
        tout = tout.united(EnQRect(t.zone));
    QVERIFY(!tout.isEmpty());
    QVERIFY(tout.contains(Encre(image, image.rect())));
}

void TestImpression::casesNoiresVoisines()
{
    // Deux cases noires côte à côte, une troisième dessous ; à droite et dessous, des cases blanches.
    const GrilleAImprimer g = Grille(4, 4, {"", " ## ", " #  "});
    MiseEnPage p;
    const QImage image = Peindre(g, true, p);
    // With a line of one point, the extra point around a black cell is exactly the line. The edge
    // checks at the end of this case depend on that.
    QCOMPARE(p.l.tLFImp, 1);
    const int tCas = p.l.tCasImp;
    const QPoint a = p.CoinCase(1, 1), b = p.CoinCase(2, 1), d = p.CoinCase(1, 2);
    // Une seule zone noire, trait compris, du bord de l'une au bord de l'autre.
    const QRect horizontale(a - QPoint(1, 1), b + QPoint(tCas, tCas));
    // The two-corner form of QRect includes both corners. The interior ends at d + tCas − 1, so
    // adding tCas takes in the line beyond it.
    const QRect verticale(a - QPoint(1, 1), d + QPoint(tCas, tCas));
    for (const QRect &zone : {horizontale, verticale})
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                QVERIFY2(image.pixel(x, y) == qRgb(0, 0, 0),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    // Le point de plus recouvre le trait sans entrer dans la case blanche voisine.
    const QPoint voisine = p.CoinCase(3, 1);
    // At mid-height, the first point of the white cell must be white and the point just before it
    // black: the black cell stops exactly on the line.
    QCOMPARE(image.pixel(voisine.x(), voisine.y() + tCas / 2), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(voisine.x() - 1, voisine.y() + tCas / 2), qRgb(0, 0, 0));
    const QPoint dessous = p.CoinCase(2, 2);
    QCOMPARE(image.pixel(dessous.x() + tCas / 2, dessous.y()), qRgb(255, 255, 255));
}

void TestImpression::numerosDeColonnesSepares_data()
{
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("chiffrage");
    QTest::newRow("9 colonnes : rien ne change") << 9 << 1;
    QTest::newRow("13 colonnes") << 13 << 1;
    QTest::newRow("15 colonnes") << 15 << 1;
    QTest::newRow("100 colonnes") << 100 << 1;
    QTest::newRow("20 colonnes en romains") << 20 << 2;
}

// Des numéros plus larges que le pas des cases se touchaient (« 10111213 ») : ils rapetissent ensemble
// jusqu'à tenir chacun au-dessus de sa colonne, avec un blanc entre deux voisins.
void TestImpression::numerosDeColonnesSepares()
{
    QFETCH(int, colonnes);
    QFETCH(int, chiffrage);
    GrilleAImprimer grille = Grille(3, colonnes);
    grille.ChifCols = chiffrage;
    // Des chiffres de la largeur de ceux d'une police de 16 points à 600 points par pouce : « 10 » déborde du
    // pas des cases (158 points).
    const MesureImpression large = [](PoliceImpression police, const QString &texte) {
        return police == PoliceImpression::Titre ? QSize(90 * int(texte.size()), 71)
                                                 : QSize(80 * int(texte.size()), 61);
    };
    MiseEnPage page = MettreEnPage(grille, false, 600, 4960, large);
    // Copied before the numbers are changed, to compare their bottom edge afterwards.
    const MiseEnPage avant = page;
    // At 80 points per digit "10" is 160 wide for a step of 158, so neighbours overlap from ten
    // columns on. "9" is only 80 wide, and nine columns have nothing to correct.
    if (colonnes >= 10) {
        const auto chevauchent = [&] {
            const TraceImprimee *precedent = nullptr;
            for (const TraceImprimee &t : page.traces)
                if (t.nature == NatureTrace::NumeroColonne) {
                    if (precedent && precedent->zone.Right >= t.zone.Left)
                        return true;
                    precedent = &t;
                }
            return false;
        };
        // Makes sure the case starts from a real overlap; otherwise the checks after the call
        // could pass with nothing having been done.
        QVERIFY(chevauchent()); // la page telle qu'elle était
    }
    // Une police de définition qui grandit avec sa taille : 4,6 points de large par point et par caractère.
    const MesureDefinition mesure = [](double points, bool, const QString &texte) {
        // Width follows the size, so shrinking can succeed: "100" takes 4.6 × 4 × 3 = 55 points at
        // size 4, well within the step of 158.
        return QSize(int(4.6 * points * texte.size()), int(7.0 * points));
    };
    RendreLisiblesLesNumeros(page, mesure);
    std::vector<TraceImprimee> numeros;
    for (const TraceImprimee &t : page.traces)
        if (t.nature == NatureTrace::NumeroColonne)
            numeros.push_back(t);
    QCOMPARE(int(numeros.size()), colonnes);
    const int pas = page.l.tLFImp + page.l.tCasImp;
    for (std::size_t k = 0; k < numeros.size(); ++k) {
        const Rectangle &z = numeros[k].zone;
        // Au-dessus de sa colonne, posé sur la même ligne qu'avant.
        const QPoint coin = page.CoinCase(int(k), 0);
        // Halves cut during centring can move the middle slightly, hence the tolerance of 2
        // points.
        QVERIFY(qAbs((z.Left + z.Right) / 2 - (coin.x() + page.l.tCasImp / 2)) <= 2);
        QCOMPARE(z.Bottom, [&] {
            for (const TraceImprimee &t : avant.traces)
                if (t.nature == NatureTrace::NumeroColonne)
                    return t.zone.Bottom;
            return 0;
        }());
        // Right lies just outside the zone, so a strict comparison leaves at least one free point
        // between two numbers.
        if (k > 0)
            QVERIFY2(numeros[k - 1].zone.Right < z.Left,
                     qPrintable(QStringLiteral("%1 touche %2").arg(numeros[k - 1].texte, numeros[k].texte)));
        QVERIFY(z.Right - z.Left <= pas);
    }
    // Nine columns must keep the original font. For the others, size 4 is the least accepted, so
    // the overlap is not cured by making the numbers unreadable.
    if (colonnes == 9)
        QCOMPARE(numeros.front().police, PoliceImpression::Corps);
    else
        QVERIFY(numeros.front().points >= 4.0);
}

void TestImpression::solutionReduiteSousLaGrille_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<bool>("renversee");
    QTest::addColumn<bool>("tient");
    QTest::newRow("13 × 13, droite") << 13 << 13 << false << true;
    QTest::newRow("13 × 13, à l'envers") << 13 << 13 << true << true;
    QTest::newRow("3 × 20") << 3 << 20 << true << true;
    QTest::newRow("40 × 40 : pas la place") << 40 << 40 << true << false;
}

// La solution en petit sous la grille : dans la page, sous tout ce qu'elle portait, sans rien chevaucher ;
// à l'envers, la première case passe en bas à droite et ses textes sont tournés.
void TestImpression::solutionReduiteSousLaGrille()
{
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(bool, renversee);
    QFETCH(bool, tient);
    QStringList texte;
    for (int r = 0; r < lignes; ++r)
        texte << (r == 0 ? QStringLiteral("AB#") : QString());
    const GrilleAImprimer grille = Grille(lignes, colonnes, texte);
    // An A4 sheet at 600 dots per inch. With 40 rows the grid alone ends at 1000 + 6343 − 1 =
    // 7342, past the 7016 of the page, so there is no room below it.
    const std::int32_t largeurPage = 4960, hauteurPage = 7016;
    MiseEnPage page = MettreEnPage(grille, false, 600, largeurPage, MesureFixe);
    const MiseEnPage complete = MettreEnPage(grille, true, 600, largeurPage, MesureFixe);
    const MesureDefinition mesure = [](double points, bool, const QString &t) {
        return QSize(int(4.6 * points * t.size()), int(7.0 * points));
    };
    // The number of traces marks the border between old and new: the solution is appended, so its
    // traces are those from index avant on.
    const std::size_t avant = page.traces.size();
    std::int32_t bas = 0;
    for (const TraceImprimee &t : page.traces)
        bas = std::max(bas, t.zone.Bottom);
    QCOMPARE(PoserSolutionReduite(page, complete, hauteurPage, renversee, mesure), tient);
    if (!tient) {
        // A refusal must come before anything is added, leaving the page with the traces it had.
        QCOMPARE(page.traces.size(), avant);
        return;
    }
    QVERIFY(page.traces.size() > avant);
    // These point into page.traces, which no longer grows after the call above, so they stay valid
    // until the end.
    const TraceImprimee *a = nullptr, *premiereNoire = nullptr;
    for (std::size_t k = avant; k < page.traces.size(); ++k) {
        const TraceImprimee &t = page.traces[k];
        QVERIFY2(t.zone.Top > bas, qPrintable(QStringLiteral("« %1 » en %2").arg(t.texte).arg(t.zone.Top)));
        QVERIFY(t.zone.Left >= 0 && t.zone.Right <= largeurPage && t.zone.Bottom <= hauteurPage);
        QVERIFY(t.nature != NatureTrace::Titre);
        if (t.nature == NatureTrace::Lettre && t.texte == QStringLiteral("A"))
            a = &t;
        if (t.nature == NatureTrace::CaseNoire && !premiereNoire)
            premiereNoire = &t;
        // The flag is checked on letters only. The place of the cells is checked at the end, by
        // comparing A with the black cell.
        if (t.nature == NatureTrace::Lettre)
            QCOMPARE(t.renverse, renversee);
    }
    // The heading is the first trace added, and the loop above has shown that it does not have the
    // nature Titre.
    QCOMPARE(page.traces[avant].texte, QStringLiteral("Solution"));
    QVERIFY(a && premiereNoire);
    // La lettre A de la première case : à gauche de la case noire de la colonne 3 sur la grille droite, à sa
    // droite une fois la grille tournée.
    QCOMPARE(a->zone.Left < premiereNoire->zone.Left, !renversee);
}

void TestImpression::pageDeLaSolution_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("titre");
    // Folder and extension are both dropped here, unlike the ordinary title, which keeps
    // "grille1.qdo" in full.
    QTest::newRow("avec un titre") << "/tmp/cassetete.qdo"
                                   << "Solution – cassetete";
    QTest::newRow("sans titre") << QString() << "Solution";
}

// La page de la solution porte « Solution » à la place du titre, centré, au-dessus des numéros de colonnes.
void TestImpression::pageDeLaSolution()
{
    QFETCH(QString, fichier);
    QFETCH(QString, titre);
    GrilleAImprimer grille = Grille(13, 13, {"ABC#"});
    grille.NomFichier = fichier;
    MiseEnPage page = MettreEnPage(grille, true, 600, 4960, MesureFixe);
    IntitulerSolution(page, EnTeteAPublier(grille), MesureFixe);
    int titres = 0;
    // Starts at the largest int so that the first column number replaces it; the minimum is then
    // the highest top edge.
    int hautDesNumeros = INT_MAX;
    Rectangle zone;
    for (const TraceImprimee &t : page.traces) {
        if (t.nature == NatureTrace::Titre) {
            ++titres;
            QCOMPARE(t.texte, titre);
            zone = t.zone;
        }
        if (t.nature == NatureTrace::NumeroColonne)
            hautDesNumeros = std::min(hautDesNumeros, t.zone.Top);
    }
    // Exactly one title in both rows: an existing one is replaced rather than doubled, and a grid
    // without a name gets one.
    QCOMPARE(titres, 1);
    // The width must belong to the new text: "Solution" alone takes 8 × 45 = 360 points. A zone
    // kept from the old title would fail here.
    QCOMPARE(zone.Right - zone.Left, 45 * int(titre.size()));
    QVERIFY(qAbs((zone.Left + zone.Right) / 2 - 4960 / 2) <= 1);
    QVERIFY(zone.Bottom <= hautDesNumeros);
}

void TestImpression::apercuGardeChaqueTrait_data()
{
    QTest::addColumn<double>("echelle");
    // At 1200 dots per inch a thin line is 5 points, so these scales reduce it to 0.4, 0.2 and 0.5
    // of a pixel: narrow enough to vanish when drawn reduced.
    QTest::newRow("pleine page à l'écran") << 0.08;
    QTest::newRow("moitié") << 0.04;
    QTest::newRow("à 100 % d'un écran") << 0.1;
}

// L'aperçu rejoue la page peinte à la résolution de l'imprimante, réduite : aucun trait de la grille ne
// doit y disparaître. Chaque trait intérieur laisse une colonne (ou une ligne) de points sombres tout le long
// de la grille.
void TestImpression::apercuGardeChaqueTrait()
{
    QFETCH(double, echelle);
    const GrilleAImprimer grille = Grille(13, 13);
    const MiseEnPage page = MettreEnPage(grille, false, 1200, 9921, MesureFixe);
    QPicture enregistree;
    {
        // The inner block ends the painter, and with it the recording, before the picture is
        // played back.
        QPainter p(&enregistree);
        PeindreMiseEnPage(p, page);
    }
    QImage image(int(9921 * echelle) + 2, int(14031 * echelle) + 2, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(echelle, echelle);
        p.drawPicture(0, 0, enregistree);
    }
    // Accepts lighter greys than Sombre does, 200 instead of 128, since a line thinner than a
    // pixel may come out pale.
    const auto sombre = [&](int x, int y) { return qGray(image.pixel(x, y)) < 200; };
    int traits = 0;
    for (const TraceImprimee &t : page.traces) {
        if (t.nature != NatureTrace::TraitColonne && t.nature != NatureTrace::TraitLigne)
            continue;
        ++traits;
        const bool colonne = t.nature == NatureTrace::TraitColonne;
        // fixe is the coordinate that stays the same along the line: x for a column line, y for a
        // row line. The other coordinate runs from debut to fin, two pixels short of both ends.
        const int fixe = int((colonne ? t.zone.Left : t.zone.Top) * echelle);
        const int debut = int((colonne ? t.zone.Top : t.zone.Left) * echelle) + 2;
        const int fin = int((colonne ? t.zone.Bottom : t.zone.Right) * echelle) - 2;
        int vus = 0;
        for (int k = debut; k < fin; ++k) {
            bool ici = false;
            // Reducing can round a line to the neighbouring pixel, so one pixel on either side is
            // accepted.
            for (int d = -1; d <= 1; ++d)
                ici = ici || (colonne ? sombre(fixe + d, k) : sombre(k, fixe + d));
            vus += ici ? 1 : 0;
        }
        QVERIFY2(vus >= (fin - debut) * 9 / 10,
                 qPrintable(QStringLiteral("trait %1 à %2 : %3 points sombres sur %4")
                                .arg(colonne ? "de colonne" : "de ligne")
                                .arg(fixe)
                                .arg(vus)
                                .arg(fin - debut)));
    }
    // 13 × 13 cells have 12 inner lines in each direction. The count also proves that the loop had
    // lines to check.
    QCOMPARE(traits, 24);
}

void TestImpression::pdfDUnePage()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("grille1.pdf"));
    GrilleAImprimer g = Grille(6, 8, {"MOTS#", "", "  #"});
    g.NomFichier = QStringLiteral("/un/dossier/grille1.qdo");
    g.ChifLigs = EnChiffresRomains;
    g.ChifCols = EnLettres;

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    // The test computes the layout for itself to know where ink is expected; ImprimerMiseEnPage is
    // then given the same printer and grid.
    const MiseEnPage p = MettreEnPageSur(imprimante, g, true);
    QCOMPARE(p.l.tCasImp, 310); // 1200 ppp
    // Traces are counted from the corner of the printable area, the rendered image from the corner
    // of the sheet. This offset links the two.
    const QPoint origine = imprimante.pageLayout().paintRectPixels(imprimante.resolution()).topLeft();
    QVERIFY(ImprimerMiseEnPage(imprimante, g, true));

    QFile pdf(fichier);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the binary parts of the PDF do not disturb the
    // search.
    const QString contenu = QString::fromLatin1(pdf.readAll());
    // The look-ahead leaves out "/Pages", the node of the page tree, which would otherwise be
    // counted as a page.
    QCOMPARE(contenu.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) absent : la page n'est pas rendue");
    const int rendu = 200; // points par pouce de l'image rendue
    QProcess proc;
    proc.start(pdftoppm, {QStringLiteral("-r"), QString::number(rendu), QStringLiteral("-gray"), fichier,
                          dossier.filePath(QStringLiteral("page"))});
    QVERIFY(proc.waitForFinished(60000));
    QCOMPARE(proc.exitCode(), 0);
    QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("page-2.pgm"))));
    const QImage page(dossier.filePath(QStringLiteral("page-1.pgm")));
    QVERIFY(!page.isNull());

    // Des points de l'imprimante, à partir du coin de la zone imprimable, aux pixels de l'image rendue.
    const auto versImage = [&](const Rectangle &z) {
        // From printer points to image pixels: at 1200 dots per inch a cell of 310 points becomes
        // 310 × 200 / 1200 = 51 pixels, fraction dropped.
        const auto v = [&](int d) { return int(double(d) * rendu / imprimante.resolution()); };
        return QRect(QPoint(v(z.Left + origine.x()), v(z.Top + origine.y())),
                     QPoint(v(z.Right + origine.x()) - 1, v(z.Bottom + origine.y()) - 1));
    };
    const auto encre = [&](const TraceImprimee &t) {
        const QRect r = versImage(t.zone);
        // Widened by one pixel all round, because both the conversion and the rendering round
        // positions.
        return Encre(page, r.adjusted(-1, -1, 1, 1));
    };
    const auto titres = DeNature(p, NatureTrace::Titre);
    QCOMPARE(titres.size(), std::size_t(1));
    QVERIFY(!encre(titres[0]).isEmpty());
    for (NatureTrace n : {NatureTrace::NumeroColonne, NatureTrace::NumeroLigne, NatureTrace::Lettre})
        for (const TraceImprimee &t : DeNature(p, n))
            if (t.texte != QStringLiteral(" "))
                QVERIFY2(!encre(t).isEmpty(), qPrintable(t.texte));
    // Le cadre et les cases noires sont pleins : le milieu de chaque bande est sombre.
    for (NatureTrace n : {NatureTrace::Cadre, NatureTrace::CaseNoire})
        for (const TraceImprimee &t : DeNature(p, n)) {
            // Only the centre is read: the edges may be blurred by rendering, while a thick border
            // of 25 points still makes about 4 pixels.
            const QPoint m = versImage(t.zone).center();
            QVERIFY(Sombre(page.pixel(m)));
        }
    // Une case vide reste blanche, et rien n'est peint au-dessus du titre.
    const QPoint vide = p.CoinCase(3, 1);
    // Stays 20 points away from the sides of the 310-point cell, so that the surrounding lines do
    // not count as ink.
    const Rectangle interieur{vide.x() + 20, vide.y() + 20, vide.x() + 290, vide.y() + 290};
    QVERIFY(Encre(page, versImage(interieur)).isEmpty());
    QVERIFY(Encre(page, QRect(0, 0, page.width(), versImage(titres[0].zone).top() - 2)).isEmpty());
}

void TestImpression::impressionParLaFenetre()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    // Sans grille, les deux commandes sont éteintes.
    QVERIFY(!f.Menus().MenuGrilleVide->isEnabled() && !f.Menus().MenuGrilleComplete->isEnabled());
    f.show();
    dialogues.actionsModales.enqueue(RemplirPreferences("6", "8"));
    f.Menus().MenuNouveau->trigger();
    QVERIFY(f.Menus().MenuGrilleVide->isEnabled() && f.Menus().MenuGrilleComplete->isEnabled());
    QTest::keyClicks(&f, "MOT");

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("grille.pdf");
    QString titre;
    // The script plays the user: it sends the output to a PDF file and accepts. Its references to
    // local variables hold because it runs during the trigger below.
    dialogues.actionsModales.enqueue([&](QDialog &boite) {
        auto &pdl = dynamic_cast<QPrintDialog &>(boite);
        titre = pdl.windowTitle();
        pdl.printer()->setOutputFormat(QPrinter::PdfFormat);
        pdl.printer()->setOutputFileName(pdf);
        return ResultatOk;
    });
    f.Menus().MenuGrilleComplete->trigger();
    QVERIFY(dialogues.erreurs.isEmpty());
    QFile lu(pdf);
    QVERIFY(lu.open(QIODevice::ReadOnly));
    // The line break after "/Page" keeps "/Pages" out of the count.
    QCOMPARE(lu.readAll().count("/Type /Page\n"), 1);

    // Renoncer dans la boîte d'impression n'imprime rien.
    const QString autre = dossier.filePath("autre.pdf");
    dialogues.actionsModales.enqueue([&](QDialog &boite) {
        dynamic_cast<QPrintDialog &>(boite).printer()->setOutputFileName(autre);
        return ResultatAnnuler;
    });
    f.Menus().MenuGrilleVide->trigger();
    // The dialog had already been given this file name, so its absence shows that cancelling
    // stopped the printing before any output was opened.
    QVERIFY(!QFile::exists(autre));

    // Un fichier impossible à créer passe par le rapport d'erreur.
    dialogues.actionsModales.enqueue([&](QDialog &boite) {
        auto &pdl = dynamic_cast<QPrintDialog &>(boite);
        pdl.printer()->setOutputFormat(QPrinter::PdfFormat);
        pdl.printer()->setOutputFileName(dossier.filePath("absent/grille.pdf"));
        return ResultatOk;
    });
    f.Menus().MenuGrilleVide->trigger();
    // One error in all: the folder "absent" does not exist, so the file cannot be created, and the
    // cancelled print before it added none.
    QCOMPARE(dialogues.erreurs.size(), 1);
    QVERIFY(f.Session().grille().existe());
}

// Creates the QApplication that fonts, the window and its dialogs need. The .moc file is included
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestImpression)
#include "test_impression.moc"
