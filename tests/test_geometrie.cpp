/*
 * Checks the arithmetic that turns a grid document (rows, columns, cell size, margins) into pixels
 * at a given resolution. CalculerGeometrie scales the document as it stands, AjusterGeometrie
 * shrinks the result towards a given space, and DonneesAffichables raises unusable settings before
 * scaling. Rows fix exact pixels, and the relations a drawable grid must keep are checked beside
 * them. Nothing is shared between tests, and no window is opened.
 */
#include "noyau/geometrie.h"

#include <QTest>

class TestGeometrie : public QObject {
    Q_OBJECT
private slots:
    void dimensionsALEcran_data();
    void dimensionsALEcran();
    void moitiesArrondiesVersLeBas();
    void ajusteeALaPlace_data();
    void ajusteeALaPlace();
    void documentTenuACeQuiSAffiche_data();
    void documentTenuACeQuiSAffiche();
};

void TestGeometrie::dimensionsALEcran_data()
{
    QTest::addColumn<double>("ppp");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    // tCasEcran, tLG, tLF, tGapLig, tGapCol, mG, mH, videDroite, videBas
    QTest::addColumn<QList<int>>("longueurs");
    // largeur et hauteur du cadre, puis de la fenêtre
    QTest::addColumn<QList<int>>("tailles");
    QTest::addColumn<QList<int>>("fleche"); // Left, Top, Right, Bottom

    // Frame: 20 × 30 for the cells, 19 × 1 between them and 2 × 5 of border make 629. Window: 80 +
    // 629 + 60 = 769 wide, 40 + 629 + 70 = 739 high. The arrow is one cell wide and ends where the
    // margins end, at 80 and 40.
    QTest::newRow("96 ppp, 20 x 20") << 96.0 << 20 << 20 << QList<int>{30, 5, 1, 3, 1, 80, 40, 60, 70}
                                     << QList<int>{629, 629, 769, 739} << QList<int>{50, 10, 80, 40};
    // Unequal sides reveal swapped axes: 10 columns give 300 + 9 + 10 = 319, 15 rows give 450 + 14
    // + 10 = 474.
    QTest::newRow("96 ppp, 15 lignes x 10 colonnes")
        << 96.0 << 15 << 10 << QList<int>{30, 5, 1, 3, 1, 80, 40, 60, 70} << QList<int>{319, 474, 459, 584}
        << QList<int>{50, 10, 80, 40};
    // Lengths are rounded one by one and then added: 20 × 37 + 19 + 2 × 6 = 771, not 629 × 1.25,
    // about 786. Cells thus keep the same size.
    QTest::newRow("120 ppp, 20 x 20") << 120.0 << 20 << 20 << QList<int>{37, 6, 1, 4, 1, 100, 50, 75, 87}
                                      << QList<int>{771, 771, 946, 908} << QList<int>{63, 13, 100, 50};
    QTest::newRow("120 ppp, 15 lignes x 10 colonnes")
        << 120.0 << 15 << 10 << QList<int>{37, 6, 1, 4, 1, 100, 50, 75, 87} << QList<int>{391, 581, 566, 718}
        << QList<int>{63, 13, 100, 50};
    QTest::newRow("96 ppp, une seule case") << 96.0 << 1 << 1 << QList<int>{30, 5, 1, 3, 1, 80, 40, 60, 70}
                                            << QList<int>{40, 40, 180, 150} << QList<int>{50, 10, 80, 40};
}

