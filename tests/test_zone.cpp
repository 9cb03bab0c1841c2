/*
 * Runs table-driven checks on the zone search and on word placement. The rows for masque become a
 * ContenuGrille through Grille, go to RechercherMasque, and the returned mask and the four bounds
 * it fills are compared. The rows for placement skip the search: they give ready-made bounds to
 * PlacerMot and compare the cell number and letter of each write. The two tables use the same
 * convention for bounds, with the start on the side where reading begins, so a leftward or upward
 * zone starts at the higher number.
 */
#include "noyau/zone.h"

#include <QTest>

// QTest columns and QFETCH carry values through the metatype system, so the enum has to be
// declared to it, and at global scope.
Q_DECLARE_METATYPE(OrienType)

namespace {
// Une grille décrite ligne par ligne : « # » case noire, une lettre, « _ » case vide, « ~ » case jamais
// écrite dont le texte est vide.
ContenuGrille Grille(const QStringList &lignes)
{
    // Cells are appended row by row, so a cell's number is row * NbCols + column. The width comes
    // from the first string: the list must not be empty and its strings must have equal length.
    ContenuGrille g;
    g.NbLigs = std::int32_t(lignes.size());
    g.NbCols = std::int32_t(lignes.first().size());
    for (const QString &ligne : lignes)
        for (const QChar c : ligne) {
            g.noires.push_back(c == QLatin1Char('#'));
            // A black cell is marked twice, by its flag and by the text ".". The search is
            // expected to show the one-space text and the empty text alike, as a space in the
            // mask.
            g.textes.push_back(c == QLatin1Char('#')   ? QStringLiteral(".")
                               : c == QLatin1Char('_') ? QStringLiteral(" ")
                               : c == QLatin1Char('~') ? QString()
                                                       : QString(c));
        }
    return g;
}

constexpr std::int32_t Intact = 99; // valeur d'une borne que la recherche ne doit pas écrire
} // namespace

class TestZone : public QObject {
    Q_OBJECT
private slots:
    void masque_data();
    void masque();
    void placement_data();
    void placement();
    void motPlusCourtQueLaZone();
};

void TestZone::masque_data()
{
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<int>("active");
    QTest::addColumn<OrienType>("sens");
    QTest::addColumn<QString>("masque");
    QTest::addColumn<QList<int>>("bornes"); // LigDeb, ColDeb, LigFin, ColFin

    const QStringList six = {"#C_A_#"};
    // Cell 3 holds the A. The zone lies between the black cells 0 and 5, so columns 1 to 4 give "C
    // A ", trailing space included. LigFin stays untouched in a horizontal search.
    QTest::newRow("six cases, vers la droite depuis 3")
        << six << 3 << flDroite << "C A " << QList<int>{0, 1, Intact, 4};
    // Same zone read from its right end: the start becomes column 4, the end column 1, and the
    // mask is reversed.
    QTest::newRow("six cases, vers la gauche depuis 3")
        << six << 3 << flGauche << " A C" << QList<int>{0, 4, Intact, 1};
    QTest::newRow("depuis la colonne 1, droite")
        << six << 1 << flDroite << "C A " << QList<int>{0, 1, Intact, 4};
    QTest::newRow("depuis la colonne 1, gauche")
        << six << 1 << flGauche << " A C" << QList<int>{0, 4, Intact, 1};
    QTest::newRow("depuis la colonne 4, droite")
        << six << 4 << flDroite << "C A " << QList<int>{0, 1, Intact, 4};
    QTest::newRow("depuis la colonne 4, gauche")
        << six << 4 << flGauche << " A C" << QList<int>{0, 4, Intact, 1};
    QTest::newRow("sans case noire, droite")
        << QStringList{"AB_DE"} << 2 << flDroite << "AB DE" << QList<int>{0, 0, Intact, 4};
    QTest::newRow("sans case noire, gauche")
        << QStringList{"AB_DE"} << 0 << flGauche << "ED BA" << QList<int>{0, 4, Intact, 0};
    // From a black cell the zone begins at the next cell. Here cell 2 is black too, so the zone is
    // empty, written as a start (2) one step past the end (1).
    QTest::newRow("noire suivie d'une noire")
        << QStringList{"A##B"} << 1 << flDroite << "" << QList<int>{0, 2, Intact, 1};
    QTest::newRow("noire en dernière colonne")
        << QStringList{"AB_#"} << 3 << flDroite << "" << QList<int>{0, 4, Intact, 3};
    // The same empty zone towards the left: the start falls to -1, one step beyond the end at 0.
    QTest::newRow("noire en colonne 0, vers la gauche")
        << QStringList{"#AB"} << 0 << flGauche << "" << QList<int>{0, -1, Intact, 0};
    QTest::newRow("noire au milieu, vers la gauche")
        << QStringList{"_AB#CD"} << 3 << flGauche << "BA " << QList<int>{0, 2, Intact, 0};
    QTest::newRow("noire au milieu, vers la droite")
        << QStringList{"_AB#CD"} << 3 << flDroite << "CD" << QList<int>{0, 4, Intact, 5};
    QTest::newRow("case seule entre deux noires")
        << QStringList{"#Q#"} << 1 << flDroite << "Q" << QList<int>{0, 1, Intact, 1};
    QTest::newRow("case vide seule") << QStringList{"#_#"} << 1 << flGauche << " "
                                     << QList<int>{0, 1, Intact, 1};
    QTest::newRow("vidée et jamais écrite")
        << QStringList{"_~A"} << 2 << flDroite << "  A" << QList<int>{0, 0, Intact, 2};
    const QStringList colonne = {"#", "#", "_", "_", "_", "_", "#", "_"};
    // With one column, the cell number is the row. Rows 2 to 5 lie between the black cells 1 and
    // 6; going up they start at 5 and end at 2, and this time ColFin is the untouched bound.
    QTest::newRow("colonne vers le haut") << colonne << 3 << flHaut << "    " << QList<int>{5, 0, 2, Intact};
    QTest::newRow("colonne vers le bas") << colonne << 5 << flBas << "    " << QList<int>{2, 0, 5, Intact};
    // Two columns: cell 3 is row 1, column 1. The search must step by whole rows, reading A, B, C,
    // E, and the black cell in column 0 must not stop it.
    QTest::newRow("colonne d'une grille large")
        << QStringList{"XA", "#B", "_C", "DE"} << 3 << flBas << "ABCE" << QList<int>{0, 1, 3, Intact};
}

