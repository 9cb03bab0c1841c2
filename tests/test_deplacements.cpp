/*
 * Checks the arithmetic that turns a cell number into a row and a column and back, and the cell
 * reached from another by a step forward, a step back or a tab. Each test has a data function that
 * fills a table and a slot that Qt Test runs once per row of it. An absent destination is turned
 * into -1, so that one integer column can hold both a cell and a refusal.
 */
#include "noyau/deplacements.h"

#include <QTest>

// Needed for the enum to travel through a test data column and come back out of QFETCH.
Q_DECLARE_METATYPE(OrienType)

namespace {
constexpr int Bloque = -1;

// Cells are numbered from 0, so -1 cannot be mistaken for one.
int Vers(const Destination &d)
{
    return d ? *d : Bloque;
}
} // namespace

class TestDeplacements : public QObject {
    Q_OBJECT
private slots:
    void indices_data();
    void indices();
    void deplacements_data();
    void deplacements();
};

// Rows of 20 cells: 45 = 2 × 20 + 5, and 19 is still on row 0.
void TestDeplacements::indices_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::newRow("première case") << 0 << 0 << 0;
    QTest::newRow("45 : ligne 2, colonne 5") << 45 << 2 << 5;
    QTest::newRow("fin de ligne") << 19 << 0 << 19;
    QTest::newRow("dernière case") << 399 << 19 << 19;
}

void TestDeplacements::indices()
{
    QFETCH(int, n);
    QFETCH(int, lig);
    QFETCH(int, col);
    QCOMPARE(LigneCase(n, 20), lig);
    QCOMPARE(ColonneCase(n, 20), col);
    QCOMPARE(NumeroCase(lig, col, 20), n);
}

// The tab goes to the start of the next line as the direction reads it. From 47 going right, that
// is 60, row 3, column 0; going left, 79, the far end of row 3; going up, 388, the bottom of
// column 8; going down, 8, its top. So it is blocked on the last row when moving sideways and on
// the last column when moving up or down.
void TestDeplacements::deplacements_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("n");
    QTest::addColumn<OrienType>("sens");
    QTest::addColumn<int>("avant");
    QTest::addColumn<int>("arriere");
    QTest::addColumn<int>("tab");

    // Grille de 20 × 20, case 47 : ligne 2, colonne 7.
    QTest::newRow("gauche, milieu") << 20 << 20 << 47 << flGauche << 46 << 48 << 79;
    QTest::newRow("haut, milieu") << 20 << 20 << 47 << flHaut << 27 << 67 << 388;
    QTest::newRow("droite, milieu") << 20 << 20 << 47 << flDroite << 48 << 46 << 60;
    QTest::newRow("bas, milieu") << 20 << 20 << 47 << flBas << 67 << 27 << 8;

    // Chaque bord qui bloque.
    QTest::newRow("gauche, colonne 0") << 20 << 20 << 40 << flGauche << Bloque << 41 << 79;
    QTest::newRow("gauche, dernière colonne") << 20 << 20 << 59 << flGauche << 58 << Bloque << 79;
    QTest::newRow("gauche, dernière ligne") << 20 << 20 << 385 << flGauche << 384 << 386 << Bloque;
    QTest::newRow("haut, ligne 0") << 20 << 20 << 7 << flHaut << Bloque << 27 << 388;
    QTest::newRow("haut, dernière ligne") << 20 << 20 << 387 << flHaut << 367 << Bloque << 388;
    QTest::newRow("haut, dernière colonne") << 20 << 20 << 59 << flHaut << 39 << 79 << Bloque;
    QTest::newRow("droite, dernière colonne") << 20 << 20 << 59 << flDroite << Bloque << 58 << 60;
    QTest::newRow("droite, colonne 0") << 20 << 20 << 40 << flDroite << 41 << Bloque << 60;
    QTest::newRow("droite, dernière ligne") << 20 << 20 << 385 << flDroite << 386 << 384 << Bloque;
    QTest::newRow("bas, dernière ligne") << 20 << 20 << 387 << flBas << Bloque << 367 << 8;
    QTest::newRow("bas, ligne 0") << 20 << 20 << 7 << flBas << 27 << Bloque << 8;
    QTest::newRow("bas, dernière colonne") << 20 << 20 << 59 << flBas << 79 << 39 << Bloque;

    // Grille non carrée : 15 lignes, 10 colonnes, case 23 : ligne 2, colonne 3.
    QTest::newRow("15 x 10, gauche") << 15 << 10 << 23 << flGauche << 22 << 24 << 39;
    // With 15 rows of 10, swapping the two sizes shows: the bottom of column 4 is 14 × 10 + 4 =
    // 144.
    QTest::newRow("15 x 10, haut") << 15 << 10 << 23 << flHaut << 13 << 33 << 144;
    QTest::newRow("15 x 10, droite") << 15 << 10 << 23 << flDroite << 24 << 22 << 30;
    QTest::newRow("15 x 10, bas") << 15 << 10 << 23 << flBas << 33 << 13 << 4;
    QTest::newRow("une seule case") << 1 << 1 << 0 << flDroite << Bloque << Bloque << Bloque;
}

void TestDeplacements::deplacements()
{
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(int, n);
    QFETCH(OrienType, sens);
    QFETCH(int, avant);
    QFETCH(int, arriere);
    QFETCH(int, tab);
    QCOMPARE(Vers(CaseEnAvant(n, sens, lignes, colonnes)), avant);
    QCOMPARE(Vers(CaseEnArriere(n, sens, lignes, colonnes)), arriere);
    QCOMPARE(Vers(CaseTabulation(n, sens, lignes, colonnes)), tab);
}

QTEST_APPLESS_MAIN(TestDeplacements)
#include "test_deplacements.moc"
