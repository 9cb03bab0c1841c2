/*
 * Drives the keyboard setup from both ends: the storage that loads and saves the key codes, and
 * the TForm5 dialog that learns them by having each key pressed twice. Tests of the dialog alone
 * go through Boite, while tests of the whole path open it from the menu of a TForm1, with a
 * scripted action queued beforehand to play the user. Sequence supplies the strokes, and Codes and
 * Stockes read the result back from memory and from the ini file in one common order, so that both
 * can be compared with Defauts.
 */
#include "appellexique.h"
#include "configclavier.h"
#include "grilleessai.h"
#include "noyau/stockagetouches.h"

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// Follows the order of EntreesCarte, not that of the dialog: 110 sits here at index 6, whereas
// CcTouches holds it at index 10, after the four arrows. A list written for one order fails
// against the other.
const QList<int> Defauts = {46, 45, 32, 9, 8, 190, 110, 37, 38, 39, 40, 100, 104, 102, 98};

QList<int> Codes(const CarteTouches &c)
{
    QList<int> codes;
    // Each table entry holds a pointer to a member of CarteTouches, so the table alone fixes which
    // field lands at which index.
    for (const EntreeCarte &e : EntreesCarte)
        codes << c.*e.variable;
    return codes;
}

QList<int> Stockes(const QString &fichier)
{
    QSettings reglages(fichier, QSettings::IniFormat);
    QList<int> codes;
    // A missing entry reads as -1, which is no code in Defauts, so a value that was not written
    // shows up as a mismatch instead of passing for a stored 0.
    for (const EntreeCarte &e : EntreesCarte)
        codes << reglages.value(QStringLiteral("Quadri/") + QLatin1String(e.nomValeur), -1).toInt();
    return codes;
}

// Une touche de la séquence, par sa touche Qt (et le pavé numérique s'il le faut).
struct Frappe {
    Qt::Key cle;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
};

// Les touches par défaut dans l'ordre de la boîte, Verr Num allumé ou éteint.
QList<Frappe> Sequence(bool verrNum)
{
    const Qt::KeyboardModifiers pave = Qt::KeypadModifier;
    QList<Frappe> f = {{Qt::Key_Delete},    {Qt::Key_Insert}, {Qt::Key_Space}, {Qt::Key_Tab},
                       {Qt::Key_Backspace}, {Qt::Key_Period}, {Qt::Key_Left},  {Qt::Key_Up},
                       {Qt::Key_Right},     {Qt::Key_Down}};
    if (verrNum)
        f += QList<Frappe>{{Qt::Key_Period, pave},
                           {Qt::Key_4, pave},
                           {Qt::Key_8, pave},
                           {Qt::Key_6, pave},
                           {Qt::Key_2, pave}};
    else
        f += QList<Frappe>{{Qt::Key_Delete, pave},
                           {Qt::Key_Left, pave},
                           {Qt::Key_Up, pave},
                           {Qt::Key_Right, pave},
                           {Qt::Key_Down, pave}};
    return f;
}

// La boîte, affichée, et ses frappes réelles.
struct Boite {
    // Must stay declared before f: members are built in declaration order, and the constructor of
    // f is handed this object.
    DialoguesScriptes dialogues;
    TForm5 f{nullptr, dialogues};
    Boite()
    {
        f.show();
        (void)QTest::qWaitForWindowExposed(&f);
    }
    void frapper(const Frappe &t) { QTest::keyClick(&f, t.cle, t.mod); }
    void deuxFois(const Frappe &t)
    {
        frapper(t);
        frapper(t);
    }
};
} // namespace

class TestClavier : public QObject {
    Q_OBJECT
private slots:
    void premierLancementEnregistreLesDefauts();
    void lancementSuivantCharge();
    void valeursAbsentesOuFausses();
    void stockageImpossibleSignaleUneFois();
    void traductionSurLaFenetre();
    void boiteALOuverture();
    void sequenceParDefautVerrNumAllume();
    void sequenceVerrNumEteint();
    void verrNumEntreFrappeEtConfirmation();
    void frappesDifferentes();
    void paveAbsentCinqFois();
    void paveConfirmeSaufLeDernier();
    void fermetureAnnuleTout();
    void memeToucheInsertEspace();
    void parametrageParLaFenetre();

private:
    // Shared by all the tests of the class and deleted with the test object. Each test takes file
    // names of its own, otherwise a test expecting a first launch could find settings left by
    // another.
    QTemporaryDir dossier;
    QString fichier(const char *nom) const { return dossier.filePath(QString::fromLatin1(nom)); }
};

