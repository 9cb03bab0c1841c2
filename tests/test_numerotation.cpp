/*
 * Checks the turning of a number into Arabic figures, Roman numerals or letters, the strokes of
 * the four corner arrows, and the place of the numbers around a grid. The first two are driven by
 * tables: a slot ending in _data fills the rows and the slot of the same name runs once per row.
 * Placement is worked out from a geometry at 96 pixels to the inch and a made-up text measure, so
 * the expected pixels don't depend on the installed fonts. The tests share no state and can run in
 * any order.
 */
#include "noyau/dessingrille.h"
#include "noyau/numerotation.h"

#include <QTest>

// QTest keeps table values in a QVariant, so addColumn and QFETCH need this type known to the
// meta-type system. The macro has to stay outside any namespace.
Q_DECLARE_METATYPE(OrienType)

class TestNumerotation : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void flechesDuCoin_data();
    void flechesDuCoin();
    void placementDesNumeros();
    void bordGaucheParLeNumeroLePlusLarge();
};

void TestNumerotation::conversion_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("arabe");
    QTest::addColumn<QString>("romain");
    QTest::addColumn<QString>("lettre");
    QTest::newRow("1") << 1 << "1"
                       << "I"
                       << "A";
    QTest::newRow("4") << 4 << "4"
                       << "IV"
                       << "D";
    QTest::newRow("9") << 9 << "9"
                       << "IX"
                       << "I";
    QTest::newRow("14") << 14 << "14"
                        << "XIV"
                        << "N";
    QTest::newRow("18") << 18 << "18"
                        << "XVIII"
                        << "R";
    QTest::newRow("19") << 19 << "19"
                        << "XIX"
                        << "S";
    QTest::newRow("20") << 20 << "20"
                        << "XX"
                        << "T";
    // Each style has its own end: Roman numerals stop after 20, letters after Z. So 26 is the last
    // number with a letter and already falls back to figures in Roman.
    QTest::newRow("26") << 26 << "26"
                        << "26"
                        << "Z";
    // Hors des tables : le nombre en chiffres arabes, sans lire au-delà.
    QTest::newRow("21") << 21 << "21"
                        << "21"
                        << "U";
    QTest::newRow("27") << 27 << "27"
                        << "27"
                        << "27";
    QTest::newRow("0") << 0 << "0"
                       << "0"
                       << "0";
    QTest::newRow("-1") << -1 << "-1"
                        << "-1"
                        << "-1";
    QTest::newRow("très grand") << 2147483647 << "2147483647"
                                << "2147483647"
                                << "2147483647";
}

void TestNumerotation::conversion()
{
    QFETCH(int, nombre);
    QFETCH(QString, arabe);
    QFETCH(QString, romain);
    QFETCH(QString, lettre);
    QCOMPARE(ConversionChiffre(EnChiffresArabes, nombre), arabe);
    QCOMPARE(ConversionChiffre(EnChiffresRomains, nombre), romain);
    QCOMPARE(ConversionChiffre(EnLettres, nombre), lettre);
    // Un style inconnu (0, ou venu d'un document) numérote en chiffres arabes.
    QCOMPARE(ConversionChiffre(0, nombre), arabe);
    // 7 stands for a value that a damaged or foreign document could carry; it must give the same
    // text as 0.
    QCOMPARE(ConversionChiffre(7, nombre), arabe);
}

void TestNumerotation::flechesDuCoin_data()
{
    QTest::addColumn<OrienType>("sens");
    QTest::addColumn<QList<int>>("traits"); // tige, première barbe, seconde barbe : x1 y1 x2 y2

    // Le carré de la flèche à 96 ppp : (50, 10, 80, 40), côté 30.
    QTest::newRow("droite") << flDroite << QList<int>{52, 25, 78, 25, 78, 25, 70, 20, 78, 25, 70, 30};
    // The ends of the stem lie 2 pixels inside the square, 52 and 78 for edges 50 and 80. Each
    // barb goes 8 pixels back from the tip and 5 to the side: from (52, 25) to (60, 20) and (60,
    // 30).
    QTest::newRow("gauche") << flGauche << QList<int>{52, 25, 78, 25, 52, 25, 60, 20, 52, 25, 60, 30};
    QTest::newRow("haut") << flHaut << QList<int>{65, 12, 65, 38, 65, 12, 60, 20, 65, 12, 70, 20};
    // Here the barbs run towards the tip (65, 38), while in the other three rows they start from
    // it. The order counts, since the test compares the raw coordinates.
    QTest::newRow("bas") << flBas << QList<int>{65, 12, 65, 38, 60, 30, 65, 38, 70, 30, 65, 38};
}

