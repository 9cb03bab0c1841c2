/*
 * Checks the help texts, the about box, and how the grid behaves while the lexicon editor runs as
 * a separate program. The editor is played by shell scripts written into a temporary folder: one
 * adds a word and ends, the other waits until a file named fin appears. The grid window is pointed
 * at these folders before the menu that starts the editor is triggered. Modal boxes are answered
 * by functions put in dialogues.actionsModales, which have to be queued before the action that
 * opens the box.
 */
#include "appellexique.h"
#include "fichierlexique.h"
#include "fichiersessai.h"
#include "grilleessai.h"
#include "modeemploi.h"
#include "noyau/modeemploitexte.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {
} // namespace

class TestAide : public QObject {
    Q_OBJECT
private slots:
    void modeEmploi();
    void fenetreAPropos();
    void vocabulonAbsent();
    void vocabulonLanceAjouteUnMot();
    void pendantVocabulonLaGrilleSePeintEtAttend();
    void textesSousLaGrilleJamaisLUnSurLAutre_data();
    void textesSousLaGrilleJamaisLUnSurLAutre();
};

void TestAide::modeEmploi()
{
    // The word count and the path are plain arguments here, so the text is checked without a
    // window or a lexicon file.
    const QStringList lignes = ModeEmploi(329338, QStringLiteral("/var/lib/quadri/MotsCroisés.txt"));
    QCOMPARE(lignes.size(), 47);
    QVERIFY(lignes.first().contains(QStringLiteral("Fichier-> Nouveau")));
    for (const char *phrase :
         {"Pour créer une case noire : utilisez la touche Point(./;) ou la touche Suppr.",
          "Les cases noires ne peuvent être effacée que par une lettre ou la touche Espace.",
          "Le lexique contient 329338 mots.",
          "En quittant le Logiciel pour quadrillos, n'oubliez pas de sauvegarder votre grille.",
          "Résumé des touches :"})
        QVERIFY2(lignes.contains(QString::fromUtf8(phrase)), phrase);
    // Les menus nommés sont ceux du programme.
    const QString texte = lignes.join('\n');
    for (const char *menu :
         {"Aide->Maintenance du lexique", "Fichier -> Imprimer", "Aide --> Paramétrer le clavier"})
        QVERIFY2(texte.contains(QString::fromUtf8(menu)), menu);
    // The title is known to be present from the first loop, so indexOf does not give -1 here. The
    // eight lines after it are the indented list of keys.
    const int resume = int(lignes.indexOf(QStringLiteral("Résumé des touches :")));
    for (int i = 1; i <= 8; ++i)
        QVERIFY(lignes.at(resume + i).startsWith(QStringLiteral("    ")));
    QCOMPARE(lignes.last(), QStringLiteral("Fichier du lexique : /var/lib/quadri/MotsCroisés.txt"));
}

