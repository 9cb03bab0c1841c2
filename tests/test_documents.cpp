/*
 * Drives the window's document commands from end to end: saving, opening, importing, recent
 * documents, closing and the start-up argument. Most cases build a GrilleEssai, queue the answers
 * that its scripted dialogs will hand out, trigger a menu, then compare the file's bytes, the
 * title, the document name and the modified flag. Queues are consumed in order, so answers must be
 * queued before the command, and an empty queue acts as a cancelled box. Failures are provoked
 * with full disks, frozen folders and special files, and after a failed save the grid must remain
 * modified under its former name.
 */
#include "disqueplein.h"
#include "dossiers.h"
#include "fichiersessai.h"
#include "grilleessai.h"
#include "noyau/formatipuz.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {
// The cells follow the nine settings on one line, row by row: a dot is a black cell, a space an
// empty one. Saved files are compared with these bytes, CRLF included. Other cases derive variants
// from it with replace(), so the texts they look for, such as "TCas=30" or "A,.", must each remain
// present once.
const QByteArray Exemple = "NbLigs=2\r\nNbCols=3\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n"
                           "tempMG=80\r\ntempMH=40\r\nChifLigs=1\r\nChifCols=3\r\nA,., ,B,O,.\r\n";

// La grille de l'exemple, tapée au clavier : A, noire, vide ; B, O, noire ; lignes en chiffres, colonnes en
// lettres.
void TaperExemple(GrilleEssai &g)
{
    // Each key fills the active cell and moves to the next: A goes into cell 0, Delete blackens
    // cell 1 and Space leaves cell 2 empty.
    g.taper("A");
    g.touche(Qt::Key_Delete);
    g.touche(Qt::Key_Space);
    // Cell 3 is the first of the second row, since each row has three cells. B and O then fill
    // cells 3 and 4, and the period blackens cell 5.
    g.cliquer(3);
    g.taper("BO");
    g.touche(Qt::Key_Period);
}
} // namespace

class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    void init();
    void enregistrerPuisRouvrir();
    void enregistrerSansRedemanderLeNom();
    void definitionsGardeesDeLOuvertureALEnregistrement();
    void remplacerDemandeAvant();
    void reglagesExtremesTenusALEcran();
    void enregistrerSousAnnuleNeChangeRien();
    void echecDEnregistrementGardeLesModifications();
    void legendeApresEnregistrementManque_data();
    void legendeApresEnregistrementManque();
    void grilleImporteeSansNomDeDocument();
    void fichiersNonOrdinairesRefuses_data();
    void fichiersNonOrdinairesRefuses();
    void enregistrerSousUnTubeParLesVraiesBoites();
    void disquePleinGardeLeDocument_data();
    void disquePleinGardeLeDocument();
    void dossierSansNouveauFichier_data();
    void dossierSansNouveauFichier();
    void questionDesModifications_data();
    void questionDesModifications();
    void ouvrirAnnuleLaisseSansGrille();
    void ouvrirApresNonNeCompteAucuneModification();
    void documentsRefusesParLaFenetre_data();
    void documentsRefusesParLaFenetre();
    void allerRetourSousUneLangueAuxChiffresArabes();
    void documentsDeToutesTailles_data();
    void documentsDeToutesTailles();
    void documentDemesureDefileEtSuitLaCase();
    void documentDeLaLigneDeCommandeOuvertUneFois();
    void dossierCommunAuDemarrage();
    void documentsRecents();

private:
    // Replaced by init(), which destroys the previous folder and its files along with the old
    // pointer.
    std::unique_ptr<QTemporaryDir> dossier;
    QString chemin(const QString &nom) const { return dossier->filePath(nom); }
};

// Qt Test calls this before each test function and again before each data row, so no row sees the
// files of another. The settings file lives outside the temporary folder and has to be removed
// separately; otherwise the recent documents of an earlier case would show up in the next one.
void TestDocuments::init()
{
    dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier->isValid());
    QFile::remove(StockageTouches().emplacement());
}

namespace {
// Le menu tel qu'il s'ouvre : ses lignes, sans les « & ».
QStringList Recents(TForm1 &f)
{
    // popup() returns at once, unlike exec(), and emits aboutToShow. Going through it matters
    // because opening the menu is what refreshes the list and drops the documents that have
    // disappeared; reading the actions without opening it could give stale lines.
    f.Menus().MenuRecents->popup(QPoint(0, 0));
    QStringList lignes;
    for (const QAction *a : f.Menus().MenuRecents->actions())
        lignes << (a->isSeparator() ? QStringLiteral("-") : a->text().remove(QLatin1Char('&')));
    f.Menus().MenuRecents->hide();
    return lignes;
}
} // namespace

void TestDocuments::documentsRecents()
{
    {
        // This first window lives in its own block and is destroyed before the second one is
        // built, so the list read below has to come from storage and not from memory.
        GrilleEssai g(2, 2);
        QCOMPARE(Recents(*g.f), QStringList{"(aucun document récent)"});
        for (const char *nom : {"a.qdo", "b.qdo", "c.qdo"}) {
            g.dialogues.nomsDeFichiers.enqueue(chemin(nom));
            g.f->Menus().MenuEnregsitrerSous->trigger();
        }
        // Reopening a.qdo moves it to the front without adding a second entry: after a, b, c the
        // order becomes a, c, b.
        g.dialogues.nomsDeFichiers.enqueue(chemin("a.qdo"));
        g.f->Menus().MenuOuvrir->trigger();
    }
    const QString ici = QDir::toNativeSeparators(dossier->path());
    GrilleEssai g(2, 2);
    QCOMPARE(Recents(*g.f),
             (QStringList{"1 a.qdo  (" + ici + ")", "2 c.qdo  (" + ici + ")", "3 b.qdo  (" + ici + ")"}));
    // Un document disparu est ôté, avec un mot.
    QVERIFY(QFile::remove(chemin("c.qdo")));
    QCOMPARE(Recents(*g.f), (QStringList{"1 a.qdo  (" + ici + ")", "2 b.qdo  (" + ici + ")", "-",
                                         "« " + QDir::toNativeSeparators(chemin("c.qdo")) +
                                             " » n'existe plus : ôté de la liste"}));
    // The separator and the note about the missing file belong to a single opening of the menu.
    // The next opening shows just the two remaining documents.
    QCOMPARE(Recents(*g.f).size(), 2);
    // Le choisir l'ouvre, après la question d'une grille modifiée.
    g.taper("Z");
    // The Z typed above makes the grid modified, so choosing another document asks first; this is
    // the answer that lets the opening go on.
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    Recents(*g.f);
    g.f->Menus().MenuRecents->actions().at(1)->trigger();
    QCOMPARE(g.dialogues.questions.size(), 1);
    QCOMPARE(g.f->Session().grille().nomDocument(), chemin("b.qdo"));
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille b"));
    QVERIFY(Recents(*g.f).first().startsWith(QStringLiteral("1 b.qdo")));
    // Disparu entre l'ouverture du menu et le choix : un mot, et il est ôté.
    Recents(*g.f);
    // The order is now b then a, so index 1 is a.qdo. The menu must not be opened again between
    // this line and the trigger: opening it would already drop the deleted file, and the check
    // made at the moment of choice would not be reached.
    QAction *a = g.f->Menus().MenuRecents->actions().at(1);
    QVERIFY(QFile::remove(chemin("a.qdo")));
    a->trigger();
    QCOMPARE(g.dialogues.messages.last(), "Le document « " + QDir::toNativeSeparators(chemin("a.qdo")) +
                                              " » n'existe plus ; il est ôté des documents récents.");
    QCOMPARE(g.f->Session().grille().nomDocument(), chemin("b.qdo"));
    // Huit au plus, le plus récent d'abord.
    for (int k = 0; k < 10; ++k) {
        g.dialogues.nomsDeFichiers.enqueue(chemin(QStringLiteral("n%1.qdo").arg(k)));
        g.f->Menus().MenuEnregsitrerSous->trigger();
    }
    // Ten names were saved, n0 to n9, on top of b.qdo. With eight places and the newest first, the
    // list runs from n9 down to n2.
    const QStringList huit = Recents(*g.f);
    QCOMPARE(huit.size(), 8);
    QVERIFY(huit.first().startsWith(QStringLiteral("1 n9.qdo")));
    QVERIFY(huit.last().startsWith(QStringLiteral("8 n2.qdo")));
}