void TestGeometrie::dimensionsALEcran()
{
    QFETCH(double, ppp);
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(QList<int>, longueurs);
    QFETCH(QList<int>, tailles);
    QFETCH(QList<int>, fleche);

    // The resolution is divided by 25.4, the millimetres in an inch, because CalculerGeometrie
    // expects pixels per millimetre.
    const DonneesGrille document{lignes, colonnes, 30, 80.0, 40.0};
    const GeometrieGrille g = CalculerGeometrie(document, ppp / 25.4);

    QCOMPARE(
        (QList<int>{g.tCasEcran, g.tLG, g.tLF, g.tGapLig, g.tGapCol, g.mG, g.mH, g.videDroite, g.videBas}),
        longueurs);
    // tLig is the width of the frame and follows the columns; tCol is its height and follows the
    // rows.
    QCOMPARE((QList<int>{g.tLig, g.tCol, g.LargeurFrame, g.HauteurFrame}), tailles);
    QCOMPARE((QList<int>{g.RectFleche.Left, g.RectFleche.Top, g.RectFleche.Right, g.RectFleche.Bottom}),
             fleche);
    // La dernière case touche la bordure droite et basse du cadre.
    QCOMPARE(g.xCase(colonnes - 1) + g.tCasEcran + g.tLG, g.tLig);
    QCOMPARE(g.yCase(lignes - 1) + g.tCasEcran + g.tLG, g.tCol);
}

void TestGeometrie::moitiesArrondiesVersLeBas()
{
    // À 120 ppp le facteur est à peine sous 1,25 : 30 × k tombe juste sous 37,5.
    const double k = (120.0 / 25.4) / PixelsParMmReference;
    // The expected 37 and 87 rest on this: 70 × 1.25 would be 87.5, and the tiny shortfall takes
    // it below the half.
    QVERIFY(k < 1.25);
    QCOMPARE(MettreAEchelle(30, k), 37);
    QCOMPARE(MettreAEchelle(70, k), 87);
    // Shows rounding to the nearest, not truncation: 60 × k is a hair under 75 and must still give
    // 75.
    QCOMPARE(MettreAEchelle(60, k), 75);
    // À 96 ppp le facteur est à peine sous 1, ce que l'arrondi efface.
    QCOMPARE(MettreAEchelle(30, (96.0 / 25.4) / PixelsParMmReference), 30);
}

void TestGeometrie::ajusteeALaPlace_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("tCas");
    QTest::addColumn<double>("marge");
    QTest::addColumn<int>("caseAttendue");
    QTest::addColumn<bool>("tient");
    // Une place de 1272 × 992 : un écran de 1280 × 1024 moins le bord et la barre de titre.
    QTest::newRow("20 x 20 : tel que le document le dit") << 20 << 20 << 30 << 80.0 << 30 << true;
    QTest::newRow("marges démesurées : ramenées à celles d'une grille neuve")
        << 5 << 5 << 30 << 5000.0 << 30 << true;
    // The cells alone would ask for 30 × 200 = 6000. At 28 they take 840 of the 992 pixels of
    // height, the shorter side, leaving the rest to separations, borders and margins.
    QTest::newRow("30 x 30, cases de 200, marges de 10 000 : tout rapetisse")
        << 30 << 30 << 200 << 10000.0 << 28 << true;
    // Height decides: 40 × 30 = 1200 exceeds 992 by itself, while 25 columns of 30 would have
    // fitted in the width.
    QTest::newRow("40 lignes x 25 colonnes : cases plus petites") << 40 << 25 << 30 << 80.0 << 20 << true;
    QTest::newRow("100 x 100 : la plus petite case lisible, et la grille défile")
        << 100 << 100 << 30 << 80.0 << TCasEcranLisible << false;
    // The readable size is a floor for shrinking, not a minimum imposed here, so 8 stays 8.
    // Raising small cells falls to DonneesAffichables.
    QTest::newRow("cases déjà plus petites que le lisible : gardées")
        << 100 << 100 << 8 << 80.0 << 8 << false;
}