void TestAide::fenetreAPropos()
{
    QTemporaryDir dossier;
    const QString commun = dossier.path() + "/";
    // Three lines, so the help text shown in the box has to announce 3 words: the count comes from
    // this file and not from a fixed number.
    Ecrire(CheminLexique(commun), "4\tCAPE\r\n4\tCHAT\r\n3\tRUE\r\n");
    GrilleEssai g;
    g.f->ChoisirDossierCommun(commun);
    QString vu;
    // What the box shows is gathered in vu and compared once the box is closed. QVERIFY and
    // QCOMPARE leave by a bare return, which a function returning int cannot contain; a wrong help
    // text is therefore added to vu, and makes the comparison below fail.
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        auto &f4 = dynamic_cast<TForm4 &>(boite);
        vu = f4.windowTitle() + "|" + f4.Label1->text() + "|" + f4.Label3->text() + "|" + f4.Label4->text() +
             "|" + f4.Label5->text() + "|" + f4.Label7->text();
        const QStringList lignes = f4.Memo1->toPlainText().split('\n');
        if (lignes.size() != 47 || !lignes.contains(QStringLiteral("Le lexique contient 3 mots.")) ||
            !lignes.last().endsWith(commun + QStringLiteral("MotsCroisés.txt")))
            vu += "|mode d'emploi faux";
        f4.show();
        QTest::mouseClick(f4.btFermer, Qt::LeftButton);
        return f4.result();
    });
    g.f->Menus().MenuApropos->trigger();
    QCOMPARE(vu, QStringLiteral(
                     "À propos et aide|Développeur :|Date :|06/10/2024|contact : |Logiciel pour quadrillos"));

    // A second box, built directly and without a parent, to check the layout and the button that
    // switches texts outside any modal call.
    TForm4 f4(nullptr, commun);
    QCOMPARE(f4.size(), QSize(706, 541));
    QCOMPARE(f4.Memo1->geometry(), QRect(16, 104, 683, 400));
    QCOMPARE(f4.btFermer->geometry(), QRect(547, 510, 73, 25));
    // « Et encore… » montre dans la même boîte la suite du mode d'emploi, puis de nouveau le mode d'emploi.
    QTest::mouseClick(f4.btSuite, Qt::LeftButton);
    const QString suite = f4.Memo1->toPlainText();
    for (const char *sujet : {"Ctrl+Z", "Définitions", "Comptes", "Remplir la grille", "Exporter en PDF",
                              "Symétrie", "ipuz", "Documents récents"})
        QVERIFY2(suite.contains(QString::fromUtf8(sujet)), sujet);
    // The button names the text that the next click will show, so its label changes along with the
    // content.
    QCOMPARE(f4.btSuite->text(), QStringLiteral("&Mode d'emploi"));
    QTest::mouseClick(f4.btSuite, Qt::LeftButton);
    QCOMPARE(f4.Memo1->toPlainText().split('\n').size(), 47);
    QVERIFY(f4.Label2->font().bold() && f4.Label4->font().bold() && f4.Label7->font().bold());
    QCOMPARE(f4.Label7->font().pixelSize(), 21);
}

void TestAide::vocabulonAbsent()
{
    QTemporaryDir programmes;
    GrilleEssai g(3, 3);
    g.taper("ABC");
    // The folder is empty, so the editor cannot be found: one message is expected, and the grid
    // keeps its letters.
    g.f->ChoisirDossierApplication(programmes.path() + "/");
    g.f->Menus().MenuLexique->trigger();
    QCOMPARE(g.dialogues.messages, QStringList{"L'aplication Vocabulon.exe est absente ; Désolé !"});
    QCOMPARE(g.contenu(0, 2), QStringLiteral("ABC"));
    QVERIFY(g.f->Session().grille().existe());
}

