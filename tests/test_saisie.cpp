/*
 * Drives the crossword window with simulated key presses and mouse clicks, then checks the cell
 * contents, the active cell, the cursor, the writing direction, the modified flag and the undo
 * history. Each test builds its own grid fixture or window, so no state passes from one test to
 * the next and their order does not matter. Cells are numbered row by row from 0, and the
 * fixture's default grid is 20 by 20: cell 45 is row 2, column 5. Table-driven tests take their
 * rows from the companion function with the same name plus _data. Keys go either through the
 * fixture's helpers or, when the exact text and modifiers matter, as raw press and release events.
 */
#include "grilleessai.h"

// Qt Test stores column values by meta-type, so a custom type has to be declared before addColumn
// and QFETCH can carry it.
Q_DECLARE_METATYPE(OrienType)

namespace {
// La touche qu'un clavier français donne pour ce caractère, avec son texte, comme sous X11.
void Frapper(QWidget *fenetre, QChar c)
{
    Qt::Key cle = Qt::Key_unknown;
    // Plain ASCII letters get the key of their capital, so both 'a' and 'A' give Key_A, and only
    // the text keeps the case. The test on 128 comes first because isLetter is also true for
    // accented letters, for which the subtraction from 'A' would give a meaningless key.
    if (c.unicode() < 128 && c.isLetter())
        cle = Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
    else if (c == QChar(0xE9))
        cle = Qt::Key_Eacute;
    else if (c == QChar(0xE8))
        cle = Qt::Key_Egrave;
    else if (c == QChar(0xE0))
        cle = Qt::Key_Agrave;
    else if (c == QChar(0xE7))
        cle = Qt::Key_Ccedilla;
    else if (c == QChar(0xF9))
        cle = Qt::Key_Ugrave;
    else if (c == QChar(0xEA))
        cle = Qt::Key_Ecircumflex;
    // Characters outside the chain above, such as œ, ß or the capital É, go out as Key_unknown, so
    // the receiver can recognise them only by their text. No modifier is sent even for capitals,
    // as happens with Caps Lock on.
    QTest::sendKeyEvent(QTest::Press, fenetre, cle, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, fenetre, cle, QString(c), Qt::NoModifier);
}

// Un appui ou un relâchement comme le serveur X le donne avec un clavier français (relevé sous Xvfb avec
// « setxkbmap fr ») : une touche morte n'a pas de texte, AltGr arrive comme Qt::Key_AltGr.
struct Geste {
    // One value per argument of QTest::sendKeyEvent, so a list of these can be replayed event by
    // event. Press and release are separate entries because some sequences overlap, such as a
    // letter struck while AltGr is held.
    QTest::KeyAction action;
    Qt::Key cle;
    QString texte;
    // The modifiers this very event reports, not a running state: in the rows below Shift's own
    // press carries ShiftModifier while its release carries none.
    Qt::KeyboardModifiers mod;
};
using Gestes = QList<Geste>;

// A full stroke with identical key, text and modifiers on both events. The default empty text is
// what a dead key or a lone modifier sends. Strokes can be joined with + because the result is a
// QList.
Gestes Clic(Qt::Key cle, const QString &texte = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    return {{QTest::Press, cle, texte, mod}, {QTest::Release, cle, texte, mod}};
}
} // namespace
// These declarations specialise a Qt template, so they must stand at global scope, after the
// unnamed namespace has closed and once Gestes is a complete type.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Gestes)

