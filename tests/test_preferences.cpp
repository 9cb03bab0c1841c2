/*
 * Checks the choice of grid size and numbering styles, first as a plain function on four texts,
 * then through the window with simulated clicks and keys. VerifierPreferences returns a message,
 * empty on success, and records the accepted values in an EtatPreferences. The PeutFermer flag of
 * that state also decides whether a TForm2 lets itself be closed. The state lives outside the
 * window, so the outcome in one window still counts in the next. DialoguesScriptes collects the
 * messages in a list that the tests read back.
 */
#include "dialoguesscriptes.h"
#include "noyau/typesgrille.h"
#include "parametres.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void verification_data();
    void verification();
    void libelleInconnuGardeLeStylePrecedent();
    void contenuALOuverture();
    void okAccepteEtFerme();
    void okRefuseGardeLaSaisieEtLaBoiteOuverte();
    void fermetureRefuseeTantQuAucunBoutonNAServi();
    void peutFermerPasseDUnAffichageALAutre();
};

// The four texts stand in the order in which VerifierPreferences takes them, and an empty message
// means that they are accepted.
void TestPreferences::verification_data()
{
    QTest::addColumn<QString>("lignes");
    QTest::addColumn<QString>("colonnes");
    QTest::addColumn<QString>("chLigs");
    QTest::addColumn<QString>("chCols");
    QTest::addColumn<QString>("message");

    const QString arabes = QStringLiteral("Chiffres arabes");
    const QString romains = QStringLiteral("Chiffres romains");
    const QString lettres = QStringLiteral("Lettres");
    const QString depasseRomains = QStringLiteral("Les chiffres romains ne peuvent dépasser 20");
    const QString depasseLettres = QStringLiteral("Les lettres ne peuvent dépasser 26");
    const QString bornesLignes = QStringLiteral("Le nombre de lignes doit être compris entre 1 et 30");
    const QString bornesColonnes = QStringLiteral("Le nombre de colonnes doit être compris entre 1 et 30");

    QTest::newRow("contenu d'ouverture") << "20"
                                         << "20" << arabes << arabes << "";
    // Both numbers are wrong but one message comes back, the one for the columns: a later failure
    // replaces an earlier one.
    QTest::newRow("deux nombres vides") << ""
                                        << "" << arabes << arabes << "NbCols erronée";
    QTest::newRow("lignes abc") << "abc"
                                << "10" << arabes << arabes << "NbLigs erronée";
    QTest::newRow("colonnes 12abc") << "12"
                                    << "12abc" << arabes << arabes << "NbCols erronée";
    // Above 2147483647, so the conversion to a 32-bit int fails and the text counts as wrong, not
    // as out of bounds.
    QTest::newRow("lignes hors de 32 bits") << "99999999999"
                                            << "10" << arabes << arabes << "NbLigs erronée";
    QTest::newRow("chiffrage lignes vide") << "20"
                                           << "20"
                                           << "" << arabes << "ChiffrageLigs vide";
    QTest::newRow("chiffrage colonnes vide") << "20"
                                             << "20" << arabes << ""
                                             << "ChiffargeCol vide";
    // Columns win here too. The message is compared letter for letter, so its spelling is part of
    // what is expected.
    QTest::newRow("deux chiffrages vides") << "20"
                                           << "20"
                                           << ""
                                           << ""
                                           << "ChiffargeCol vide";
    // A number that cannot be read outranks an empty style, even when the two are on different
    // axes.
    QTest::newRow("chiffrage vide et colonnes fausses") << "20"
                                                        << "x"
                                                        << "" << arabes << "NbCols erronée";
    QTest::newRow("21 lignes romaines") << "21"
                                        << "20" << romains << arabes << depasseRomains;
    // The limits are inclusive: 20 passes in Roman numerals and 21 does not; likewise 26 and 27
    // for letters.
    QTest::newRow("20 lignes romaines") << "20"
                                        << "20" << romains << arabes << "";
    QTest::newRow("21 colonnes romaines") << "20"
                                          << "21" << arabes << romains << depasseRomains;
    QTest::newRow("27 colonnes en lettres") << "20"
                                            << "27" << arabes << lettres << depasseLettres;
    QTest::newRow("26 colonnes en lettres") << "20"
                                            << "26" << arabes << lettres << "";
    QTest::newRow("27 lignes en lettres") << "27"
                                          << "20" << lettres << arabes << depasseLettres;
    // Both axes exceed their limit, and the message for letters is the one that remains.
    QTest::newRow("le dernier échec l'emporte") << "30"
                                                << "30" << romains << lettres << depasseLettres;
    // The styles are swapped between the axes and the message is still the one for letters. The
    // order of the two checks thus follows the style, Roman first and letters after, and not rows
    // before columns.
    QTest::newRow("romains l'emporte sur la ligne") << "30"
                                                    << "30" << lettres << romains << depasseLettres;
    QTest::newRow("zéro ligne") << "0"
                                << "20" << arabes << arabes << bornesLignes;
    QTest::newRow("lignes négatives") << "-3"
                                      << "20" << arabes << arabes << bornesLignes;
    QTest::newRow("31 colonnes") << "20"
                                 << "31" << arabes << arabes << bornesColonnes;
    // 0 is out of bounds for the rows, but the unreadable column number has the last word.
    QTest::newRow("bornes puis colonnes fausses") << "0"
                                                  << "abc" << arabes << arabes << "NbCols erronée";
    // Surrounding spaces and a plus sign are accepted: the state must then hold 12 rows and 7
    // columns.
    QTest::newRow("espaces autour du nombre") << " 12 "
                                              << "+7" << arabes << arabes << "";
    // The label must match in full, and a fresh state has no earlier style to fall back on, so the
    // input is refused. libelleInconnuGardeLeStylePrecedent() shows the other case.
    QTest::newRow("style inconnu sans style antérieur")
        << "20"
        << "20" << QStringLiteral("Chiffres") << arabes
        << "Chiffrage des lignes inconnu : choisissez Chiffres arabes, Chiffres romains ou Lettres";
    // Labels are compared with regard to case: « lettres » is not « Lettres ».
    QTest::newRow("style en minuscules") << "20"
                                         << "20" << arabes << QStringLiteral("lettres")
                                         << "Chiffrage des colonnes inconnu : choisissez Chiffres arabes, "
                                            "Chiffres romains ou Lettres";
}

