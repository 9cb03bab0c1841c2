/*
 * Tests the window that lists the lexicon words matching a mask, both alone and as opened from the
 * grid by the Insert key. Dossier writes a small lexicon into a temporary folder, and Aide opens
 * TForm3 on it with a mask in which a space is a free letter. The search runs when the window
 * becomes active and reads the file or uses the index passed in; the two ways must give the same
 * list. Tests that go through GrilleEssai first queue a function that plays the user in the box,
 * then press the key that opens it.
 */
#include "appellexique.h"
#include "fichierlexique.h"
#include "grilleessai.h"
#include "indexpartage.h"
#include "lignesaide.h"
#include "notesmots.h"
#include "noyau/placeacote.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>

namespace {
const QByteArray Fixture = "5\tCHAIR\r\n4\tCAPE\r\n4\tCHAR\r\n4\tCHAT\r\n4\tCIME\r\n4\tCRAN\r\n4\tCYAN\r\n"
                           "3\tRUE\r\n2\tOR\r\n";

// Un dossier commun temporaire avec son lexique.
struct Dossier {
    // The folder is deleted along with this object, so a Dossier has to outlive the windows and
    // indexes that read it.
    QTemporaryDir temporaire;
    QString chemin() const { return temporaire.path() + "/"; }
    explicit Dossier(const QByteArray &lexique = Fixture)
    {
        QFile f(CheminLexique(chemin()));
        f.open(QIODevice::WriteOnly);
        f.write(lexique);
    }
};

// La fenêtre d'aide ouverte sur un masque, sa recherche faite.
struct Aide {
    // Declared before f, which is built with it and reports its errors to it.
    DialoguesScriptes dialogues;
    TForm3 f{nullptr, dialogues};
    Aide(const QString &masque, const QString &dossier, IndexPartage *index = nullptr)
    {
        // Mask, folder and index are set before show(), because the search starts when the window
        // becomes active. The wait then lets it take place before the test looks at the list.
        f.setMasque(masque);
        f.setDossierU(dossier);
        f.setIndex(index);
        f.show();
        (void)QTest::qWaitForWindowActive(&f);
    }
    QPoint ligne(int rang) const
    {
        // Rows count from 0, and the point is in the coordinates of the list's viewport, the
        // widget that receives the clicks.
        return f.lstLexique->visualRect(f.lstLexique->model()->index(rang, 0)).center();
    }
    void cliquer(int rang) { QTest::mouseClick(f.lstLexique->viewport(), Qt::LeftButton, {}, ligne(rang)); }
    // Une autre fenêtre passe devant, puis l'aide redevient active.
    bool reactiver()
    {
        // Taking the active state away and giving it back makes the help window run its search
        // again. The result is false when one of the two activations does not happen.
        QWidget autre;
        autre.show();
        autre.activateWindow();
        if (!QTest::qWaitForWindowActive(&autre))
            return false;
        f.activateWindow();
        return QTest::qWaitForWindowActive(&f);
    }
    void doubleCliquer(int rang)
    {
        // A real double click starts with a simple one, which chooses the row; the double click
        // event comes after it.
        cliquer(rang);
        QTest::mouseDClick(f.lstLexique->viewport(), Qt::LeftButton, {}, ligne(rang));
    }
};
} // namespace

class TestAideLexique : public QObject {
    Q_OBJECT
private slots:
    void fenetre();
    void recherche_data();
    void recherche();
    void masqueVideSansLecture();
    void indexSuitLeFichier();
    void longueurAbsenteLitToutLeFichier();
    void okSansChoixRendUnMotVide();
    void doubleClicRendSaLigne();
    void doubleClicSansLigneIgnore();
    void annulerEtFermetureNeRendentRien();
    void laSecondeSelectionGagne();
    void reactivationGardeLeMotChoisi();
    void lexiqueAbsent();
    void ligneFautiveGardeLesMotsLus();
    void ligneQuiNeSAccordePasMontree();
    void insertionDansLaGrille();
    void insertionAnnuleeNeChangeRien();
    void insertionParLesVraiesBoites();
    void selonLesNotes();
    void masqueEtFiltre();
    void filtreAuClavier_data();
    void filtreAuClavier();
    void placeACote_data();
    void placeACote();
    void aideACoteDeLaGrille();
};