void TestClavier::premierLancementEnregistreLesDefauts()
{
    const QString f = fichier("premier.ini");
    DialoguesScriptes dialogues;
    TForm1 fenetre(dialogues, {}, StockageTouches(f));
    QCOMPARE(Codes(fenetre.Carte()), Defauts);
    QCOMPARE(Stockes(f), Defauts);
    QVERIFY(dialogues.erreurs.isEmpty());
}

void TestClavier::lancementSuivantCharge()
{
    const QString f = fichier("suivant.ini");
    {
        // The inner block matters: QSettings writes its pending values when it is destroyed, so
        // the file is complete before the window below loads it.
        QSettings reglages(f, QSettings::IniFormat);
        for (const EntreeCarte &e : EntreesCarte)
            reglages.setValue(QStringLiteral("Quadri/") + QLatin1String(e.nomValeur), e.parDefaut);
        reglages.setValue(QStringLiteral("Quadri/ToucheInsert"), 113);
        reglages.setValue(QStringLiteral("Quadri/ToucheFl2Pave"), 0);
    }
    DialoguesScriptes dialogues;
    TForm1 fenetre(dialogues, {}, StockageTouches(f));
    QCOMPARE(fenetre.Carte().RgToucheInsert, 113);
    QCOMPARE(fenetre.Carte().RgToucheFl2Pave, 0); // un 0 enregistré reste 0
    QCOMPARE(fenetre.Carte().RgToucheSuppr, 46);
}

void TestClavier::valeursAbsentesOuFausses()
{
    const QString f = fichier("fausses.ini");
    {
        QSettings reglages(f, QSettings::IniFormat);
        reglages.setValue(QStringLiteral("Quadri/ToucheSuppr"), 47);
        reglages.setValue(QStringLiteral("Quadri/ToucheInsert"), QStringLiteral("F2"));
        // Well formed as a number but above 2147483647, the largest 32-bit signed value, so the
        // conversion to int fails just as it does for the text "F2".
        reglages.setValue(QStringLiteral("Quadri/ToucheEspace"), QStringLiteral("99999999999"));
        reglages.setValue(QStringLiteral("Quadri/ToucheTab"), QStringList{"9", "10"});
    }
    CarteTouches carte = CarteTouches::ParDefaut();
    // Differs on purpose from the default of 8, and the file has no entry for it. Finding 7 after
    // loading proves that the field was left alone and not reset to its default.
    carte.RgToucheBksp = 7;
    QVERIFY(StockageTouches(f).ChargerRegistre(carte));
    QCOMPARE(carte.RgToucheSuppr, 47);
    // Une valeur qui n'est pas un entier de 32 bits compte comme absente : la variable garde la sienne.
    QCOMPARE(carte.RgToucheInsert, 45);
    QCOMPARE(carte.RgToucheEspace, 32);
    QCOMPARE(carte.RgToucheTab, 9);
    QCOMPARE(carte.RgToucheBksp, 7);
    // Sans la clé, rien n'est chargé.
    QVERIFY(!StockageTouches(fichier("absent.ini")).ChargerRegistre(carte));
}

