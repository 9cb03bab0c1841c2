/*
 * Checks how Qt keys become numeric key codes, and how those codes are then read through a map of
 * assigned keys. CodeVirtuel turns a Qt key and its modifiers into a number; TraduireTouche looks
 * for that number among the entries of a CarteTouches and answers with the fixed code of the
 * matching entry, or with the number itself when nothing matches. Slots ending in _data fill
 * tables that Qt Test feeds, row by row, to the slot of the same name. Tests share no state: each
 * works on a map freshly built by ParDefaut.
 */
#include "noyau/cartetouches.h"
#include "noyau/codestouches.h"

#include <QTest>

class TestTouches : public QObject {
    Q_OBJECT
private slots:
    void codeVirtuel_data();
    void codeVirtuel();
    void carteParDefaut();
    void traduction_data();
    void traduction();
    void premiereEntreeEgaleGagne();
};

// The keypad flag separates keys that share one Qt code: Key_0 gives 48 alone but 96 with the
// flag, and Key_2 with the flag gives 96 + 2 = 98.
void TestTouches::codeVirtuel_data()
{
    QTest::addColumn<int>("cle");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("code");

    const int sans = Qt::NoModifier;
    const int pave = Qt::KeypadModifier;
    QTest::newRow("a minuscule ou majuscule") << int(Qt::Key_A) << sans << 65;
    QTest::newRow("Z avec Ctrl") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 90;
    QTest::newRow("M avec Maj") << int(Qt::Key_M) << int(Qt::ShiftModifier) << 77;
    QTest::newRow("chiffre 0") << int(Qt::Key_0) << sans << 48;
    QTest::newRow("chiffre 9") << int(Qt::Key_9) << sans << 57;
    QTest::newRow("pavé 0, Verr Num") << int(Qt::Key_0) << pave << 96;
    QTest::newRow("pavé 2, Verr Num") << int(Qt::Key_2) << pave << 98;
    QTest::newRow("pavé 4, Verr Num") << int(Qt::Key_4) << pave << 100;
    QTest::newRow("pavé 6, Verr Num") << int(Qt::Key_6) << pave << 102;
    QTest::newRow("pavé 8, Verr Num") << int(Qt::Key_8) << pave << 104;
    QTest::newRow("pavé 9, Verr Num") << int(Qt::Key_9) << pave << 105;
    QTest::newRow("pavé point, Verr Num") << int(Qt::Key_Period) << pave << 110;
    QTest::newRow("pavé virgule, Verr Num") << int(Qt::Key_Comma) << pave << 110;
    // With Num Lock off the keypad sends arrow keys. The flag must then change nothing: Key_Left
    // gives 37 here, as it does for the ordinary arrow below.
    QTest::newRow("pavé 4 sans Verr Num") << int(Qt::Key_Left) << pave << 37;
    QTest::newRow("pavé 8 sans Verr Num") << int(Qt::Key_Up) << pave << 38;
    QTest::newRow("pavé 6 sans Verr Num") << int(Qt::Key_Right) << pave << 39;
    QTest::newRow("pavé 2 sans Verr Num") << int(Qt::Key_Down) << pave << 40;
    QTest::newRow("pavé point sans Verr Num") << int(Qt::Key_Delete) << pave << 46;
    QTest::newRow("pavé 0 sans Verr Num") << int(Qt::Key_Insert) << pave << 45;
    QTest::newRow("pavé 5 sans Verr Num") << int(Qt::Key_Clear) << pave << 12;
    QTest::newRow("Suppr") << int(Qt::Key_Delete) << sans << 46;
    QTest::newRow("Inser") << int(Qt::Key_Insert) << sans << 45;
    QTest::newRow("Espace") << int(Qt::Key_Space) << sans << 32;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << sans << 9;
    QTest::newRow("Retour arrière") << int(Qt::Key_Backspace) << sans << 8;
    QTest::newRow("gauche") << int(Qt::Key_Left) << sans << 37;
    QTest::newRow("haut") << int(Qt::Key_Up) << sans << 38;
    QTest::newRow("droite") << int(Qt::Key_Right) << sans << 39;
    QTest::newRow("bas") << int(Qt::Key_Down) << sans << 40;
    QTest::newRow("F1") << int(Qt::Key_F1) << sans << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << sans << 123;
    QTest::newRow("Verr Num") << int(Qt::Key_NumLock) << sans << 144;
    QTest::newRow("point du clavier") << int(Qt::Key_Period) << sans << 190;
    // Period and semicolon share a key on AZERTY, so both must give 190: the code follows the key,
    // not the character.
    QTest::newRow("point-virgule AZERTY") << int(Qt::Key_Semicolon) << sans << 190;
    QTest::newRow("Ctrl seule") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 17;
    // Same principle: é sits on the key of the digit 2, whose code is 50.
    QTest::newRow("é de la rangée du haut") << int(Qt::Key_Eacute) << sans << 50;
    // A key without a code gives 0, a value that no map entry may capture.
    QTest::newRow("touche morte") << int(Qt::Key_Dead_Circumflex) << sans << 0;
}