void TestAideLexique::fenetre()
{
    Dossier d;
    Aide a(QStringLiteral("C A "), d.chemin());
    QCOMPARE(a.f.windowTitle(), QStringLiteral("Aide Lexique"));
    QCOMPARE(a.f.size(), QSize(323, 369));
    QCOMPARE(a.f.Label1->text(), QStringLiteral("Choisissez un mot dans la liste :"));
    QCOMPARE(a.f.Label1->pos(), QPoint(21, 7));
    QVERIFY(a.f.Label1->width() >= 166);
    QCOMPARE(a.f.txtNbMots->geometry(), QRect(264, 0, 42, 23));
    QCOMPARE(a.f.lstLexique->geometry(), QRect(29, 28, 269, 300));
    QCOMPARE(a.f.btOk->geometry(), QRect(69, 336, 75, 25));
    QCOMPARE(a.f.btAnnuler->geometry(), QRect(189, 336, 75, 25));
    QCOMPARE(a.f.btOk->text(), QStringLiteral("Ok"));
    QCOMPARE(a.f.btAnnuler->text(), QStringLiteral("Annuler"));
    QCOMPARE(QApplication::focusWidget(), a.f.lstLexique);
    // Tab is sent to whichever widget has the focus. Starting from the list, four presses lead
    // through the two buttons and the counter back to the list, so the loop checks the whole ring.
    for (QWidget *suivant : QList<QWidget *>{a.f.btOk, a.f.btAnnuler, a.f.txtNbMots, a.f.lstLexique}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), suivant);
    }
}

void TestAideLexique::recherche_data()
{
    QTest::addColumn<QString>("masque");
    QTest::addColumn<QStringList>("mots");
    // The first and third letters are fixed. CAPE and CIME are in the same block of four-letter
    // words, but have P and M in third place.
    QTest::newRow("C?A?") << "C A " << QStringList{"CHAR", "CHAT", "CRAN", "CYAN"};
    QTest::newRow("espaces seulement")
        << "    " << QStringList{"CAPE", "CHAR", "CHAT", "CIME", "CRAN", "CYAN"};
    QTest::newRow("mot complet présent") << "CHAT" << QStringList{"CHAT"};
    QTest::newRow("mot complet absent") << "CHIC" << QStringList{};
    // CHAIR is the first line of the file and OR the last: these two rows check that the search
    // misses neither end.
    QTest::newRow("bloc de tête") << " H  R" << QStringList{"CHAIR"};
    QTest::newRow("bloc de fin") << "O " << QStringList{"OR"};
}

void TestAideLexique::recherche()
{
    QFETCH(QString, masque);
    QFETCH(QStringList, mots);
    // No index is given the first time, so this list comes from reading the file.
    Dossier d;
    Aide a(masque, d.chemin());
    QCOMPARE(a.f.MotsListes(), mots);
    QCOMPARE(a.f.txtNbMots->text(), QString::number(mots.size()));
    QVERIFY(a.dialogues.erreurs.isEmpty());
    // L'index prêt, la même liste dans le même ordre.
    IndexPartage index;
    // The index is built in the background; actuel() gives nothing until it is ready, hence the
    // wait before the second window is opened.
    index.suivre(d.chemin());
    QTRY_VERIFY(index.actuel());
    Aide parLIndex(masque, d.chemin(), &index);
    QCOMPARE(parLIndex.f.MotsListes(), mots);
    QCOMPARE(parLIndex.f.txtNbMots->text(), QString::number(mots.size()));
}

// Vocabulon fusionne pendant que la grille est ouverte : l'index d'avant ne répond plus, la lecture du
// fichier donne aussitôt les nouveaux mots, et l'index se refait de lui-même.
void TestAideLexique::indexSuitLeFichier()
{
    Dossier d;
    IndexPartage index;
    index.suivre(d.chemin());
    QTRY_VERIFY(index.actuel());
    // Kept so that the rebuilt index can be told from this one further down.
    const auto avant = index.actuel();
    // The new lexicon is written beside the old one, then renamed over it. Both names are in the
    // same folder, so the replacement happens in one step and a reader sees the old file or the
    // new one, not half of it.
    QFile nouveau(d.chemin() + "nouveau");
    QVERIFY(nouveau.open(QIODevice::WriteOnly));
    nouveau.write(QByteArray(Fixture).replace("4\tCHAR\r\n", "4\tCHAR\r\n4\tCHAS\r\n"));
    nouveau.close();
    QVERIFY(::rename(QFile::encodeName(nouveau.fileName()).constData(),
                     QFile::encodeName(CheminLexique(d.chemin())).constData()) == 0);
    // Opened at once, without waiting for the index: CHAS has to be in the list already.
    Aide a(QStringLiteral("CHA "), d.chemin(), &index);
    QCOMPARE(a.f.MotsListes(), (QStringList{"CHAR", "CHAS", "CHAT"}));
    // Both conditions are needed: while the index is being rebuilt actuel() may give nothing, and
    // nothing also differs from the old index.
    QTRY_VERIFY(index.actuel() && index.actuel() != avant);
    QCOMPARE(index.actuel()->compter("CHA "), 3);
    // Une ligne illisible après le bloc : l'index se récuse, la lecture, qui s'arrête à la fin du bloc,
    // répond.
    QFile casse(CheminLexique(d.chemin()));
    // Added after OR, far beyond the four-letter block. A search for CHA and a free letter ends
    // before this line and reports no error, whereas the index needs the whole file.
    QVERIFY(casse.open(QIODevice::Append));
    casse.write("x\tZ\r\n");
    casse.close();
    Aide b(QStringLiteral("CHA "), d.chemin(), &index);
    QCOMPARE(b.f.MotsListes(), (QStringList{"CHAR", "CHAS", "CHAT"}));
    QVERIFY(b.dialogues.erreurs.isEmpty());
    // The end of the construction is awaited first, otherwise an empty actuel() could just mean
    // that the index is not ready yet.
    QTRY_VERIFY(!index.enConstruction());
    QVERIFY(!index.actuel());
    // Asked again after actuel(): on a file that cannot be indexed, asking for the index must not
    // start another construction.
    QVERIFY(!index.enConstruction());
}

