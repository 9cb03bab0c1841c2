/*
 * Drives the word-list window from end to end: typing words, conjugating verbs, merging the list
 * into the shared lexicon, undoing a merge, searching, importing and annotating. Most tests build
 * a Vocabulon, which pairs the form with scripted dialogs and a temporary shared folder, then act
 * through real key presses, clicks or menu actions. Results are read from three places: the
 * widgets, the messages, errors and questions recorded by the dialogs, and the bytes of the
 * lexicon and journal on disk. Answers to a modal dialog must be queued, or a timer armed, before
 * the action that opens it, because that action does not return until the dialog is finished. A
 * few tests use the real dialogs instead, to cover the path that scripting replaces.
 */
#include "accessibilite.h"
#include "attenteverrou.h"
#include "dialoguesscriptes.h"
#include "dossierpartage.h"
#include "dossiers.h"
#include "feuilletravail.h"
#include "fichierlexique.h"
#include "fichiersessai.h"
#include "menuapropos.h"
#include "notesmots.h"
#include "noyau/fusion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// Turns a menu into a list that can be compared in one go: a separator becomes a dash and the
// mnemonic marks are dropped. The removal works on the string returned by text(), so the action
// keeps its own label.
QStringList Libelles(const QList<QAction *> &actions)
{
    QStringList libelles;
    for (QAction *a : actions)
        libelles << (a->isSeparator() ? QStringLiteral("-") : a->text().remove(QLatin1Char('&')));
    return libelles;
}

// Une fenêtre affichée dont le dossier commun est un dossier temporaire, avec ou sans lexique.
struct Vocabulon {
    // Member order matters. The form receives a reference to the dialogs, so they must be built
    // before it and outlive it; since destruction runs in reverse, the form also goes before its
    // temporary folder is deleted.
    DialoguesScriptes dialogues;
    QTemporaryDir dossier;
    TForm1 f{dialogues};
    // The default lexicon shows the file format: length, tab, word, CRLF, with longer words first.
    // A null array means that no file is created, whereas an empty but non-null one would create
    // an empty file.
    explicit Vocabulon(const QByteArray &lexique = "4\tCEDE\r\n4\tETRE\r\n4\tLILE\r\n2\tOR\r\n")
    {
        // The constructor of the form has already set the usual shared folder; it is replaced
        // before anything is read or written, so the tests work on the temporary one.
        f.DossierCommun = dossier.path() + "/";
        if (!lexique.isNull()) {
            // The file object lives in this block so that it is flushed and closed before the
            // window is used.
            QFile fichier(CheminLexique(f.DossierCommun));
            fichier.open(QIODevice::WriteOnly);
            fichier.write(lexique);
        }
        // Keyboard focus and shortcuts depend on the window being active, hence the wait once it
        // is shown.
        f.show();
        (void)QTest::qWaitForWindowActive(&f);
    }
    // Returns the label as it stands right after Enter, so a caller sees the outcome of a search
    // that has to finish within the key press.
    QString chercher(const QString &mot)
    {
        // Le texte d'abord (QTest ne tape que de l'ASCII), puis une vraie touche Entrée.
        f.txtRechercher->setText(mot);
        QTest::keyClick(f.txtRechercher, Qt::Key_Return);
        return f.lbResultatRecherche->text();
    }
};
} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a test
// by itself: it supplies the rows for the slot whose name it extends.
class TestVocabulon : public QObject {
    Q_OBJECT
private slots:
    void fenetreEtDossierCommun();
    void controlesALeurPlace_data();
    void controlesALeurPlace();
    void ordreDuClavier();
    void menus();
    void controleDUnMot_data();
    void controleDUnMot();
    void motSansLettreRefuse();
    void entreeVaALaDerniereZoneTapee();
    void lexiqueAbsentRapporte_data();
    void lexiqueAbsentRapporte();
    void ajoutDUnVerbe();
    void plusieursLignesCollees();
    void modelesDansLInfoBulle();
    void cycleAjoutFusionRetour();
    void ligneFautiveRienNEstEcrit();
    void annulerPuisFusionnerEcritUnBlocVide();
    void lexiqueOccupeOnAttendPuisOnFusionne();
    void lexiqueOccupeOnAbandonne();
    void lexiqueOccupeParLesVraiesBoites();
    void importerUneListe();
    void importerUnNomSansExtensionParLaVraieBoite();
    void effacerEtQuitter();
    void motsEnAttenteNeSePerdentPas_data();
    void motsEnAttenteNeSePerdentPas();
    void motsEnAttenteParLaVraieBoite_data();
    void motsEnAttenteParLaVraieBoite();
    void reponseRefaiteApresFusionEtRetour();
    void motsFusionnesOuRetiresDuLexique();
    void fenetreAPropos();
    void raccourcis();
    void chaqueControleAUnNom();
    void noterLeMotRecherche();
};

void TestVocabulon::fenetreEtDossierCommun()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues);
    QCOMPARE(f.windowTitle(), QStringLiteral("Form1"));
    // The central widget is measured rather than the window, whose height also includes the menu
    // bar.
    QCOMPARE(f.centralWidget()->size(), QSize(685, 628));
    // Le même dossier que l'éditeur de grilles : le même lexique.
    QCOMPARE(f.DossierCommun, GetCommonPath());
    // The folder comes from an environment variable, and a final separator is added because file
    // names are appended to it directly.
    QCOMPARE(f.DossierCommun, AvecSeparateurFinal(qEnvironmentVariable(VariableDossierCommun)));
    QVERIFY(dialogues.erreurs.isEmpty());
    // Until something is typed, no button answers Enter.
    QVERIFY(!f.BoutonParDefaut());
}