void TestPreferences::verification()
{
    QFETCH(QString, lignes);
    QFETCH(QString, colonnes);
    QFETCH(QString, chLigs);
    QFETCH(QString, chCols);
    QFETCH(QString, message);

    // A new state for each row of the table; a style kept from the row before would let unknown
    // labels through.
    EtatPreferences etat;
    QCOMPARE(VerifierPreferences({lignes, colonnes, chLigs, chCols}, etat), message);
    // The flag follows the result both ways: an accepted input allows closing, a refused one
    // forbids it.
    QCOMPARE(etat.PeutFermer, message.isEmpty());
    // The stored values are checked after a success alone; nothing is asserted about them after a
    // refusal.
    if (message.isEmpty()) {
        QCOMPARE(etat.NmbLigs, lignes.trimmed().toInt());
        QCOMPARE(etat.NmbCols, colonnes.trimmed().toInt());
        QCOMPARE(etat.ChLigs, StyleDuLibelle(chLigs));
        QCOMPARE(etat.ChCols, StyleDuLibelle(chCols));
    }
}

void TestPreferences::libelleInconnuGardeLeStylePrecedent()
{
    // One state goes through three calls. The first stores Roman rows and lettered columns; the
    // second changes the numbers, and its unknown row label leaves Roman in place; the third is
    // refused because 21 rows exceed the 20 allowed for that kept style.
    EtatPreferences etat;
    QCOMPARE(VerifierPreferences({"20", "20", "Chiffres romains", "Lettres"}, etat), QString());
    QCOMPARE(VerifierPreferences({"12", "14", "autre chose", "Lettres "}, etat), QString());
    QCOMPARE(etat.ChLigs, EnChiffresRomains);
    QCOMPARE(etat.ChCols, EnLettres);
    // Le style gardé compte pour les limites.
    QCOMPARE(VerifierPreferences({"21", "14", "autre chose", "Lettres"}, etat),
             QStringLiteral("Les chiffres romains ne peuvent dépasser 20"));
}

