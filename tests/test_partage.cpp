// Le dossier commun est à tout le groupe : un nom planté (lien, tube nommé, dossier) n'est jamais suivi ni
// attendu, les fichiers créés restent modifiables par le groupe, et un seul écrivain tient le verrou.
#include "dossierpartage.h"
#include "fichierlexique.h"
#include "fichiersessai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// Un dossier commun et, à côté, le fichier privé d'une victime que les noms plantés désignent.
struct Dossier {
    QTemporaryDir temporaire;
    QString commun;
    // Lies beside the common directory, not in it, so code working in « commun » reaches it
    // through a planted name alone.
    QString victime;
    const QByteArray secret = "4\tSECR\r\n";
    Dossier()
    {
        commun = temporaire.path() + "/commun/";
        QDir().mkpath(commun);
        victime = temporaire.path() + "/prive.txt";
        Ecrire(victime, secret);
        // Set explicitly, since umask 022 would leave the file readable by others.
        // victimeIntacte() expects this 0600, so a change of rights carried through a link shows
        // up as well as a change of content.
        QFile::setPermissions(victime, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Pose sous « nom » ce que dit « sorte » ; les liens mènent au fichier de la victime, ou nulle part.
    void planter(const QString &nom, const QString &sorte) const
    {
        Planter(nom, sorte, sorte == "lien cassé" ? QStringLiteral("/nulle/part") : victime);
    }
    // A failing QCOMPARE returns from this helper alone: the test is marked as failed, but the
    // caller goes on to its next line.
    void victimeIntacte() const
    {
        QCOMPARE(Lire(victime), secret);
        QCOMPARE(Droits(victime), 0600);
    }
};
} // namespace

class TestPartage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lectureDUnFichierOrdinaireSeul_data();
    void lectureDUnFichierOrdinaireSeul();
    void creationANeufSansSuivreDeLien_data();
    void creationANeufSansSuivreDeLien();
    void ajoutAuJournal_data();
    void ajoutAuJournal();
    void unSeulEcrivain();
    void attenteBorneeDuVerrou();
    void verrouPlante_data();
    void verrouPlante();
    void droitsRendusOuGardes();
};

// Runs before the tests, and a QSKIP here skips them all. Under umask 022 a file created with mode
// 0664 ends up as 0644, so the checks for 0664 further down fail if the code relies on the
// creation mode alone.
void TestPartage::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("liens, tubes nommés et droits POSIX");
#endif
    // L'umask le plus courant : les fichiers du dossier commun doivent pourtant rester à tout le groupe.
    ::umask(022);
}

void TestPartage::lectureDUnFichierOrdinaireSeul_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<bool>("lu");
    QTest::newRow("fichier ordinaire") << "fichier" << true;
    QTest::newRow("lien vers un fichier privé") << "lien" << false;
    QTest::newRow("lien cassé") << "lien cassé" << false;
    // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
    // the test instead of failing it.
    QTest::newRow("tube nommé : ni attendu ni lu") << "tube" << false;
    QTest::newRow("dossier") << "dossier" << false;
    // By its type a hard link is an ordinary file; its count of names gives it away, hence a
    // message of its own.
    QTest::newRow("lien dur vers un fichier privé") << "lien dur" << false;
    QTest::newRow("prise réseau locale : dite par sa nature") << "prise" << false;
}

void TestPartage::lectureDUnFichierOrdinaireSeul()
{
    QFETCH(QString, sorte);
    QFETCH(bool, lu);
    Dossier d;
    d.planter(CheminLexique(d.commun), sorte);
    QFile fichier;
    QString raison;
    QCOMPARE(OuvrirLexique(fichier, d.commun, raison), lu);
    if (lu) {
        // This is the content that Planter gives to the kind « fichier ».
        QCOMPARE(fichier.readAll(), QByteArray("reste d'un programme tué\r\n"));
    } else {
        QVERIFY2(raison.contains(sorte == "lien dur"
                                     ? QStringLiteral("a d'autres noms que le sien (liens durs)")
                                     : QStringLiteral("n'est pas un fichier ordinaire")),
                 qPrintable(raison));
        QVERIFY2(raison.contains(QStringLiteral("MotsCroisés.txt")), qPrintable(raison));
    }
    d.victimeIntacte();
}