void TestVocabulon::controlesALeurPlace_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("visible");
    // Positions are relative to the parent widget, so the controls of a panel count from its
    // corner. A size of -1 marks a label whose size depends on the font and is not compared. The
    // three rows marked false are the controls of the undo view, hidden at start.
    QTest::newRow("Panel2") << "Panel2" << QRect(24, 8, 648, 499) << "" << true;
    QTest::newRow("Label3") << "Label3" << QRect(256, 8, -1, -1) << "Ajout de mots" << true;
    QTest::newRow("Label4") << "Label4" << QRect(24, 41, -1, -1) << "Mot à ajouter :" << true;
    QTest::newRow("txtAjouter") << "txtAjouter" << QRect(13, 55, 403, 23) << "" << true;
    QTest::newRow("btAjouter") << "btAjouter" << QRect(424, 54, 31, 24) << "Go" << true;
    QTest::newRow("Memo1") << "Memo1" << QRect(13, 83, 339, 407) << "" << true;
    QTest::newRow("btFusionner") << "btFusionner" << QRect(360, 465, 81, 25) << "Fusionner" << true;
    QTest::newRow("LstRevenir") << "LstRevenir" << QRect(432, 128, 195, 240) << "" << false;
    QTest::newRow("btAnnuler") << "btAnnuler" << QRect(444, 375, 77, 25) << "Annuler" << false;
    QTest::newRow("btRevenir") << "btRevenir" << QRect(539, 376, 77, 23) << "Revenir" << false;
    QTest::newRow("Panel1") << "Panel1" << QRect(16, 520, 416, 98) << "" << true;
    QTest::newRow("Label2") << "Label2" << QRect(144, 8, -1, -1) << "Contrôle de mots" << true;
    QTest::newRow("Label1") << "Label1" << QRect(16, 41, -1, -1) << "Chercher un mot : " << true;
    QTest::newRow("txtRechercher") << "txtRechercher" << QRect(117, 40, 240, 23) << "" << true;
    QTest::newRow("btGoChercher") << "btGoChercher" << QRect(368, 41, 37, 25) << "Go" << true;
    QTest::newRow("lbResultatRecherche") << "lbResultatRecherche" << QRect(153, 72, -1, -1) << "" << true;
}

void TestVocabulon::controlesALeurPlace()
{
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    QFETCH(QString, texte);
    QFETCH(bool, visible);
    Vocabulon v;
    const QMap<QString, QWidget *> controles = {{"Panel2", v.f.Panel2},
                                                {"Label3", v.f.Label3},
                                                {"Label4", v.f.Label4},
                                                {"txtAjouter", v.f.txtAjouter},
                                                {"btAjouter", v.f.btAjouter},
                                                {"Memo1", v.f.Memo1},
                                                {"btFusionner", v.f.btFusionner},
                                                {"LstRevenir", v.f.LstRevenir},
                                                {"btAnnuler", v.f.btAnnuler},
                                                {"btRevenir", v.f.btRevenir},
                                                {"Panel1", v.f.Panel1},
                                                {"Label2", v.f.Label2},
                                                {"Label1", v.f.Label1},
                                                {"txtRechercher", v.f.txtRechercher},
                                                {"btGoChercher", v.f.btGoChercher},
                                                {"lbResultatRecherche", v.f.lbResultatRecherche}};
    QWidget *w = controles.value(nom);
    // An unknown name gives a null pointer; stopping here reports it instead of crashing on the
    // next line.
    QVERIFY(w);
    QCOMPARE(w->pos(), place.topLeft());
    // Rows with a width of -1, such as Label3, are checked for position alone.
    if (place.width() > 0)
        QCOMPARE(w->size(), place.size());
    QCOMPARE(w->isVisible(), visible);
    // Text is compared for buttons, labels and line edits. For the panels and lists, the empty
    // text in the table is a filler that nothing reads.
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), texte);
    if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), texte);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        QCOMPARE(e->text(), texte);
    // Les deux titres ont une police de 19 pixels.
    if (nom == "Label3" || nom == "Label2")
        QCOMPARE(w->font().pixelSize(), 19);
}

void TestVocabulon::ordreDuClavier()
{
    Vocabulon v;
    // Tab skips hidden widgets, so the undo controls are shown to bring the whole chain under
    // test.
    v.f.LstRevenir->show();
    v.f.btAnnuler->show();
    v.f.btRevenir->show();
    QCOMPARE(QApplication::focusWidget(), v.f.txtAjouter);
    const QList<QWidget *> ordre = {v.f.btAjouter, v.f.Memo1,     v.f.btFusionner,   v.f.LstRevenir,
                                    v.f.btAnnuler, v.f.btRevenir, v.f.txtRechercher, v.f.btGoChercher};
    for (QWidget *suivant : ordre) {
        // The key goes to whichever widget has the focus, so each step starts where the previous
        // one ended. This also requires Memo1 to pass Tab on instead of inserting a tab character.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), suivant);
    }
}

void TestVocabulon::menus()
{
    Vocabulon v;
    // Whole menus are compared, so an added, missing or moved entry fails as surely as a renamed
    // one.
    QCOMPARE(Libelles(v.f.menuBar()->actions()), (QStringList{"Fichier", "Corrections", "Aide"}));
    QCOMPARE(Libelles(v.f.MenuFichier->actions()),
             (QStringList{"Effacer", "Fusionner", "Importer une liste de mots…", "-", "Quitter"}));
    QCOMPARE(Libelles(v.f.MenuCorrections->actions()), QStringList{"Revenir en arrière"});
    QCOMPARE(Libelles(v.f.MenuAide->actions()), QStringList{"À propos et aide"});
    // Une liste vide ne se fusionne pas : rien ne se passe.
    v.f.MenuFusionner->trigger();
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    QVERIFY(v.dialogues.erreurs.isEmpty() && v.dialogues.messages.isEmpty());
    // The absence of a journal proves that the merge stopped before writing, not merely that it
    // kept quiet.
    QVERIFY(!QFile::exists(CheminJournal(v.f.DossierCommun)));
}

void TestVocabulon::controleDUnMot_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("resultat");
    // Apostrophe and accent disappear before the lookup: « l'île » is searched as LILE among the
    // words of four letters.
    QTest::newRow("l'île") << "l'île"
                           << "Mot trouvé";
    QTest::newRow("cède") << "cède"
                          << "Mot trouvé";
    // OR is the last line of the lexicon, so the search has to cope with a block that ends with
    // the file.
    QTest::newRow("bloc en fin de fichier") << "or"
                                            << "Mot trouvé";
    // CIME has the length of an existing block and would fall between CEDE and ETRE, so the search
    // must give up inside the block.
    QTest::newRow("absent") << "cime"
                            << "Le not n'est pas dans le lexique";
    // Ten letters, while the longest block holds words of four: there is no block to look in.
    QTest::newRow("plus long que tout") << "magnifique"
                                        << "Le not n'est pas dans le lexique";
    // Tapés autrement, les mêmes mots.
    QTest::newRow("l’île, apostrophe typographique") << "l\u2019île"
                                                     << "Mot trouvé";
    // The accent is a separate combining character here, so the lookup must handle both the
    // composed and the decomposed form of è.
    QTest::newRow("cède, accent en deux temps") << "ce\u0300de"
                                                << "Mot trouvé";
    QTest::newRow("cède, espace insécable collée") << "cède\u00a0"
                                                   << "Mot trouvé";
    // Ce qui ne peut pas être un mot n'est pas dit absent : la raison est dite.
    QTest::newRow("un tiret seul") << "-"
                                   << "« - » n'a aucune lettre : ce n'est pas un mot.";
    // The message names the code point as well as the letter, which helps when the character is
    // hard to recognise on screen.
    QTest::newRow("eszett") << "straße"
                            << "Le caractère U+00DF « ß » (eszett) n'a pas de place dans un mot.";
}