void TestAide::vocabulonLanceAjouteUnMot()
{
    QTemporaryDir programmes, dossier;
    const QString commun = dossier.path() + "/";
    // CHAT is left out on purpose. The mask used at the end is "C A ", which CAPE does not match
    // because its third letter is P, so CHAT can be listed only if the script's version of the
    // file is read.
    Ecrire(CheminLexique(commun), "4\tCAPE\r\n3\tRUE\r\n");
    // Un éditeur du lexique de remplacement : il ajoute CHAT à sa place et note ses arguments.
    const QString vocabulon = programmes.filePath("vocabulon");
    // The script writes the number of its arguments to a file, then rewrites the whole lexicon
    // with CHAT at its sorted place. The doubled backslashes leave \t, \r and \n for the shell's
    // printf to turn into characters.
    Ecrire(
        vocabulon,
        "#!/bin/sh\n"
        "echo \"$#\" > \"$QUADRI_DOSSIER_COMMUN/arguments\"\n"
        "printf '4\\tCAPE\\r\\n4\\tCHAT\\r\\n3\\tRUE\\r\\n' > \"$QUADRI_DOSSIER_COMMUN/MotsCroisés.txt\"\n");
    // A file written by QFile is not executable by default; without this right the script could
    // not be started.
    QFile::setPermissions(vocabulon, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray avant = qgetenv("QUADRI_DOSSIER_COMMUN");
    // Set before the launch, because the script inherits the environment as it is at its start and
    // finds the shared folder through this variable.
    qputenv("QUADRI_DOSSIER_COMMUN", commun.toUtf8());

    GrilleEssai g;
    g.f->ChoisirDossierCommun(commun);
    g.f->ChoisirDossierApplication(programmes.path() + "/");
    g.taper("C");
    g.touche(Qt::Key_Space);
    g.taper("A");
    g.touche(Qt::Key_Space);
    g.touche(Qt::Key_Delete);
    g.cliquer(0);
    g.f->Menus().MenuLexique->trigger();
    // Processes events until the script has ended; before that, the lexicon and the arguments file
    // may not be written yet.
    QTRY_VERIFY(!g.f->VocabulonOuvert());
    qputenv("QUADRI_DOSSIER_COMMUN", avant);
    QVERIFY(g.dialogues.messages.isEmpty() && g.dialogues.erreurs.isEmpty());
    QFile arguments(commun + "arguments");
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(arguments.readAll().trimmed(), QByteArray("0"));

    QStringList listes;
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        auto &f3 = dynamic_cast<TForm3 &>(boite);
        // The search is run by calling FormActivate directly. The function then answers Annuler,
        // so the list is read without writing a word in the grid.
        f3.FormActivate();
        listes = f3.MotsListes();
        return ResultatAnnuler;
    });
    g.touche(Qt::Key_Insert);
    QCOMPARE(listes, QStringList{"CHAT"});
}

namespace {
// Compte les peintures d'un contrôle.
struct CompteurDePeintures : QObject {
    int peintures = 0;
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        // The comparison adds 1 for a paint event and 0 for another. Returning false lets the
        // event go on to the control, which still paints itself.
        peintures += evenement->type() == QEvent::Paint;
        return false;
    }
};

// Un éditeur du lexique de remplacement qui reste ouvert jusqu'à ce qu'on le ferme (le fichier « fin »).
struct VocabulonQuiAttend {
    QTemporaryDir programmes;
    // Built from programmes, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    const QString fin = programmes.filePath("fin");
    explicit VocabulonQuiAttend(TForm1 &grille)
    {
        const QString vocabulon = programmes.filePath("vocabulon");
        Ecrire(vocabulon, "#!/bin/sh\nwhile [ ! -e \"" + fin.toUtf8() + "\" ]; do sleep 0.05; done\n");
        QFile::setPermissions(vocabulon, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        grille.ChoisirDossierApplication(programmes.path() + "/");
    }
    // The body of a destructor runs before the members are destroyed, so the folder still exists
    // when the awaited file is written.
    ~VocabulonQuiAttend() { Ecrire(fin, ""); }
};
} // namespace

void TestAide::pendantVocabulonLaGrilleSePeintEtAttend()
{
    GrilleEssai g(3, 3);
    // Declared after g, so destroyed before it: the script gets its signal to end while the grid
    // window is still there.
    VocabulonQuiAttend vocabulon(*g.f);
    const QString &fin = vocabulon.fin;
    g.taper("A");
    CompteurDePeintures compteur;
    auto *zone = g.f->findChild<ZoneDessin *>();
    zone->installEventFilter(&compteur);

    g.f->Menus().MenuLexique->trigger();
    // La commande rend la main tout de suite : la fenêtre se peint, ses minuteries tournent.
    QVERIFY(g.f->VocabulonOuvert());
    auto *attente = g.f->findChild<QLabel *>(QStringLiteral("lbAttente"));
    QVERIFY(attente && attente->isVisible());
    QVERIFY(attente->text().startsWith(QStringLiteral("Vocabulon est ouvert")));
    QVERIFY(!g.f->menuBar()->isEnabled());
    // Asks for a new paint, which can happen only if the event loop still turns while the editor
    // is open.
    zone->update();
    QTRY_VERIFY(compteur.peintures > 0);
    // Aucune saisie n'est prise, la fenêtre ne se ferme pas.
    g.taper("BC");
    g.touche(Qt::Key_Delete);
    g.cliquer(8);
    // Only the A typed before the launch is there. It had moved the active case from 0 to 1, and
    // neither the two letters, the Delete key nor the click on case 8 moved it further.
    QCOMPARE(g.contenu(0, 2), QStringLiteral("A  "));
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    QVERIFY(!g.f->close());
    QCOMPARE(g.dialogues.messages.size(), 1);

    Ecrire(fin, "");
    QTRY_VERIFY(!g.f->VocabulonOuvert());
    QVERIFY(!attente->isVisible());
    QVERIFY(g.f->menuBar()->isEnabled());
    // Goes into case 1, still the active one, which shows that typing resumes where it had
    // stopped.
    g.taper("B");
    QCOMPARE(g.contenu(0, 2), QStringLiteral("AB "));
}