// Une ligne dont le mot ne s'accorde pas à son nombre : l'aide la montre comme elle est lue (le nombre
// choisit le bloc, les lettres du masque sont comparées une à une), avec l'index prêt comme sans lui ; le
// remplissage et les comptes, eux, ne la prennent pas.
void TestAideLexique::ligneQuiNeSAccordePasMontree()
{
    // LATINZ has six letters but is announced with 5, so it sits in the block of five.
    Dossier d(QByteArrayLiteral("5\tLATINZ\r\n5\tMOTUS\r\n4\tLATI\r\n"));
    IndexPartage index;
    index.suivre(d.chemin());
    QTRY_VERIFY(index.actuel());
    // The index itself leaves the line out: it does not cover LATIN and counts no word for it. The
    // window has to show the line all the same.
    QVERIFY(!index.actuel()->couvre("LATIN"));
    QCOMPARE(index.actuel()->compter("LATIN"), 0);
    // The cast gives both elements of the list the same type; a bare nullptr beside &index would
    // not compile.
    for (IndexPartage *avec : {static_cast<IndexPartage *>(nullptr), &index}) {
        Aide a(QStringLiteral("LATIN"), d.chemin(), avec);
        QCOMPARE(a.f.MotsListes(), QStringList{"LATINZ"});
        QCOMPARE(a.f.txtNbMots->text(), QStringLiteral("1"));
        // Five free letters take the lines announced with 5, whatever the length of the word;
        // LATI, announced with 4, stays out.
        Aide tous(QStringLiteral("     "), d.chemin(), avec);
        QCOMPARE(tous.f.MotsListes(), (QStringList{"LATINZ", "MOTUS"}));
        QVERIFY(a.dialogues.erreurs.isEmpty());
    }
}

void TestAideLexique::masqueVideSansLecture()
{
    // Un dossier qui n'existe pas : une lecture le signalerait.
    Aide a(QString(), QStringLiteral("/nulle/part/"));
    QVERIFY(a.f.MotsListes().isEmpty());
    QCOMPARE(a.f.txtNbMots->text(), QStringLiteral("0"));
    QVERIFY(a.dialogues.erreurs.isEmpty());
    // Ok with an empty list still answers ResultatOk, with an empty word: the result alone does
    // not tell that a word was chosen.
    QTest::mouseClick(a.f.btOk, Qt::LeftButton);
    QCOMPARE(a.f.result(), ResultatOk);
    QCOMPARE(a.f.getMasque(), QString());
}

void TestAideLexique::longueurAbsenteLitToutLeFichier()
{
    // Une ligne fautive tout au bout : seul qui lit jusqu'à la fin la rencontre.
    Dossier d(Fixture + "XX\r\n");
    Aide quatre(QStringLiteral("    "), d.chemin());
    QVERIFY(quatre.dialogues.erreurs.isEmpty());
    // No line is announced with 7, so no block ends the search early. It runs to the end of the
    // file and meets the faulty line, whose number in the message counts from 1.
    Aide sept(QStringLiteral("       "), d.chemin());
    QVERIFY(sept.f.MotsListes().isEmpty());
    QCOMPARE(sept.f.txtNbMots->text(), QStringLiteral("0"));
    QCOMPARE(sept.dialogues.erreurs.size(), 1);
    QVERIFY(sept.dialogues.erreurs.first().contains(QStringLiteral("Ligne 10")));
}

