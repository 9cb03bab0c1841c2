/*
 * Checks the helpers the rest of the program leans on: folder paths, the reporting of exceptions,
 * French wording, and the opening of ordinary files only. Qt Test runs each test once per row of
 * the matching function ending in _data. One DialoguesScriptes, created in main, is given both to
 * the Application and to the test object, so an error the application reports can be read back
 * here. Since that object outlives the single tests, its list of errors has to be emptied before
 * it is counted.
 */
#include "application.h"
#include "dialoguesscriptes.h"
#include "dossiers.h"
#include "erreurs.h"
#include "fichierordinaire.h"
#include "fichiersessai.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <memory>

// Takes the dialogs by reference and does not own them; main keeps them alive until the run is
// over.
class TestCommun : public QObject {
    Q_OBJECT
public:
    explicit TestCommun(DialoguesScriptes &dialogues)
        : dialogues_(dialogues)
    {
    }

private slots:
    void separateurFinal_data();
    void separateurFinal();
    void exceptionRapporteeEtProgrammeContinue();
    void dossierCommun_data();
    void dossierCommun();
    void dossierCommunInutilisable();
    void boitesDeQtEnFrancais();
    void raisonsDuSystemeEnFrancais_data();
    void raisonsDuSystemeEnFrancais();
    void seulsLesFichiersOrdinaires_data();
    void seulsLesFichiersOrdinaires();

private:
    DialoguesScriptes &dialogues_;
};

void TestCommun::separateurFinal_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("sans séparateur") << "/var/lib/quadri"
                                     << "/var/lib/quadri/";
    QTest::newRow("avec séparateur") << "/var/lib/quadri/"
                                     << "/var/lib/quadri/";
    // The root is already its own separator, so it must stay "/" and not become "//".
    QTest::newRow("racine") << "/"
                            << "/";
}

void TestCommun::separateurFinal()
{
    QFETCH(QString, dossier);
    QFETCH(QString, attendu);
    QCOMPARE(AvecSeparateurFinal(dossier), attendu);
}

void TestCommun::exceptionRapporteeEtProgrammeContinue()
{
    // Earlier reports in the shared list would spoil the count of exactly one expected below.
    dialogues_.erreurs.clear();
    // Thrown from a timer, the exception leaves a handler called by the event loop and not this
    // function, so it is the application that has to catch it.
    QTimer::singleShot(0, [] {
        throw ErreurFichier(QStringLiteral("/tmp/grille.qdo"), QStringLiteral("Permission non accordée"));
    });
    // Runs the event loop while it waits; without that, the timer would not fire.
    QTRY_COMPARE(dialogues_.erreurs.size(), 1);
    QCOMPARE(dialogues_.erreurs.first(),
             QStringLiteral("Fichier « /tmp/grille.qdo » :\nPermission non accordée"));

    // La boucle d'événements tourne toujours.
    bool encoreVivant = false;
    // A second timer that fires proves that the loop survived the first exception.
    QTimer::singleShot(0, [&] { encoreVivant = true; });
    QTRY_VERIFY(encoreVivant);
}

void TestCommun::dossierCommun_data()
{
    QTest::addColumn<bool>("variable");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("variable sans séparateur") << true << "/srv/mots"
                                              << "/srv/mots/";
    QTest::newRow("variable avec séparateur") << true << "/srv/mots/"
                                              << "/srv/mots/";
    QTest::newRow("variable vide : dossier du système") << true << ""
                                                        << "/var/lib/quadri/";
    QTest::newRow("sans variable : dossier du système") << false << ""
                                                        << "/var/lib/quadri/";
}

void TestCommun::dossierCommun()
{
    QFETCH(bool, variable);
    QFETCH(QString, valeur);
    QFETCH(QString, attendu);
    // Saved because the environment belongs to the whole process, and later tests would otherwise
    // see the folder of the last row.
    const QByteArray avant = qgetenv(VariableDossierCommun);
    if (variable)
        qputenv(VariableDossierCommun, valeur.toUtf8());
    else
        qunsetenv(VariableDossierCommun);
    const QString lu = GetCommonPath();
    // Put back before the comparison, since a failing QCOMPARE leaves the function at once. A
    // variable that was unset comes back empty, which GetCommonPath treats the same way, as the
    // row with the empty variable shows.
    qputenv(VariableDossierCommun, avant);
    QCOMPARE(lu, attendu);
}

