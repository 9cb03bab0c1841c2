/*
 * Checks one grid cell by feeding it key codes and reading back both its stored content and the
 * pixels of its image. Before each test a new view is built over the restarted grid, and cells
 * made by NouvelleCase refer to both. Arrows are temporary: they cover the content until a timer
 * run by the view removes them, so those tests must let the event loop turn. The cursor column
 * TCase::cX is static, so it is shared by cells and read just after a cursor is drawn.
 */
#include "classetcase.h"
#include "noyau/grilleeditee.h"
#include "vuegrille.h"

#include <QFontMetrics>
#include <QTest>
#include <memory>

namespace {
// qRgb gives full opacity and comparisons are exact, so a grey pixel from text smoothing counts as
// neither black nor white.
const QRgb Blanc = qRgb(255, 255, 255);
const QRgb Noir = qRgb(0, 0, 0);
const QRgb Rouge = qRgb(255, 0, 0);

// Un trait de 2 pixels tombe d'un côté ou de l'autre du point donné : on regarde autour.
bool CouleurPres(const QImage &image, int x, int y, QRgb couleur)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            // Near an edge part of the 3 × 3 square falls outside the image, and reading a pixel
            // there is invalid; hence the contains test before pixel().
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && image.pixel(p) == couleur)
                return true;
        }
    return false;
}

// True for an empty image too, so the size has to be checked separately, as
// nouvelleCaseBlancheEtVide does.
bool ToutDeLaCouleur(const QImage &image, QRgb couleur)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != couleur)
                return false;
    return true;
}

// Both ends are included and must lie inside the image: 2 to 29 reads 28 pixels.
bool ColonneNoire(const QImage &image, int x, int de, int a)
{
    for (int y = de; y <= a; ++y)
        if (image.pixel(x, y) != Noir)
            return false;
    return true;
}

bool ColonneSans(const QImage &image, int x, QRgb couleur)
{
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) == couleur)
            return false;
    return true;
}

// The metrics are taken for the cell's own image, because 22 points make a different number of
// pixels at another resolution. Family and size must stay equal to those given to choisirPolice in
// init, or the expected cursor position drifts.
int LargeurTexte(const TCase &c, const QString &texte)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(22);
    const QImage image = c.Image();
    return QFontMetrics(police, &image).horizontalAdvance(texte);
}
} // namespace

class TestCase : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test, and around each row of a table. A slot
    // ending in _data fills the table for the slot of the same name.
    void init();
    void cleanup();
    void nouvelleCaseBlancheEtVide();
    void curseurAuCentre();
    void curseurADroiteDeLaLettre_data();
    void curseurADroiteDeLaLettre();
    void contenuSelonLeCode_data();
    void contenuSelonLeCode();
    void codeSansEffetSurCaseNoire_data();
    void codeSansEffetSurCaseNoire();
    void traitsDesFleches_data();
    void traitsDesFleches();
    void retourApresLaFleche_data();
    void retourApresLaFleche();
    void secondeFlecheNeRelancePasLaMinuterie();
    void caseDetruiteNeRecoitPasDeTic();

private:
    // Une petite grille et sa vue : la case tient son contenu de l'une, son aspect de l'autre.
    GrilleEditee grille;
    // Declared after the grid it refers to, so it is destroyed first.
    std::unique_ptr<VueGrille> vue;
    // Needs the view made by init. The number must stay below 20, the size of the 2 × 10 grid.
    std::unique_ptr<TCase> NouvelleCase(int numero = 7)
    {
        auto c = std::make_unique<TCase>(grille, *vue, numero);
        c->FillWhite();
        c->Set_Cursor(TCase::TCursorOff);
        return c;
    }
};

void TestCase::init()
{
    // The 20 spaces are the content of the 2 × 10 cells. The grid object serves every test, so it
    // is started again here to drop what the previous test left.
    grille.commencer(
        {{2, 10, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 1, 1}, QString(20, QLatin1Char(' ')), {}, {}},
        {}, true);
    vue = std::make_unique<VueGrille>(nullptr, grille);
    vue->resize(400, 100);
    // Cells of 30 pixels, 5 from the edge and 6 apart, so the step is 36: cell 7 begins at x = 5 +
    // 7 × 36 = 257.
    vue->poser(2, 10, 30, 5, 6);
    vue->choisirPolice(QStringLiteral("Arial"), 22);
}