void TestPreferences::contenuALOuverture()
{
    // Declared before the window, so that the state and the dialogues outlive the form that uses
    // them.
    DialoguesScriptes dialogues;
    EtatPreferences etat;
    TForm2 f(nullptr, etat, dialogues);
    QCOMPARE(f.windowTitle(), QStringLiteral("Préférences"));
    QCOMPARE(f.size(), QSize(317, 216));

    const QList<QPair<QLabel *, QString>> etiquettes = {{f.Label1, "Nombre de lignes : "},
                                                        {f.Label2, "Nombre de colonnes : "},
                                                        {f.Label3, "Chiffrage lignes :"},
                                                        {f.Label4, "Chiffrage colonnes : "}};
    for (const auto &[etiquette, texte] : etiquettes)
        QCOMPARE(etiquette->text(), texte);
    // Les étiquettes gardent leur place ; elles ne s'élargissent que si la police n'y tient pas.
    QCOMPARE(f.Label1->pos(), QPoint(19, 11));
    QVERIFY(f.Label1->width() >= 103 && f.Label1->height() == 15);
    QCOMPARE(f.txtNbLigs->geometry(), QRect(145, 8, 47, 23));
    QCOMPARE(f.txtNbCols->geometry(), QRect(144, 41, 48, 23));
    QCOMPARE(f.cbChLigs->geometry(), QRect(145, 75, 126, 23));
    QCOMPARE(f.cbChCols->geometry(), QRect(144, 112, 126, 23));
    QCOMPARE(f.btOk->geometry(), QRect(88, 160, 68, 25));
    QCOMPARE(f.btAnnul->geometry(), QRect(192, 160, 62, 25));

    QCOMPARE(f.txtNbLigs->text(), QStringLiteral("20"));
    QCOMPARE(f.txtNbCols->text(), QStringLiteral("20"));
    const QStringList items = {"Chiffres arabes", "Chiffres romains", "Lettres"};
    // Both lists are editable, so a user can type a label that is not among the three items; this
    // is why the check has to deal with empty and unknown styles.
    for (QComboBox *choix : {f.cbChLigs, f.cbChCols}) {
        QVERIFY(choix->isEditable());
        QStringList lus;
        for (int i = 0; i < choix->count(); ++i)
            lus << choix->itemText(i);
        QCOMPARE(lus, items);
        QCOMPARE(choix->currentText(), items.first());
    }
    QCOMPARE(f.btOk->text(), QStringLiteral("Ok"));
    QCOMPARE(f.btAnnul->text(), QStringLiteral("Annuler"));
    QVERIFY(f.btOk->isDefault());

    // L'ordre du clavier, tel qu'un utilisateur le parcourt avec Tab.
    f.show();
    // Focus is given once the window is active, which the window system may do late. Without this
    // wait focusWidget() could still be null.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(QApplication::focusWidget(), f.txtNbLigs);
    // The list starts with the field after the first and ends on the first, so six presses of Tab
    // also prove that the order loops.
    const QList<QWidget *> ordre = {f.txtNbCols, f.cbChLigs, f.cbChCols, f.btOk, f.btAnnul, f.txtNbLigs};
    for (QWidget *suivant : ordre) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // Le champ éditable d'une liste déroulante reçoit le focus pour elle.
        QVERIFY2(focus == suivant || focus->parentWidget() == suivant, qPrintable(focus->objectName()));
    }
}