void TestTouches::codeVirtuel()
{
    QFETCH(int, cle);
    QFETCH(int, modificateurs);
    QFETCH(int, code);
    QCOMPARE(int(CodeVirtuel(cle, Qt::KeyboardModifiers(modificateurs))), code);
}

void TestTouches::carteParDefaut()
{
    const CarteTouches c = CarteTouches::ParDefaut();
    const QList<int> codes = {c.RgToucheSuppr,   c.RgToucheInsert,   c.RgToucheEspace,    c.RgToucheTab,
                              c.RgToucheBksp,    c.RgTouchePoint,    c.RgTouchePointPave, c.RgToucheFlGauche,
                              c.RgToucheFlHaut,  c.RgToucheFlDroite, c.RgToucheFlBas,     c.RgToucheFl4Pave,
                              c.RgToucheFl8Pave, c.RgToucheFl6Pave,  c.RgToucheFl2Pave};
    // The expected numbers follow the order of the list above, so a swapped pair of fields fails
    // too.
    QCOMPARE(codes, (QList<int>{46, 45, 32, 9, 8, 190, 110, 37, 38, 39, 40, 100, 104, 102, 98}));
    // First and last names pin the two ends of the entry table, whose order decides which entry
    // wins a tie.
    QCOMPARE(QString::fromLatin1(EntreesCarte.front().nomValeur), QStringLiteral("ToucheSuppr"));
    QCOMPARE(QString::fromLatin1(EntreesCarte.back().nomValeur), QStringLiteral("ToucheFl2Pave"));
}

void TestTouches::traduction_data()
{
    QTest::addColumn<int>("recu");
    QTest::addColumn<int>("traduit");
    // The default map assigns 100 to the keypad left arrow, so 100 matches that entry and comes
    // out as 37, the code of the plain arrow.
    QTest::newRow("pavé 4 en gauche") << 100 << 37;
    QTest::newRow("pavé 8 en haut") << 104 << 38;
    QTest::newRow("pavé 6 en droite") << 102 << 39;
    QTest::newRow("pavé 2 en bas") << 98 << 40;
    QTest::newRow("point inchangé") << 190 << 190;
    QTest::newRow("lettre inchangée") << 65 << 65;
    QTest::newRow("code inconnu inchangé") << 17 << 17;
}

void TestTouches::traduction()
{
    QFETCH(int, recu);
    QFETCH(int, traduit);
    QCOMPARE(int(TraduireTouche(std::uint16_t(recu), CarteTouches::ParDefaut())), traduit);
}

void TestTouches::premiereEntreeEgaleGagne()
{
    // Un clavier sans pavé : Suppr et Inser confiées à d'autres touches.
    CarteTouches c = CarteTouches::ParDefaut();
    c.RgToucheInsert = 113; // F2
    c.RgToucheEspace = 113; // la même, plus loin dans l'ordre : perd
    // Both entries hold 113. Insert is met first, so the answer is its fixed code 45 and not 32,
    // the one for space.
    QCOMPARE(int(TraduireTouche(113, c)), 45);
    // Les codes fixes marchent encore quand leur fonction est sur une autre touche.
    QCOMPARE(int(TraduireTouche(45, c)), 45);
    // Une entrée sans touche (0) ne capte pas une touche sans code.
    c.RgToucheSuppr = 0;
    // If 0 were compared like any other code, it would match the emptied delete entry and come out
    // as 46.
    QCOMPARE(int(TraduireTouche(0, c)), 0);
}

// No application object is created: these tests need neither a window nor an event loop.
QTEST_APPLESS_MAIN(TestTouches)
#include "test_touches.moc"