void TestCase::cleanup()
{
    // Harmless when a test has already destroyed the view itself.
    vue.reset();
}

void TestCase::nouvelleCaseBlancheEtVide()
{
    auto c = NouvelleCase(7);
    // La vue seule la peint, à sa place dans le cadre ; un clic y revient à elle.
    QCOMPARE(c->Geometrie(), QRect(5 + 7 * 36, 5, 30, 30));
    QCOMPARE(vue->caseEn(c->Geometrie().center()), std::optional<std::int32_t>(7));
    QCOMPARE(c->NumeroDeCase(), 7);
    QCOMPARE(c->GetAfficher(), QStringLiteral(" "));
    QVERIFY(!c->GetFixe());
    // Le sens est celui de la grille, qui met toute case neuve vers la droite.
    QCOMPARE(c->GetOrientation(), flDroite);
    QVERIFY(!c->FlecheAffichee());
    QCOMPARE(c->Image().size(), QSize(30, 30));
    QVERIFY(ToutDeLaCouleur(c->Image(), Blanc));
}

void TestCase::curseurAuCentre()
{
    auto c = NouvelleCase();
    c->Set_Cursor(TCase::TCursorOn);
    const QImage &image = c->Image();
    // With no letter the cursor is a single column at 30 / 2 = 15, from row 2 to the bottom; row 1
    // and both neighbouring columns stay free of it.
    QVERIFY(ColonneNoire(image, 15, 2, 29));
    QCOMPARE(image.pixel(15, 1), Blanc);
    QVERIFY(ColonneSans(image, 14, Noir));
    QVERIFY(ColonneSans(image, 16, Noir));
    QCOMPARE(TCase::cX, 15);
    QCOMPARE(TCase::CY, 2);

    c->Set_Cursor(TCase::TCursorOff);
    QVERIFY(ToutDeLaCouleur(c->Image(), Blanc));
}

void TestCase::curseurADroiteDeLaLettre_data()
{
    QTest::addColumn<char>("lettre");
    QTest::newRow("I étroit") << 'I';
    QTest::newRow("M large") << 'M';
    QTest::newRow("W très large") << 'W';
}

void TestCase::curseurADroiteDeLaLettre()
{
    QFETCH(char, lettre);
    auto c = NouvelleCase();
    c->AddChar(static_cast<std::uint16_t>(lettre));
    QCOMPARE(c->GetAfficher(), QString(QLatin1Char(lettre)));
    const int w = LargeurTexte(*c, c->GetAfficher());
    const int gauche = (30 - w) / 2;

    // La lettre tient dans sa boîte centrée, en haut de la case.
    const QImage &image = c->Image();
    // -1 means no ink found yet. If nothing were drawn, premiereColonne would stay at -1 and fail
    // the comparison with gauche, which matters because premiereLigne < 10 alone would pass.
    int premiereColonne = -1, derniereColonne = -1, premiereLigne = -1;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (premiereColonne < 0)
                    premiereColonne = x;
                derniereColonne = x;
                if (premiereLigne < 0 || y < premiereLigne)
                    premiereLigne = y;
            }
    QVERIFY(premiereColonne >= gauche);
    QVERIFY(derniereColonne < gauche + w);
    QVERIFY2(premiereLigne < 10, "le haut du texte est en y = 0");

    c->Set_Cursor(TCase::TCursorOn);
    // One free column separates the letter's box from the cursor. For w = 18 the box covers
    // columns 6 to 23 and the cursor stands at 15 + 9 + 1 = 25.
    const int attendu = 15 + w / 2 + 1;
    QCOMPARE(TCase::cX, attendu);
    QVERIFY(ColonneNoire(c->Image(), attendu, 2, 29));

    // Effacer le curseur rend la lettre telle qu'elle était.
    c->Set_Cursor(TCase::TCursorOff);
    QVERIFY(ColonneSans(c->Image(), attendu, Noir));
}