void TestZone::masque()
{
    QFETCH(QStringList, grille);
    QFETCH(int, active);
    QFETCH(OrienType, sens);
    QFETCH(QString, masque);
    QFETCH(QList<int>, bornes);
    // Starting all four at the sentinel shows which bounds the search wrote, and that the one it
    // must leave alone still holds 99.
    BornesZone b{Intact, Intact, Intact, Intact};
    const auto [axe, s] = AxeEtSens(sens);
    QCOMPARE(RechercherMasque(Grille(grille), active, axe, s, b), masque);
    // Les deux bornes de départ prennent toujours la case active avant d'être corrigées sur l'axe parcouru.
    QCOMPARE((QList<int>{b.LigDeb, b.ColDeb, b.LigFin, b.ColFin}), bornes);
}

void TestZone::placement_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<OrienType>("sens");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<QList<int>>("bornes");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QList<int>>("cases"); // où tombe chaque lettre, dans l'ordre du mot

    // Colonne de 8 lignes (une colonne) : CHAT de la ligne 5 à la ligne 2, vers le haut.
    QTest::newRow("CHAT vers le haut")
        << 3 << flHaut << 1 << QList<int>{5, 0, 2, 77} << "CHAT" << QList<int>{5, 4, 3, 2};
    // Ligne de 10 colonnes : CHAT de la colonne 7 à la colonne 4, vers la gauche.
    QTest::newRow("CHAT vers la gauche")
        << 15 << flGauche << 10 << QList<int>{1, 7, 77, 4} << "CHAT" << QList<int>{17, 16, 15, 14};
    QTest::newRow("vers la droite") << 21 << flDroite << 10 << QList<int>{2, 1, 77, 4} << "CHAT"
                                    << QList<int>{21, 22, 23, 24};
    // Cell 4 of a three-column grid is row 1, column 1, but the word starts at row 0 of the
    // bounds: 0 * 3 + 1 = 1, then 3 more for each letter.
    QTest::newRow("vers le bas, grille de 3 colonnes")
        << 4 << flBas << 3 << QList<int>{0, 1, 3, 77} << "CHAT" << QList<int>{1, 4, 7, 10};
    // The start (10) is already past the end (9), so not even a one-letter word may produce a
    // write.
    QTest::newRow("zone vide vers la droite")
        << 9 << flDroite << 10 << QList<int>{0, 10, 77, 9} << "A" << QList<int>{};
    QTest::newRow("zone vide vers la gauche")
        << 0 << flGauche << 10 << QList<int>{0, -1, 77, 0} << "A" << QList<int>{};
}

void TestZone::placement()
{
    QFETCH(int, active);
    QFETCH(OrienType, sens);
    QFETCH(int, colonnes);
    QFETCH(QList<int>, bornes);
    QFETCH(QString, mot);
    QFETCH(QList<int>, cases);
    const BornesZone b{bornes[0], bornes[1], bornes[2], bornes[3]};
    // Latin-1 gives one byte per letter, so byte i is the letter expected in write i.
    const QByteArray lettres = mot.toLatin1();
    const auto ecritures = PlacerMot(active, sens, colonnes, b, lettres);
    // Checked before the loop: a failed QCOMPARE leaves the function, so the indexing below stays
    // within range.
    QCOMPARE(int(ecritures.size()), int(cases.size()));
    for (int i = 0; i < cases.size(); ++i) {
        QCOMPARE(ecritures[std::size_t(i)].first, cases[i]);
        QCOMPARE(int(ecritures[std::size_t(i)].second), int(lettres[i]));
    }
}

void TestZone::motPlusCourtQueLaZone()
{
    // Une ligne du lexique au nombre faux : le mot s'arrête avant la fin de la zone, rien n'est lu au-delà.
    const BornesZone b{0, 0, 77, 5};
    // The zone covers columns 0 to 5 but the word has two letters: two writes are expected, the
    // last at cell 1.
    const auto ecritures = PlacerMot(2, flDroite, 6, b, QByteArrayView("AB"));
    QCOMPARE(int(ecritures.size()), 2);
    QCOMPARE(ecritures.back().first, 1);
}

QTEST_APPLESS_MAIN(TestZone)
#include "test_zone.moc"