void TestDocuments::enregistrerPuisRouvrir()
{
    // The last two arguments number the styles from zero while the document numbers them from one:
    // 0 and 2 here are written as ChifLigs=1 and ChifCols=3.
    GrilleEssai g(2, 3, 0, 2);
    TaperExemple(g);
    QVERIFY(g.f->Session().grille().modifiee());
    g.dialogues.nomsDeFichiers.enqueue(chemin("exemple.qdo"));
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(g.dialogues.boitesDeFichiers, QStringList{"Enregistrer sous|.qdo|Fichiers Quadrillo|*.qdo"});
    QCOMPARE(Lire(chemin("exemple.qdo")), Exemple);
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille exemple"));
    QVERIFY(!g.f->Session().grille().modifiee());

    // Une autre grille, puis l'exemple rouvert tel qu'il était.
    g.dialogues.actionsModales.enqueue(RemplirPreferences("20", "20"));
    // The new grid takes its 20 × 20 size from the queued action, which fills the preferences
    // form. No question comes first, because the example has just been saved.
    g.f->Menus().MenuNouveau->trigger();
    // La grille neuve n'est pas l'exemple : la légende ne le nomme plus.
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille"));
    g.dialogues.nomsDeFichiers.enqueue(chemin("exemple.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QCOMPARE(g.dialogues.boitesDeFichiers.last(),
             QStringLiteral("Ouvrir Mot croisé|.qdo|Fichiers Quadrillo|*.qdo"));
    // The new grid was never typed in, so opening another document over it asks nothing.
    QVERIFY(g.dialogues.questions.isEmpty());
    QVERIFY(g.dialogues.erreurs.isEmpty());
    QCOMPARE(g.f->Session().grille().nbLigs(), 2);
    QCOMPARE(g.f->Session().grille().nbCols(), 3);
    QCOMPARE(g.f->Session().grille().reglages().ChifLigs, EnChiffresArabes);
    QCOMPARE(g.f->Session().grille().reglages().ChifCols, EnLettres);
    // contenu() includes both ends of its range: 0 to 5 gives the six cells, with a dot for each
    // black cell.
    QCOMPARE(g.contenu(0, 5), QStringLiteral("A. BO."));
    QVERIFY(g.c(1).GetFixe() && g.c(5).GetFixe() && !g.c(2).GetFixe());
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
    QVERIFY(!g.f->Session().grille().modifiee());
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille exemple"));
    QCOMPARE(g.f->Session().grille().nomDocument(), chemin("exemple.qdo"));
    // The window takes its size from the geometry computed for the reopened grid, not from that of
    // the 20 × 20 grid shown just before.
    QCOMPARE(g.f->size(), QSize(g.f->Geo().LargeurFrame, g.f->Geo().HauteurFrame));
}

void TestDocuments::enregistrerSansRedemanderLeNom()
{
    GrilleEssai g(2, 3);
    g.dialogues.nomsDeFichiers.enqueue(chemin("grille.qdo"));
    g.f->Menus().MenuEnregistrer->trigger();
    g.taper("Z");
    // No name is queued for this second save. If the window asked for one, the box would be
    // counted and the Z would not reach the file.
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(g.dialogues.boitesDeFichiers.size(), 1);
    QVERIFY(Lire(chemin("grille.qdo")).endsWith("Z, , , , , \r\n"));
}

void TestDocuments::definitionsGardeesDeLOuvertureALEnregistrement()
{
    // Avec une ligne d'une version à venir, qui revient telle quelle.
    const QByteArray definitions = "DefH2=Bord \\s\r\nDefV1=Île\\nd'été\r\nDefHint=aide\r\n";
    Ecrire(chemin("defs.qdo"), Exemple + definitions);
    GrilleEssai g(4, 4);
    g.dialogues.nomsDeFichiers.enqueue(chemin("defs.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    // Keys count from one and lists from zero, so DefH2 lands at index 1. The escape \s stands for
    // a space, which gives two spaces at the end of the text, and \n in DefV1 becomes a line
    // break. Rows or columns without a key get an empty string.
    QCOMPARE(g.f->Session().grille().definitionsH(), (QStringList{{}, QStringLiteral("Bord  ")}));
    QCOMPARE(g.f->Session().grille().definitionsV(), (QStringList{QStringLiteral("Île\nd'été"), {}, {}}));

    // Le Z change le mot de la première colonne : sa définition est à revoir, et le document garde le mot
    // qu'elle avait vu.
    g.taper("Z");
    g.f->Menus().MenuEnregistrer->trigger();
    // The first column read A then B, hence RevoirV1=AB. DefH2 gets no such line, as the Z leaves
    // the second row alone. The new line goes after the known definitions and before DefHint, the
    // unknown line that is carried over.
    const QByteArray enregistre = QByteArray(Exemple).replace("A,.", "Z,.") +
                                  QByteArray(definitions).replace("DefHint", "RevoirV1=AB\r\nDefHint");
    QCOMPARE(Lire(chemin("defs.qdo")), enregistre);

    // Une définition qui ferait un document trop grand pour être relu : rien n'est écrit, on le dit, la
    // grille reste modifiée.
    g.f->ChangerDefinition({true, 0}, QString(1200000, QLatin1Char('m')));
    // The document already has a name, so this save opens no box. The size is refused before the
    // file is touched, which is why the bytes compared below are those of the previous save.
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    QVERIFY2(g.dialogues.erreurs.first().contains(QStringLiteral("n'a pas pu être enregistrée : le document "
                                                                 "ferait")),
             qPrintable(g.dialogues.erreurs.first().left(300)));
    QCOMPARE(Lire(chemin("defs.qdo")), enregistre);
    QVERIFY(g.f->Session().grille().modifiee());

    // Une grille neuve part sans définition ni ligne à venir.
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    // Used once the queued "Non" has let the modified grid go; the form then asks for three rows
    // and three columns.
    g.dialogues.actionsModales.enqueue(RemplirPreferences("3", "3"));
    g.f->Menus().MenuNouveau->trigger();
    // QStringList(3) holds three empty strings, one for each row of the new grid.
    QCOMPARE(g.f->Session().grille().definitionsH(), QStringList(3));
    QCOMPARE(g.f->Session().grille().definitionsV(), QStringList(3));
    QVERIFY(!EcrireDocument(g.f->Session().grille().document()).contains("DefHint"));
}

// Des réglages extrêmes mais lisibles : la grille s'affiche à une taille dont on se sert, et le document
// garde les siens.
void TestDocuments::reglagesExtremesTenusALEcran()
{
    // Starts from the example and changes three settings: a cell size of 1, a font size of 400 and
    // no left margin. All three are accepted by the reader, so any correction has to happen at
    // display time.
    const QByteArray extreme = QByteArray(Exemple)
                                   .replace("TCas=30", "TCas=1")
                                   .replace("TaillePolice=22", "TaillePolice=400")
                                   .replace("tempMG=80", "tempMG=0");
    Ecrire(chemin("extreme.qdo"), extreme);
    GrilleEssai g(2, 2);
    g.dialogues.nomsDeFichiers.enqueue(chemin("extreme.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    // The displayed size is raised to the smallest readable one, and the left margin to at least
    // one such cell. The document's own values are kept apart, so the save below still writes
    // TCas=1 and tempMG=0.
    QCOMPARE(g.f->Geo().tCasEcran, TCasEcranLisible);
    QCOMPARE(g.c(0).Geometrie().width(), TCasEcranLisible);
    QVERIFY(g.f->Geo().mG >= TCasEcranLisible);
    QVERIFY(g.f->Geo().RectFleche.Left >= 0);
    g.taper("Z");
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(Lire(chemin("extreme.qdo")), QByteArray(extreme).replace("A,.", "Z,."));
}

// Enregistrer sous le nom d'un autre document le remplacerait : la question vient d'abord, « Non » par
// défaut, et « Non » rouvre la boîte ; le document reste octet pour octet.
void TestDocuments::remplacerDemandeAvant()
{
    const QByteArray ancien = "ce qui était là avant, bien plus long que la grille qui le remplace\r\n";
    Ecrire(chemin("ancien.qdo"), ancien);
    GrilleEssai g(1, 1);
    g.taper("X");
    // One name is queued for two boxes. After "Non" the box comes back, finds the queue empty and
    // closes without a name, which ends the command with nothing written.
    g.dialogues.nomsDeFichiers.enqueue(chemin("ancien.qdo"));
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.f->Menus().MenuEnregsitrerSous->trigger();
    QCOMPARE(g.dialogues.questions.size(), 1);
    QVERIFY(g.dialogues.questions.first().startsWith(
        QStringLiteral("Enregistrer sous|Le document « ancien.qdo » existe déjà.")));
    QCOMPARE(g.dialogues.boitesDeFichiers.size(), 2); // rouverte, puis abandonnée
    QCOMPARE(Lire(chemin("ancien.qdo")), ancien);
    QVERIFY(g.f->Session().grille().nomDocument().isEmpty());
    QVERIFY(g.f->Session().grille().modifiee());
    // Sans réponse, c'est « Non ».
    g.dialogues.nomsDeFichiers.enqueue(chemin("ancien.qdo"));
    // An unnamed grid sends "Enregistrer" through the same box and the same question as
    // "Enregistrer sous", so an existing file is protected there too.
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(Lire(chemin("ancien.qdo")), ancien);
    // « Oui » le remplace.
    g.dialogues.nomsDeFichiers.enqueue(chemin("ancien.qdo"));
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Oui);
    g.f->Menus().MenuEnregsitrerSous->trigger();
    // The end of the file shows the whole 1 × 1 grid: the last setting, then the single cell.
    QVERIFY(Lire(chemin("ancien.qdo")).endsWith("ChifCols=1\r\nX\r\n"));
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille ancien"));
    QVERIFY(!g.f->Session().grille().modifiee());
}

void TestDocuments::enregistrerSousAnnuleNeChangeRien()
{
    GrilleEssai g(2, 2);
    g.dialogues.nomsDeFichiers.enqueue(chemin("a.qdo"));
    g.f->Menus().MenuEnregistrer->trigger();
    g.taper("K");
    g.f->Menus().MenuEnregsitrerSous->trigger(); // la boîte se ferme sans nom
    // Cancelling leaves the earlier name in place, so a later "Enregistrer" still goes to a.qdo,
    // and the K typed since then still counts as unsaved.
    QCOMPARE(g.f->Session().grille().nomDocument(), chemin("a.qdo"));
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille a"));
    QVERIFY(g.f->Session().grille().modifiee());
}

void TestDocuments::echecDEnregistrementGardeLesModifications()
{
    GrilleEssai g(2, 2);
    g.taper("K");
    // The parent folder does not exist, so the write fails whatever the rights of the account that
    // runs the test.
    g.dialogues.nomsDeFichiers.enqueue(chemin("dossier-absent/grille.qdo"));
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    QVERIFY(g.dialogues.erreurs.first().contains(chemin("dossier-absent/grille.qdo")));
    QVERIFY(g.f->Session().grille().modifiee());
}

namespace {
// Un essai qui bloquerait (un tube nommé ouvert attend son lecteur) s'arrête au bout du délai en le disant,
// au lieu de pendre jusqu'à la fin des temps de ctest.
class GardeTemps {
public:
    // The thread starts in the initialiser list and uses the mutex, the condition and the flag at
    // once. Members are built in the order of their declaration, so veilleur_ must remain the last
    // one; moved higher, the thread could touch members that are not built yet.
    explicit GardeTemps(int secondes)
        : veilleur_([this, secondes] {
            std::unique_lock<std::mutex> verrou(mutex_);
            // The predicate makes spurious wake-ups harmless. The result is false when the delay
            // has run out with fini_ still unset, in other words when the guarded block has not
            // ended.
            if (!fin_.wait_for(verrou, std::chrono::seconds(secondes), [this] { return fini_; })) {
                std::fprintf(stderr, "L'essai a bloqué plus de %d s : la fenêtre attendait un fichier.\n",
                             secondes);
                // The main thread may be stuck in a system call and cannot be made to return, so
                // the whole process is ended from here.
                std::abort();
            }
        })
    {
    }
    ~GardeTemps()
    {
        {
            // The flag changes under the lock, so the watcher cannot miss it between its test and
            // its wait. The lock is released before the notification, and the join comes last
            // because destroying a thread that is still joinable would end the program.
            const std::lock_guard<std::mutex> verrou(mutex_);
            fini_ = true;
        }
        fin_.notify_one();
        veilleur_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable fin_;
    bool fini_ = false;
    std::thread veilleur_;
};

// Fait « action » à la boîte modale de type T dès qu'elle est à l'écran.
template <typename T> void QuandModale(std::function<void(T *)> action)
{
    // Must be armed before the call that opens the dialog, since that call blocks; the timer then
    // fires inside the dialog's own event loop. If no modal widget of type T is in front, the
    // function arms itself again every 10 ms without limit, so a dialog that never appears is not
    // reported here.
    QTimer::singleShot(10, [action] {
        if (auto *boite = qobject_cast<T *>(QApplication::activeModalWidget()))
            action(boite);
        else
            QuandModale<T>(action);
    });
}

#ifdef Q_OS_UNIX
// Un dossier qui refuse tout nouveau fichier, même à root (immuable) ; rendu ordinaire en fin de cas.
struct DossierFige {
    QString dossier;
    // Permission bits do not stop root, which needs the immutable attribute instead. An ordinary
    // user cannot set that attribute, and losing the write bit is enough for them.
    bool root = ::geteuid() == 0;
    bool fige = false;
    explicit DossierFige(const QString &leDossier)
        : dossier(leDossier)
    {
        QDir().mkpath(dossier);
        // False when chattr is absent or refuses, for instance on a file system without this
        // attribute; the caller then skips the case.
        fige = root ? QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dossier}) == 0
                    : QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~DossierFige()
    {
        // Uses the same branch as the constructor. Without this step the temporary folder could
        // not be deleted.
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), dossier});
        else
            QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};
#endif
} // namespace

void TestDocuments::legendeApresEnregistrementManque_data()
{
    QTest::addColumn<QString>("panne");
    QTest::addColumn<bool>("dejaNommee"); // un document « a » d'abord, puis « Enregistrer sous » manqué
    // Three failures, each for a grid without a name and for one already saved as "a", make six
    // rows.
    for (const char *panne : {"dossier en lecture seule", "disque plein", "écriture coupée"})
        for (const bool dejaNommee : {false, true})
            QTest::newRow(QStringLiteral("%1, %2")
                              .arg(QString::fromUtf8(panne), dejaNommee
                                                                 ? QStringLiteral("sous un autre nom")
                                                                 : QStringLiteral("premier enregistrement"))
                              .toUtf8()
                              .constData())
                << QString::fromUtf8(panne) << dejaNommee;
}

// La légende ne nomme un document qu'une fois qu'il existe : un enregistrement manqué laisse le nom d'avant
// (aucun pour une grille jamais enregistrée), et la grille reste à enregistrer.
void TestDocuments::legendeApresEnregistrementManque()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, panne);
    QFETCH(bool, dejaNommee);
    // The size matters for the cut write: 900 cells with their commas take 1,799 bytes before any
    // setting is counted, well above the limit of 1,000 bytes set below.
    GrilleEssai g(30, 30);
    g.taper("BON");
    if (dejaNommee) {
        g.dialogues.nomsDeFichiers.enqueue(chemin("a.qdo"));
        g.f->Menus().MenuEnregistrer->trigger();
        QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille a"));
        // The save has just cleared the modified flag; one more letter sets it again, so there is
        // something to lose when the next save fails.
        g.taper("S");
    }
    const QString titreAvant = g.f->windowTitle(), nomAvant = g.f->Session().grille().nomDocument();
    QString manque;
    {
        // At most one of the three is created, according to the failure wanted. Their destructors
        // run at the end of this block, including when QSKIP returns early, so the checks and the
        // later successful save run under normal conditions.
        std::unique_ptr<DossierFige> fige;
        std::unique_ptr<PetitDisque> disque;
        std::unique_ptr<DisqueLimite> limite;
        if (panne == "dossier en lecture seule") {
            fige = std::make_unique<DossierFige>(chemin("fige"));
            if (!fige->fige)
                QSKIP("chattr indisponible");
            manque = chemin("fige/nouvelle.qdo");
        } else if (panne == "disque plein") {
            disque = std::make_unique<PetitDisque>(chemin("disque"), 64 * 1024);
            if (!disque->monte)
                QSKIP("monter un disque en mémoire demande d'être root");
            disque->remplir();
            manque = chemin("disque/nouvelle.qdo");
        } else {
            limite = std::make_unique<DisqueLimite>(1000); // le document en fait près de 2 000
            manque = chemin("coupee.qdo");
        }
        g.dialogues.nomsDeFichiers.enqueue(manque);
        if (dejaNommee)
            g.f->Menus().MenuEnregsitrerSous->trigger();
        else
            g.f->Menus().MenuEnregistrer->trigger();
    }
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    QVERIFY2(g.dialogues.erreurs.first().contains(manque), qPrintable(g.dialogues.erreurs.first()));
    // A write cut short is allowed to leave an ordinary file under the refused name; the other two
    // failures are not.
    QVERIFY(!QFileInfo(manque).isFile() || panne == "écriture coupée");
    QCOMPARE(g.f->windowTitle(), titreAvant);
    QCOMPARE(g.f->windowTitle(), dejaNommee ? QStringLiteral("Grille a") : QStringLiteral("Grille"));
    QCOMPARE(g.f->Session().grille().nomDocument(), nomAvant);
    QVERIFY(g.f->Session().grille().modifiee());
    // Le document recent n'est pas celui qui a manqué.
    for (const QString &recent : ReglagesPoste(StockageTouches().emplacement()).documentsRecents())
        QVERIFY(!recent.endsWith(QFileInfo(manque).fileName()));

    // Enregistrer ensuite : un document d'avant est récrit sans boîte ; sinon le nom se redemande.
    const int boites = g.dialogues.boitesDeFichiers.size();
    // Taken from the queue only when the grid has no name. After a failed "Enregistrer sous", the
    // save goes back to a.qdo and this name stays unused.
    g.dialogues.nomsDeFichiers.enqueue(chemin("bonne.qdo"));
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    QCOMPARE(g.dialogues.boitesDeFichiers.size(), boites + (dejaNommee ? 0 : 1));
    QCOMPARE(g.f->windowTitle(), dejaNommee ? QStringLiteral("Grille a") : QStringLiteral("Grille bonne"));
    QVERIFY(Lire(dejaNommee ? chemin("a.qdo") : chemin("bonne.qdo")).contains("B,O,N"));
    QVERIFY(!g.f->Session().grille().modifiee());
#else
    QSKIP("droits et disques POSIX");
#endif
}