void TestCase::contenuSelonLeCode_data()
{
    // These are key codes, not characters: 110 is "n" in ASCII but here it is the keypad point and
    // blackens the cell.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("afficher");
    QTest::addColumn<bool>("noir");
    QTest::addColumn<QRgb>("coin"); // couleur d'un coin de la case

    QTest::newRow("espace") << 32 << " " << false << Blanc;
    QTest::newRow("Suppr") << 46 << "." << true << Noir;
    QTest::newRow("point du pavé") << 110 << "." << true << Noir;
    QTest::newRow("point") << 190 << "." << true << Noir;
    QTest::newRow("A") << 65 << "A" << false << Blanc;
    QTest::newRow("Z") << 90 << "Z" << false << Blanc;
}

void TestCase::contenuSelonLeCode()
{
    QFETCH(int, code);
    QFETCH(QString, afficher);
    QFETCH(bool, noir);
    QFETCH(QRgb, coin);
    // Chaque état mène directement à chacun des autres.
    for (const int depart : {32, 46, 88}) {
        // A new cell for each start (empty, black, letter X), so that one transition cannot hide
        // the failure of another.
        auto c = NouvelleCase();
        c->AddChar(static_cast<std::uint16_t>(depart));
        c->AddChar(static_cast<std::uint16_t>(code));
        QCOMPARE(c->GetAfficher(), afficher);
        QCOMPARE(c->GetFixe(), noir);
        // Opposite corners lie outside the letter, so they show the background and prove that it
        // reaches the edges.
        QCOMPARE(c->Image().pixel(0, 0), coin);
        QCOMPARE(c->Image().pixel(29, 29), coin);
        QVERIFY(!c->FlecheAffichee());
    }
}

void TestCase::codeSansEffetSurCaseNoire_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("chiffre 0") << 48;
    QTest::newRow("a minuscule") << 97;
    QTest::newRow("touche de fonction") << 112;
}

void TestCase::codeSansEffetSurCaseNoire()
{
    QFETCH(int, code);
    auto c = NouvelleCase();
    c->AddChar(46);
    c->AddChar(static_cast<std::uint16_t>(code));
    QVERIFY(ToutDeLaCouleur(c->Image(), Noir));
    QCOMPARE(c->GetAfficher(), QStringLiteral("."));
    // The code leaves the picture and the "." alone but not this flag: 46 by itself gives true, 46
    // then 48 gives false. GetFixe therefore cannot be used alone to recognise a black cell.
    QVERIFY(!c->GetFixe());

    // Une minuscule n'est pas une lettre non plus sur une case vide.
    auto vide = NouvelleCase();
    vide->AddChar(static_cast<std::uint16_t>(code));
    QCOMPARE(vide->GetAfficher(), QStringLiteral(" "));
    QVERIFY(ToutDeLaCouleur(vide->Image(), Blanc));
}

void TestCase::traitsDesFleches_data()
{
    QTest::addColumn<int>("code");
    // The sixth point is halfway along one barb, which proves a line and not just its ends. For
    // the up arrow, from (15, 2) to (10, 10), the middle is (12.5, 6), written (12, 6).
    QTest::addColumn<QList<QPoint>>("traits"); // points rouges : bouts de la tige, milieu, bouts des barbes
    QTest::addColumn<QList<QPoint>>("blancs");
    QTest::addColumn<int>("sens");

    QTest::newRow("haut") << 38 << QList<QPoint>{{15, 2}, {15, 28}, {15, 20}, {10, 10}, {20, 10}, {12, 6}}
                          << QList<QPoint>{{5, 25}, {25, 25}, {5, 5}} << int(flHaut);
    QTest::newRow("bas") << 40 << QList<QPoint>{{15, 2}, {15, 28}, {15, 10}, {10, 20}, {20, 20}, {18, 24}}
                         << QList<QPoint>{{5, 5}, {25, 5}, {5, 25}} << int(flBas);
    QTest::newRow("gauche") << 37 << QList<QPoint>{{2, 15}, {28, 15}, {20, 15}, {10, 10}, {10, 20}, {6, 12}}
                            << QList<QPoint>{{25, 5}, {25, 25}, {5, 5}} << int(flGauche);
    QTest::newRow("droite") << 39 << QList<QPoint>{{2, 15}, {28, 15}, {10, 15}, {20, 10}, {20, 20}, {24, 18}}
                            << QList<QPoint>{{5, 5}, {5, 25}, {25, 5}} << int(flDroite);
}