void TestAideLexique::okSansChoixRendUnMotVide()
{
    Dossier d;
    Aide a(QStringLiteral("C A "), d.chemin());
    // No row is selected when the list opens, so Ok gives back an empty word rather than the first
    // of the list.
    QTest::mouseClick(a.f.btOk, Qt::LeftButton);
    QCOMPARE(a.f.result(), ResultatOk);
    QCOMPARE(a.f.getMasque(), QString());
}

void TestAideLexique::doubleClicRendSaLigne()
{
    Dossier d;
    Aide a(QStringLiteral("C A "), d.chemin());
    // Rows are CHAR, CHAT, CRAN and CYAN, so row 2 is CRAN. The double click chooses it and closes
    // the window without the Ok button.
    a.doubleCliquer(2);
    QCOMPARE(a.f.result(), ResultatOk);
    QVERIFY(!a.f.isVisible());
    QCOMPARE(a.f.getMasque(), QStringLiteral("CRAN"));
}

void TestAideLexique::doubleClicSansLigneIgnore()
{
    Dossier d;
    Aide a(QStringLiteral("CHAT"), d.chemin()); // une seule ligne : en dessous, rien
    // Five pixels above the bottom of the list, where there is no row under the mouse.
    const QPoint dessous(20, a.f.lstLexique->viewport()->height() - 5);
    QTest::mouseClick(a.f.lstLexique->viewport(), Qt::LeftButton, {}, dessous);
    QTest::mouseDClick(a.f.lstLexique->viewport(), Qt::LeftButton, {}, dessous);
    QVERIFY(a.f.isVisible());
    QCOMPARE(a.f.MotChoisiActuel(), QString());
}

void TestAideLexique::annulerEtFermetureNeRendentRien()
{
    Dossier d;
    Aide a(QStringLiteral("C A "), d.chemin());
    // CHAT is chosen before cancelling, so the empty word below shows that the choice is dropped,
    // not that there was none.
    a.cliquer(1);
    QTest::mouseClick(a.f.btAnnuler, Qt::LeftButton);
    QCOMPARE(a.f.result(), ResultatAnnuler);
    QCOMPARE(a.f.getMasque(), QString());

    Aide b(QStringLiteral("C A "), d.chemin());
    b.cliquer(1);
    // Closing the window by its frame has to count as Annuler, even with a row chosen.
    QVERIFY(b.f.close());
    QCOMPARE(b.f.result(), ResultatAnnuler);
}

void TestAideLexique::laSecondeSelectionGagne()
{
    Dossier d;
    Aide a(QStringLiteral("C A "), d.chemin());
    a.cliquer(0);
    a.cliquer(3);
    QTest::mouseClick(a.f.btOk, Qt::LeftButton);
    QCOMPARE(a.f.getMasque(), QStringLiteral("CYAN"));
}

void TestAideLexique::reactivationGardeLeMotChoisi()
{
    Dossier d;
    Aide a(QStringLiteral("C A "), d.chemin());
    a.cliquer(1);
    QVERIFY(a.reactiver());
    // La liste est refaite, sans ligne choisie ; le mot choisi reste.
    QCOMPARE(a.f.MotsListes().size(), 4);
    QVERIFY(a.f.lstLexique->selectionModel()->selectedIndexes().isEmpty());
    // Ok gives back the word remembered by the window, not the selected row, since no row is
    // selected any more.
    QTest::mouseClick(a.f.btOk, Qt::LeftButton);
    QCOMPARE(a.f.getMasque(), QStringLiteral("CHAT"));
}

void TestAideLexique::lexiqueAbsent()
{
    QTemporaryDir vide;
    Aide a(QStringLiteral("C A "), vide.path() + "/");
    // The file's name has to be in the message. The window stays open with an empty list and a
    // count of 0.
    QCOMPARE(a.dialogues.erreurs.size(), 1);
    QVERIFY(a.dialogues.erreurs.first().contains(QStringLiteral("MotsCroisés.txt")));
    QVERIFY(a.f.MotsListes().isEmpty());
    QCOMPARE(a.f.txtNbMots->text(), QStringLiteral("0"));
    QVERIFY(a.f.isVisible());
    // Revenir dans l'aide cherche de nouveau, sans redire l'erreur : une boîte par appel de l'aide.
    QTest::qWait(600);
    QVERIFY(a.reactiver());
    // Still one error after the second search, which failed like the first.
    QCOMPARE(a.dialogues.erreurs.size(), 1);
    QTest::mouseClick(a.f.btAnnuler, Qt::LeftButton);
    QVERIFY(!a.f.isVisible());
    QCOMPARE(a.f.result(), int(ResultatAnnuler));
}