// Une grille importée n'est dans aucun document : la légende ne nomme ni celui d'avant, ni le fichier ipuz,
// et « Enregistrer » demande un nom.
void TestDocuments::grilleImporteeSansNomDeDocument()
{
    GrilleEssai g(2, 3, 0, 2);
    TaperExemple(g);
    g.dialogues.nomsDeFichiers.enqueue(chemin("avant.qdo"));
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille avant"));
    // The exchange file is made from the grid on screen, so the import must give back the same
    // cells, and only the name and the modified flag can differ.
    Ecrire(chemin("echange.ipuz"), EcrireIpuz(g.f->Session().grille().document(), QStringLiteral("Échange")));
    g.dialogues.nomsDeFichiers.enqueue(chemin("echange.ipuz"));
    // The grid was saved just before, so the import replaces it without asking anything.
    g.f->Menus().MenuImporterIpuz->trigger();
    QVERIFY2(g.dialogues.erreurs.isEmpty(), qPrintable(g.dialogues.erreurs.join("\n")));
    QCOMPARE(g.contenu(0, 5), QStringLiteral("A. BO."));
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille"));
    QVERIFY(g.f->Session().grille().nomDocument().isEmpty());
    // The imported grid exists in no .qdo document yet, so it counts as modified from the start;
    // otherwise the window could be closed without a question and the import lost.
    QVERIFY(g.f->Session().grille().modifiee());
    const int boites = g.dialogues.boitesDeFichiers.size();
    g.dialogues.nomsDeFichiers.enqueue(chemin("importee.qdo"));
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(g.dialogues.boitesDeFichiers.size(), boites + 1);
    QVERIFY(g.dialogues.boitesDeFichiers.last().startsWith(QStringLiteral("Enregistrer sous|")));
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille importee"));
    QVERIFY(Lire(chemin("importee.qdo")).contains("A,., ,B,O,."));
    QVERIFY(!g.f->Session().grille().modifiee());
}