void TestCase::traitsDesFleches()
{
    QFETCH(int, code);
    QFETCH(QList<QPoint>, traits);
    QFETCH(QList<QPoint>, blancs);
    QFETCH(int, sens);

    auto c = NouvelleCase();
    // A letter is placed first so that the arrow has something to cover.
    c->AddChar(65);
    c->AddChar(static_cast<std::uint16_t>(code));
    const QImage &image = c->Image();
    for (const QPoint &p : traits)
        QVERIFY2(CouleurPres(image, p.x(), p.y(), Rouge),
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    for (const QPoint &p : blancs)
        QCOMPARE(image.pixel(p), Blanc);
    // La flèche cache la lettre sans la changer.
    QCOMPARE(c->GetAfficher(), QStringLiteral("A"));
    QCOMPARE(int(c->GetOrientation()), sens);
    QVERIFY(c->FlecheAffichee());
}

void TestCase::retourApresLaFleche_data()
{
    QTest::addColumn<int>("contenu");
    QTest::addColumn<QString>("afficher");
    QTest::newRow("case vide : curseur au centre") << 32 << " ";
    QTest::newRow("lettre : sans curseur") << 72 << "H";
    QTest::newRow("case noire : noire de nouveau") << 46 << ".";
}

void TestCase::retourApresLaFleche()
{
    QFETCH(int, contenu);
    QFETCH(QString, afficher);

    auto c = NouvelleCase();
    c->AddChar(static_cast<std::uint16_t>(contenu));
    // Another number lets both cells live on the same view.
    auto temoin = NouvelleCase(8); // la même case sans flèche, pour comparer
    temoin->AddChar(static_cast<std::uint16_t>(contenu));

    c->AddChar(40);
    QVERIFY(c->FlecheAffichee());
    QVERIFY(CouleurPres(c->Image(), 15, 15, Rouge));
    // Runs the event loop so the timer can fire, and returns as soon as the arrow is gone; 4000 ms
    // is just the upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(!c->FlecheAffichee(), 4000);

    QCOMPARE(c->GetAfficher(), afficher);
    QCOMPARE(c->GetOrientation(), flBas);
    QCOMPARE(c->GetFixe(), contenu == 46);
    if (contenu == 32) {
        QVERIFY(ColonneNoire(c->Image(), 15, 2, 29));
        // An empty cell gets its cursor back with the end of the arrow, so the reference cell
        // needs one too before the images can match. A letter or a black cell comes back without
        // it.
        temoin->Set_Cursor(TCase::TCursorOn);
    }
    QCOMPARE(c->Image(), temoin->Image());
}

void TestCase::secondeFlecheNeRelancePasLaMinuterie()
{
    auto c = NouvelleCase();
    c->AddChar(37);
    // After 600 of the 1500 ms about 900 remain; the limit of 1000 leaves some margin yet stays
    // well below a restarted timer.
    QTest::qWait(600);
    c->AddChar(38);
    // Relancée, il lui resterait 1500 ms ; elle garde l'échéance de la première flèche.
    QVERIFY2(c->TempsRestantFleche() <= 1000, qPrintable(QString::number(c->TempsRestantFleche())));
    QVERIFY(CouleurPres(c->Image(), 10, 10, Rouge));
    // This point tells the arrows apart: the left arrow also has a barb ending at (10, 10), but
    // its other one ends at (10, 20).
    QVERIFY(CouleurPres(c->Image(), 20, 10, Rouge));
    QCOMPARE(c->GetOrientation(), flHaut);
    QTRY_VERIFY_WITH_TIMEOUT(!c->FlecheAffichee(), 4000);
    QVERIFY(ColonneNoire(c->Image(), 15, 2, 29));
}

void TestCase::caseDetruiteNeRecoitPasDeTic()
{
    auto c = NouvelleCase(12);
    c->AddChar(39);
    QVERIFY(c->FlecheAffichee());
    // La vue part avec sa minuterie : un tic sur une vue détruite serait un accès à de la mémoire libérée.
    vue.reset();
    // The cell outlives its view here, so this call must answer without using the view.
    QVERIFY(!c->FlecheAffichee());
    // Longer than the 1500 ms of an arrow, so a tick still pending would arrive during this wait.
    QTest::qWait(1800);
    c.reset();
}

// Creates the application object that widgets and fonts require. The .moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCase)
#include "test_case.moc"