void TestVocabulon::controleDUnMot()
{
    QFETCH(QString, mot);
    QFETCH(QString, resultat);
    Vocabulon v;
    QCOMPARE(v.chercher(mot), resultat);
    QCOMPARE(v.f.txtRechercher->text(), mot); // la zone n'est pas vidée
    QVERIFY(v.dialogues.erreurs.isEmpty());
}

// Un mot sans lettre tapé dans « Mot à ajouter » n'entre pas dans la liste ; fusionné quand même (une ligne
// « 0 » collée à la main), il est refusé et le lexique ne bouge pas d'un octet.
void TestVocabulon::motSansLettreRefuse()
{
    Vocabulon v;
    // The lexicon is kept as raw bytes, so that even a change of line ending would show.
    const QByteArray avant = Lire(CheminLexique(v.f.DossierCommun));
    // Each of these entries has no letter left once hyphens, apostrophes and spaces are removed.
    for (const char *saisie : {"-", "'", " "}) {
        v.f.txtAjouter->setText(QString::fromUtf8(saisie));
        QTest::mouseClick(v.f.btAjouter, Qt::LeftButton);
        QVERIFY2(!v.dialogues.messages.isEmpty() &&
                     v.dialogues.messages.last().contains(QStringLiteral("aucune lettre")),
                 qPrintable(v.dialogues.messages.join('|')));
        QCOMPARE(v.f.Memo1->toPlainText(), QString());
    }
    // Writing straight into Memo1 bypasses the check made by the add button, which leaves the
    // merge to refuse the word of length 0.
    v.f.Memo1->setPlainText(QStringLiteral("0\t"));
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    // Either channel will do: the test requires that the refusal be reported, not how.
    QVERIFY(!v.dialogues.erreurs.isEmpty() || !v.dialogues.messages.isEmpty());
    QCOMPARE(Lire(CheminLexique(v.f.DossierCommun)), avant);
}

void TestVocabulon::entreeVaALaDerniereZoneTapee()
{
    Vocabulon v;
    QTest::keyClicks(v.f.txtAjouter, "mot");
    // Typing in a zone hands the default button to that zone; the next line checks that the widget
    // property agrees with what the form reports.
    QCOMPARE(v.f.BoutonParDefaut(), v.f.btAjouter);
    QVERIFY(v.f.btAjouter->isDefault() && !v.f.btGoChercher->isDefault());
    // A text set by code counts as typing as well: the default button moves to the search.
    v.f.txtRechercher->setText(QStringLiteral("cède"));
    QCOMPARE(v.f.BoutonParDefaut(), v.f.btGoChercher);
    // Entrée dans une zone déclenche le « Go » de cette zone, quelle que soit la dernière tapée.
    QTest::keyClick(v.f.txtAjouter, Qt::Key_Return);
    QCOMPARE(v.f.Memo1->toPlainText(), QStringLiteral("3\tMOT"));
    // The empty label proves that Enter ran the add button alone, although the search was the
    // default at that moment.
    QCOMPARE(v.f.lbResultatRecherche->text(), QString());
    QTest::keyClick(v.f.txtRechercher, Qt::Key_Return);
    QCOMPARE(v.f.lbResultatRecherche->text(), QStringLiteral("Mot trouvé"));
    // Ailleurs, le bouton de la dernière zone tapée.
    v.f.lbResultatRecherche->clear();
    v.f.txtRechercher->setText(QStringLiteral("or"));
    v.f.btFusionner->setFocus();
    // The key is sent to the window, with the focus on a third control, so neither text zone can
    // handle it by itself.
    QTest::keyClick(&v.f, Qt::Key_Return);
    QCOMPARE(v.f.lbResultatRecherche->text(), QStringLiteral("Mot trouvé"));
    // Une recherche vide ne fait rien.
    v.f.txtRechercher->clear();
    v.f.lbResultatRecherche->clear();
    QTest::mouseClick(v.f.btGoChercher, Qt::LeftButton);
    QCOMPARE(v.f.lbResultatRecherche->text(), QString());
}

void TestVocabulon::lexiqueAbsentRapporte_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::newRow("absent") << "";
    // Un tube planté sous le nom du lexique ne fige pas la fenêtre : il est refusé aussitôt.
    QTest::newRow("tube nommé") << "tube";
}

void TestVocabulon::lexiqueAbsentRapporte()
{
    QFETCH(QString, sorte);
    // A null array asks the fixture not to create the lexicon.
    Vocabulon v{QByteArray()};
#ifdef Q_OS_UNIX
    // Named pipes exist on Unix alone; elsewhere this row repeats the plain missing file. Opening
    // a pipe for reading normally waits for a writer, which would freeze the window.
    if (sorte == "tube")
        QVERIFY(::mkfifo(QFile::encodeName(CheminLexique(v.f.DossierCommun)).constData(), 0664) == 0);
#endif
    // The label keeps the text shown at the start of a search, since no answer replaced it.
    QCOMPARE(v.chercher("cède"), QStringLiteral("Recherche en cours..."));
    // The pipe has to go before the file is opened for writing below: without a reader, that open
    // would block too.
    if (sorte == "tube")
        QFile::remove(CheminLexique(v.f.DossierCommun));
    QCOMPARE(v.dialogues.erreurs.size(), 1);
    // The message must name the full path, so that the user knows which file to look for.
    QVERIFY2(v.dialogues.erreurs.first().contains(CheminLexique(v.f.DossierCommun)),
             qPrintable(v.dialogues.erreurs.first()));
    // Le programme reste utilisable.
    QFile fichier(CheminLexique(v.f.DossierCommun));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("4\tCEDE\r\n");
    // Closing flushes the buffer; the search that follows reads the file from disk.
    fichier.close();
    // The second search succeeds in the same window, so the earlier failure left no lasting state.
    QCOMPARE(v.chercher("cède"), QStringLiteral("Mot trouvé"));
}