class TestSaisie : public QObject {
    Q_OBJECT
private slots:
    void lettresQuiAvancent();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs it first to
    // build the rows, so both names must be changed together.
    void toucheSansEffetNeModifiePas_data();
    void toucheSansEffetNeModifiePas();
    void arretEnDerniereColonneSansCurseur();
    void flecheSurCaseVideTourneSeulement();
    void flecheSurLettreAvanceEtTransmetLeSens();
    void paveNumeriqueCommeFleches_data();
    void paveNumeriqueCommeFleches();
    void casesNoires_data();
    void casesNoires();
    void espaceSurUneLettre();
    void retourArriereSurUneLettre();
    void retourArriereDerriereUneLettre();
    void retourArriereContreUneCaseNoire();
    void retourArriereSurUneCaseNoire();
    void chiffreSurUneCaseNoire();
    void majBloqueCtrlNon();
    void tabulation_data();
    void tabulation();
    void inserEffaceSeulementLeCurseur();
    void clicDroitChoisitLaCaseEtTourneLaFlecheDuCoin();
    void sansGrilleLesTouchesNeFontRien();
    void lettresDUnClavierFrancais_data();
    void lettresDUnClavierFrancais();
    void demiTouchesDUnClavierFrancais_data();
    void demiTouchesDUnClavierFrancais();
};

void TestSaisie::lettresQuiAvancent()
{
    GrilleEssai g;
    g.taper("MOT");
    // The bounds of contenu are inclusive: cells 0 to 3 give four characters, the three letters
    // and the blank cell where the cursor now waits.
    QCOMPARE(g.contenu(0, 3), QStringLiteral("MOT "));
    QCOMPARE(g.f->Session().grille().caseActive(), 3);
    QVERIFY(g.curseurAuMilieu(3));
    QVERIFY(!g.curseurAuMilieu(0));
    QVERIFY(g.f->Session().grille().modifiee());
}

void TestSaisie::arretEnDerniereColonneSansCurseur()
{
    GrilleEssai g;
    // Cell 18 is the last but one of the first row. L goes to 18 and A to 19, and there the
    // advance stops instead of wrapping to cell 20.
    g.cliquer(18);
    g.taper("LA");
    QCOMPARE(g.contenu(18, 19), QStringLiteral("LA"));
    QCOMPARE(g.f->Session().grille().caseActive(), 19);
    // La lettre est là, seule : aucun trait de curseur à sa droite.
    const QImage &image = g.c(19).Image();
    // Scans the whole pixel column three from the right edge. Every pixel has to be white, so a
    // cursor stroke of any height there makes the test fail.
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(image.pixel(image.width() - 3, y), qRgb(255, 255, 255));
}

void TestSaisie::flecheSurCaseVideTourneSeulement()
{
    GrilleEssai g;
    g.cliquer(45);
    g.touche(Qt::Key_Left);
    // On an empty cell the first arrow press only changes the direction; the active cell has to
    // stay at 45.
    QCOMPARE(g.f->Session().grille().caseActive(), 45);
    QCOMPARE(g.c(45).GetOrientation(), flGauche);
    QVERIFY(g.c(45).FlecheAffichee());
    QCOMPARE(g.f->OrienActuelle(), flGauche);
    // Aucun document ne garde le sens : il n'y a rien à enregistrer.
    QVERIFY(!g.f->Session().grille().modifiee());
    // The arrow is shown only for a while and then gives way to the cursor. The macro keeps the
    // event loop running while it waits, which a timer needs in order to fire; a plain QVERIFY
    // here would run too early.
    QTRY_VERIFY_WITH_TIMEOUT(!g.c(45).FlecheAffichee(), 4000);
    QVERIFY(g.curseurAuMilieu(45));
}

void TestSaisie::flecheSurLettreAvanceEtTransmetLeSens()
{
    GrilleEssai g;
    g.cliquer(45);
    g.taper("E");
    // Typing E moved the active cell on to 46, so the test clicks back on 45 to have the arrow act
    // on a filled cell.
    g.cliquer(45);
    g.touche(Qt::Key_Left);
    QCOMPARE(g.f->Session().grille().caseActive(), 44);
    QCOMPARE(g.c(44).GetOrientation(), flGauche);
    QCOMPARE(g.c(45).GetAfficher(), QStringLiteral("E"));
    // Le sens suit désormais la nouvelle case : on écrit vers la gauche.
    g.taper("TE");
    // With the direction to the left, T lands in 44 and E in 43, and 42 becomes active. Read from
    // left to right, cells 42 to 45 therefore give a blank, then E, T and the first E.
    QCOMPARE(g.contenu(42, 45), QStringLiteral(" ETE"));
    QCOMPARE(g.f->Session().grille().caseActive(), 42);
}