void TestCommun::dossierCommunInutilisable()
{
    QTemporaryDir temporaire;
    // An empty text means the folder is usable; otherwise the text gives the reason.
    QVERIFY(ProblemeDossierCommun(AvecSeparateurFinal(temporaire.path())).isEmpty());
    QVERIFY(ProblemeDossierCommun(temporaire.filePath("absent/")).contains(QStringLiteral("n'existe pas")));
    // Le conseil nomme ce qui existe là où le programme est : la commande du paquet, ou le script du projet.
    QVERIFY(CommentCreerLeDossierCommun(QStringLiteral("/usr/bin/"))
                .contains(QStringLiteral("« sudo dpkg-reconfigure quadri »")));
    // Passed without a final separator, unlike the path above, so the advice is checked with both
    // spellings.
    QVERIFY(CommentCreerLeDossierCommun(QStringLiteral("/home/moi/quadri/build/bin"))
                .contains(QStringLiteral("« bash scripts/lancer.sh »")));
    QFile fichier(temporaire.filePath("fichier"));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    // Only the existence of the file matters: the path is there but is not a folder, which must be
    // told apart from a missing one.
    fichier.close();
    QVERIFY(ProblemeDossierCommun(temporaire.filePath("fichier")).contains(QStringLiteral("pas un dossier")));
}