void TestAideLexique::ligneFautiveGardeLesMotsLus()
{
    Dossier d("4\tCHAR\r\n4\tCHAT\r\nCRAN\r\n4\tCYAN\r\n");
    Aide a(QStringLiteral("C A "), d.chemin());
    QCOMPARE(a.f.MotsListes(), (QStringList{"CHAR", "CHAT"}));
    QCOMPARE(a.f.txtNbMots->text(), QStringLiteral("0"));
    QCOMPARE(a.dialogues.erreurs.size(), 1);
    QVERIFY(a.dialogues.erreurs.first().contains(QStringLiteral("Ligne 3")));
}

namespace {
// Grille de 20 × 20 : C, vide, A, vide sur la première ligne, puis une case noire ; la case 1 active.
void PreparerZone(GrilleEssai &g, const QString &dossier)
{
    // Space leaves a case empty and moves on, and Delete puts the black case. Cases 0 to 3 then
    // form the mask "C A ", closed by case 4. The click puts the cursor inside the word, not on
    // its first letter.
    g.f->ChoisirDossierCommun(dossier);
    g.taper("C");
    g.touche(Qt::Key_Space);
    g.taper("A");
    g.touche(Qt::Key_Space);
    g.touche(Qt::Key_Delete);
    g.cliquer(1);
}
} // namespace

void TestAideLexique::insertionDansLaGrille()
{
    Dossier d;
    GrilleEssai g;
    PreparerZone(g, d.chemin());
    QString masqueVu;
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        auto &f3 = dynamic_cast<TForm3 &>(boite);
        // Runs the search, so that the list is filled before a row is selected.
        f3.FormActivate();
        masqueVu = f3.MotsListes().join(',');
        // Row 1 is CHAT. It is selected through the model, without a click, and Ok has to take it
        // into account as well.
        f3.lstLexique->selectionModel()->select(f3.lstLexique->model()->index(1, 0),
                                                QItemSelectionModel::ClearAndSelect);
        QTest::mouseClick(f3.btOk, Qt::LeftButton);
        return f3.result();
    });
    g.touche(Qt::Key_Insert);
    QCOMPARE(masqueVu, QStringLiteral("CHAR,CHAT,CRAN,CYAN"));
    // The word starts at case 0, the beginning of the zone, although case 1 is the active one; the
    // black case after it is untouched.
    QCOMPARE(g.contenu(0, 4), QStringLiteral("CHAT."));
    QVERIFY(g.f->Session().grille().modifiee());
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    // Le curseur reste effacé jusqu'à la touche suivante.
    QVERIFY(!g.curseurAuMilieu(1));
    // Case 1 now holds an H, and curseurAuMilieu only knows the cursor of an empty case. The
    // column next to the right edge is therefore read too, rows 2 to 28; a single pixel that is
    // not black shows that no line is drawn there.
    const QImage &h = g.c(1).Image();
    bool traitNoirADroite = true;
    for (int y = 2; y < 29; ++y)
        traitNoirADroite &= h.pixel(h.width() - 2, y) == qRgb(0, 0, 0);
    QVERIFY(!traitNoirADroite);
}

void TestAideLexique::insertionAnnuleeNeChangeRien()
{
    Dossier d;
    GrilleEssai g;
    PreparerZone(g, d.chemin());
    // Neither a cancelled box nor an Ok without a word may add a step to the history, or undo
    // would have steps that change nothing.
    const int pas = g.f->Session().historique().nombre();
    // One function for each press of Insert: this one cancels, the next one clicks Ok.
    g.dialogues.actionsModales.enqueue([](QDialog &boite) {
        QTest::mouseClick(dynamic_cast<TForm3 &>(boite).btAnnuler, Qt::LeftButton);
        return boite.result();
    });
    g.touche(Qt::Key_Insert);
    g.dialogues.actionsModales.enqueue([](QDialog &boite) {
        QTest::mouseClick(dynamic_cast<TForm3 &>(boite).btOk, Qt::LeftButton); // sans rien choisir
        return boite.result();
    });
    g.touche(Qt::Key_Insert);
    QCOMPARE(g.contenu(0, 4), QStringLiteral("C A ."));
    QCOMPARE(g.f->Session().historique().nombre(), pas);
}