void TestDocuments::fichiersNonOrdinairesRefuses_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("sorte"); // comme Planter la pose
    QTest::addColumn<QString>("raison");
    struct Sorte {
        const char *sorte, *libelle, *raison;
    };
    // The link is judged by its target: it points to /dev/null, so the reason given is that of a
    // device. With four commands and four kinds of file, the table gives sixteen rows.
    const Sorte sortes[] = {{"tube", "un tube nommé", "C'est un tube nommé."},
                            {"dossier", "un dossier", "C'est un dossier."},
                            {"lien", "un lien vers /dev/null", "C'est un appareil."},
                            {"prise", "une prise", "C'est une prise de communication (socket)."}};
    for (const char *commande : {"Enregistrer sous", "Enregistrer", "Ouvrir", "Importer un fichier ipuz"})
        for (const Sorte &s : sortes)
            QTest::newRow(QStringLiteral("%1 sur %2")
                              .arg(QString::fromUtf8(commande), QString::fromUtf8(s.libelle))
                              .toUtf8()
                              .constData())
                << QString::fromUtf8(commande) << QString::fromUtf8(s.sorte) << QString::fromUtf8(s.raison);
}

// Un document est un fichier ordinaire : un tube nommé, un dossier, un appareil ou une prise est refusé tout
// de suite, avec la raison, sans que la fenêtre attende quoi que ce soit ; rien n'est perdu.
void TestDocuments::fichiersNonOrdinairesRefuses()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, commande);
    QFETCH(QString, sorte);
    QFETCH(QString, raison);
    const QString cible = chemin("cible.qdo");
    GrilleEssai g(2, 2);
    if (commande == "Enregistrer") {
        // Le document, ouvert comme fichier ordinaire, a été remplacé depuis.
        g.dialogues.nomsDeFichiers.enqueue(cible);
        g.f->Menus().MenuEnregistrer->trigger();
        QVERIFY(QFile::remove(cible));
    }
    // Covers both save commands, whose names begin alike. The two reading commands keep an
    // untouched grid, so no question about changes comes before the refusal.
    if (commande.startsWith("Enregistrer"))
        g.taper("OK");
    Planter(cible, sorte, QStringLiteral("/dev/null"));
    const QString titreAvant = g.f->windowTitle(), nomAvant = g.f->Session().grille().nomDocument();
    const int boites = g.dialogues.boitesDeFichiers.size();
    // "Enregistrer" does not use this name, since the grid already carries it from the first save;
    // the other three commands take it from their box.
    g.dialogues.nomsDeFichiers.enqueue(cible);
    QElapsedTimer temps;
    temps.start();
    {
        // A blocked open would never return to the time check below. The guard ends the process
        // after 20 seconds, while the check catches a command that does return, but too late.
        const GardeTemps garde(20);
        if (commande == "Enregistrer sous")
            g.f->Menus().MenuEnregsitrerSous->trigger();
        else if (commande == "Enregistrer")
            g.f->Menus().MenuEnregistrer->trigger();
        else if (commande == "Ouvrir")
            g.f->Menus().MenuOuvrir->trigger();
        else
            g.f->Menus().MenuImporterIpuz->trigger();
    }
    QVERIFY2(temps.elapsed() < 2000, qPrintable(QString::number(temps.elapsed())));
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    const QString erreur = g.dialogues.erreurs.first();
    QVERIFY2(erreur.contains(cible) && erreur.contains(raison), qPrintable(erreur));
    // Pas de « Le remplacer ? » pour ce qui n'est pas un document.
    QVERIFY2(g.dialogues.questions.isEmpty(), qPrintable(g.dialogues.questions.join("\n")));
    // Ce qui portait le nom est toujours là, tel quel.
    QCOMPARE(QFileInfo(cible).isFile(), false);
    QVERIFY(QFileInfo(cible).exists());
    if (commande.startsWith("Enregistrer")) {
        // « Enregistrer sous » rouvre sa boîte pour un autre nom (ici refusée) ; la grille garde tout.
        QCOMPARE(g.dialogues.boitesDeFichiers.size(), boites + (commande == "Enregistrer sous" ? 2 : 0));
        QCOMPARE(g.f->windowTitle(), titreAvant);
        QCOMPARE(g.f->Session().grille().nomDocument(), nomAvant);
        QVERIFY(g.f->Session().grille().modifiee());
        QCOMPARE(g.contenu(0, 1), QStringLiteral("OK"));
    } else if (commande == "Ouvrir") {
        // Opening lets go of the earlier grid even when it fails, hence the bare title, whereas a
        // failed import keeps the grid that was there.
        QVERIFY(erreur.contains(QStringLiteral("La grille n'a pas pu être ouverte")));
        QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille"));
        QVERIFY(g.f->Session().grille().nomDocument().isEmpty());
    } else {
        QVERIFY(erreur.contains(QStringLiteral("Le fichier n'a pas pu être lu")));
        QVERIFY(g.f->Session().grille().existe()); // la grille d'avant reste
    }
