// La grille comme tout programme de bureau : Annuler et Rétablir sur chaque saisie, raccourcis d'usage par de
// vraies touches, aperçu avant impression, PDF au nom du document.
#include "accessibilite.h"
#include "appellexique.h"
#include "configclavier.h"
#include "fichiersessai.h"
#include "grilleessai.h"
#include "modeemploi.h"

#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

namespace {
// Tout ce qu'une saisie peut toucher : le contenu et le sens de chaque case, et la case active.
struct EtatGrille {
    // Shown texts of the cases laid end to end in the order of tabCase(), so a letter that lands
    // in the wrong case changes the string.
    QString contenu;
    QList<int> sens;
    int active = 0;
    bool operator==(const EtatGrille &autre) const
    {
        // QCOMPARE relies on this operator. A field added to the state must be compared here and
        // filled in EtatDe, or the undo tests would overlook it.
        return contenu == autre.contenu && sens == autre.sens && active == autre.active;
    }
};

// The state is returned as plain values, so it stays as it was while later keys change the grid.
EtatGrille EtatDe(GrilleEssai &g)
{
    EtatGrille e;
    for (const auto &c : g.f->tabCase()) {
        e.contenu += c->GetAfficher();
        e.sens << int(c->GetOrientation());
    }
    e.active = g.f->Session().grille().caseActive();
    return e;
}

// Goes through the key rather than the history object, so the undo tests cover the shortcut as
// well.
void Annuler(GrilleEssai &g)
{
    g.touche(Qt::Key_Z, Qt::ControlModifier);
}
void Retablir(GrilleEssai &g, bool parMajZ = false)
{
    if (parMajZ)
        g.touche(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    else
        g.touche(Qt::Key_Y, Qt::ControlModifier);
}
} // namespace

// Each test builds its own GrilleEssai, so none depends on what another typed. Boxes are answered
// in advance: a file name goes into nomsDeFichiers, an action on a modal box into actionsModales,
// and then comes the key or menu that opens the box. What follows is read from the session, the
// menus, the window or the files.
class TestEdition : public QObject {
    Q_OBJECT
private slots:
    void annulerPuisRetablir_data();
    void annulerPuisRetablir();
    void motPlaceEnUnPas();
    void historiqueEtModifications();
    void raccourcisParDeVraiesTouches();
    void apercuEtPdfAuNomDuDocument();
    void chaqueControleAUnNom();
};

void TestEdition::annulerPuisRetablir_data()
{
    QTest::addColumn<QList<int>>("touches"); // préparation, puis la saisie à défaire (la dernière)
    const auto touches = [](std::initializer_list<int> t) { return QList<int>(t); };
    // A single key means no preparation: the state before it is that of the fresh grid.
    QTest::newRow("une lettre") << touches({Qt::Key_A});
    QTest::newRow("une case noire") << touches({Qt::Key_A, Qt::Key_Delete});
    // Three keys prepare and Space alone is undone, so the case reached with the arrows must still
    // be the active one after Ctrl+Z.
    QTest::newRow("une lettre effacée par Espace")
        << touches({Qt::Key_A, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space});
    QTest::newRow("retour arrière") << touches({Qt::Key_A, Qt::Key_B, Qt::Key_Backspace});
    QTest::newRow("retour arrière sur une case vide") << touches({Qt::Key_A, Qt::Key_Backspace});
    QTest::newRow("sens d'écriture changé") << touches({Qt::Key_Down});
    QTest::newRow("sens changé sur une case remplie") << touches({Qt::Key_A, Qt::Key_Left, Qt::Key_Down});
    QTest::newRow("tabulation") << touches({Qt::Key_Down, Qt::Key_Tab});
}

void TestEdition::annulerPuisRetablir()
{
    QFETCH(QList<int>, touches);
    GrilleEssai g(4, 4);
    // Stops before the last key: {A, B, Backspace} plays A and B here, {A} plays nothing. A row
    // needs at least one key, since last() is called on the list.
    for (qsizetype i = 0; i + 1 < touches.size(); ++i)
        g.touche(Qt::Key(touches.at(i)));
    const EtatGrille avant = EtatDe(g);
    g.touche(Qt::Key(touches.last()));
    const EtatGrille apres = EtatDe(g);
    // Undoing a key that changed nothing would prove nothing, so the state must have moved. Tab is
    // let off this check, but not the undo and redo below.
    QVERIFY(!(apres == avant) || touches.last() == Qt::Key_Tab);
    Annuler(g);
    QCOMPARE(EtatDe(g), avant);
    Retablir(g);
    QCOMPARE(EtatDe(g), apres);
    // Back to the earlier state once more, so that Ctrl+Maj+Z has something to redo in its turn.
    Annuler(g);
    Retablir(g, true);
    QCOMPARE(EtatDe(g), apres);
}

void TestEdition::motPlaceEnUnPas()
{
    // Inser puis Ok écrit tout un mot : un seul Ctrl+Z le retire, un seul Ctrl+Y le remet.
    QTemporaryDir dossier;
    // A lexicon of one entry, written before the folder is chosen, so that the test can pick row 0
    // of the list without searching.
    Ecrire(dossier.filePath("MotsCroisés.txt"), "4\tCHAT\r\n");
    GrilleEssai g(4, 4);
    g.f->ChoisirDossierCommun(dossier.path() + "/");
    // The C stays in the grid as a first step, then the click returns to case 0. The word thus
    // covers a letter already there, and undoing it must bring back that C, not an empty row.
    g.taper("C");
    g.cliquer(0);
    const EtatGrille avant = EtatDe(g);
    // Queued before Inser is pressed, because the box is modal. The action plays the user: it
    // activates the form to fill it, selects the first row, clicks Ok and hands back the result
    // the form set. The cast on a reference throws if another kind of box opens.
    g.dialogues.actionsModales.enqueue([](QDialog &boite) {
        auto &f3 = dynamic_cast<TForm3 &>(boite);
        f3.FormActivate();
        f3.lstLexique->setCurrentIndex(f3.lstLexique->model()->index(0, 0));
        QTest::mouseClick(f3.btOk, Qt::LeftButton);
        return f3.result();
    });
    g.touche(Qt::Key_Insert);
    QCOMPARE(g.contenu(0, 3), QStringLiteral("CHAT"));
    const EtatGrille place = EtatDe(g);
    // One step for the C and one for the whole word. Letters recorded one by one would have made
    // five.
    QCOMPARE(g.f->Session().historique().nombre(), 2);
    Annuler(g);
    QCOMPARE(EtatDe(g), avant);
    Retablir(g);
    QCOMPARE(EtatDe(g), place);
}

void TestEdition::historiqueEtModifications()
{
    QTemporaryDir dossier;
    GrilleEssai g(3, 3);
    QVERIFY(!g.f->Menus().MenuAnnulerSaisie->isEnabled());
    // Two letters make two steps, and the save below happens at step 2. The C then leads to step
    // 3, the first undo back to 2, the second to 1, and the redo to 2 again.
    g.taper("AB");
    QVERIFY(g.f->Session().grille().modifiee() && g.f->Menus().MenuAnnulerSaisie->isEnabled());
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("g.qdo"));
    g.touche(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!g.f->Session().grille().modifiee());
    // S'éloigner de l'état enregistré modifie la grille ; y revenir la rend non modifiée.
    g.taper("C");
    QVERIFY(g.f->Session().grille().modifiee());
    Annuler(g);
    QVERIFY(!g.f->Session().grille().modifiee());
    // Goes past the saved state to the other side: one step short of it counts as modified, just
    // like one step beyond.
    Annuler(g);
    QVERIFY(g.f->Session().grille().modifiee());
    Retablir(g);
    QVERIFY(!g.f->Session().grille().modifiee());
    // Une grille neuve commence sans histoire.
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.actionsModales.enqueue(RemplirPreferences("2", "2"));
    g.touche(Qt::Key_N, Qt::ControlModifier);
    // 2 × 2 cases. The cast gives both sides of QCOMPARE the same type, which it requires.
    QCOMPARE(g.f->tabCase().size(), std::size_t(4));
    QVERIFY(!g.f->Session().historique().peutAnnuler() && !g.f->Menus().MenuAnnulerSaisie->isEnabled());
    // With an empty history Ctrl+Z must do nothing: the letters of the former grid must not come
    // back into the four blank cases.
    Annuler(g);
    QCOMPARE(g.contenu(0, 3), QStringLiteral("    "));
}