void TestPreferences::okAccepteEtFerme()
{
    DialoguesScriptes dialogues;
    EtatPreferences etat;
    TForm2 f(nullptr, etat, dialogues);
    f.show();
    f.txtNbLigs->setText("15");
    f.txtNbCols->setText("10");
    // Index 2 is « Lettres ». The row style is left alone and must come out as Arabic, the first
    // item.
    f.cbChCols->setCurrentIndex(2);
    QTest::mouseClick(f.btOk, Qt::LeftButton);
    QCOMPARE(f.result(), ResultatOk);
    QVERIFY(!f.isVisible());
    QVERIFY(dialogues.messages.isEmpty());
    QCOMPARE(etat.NmbLigs, 15);
    QCOMPARE(etat.NmbCols, 10);
    QCOMPARE(etat.ChLigs, EnChiffresArabes);
    QCOMPARE(etat.ChCols, EnLettres);
    QVERIFY(etat.PeutFermer);
}

void TestPreferences::okRefuseGardeLaSaisieEtLaBoiteOuverte()
{
    DialoguesScriptes dialogues;
    EtatPreferences etat;
    TForm2 f(nullptr, etat, dialogues);
    f.show();
    // The Return key must reach a field of an active window for the default button to answer it.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.txtNbLigs->setText("abc");
    // Entrée déclenche le bouton par défaut.
    QTest::keyClick(f.txtNbLigs, Qt::Key_Return);
    // Exactly one message: the columns still hold their opening 20, so the rows are the sole
    // error.
    QCOMPARE(dialogues.messages, QStringList{"NbLigs erronée"});
    QVERIFY(f.isVisible());
    QCOMPARE(f.txtNbLigs->text(), QStringLiteral("abc"));
    QVERIFY(!etat.PeutFermer);

    // Ni la croix ni Échap ne ferment après un refus.
    f.close();
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(f.isVisible());

    // Annuler works even after a refusal: it sets PeutFermer again and closes, without checking
    // the « abc » still in the field.
    QTest::mouseClick(f.btAnnul, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QCOMPARE(f.result(), ResultatAnnuler);
    QVERIFY(etat.PeutFermer);
}

void TestPreferences::fermetureRefuseeTantQuAucunBoutonNAServi()
{
    DialoguesScriptes dialogues;
    EtatPreferences etat; // comme au lancement du programme
    TForm2 f(nullptr, etat, dialogues);
    f.show();
    // close() returns false when the window turns the request down. A fresh state does not allow
    // closing, so Ok or Annuler has to be used first.
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
}

void TestPreferences::peutFermerPasseDUnAffichageALAutre()
{
    DialoguesScriptes dialogues;
    // The four windows below share this state, and their order matters: each one starts from the
    // flag that the one before left.
    EtatPreferences etat;
    {
        TForm2 premiere(nullptr, etat, dialogues);
        premiere.show();
        QTest::mouseClick(premiere.btAnnul, Qt::LeftButton);
    }
    {
        // Après "Annuler", la croix ferme la boîte suivante, comme "Annuler".
        TForm2 seconde(nullptr, etat, dialogues);
        QCOMPARE(seconde.txtNbLigs->text(), QStringLiteral("20"));
        seconde.show();
        // Allowed because Annuler in the first window left PeutFermer true. The result is the same
        // as for the button.
        QVERIFY(seconde.close());
        QCOMPARE(seconde.result(), ResultatAnnuler);
    }
    {
        // Après un "Ok" refusé, elle ne la ferme plus.
        TForm2 troisieme(nullptr, etat, dialogues);
        troisieme.show();
        // An empty column count makes Ok fail, which puts the flag back to false for this window
        // and for the next.
        troisieme.txtNbCols->clear();
        QTest::mouseClick(troisieme.btOk, Qt::LeftButton);
        QVERIFY(!troisieme.close());
        QVERIFY(troisieme.isVisible());
    }
    // A new window in which nothing was clicked: its refusal can come from the shared state alone.
    TForm2 quatrieme(nullptr, etat, dialogues);
    quatrieme.show();
    QVERIFY(!quatrieme.close());
}

// Widgets need a QApplication, which this macro creates; the variants without a graphical
// application would not do here.
QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