#else
    QSKIP("tubes et appareils POSIX");
#endif
}

// Par les vraies boîtes : un tube nommé choisi dans la boîte d'enregistrement est refusé tout de suite, avec
// la raison ; la boîte se rouvre, et la grille n'a toujours pas de nom.
void TestDocuments::enregistrerSousUnTubeParLesVraiesBoites()
{
#ifdef Q_OS_UNIX
    const QString tube = chemin("tube.qdo");
    Planter(tube, QStringLiteral("tube"));
    // Real dialogs have no answer queues: each one has to be handled by a QuandModale armed before
    // the command that opens it.
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QuandModale<TForm2>([](TForm2 *preferences) {
        preferences->txtNbLigs->setText("2");
        preferences->txtNbCols->setText("2");
        QTest::mouseClick(preferences->btOk, Qt::LeftButton);
    });
    f.Menus().MenuNouveau->trigger();
    QVERIFY(f.Session().grille().existe());
    QTest::keyClick(&f, Qt::Key_T);
    QStringList vus;
    // Each handler arms the next one before it closes its own dialog. The sequence is the save
    // box, then the error message, then the save box again, and each step adds one line to "vus".
    // The captures by reference hold because the trigger below returns only after the dialogs are
    // closed.
    QuandModale<QFileDialog>([&](QFileDialog *boite) {
        vus << boite->windowTitle();
        // Le nom tapé comme le ferait l'utilisateur : la boîte ne montre pas les tubes.
        auto *nom = boite->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nom);
        nom->setText(tube);
        QuandModale<QMessageBox>([&](QMessageBox *erreur) {
            vus << erreur->text();
            QuandModale<QFileDialog>([&](QFileDialog *rouverte) {
                vus << QStringLiteral("rouverte");
                rouverte->reject();
            });
            if (QAbstractButton *ok = erreur->button(QMessageBox::Ok))
                ok->click();
            else
                erreur->reject(); // une autre question : Échap
        });
        // accept() is protected in QFileDialog, so it is called by name through the meta-object
        // system. The direct connection runs it immediately, as the button would.
        QMetaObject::invokeMethod(boite, "accept", Qt::DirectConnection);
    });
    QElapsedTimer temps;
    temps.start();
    {
        const GardeTemps garde(30);
        f.Menus().MenuEnregsitrerSous->trigger();
    }
    // Three entries mean that the three dialogs appeared once each; the checks that follow confirm
    // their order.
    QCOMPARE(vus.size(), 3);
    QCOMPARE(vus.at(0), QStringLiteral("Enregistrer sous"));
    QVERIFY2(vus.at(1).contains(tube) && vus.at(1).contains(QStringLiteral("C'est un tube nommé.")),
             qPrintable(vus.at(1)));
    QCOMPARE(vus.at(2), QStringLiteral("rouverte"));
    QVERIFY2(temps.elapsed() < 10000, qPrintable(QString::number(temps.elapsed())));
    QCOMPARE(f.windowTitle(), QStringLiteral("Grille"));
    QVERIFY(f.Session().grille().nomDocument().isEmpty());
    QVERIFY(f.Session().grille().modifiee());
    // The file type bits still say FIFO: the refused save neither replaced the pipe nor turned it
    // into an ordinary file.
    QCOMPARE(Etat(tube).st_mode & S_IFMT, mode_t(S_IFIFO));
    // Rien à attendre ni à demander en fermant sans enregistrer.
    QuandModale<QMessageBox>([](QMessageBox *question) {
        // The button is found by its text, shortcut mark included, so a change of this label would
        // leave the question open and the close() below waiting.
        for (QAbstractButton *bouton : question->buttons())
            if (bouton->text() == QStringLiteral("&Non"))
                bouton->click();
    });
    QVERIFY(f.close());
#else
    QSKIP("tubes POSIX");
#endif
}

void TestDocuments::disquePleinGardeLeDocument_data()
{
    QTest::addColumn<bool>("petitDisque");
    QTest::addColumn<QString>("raison");
    QTest::newRow("disque en mémoire plein") << true << "le disque est plein";
    QTest::newRow("écriture coupée en chemin") << false << "le fichier dépasse la taille permise";
}