void TestCommun::boitesDeQtEnFrancais()
{
    // L'application charge la traduction française de Qt : ses boutons et ses menus parlent français.
    QVERIFY(ChargerTraductionFrancaise());
    QDialogButtonBox boutons(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    // The "&" marks the shortcut letter and may stand anywhere in the word, so it is removed
    // before comparing.
    QCOMPARE(boutons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Annuler"));
    QCOMPARE(boutons.button(QDialogButtonBox::Save)->text().remove('&'), QStringLiteral("Enregistrer"));
    QCOMPARE(boutons.button(QDialogButtonBox::Open)->text().remove('&'), QStringLiteral("Ouvrir"));
    QLineEdit zone;
    // The caller owns the menu returned by createStandardContextMenu, hence the smart pointer.
    std::unique_ptr<QMenu> menu(zone.createStandardContextMenu());
    QStringList textes;
    for (QAction *a : menu->actions())
        textes << a->text().remove('&').section('\t', 0, 0);
    QVERIFY2(textes.contains(QStringLiteral("Coller")) && textes.contains(QStringLiteral("Copier")),
             qPrintable(textes.join(" | ")));
}

void TestCommun::raisonsDuSystemeEnFrancais_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("raison");
    // The errno constants are used by name because their numbers can differ between systems.
    QTest::newRow("absent") << ENOENT << "le fichier ou le dossier n'existe pas";
    QTest::newRow("permission") << EACCES << "permission refusée";
    QTest::newRow("disque plein") << ENOSPC << "le disque est plein";
    QTest::newRow("lecture seule") << EROFS << "le disque est en lecture seule";
    QTest::newRow("dossier") << EISDIR << "c'est un dossier";
    QTest::newRow("nom trop long") << ENAMETOOLONG << "le nom est trop long";
}

void TestCommun::raisonsDuSystemeEnFrancais()
{
    QFETCH(int, numero);
    QFETCH(QString, raison);
    QCOMPARE(RaisonSysteme(numero), raison);
    // Jusque dans le message d'un fichier qui manque.
    QFile absent(QStringLiteral("/nulle/part/grille.qdo"));
    // Cleared so that a value left by an earlier call cannot pass for the cause of this failure.
    errno = 0;
    QVERIFY(!absent.open(QIODevice::ReadOnly));
    // errno is read right after the failed open, before another call can change it.
    QCOMPARE(RaisonFichier(absent, errno), QStringLiteral("le fichier ou le dossier n'existe pas"));
}

void TestCommun::seulsLesFichiersOrdinaires_data()
{
    QTest::addColumn<QString>("sorte");  // comme Planter la pose, « absent » : rien
    QTest::addColumn<QString>("refus");  // ce que dit RefusNonOrdinaire
    QTest::addColumn<QString>("raison"); // ce que dit l'ouverture, vide quand elle réussit
    QTest::newRow("fichier ordinaire") << "fichier"
                                       << ""
                                       << "";
    QTest::newRow("lien vers un fichier ordinaire") << "lien"
                                                    << ""
                                                    << "";
    // The one row where the two columns disagree: a name with nothing behind it is not refused for
    // its kind, which lets a new file be created there, yet opening it for reading fails.
    QTest::newRow("nom libre") << "absent"
                               << ""
                               << "le fichier ou le dossier n'existe pas";
    // Opening such a pipe for reading normally blocks until a writer arrives, which is what the
    // time limit in the test would catch.
    QTest::newRow("tube nommé sans écrivain") << "tube"
                                              << "C'est un tube nommé."
                                              << "C'est un tube nommé.";
    QTest::newRow("dossier") << "dossier"
                             << "C'est un dossier."
                             << "C'est un dossier.";
    QTest::newRow("lien vers un appareil") << "appareil"
                                           << "C'est un appareil."
                                           << "C'est un appareil.";
    QTest::newRow("prise") << "prise"
                           << "C'est une prise de communication (socket)."
                           << "C'est une prise de communication (socket).";
}

// Un fichier ordinaire s'ouvre et se lit ; le reste est refusé à l'instant, par sa nature, sans être attendu.
void TestCommun::seulsLesFichiersOrdinaires()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, sorte);
    QFETCH(QString, refus);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("document.qdo"));
    // Written for every row, though only the link row points to it.
    Ecrire(dossier.filePath(QStringLiteral("vrai.qdo")), "contenu\r\n");
    // The device is reached through a link to /dev/null, so the check has to judge the target and
    // not the link itself.
    if (sorte == "appareil")
        Planter(nom, QStringLiteral("lien"), QStringLiteral("/dev/null"));
    else if (sorte == "lien")
        Planter(nom, QStringLiteral("lien"), dossier.filePath(QStringLiteral("vrai.qdo")));
    else if (sorte == "fichier")
        Ecrire(nom, "contenu\r\n");
    else if (sorte != "absent")
        Planter(nom, sorte);
    const QString dit = RefusNonOrdinaire(nom);
    // The empty case is tested apart because every string starts with an empty one: startsWith
    // alone would accept a refusal where none is expected. Elsewhere the prefix leaves the message
    // free to go on.
    QVERIFY2(refus.isEmpty() ? dit.isEmpty() : dit.startsWith(refus), qPrintable(dit));
    QFile fichier(nom);
    QString vue;
    QElapsedTimer temps;
    temps.start();
    const bool ouvert = OuvrirFichierOrdinaire(fichier, vue);
    // One second is ample for an immediate refusal and still reveals an open that waits for the
    // other end.
    QVERIFY(temps.elapsed() < 1000);
    QCOMPARE(ouvert, raison.isEmpty());
    QVERIFY2(raison.isEmpty() ? vue.isEmpty() : vue.startsWith(raison), qPrintable(vue));
    // The bytes must come back with their "\r\n" intact, so the file has to be opened without text
    // conversion.
    if (ouvert)
        QCOMPARE(fichier.readAll(), QByteArray("contenu\r\n"));
#else
    QSKIP("tubes et appareils POSIX");
#endif
}

// Written out by hand because the tests need this Application class and a constructor argument.
// The dialogs are declared first, so they are destroyed last, after the application and the test
// that refer to them. The value returned is 0 when all tests pass.
int main(int argc, char *argv[])
{
    DialoguesScriptes dialogues;
    Application application(argc, argv, dialogues);
    TestCommun test(dialogues);
    return QTest::qExec(&test, argc, argv);
}

#include "test_commun.moc"