// A name that is to be created anew may be cleared first, so kinds that are refused for reading
// succeed here, with the victim left as it was. A directory with something in it is the one
// refusal.
void TestPartage::creationANeufSansSuivreDeLien_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<bool>("cree");
    QTest::newRow("nom libre") << "" << true;
    QTest::newRow("reste d'un programme tué") << "fichier" << true;
    QTest::newRow("lien vers un fichier privé : le lien part, pas sa cible") << "lien" << true;
    QTest::newRow("lien cassé") << "lien cassé" << true;
    QTest::newRow("tube nommé") << "tube" << true;
    QTest::newRow("dossier vide") << "dossier" << true;
    QTest::newRow("dossier plein : refusé") << "dossier plein" << false;
    QTest::newRow("lien dur vers un fichier privé : le nom part, pas le fichier") << "lien dur" << true;
}

void TestPartage::creationANeufSansSuivreDeLien()
{
    QFETCH(QString, sorte);
    QFETCH(bool, cree);
    Dossier d;
    const QString temporaire = CheminTemporaire(d.commun);
    if (!sorte.isEmpty())
        d.planter(temporaire, sorte);
    QFile fichier;
    QString raison;
    QCOMPARE(CreerANeuf(fichier, temporaire, raison), cree);
    if (cree) {
        // 1 + 1 + 3 + 2 = 7 bytes. The file is closed before it is read back, because QFile may
        // still hold them in its buffer.
        QCOMPARE(fichier.write("3\tRUE\r\n"), qint64(7));
        fichier.close();
        QCOMPARE(Lire(temporaire), QByteArray("3\tRUE\r\n"));
        // isFile() follows links, so isSymLink() is needed to tell a new file from a link to one.
        QVERIFY(QFileInfo(temporaire).isFile() && !QFileInfo(temporaire).isSymLink());
        QCOMPARE(Droits(temporaire), 0664);
    } else {
        QVERIFY2(raison.contains(QStringLiteral("MotsCroisés.tmp")), qPrintable(raison));
    }
    d.victimeIntacte();
}

// The journal is added to, not made anew, so a planted name is refused here where the temporary
// file would replace it.
void TestPartage::ajoutAuJournal_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<bool>("ouvert");
    QTest::newRow("absent : créé") << "" << true;
    QTest::newRow("fichier ordinaire") << "fichier" << true;
    QTest::newRow("lien vers un fichier privé") << "lien" << false;
    QTest::newRow("lien cassé : rien n'est créé au bout") << "lien cassé" << false;
    QTest::newRow("tube nommé") << "tube" << false;
    QTest::newRow("dossier") << "dossier" << false;
    QTest::newRow("lien dur vers un fichier privé") << "lien dur" << false;
}

void TestPartage::ajoutAuJournal()
{
    QFETCH(QString, sorte);
    QFETCH(bool, ouvert);
    Dossier d;
    const QString journal = CheminJournal(d.commun);
    if (!sorte.isEmpty())
        d.planter(journal, sorte);
    QFile fichier;
    QString raison;
    QCOMPARE(OuvrirEnAjout(fichier, journal, raison), ouvert);
    if (ouvert) {
        QCOMPARE(fichier.write("--- 20/12/2026, 22:04 ---\r\n"), qint64(27));
        fichier.close();
        // The end is compared, not the whole: the planted ordinary file already holds a line
        // before the addition.
        QVERIFY(Lire(journal).endsWith("--- 20/12/2026, 22:04 ---\r\n"));
        // Only a journal created here is checked for its rights; droitsRendusOuGardes() covers one
        // that exists already.
        if (sorte.isEmpty())
            QCOMPARE(Droits(journal), 0664);
    } else {
        QVERIFY2(raison.contains(sorte == "lien dur" ? QStringLiteral("liens durs")
                                                     : QStringLiteral("n'est pas un fichier ordinaire")),
                 qPrintable(raison));
    }
    d.victimeIntacte();
    QVERIFY(!QFile::exists(QStringLiteral("/nulle/part")));
}

void TestPartage::unSeulEcrivain()
{
    Dossier d;
    // Both objects live in one process, so the lock must exclude another object and not merely
    // another process.
    VerrouEcriture premier(d.commun), second(d.commun);
    QCOMPARE(premier.essayer(), VerrouEcriture::Etat::Tenu);
    // Trying again while holding the lock is allowed and changes nothing.
    QCOMPARE(premier.essayer(), VerrouEcriture::Etat::Tenu);
    QCOMPARE(second.essayer(), VerrouEcriture::Etat::Occupe);
    QVERIFY(!second.tenu());
    QCOMPARE(Droits(CheminVerrou(d.commun)), 0664);
    premier.relacher();
    QCOMPARE(second.essayer(), VerrouEcriture::Etat::Tenu);
    {
        // Un verrou qui disparaît avec son objet se relâche aussi.
        VerrouEcriture troisieme(d.commun);
        QCOMPARE(troisieme.essayer(), VerrouEcriture::Etat::Occupe);
        second.relacher();
        // troisieme is destroyed at the end of this block without a call to relacher(), and
        // premier must then get the lock.
        QCOMPARE(troisieme.essayer(), VerrouEcriture::Etat::Tenu);
    }
    QCOMPARE(premier.essayer(), VerrouEcriture::Etat::Tenu);
}