void TestSaisie::paveNumeriqueCommeFleches_data()
{
    QTest::addColumn<Qt::Key>("cle");
    QTest::addColumn<OrienType>("sens");
    QTest::newRow("pavé 4") << Qt::Key_4 << flGauche;
    QTest::newRow("pavé 8") << Qt::Key_8 << flHaut;
    QTest::newRow("pavé 6") << Qt::Key_6 << flDroite;
    QTest::newRow("pavé 2") << Qt::Key_2 << flBas;
}

void TestSaisie::paveNumeriqueCommeFleches()
{
    QFETCH(Qt::Key, cle);
    QFETCH(OrienType, sens);
    GrilleEssai g;
    g.cliquer(45);
    g.touche(Qt::Key_Up); // pour partir d'un autre sens que la droite
    // KeypadModifier is what makes the digit act as an arrow. Without it a digit moves one cell
    // on, as the 5 in toucheSansEffetNeModifiePas does.
    g.touche(cle, Qt::KeypadModifier);
    QCOMPARE(g.c(45).GetOrientation(), sens);
    QCOMPARE(g.c(45).GetAfficher(), QStringLiteral(" "));
    QCOMPARE(g.f->Session().grille().caseActive(), 45);
}

void TestSaisie::casesNoires_data()
{
    QTest::addColumn<Qt::Key>("cle");
    // Modifiers travel as int, a type Qt Test can store without a declaration, and are turned back
    // into flags when the key is sent.
    QTest::addColumn<int>("modificateurs");
    QTest::newRow("Suppr") << Qt::Key_Delete << int(Qt::NoModifier);
    QTest::newRow("point") << Qt::Key_Period << int(Qt::NoModifier);
    QTest::newRow("point-virgule AZERTY") << Qt::Key_Semicolon << int(Qt::NoModifier);
    QTest::newRow("point du pavé") << Qt::Key_Period << int(Qt::KeypadModifier);
}

void TestSaisie::casesNoires()
{
    QFETCH(Qt::Key, cle);
    QFETCH(int, modificateurs);
    GrilleEssai g;
    g.touche(cle, Qt::KeyboardModifiers(modificateurs));
    // A black cell shows in three ways that must agree: the fixed flag, the "." as its content and
    // the black pixels of its image.
    QVERIFY(g.c(0).GetFixe());
    QCOMPARE(g.c(0).GetAfficher(), QStringLiteral("."));
    QCOMPARE(g.c(0).Image().pixel(3, 3), qRgb(0, 0, 0));
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    QVERIFY(g.curseurAuMilieu(1));
}

void TestSaisie::espaceSurUneLettre()
{
    GrilleEssai g;
    g.taper("AB");
    g.cliquer(0);
    g.touche(Qt::Key_Space);
    QCOMPARE(g.contenu(0, 1), QStringLiteral(" B"));
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
}

void TestSaisie::retourArriereSurUneLettre()
{
    GrilleEssai g;
    g.taper("AB");
    g.cliquer(1);
    // On a filled cell Backspace clears that cell and stays there. It steps back only when the
    // active cell is empty, as the next test shows, or black.
    g.touche(Qt::Key_Backspace);
    QCOMPARE(g.contenu(0, 1), QStringLiteral("A "));
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    QVERIFY(g.curseurAuMilieu(1));
}

void TestSaisie::retourArriereDerriereUneLettre()
{
    GrilleEssai g;
    g.cliquer(20);
    g.taper("A");
    QCOMPARE(g.f->Session().grille().caseActive(), 21);
    g.touche(Qt::Key_Backspace);
    QCOMPARE(g.c(20).GetAfficher(), QStringLiteral(" "));
    QCOMPARE(g.f->Session().grille().caseActive(), 20);
    QVERIFY(g.curseurAuMilieu(20));
}