void TestDocuments::disquePleinGardeLeDocument()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, petitDisque);
    QFETCH(QString, raison);
    // Built for both rows, since both save into this folder, but only the full disk row needs the
    // mount to have succeeded.
    PetitDisque disque(chemin("disque"), 64 * 1024);
    if (petitDisque && !disque.monte)
        QSKIP("monter un disque en mémoire demande d'être root");
    const QString document = chemin("disque/grille.qdo");
    GrilleEssai g(30, 30);
    g.taper("BON");
    g.dialogues.nomsDeFichiers.enqueue(document);
    g.f->Menus().MenuEnregistrer->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    // Taken from a save that worked, these bytes are the reference: the failed save must leave the
    // file identical to them.
    const QByteArray bon = Lire(document);
    QVERIFY(bon.contains("B,O,N"));

    g.taper("PERDU");
    {
        // The size limit ends with this block, before the file is read and compared.
        std::unique_ptr<DisqueLimite> limite;
        if (petitDisque)
            disque.remplir();
        else
            limite = std::make_unique<DisqueLimite>(1000); // le document en fait près de 2 000
        g.f->Menus().MenuEnregistrer->trigger();
    }
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    QVERIFY2(g.dialogues.erreurs.first().contains(raison), qPrintable(g.dialogues.erreurs.first()));
    QVERIFY(g.dialogues.erreurs.first().contains(document));
    QVERIFY(Lire(document) == bon);
    // "plein" is the file that filled the disk and exists in the first row only, so mid() keeps
    // two names or one. Any other listed name would be a leftover of the failed save.
    QCOMPARE(QDir(chemin("disque")).entryList(QDir::Files),
             (QStringList{"grille.qdo", "plein"}).mid(0, petitDisque ? 2 : 1));
    // La grille reste modifiée : Quitter pose la question, et « Annuler » garde la fenêtre.
    QVERIFY(g.f->Session().grille().modifiee());
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Annuler);
    QVERIFY(!g.f->close());
    QCOMPARE(g.dialogues.questions.size(), 1);
    // The eight letters are in cells 0 to 7: those of the good save and those that could not be
    // written.
    QCOMPARE(g.contenu(0, 7), QStringLiteral("BONPERDU"));
#else
    QSKIP("disques et limites POSIX");
#endif
}

void TestDocuments::dossierSansNouveauFichier_data()
{
    QTest::addColumn<bool>("accepte");
    QTest::newRow("écriture directe acceptée") << true;
    QTest::newRow("écriture directe refusée") << false;
}

void TestDocuments::dossierSansNouveauFichier()
{
#ifdef Q_OS_UNIX
    // Un dossier qui n'accepte plus de fichier (pas même de root : immuable) ; le document, lui, s'écrit.
    QFETCH(bool, accepte);
    const QString fige = chemin("fige");
    QVERIFY(QDir().mkpath(fige));
    // Written before the folder is frozen. Afterwards no file can be created beside it, but its
    // own contents can still be changed, which is what direct writing relies on.
    Ecrire(fige + "/grille.qdo", "ancien contenu\r\n");
    const bool root = ::geteuid() == 0;
    if (root && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), fige}) != 0)
        QSKIP("chattr indisponible");
    if (!root)
        QFile::setPermissions(fige, QFile::ReadOwner | QFile::ExeOwner);
    GrilleEssai g(2, 2);
    g.taper("OK");
    // The two questions come in this order: replacing the existing document, then writing directly
    // into it. Swapping the two lines would make the refusal row stop at the first question.
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Oui); // remplacer le document
    g.dialogues.reponses.enqueue(accepte ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
    g.dialogues.nomsDeFichiers.enqueue(fige + "/grille.qdo");
    g.f->Menus().MenuEnregistrer->trigger();
    const QByteArray apres = Lire(fige + "/grille.qdo");
    // The folder is released before the checks, because a failed check returns from the function
    // at once and would leave a folder that cannot be deleted.
    if (root)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), fige});
    else
        QFile::setPermissions(fige, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(g.dialogues.questions.size(), 2);
    QVERIFY(g.dialogues.questions.last().startsWith(QStringLiteral("Enregistrement direct|")));
    if (accepte) {
        QVERIFY(g.dialogues.erreurs.isEmpty());
        // The four cells of the 2 × 2 grid, O, K and two empty ones, written in place of the old
        // contents.
        QVERIFY(apres.endsWith("O,K, , \r\n"));
        QVERIFY(!g.f->Session().grille().modifiee());
    } else {
        // Refusing the direct write counts as a failed save: the error is shown, the old bytes
        // remain and the grid is still to be saved.
        QCOMPARE(g.dialogues.erreurs.size(), 1);
        QCOMPARE(apres, QByteArray("ancien contenu\r\n"));
        QVERIFY(g.f->Session().grille().modifiee());
    }
#else
    QSKIP("droits POSIX");
#endif
}

void TestDocuments::questionDesModifications_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("nom");      // ce que donne la boîte d'enregistrement : "", "bon" ou "mauvais"
    QTest::addColumn<bool>("poursuivie");  // la commande va à son terme
    QTest::addColumn<bool>("enregistree"); // la grille modifiée a été écrite
    const int oui = int(Dialogues::Reponse::Oui), non = int(Dialogues::Reponse::Non),
              annuler = int(Dialogues::Reponse::Annuler);
    // Three commands with five outcomes each give fifteen rows. The command goes ahead after "Non"
    // or after a successful save; a cancelled question, a missing name or a failed write all stop
    // it.
    for (const QString commande : {"Nouveau", "Ouvrir", "Fermer"}) {
        const auto ligne = [&](const char *cas) { return (commande + QStringLiteral(", ") + cas).toUtf8(); };
        QTest::newRow(ligne("Annuler").constData()) << commande << annuler << "" << false << false;
        QTest::newRow(ligne("Non").constData()) << commande << non << "" << true << false;
        QTest::newRow(ligne("Oui").constData()) << commande << oui << "bon" << true << true;
        QTest::newRow(ligne("Oui puis nom refusé").constData()) << commande << oui << "" << false << false;
        QTest::newRow(ligne("Oui puis écriture impossible").constData())
            << commande << oui << "mauvais" << false << false;
    }
}

void TestDocuments::questionDesModifications()
{
    QFETCH(QString, commande);
    QFETCH(int, reponse);
    QFETCH(QString, nom);
    QFETCH(bool, poursuivie);
    QFETCH(bool, enregistree);
    const int oui = int(Dialogues::Reponse::Oui);

    Ecrire(chemin("autre.qdo"), Exemple);
    GrilleEssai g(3, 3);
    g.taper("RUE");
    const QString avantTitre = g.f->windowTitle();
    g.dialogues.reponses.enqueue(Dialogues::Reponse(reponse));
    // The order of the queue matters: the save box takes the first name, and "Ouvrir" the one
    // added below. An empty string plays a box closed without a name, and it has to be queued, or
    // the save box would take autre.qdo instead.
    if (reponse == oui)
        g.dialogues.nomsDeFichiers.enqueue(nom == "bon"       ? chemin("sauvee.qdo")
                                           : nom == "mauvais" ? chemin("absent/sauvee.qdo")
                                                              : QString());
    // Ce que la commande demande ensuite, si elle va jusque-là.
    g.dialogues.nomsDeFichiers.enqueue(chemin("autre.qdo"));
    // Only "Nouveau" opens the preferences form; for the other two commands this action stays in
    // the queue.
    g.dialogues.actionsModales.enqueue(RemplirPreferences("4", "4"));

    bool fermee = false;
    if (commande == "Nouveau")
        g.f->Menus().MenuNouveau->trigger();
    else if (commande == "Ouvrir")
        g.f->Menus().MenuOuvrir->trigger();
    else
        fermee = g.f->close();

    QCOMPARE(g.dialogues.questions,
             QStringList{"Grille non sauvegardée|La grille a été modifiée. Voulez-vous la sauvegarder ?"});
    // sauvee.qdo appears only in the rows where the answer was "Oui" and the name could be
    // written.
    QCOMPARE(QFile::exists(chemin("sauvee.qdo")), enregistree);
    QCOMPARE(g.dialogues.erreurs.size(), nom == "mauvais" ? 1 : 0);
    if (!poursuivie) {
        // Tout reste comme avant la commande.
        QVERIFY(!fermee);
        QVERIFY(g.f->Session().grille().existe());
        QCOMPARE(g.contenu(0, 2), QStringLiteral("RUE"));
        QVERIFY(g.f->Session().grille().modifiee());
        // Un nom choisi puis refusé à l'écriture n'est pas celui d'un document : la légende ne change pas.
        QCOMPARE(g.f->windowTitle(), avantTitre);
        QVERIFY(g.f->Session().grille().nomDocument().isEmpty());
        QCOMPARE(g.f->Session().grille().nbLigs(), 3);
        return;
    }
    if (commande == "Nouveau")
        QCOMPARE(g.f->Session().grille().nbLigs(), 4);
    else if (commande == "Ouvrir")
        QCOMPARE(g.contenu(0, 5), QStringLiteral("A. BO."));
    else {
        QVERIFY(fermee);
        // An accepted close also frees the cells, so the checks on the grid that follow do not
        // apply and the case ends here.
        QVERIFY(g.f->tabCase().empty());
        return;
    }
    // Whatever replaced the old grid, a new one or an opened one, starts without changes.
    QVERIFY(!g.f->Session().grille().modifiee());
}

