#include "noyau/geometrie.h"

#include <QTest>

class TestGeometrie : public QObject {
    Q_OBJECT
private slots:
    void dimensionsALEcran_data();
    void dimensionsALEcran();
    void moitiesArrondiesVersLeBas();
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

    QTest::newRow("96 ppp, 20 x 20") << 96.0 << 20 << 20 << QList<int>{30, 5, 1, 3, 1, 80, 40, 60, 70}
                                     << QList<int>{629, 629, 769, 739} << QList<int>{50, 10, 80, 40};
    QTest::newRow("96 ppp, 15 lignes x 10 colonnes")
        << 96.0 << 15 << 10 << QList<int>{30, 5, 1, 3, 1, 80, 40, 60, 70} << QList<int>{319, 474, 459, 584}
        << QList<int>{50, 10, 80, 40};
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

    const DonneesGrille document{lignes, colonnes, 30, 80.0, 40.0};
    const GeometrieGrille g = CalculerGeometrie(document, ppp / 25.4);

    QCOMPARE(
        (QList<int>{g.tCasEcran, g.tLG, g.tLF, g.tGapLig, g.tGapCol, g.mG, g.mH, g.videDroite, g.videBas}),
        longueurs);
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
    QVERIFY(k < 1.25);
    QCOMPARE(MettreAEchelle(30, k), 37);
    QCOMPARE(MettreAEchelle(70, k), 87);
    QCOMPARE(MettreAEchelle(60, k), 75);
    // À 96 ppp le facteur est à peine sous 1, ce que l'arrondi efface.
    QCOMPARE(MettreAEchelle(30, (96.0 / 25.4) / PixelsParMmReference), 30);
}

QTEST_APPLESS_MAIN(TestGeometrie)
#include "test_geometrie.moc"