void TestVocabulon::ajoutDUnVerbe()
{
    Vocabulon v;
    QTest::keyClicks(v.f.txtAjouter, "jeter/16");
    QTest::keyClick(v.f.txtAjouter, Qt::Key_Return);
    const QStringList lignes = v.f.Memo1->toPlainText().split('\n');
    // The number after the slash picks a conjugation model: « jeter/16 » becomes 51 lines, the
    // infinitive first, each with its length in front.
    QCOMPARE(lignes.size(), 51);
    QCOMPARE(lignes.mid(0, 3), (QStringList{"5\tJETER", "5\tJETTE", "6\tJETTES"}));
    QCOMPARE(v.f.txtAjouter->text(), QString());
    // The zone is emptied and keeps the focus, so words can be typed one after another without the
    // mouse.
    QCOMPARE(QApplication::focusWidget(), v.f.txtAjouter);

    // Un mot seul s'ajoute à la suite ; un numéro faux garde la saisie et ne change rien.
    QTest::keyClicks(v.f.txtAjouter, "porte-monnaie");
    QTest::mouseClick(v.f.btAjouter, Qt::LeftButton);
    // The hyphen is dropped before counting: 5 letters for PORTE and 7 for MONNAIE give 12.
    QCOMPARE(v.f.Memo1->toPlainText().split('\n').last(), QStringLiteral("12\tPORTEMONNAIE"));
    QTest::keyClicks(v.f.txtAjouter, "jeter/2");
    QTest::keyClick(v.f.txtAjouter, Qt::Key_Return);
    QCOMPARE(v.dialogues.messages, QStringList{"Le numéro de conjugaison doit être compris entre 3 et 95"});
    QCOMPARE(v.f.txtAjouter->text(), QStringLiteral("jeter/2"));
    // 51 forms plus the single word make 52: the refused entry added nothing.
    QCOMPARE(v.f.Memo1->toPlainText().split('\n').size(), 52);
}

