// Le lexique par défaut du paquet et de scripts/lancer.sh : fait en root, il n'écrit jamais à travers un nom
// planté dans le dossier commun (lien vers un fichier de root, lien cassé, tube) ; un lexique présent reste.
#include "dossierpartage.h"
#include "fichierlexique.h"
#include "fichiersessai.h"
#include "outillexique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
} // namespace

class TestLexiqueDefaut : public QObject {
    Q_OBJECT
private slots:
    void enRootRienNEstSuivi_data();
    void enRootRienNEstSuivi();
    void enRootDossierParUnLien_data();
    void enRootDossierParUnLien();
    void enUtilisateur();
    void enRootSousUnMembreQuiEchange();
    void enRootNomAPartEchange();
};

void TestLexiqueDefaut::enRootRienNEstSuivi_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<int>("code");
    QTest::newRow("nom libre") << "" << 0;
    QTest::newRow("lien vers un fichier de root") << "lien" << 0;
    QTest::newRow("lien cassé") << "lien cassé" << 0;
    QTest::newRow("tube nommé") << "tube" << 0;
    QTest::newRow("lexique déjà là : gardé") << "lexique" << 0;
    QTest::newRow("dossier : refusé, rien ne change") << "dossier" << 1;
}

void TestLexiqueDefaut::enRootRienNEstSuivi()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("le chemin de root demande d'être root");
#endif
    QFETCH(QString, sorte);
    QFETCH(int, code);
    QTemporaryDir racine;
    const QString commun = racine.path() + "/commun/";
    QVERIFY(QDir().mkpath(commun));
    QVERIFY(::chmod(QFile::encodeName(commun).constData(), 02775) == 0);
    // Un fichier de root que les noms plantés désignent : ni écrit, ni changé de groupe ou de droits.
    const QString victime = racine.path() + "/ombre";
    Ecrire(victime, "root:secret\n");
    QVERIFY(::chmod(QFile::encodeName(victime).constData(), 0600) == 0);
    const QString cible = CheminLexique(commun);
    const QByteArray present = "3\tRUE\r\n";
    if (sorte == "lexique")
        Ecrire(cible, present);
    else if (!sorte.isEmpty())
        Planter(cible, sorte, sorte == "lien cassé" ? racine.path() + "/cree-par-root" : victime);
    // Les autres noms du dossier, plantés eux aussi : root n'y écrit pas.
    for (const QString &nom : {CheminTemporaire(commun), CheminJournal(commun), CheminVerrou(commun)})
        Planter(nom, QStringLiteral("lien"), victime);
    const QString liste = racine.path() + "/liste";
    Ecrire(liste, "chat\ncède\nrue\n");

    QProcess script;
    script.start(QStringLiteral(LEXIQUE_PAR_DEFAUT), {QStringLiteral(LEXIQUE_PROGRAMME), commun, liste});
    QVERIFY(script.waitForFinished(60000));
    const QString dit = QString::fromUtf8(script.readAllStandardOutput() + script.readAllStandardError());
    QVERIFY2(script.exitCode() == code, qPrintable(dit));

    QCOMPARE(Lire(victime), QByteArray("root:secret\n"));
    QCOMPARE(int(Etat(victime).st_mode & 07777), 0600);
    QCOMPARE(Etat(victime).st_gid, gid_t(0));
    QVERIFY(!QFile::exists(racine.path() + "/cree-par-root"));
    for (const QString &nom : {CheminTemporaire(commun), CheminJournal(commun), CheminVerrou(commun)})
        QVERIFY(QFileInfo(nom).isSymLink());
    if (sorte == "dossier") {
        QVERIFY(QFileInfo(cible).isDir());
    } else if (sorte == "lexique") {
        QCOMPARE(Lire(cible), present);
    } else {
        QVERIFY(S_ISREG(Etat(cible).st_mode));
        QCOMPARE(int(Etat(cible).st_mode & 07777), 0664);
        QCOMPARE(Etat(cible).st_gid, Etat(commun).st_gid);
        QCOMPARE(Lire(cible), QByteArray("4\tCEDE\r\n4\tCHAT\r\n3\tRUE\r\n"));
    }
    // Rien ne reste sous un autre nom dans le dossier commun.
    QCOMPARE(QDir(commun).entryList({".MotsCroisés.defaut.*"}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void TestLexiqueDefaut::enRootDossierParUnLien_data()
{
    QTest::addColumn<QString>("chemin"); // relatif au dossier de l'essai
    QTest::addColumn<QString>("lien");   // le composant qui est un lien vers le dossier d'un membre
    QTest::newRow("le dossier lui-même, avec / final") << "commun/"
                                                       << "commun";
    QTest::newRow("le dossier lui-même, sans / final") << "commun"
                                                       << "commun";
    QTest::newRow("un parent du dossier") << "parent/commun/"
                                          << "parent";
    QTest::newRow("un parent, chemin avec . et //") << "./parent//commun/."
                                                    << "parent";
}

// Un membre a mis un lien à la place du dossier commun, ou de l'un de ses parents, vers un dossier à lui :
// root refuse et n'écrit rien à travers lui.
void TestLexiqueDefaut::enRootDossierParUnLien()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("le chemin de root demande d'être root");
#endif
    QFETCH(QString, chemin);
    QFETCH(QString, lien);
    QTemporaryDir racine;
    const QString aLui = racine.path() + "/a-lui";
    QVERIFY(QDir().mkpath(aLui + "/commun"));
    QVERIFY(::chown(QFile::encodeName(aLui).constData(), 64043, 64043) == 0);
    QVERIFY(::chown(QFile::encodeName(aLui + "/commun").constData(), 64043, 64043) == 0);
    QVERIFY(QFile::link(lien == "commun" ? aLui + "/commun" : aLui, racine.path() + "/" + lien));
    const QString liste = racine.path() + "/liste";
    Ecrire(liste, "chat\nrue\n");

    QProcess script;
    script.setWorkingDirectory(racine.path());
    script.start(QStringLiteral(LEXIQUE_PAR_DEFAUT), {QStringLiteral(LEXIQUE_PROGRAMME), chemin, liste});
    QVERIFY(script.waitForFinished(60000));
    const QByteArray dit = script.readAllStandardOutput() + script.readAllStandardError();
    QVERIFY2(script.exitCode() == 1, dit.constData());
    QVERIFY2(dit.contains("lien symbolique, qui n'est pas suivi"), dit.constData());
    QVERIFY2(!dit.contains("mis en place :"), dit.constData());
    QCOMPARE(QDir(aLui + "/commun").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestLexiqueDefaut::enUtilisateur()
{
    // Sans être root, le programme fait lui-même le lexique dans le dossier commun. En root, un autre uid
    // joue l'utilisateur : il lance des copies du script et du programme qu'il peut lire.
    QTemporaryDir racine;
    QVERIFY(::chmod(QFile::encodeName(racine.path()).constData(), 0755) == 0);
    const QString commun = racine.path() + "/commun/";
    QVERIFY(QDir().mkpath(commun));
    const QString liste = racine.path() + "/liste", script = racine.path() + "/script",
                  programme = racine.path() + "/lexique";
    Ecrire(liste, "chat\nrue\n");
    QVERIFY(QFile::copy(QStringLiteral(LEXIQUE_PAR_DEFAUT), script));
    QVERIFY(::chmod(QFile::encodeName(script).constData(), 0755) == 0);
    QVERIFY(CopierLOutil(racine.path()));
    QStringList commande{script, programme, commun, liste};
    if (::geteuid() == 0) {
        QVERIFY(::chown(QFile::encodeName(commun).constData(), 64001, 64001) == 0);
        commande = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=64001"),
                               QStringLiteral("--regid=64001"), QStringLiteral("--clear-groups"),
                               QStringLiteral("--")} +
                   commande;
    }
    QProcess processus;
    processus.start(commande.takeFirst(), commande);
    QVERIFY(processus.waitForFinished(60000));
    QVERIFY2(processus.exitCode() == 0, processus.readAllStandardError().constData());
    QCOMPARE(Lire(CheminLexique(commun)), QByteArray("4\tCHAT\r\n3\tRUE\r\n"));
    QCOMPARE(int(Etat(CheminLexique(commun)).st_mode & 07777), 0664);
    if (::geteuid() == 0)
        QCOMPARE(Etat(CheminLexique(commun)).st_uid, uid_t(64001));
}

// Le dossier du dossier commun est modifiable par le groupe : un membre échange sans cesse le dossier commun
// contre un dossier à lui, plein de liens vers un fichier de root, et tout dossier privé que root y ferait.
// Root fait le lexique par défaut pendant ce temps : ce fichier-là n'est jamais ni écrit, ni changé de groupe
// ou de droits.
void TestLexiqueDefaut::enRootSousUnMembreQuiEchange()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("il faut être root, avec setpriv, pour jouer un membre du groupe");
#endif
    QTemporaryDir racine;
    const QString parent = racine.path() + "/parent", commun = parent + "/commun/";
    QVERIFY(QDir().mkpath(commun));
    QVERIFY(::chmod(QFile::encodeName(racine.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(parent).constData(), 0777) == 0);
    QVERIFY(::chmod(QFile::encodeName(commun).constData(), 02777) == 0);
    const QString victime = racine.path() + "/ombre";
    Ecrire(victime, "root:secret\n");
    QVERIFY(::chmod(QFile::encodeName(victime).constData(), 0600) == 0);
    const QString liste = racine.path() + "/liste";
    Ecrire(liste, "chat\nrue\n");
    QVERIFY(::chmod(QFile::encodeName(liste).constData(), 0644) == 0);
    const QString echange =
        QStringLiteral(
            "cd '%1'; fin=$(($(date +%s) + 4)); n=0; while [ $(date +%s) -lt $fin ]; do n=$((n+1)); "
            "mv commun vu.$n 2>/dev/null; mkdir -p commun; "
            "for f in MotsCroisés.txt MotsCroisés.log MotsCroisés.verrou MotsCroisés.tmp; do "
            "ln -sf '%2' commun/$f 2>/dev/null; done; "
            "mv commun faux.$n 2>/dev/null; mv vu.$n commun 2>/dev/null; "
            "for d in .quadri-lexique.*; do [ -d \"$d\" ] || continue; mv \"$d\" \"x$d\" 2>/dev/null; "
            "mkdir \"$d\" && ln -sf '%2' \"$d/MotsCroisés.txt\"; done; done")
            .arg(parent, victime);
    QProcess membre;
    membre.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=64041"), QStringLiteral("--regid=64041"),
                                             QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                             QStringLiteral("sh"), QStringLiteral("-c"), echange});
    QVERIFY(membre.waitForStarted());
    int faits = 0;
    for (int tour = 0; tour < 12 && membre.state() == QProcess::Running; ++tour) {
        QProcess root;
        root.start(QStringLiteral(LEXIQUE_PAR_DEFAUT), {QStringLiteral(LEXIQUE_PROGRAMME), commun, liste});
        QVERIFY(root.waitForFinished(60000));
        faits += root.exitCode() == 0;
        QFile::remove(CheminLexique(commun)); // un lexique en place : le tour suivant doit le refaire
    }
    QVERIFY(membre.waitForFinished(20000));
    qInfo("%d lexiques par défaut faits pendant l'échange", faits);
    QCOMPARE(Lire(victime), QByteArray("root:secret\n"));
    QCOMPARE(int(Etat(victime).st_mode & 07777), 0600);
    QCOMPARE(Etat(victime).st_uid, uid_t(0));
    QCOMPARE(Etat(victime).st_gid, gid_t(0));
}