void TestClavier::stockageImpossibleSignaleUneFois()
{
    // Le dossier du fichier est un fichier : rien ne peut y être écrit.
    const QString bloque = fichier("bloque");
    // Creates an empty file under the name that the settings path then uses as a folder, which
    // makes the write fail whatever the rights of the user running the tests.
    QFile(bloque).open(QIODevice::WriteOnly);
    const QString f = bloque + "/Quadri.ini";
    DialoguesScriptes dialogues;
    TForm1 fenetre(dialogues, {}, StockageTouches(f));
    QCOMPARE(Codes(fenetre.Carte()), Defauts);
    QCOMPARE(dialogues.erreurs.size(), 1);
    QVERIFY(dialogues.erreurs.first().contains(QStringLiteral("n'a pas pu être enregistrée")));
    // Un second échec, après le paramétrage, n'est plus répété.
    dialogues.actionsModales.enqueue([](QDialog &boite) {
        auto &f5 = dynamic_cast<TForm5 &>(boite);
        f5.show();
        // Plays the first ten keys twice each, then refuses the five keypad keys with the button,
        // which completes the fifteen steps.
        for (int i = 0; i < 10; ++i)
            for (const Frappe &t : {Sequence(true).at(i), Sequence(true).at(i)})
                QTest::keyClick(&f5, t.cle, t.mod);
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(f5.btPaveAbsent, Qt::LeftButton);
        return f5.result();
    });
    // The script has to be queued before this call, because the dialog is opened and played to its
    // end inside it.
    fenetre.Menus().MenuParamClavier->trigger();
    QCOMPARE(dialogues.erreurs.size(), 1);
    // The new setup applies in memory even though it could not be saved: the keypad point went
    // from 110 to 0.
    QCOMPARE(fenetre.Carte().RgTouchePointPave, 0);
}