void TestPartage::attenteBorneeDuVerrou()
{
    Dossier d;
    VerrouEcriture tenu(d.commun), attendu(d.commun);
    QCOMPARE(tenu.essayer(), VerrouEcriture::Etat::Tenu);
    int tours = 0;
    // The callback returns true to go on waiting. ++tours > 0 holds at each call, so the limit of
    // 200 ends this wait, after at least two calls.
    QCOMPARE(attendu.attendre(200, [&] { return ++tours > 0; }), VerrouEcriture::Etat::Occupe);
    QVERIFY(tours >= 2);
    // Renoncer arrête l'attente au premier tour.
    tours = 0;
    // The first call makes tours 1, and 1 > 1 is false: the wait stops there, long before its
    // limit, with the same Occupe as a wait that ran out.
    QCOMPARE(attendu.attendre(60000, [&] { return ++tours > 1; }), VerrouEcriture::Etat::Occupe);
    QCOMPARE(tours, 1);
    tenu.relacher();
    // A limit of 0 still allows one try, which is enough for a free lock.
    QCOMPARE(attendu.attendre(0), VerrouEcriture::Etat::Tenu);
}

void TestPartage::verrouPlante_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::newRow("lien vers un fichier privé") << "lien";
    QTest::newRow("lien cassé") << "lien cassé";
    QTest::newRow("tube nommé") << "tube";
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("lien dur vers un fichier privé") << "lien dur";
}

// Impossible is kept apart from Occupe because waiting does not cure a planted name. attendre()
// must report it too; if it sat out its limit of 60000, the test would stall.
void TestPartage::verrouPlante()
{
    QFETCH(QString, sorte);
    Dossier d;
    d.planter(CheminVerrou(d.commun), sorte);
    VerrouEcriture verrou(d.commun);
    QCOMPARE(verrou.essayer(), VerrouEcriture::Etat::Impossible);
    QVERIFY2(verrou.raison().contains(QStringLiteral("MotsCroisés.verrou")), qPrintable(verrou.raison()));
    QCOMPARE(verrou.attendre(60000), VerrouEcriture::Etat::Impossible);
    d.victimeIntacte();
}

// Un journal laissé sans l'écriture du groupe la retrouve quand son propriétaire l'ouvre ; un lexique
// remplacé garde les droits qu'un administrateur lui a donnés, le journal recopié redevient au groupe.
void TestPartage::droitsRendusOuGardes()
{
    Dossier d;
    const QString journal = CheminJournal(d.commun), lexique = CheminLexique(d.commun);
    Ecrire(journal, "--- 01/01/2020, 10:00 ---\r\n");
    QVERIFY(::chmod(QFile::encodeName(journal).constData(), 0644) == 0);
    {
        // The inner block destroys the QFile, and so closes it, before the rights are read.
        QFile fichier;
        QString raison;
        QVERIFY2(OuvrirEnAjout(fichier, journal, raison), qPrintable(raison));
    }
    QCOMPARE(Droits(journal), 0664);
    Ecrire(lexique, "3\tRUE\r\n");
    QVERIFY(::chmod(QFile::encodeName(lexique).constData(), 0640) == 0);
    // Reports success when all 7 bytes were accepted; RemplacerFichier takes this result from its
    // writer and returns an empty string when all went well.
    const auto ecrire = [](QIODevice &f) { return f.write("3\tVUE\r\n") == 7; };
    QCOMPARE(RemplacerFichier(lexique, CheminTemporaire(d.commun), ecrire), QString());
    QCOMPARE(Droits(lexique), 0640);
    QCOMPARE(Lire(lexique), QByteArray("3\tVUE\r\n"));
    QVERIFY(::chmod(QFile::encodeName(journal).constData(), 0604) == 0);
    // With the final true the old rights are not carried over: 0604 becomes 0664, whereas the
    // lexicon above kept its 0640.
    QCOMPARE(RemplacerFichier(journal, CheminTemporaire(d.commun), ecrire, {}, true), QString());
    QCOMPARE(Droits(journal), 0664);
}

QTEST_APPLESS_MAIN(TestPartage)
#include "test_partage.moc"