namespace {
// Mouse events go to the viewport, the widget that receives them in an item view, and
// visualItemRect is expressed in its coordinates. The single click comes first, as with a real
// mouse, so the row is already the one pressed when the double click arrives.
void DoubleCliquer(QListWidget *liste, int rang)
{
    const QPoint point = liste->visualItemRect(liste->item(rang)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
}
} // namespace

void TestVocabulon::plusieursLignesCollees()
{
    // Des lignes collées d'un coup dans « Mot à ajouter » : chacune à part, dans l'ordre.
    Vocabulon v;
    // The paste mixes both kinds of line ending, an empty line, a typographic apostrophe and a
    // verb with its model. The empty line must add nothing.
    v.f.txtAjouter->setText(QStringLiteral("chat\r\naujourd\u2019hui\n\nfinir/21\nchien"));
    QTest::keyClick(v.f.txtAjouter, Qt::Key_Return);
    QVERIFY(v.dialogues.messages.isEmpty());
    const QStringList memo = v.f.Memo1->toPlainText().split('\n');
    QCOMPARE(memo.first(), QStringLiteral("4\tCHAT"));
    // The apostrophe is not counted: AUJOURDHUI has 10 letters.
    QCOMPARE(memo.at(1), QStringLiteral("10\tAUJOURDHUI"));
    QCOMPARE(memo.at(2), QStringLiteral("5\tFINIR"));
    QCOMPARE(memo.last(), QStringLiteral("5\tCHIEN"));
    QVERIFY(v.f.txtAjouter->text().isEmpty());
    // Une ligne refusée arrête là : les précédentes sont ajoutées, elle reste dans la zone avec la suite.
    v.f.Memo1->clear();
    // Of three lines, the first is valid, the second fails because « bâtir » does not end like the
    // verb of model 3, and the third is never reached.
    v.f.txtAjouter->setText(QStringLiteral("rue\nbâtir/3\nchien"));
    QTest::keyClick(v.f.txtAjouter, Qt::Key_Return);
    QCOMPARE(v.f.Memo1->toPlainText(), QStringLiteral("3\tRUE"));
    // What was added has left the zone, so correcting the faulty line and pressing Enter again
    // does not add « rue » twice.
    QCOMPARE(v.f.txtAjouter->text(), QStringLiteral("bâtir/3\nchien"));
    QCOMPARE(
        v.dialogues.messages,
        QStringList{"« bâtir/3 » : « bâtir » ne se termine pas comme « chanter », le verbe du modèle 3."});
}

void TestVocabulon::modelesDansLInfoBulle()
{
    Vocabulon v;
    const QString bulle = v.f.txtAjouter->toolTip();
    // The sample includes both ends of the accepted range, 3 and 95; the check below makes sure
    // that the list stops there.
    for (const char *modele : {"3 chanter", "11 céder", "16 jeter", "23 ouvrir", "51 asseoir", "95 frire"})
        QVERIFY2(bulle.contains(QString::fromUtf8(modele)), modele);
    QVERIFY(!bulle.contains(QStringLiteral("96 ")));
}

void TestVocabulon::cycleAjoutFusionRetour()
{
    Vocabulon v;
    // Kept for the end of the cycle, where undoing the merge must give back these exact bytes.
    const QByteArray original = Lire(CheminLexique(v.f.DossierCommun));
    QTest::keyClicks(v.f.txtAjouter, "jeter/16");
    QTest::keyClick(v.f.txtAjouter, Qt::Key_Return);
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    QCOMPARE(v.dialogues.messages, QStringList{"Terminé !"});
    const QByteArray fusionne = Lire(CheminLexique(v.f.DossierCommun));
    // The CRLF is part of the search, so the count also checks the line ending written by the
    // merge.
    QCOMPARE(fusionne.count("5\tJETTE\r\n"), 1);
    // La liste reste là, triée, chaque ligne une fois.
    const QStringList memo = v.f.Memo1->toPlainText().split('\n');
    // The longest form comes first: the merge sorts by decreasing length, in the order of the
    // lexicon blocks.
    QCOMPARE(memo.first(), QStringLiteral("11\tJETTERAIENT"));
    QCOMPARE(memo.count(QStringLiteral("5\tJETTE")), 1);

    v.f.MenuAnnuler->trigger();
    QVERIFY(v.f.LstRevenir->isVisible());
    // One merge has been made, so the journal offers one header to choose from, recognised by its
    // dashes.
    QCOMPARE(v.f.LstRevenir->count(), 1);
    QVERIFY(v.f.LstRevenir->item(0)->text().startsWith(QStringLiteral("--- ")));
    // The undo button stays hidden until a header is chosen, so there is no undo without a target.
    QVERIFY(!v.f.btRevenir->isVisible());
    DoubleCliquer(v.f.LstRevenir, 0);
    // The form remembers the text of the chosen header; the undo uses it to know which merge to
    // take back.
    QCOMPARE(v.f.LigneRevenir, v.f.LstRevenir->item(0)->text());
    QVERIFY(v.f.btAnnuler->isVisible() && v.f.btRevenir->isVisible());
    QVERIFY(v.f.Memo1->toPlainText().contains(QStringLiteral("5\tJETTE")));
    QTest::mouseClick(v.f.btRevenir, Qt::LeftButton);
    // The block reloaded from the journal holds one word per line, so the newline count plus one
    // is the number of words removed.
    QCOMPARE(v.dialogues.messages.last(), BilanRetour(v.f.Memo1->toPlainText().count('\n') + 1));
    QVERIFY(v.dialogues.messages.last().endsWith(QStringLiteral("mots retirés du lexique.")));
    QCOMPARE(Lire(CheminLexique(v.f.DossierCommun)), original);
    // The journal loses the undone block, header included, so the same merge cannot be undone
    // twice.
    QCOMPARE(Lire(CheminJournal(v.f.DossierCommun)), QByteArray());
    QVERIFY(!v.f.LstRevenir->isVisible() && !v.f.btRevenir->isVisible());
    // The chosen header is forgotten along with the view; if it stayed, it would name a block that
    // no longer exists.
    QVERIFY(v.f.LigneRevenir.isEmpty());
    QVERIFY(v.dialogues.erreurs.isEmpty());
}

void TestVocabulon::ligneFautiveRienNEstEcrit()
{
    Vocabulon v;
    const QByteArray original = Lire(CheminLexique(v.f.DossierCommun));
    // Valid lines surround the faulty one, to show that the merge is all or nothing: 3 RUT is not
    // written although it comes first.
    v.f.Memo1->setPlainText("3\tRUT\nmot sans longueur\n2\tAS");
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    QCOMPARE(v.dialogues.erreurs.size(), 1);
    // Lines are counted from 1, as a user would count them.
    QVERIFY(v.dialogues.erreurs.first().startsWith(QStringLiteral("Ligne 2 de la liste")));
    QVERIFY(v.dialogues.messages.isEmpty());
    // The list is left as typed, not sorted, so the line named in the message is still in its
    // place.
    QCOMPARE(v.f.Memo1->toPlainText(), QStringLiteral("3\tRUT\nmot sans longueur\n2\tAS"));
    QCOMPARE(Lire(CheminLexique(v.f.DossierCommun)), original);
    QVERIFY(!QFile::exists(CheminJournal(v.f.DossierCommun)));
    // The working file must not stay behind either, even when the merge stops at the check.
    QVERIFY(!QFile::exists(CheminTemporaire(v.f.DossierCommun)));
}

void TestVocabulon::annulerPuisFusionnerEcritUnBlocVide()
{
    Vocabulon v;
    // This first merge gives the journal the entry that the rest of the test needs.
    v.f.Memo1->setPlainText("3\tRUT");
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    v.f.MenuAnnuler->trigger();
    // Un double clic sous la dernière ligne, sans rien choisir, est sans effet.
    QTest::mouseDClick(v.f.LstRevenir->viewport(), Qt::LeftButton, {}, QPoint(10, 200));
    QVERIFY(!v.f.btRevenir->isVisible());
    DoubleCliquer(v.f.LstRevenir, 0);
    // Cancelling closes the undo view without removing anything, and the loaded word stays in the
    // list.
    QTest::mouseClick(v.f.btAnnuler, Qt::LeftButton);
    QVERIFY(!v.f.LstRevenir->isVisible());
    QCOMPARE(v.f.Memo1->toPlainText(), QStringLiteral("3\tRUT"));
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    const QList<QByteArray> journal = Lire(CheminJournal(v.f.DossierCommun)).split('\n');
    // Deux en-têtes ; le second sans ligne, tout étant déjà dans le lexique.
    QCOMPARE(journal.size(), 4);
    QVERIFY(journal.at(0).startsWith("--- ") && journal.at(2).startsWith("--- "));
    QCOMPARE(journal.at(1), QByteArray("3\tRUT\r"));
}

void TestVocabulon::lexiqueOccupeOnAttendPuisOnFusionne()
{
    // Un autre écrivain tient le verrou : la fenêtre d'attente le dit, puis la fusion se fait d'elle-même
    // dès qu'il a fini.
    Vocabulon v;
    VerrouEcriture autre(v.f.DossierCommun);
    QCOMPARE(autre.essayer(), VerrouEcriture::Etat::Tenu);
    QString dit;
    // The action runs when the form opens its waiting window, in place of a user. Capturing by
    // reference is fine because the click below returns only after the action has ended.
    v.dialogues.actionsModales.enqueue([&](QDialog &fenetre) {
        auto *attente = qobject_cast<TAttenteVerrou *>(&fenetre);
        dit = attente ? attente->lbMessage->text() : QString();
        // The timer fires inside the event loop of exec(), which shows that the window notices the
        // release by itself, with no click.
        QTimer::singleShot(300, [&] { autre.relacher(); });
        return fenetre.exec();
    });
    v.f.Memo1->setPlainText("3\tRUT");
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    QVERIFY2(dit.startsWith(MessageAttenteVerrou()), qPrintable(dit));
    QCOMPARE(v.dialogues.messages, QStringList{"Terminé !"});
    // The three-letter word lands between the blocks of four and two letters, so the decreasing
    // order of lengths is kept.
    QVERIFY(Lire(CheminLexique(v.f.DossierCommun)).contains("4\tLILE\r\n3\tRUT\r\n2\tOR"));
    // Le verrou n'est pas gardé après la fusion.
    QCOMPARE(autre.essayer(), VerrouEcriture::Etat::Tenu);
}

void TestVocabulon::lexiqueOccupeOnAbandonne()
{
    Vocabulon v;
    const QByteArray original = Lire(CheminLexique(v.f.DossierCommun));
    VerrouEcriture autre(v.f.DossierCommun);
    QCOMPARE(autre.essayer(), VerrouEcriture::Etat::Tenu);
    v.dialogues.actionsModales.enqueue([](QDialog &fenetre) {
        auto *attente = qobject_cast<TAttenteVerrou *>(&fenetre);
        // The click is delayed because exec() has to be running to receive it; the lock stays held
        // throughout, so giving up is the one way out.
        QTimer::singleShot(200, [attente] { QTest::mouseClick(attente->btAbandonner, Qt::LeftButton); });
        return fenetre.exec();
    });
    v.f.Memo1->setPlainText("3\tRUT");
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    // Giving up is a choice of the user, so it produces neither a success message nor an error.
    QVERIFY(v.dialogues.messages.isEmpty() && v.dialogues.erreurs.isEmpty());
    QCOMPARE(Lire(CheminLexique(v.f.DossierCommun)), original);
    QVERIFY(!QFile::exists(CheminJournal(v.f.DossierCommun)));
    // The word stays in the list, ready for another attempt once the lexicon is free.
    QCOMPARE(v.f.Memo1->toPlainText(), QStringLiteral("3\tRUT"));
}

void TestVocabulon::lexiqueOccupeParLesVraiesBoites()
{
    // Le même chemin par les vraies fenêtres modales : l'attente, puis « Terminé ! ».
    QTemporaryDir dossier;
    DialoguesReels dialogues(QStringLiteral("Vocabulon"));
    TForm1 f(dialogues);
    f.DossierCommun = dossier.path() + "/";
    {
        QFile lexique(CheminLexique(f.DossierCommun));
        QVERIFY(lexique.open(QIODevice::WriteOnly));
        lexique.write("4\tCEDE\r\n");
    }
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    VerrouEcriture autre(f.DossierCommun);
    QCOMPARE(autre.essayer(), VerrouEcriture::Etat::Tenu);
    QString titreAttente, termine;
    // A named std::function, so that it can schedule itself again. The final message appears only
    // after the waiting window has closed and the merge is done, hence the check every 50 ms.
    std::function<void()> fermerTermine = [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite) {
            QTimer::singleShot(50, fermerTermine);
            return;
        }
        termine = boite->text();
        boite->accept();
    };
    // Armed before the click, which stays blocked inside the modal windows; from there on, timers
    // are the only way to act.
    QTimer::singleShot(200, [&] {
        auto *attente = qobject_cast<TAttenteVerrou *>(QApplication::activeModalWidget());
        // If another window is found, the substitute text appears in the failed comparison instead
        // of a null pointer being used.
        titreAttente = attente ? attente->windowTitle() : QStringLiteral("(pas de fenêtre d'attente)");
        // The lock is released even if the waiting window was not recognised, so that the merge
        // can go on and the test can end.
        autre.relacher();
        QTimer::singleShot(50, fermerTermine);
    });
    f.Memo1->setPlainText("3\tRUT");
    QTest::mouseClick(f.btFusionner, Qt::LeftButton);
    QCOMPARE(titreAttente, QStringLiteral("Lexique occupé"));
    QCOMPARE(termine, QStringLiteral("Terminé !"));
    // The lexicon had no word of three letters, so the merge creates that block after the one of
    // four.
    QCOMPARE(Lire(CheminLexique(f.DossierCommun)), QByteArray("4\tCEDE\r\n3\tRUT\r\n"));
}