void TestClavier::traductionSurLaFenetre()
{
    const QString f = fichier("traduction.ini");
    {
        QSettings reglages(f, QSettings::IniFormat);
        for (const EntreeCarte &e : EntreesCarte)
            reglages.setValue(QStringLiteral("Quadri/") + QLatin1String(e.nomValeur), e.parDefaut);
        reglages.setValue(QStringLiteral("Quadri/ToucheInsert"), 113); // F2
    }
    DialoguesScriptes dialogues;
    TForm1 fenetre(dialogues, {}, StockageTouches(f));
    fenetre.show();
    dialogues.actionsModales.enqueue(RemplirPreferences("20", "20"));
    fenetre.Menus().MenuNouveau->trigger();
    int aides = 0;
    // Counts the dialogs that really are a TForm3, since the cast of a pointer gives null for
    // another type, then cancels. One copy is queued for each of the two keys pressed below.
    const auto compter = [&aides](QDialog &boite) {
        aides += dynamic_cast<TForm3 *>(&boite) != nullptr;
        return ResultatAnnuler;
    };
    dialogues.actionsModales.enqueue(compter);
    dialogues.actionsModales.enqueue(compter);
    QTest::keyClick(&fenetre, Qt::Key_F2);
    QTest::keyClick(&fenetre, Qt::Key_Insert);
    QCOMPARE(aides, 2);

    // Pavé 4, 8, 6, 2 comme flèches ; la même touche sur deux entrées va à la première.
    QTest::keyClick(&fenetre, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(fenetre.tabCase()[0]->GetOrientation(), flBas);
    fenetre.Carte().RgToucheEspace = 113;
    QTest::keyClick(&fenetre, Qt::Key_A);
    // The grid is 20 by 20 and the direction is now downwards, so typing in cell 0 moves one full
    // row: 0 + 20 = 20.
    QCOMPARE(fenetre.Session().grille().caseActive(), 20);
    QTest::keyClick(&fenetre, Qt::Key_Up); // remonte en écrivant vers le haut
    fenetre.Carte().RgToucheSuppr = 0;
    QCOMPARE(int(TraduireTouche(0, fenetre.Carte())), 0); // un 0 ne correspond jamais
}

void TestClavier::boiteALOuverture()
{
    Boite b;
    QCOMPARE(b.f.windowTitle(), QStringLiteral("Paramétrage clavier"));
    QCOMPARE(b.f.size(), QSize(665, 117));
    QCOMPARE(b.f.Label1->pos(), QPoint(16, 24));
    QCOMPARE(b.f.Label1->font().pixelSize(), 21);
    QCOMPARE(b.f.Label1->text(), QStringLiteral("Veuillez appuyer sur la touche Suppr --> "));
    QCOMPARE(b.f.Label2->pos(), QPoint(616, 35));
    QCOMPARE(b.f.Label2->text(), QStringLiteral("?"));
    QCOMPARE(b.f.btPaveAbsent->geometry(), QRect(72, 87, 168, 25));
    QVERIFY(!b.f.btPaveAbsent->isVisible());
    const SequenceClavier &s = b.f.Sequence();
    // These positions index CcTouches: arrows at 6 to 9, the keypad point at 10, its digits at 11
    // to 14. Moving one shifts the codes checked by the tests below.
    QCOMPARE((QList<int>{s.Sup, s.Ga, s.Ha, s.Dr, s.Ba, s.Pav, s.T4, s.T8, s.T6, s.T2}),
             (QList<int>{0, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    for (const QString &invite : SequenceClavier::TabloInvites)
        QVERIFY(invite.endsWith(QLatin1Char(' ')));
    // Échap, Entrée et Tab sont des touches à apprendre : la boîte reste ouverte.
    b.frapper({Qt::Key_Escape});
    QVERIFY(b.f.isVisible());
    QCOMPARE(b.f.Label2->text(), QStringLiteral("27"));
    QCOMPARE(b.f.Label1->text(), QStringLiteral("Veuillez confirmer la touche Suppr --> "));
}

void TestClavier::sequenceParDefautVerrNumAllume()
{
    Boite b;
    for (const Frappe &t : Sequence(true))
        b.deuxFois(t);
    QCOMPARE(b.f.result(), ResultatOk);
    QVERIFY(!b.f.isVisible());
    const auto &c = b.f.Sequence().CcTouches;
    // The codes come in the order of the prompts, hence 110 after the arrows, unlike in Defauts.
    QCOMPARE(QList<int>(c.begin(), c.end()),
             (QList<int>{46, 45, 32, 9, 8, 190, 37, 38, 39, 40, 110, 100, 104, 102, 98}));
    QVERIFY(b.dialogues.messages.isEmpty());
}

void TestClavier::sequenceVerrNumEteint()
{
    Boite b;
    for (const Frappe &t : Sequence(false))
        b.deuxFois(t);
    // Checked after all fifteen pairs have been sent: a single message, the dialog still open on
    // its first step, and none of the learned codes kept.
    QCOMPARE(b.dialogues.messages, QStringList{"Vous n'êtes pas en Ver Num du Pavé numérique. Recommencez"});
    QVERIFY(b.f.isVisible());
    QCOMPARE(b.f.Sequence().ToucheActive, 0);
    QCOMPARE(b.f.Label1->text(), QStringLiteral("Veuillez appuyer sur la touche Suppr --> "));
    const auto &c = b.f.Sequence().CcTouches;
    QVERIFY(std::all_of(c.begin(), c.end(), [](int v) { return v == 0; }));
}

void TestClavier::verrNumEntreFrappeEtConfirmation()
{
    Boite b;
    // Num Lock is not learned as a key. It leaves the "?" in place here, and further down it
    // neither replaces the 46 awaiting confirmation nor counts as a differing second stroke.
    b.frapper({Qt::Key_NumLock});
    QCOMPARE(b.f.Label2->text(), QStringLiteral("?"));
    b.frapper({Qt::Key_Delete});
    b.frapper({Qt::Key_NumLock});
    QCOMPARE(b.f.Label2->text(), QStringLiteral("46"));
    QVERIFY(b.f.Sequence().DeuxiemeFois);
    b.frapper({Qt::Key_Delete});
    QCOMPARE(b.f.Sequence().CcTouches[0], 46);
    QCOMPARE(b.f.Sequence().ToucheActive, 1);
}

void TestClavier::frappesDifferentes()
{
    Boite b;
    b.frapper({Qt::Key_Delete});
    b.frapper({Qt::Key_Insert});
    QCOMPARE(b.dialogues.messages, QStringList{"Erreur : les deux frappes ne sont pas identiques"});
    QCOMPARE(b.f.Sequence().ToucheActive, 0);
    // A mismatch stores nothing and stays on the same step, so the user starts that key again and
    // keeps the earlier ones.
    QCOMPARE(b.f.Sequence().CcTouches[0], 0);
    QCOMPARE(b.f.Label1->text(), QStringLiteral("Veuillez appuyer sur la touche Suppr --> "));
    QCOMPARE(b.f.Label2->text(), QStringLiteral("46")); // le code refusé reste jusqu'à la frappe suivante
}

void TestClavier::paveAbsentCinqFois()
{
    Boite b;
    for (int i = 0; i < 10; ++i)
        b.deuxFois(Sequence(true).at(i));
    QVERIFY(b.f.btPaveAbsent->isVisible());
    b.frapper({Qt::Key_Period, Qt::KeypadModifier}); // une frappe en attente, abandonnée par le bouton
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(b.f.btPaveAbsent, Qt::LeftButton);
    QCOMPARE(b.f.result(), ResultatOk);
    const auto &c = b.f.Sequence().CcTouches;
    // Five zeros also show that the pending keypad stroke was dropped: had it been kept, index 10
    // would hold 110.
    QCOMPARE(QList<int>(c.begin() + 10, c.end()), (QList<int>{0, 0, 0, 0, 0}));
    QVERIFY(b.dialogues.messages.isEmpty());
}

void TestClavier::paveConfirmeSaufLeDernier()
{
    Boite b;
    // Stops one key short of fifteen, so a single click on the button fills index 14 with 0 and
    // leaves the 102 confirmed just before it.
    for (int i = 0; i < 14; ++i)
        b.deuxFois(Sequence(true).at(i));
    QTest::mouseClick(b.f.btPaveAbsent, Qt::LeftButton);
    QCOMPARE(b.f.result(), ResultatOk);
    QCOMPARE(b.f.Sequence().CcTouches[13], 102);
    QCOMPARE(b.f.Sequence().CcTouches[14], 0);
}

void TestClavier::fermetureAnnuleTout()
{
    const QString f = fichier("fermeture.ini");
    DialoguesScriptes dialogues;
    TForm1 fenetre(dialogues, {}, StockageTouches(f));
    // Read after the window has been built, because its first launch writes the defaults; the
    // bytes compared at the end therefore include them.
    const QByteArray avant = [&] {
        QFile lu(f);
        lu.open(QIODevice::ReadOnly);
        return lu.readAll();
    }();
    // Closes at the start, after a lone first stroke, in the middle of the fourth key, and one
    // stroke before the end: 29 is fourteen full pairs plus one, out of 30.
    for (int frappes : {0, 1, 7, 29}) {
        dialogues.actionsModales.enqueue([frappes](QDialog &boite) {
            auto &f5 = dynamic_cast<TForm5 &>(boite);
            f5.show();
            const QList<Frappe> s = Sequence(true);
            for (int i = 0; i < frappes; ++i)
                QTest::keyClick(&f5, s.at(i / 2).cle, s.at(i / 2).mod);
            f5.close();
            return f5.result();
        });
        fenetre.Menus().MenuParamClavier->trigger();
    }
    QCOMPARE(Codes(fenetre.Carte()), Defauts);
    QFile lu(f);
    lu.open(QIODevice::ReadOnly);
    QCOMPARE(lu.readAll(), avant);
    QVERIFY(dialogues.messages.isEmpty());
}

void TestClavier::memeToucheInsertEspace()
{
    Boite b;
    QList<Frappe> s = Sequence(true);
    // Space now answers both the Insert and the Space prompts. The dialog accepts the duplicate
    // and stores 32 at both places.
    s[1] = {Qt::Key_Space};
    for (const Frappe &t : s)
        b.deuxFois(t);
    QCOMPARE(b.f.result(), ResultatOk);
    QCOMPARE(b.f.Sequence().CcTouches[1], 32);
    QCOMPARE(b.f.Sequence().CcTouches[2], 32);
}

void TestClavier::parametrageParLaFenetre()
{
    const QString f = fichier("parametrage.ini");
    DialoguesScriptes dialogues;
    TForm1 fenetre(dialogues, {}, StockageTouches(f));
    dialogues.actionsModales.enqueue([](QDialog &boite) {
        auto &f5 = dynamic_cast<TForm5 &>(boite);
        f5.show();
        QList<Frappe> s = Sequence(true);
        s[1] = {Qt::Key_F2}; // l'aide du lexique sur F2
        for (const Frappe &t : s) {
            QTest::keyClick(&f5, t.cle, t.mod);
            QTest::keyClick(&f5, t.cle, t.mod);
        }
        return f5.result();
    });
    fenetre.Menus().MenuParamClavier->trigger();
    QCOMPARE(dialogues.messages, QStringList{"Configuration terminée ; merci."});
    QList<int> attendus = Defauts;
    // Index 1 is Insert in both orders, so F2, whose code is 113, is expected at the same index as
    // the stroke replaced above.
    attendus[1] = 113;
    QCOMPARE(Codes(fenetre.Carte()), attendus);
    QCOMPARE(Stockes(f), attendus);
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