void TestEdition::raccourcisParDeVraiesTouches()
{
    QTemporaryDir dossier;
    GrilleEssai g(3, 3);
    // Ctrl seule avance toujours, comme toute touche sans rôle.
    g.touche(Qt::Key_Control);
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    // Ctrl+S enregistre, sans écrire de S dans la grille.
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("r.qdo"));
    g.touche(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(dossier.filePath("r.qdo")));
    // The nine cases of the 3 × 3 grid, all still blank: an S typed by the shortcut would show
    // here.
    QCOMPARE(g.contenu(0, 8), QStringLiteral("         "));
    // Ctrl+Maj+S demande un nouveau nom.
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("s.qdo"));
    g.touche(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QFile::exists(dossier.filePath("s.qdo")));
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille s"));
    // Ctrl+O, Ctrl+P et F1 ouvrent leurs boîtes.
    g.touche(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(g.dialogues.boitesDeFichiers.last().startsWith(QStringLiteral("Ouvrir Mot croisé")));
    g.dialogues.actionsModales.enqueue(RemplirPreferences("3", "3"));
    g.touche(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(g.f->Session().grille().existe());
    QString vue;
    // The box leaves its kind in vue. If none opened, vue would stay empty here, and would still
    // say "impression" after F1, so both comparisons would fail.
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        vue = qobject_cast<QPrintDialog *>(&boite) ? QStringLiteral("impression") : QString();
        return ResultatAnnuler;
    });
    g.touche(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(vue, QStringLiteral("impression"));
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        vue = qobject_cast<TForm4 *>(&boite) ? QStringLiteral("aide") : QString();
        return ResultatAnnuler;
    });
    g.touche(Qt::Key_F1);
    QCOMPARE(vue, QStringLiteral("aide"));
    // The grid is new since Ctrl+N. A Ctrl+P or F1 that also reached it as a plain key would have
    // moved the active case off 0.
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
    // Alt+F ouvre le menu Fichier.
    g.touche(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(g.f->Menus().MenuFichier->isVisible());
    // An open popup menu takes the keyboard, so it is closed before the next shortcut is sent.
    g.f->Menus().MenuFichier->close();
    // Ctrl+Q ferme la fenêtre.
    g.touche(Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!g.f->isVisible());
}