void TestVocabulon::importerUneListe()
{
    Vocabulon v;
    const QString liste = v.dossier.filePath("liste.txt");
    QFile f(liste);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Three cases in three lines: an accent to remove, hyphens to drop, which leaves CAD with 3
    // letters, and a digit that gets the word rejected.
    f.write("zèbre\nc-à-d\n1er\n");
    // Closed at once, so the import finds the whole text on disk.
    f.close();
    // The queued name stands for the choice made in the file dialog, so it has to be there before
    // the menu is triggered.
    v.dialogues.nomsDeFichiers.enqueue(liste);
    v.f.MenuImporter->trigger();
    QCOMPARE(v.f.Memo1->toPlainText(), QStringLiteral("5\tZEBRE\n3\tCAD"));
    // A single summary closes the import; it counts the rejected « 1er » instead of reporting it
    // separately.
    QCOMPARE(v.dialogues.messages.size(), 1);
    QVERIFY(
        v.dialogues.messages.first().contains(QStringLiteral("écartés (mot vide ou caractère inconnu) : 1")));
}

void TestVocabulon::importerUnNomSansExtensionParLaVraieBoite()
{
    // Le nom tapé dans la vraie boîte s'ouvre tel quel, sans « .txt » ajouté (comme /usr/share/dict/french).
    QTemporaryDir dossier;
    const QString liste = dossier.filePath("french");
    Ecrire(liste, "zèbre\n");
    DialoguesReels dialogues(QStringLiteral("Vocabulon"));
    TForm1 f(dialogues);
    f.DossierCommun = dossier.path() + "/";
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QString titre;
    QTimer attente;
    attente.setInterval(50);
    // Until the file dialog is the active modal window, each tick returns and the timer tries
    // again 50 ms later.
    QObject::connect(&attente, &QTimer::timeout, [&] {
        auto *boite = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!boite)
            return;
        // Stopped before anything is typed, so a later tick cannot handle the same dialog twice.
        attente.stop();
        titre = boite->windowTitle();
        // Ce que ferait l'utilisateur : taper le nom dans la zone du nom, puis Entrée.
        auto *nom = boite->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nom) {
            // Without the field the dialog would stay open and block the test, so it is dismissed;
            // the comparison of the list then fails.
            boite->reject();
            return;
        }
        nom->setText(liste);
        QTest::keyClick(nom, Qt::Key_Return);
    });
    attente.start();
    // Returns once the dialog has closed, which is why the timer is started on the line before.
    f.MenuImporter->trigger();
    QCOMPARE(titre, QStringLiteral("Importer une liste de mots"));
    QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("5\tZEBRE"));
}

void TestVocabulon::effacerEtQuitter()
{
    // Une liste qui n'attend rien s'efface et se ferme sans question.
    Vocabulon v;
    v.f.MenuEffacer->trigger();
    v.f.MenuQuitter->trigger();
    QVERIFY(!v.f.isVisible());
    // The window could have closed after asking, so the empty list of questions is the real proof
    // here.
    QVERIFY(v.dialogues.questions.isEmpty());
}

void TestVocabulon::motsEnAttenteNeSePerdentPas_data()
{
    QTest::addColumn<QString>("geste");
    // The first two gestures close the window, the third empties the list and the last replaces it
    // with a block from the journal: three different ways to lose typed words.
    QTest::newRow("Quitter") << "quitter";
    QTest::newRow("la croix") << "croix";
    QTest::newRow("Effacer") << "effacer";
    QTest::newRow("double clic sur une date") << "date";
}