void TestSaisie::retourArriereContreUneCaseNoire()
{
    GrilleEssai g;
    g.cliquer(20);
    g.touche(Qt::Key_Delete);
    // Read after Delete has blackened cell 20 and moved to 21, so the later comparison measures
    // Backspace alone.
    const int pas = g.f->Session().historique().nombre();
    g.touche(Qt::Key_Backspace);
    QCOMPARE(g.f->Session().grille().caseActive(), 21);
    QVERIFY(g.c(20).GetFixe());
    QCOMPARE(g.f->Session().historique().nombre(), pas); // rien n'a changé
}

void TestSaisie::retourArriereSurUneCaseNoire()
{
    GrilleEssai g;
    g.taper("AB");
    g.touche(Qt::Key_Delete); // case 2 noire, curseur en 3
    g.cliquer(2);
    // From a black cell Backspace steps to the previous cell and clears it: B disappears from cell
    // 1, while cell 2 stays black.
    g.touche(Qt::Key_Backspace);
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    QCOMPARE(g.contenu(0, 2), QStringLiteral("A ."));
    QVERIFY(g.c(2).GetFixe());
}

void TestSaisie::chiffreSurUneCaseNoire()
{
    GrilleEssai g;
    g.touche(Qt::Key_Delete);
    g.cliquer(0);
    g.touche(Qt::Key_7);
    QCOMPARE(g.c(0).GetAfficher(), QStringLiteral("."));
    QCOMPARE(g.c(0).Image().pixel(3, 3), qRgb(0, 0, 0));
    // The digit removes only the fixed flag; the "." and the black image remain. Backspace goes by
    // the flag, which is why it can enter this cell below but is stopped in
    // retourArriereContreUneCaseNoire.
    QVERIFY(!g.c(0).GetFixe());
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    // Elle ne compte plus comme noire : le retour arrière y va et la vide.
    g.touche(Qt::Key_Backspace);
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
    QCOMPARE(g.c(0).GetAfficher(), QStringLiteral(" "));
}

// Entrée, un chiffre, une touche de fonction avancent d'une case sans rien changer à la grille : Quitter
// n'a rien à demander.
void TestSaisie::toucheSansEffetNeModifiePas_data()
{
    QTest::addColumn<Qt::Key>("cle");
    QTest::newRow("Entrée") << Qt::Key_Return;
    QTest::newRow("chiffre") << Qt::Key_5;
    QTest::newRow("F5") << Qt::Key_F5;
    QTest::newRow("Échap") << Qt::Key_Escape;
}

void TestSaisie::toucheSansEffetNeModifiePas()
{
    QFETCH(Qt::Key, cle);
    GrilleEssai g;
    g.touche(cle);
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    QVERIFY(!g.f->Session().grille().modifiee());
    // Closing takes the same path as quitting: with an unmodified grid no question may be asked,
    // and the window has to be hidden at once.
    g.f->close();
    QVERIFY(g.dialogues.questions.isEmpty());
    QVERIFY(!g.f->isVisible());
}