void TestAideLexique::insertionParLesVraiesBoites()
{
    Dossier d;
    // Real boxes here: each one runs its own modal loop, and the call that opens it returns only
    // when it is closed.
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.ChoisirDossierCommun(d.chemin());
    f.Preferences().PeutFermer = true;
    // The timer is armed before the menu is triggered, because trigger() blocks while the box is
    // open. It fires inside the modal loop and finds the box as the active modal widget.
    QTimer::singleShot(0, [] {
        auto *f2 = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
        if (f2)
            QTest::mouseClick(f2->btOk, Qt::LeftButton);
    });
    f.Menus().MenuNouveau->trigger();
    QVERIFY(f.Session().grille().existe());
    for (Qt::Key k : {Qt::Key_C, Qt::Key_Space, Qt::Key_A, Qt::Key_Space, Qt::Key_Delete})
        QTest::keyClick(&f, k);
    QTest::mouseClick(f.Panel1(), Qt::LeftButton, {}, f.tabCase()[0]->Geometrie().center());

    QStringList vus;
    QTimer::singleShot(0, [&] {
        // If another box is open, or none, vus stays empty and the comparison after the key press
        // fails.
        auto *f3 = qobject_cast<TForm3 *>(QApplication::activeModalWidget());
        if (!f3)
            return;
        f3->FormActivate(); // la recherche a lieu à l'activation ; sans gestionnaire de fenêtres, on la
                            // provoque
        vus = f3->MotsListes();
        const QPoint cran = f3->lstLexique->visualRect(f3->lstLexique->model()->index(2, 0)).center();
        QTest::mouseClick(f3->lstLexique->viewport(), Qt::LeftButton, {}, cran);
        QTest::mouseDClick(f3->lstLexique->viewport(), Qt::LeftButton, {}, cran);
        if (f3->isVisible())
            f3->reject(); // ne jamais laisser la boucle modale ouverte
    });
    // Returns only once the help box is closed, so vus is filled and the word is placed when the
    // next lines look at them.
    QTest::keyClick(&f, Qt::Key_Insert);
    QCOMPARE(vus, (QStringList{"CHAR", "CHAT", "CRAN", "CYAN"}));
    QString placees;
    for (int n = 0; n < 4; ++n)
        placees += f.tabCase()[std::size_t(n)]->GetAfficher();
    QCOMPARE(placees, QStringLiteral("CRAN"));
    QVERIFY(f.Session().grille().modifiee());
}

// Chaque mot du masque, dans l'ordre du lexique, bannis compris et comptés ; chaque ligne dit sa note. Une
// note donnée au clavier s'écrit dans les notes de l'utilisateur et se lit aussitôt sur la ligne.
void TestAideLexique::selonLesNotes()
{
    // The notes are in the user's folder and not in the temporary one, so those left by an earlier
    // run have to be removed first.
    const QString notes = DossierNotesUtilisateur() + NomFichierNotes;
    QFile::remove(notes);
    // Used for its deleter alone, which runs on leaving the test, even when a check fails halfway.
    // It holds this because a null pointer would not call the deleter; the test object itself is
    // not deleted.
    const std::unique_ptr<void, void (*)(void *)> effacer(
        this, [](void *) { QFile::remove(DossierNotesUtilisateur() + NomFichierNotes); });
    // An empty string means that the note was written; otherwise the comparison shows the text
    // returned.
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "CRAN", Note::Preferee, 1000), QString());
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "CHAR", Note::Evitee, 1000), QString());
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "CHAT", Note::Bannie, 1000), QString());
    Dossier d;
    Aide a(QStringLiteral("C   "), d.chemin());
    // The marks row by row, in the order of the list, so that they can be compared side by side
    // with the words.
    const auto marques = [&] {
        QStringList vues;
        for (int r = 0; r < a.f.Lignes().rowCount(); ++r)
            vues << a.f.Lignes().index(r).data(LignesAide::RoleMarque).toString();
        return vues;
    };
    QCOMPARE(a.f.MotsListes(), (QStringList{"CAPE", "CHAR", "CHAT", "CIME", "CRAN", "CYAN"}));
    QCOMPARE(marques(), (QStringList{"", "évité", "banni", "", "préféré", ""}));
    QCOMPARE(a.f.txtNbMots->text(), QStringLiteral("6"));
    // CIME banni au clavier : il reste à sa place, marqué.
    a.cliquer(3);
    QTest::keyClick(a.f.lstLexique, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(a.f.MotsListes(), (QStringList{"CAPE", "CHAR", "CHAT", "CIME", "CRAN", "CYAN"}));
    QCOMPARE(marques(), (QStringList{"", "évité", "banni", "banni", "préféré", ""}));
    // Read back from the file itself: the mark on the row is not enough to show that the note was
    // saved.
    QCOMPARE(LireNotes(notes).notes.at("CIME"), Note::Bannie);
    // Préférer CYAN, choisi dans la liste ; il reste choisi.
    a.cliquer(5);
    // The action applies to the current row, CYAN, the last of the six. The row has to stay
    // current afterwards, so that other keys still act on the same word.
    a.f.actPreferer->trigger();
    QCOMPARE(marques().last(), QStringLiteral("préféré"));
    QCOMPARE(a.f.lstLexique->currentIndex().data().toString(), QStringLiteral("CYAN"));
}