void TestVocabulon::motsEnAttenteNeSePerdentPas()
{
    QFETCH(QString, geste);
    // The scripted dialogs record a question as title, text and buttons separated by bars, so one
    // comparison covers all three.
    const QString question =
        QStringLiteral("Mots en attente|Des mots attendent d'être fusionnés. Les abandonner ?|Oui/Non");
    Vocabulon v;
    // A first word is merged and the undo view opened so that the journal offers a date to
    // double-click; the other gestures do not need it.
    v.f.Memo1->setPlainText("3\tRUT");
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    v.f.MenuAnnuler->trigger();
    // Des mots tapés, pas encore fusionnés : chaque geste qui les perdrait demande d'abord.
    QTest::keyClicks(v.f.txtAjouter, "chien");
    QTest::keyClick(v.f.txtAjouter, Qt::Key_Return);
    const QString liste = v.f.Memo1->toPlainText();
    const auto faire = [&] {
        if (geste == "quitter")
            v.f.MenuQuitter->trigger();
        else if (geste == "croix")
            v.f.close();
        else if (geste == "effacer")
            v.f.MenuEffacer->trigger();
        else
            DoubleCliquer(v.f.LstRevenir, 0);
    };
    // Refusing comes first: the list and the window must survive it intact, so that the same
    // gesture can be repeated with the other answer.
    v.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    faire();
    QCOMPARE(v.dialogues.questions, QStringList{question});
    QVERIFY(v.f.isVisible());
    QCOMPARE(v.f.Memo1->toPlainText(), liste);
    v.dialogues.reponses.enqueue(Dialogues::Reponse::Oui);
    faire();
    // The gesture asks again: the first refusal was not remembered as an answer.
    QCOMPARE(v.dialogues.questions.size(), 2);
    QCOMPARE(v.f.isVisible(), geste != "quitter" && geste != "croix");
    if (geste == "effacer")
        QVERIFY(v.f.Memo1->toPlainText().isEmpty());
    // The reloaded block holds the merged word alone; CHIEN, which was waiting, has been given up.
    if (geste == "date")
        QCOMPARE(v.f.Memo1->toPlainText(), QStringLiteral("3\tRUT"));
}

void TestVocabulon::motsEnAttenteParLaVraieBoite_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<bool>("abandonnes");
    // Enter and Escape must both keep the words, so a hasty key press loses nothing; giving them
    // up takes an explicit O, with or without Alt.
    QTest::newRow("Entrée : le bouton par défaut") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Échap") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << false;
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << true;
    QTest::newRow("la lettre O seule") << int(Qt::Key_O) << int(Qt::NoModifier) << true;
}

void TestVocabulon::motsEnAttenteParLaVraieBoite()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(bool, abandonnes);
    QTemporaryDir dossier;
    DialoguesReels dialogues(QStringLiteral("Vocabulon"));
    TForm1 f(dialogues);
    f.DossierCommun = dossier.path() + "/";
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClicks(f.txtAjouter, "chien");
    QTest::keyClick(f.txtAjouter, Qt::Key_Return);
    const QString liste = f.Memo1->toPlainText();
    QVERIFY(!liste.isEmpty());
    QStringList boutons;
    QString defaut, clique;
    std::function<void()> repondre = [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Waits until the box is the active window as well as open, since mnemonics depend on the
        // active window.
        if (!boite || !boite->isActiveWindow()) {
            QTimer::singleShot(20, repondre);
            return;
        }
        for (QAbstractButton *b : boite->buttons())
            boutons << b->text();
        defaut = boite->defaultButton() ? boite->defaultButton()->text() : QString();
        // The box is gone when the menu action returns, so the chosen button is noted at the
        // moment it is clicked.
        QObject::connect(boite, &QMessageBox::buttonClicked, boite,
                         [&](QAbstractButton *b) { clique = b->text(); });
        QTest::keyClick(boite, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        // Une touche sans effet laisserait la boîte ouverte : le test le dirait au lieu de rester pendu.
        QTimer::singleShot(2000, boite, [boite] { boite->done(-1); });
    };
    // With no delay, this first attempt runs as soon as the box starts its event loop, and repeats
    // from there if it is too early.
    QTimer::singleShot(0, repondre);
    f.MenuEffacer->trigger();
    // The order of buttons depends on the platform, so they are sorted before being compared.
    boutons.sort();
    QCOMPARE(boutons, (QStringList{QStringLiteral("&Non"), QStringLiteral("&Oui")}));
    QCOMPARE(defaut, QStringLiteral("&Non"));
    QCOMPARE(clique, abandonnes ? QStringLiteral("&Oui") : QStringLiteral("&Non"));
    QCOMPARE(f.Memo1->toPlainText(), abandonnes ? QString() : liste);
}

void TestVocabulon::reponseRefaiteApresFusionEtRetour()
{
    // La réponse de « Chercher un mot » suit le lexique : une fusion y met le mot, un retour l'en ôte.
    Vocabulon v;
    QCOMPARE(v.chercher(QStringLiteral("chien")), QStringLiteral("Le not n'est pas dans le lexique"));
    // If the form searched for the current text instead, « autre chose » would be looked up after
    // the merge and the answer would be wrong.
    v.f.txtRechercher->setText(QStringLiteral("autre chose")); // la réponse reste celle du mot cherché
    v.f.Memo1->setPlainText(QStringLiteral("5\tCHIEN"));
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    // No search was started here: the merge itself refreshed the label.
    QCOMPARE(v.f.lbResultatRecherche->text(), QStringLiteral("Mot trouvé"));
    v.f.MenuAnnuler->trigger();
    DoubleCliquer(v.f.LstRevenir, 0);
    QTest::mouseClick(v.f.btRevenir, Qt::LeftButton);
    // The undo refreshes it too, still for « chien ».
    QCOMPARE(v.f.lbResultatRecherche->text(), QStringLiteral("Le not n'est pas dans le lexique"));
}

void TestVocabulon::motsFusionnesOuRetiresDuLexique()
{
    Vocabulon v;
    // Fusionnée, la liste n'attend plus rien : Quitter ne demande pas.
    v.f.Memo1->setPlainText("3\tRUT");
    QTest::mouseClick(v.f.btFusionner, Qt::LeftButton);
    // Reprise par « Revenir », elle attend de nouveau : ses mots ne sont plus nulle part ailleurs.
    v.f.MenuAnnuler->trigger();
    DoubleCliquer(v.f.LstRevenir, 0);
    // The merged word is safe in the lexicon, so loading the block over the list needs no
    // question.
    QVERIFY(v.dialogues.questions.isEmpty());
    // After this, RUT is in neither the lexicon nor the journal; the list holds the last copy, and
    // losing it has to be confirmed.
    QTest::mouseClick(v.f.btRevenir, Qt::LeftButton);
    // The third possible answer, Annuler, must keep the window open just as Non does.
    v.dialogues.reponses.enqueue(Dialogues::Reponse::Annuler);
    v.f.MenuQuitter->trigger();
    QCOMPARE(v.dialogues.questions.size(), 1);
    QVERIFY(v.f.isVisible());
}