void TestAide::textesSousLaGrilleJamaisLUnSurLAutre_data()
{
    QTest::addColumn<int>("cote");
    QTest::addColumn<bool>("annonce");
    // Une grille étroite met les comptes sur deux lignes.
    QTest::newRow("3 × 3") << 3 << false;
    QTest::newRow("9 × 9") << 9 << false;
    QTest::newRow("9 × 9, après un export") << 9 << true;
    QTest::newRow("15 × 15, après un export") << 15 << true;
}

void TestAide::textesSousLaGrilleJamaisLUnSurLAutre()
{
    QFETCH(int, cote);
    QFETCH(bool, annonce);
    QTemporaryDir dossier;
    GrilleEssai g(cote, cote);
    // Ctrl+K turns on the line of counts, one of the texts whose place is compared below.
    g.touche(Qt::Key_K, Qt::ControlModifier);
    QVERIFY(g.f->Menus().MenuComptes->isChecked());
    if (annonce) {
        // The file name is queued first, for the export asks for it as soon as the menu is
        // triggered.
        g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("grille.ipuz"));
        g.f->Menus().MenuExporterIpuz->trigger();
        QVERIFY(g.f->AnnonceDEcriture()->isVisible());
    }
    VocabulonQuiAttend vocabulon(*g.f);
    g.f->Menus().MenuLexique->trigger();
    QVERIFY(g.f->VocabulonOuvert());
    QList<const QLabel *> textes = {g.f->LigneDesComptes(),
                                    g.f->findChild<QLabel *>(QStringLiteral("lbAttente"))};
    // L'annonce d'un export, passagère, cède la place à celle de vocabulon.
    if (annonce)
        QVERIFY(!g.f->AnnonceDEcriture()->isVisible());
    // Ni l'un sur l'autre, ni sur les cases de la grille.
    const QWidget *cadre = g.f->findChild<QWidget *>(QStringLiteral("Panel1"));
    // Positions are converted to the window's coordinates, since rectangles taken from different
    // parents cannot be compared. The list starts with the grid's frame.
    QList<QRect> places = {QRect(cadre->mapTo(g.f.get(), QPoint(0, 0)), cadre->size())};
    for (const QLabel *texte : textes) {
        QVERIFY(texte && texte->isVisible() && !texte->text().isEmpty());
        const QRect place(texte->mapTo(g.f.get(), QPoint(0, 0)), texte->size());
        QVERIFY2(g.f->rect().contains(place), qPrintable(texte->objectName()));
        for (const QRect &autre : std::as_const(places))
            QVERIFY2(!place.intersects(autre), qPrintable(texte->objectName()));
        // Added after its own check, so a text is compared with the frame and with the texts
        // before it, and each pair is looked at once.
        places << place;
    }
    Ecrire(vocabulon.fin, "");
    QTRY_VERIFY(!g.f->VocabulonOuvert());
}

QTEST_MAIN(TestAide)
#include "test_aide.moc"