void TestEdition::apercuEtPdfAuNomDuDocument()
{
    QTemporaryDir dossier;
    GrilleEssai g(3, 3);
    g.taper("OUI");
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("ma grille.qdo"));
    g.f->Menus().MenuEnregistrer->trigger();
    // L'impression propose un PDF au nom du document, avec son titre.
    QString fichier, titre;
    // The printer is read while its dialog is open, then the dialog is cancelled so that nothing
    // gets printed.
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        auto &dialogue = dynamic_cast<QPrintDialog &>(boite);
        fichier = dialogue.printer()->outputFileName();
        titre = dialogue.printer()->docName();
        return ResultatAnnuler;
    });
    g.f->Menus().MenuGrilleComplete->trigger();
    QCOMPARE(fichier, dossier.filePath("ma grille.pdf"));
    QCOMPARE(titre, QStringLiteral("ma grille"));
    // L'aperçu montre la page de la même mise en page.
    int pages = 0;
    QString legende;
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        auto &apercu = dynamic_cast<QPrintPreviewDialog &>(boite);
        legende = apercu.windowTitle();
        auto *vue = apercu.findChild<QPrintPreviewWidget *>();
        // Has the pages painted now; the count is read only after that. If no preview opened at
        // all, pages would stay 0 and the last check would fail.
        vue->updatePreview();
        pages = vue->pageCount();
        return ResultatAnnuler;
    });
    g.f->Menus().MenuApercuVide->trigger();
    QCOMPARE(legende, QStringLiteral("Aperçu avant impression"));
    QCOMPARE(pages, 1);
}

void TestEdition::chaqueControleAUnNom()
{
    // Pour qui lit l'écran à la voix, chaque contrôle de chaque fenêtre se nomme.
    QTemporaryDir dossier;
    GrilleEssai g(3, 3);
    QCOMPARE(ControlesSansNom(*g.f), QStringList());
    // Children count from 0 and follow the rows: in three columns, 4 = 1 × 3 + 1, hence row 2,
    // column 2 when counted from 1.
    QCOMPARE(QAccessible::queryAccessibleInterface(g.f->Panel1())->child(4)->text(QAccessible::Name),
             QStringLiteral("Ligne 2, colonne 2 : vide, vers la droite"));
    // This form and the next three are built without being run, which is enough to go through
    // their controls. Comparing with an empty list means that one unnamed control fails the test.
    TForm2 preferences(g.f.get(), g.f->Preferences(), g.dialogues);
    QCOMPARE(ControlesSansNom(preferences), QStringList());
    QCOMPARE(QAccessible::queryAccessibleInterface(preferences.txtNbLigs)->text(QAccessible::Name).trimmed(),
             QStringLiteral("Nombre de lignes :"));
    TForm3 aide(g.f.get(), g.dialogues);
    QCOMPARE(ControlesSansNom(aide), QStringList());
    TForm4 modeEmploi(g.f.get(), dossier.path() + "/");
    QCOMPARE(ControlesSansNom(modeEmploi), QStringList());
    TForm5 clavier(g.f.get(), g.dialogues);
    QCOMPARE(ControlesSansNom(clavier), QStringList());
}

QTEST_MAIN(TestEdition)
#include "test_edition.moc"