void TestVocabulon::fenetreAPropos()
{
    Vocabulon v;
    QString vu;
    v.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        // A cast to a reference throws if the dialog is of another type, so a wrong window cannot
        // pass unnoticed.
        auto &apropos = dynamic_cast<TForm2 &>(boite);
        vu = apropos.windowTitle() + "|" + apropos.Label1->text() + "|" + apropos.Label3->text() + "|" +
             apropos.Label4->text() + "|" + apropos.Label5->text() + "|" + apropos.Label7->text();
        // The box is shown without exec(), so the click can follow on the next line and the result
        // be read straight away.
        boite.show();
        QTest::mouseClick(apropos.btFermer, Qt::LeftButton);
        return boite.result();
    });
    v.f.MenuApropos->trigger();
    QCOMPARE(vu, QStringLiteral("À propos|Développeur : |Date : |02/10/2024|Contact :|Utilisation :"));

    // A second instance, built directly, lets the layout and the help text be examined without
    // going through the menu.
    TForm2 apropos(nullptr, v.f.DossierCommun);
    QCOMPARE(apropos.size(), QSize(634, 525));
    QCOMPARE(apropos.Memo1->geometry(), QRect(27, 91, 594, 400));
    QCOMPARE(apropos.btFermer->geometry(), QRect(464, 496, 77, 22));
    QVERIFY(apropos.Label2->font().bold() && apropos.Label4->font().bold());
    const QString aide = apropos.Memo1->toPlainText();
    // Paragraphs are separated by a blank line, so three separators make four of them.
    QCOMPARE(aide.count(QStringLiteral("\n\n")), 3); // quatre paragraphes
    for (const char *extrait :
         {"Chercher un mot", "Mot à ajouter", "clair, clairs, claire, claires", "accréter/11",
          "Grammaire et conjugaisons", "Revenir en arrière", "« Annuler »", "« Revenir »",
          "« Fichier », « Effacer »", "MotsCroisés.txt", "MotsCroisés.log"})
        QVERIFY2(aide.contains(QString::fromUtf8(extrait)), extrait);
    // The help names the folder actually in use, so it has to come from the argument and not from
    // fixed text.
    QVERIFY(aide.contains(v.f.DossierCommun));
}

void TestVocabulon::raccourcis()
{
    Vocabulon v;
    // Titles are read with their ampersand, which the menu test strips, because it defines the Alt
    // shortcut.
    QCOMPARE(v.f.MenuFichier->title(), QStringLiteral("&Fichier"));
    QCOMPARE(v.f.MenuCorrections->title(), QStringLiteral("&Corrections"));
    QCOMPARE(v.f.MenuAide->title(), QStringLiteral("&Aide"));
    // Ctrl+O ouvre la boîte d'import, F1 le mode d'emploi, Alt+C le menu Corrections, Ctrl+Q ferme.
    QTest::keyClick(&v.f, Qt::Key_O, Qt::ControlModifier);
    // The recorded entry begins with the title of the dialog, which is enough to know which one
    // the shortcut opened.
    QVERIFY(v.dialogues.boitesDeFichiers.last().startsWith(QStringLiteral("Importer une liste de mots|")));
    QString vue;
    // The action returns a cancelled result without running the dialog, so nothing blocks and the
    // title alone is noted.
    v.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        vue = boite.windowTitle();
        return ResultatAnnuler;
    });
    QTest::keyClick(&v.f, Qt::Key_F1);
    QCOMPARE(vue, QStringLiteral("À propos"));
    QTest::keyClick(&v.f, Qt::Key_C, Qt::AltModifier);
    // Opening may take a few turns of the event loop, so the check is repeated until it succeeds
    // or times out.
    QTRY_VERIFY(v.f.MenuCorrections->isVisible());
    // An open menu keeps keyboard input for itself, so it is closed before the last shortcut.
    v.f.MenuCorrections->close();
    QTest::keyClick(&v.f, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!v.f.isVisible());
}

void TestVocabulon::chaqueControleAUnNom()
{
    Vocabulon v;
    // The undo controls start hidden; they are shown here so the window is examined with
    // everything a user can meet.
    v.f.LstRevenir->show();
    v.f.btAnnuler->show();
    v.f.btRevenir->show();
    // The function returns the controls without an accessible name, so a failure lists the
    // culprits.
    QCOMPARE(ControlesSansNom(v.f), QStringList());
    // The zone has no text of its own to announce; its name is the caption of the label next to
    // it.
    QCOMPARE(QAccessible::queryAccessibleInterface(v.f.txtAjouter)->text(QAccessible::Name),
             QStringLiteral("Mot à ajouter :"));
    TForm2 apropos(&v.f, v.f.DossierCommun);
    QCOMPARE(ControlesSansNom(apropos), QStringList());
    // The lock is built because the waiting window needs one, but it is not taken: only the
    // controls matter here.
    VerrouEcriture verrou(v.f.DossierCommun);
    TAttenteVerrou attente(&v.f, verrou);
    QCOMPARE(ControlesSansNom(attente), QStringList());
}

// Le menu contextuel de la zone de recherche donne sa note au mot tapé, normalisé, dans les notes de
// l'utilisateur ; une saisie qui ne peut pas être un mot n'écrit rien.
void TestVocabulon::noterLeMotRecherche()
{
    const QString notes = DossierNotesUtilisateur() + NomFichierNotes;
    // The notes live in the folder of the user and not in the temporary one, so anything left by
    // an earlier run has to go first.
    QFile::remove(notes);
    // Used as a scope guard: the pointer serves only to be non-null, since the deleter is not
    // called on null. It removes the notes even when a failed comparison leaves the function
    // early. The lambda must capture nothing to convert to a function pointer, so it works out the
    // path again.
    const std::unique_ptr<void, void (*)(void *)> effacer(
        this, [](void *) { QFile::remove(DossierNotesUtilisateur() + NomFichierNotes); });
    Vocabulon v;
    v.f.txtRechercher->setText(QStringLiteral("côté"));
    v.f.actBannir->trigger();
    // The answer shows the normalised word, so the user sees under which form the note was stored.
    QCOMPARE(v.f.lbResultatRecherche->text(), QStringLiteral("COTE : note « bannir »"));
    v.f.txtRechercher->setText(QStringLiteral("être"));
    v.f.actPreferer->trigger();
    // One line per word, with word and note separated by a tab; the second note is added without
    // disturbing the first.
    QCOMPARE(Lire(notes), QByteArray("COTE\tbannir\nETRE\tpreferer\n"));
    // Hyphens alone leave no letter, so the unchanged file shows that the action stopped before
    // writing.
    v.f.txtRechercher->setText(QStringLiteral("--"));
    v.f.actEviter->trigger();
    QCOMPARE(Lire(notes), QByteArray("COTE\tbannir\nETRE\tpreferer\n"));
}

// Creates a full QApplication, which widgets, focus and modal dialogs require.
QTEST_MAIN(TestVocabulon)
#include "test_vocabulon.moc"