void TestDocuments::ouvrirAnnuleLaisseSansGrille()
{
    GrilleEssai g(3, 3);
    g.f->Menus().MenuOuvrir->trigger(); // la boîte d'ouverture se ferme sans nom
    // The earlier grid is dropped before the box opens, so cancelling the box does not bring it
    // back.
    QVERIFY(!g.f->Session().grille().existe());
    QVERIFY(g.f->tabCase().empty());
    QCOMPARE(g.dialogues.boitesDeFichiers.size(), 1);
    // Without a grid, both save commands do nothing: the count of boxes stays at the one opened by
    // "Ouvrir", and no error is shown.
    g.f->Menus().MenuEnregistrer->trigger();
    g.f->Menus().MenuEnregsitrerSous->trigger();
    QCOMPARE(g.dialogues.boitesDeFichiers.size(), 1);
    QVERIFY(g.dialogues.erreurs.isEmpty());
}

void TestDocuments::ouvrirApresNonNeCompteAucuneModification()
{
    Ecrire(chemin("exemple.qdo"), Exemple);
    GrilleEssai g(3, 3);
    g.taper("OS");
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.nomsDeFichiers.enqueue(chemin("exemple.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(!g.f->Session().grille().modifiee());
    // The single question counted below is the one asked before opening. Filling the cells from
    // the document must not set the modified flag, or closing would ask a second one.
    QVERIFY(g.f->close());
    QCOMPARE(g.dialogues.questions.size(), 1);
}

void TestDocuments::documentsRefusesParLaFenetre_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu"); // rien à écrire quand il est nul
    QTest::addColumn<QString>("raison");
    QTest::newRow("fichier absent") << "absent.qdo" << QByteArray() << "La grille n'a pas pu être ouverte";
    QTest::newRow("dossier") << "un-dossier.qdo" << QByteArray() << "C'est un dossier";
    // QByteArray("") is empty but not null. The difference decides whether a file is created: here
    // an empty file exists, whereas the null value of the first two rows writes nothing.
    QTest::newRow("fichier vide") << "vide.qdo" << QByteArray("") << "Le fichier est vide";
    QTest::newRow("taille immense") << "immense.qdo"
                                    << QByteArray(Exemple).replace("NbLigs=2", "NbLigs=999999")
                                    << "Ligne 1 : Le nombre de lignes";
    // ChifCols stands on the ninth line of the example, which is the line number expected in the
    // message; the row above changes the first line in the same way.
    QTest::newRow("style 9") << "style.qdo" << QByteArray(Exemple).replace("ChifCols=3", "ChifCols=9")
                             << "Ligne 9 : Le chiffrage des colonnes";
}

void TestDocuments::documentsRefusesParLaFenetre()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, raison);
    // The folder takes the place of the file. For the absent file neither branch applies, so
    // nothing exists under that name.
    if (nom == "un-dossier.qdo")
        QVERIFY(QDir(dossier->path()).mkdir(nom));
    else if (!contenu.isNull())
        Ecrire(chemin(nom), contenu);

    GrilleEssai g(3, 3);
    g.dialogues.nomsDeFichiers.enqueue(chemin(nom));
    g.f->Menus().MenuOuvrir->trigger();
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    QVERIFY2(g.dialogues.erreurs.first().contains(chemin(nom)), qPrintable(g.dialogues.erreurs.first()));
    QVERIFY2(g.dialogues.erreurs.first().contains(raison), qPrintable(g.dialogues.erreurs.first()));
    // A refused document leaves the window without any grid, neither the earlier one nor a
    // half-read one.
    QVERIFY(!g.f->Session().grille().existe());
    // La légende ne nomme pas un document qui n'a pas pu s'ouvrir.
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille"));
    QVERIFY(g.f->Session().grille().nomDocument().isEmpty());

    // Le programme reste utilisable.
    g.dialogues.actionsModales.enqueue(RemplirPreferences("5", "5"));
    g.f->Menus().MenuNouveau->trigger();
    QVERIFY(g.f->Session().grille().existe());
    // 5 × 5 cells, created normally after the refusal.
    QCOMPARE(g.f->tabCase().size(), std::size_t(25));
}

namespace {
// Un document de « lignes » × « colonnes » cases vides, ses autres réglages au choix.
QByteArray Document(int lignes, int colonnes, int tCas = 30, int police = 22, int marge = 80)
{
    // The marker %5 appears twice, so a single margin value goes to both tempMG and tempMH.
    QByteArray d =
        QStringLiteral("NbLigs=%1\r\nNbCols=%2\r\nNomPolice=Arial\r\nTaillePolice=%3\r\nTCas=%4\r\n"
                       "tempMG=%5\r\ntempMH=%5\r\nChifLigs=1\r\nChifCols=1\r\n")
            .arg(lignes)
            .arg(colonnes)
            .arg(police)
            .arg(tCas)
            .arg(marge)
            .toLatin1();
    // The first cell holds A and each other one adds a comma and a space, which is an empty cell:
    // a 2 × 2 document ends with "A, , , ".
    for (int k = 0; k < lignes * colonnes; ++k)
        d += k ? ", " : "A";
    return d + "\r\n";
}
} // namespace