void TestGeometrie::ajusteeALaPlace()
{
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(int, tCas);
    QFETCH(double, marge);
    QFETCH(int, caseAttendue);
    QFETCH(bool, tient);
    const DonneesGrille document{lignes, colonnes, tCas, marge, marge / 2};
    const double ppmm = 96.0 / 25.4;
    const GeometrieGrille g = AjusterGeometrie(document, ppmm, 1272, 992);
    QCOMPARE(g.tCasEcran, caseAttendue);
    QCOMPARE(g.LargeurFrame <= 1272 && g.HauteurFrame <= 992, tient);
    const GeometrieGrille demandee = CalculerGeometrie(document, ppmm);
    // Cell drawn over cell asked for: 20 / 30 with 40 rows, 1 when nothing had to shrink.
    QCOMPARE(g.reduction, double(caseAttendue) / demandee.tCasEcran);
    // A document that fits keeps its own margins and window size. Otherwise the margins may not
    // exceed those of a new grid, 80 and 40.
    if (demandee.LargeurFrame <= 1272 && demandee.HauteurFrame <= 992) {
        QCOMPARE(g.mG, demandee.mG);
        QCOMPARE(g.LargeurFrame, demandee.LargeurFrame);
        QCOMPARE(g.HauteurFrame, demandee.HauteurFrame);
    } else {
        QVERIFY(g.mG <= 80 && g.mH <= 40);
    }
    // La grille reste une grille : la dernière case touche la bordure du cadre, la flèche loge dans la marge.
    QCOMPARE(g.xCase(colonnes - 1) + g.tCasEcran + g.tLG, g.tLig);
    QCOMPARE(g.yCase(lignes - 1) + g.tCasEcran + g.tLG, g.tCol);
    // The arrow is as wide as a cell and ends at the margin, so a margin narrower than a cell
    // would give it a negative position.
    QVERIFY(g.RectFleche.Left >= 0 && g.RectFleche.Top >= 0);
}

void TestGeometrie::documentTenuACeQuiSAffiche_data()
{
    QTest::addColumn<int>("tCas");
    QTest::addColumn<double>("marge");
    QTest::addColumn<int>("police");
    QTest::addColumn<int>("caseTenue");
    QTest::addColumn<double>("margeTenue");
    QTest::addColumn<int>("policeTenue");
    QTest::newRow("grille neuve : rien ne change") << 30 << 80.0 << 22 << 30 << 80.0 << 22;
    // The cell rises from 1 to 16, then the font comes down from 22 to 16 so that a letter fits in
    // it.
    QTest::newRow("cases d'un pixel : la plus petite lisible") << 1 << 80.0 << 22 << 16 << 80.0 << 16;
    QTest::newRow("sans marge : la place de la flèche") << 30 << 0.0 << 22 << 30 << 30.0 << 22;
    // Order matters: the margin follows the raised cell, 16. Taken from the cell in the document,
    // it would be 1.
    QTest::newRow("case d'un pixel sans marge") << 1 << 0.0 << 22 << 16 << 16.0 << 16;
    QTest::newRow("lettres plus grandes que la case") << 30 << 80.0 << 400 << 30 << 80.0 << 30;
    QTest::newRow("lettres d'un point : huit") << 30 << 80.0 << 1 << 30 << 80.0 << 8;
}

// Un document aux réglages extrêmes (mais lisibles) s'affiche comme une grille dont on se sert.
void TestGeometrie::documentTenuACeQuiSAffiche()
{
    QFETCH(int, tCas);
    QFETCH(double, marge);
    QFETCH(int, police);
    QFETCH(int, caseTenue);
    QFETCH(double, margeTenue);
    QFETCH(int, policeTenue);
    const DonneesGrille tenues = DonneesAffichables({10, 10, tCas, marge, marge});
    QCOMPARE(tenues.tCas, caseTenue);
    QCOMPARE(tenues.tempMG, margeTenue);
    QCOMPARE(tenues.tempMH, margeTenue);
    QCOMPARE(tenues.NbLigs, 10);
    const GeometrieGrille g = CalculerGeometrie(tenues, 96.0 / 25.4);
    // The font is held between 8 and the cell as drawn, so the geometry has to be computed first.
    QCOMPARE(TaillePoliceAffichable(police, g.tCasEcran), policeTenue);
    QVERIFY(g.RectFleche.Left >= 0 && g.RectFleche.Top >= 0);
}

QTEST_APPLESS_MAIN(TestGeometrie)
#include "test_geometrie.moc"