void TestSaisie::majBloqueCtrlNon()
{
    GrilleEssai g;
    g.touche(Qt::Key_A, Qt::ShiftModifier);
    g.touche(Qt::Key_Delete, Qt::ShiftModifier);
    // Shift held with a key blocks it entirely: no letter, no black cell and no move, so both
    // strokes leave cell 0 active.
    QCOMPARE(g.contenu(0, 1), QStringLiteral("  "));
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
    QVERIFY(!g.f->Session().grille().modifiee());
    QVERIFY(g.curseurAuMilieu(0));

    // La touche Ctrl elle-même est une touche comme une autre : elle avance d'une case, puis A s'écrit.
    g.touche(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(g.contenu(0, 2), QStringLiteral(" A "));
    QCOMPARE(g.f->Session().grille().caseActive(), 2);
}

void TestSaisie::tabulation_data()
{
    QTest::addColumn<Qt::Key>("fleche"); // posée sur la case vide 47 pour choisir le sens
    QTest::addColumn<int>("arrivee");
    // Cell 47 is row 2, column 7. By row, Tab goes to row 3, cells 60 to 79, and the direction
    // picks the end where writing starts. By column, it goes to column 8, from cell 8 at the top
    // to 388 (19 * 20 + 8) at the bottom.
    QTest::newRow("droite : début de la ligne suivante") << Qt::Key_Right << 60;
    QTest::newRow("gauche : fin de la ligne suivante") << Qt::Key_Left << 79;
    QTest::newRow("bas : haut de la colonne suivante") << Qt::Key_Down << 8;
    QTest::newRow("haut : bas de la colonne suivante") << Qt::Key_Up << 388;
}

void TestSaisie::tabulation()
{
    QFETCH(Qt::Key, fleche);
    QFETCH(int, arrivee);
    GrilleEssai g;
    g.cliquer(47);
    g.touche(fleche);
    // Read from the cell after the arrow has turned it, because the cell reached by Tab must take
    // over this direction.
    const OrienType sens = g.c(47).GetOrientation();
    const QString cases = g.f->Session().grille().document().cases;
    g.touche(Qt::Key_Tab);
    QCOMPARE(g.f->Session().grille().caseActive(), arrivee);
    QCOMPARE(g.c(arrivee).GetOrientation(), sens);
    QVERIFY(g.curseurAuMilieu(arrivee));
    QCOMPARE(g.f->Session().grille().document().cases, cases);

    // Dans la dernière ligne ou la dernière colonne, Tab ne bouge pas.
    const int bord = (sens == flDroite || sens == flGauche) ? 390 : 59;
    g.cliquer(bord);
    g.touche(fleche); // case vide : la flèche tourne seulement son sens
    g.touche(Qt::Key_Tab);
    QCOMPARE(g.f->Session().grille().caseActive(), bord);
}

void TestSaisie::inserEffaceSeulementLeCurseur()
{
    GrilleEssai g;
    // Insert hides the cursor without moving the active cell, so the position and the visible
    // cursor are separate states.
    g.touche(Qt::Key_Insert);
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
    QVERIFY(!g.f->Session().grille().modifiee());
    QVERIFY(!g.curseurAuMilieu(0));
    QCOMPARE(g.c(0).GetAfficher(), QStringLiteral(" "));
}

void TestSaisie::clicDroitChoisitLaCaseEtTourneLaFlecheDuCoin()
{
    GrilleEssai g;
    g.cliquer(50);
    g.touche(Qt::Key_Down);
    g.cliquer(0);
    // Direction belongs to each cell: 50 was turned downwards, yet selecting 0 shows right again.
    // The right click must then bring back the direction kept by 50.
    QCOMPARE(g.f->OrienActuelle(), flDroite);
    const int pas = g.f->Session().historique().nombre();

    g.cliquer(50, Qt::RightButton);
    QCOMPARE(g.f->Session().grille().caseActive(), 50);
    QCOMPARE(g.f->OrienActuelle(), flBas);
    QCOMPARE(g.c(50).GetCoordX(), 4);
    QCOMPARE(g.c(50).GetCoordY(), 6);
    QVERIFY(!g.curseurAuMilieu(0));
    QCOMPARE(g.f->Session().historique().nombre(), pas);
}

void TestSaisie::sansGrilleLesTouchesNeFontRien()
{
    // Declared before the window so that it is destroyed after it. The form is built directly,
    // without the fixture, because the test needs a window that holds no grid.
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    for (Qt::Key cle : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_Left})
        QTest::keyClick(&f, cle);
    QVERIFY(!f.Session().grille().modifiee());
    QVERIFY(!f.Session().grille().existe());
}

void TestSaisie::lettresDUnClavierFrancais_data()
{
    QTest::addColumn<QString>("frappe");
    // The expected text is padded to ten characters, since it is compared with the whole row of a
    // 1 by 10 grid. The active cell counts written cells, not keystrokes: four characters in
    // "cœur" lead to cell 5.
    QTest::addColumn<QString>("cases");
    QTest::addColumn<int>("active");
    QTest::newRow("école") << QStringLiteral("école") << "ECOLE     " << 5;
    QTest::newRow("cœur : œ en deux cases") << QStringLiteral("cœur") << "COEUR     " << 5;
    QTest::newRow("toutes les voyelles accentuées") << QStringLiteral("èêëàâäîï") << "EEEAAAII  " << 8;
    QTest::newRow("et les autres") << QStringLiteral("ôöùûüÿç") << "OOUUUYC   " << 7;
    QTest::newRow("capitales (Verr Maj)") << QStringLiteral("ÉÇŒÆ") << "ECOEAE    " << 6;
    QTest::newRow("une lettre sans place avance sans écrire") << QStringLiteral("aßb") << "A B       " << 3;
}