// Le masque se lit au-dessus de la liste ; Ctrl+F mène au filtre, dont les lettres tapées (accents compris)
// ne laissent que les mots qui les contiennent, le compte avec eux ; le vider rend toute la liste.
void TestAideLexique::masqueEtFiltre()
{
    Dossier d;
    Aide a(QStringLiteral("C   "), d.chemin());
    // Free letters are spaces in the mask but are displayed as question marks, which can be
    // counted.
    QCOMPARE(a.f.lbMasque->text(), QStringLiteral("C???"));
    QVERIFY(!a.f.lbMasque->geometry().intersects(a.f.Label1->geometry()));
    QVERIFY(!a.f.lbMasque->geometry().intersects(a.f.txtNbMots->geometry()));
    QVERIFY(!a.f.edFiltre->geometry().intersects(a.f.btOk->geometry()));
    QCOMPARE(a.f.MotsListes(), (QStringList{"CAPE", "CHAR", "CHAT", "CIME", "CRAN", "CYAN"}));
    QTest::keyClick(a.f.lstLexique, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), a.f.edFiltre);
    // Typed in lower case against words in capitals. The A removes only CIME; the N that follows
    // leaves CRAN and CYAN.
    QTest::keyClicks(a.f.edFiltre, QStringLiteral("a"));
    QCOMPARE(a.f.MotsListes(), (QStringList{"CAPE", "CHAR", "CHAT", "CRAN", "CYAN"}));
    QTest::keyClicks(a.f.edFiltre, QStringLiteral("n"));
    QCOMPARE(a.f.MotsListes(), (QStringList{"CRAN", "CYAN"}));
    QCOMPARE(a.f.txtNbMots->text(), QStringLiteral("2"));
    a.f.edFiltre->clear();
    // Une lettre accentuée arrive comme d'un clavier français : une touche sans code Qt, son texte.
    QTest::sendKeyEvent(QTest::Press, a.f.edFiltre, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, a.f.edFiltre, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    // The accent is ignored: é finds the two words that contain an E.
    QCOMPARE(a.f.MotsListes(), (QStringList{"CAPE", "CIME"}));
    a.f.edFiltre->clear();
    QCOMPARE(a.f.MotsListes().size(), 6);
    QCOMPARE(a.f.txtNbMots->text(), QStringLiteral("6"));
}

// Au clavier depuis le filtre : ↓ entre dans la liste, sur le premier mot, qu'Entrée écrit ; Entrée quand il
// ne reste qu'un mot l'écrit ; sans mot, Entrée ne ferme rien.
void TestAideLexique::filtreAuClavier_data()
{
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<bool>("fleche");
    QTest::addColumn<QString>("ecrit"); // vide : la fenêtre reste ouverte
    // With the mask "C" and three free letters, "cy" leaves CYAN alone, "an" leaves CRAN then
    // CYAN, and "zz" leaves nothing.
    QTest::newRow("un seul mot, Entrée") << "cy" << false << "CYAN";
    QTest::newRow("deux mots, ↓ puis Entrée") << "an" << true << "CRAN";
    QTest::newRow("deux mots, Entrée entre dans la liste") << "an" << false << "";
    QTest::newRow("aucun mot") << "zz" << false << "";
}