void TestDocuments::allerRetourSousUneLangueAuxChiffresArabes()
{
    // Enregistré sous une langue qui écrit ses nombres en chiffres arabes orientaux, le document garde les
    // chiffres de l'ASCII et se rouvre sous une autre langue.
    const QLocale avant;
    // The default locale applies to the whole process, so both the window and the number
    // formatting see it until it is changed again.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    {
        GrilleEssai g(2, 3, 0, 2);
        TaperExemple(g);
        g.dialogues.nomsDeFichiers.enqueue(chemin("arabe.qdo"));
        g.f->Menus().MenuEnregistrer->trigger();
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(Lire(chemin("arabe.qdo")), Exemple);
    GrilleEssai g(5, 5);
    g.dialogues.nomsDeFichiers.enqueue(chemin("arabe.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    // Put back before the remaining checks, because a failed one returns at once.
    QLocale::setDefault(avant);
    QVERIFY(g.dialogues.erreurs.isEmpty());
    QCOMPARE(g.f->Session().grille().reglages().tempMG, 80.0);
    QCOMPARE(g.contenu(0, 5), QStringLiteral("A. BO."));
}

void TestDocuments::documentsDeToutesTailles_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("cases");
    // The document is small but its settings are huge: at face value, 30 cells of 200 plus margins
    // of 10,000 would ask for a window far wider than a screen.
    QTest::newRow("2 Ko hostiles : 30 x 30, cases de 200, police de 400, marges de 10 000")
        << Document(30, 30, 200, 400, 10000) << 900;
    QTest::newRow("31 x 31, comme en écrivent d'autres programmes") << Document(31, 31) << 961;
    QTest::newRow("40 lignes x 25 colonnes") << Document(40, 25) << 1000;
}

void TestDocuments::documentsDeToutesTailles()
{
    // Tout document que le format permet s'ouvre, et la fenêtre tient toujours dans l'écran.
    QFETCH(QByteArray, contenu);
    QFETCH(int, cases);
    Ecrire(chemin("grand.qdo"), contenu);
    GrilleEssai g(2, 2);
    g.dialogues.nomsDeFichiers.enqueue(chemin("grand.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY2(g.dialogues.erreurs.isEmpty(), qPrintable(g.dialogues.erreurs.join("\n")));
    QVERIFY(g.f->Session().grille().existe());
    QCOMPARE(g.f->tabCase().size(), std::size_t(cases));
    // The available area leaves out what the system reserves, such as a task bar, so the window
    // has to fit in less than the full screen.
    const QSize ecran = g.f->screen()->availableGeometry().size();
    QVERIFY2(g.f->width() <= ecran.width() && g.f->height() <= ecran.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(g.f->width()).arg(g.f->height())));
    QVERIFY(g.f->Geo().tCasEcran >= TCasEcranLisible);
    // The cell's image must follow the reduced size; one drawn at the document's own size would
    // not fit its cell.
    QCOMPARE(g.c(0).Image().width(), g.f->Geo().tCasEcran);
    QCOMPARE(g.c(0).GetAfficher(), QStringLiteral("A"));
    // These sizes are reached by shrinking the cells alone; the scroll area is kept for grids that
    // would not fit even at the smallest readable size.
    QVERIFY(!g.f->findChild<QScrollArea *>(QStringLiteral("defilement")));
    // Les réglages du document restent les siens : enregistré, il est récrit tel quel.
    g.f->Menus().MenuEnregistrer->trigger();
    QCOMPARE(Lire(chemin("grand.qdo")), contenu);
}

void TestDocuments::documentDemesureDefileEtSuitLaCase()
{
    // Cent lignes de cent cases ne tiennent sur aucun écran, même à la plus petite case lisible : la grille
    // défile dans une fenêtre à la taille de l'écran, et montre toujours la case active.
    Ecrire(chemin("cent.qdo"), Document(100, 100));
    GrilleEssai g(2, 2);
    g.dialogues.nomsDeFichiers.enqueue(chemin("cent.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.f->Session().grille().existe());
    QCOMPARE(g.f->Geo().tCasEcran, TCasEcranLisible);
    auto *defilement = g.f->findChild<QScrollArea *>(QStringLiteral("defilement"));
    QVERIFY(defilement);
    const QSize ecran = g.f->screen()->availableGeometry().size();
    QVERIFY(g.f->width() <= ecran.width() && g.f->height() <= ecran.height());
    // Le clavier reste à la grille : Tab descend ligne après ligne, et la vue suit.
    QTRY_VERIFY(defilement->verticalScrollBar()->maximum() > 0);
    for (int i = 0; i < 99; ++i)
        g.touche(Qt::Key_Tab);
    // Tab goes to the start of the next row. From cell 0, 99 presses lead to the first cell of the
    // hundredth row: 99 × 100 = 9,900.
    QCOMPARE(g.f->Session().grille().caseActive(), 99 * 100);
    QVERIFY(defilement->verticalScrollBar()->value() > 0);
    // Les numéros des lignes et des colonnes restent en vue, figés sur la vue ; la case active n'est pas
    // dessous.
    for (const char *nom : {"numerosDesColonnes", "numerosDesLignes"}) {
        auto *enTete = defilement->findChild<QWidget *>(QString::fromLatin1(nom));
        QVERIFY2(enTete && enTete->isVisible(), nom);
        // Being visible is not enough: the header is grabbed and its dark pixels are counted, so a
        // blank strip would fail.
        const QImage vue = enTete->grab().toImage();
        int encre = 0;
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x)
                encre += qGray(vue.pixel(x, y)) < 100;
        QVERIFY2(encre > 20, nom);
    }
    auto *lignes = defilement->findChild<QWidget *>(QStringLiteral("numerosDesLignes"));
    // The cell's rectangle is relative to Panel1, which moves as the view scrolls. It is converted
    // to the scroll area's coordinates before being set against the edges of the fixed headers.
    const QRect active(g.f->Panel1()->mapTo(defilement, g.c(99 * 100).Geometrie().topLeft()),
                       g.c(99 * 100).Geometrie().size());
    QVERIFY(active.left() >= lignes->geometry().right());
    QVERIFY(active.top() >=
            defilement->findChild<QWidget *>(QStringLiteral("numerosDesColonnes"))->geometry().bottom());
    // Shows that typing still reaches the active cell after all this scrolling, with no click
    // needed to regain the keyboard.
    g.taper("Z");
    QCOMPARE(g.c(99 * 100).GetAfficher(), QStringLiteral("Z"));
    // Une grille ordinaire rouvre la fenêtre sans défilement.
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.actionsModales.enqueue(RemplirPreferences("10", "10"));
    g.f->Menus().MenuNouveau->trigger();
    // The scroll area has to be gone, not merely hidden: the search by name must find nothing, and
    // the window goes back to the size computed for the grid.
    QVERIFY(!g.f->findChild<QScrollArea *>(QStringLiteral("defilement")));
    QCOMPARE(g.f->size(), QSize(g.f->Geo().LargeurFrame, g.f->Geo().HauteurFrame));
}

void TestDocuments::documentDeLaLigneDeCommandeOuvertUneFois()
{
    Ecrire(chemin("depart.qdo"), Exemple);
    DialoguesScriptes dialogues;
    // Only the first path is used. The second names a file that does not exist, and the absence of
    // errors at the end shows that it was not tried.
    TForm1 f(dialogues, {chemin("depart.qdo"), chemin("ignore.qdo")});
    // The constructor does not open the document; it is loaded by the time the shown window has
    // become active.
    QVERIFY(!f.Session().grille().existe());
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(f.Session().grille().existe());
    QCOMPARE(f.windowTitle(), QStringLiteral("Grille depart"));
    QCOMPARE(f.tabCase()[0]->GetAfficher(), QStringLiteral("A"));
    QVERIFY(dialogues.boitesDeFichiers.isEmpty());

    // Une autre fenêtre passe devant, puis on revient : le document n'est pas rouvert.
    QTest::keyClick(&f, Qt::Key_Space);
    QWidget autre;
    autre.show();
    autre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&autre));
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // The space typed over the A is the marker: reading the document again on the second
    // activation would bring the A back and clear the modified flag.
    QCOMPARE(f.tabCase()[0]->GetAfficher(), QStringLiteral(" "));
    QVERIFY(f.Session().grille().modifiee());
    QVERIFY(dialogues.questions.isEmpty());
    QVERIFY(dialogues.erreurs.isEmpty());
}

void TestDocuments::dossierCommunAuDemarrage()
{
    {
        DialoguesScriptes dialogues;
        TForm1 f(dialogues, {});
        QCOMPARE(f.DossierCommun(), GetCommonPath());
        // The folder comes from the environment variable, with a final separator added when it
        // lacks one, so that file names can be appended directly.
        QCOMPARE(f.DossierCommun(), AvecSeparateurFinal(qEnvironmentVariable(VariableDossierCommun)));
        QVERIFY(dialogues.erreurs.isEmpty());
    }
    const QByteArray avant = qgetenv(VariableDossierCommun);
    qputenv(VariableDossierCommun, chemin("nulle-part").toUtf8());
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    // The variable is restored as soon as the window is built, before any check can return. The
    // values below therefore show what was read during construction.
    qputenv(VariableDossierCommun, avant);
    QCOMPARE(f.DossierCommun(), chemin("nulle-part") + "/");
    // A missing folder is reported once but its path is kept, and the window is still built.
    QCOMPARE(dialogues.erreurs.size(), 1);
    QVERIFY(dialogues.erreurs.first().contains(QStringLiteral("n'existe pas")));
}

QTEST_MAIN(TestDocuments)
#include "test_documents.moc"