// Les lettres d'un clavier français, par de vraies touches : leur capitale sans accent, œ et æ en deux cases,
// chacune d'un seul pas d'Annuler.
void TestSaisie::lettresDUnClavierFrancais()
{
    QFETCH(QString, frappe);
    QFETCH(QString, cases);
    QFETCH(int, active);
    GrilleEssai g(1, 10);
    for (const QChar c : frappe)
        Frapper(g.f.get(), c);
    QCOMPARE(g.contenu(0, 9), cases);
    QCOMPARE(g.f->Session().grille().caseActive(), active);
    QCOMPARE(g.f->Session().grille().document().cases, cases);
    // Only the row with a lowercase œ enters here. C is in 0, OE in 1 and 2, U in 3 and R in 4, so
    // undoing R, U and then OE leaves C alone and makes cell 1 active again.
    if (frappe.contains(QChar(0x153))) {
        // « cœur » : r, u, puis les deux cases de œ d'un seul coup.
        for (int pas = 0; pas < 3; ++pas)
            g.touche(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.contenu(0, 9), QStringLiteral("C         "));
        QCOMPARE(g.f->Session().grille().caseActive(), 1);
    }
}

void TestSaisie::demiTouchesDUnClavierFrancais_data()
{
    const Qt::KeyboardModifiers altGr = Qt::GroupSwitchModifier;
    const Qt::KeyboardModifiers maj = Qt::ShiftModifier;
    QTest::addColumn<Gestes>("gestes");
    // The length of this text is also the number of cells the gestures must advance, so a single
    // blank means one step without writing and an empty text means no step.
    QTest::addColumn<QString>("cases");
    QTest::addColumn<int>("pas"); // les pas d'Annuler de ces gestes
    QTest::newRow("^ puis e") << Clic(Qt::Key_Dead_Circumflex) + Clic(Qt::Key_E, "e") << "E" << 1;
    QTest::newRow("^ puis ê composé par le système")
        << Clic(Qt::Key_Dead_Circumflex) + Clic(Qt::Key_E, QStringLiteral("ê")) << "E" << 1;
    // Shift is let go before the dead key, so that key is pressed as Dead_Diaeresis but released
    // as Dead_Circumflex. A press and its release cannot be matched by key code.
    QTest::newRow("¨ (Maj+^) puis i")
        << Gestes{{QTest::Press, Qt::Key_Shift, {}, maj},
                  {QTest::Press, Qt::Key_Dead_Diaeresis, {}, maj},
                  {QTest::Release, Qt::Key_Shift, {}, Qt::NoModifier},
                  {QTest::Release, Qt::Key_Dead_Circumflex, {}, Qt::NoModifier}} +
               Clic(Qt::Key_I, "i")
        << "I" << 1;
    QTest::newRow("AltGr+o d'une disposition à œ")
        << Gestes{{QTest::Press, Qt::Key_AltGr, {}, altGr},
                  {QTest::Press, Qt::Key_unknown, QStringLiteral("œ"), altGr},
                  {QTest::Release, Qt::Key_unknown, QStringLiteral("œ"), altGr},
                  {QTest::Release, Qt::Key_AltGr, {}, Qt::NoModifier}}
        << "OE" << 1;
    QTest::newRow("AltGr+o du clavier de base : ø")
        << Gestes{{QTest::Press, Qt::Key_AltGr, {}, altGr},
                  {QTest::Press, Qt::Key_Ooblique, QStringLiteral("ø"), altGr},
                  {QTest::Release, Qt::Key_Ooblique, QStringLiteral("ø"), altGr},
                  {QTest::Release, Qt::Key_AltGr, {}, Qt::NoModifier}}
        << "O" << 1;
    // Ctrl pressed alone moves one cell on, as the "Ctrl seule" row expects. When Alt and a
    // character follow, that step must not remain: the result is OE with no blank cell before it.
    QTest::newRow("AltGr+o sous Windows : Ctrl puis Alt")
        << Gestes{{QTest::Press, Qt::Key_Control, {}, Qt::ControlModifier},
                  {QTest::Press, Qt::Key_Alt, {}, Qt::ControlModifier | Qt::AltModifier},
                  {QTest::Press, Qt::Key_O, QStringLiteral("œ"), Qt::ControlModifier | Qt::AltModifier},
                  {QTest::Release, Qt::Key_O, QStringLiteral("œ"), Qt::ControlModifier | Qt::AltModifier},
                  {QTest::Release, Qt::Key_Alt, {}, Qt::ControlModifier},
                  {QTest::Release, Qt::Key_Control, {}, Qt::NoModifier}}
        << "OE" << 1;
    QTest::newRow("une touche morte seule") << Clic(Qt::Key_Dead_Circumflex) << "" << 0;
    QTest::newRow("AltGr seule") << Clic(Qt::Key_AltGr, {}, altGr) << "" << 0;
    // Les touches qui gardent leur sens : Ctrl et Verr Maj avancent d'une case sans rien écrire, Maj rien.
    QTest::newRow("Ctrl seule") << Clic(Qt::Key_Control, {}, Qt::ControlModifier) << " " << 0;
    QTest::newRow("Verr Maj") << Clic(Qt::Key_CapsLock) << " " << 0;
    QTest::newRow("Maj seule") << Clic(Qt::Key_Shift, {}, maj) << "" << 0;
}