void TestAideLexique::filtreAuClavier()
{
    QFETCH(QString, filtre);
    QFETCH(bool, fleche);
    QFETCH(QString, ecrit);
    Dossier d;
    Aide a(QStringLiteral("C   "), d.chemin());
    QTest::keyClick(a.f.lstLexique, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(a.f.edFiltre, filtre);
    // Down enters the list on its first word, and the Enter sent to the list below writes it.
    // Enter pressed in the filter writes a word only when it is the last one left.
    QTest::keyClick(a.f.edFiltre, fleche ? Qt::Key_Down : Qt::Key_Return);
    if (fleche) {
        QCOMPARE(QApplication::focusWidget(), a.f.lstLexique);
        QTest::keyClick(a.f.lstLexique, Qt::Key_Return);
    }
    // Two cases end here: with two words left, Enter has moved the focus to the list; with none,
    // only the window being still open is checked.
    if (ecrit.isEmpty()) {
        QVERIFY(a.f.isVisible());
        if (a.f.MotsListes().size() > 1)
            QCOMPARE(QApplication::focusWidget(), a.f.lstLexique);
        return;
    }
    QCOMPARE(a.f.result(), int(ResultatOk));
    QCOMPARE(a.f.getMasque(), ecrit);
}

void TestAideLexique::placeACote_data()
{
    QTest::addColumn<QRect>("fenetre");
    QTest::addColumn<QRect>("grille");
    QTest::addColumn<QRect>("ecran");
    QTest::addColumn<QPoint>("attendu");
    // The window ends at 256 + 500 = 756; with a gap of 8 the help starts at 764, level with the
    // top of the window.
    QTest::newRow("grand écran : à droite de la fenêtre")
        << QRect(256, 136, 500, 450) << QRect(336, 180, 280, 280) << QRect(0, 0, 1920, 1080)
        << QPoint(764, 136);
    // On the right the help would start at 1908 and leave the screen, so it goes to the left: 1400
    // - 8 - 331 = 1061.
    QTest::newRow("fenêtre au bord droit : à gauche d'elle")
        << QRect(1400, 100, 500, 450) << QRect(1480, 140, 280, 280) << QRect(0, 0, 1920, 1080)
        << QPoint(1061, 100);
    // Neither side of the window has 331 pixels. To the left of the grid there are 336, against
    // 184 to its right; 336 - 8 - 331 gives -3, brought back to 0, and the help still ends before
    // the grid.
    QTest::newRow("petit écran : à côté de la grille seule, du côté qui a la place")
        << QRect(256, 136, 500, 450) << QRect(336, 180, 280, 280) << QRect(0, 0, 800, 600) << QPoint(0, 180);
    // There are 60 pixels to the left of the grid and 160 to its right, both too few. The right
    // side is taken and the help pushed back into the screen, at 640 - 331 = 309, where it covers
    // part of the grid.
    QTest::newRow("écran minuscule : dans l'écran, du côté le plus large")
        << QRect(0, 0, 600, 500) << QRect(60, 40, 420, 420) << QRect(0, 0, 640, 480) << QPoint(309, 40);
}

void TestAideLexique::placeACote()
{
    QFETCH(QRect, fenetre);
    QFETCH(QRect, grille);
    QFETCH(QRect, ecran);
    QFETCH(QPoint, attendu);
    const QSize aide(331, 397);
    // The rectangles to avoid are given in order of preference: the whole window first, then the
    // grid alone.
    const QPoint coin = PlaceACote({fenetre, grille}, aide, ecran);
    QCOMPARE(coin, attendu);
    const QRect pose(coin, aide);
    // Dans l'écran tant qu'il la contient, et jamais sur la grille quand un côté a la place.
    if (ecran.width() >= aide.width() + grille.width() + 16)
        QVERIFY(!pose.intersects(grille));
}

// L'aide ouverte sur une grille ne couvre aucune de ses cases.
void TestAideLexique::aideACoteDeLaGrille()
{
    Dossier d;
    GrilleEssai g(9, 9);
    g.f->ChoisirDossierCommun(d.chemin());
    g.cliquer(0);
    QRect aide, grille;
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        aide = boite.geometry();
        // From the first case to the last of the 81, converted to screen coordinates like the
        // geometry of the box.
        grille = QRect(g.f->Panel1()->mapToGlobal(g.c(0).Geometrie().topLeft()),
                       g.f->Panel1()->mapToGlobal(g.c(80).Geometrie().bottomRight()));
        return int(ResultatAnnuler);
    });
    g.touche(Qt::Key_Insert);
    // Shows that the box did open: an empty rectangle meets nothing, and the next check would then
    // pass without testing anything.
    QVERIFY(!aide.isEmpty());
    QVERIFY2(!aide.intersects(grille), qPrintable(QStringLiteral("aide %1,%2 %3×%4, grille %5,%6 %7×%8")
                                                      .arg(aide.x())
                                                      .arg(aide.y())
                                                      .arg(aide.width())
                                                      .arg(aide.height())
                                                      .arg(grille.x())
                                                      .arg(grille.y())
                                                      .arg(grille.width())
                                                      .arg(grille.height())));
}

// Supplies main() with a QApplication. The file included after it holds the code that moc
// generates for the test class, which is declared in a .cpp file and not in a header.
QTEST_MAIN(TestAideLexique)
#include "test_aidelexique.moc"