void TestNumerotation::flechesDuCoin()
{
    QFETCH(OrienType, sens);
    QFETCH(QList<int>, traits);
    QList<int> lus;
    for (const Segment &s : TraitsFleche(sens, 50, 10, 30))
        lus << s.x1 << s.y1 << s.x2 << s.y2;
    // Comparing the flat list also fixes the number of strokes: twelve values, so exactly three
    // segments in the expected order.
    QCOMPARE(lus, traits);
}

namespace {
// Une police imaginaire : 10 pixels par caractère, 20 de haut.
QSize MesureFixe(const QString &texte)
{
    return QSize(10 * texte.size(), 20);
}

GeometrieGrille Geometrie96()
{
    return CalculerGeometrie(DonneesGrille{20, 20, 30, 80.0, 40.0}, 96.0 / 25.4);
}
} // namespace

void TestNumerotation::placementDesNumeros()
{
    const PlacementEtiquettes p =
        PlacerEtiquettes(Geometrie96(), 20, 20, EnChiffresArabes, EnChiffresArabes, MesureFixe);
    QCOMPARE(int(p.colonnes.size()), 20);
    QCOMPARE(int(p.lignes.size()), 20);
    for (int k = 1; k <= 20; ++k) {
        const Etiquette &c = p.colonnes[k - 1];
        const int largeur = 10 * c.texte.size();
        QCOMPARE(c.texte, QString::number(k));
        // Centré sur la colonne, son haut à 39 − h.
        QCOMPARE(c.x, 100 + 31 * (k - 1) - largeur / 2);
        // The 20 is the height from MesureFixe; the bottom of the text thus stays at 39 whatever
        // its height.
        QCOMPARE(c.y, 39 - 20);
        const Etiquette &l = p.lignes[k - 1];
        // Calé à droite en x = 77, centré sur la ligne.
        QCOMPARE(l.x + 10 * l.texte.size(), 77);
        QCOMPARE(l.y, 60 + 31 * (k - 1) - 10);
    }
    // From half of « 1 » left of the first centre to half of « 20 » right of the last, 689 = 100 +
    // 31 × 19, with one pixel of margin: 94 to 700.
    QCOMPARE(p.RectHoriz, (Rectangle{100 - 5 - 1, 40 - 20 - 1 - 1, 689 + 10 + 1, 40 - 1 + 1}));
    QCOMPARE(p.RectVerti, (Rectangle{80 - 20 - 3 - 1, 60 - 10 - 1, 80 - 3 + 1, 649 + 10 + 1}));
}

void TestNumerotation::bordGaucheParLeNumeroLePlusLarge()
{
    // En chiffres romains sur 15 lignes, le plus large est « VIII » (ou « XIII »), pas le dernier « XV ».
    const PlacementEtiquettes p =
        PlacerEtiquettes(Geometrie96(), 15, 10, EnChiffresRomains, EnLettres, MesureFixe);
    // « VIII » has four characters of 10 pixels, hence 40; measuring « XV » alone would give 20
    // and cut the longer numbers off on the left.
    QCOMPARE(p.MaxLargeurNombre, 40);
    QCOMPARE(p.RectVerti.Left, 80 - 40 - 3 - 1);
    QCOMPARE(p.lignes.back().texte, QStringLiteral("XV"));
    QCOMPARE(p.colonnes.back().texte, QStringLiteral("J"));
}

QTEST_APPLESS_MAIN(TestNumerotation)
#include "test_numerotation.moc"