// Entre A B et C : une demi-touche ne bouge ni ne marque rien, le caractère qu'elle commence s'écrit d'un
// pas.
void TestSaisie::demiTouchesDUnClavierFrancais()
{
    QFETCH(Gestes, gestes);
    QFETCH(QString, cases);
    QFETCH(int, pas);
    // Sur une grille neuve : rien de marqué tant que rien n'est écrit.
    GrilleEssai neuve(1, 10);
    for (const Geste &geste : gestes)
        QTest::sendKeyEvent(geste.action, neuve.f.get(), geste.cle, geste.texte, geste.mod);
    QCOMPARE(neuve.f->Session().grille().caseActive(), int(cases.size()));
    // Moving on is not a change: for Ctrl alone the text is one blank, so the active cell becomes
    // 1 while the grid stays unmodified.
    QCOMPARE(neuve.f->Session().grille().modifiee(), !cases.trimmed().isEmpty());

    GrilleEssai g(1, 10);
    g.taper("AB");
    // Taken after AB, so only the steps added by the gestures are counted.
    const int avant = g.f->Session().historique().nombre();
    for (const Geste &geste : gestes)
        QTest::sendKeyEvent(geste.action, g.f.get(), geste.cle, geste.texte, geste.mod);
    QCOMPARE(g.f->Session().grille().caseActive(), 2 + int(cases.size()));
    QCOMPARE(g.f->Session().historique().nombre(), avant + pas);
    g.taper("C");
    // For OE the active cell is 4 before C is typed and the row reads ABOEC. For Ctrl alone the C
    // leaves a gap after AB, and for a lone dead key it follows directly.
    const QString attendu = QStringLiteral("AB") + cases + QStringLiteral("C");
    QCOMPARE(g.contenu(0, 9), attendu.leftJustified(10));
    // Un seul Annuler ôte le caractère de deux cases.
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    // The first undo removes C. The second removes what the gestures wrote and leaves AB or, if
    // they added no step, reaches back to B and leaves A.
    QCOMPARE(g.contenu(0, 9), (pas ? QStringLiteral("AB") : QStringLiteral("A")).leftJustified(10));
}

// Provides a main with the application object that widgets need. The .moc include that follows is
// required because a class with Q_OBJECT is defined in this .cpp rather than in a header.
QTEST_MAIN(TestSaisie)
#include "test_saisie.moc"