// Un lien est planté sous le nom du lexique : root le remplace par un nom à part, lié au fichier qu'il a
// écrit, puis renommé. Un membre (un vrai uid) échange sans cesse ces noms à part contre des liens vers un
// fichier de root. Jamais root ne dit le lexique en place quand le nom porte autre chose que son fichier.
void TestLexiqueDefaut::enRootNomAPartEchange()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("il faut être root, avec setpriv, pour jouer un membre du groupe");
#endif
    QTemporaryDir racine;
    QVERIFY(::chmod(QFile::encodeName(racine.path()).constData(), 0755) == 0);
    const QString commun = racine.path() + "/commun/";
    QVERIFY(QDir().mkpath(commun));
    QVERIFY(::chmod(QFile::encodeName(commun).constData(), 02777) == 0);
    const QString victime = racine.path() + "/ombre";
    Ecrire(victime, "root:secret\n");
    QVERIFY(::chmod(QFile::encodeName(victime).constData(), 0600) == 0);
    // Une longue liste : écrire le lexique prend le temps qu'il faut à un membre pour échanger un nom.
    const QString liste = racine.path() + "/liste";
    QByteArray mots;
    for (int i = 0; i < 80000; ++i) {
        QByteArray mot;
        for (int n = i + 26 * 26 * 26; n > 0; n /= 26)
            mot += char('A' + n % 26);
        mots += mot + '\n';
    }
    Ecrire(liste, mots);
    QProcess membre;
    membre.start(QStringLiteral("setpriv"),
                 {QStringLiteral("--reuid=64042"), QStringLiteral("--regid=64042"),
                  QStringLiteral("--clear-groups"), QStringLiteral("--"), QStringLiteral(ECHANGEUR), commun,
                  QStringLiteral(".MotsCroisés.defaut."), victime, QStringLiteral("8")});
    QVERIFY(membre.waitForStarted());
    int tours = 0, places = 0;
    QByteArray premier;
    for (; membre.state() == QProcess::Running && tours < 60; ++tours) {
        QFile::remove(CheminLexique(commun));
        Planter(CheminLexique(commun), QStringLiteral("lien"), victime);
        QProcess root;
        root.start(QStringLiteral(LEXIQUE_PAR_DEFAUT), {QStringLiteral(LEXIQUE_PROGRAMME), commun, liste});
        QVERIFY(root.waitForFinished(60000));
        const QByteArray dit = root.readAllStandardOutput();
        if (dit.contains("mis en place :")) {
            ++places;
            QCOMPARE(root.exitCode(), 0);
            QVERIFY(S_ISREG(Etat(CheminLexique(commun)).st_mode));
            QCOMPARE(Etat(CheminLexique(commun)).st_uid, uid_t(0));
            const QByteArray lu = Lire(CheminLexique(commun));
            QVERIFY(lu.startsWith("4\t") && lu.endsWith("\r\n") && lu.size() > 80000 * 5);
            if (premier.isEmpty())
                premier = lu;
            QVERIFY(lu == premier);
        }
    }
    QVERIFY(membre.waitForFinished(20000));
    qInfo("%d tours, %d lexiques mis en place, %s noms échangés par le membre", tours, places,
          membre.readAllStandardOutput().trimmed().constData());
    QVERIFY(tours >= 10);
    QCOMPARE(Lire(victime), QByteArray("root:secret\n"));
    QCOMPARE(int(Etat(victime).st_mode & 07777), 0600);
    QCOMPARE(Etat(victime).st_gid, gid_t(0));
}

QTEST_APPLESS_MAIN(TestLexiqueDefaut)
#include "test_lexiquedefaut.moc"
