// Des membres du groupe, chacun son uid et son groupe principal à lui (« users » en plus), sur les dossiers
// qu'un administrateur peut faire : 0775 root:users sans setgid comme avec, collant. Tout fichier créé dans
// le dossier commun y prend le groupe du dossier ; un refus dit sa vraie cause et un remède qui marche ; les
// notes de chacun suivent son umask et ne sont qu'à lui ; noter --partage ne crée jamais de dossier.
#include "dossierpartage.h"
#include "fichierlexique.h"
#include "fichiersessai.h"
#include "notesmots.h"
#include "outillexique.h"
#include "programmeessai.h"
#include "reglagesendurance.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr int Alice = 64111, Bruno = 64112;

QByteArray EnListe(const QStringList &mots)
{
    return mots.join(QLatin1Char('\n')).toUtf8() + '\n';
}
} // namespace

class TestMembres : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void importsTourATour_data();
    void importsTourATour();
    void ensembleSurUnDossierNeufSansSetgid();
    void refusDitLaVraieCause_data();
    void refusDitLaVraieCause();
    void pasUnFichierOrdinaire_data();
    void pasUnFichierOrdinaire();
    void dossierCollant_data();
    void dossierCollant();
    void notesPersonnellesSelonLUmask_data();
    void notesPersonnellesSelonLUmask();
    void notesPersonnellesDUnAutre_data();
    void notesPersonnellesDUnAutre();
    void cacheSelonLUmask_data();
    void cacheSelonLUmask();
    void notesPartageesRenduesAuGroupe();
    void noterPartageDansUnDossierAbsent();

private:
    // Le dossier commun refait : « droits » (0775, 02775, 01775), groupe users, propriétaire root.
    void nouveauDossierCommun(int droits);
    QString commun() const { return racine_->path() + QStringLiteral("/commun/"); }
    QString fichier(const QString &nom) const { return racine_->path() + QLatin1Char('/') + nom; }
    QString maison(int uid) const { return fichier(QStringLiteral("maison%1").arg(uid)); }
    QString notesDe(int uid) const { return maison(uid) + QStringLiteral("/donnees/quadri/preferences.txt"); }
    // Une liste de mots lisible par tous, pour l'import.
    QString liste(const QString &nom, const QStringList &mots) const;
    // Le programme « lexique » lancé par le membre « uid », son groupe principal à lui et users en plus,
    // ses dossiers à lui ; fini, avec sa sortie.
    void lancer(Programme &p, int uid, const QStringList &arguments, const QString &umask = "022",
                int primaire = -1);
    // Bruno (groupe principal users) peut-il ouvrir « chemin » pour y écrire ?
    bool brunoPeutEcrire(const QString &chemin);
    void changerProprietaire(const QString &chemin, int uid, int gid, int droits);

    std::unique_ptr<QTemporaryDir> racine_;
    int users_ = -1;
};

void TestMembres::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("uid, groupes et droits POSIX");
#else
    if (const group *g = ::getgrnam("users"))
        users_ = int(g->gr_gid);
    if (::geteuid() != 0 || users_ < 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("il faut être root, avec setpriv et le groupe users, pour jouer des membres du groupe");
#endif
}

void TestMembres::init()
{
    ::umask(022);
    racine_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quadri-membres-XXXXXX"));
    QVERIFY(racine_->isValid());
    QVERIFY(::chmod(QFile::encodeName(racine_->path()).constData(), 0755) == 0);
    QVERIFY(CopierLOutil(racine_->path()));
    for (int uid : {Alice, Bruno}) {
        QVERIFY(QDir().mkpath(maison(uid)));
        changerProprietaire(maison(uid), uid, uid, 0755);
    }
    nouveauDossierCommun(0775);
}

void TestMembres::nouveauDossierCommun(int droits)
{
    QDir(commun()).removeRecursively();
    QVERIFY(QDir().mkpath(commun()));
    changerProprietaire(commun(), 0, users_, droits);
}

void TestMembres::changerProprietaire(const QString &chemin, int uid, int gid, int droits)
{
    QVERIFY(::lchown(QFile::encodeName(chemin).constData(), uid_t(uid), gid_t(gid)) == 0);
    QVERIFY(::chmod(QFile::encodeName(chemin).constData(), mode_t(droits)) == 0);
}

QString TestMembres::liste(const QString &nom, const QStringList &mots) const
{
    const QString chemin = fichier(nom);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(EnListe(mots)) < 0)
        return {};
    f.close();
    ::chmod(QFile::encodeName(chemin).constData(), 0644);
    return chemin;
}

bool TestMembres::brunoPeutEcrire(const QString &chemin)
{
    Programme p;
    p.lancer(QStringLiteral("sh"), {"-c", ": >> \"$0\"", chemin}, Bruno, users_);
    return p.attendre() && p.code == 0;
}

void TestMembres::lancer(Programme &p, int uid, const QStringList &arguments, const QString &umask,
                         int primaire)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString m = maison(uid);
    env.insert(QStringLiteral("HOME"), m);
    env.insert(QStringLiteral("XDG_DATA_HOME"), m + QStringLiteral("/donnees"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), m + QStringLiteral("/etat"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m + QStringLiteral("/config"));
    p.processus.setProcessEnvironment(env);
    p.groupes = QString::number(users_);
    p.lancer(fichier(QStringLiteral("lexique")), QStringList{"--dossier", commun()} + arguments, uid,
             primaire < 0 ? uid : primaire, umask);
    QVERIFY(p.attendre());
}

void TestMembres::importsTourATour_data()
{
    QTest::addColumn<int>("droits");
    QTest::addColumn<QString>("umask");
    QTest::newRow("0775 sans setgid, umask 077") << 0775 << "077";
    QTest::newRow("0775 sans setgid, umask 022") << 0775 << "022";
    QTest::newRow("2775 setgid, umask 077") << 02775 << "077";
}

// Deux membres importent tour à tour, vingt tours : aucun refus, et chaque fichier du dossier est au groupe
// du dossier, en 0664, quel que soit le groupe principal de son créateur.
void TestMembres::importsTourATour()
{
    QFETCH(int, droits);
    QFETCH(QString, umask);
    nouveauDossierCommun(droits);
    int refus = 0;
    QStringList attendus;
    for (int tour = 0; tour < 20; ++tour) {
        const int membre = tour % 2 ? Bruno : Alice;
        const QString mot = QStringLiteral("mot%1").arg(QChar(QLatin1Char(char('a' + tour))));
        attendus << mot.toUpper();
        Programme p;
        lancer(p, membre, {"importer", liste(QStringLiteral("l%1.txt").arg(tour), {mot})}, umask);
        if (p.code != 0) {
            ++refus;
            qWarning("tour %d : %s", tour, qPrintable(p.dit()));
        }
    }
    qInfo("20 imports tour à tour : %d refus", refus);
    QCOMPARE(refus, 0);
    const QByteArray lexique = Lire(CheminLexique(commun()));
    for (const QString &mot : attendus)
        QVERIFY2(lexique.contains('\t' + mot.toUtf8() + "\r\n"), qPrintable(mot));
    for (const QString &nom : QDir(commun()).entryList(QDir::Files | QDir::Hidden)) {
        const struct stat etat = Etat(commun() + nom);
        QVERIFY2(int(etat.st_gid) == users_ && (etat.st_mode & 0777) == 0664,
                 qPrintable(QStringLiteral("%1 : groupe %2, droits %3")
                                .arg(nom)
                                .arg(etat.st_gid)
                                .arg(etat.st_mode & 0777, 0, 8)));
    }
}

// Les deux membres au même instant sur un dossier neuf sans setgid, umask 077 : l'un crée le verrou, le
// lexique et le journal pendant que l'autre les ouvre ; aucun ne voit jamais un fichier du groupe de l'autre.
// QUADRI_TOURS_DOSSIER_NEUF allonge la course.
void TestMembres::ensembleSurUnDossierNeufSansSetgid()
{
    const int tours = LireEntier("QUADRI_TOURS_DOSSIER_NEUF", 12);
    int refus = 0;
    for (int tour = 0; tour < tours; ++tour) {
        nouveauDossierCommun(0775);
        Programme membres[2];
        const int uids[] = {Alice, Bruno};
        for (int m = 0; m < 2; ++m) {
            // Le premier des deux qui prend le verrou crée le lexique, le second le fusionne et crée le
            // journal.
            const QString nom = QStringLiteral("t%1m%2").arg(tour).arg(m);
            const QString chemin =
                liste(nom + QStringLiteral(".txt"), {QStringLiteral("mot%1").arg(QChar(char('a' + m))),
                                                     QStringLiteral("nom%1").arg(QChar(char('a' + m)))});
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), maison(uids[m]));
            env.insert(QStringLiteral("XDG_CACHE_HOME"), maison(uids[m]) + QStringLiteral("/cache"));
            membres[m].processus.setProcessEnvironment(env);
            membres[m].groupes = QString::number(users_);
            membres[m].lancer(fichier(QStringLiteral("lexique")), {"--dossier", commun(), "importer", chemin},
                              uids[m], uids[m], QStringLiteral("077"));
        }
        for (Programme &membre : membres) {
            QVERIFY(membre.attendre());
            if (membre.code != 0) {
                ++refus;
                qWarning("tour %d : %s", tour, qPrintable(membre.dit()));
            }
        }
        QVERIFY(QFileInfo(CheminJournal(commun())).isFile());
        const QByteArray lexique = Lire(CheminLexique(commun()));
        for (const char *mot : {"4\tMOTA\r\n", "4\tMOTB\r\n", "4\tNOMA\r\n", "4\tNOMB\r\n"})
            QVERIFY2(lexique.contains(mot), qPrintable(QStringLiteral("tour %1 : %2").arg(tour).arg(mot)));
        for (const QString &nom : QDir(commun()).entryList(QDir::Files | QDir::Hidden)) {
            const struct stat etat = Etat(commun() + nom);
            QVERIFY2(int(etat.st_gid) == users_ && (etat.st_mode & 0777) == 0664,
                     qPrintable(QStringLiteral("tour %1, %2 : groupe %3, droits %4")
                                    .arg(tour)
                                    .arg(nom)
                                    .arg(etat.st_gid)
                                    .arg(etat.st_mode & 0777, 0, 8)));
        }
    }
    qInfo("%d tours de deux imports ensemble sur un dossier neuf sans setgid : %d refus", tours, refus);
    QCOMPARE(refus, 0);
}

void TestMembres::refusDitLaVraieCause_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("groupeDAlice");
    QTest::addColumn<int>("droits");
    QTest::addColumn<QString>("cause");
    QTest::newRow("verrou dans le groupe d'Alice, 0664")
        << "verrou" << true << 0664 << "groupe 64111, droits 0664 : il n'est pas au groupe users du dossier";
    QTest::newRow("verrou au groupe users, 0644")
        << "verrou" << false << 0644 << "groupe users, droits 0644 : le groupe users ne peut pas l'écrire";
    QTest::newRow("verrou dans le groupe d'Alice, 0644")
        << "verrou" << true << 0644 << "groupe 64111, droits 0644 : il n'est pas au groupe users du dossier";
    QTest::newRow("journal dans le groupe d'Alice, 0664 : recopié, Bruno passe")
        << "log" << true << 0664 << "";
}

// Un fichier qu'Alice a laissé (version d'avant, dossier sans setgid) que Bruno ne peut pas écrire : le refus
// dit le propriétaire, le groupe, les droits, et le remède dit marche : à la fusion suivante d'Alice, Bruno
// passe.
void TestMembres::refusDitLaVraieCause()
{
    QFETCH(QString, nom);
    QFETCH(bool, groupeDAlice);
    QFETCH(int, droits);
    QFETCH(QString, cause);
    Programme creation;
    lancer(creation, Alice, {"importer", liste("depart.txt", {"chat"})});
    QVERIFY2(creation.code == 0, qPrintable(creation.dit()));
    const QString chemin = commun() + QStringLiteral("MotsCroisés.") + nom;
    Ecrire(chemin, nom == "log" ? QByteArray("--- 01/01/2020, 10:00 ---\r\n") : QByteArray());
    changerProprietaire(chemin, Alice, groupeDAlice ? Alice : users_, droits);
    Programme bruno;
    lancer(bruno, Bruno, {"importer", liste("b.txt", {"brun"})});
    if (cause.isEmpty()) {
        QVERIFY2(bruno.code == 0, qPrintable(bruno.dit()));
        QCOMPARE(int(Etat(chemin).st_gid), users_);
        QCOMPARE(Droits(chemin), 0664);
        return;
    }
    QVERIFY2(bruno.code == 2, qPrintable(bruno.dit()));
    QVERIFY2(bruno.erreurs.contains(QStringLiteral("appartient à 64111, ") + cause), qPrintable(bruno.dit()));
    QVERIFY2(bruno.erreurs.contains(QStringLiteral("à la prochaine fusion ou au prochain retour de 64111")),
             qPrintable(bruno.dit()));
    QVERIFY2(!bruno.erreurs.contains(QStringLiteral("permission refusée")), qPrintable(bruno.dit()));
    Programme alice;
    lancer(alice, Alice, {"importer", liste("a.txt", {"alice"})}, "077");
    QVERIFY2(alice.code == 0, qPrintable(alice.dit()));
    QCOMPARE(int(Etat(chemin).st_gid), users_);
    QCOMPARE(Droits(chemin) & 0060, 0060);
    lancer(bruno, Bruno, {"importer", fichier("b.txt")});
    QVERIFY2(bruno.code == 0, qPrintable(bruno.dit()));
    QVERIFY(Lire(CheminLexique(commun())).contains("4\tBRUN\r\n"));
}

void TestMembres::pasUnFichierOrdinaire_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("nature");
    QTest::newRow("tube nommé sous le nom du verrou") << "verrou"
                                                      << "tube"
                                                      << "un tube nommé";
    QTest::newRow("prise sous le nom du verrou") << "verrou"
                                                 << "prise"
                                                 << "une prise réseau locale";
    QTest::newRow("tube nommé sous le nom du journal") << "log"
                                                       << "tube"
                                                       << "un tube nommé";
    QTest::newRow("prise sous le nom du journal") << "log"
                                                  << "prise"
                                                  << "une prise réseau locale";
}

// Un tube ou une prise qu'Alice a planté, que Bruno ne peut pas ouvrir en écriture : il apprend ce que
// c'est, pas une permission refusée.
void TestMembres::pasUnFichierOrdinaire()
{
    QFETCH(QString, nom);
    QFETCH(QString, sorte);
    QFETCH(QString, nature);
    Programme creation;
    lancer(creation, Alice, {"importer", liste("a.txt", {"alice"})});
    QVERIFY2(creation.code == 0, qPrintable(creation.dit()));
    const QString chemin = commun() + QStringLiteral("MotsCroisés.") + nom;
    QFile::remove(chemin);
    Planter(chemin, sorte);
    changerProprietaire(chemin, Alice, Alice, 0644);
    const QByteArray lexique = Lire(CheminLexique(commun()));
    Programme bruno;
    lancer(bruno, Bruno, {"importer", liste("b.txt", {"brun"})});
    QVERIFY2(bruno.code == 2, qPrintable(bruno.dit()));
    QVERIFY2(bruno.erreurs.contains(QStringLiteral("n'est pas un fichier ordinaire mais ") + nature),
             qPrintable(bruno.dit()));
    QVERIFY2(!bruno.erreurs.contains(QStringLiteral("permission refusée")), qPrintable(bruno.dit()));
    QCOMPARE(Lire(CheminLexique(commun())), lexique);
}

void TestMembres::dossierCollant_data()
{
    QTest::addColumn<QString>("plante");
    QTest::addColumn<QString>("raison");
    QTest::newRow("lexique de root : renommage refusé") << ""
                                                        << "renommage impossible : le dossier";
    QTest::newRow("fichier temporaire laissé par Bruno : il ne s'ôte pas")
        << "tmp"
        << "MotsCroisés.tmp » ne peut pas être ôté : le dossier";
}

// Dans un dossier collant, aucun membre ne remplace le lexique de root ni n'ôte un fichier d'un autre : le
// refus nomme le bit et le remède, qui marche.
void TestMembres::dossierCollant()
{
    QFETCH(QString, plante);
    QFETCH(QString, raison);
    nouveauDossierCommun(01775);
    Ecrire(CheminLexique(commun()), "3\tRUE\r\n");
    changerProprietaire(CheminLexique(commun()), 0, 0, 0644);
    if (plante == "tmp") {
        Ecrire(CheminTemporaire(commun()), "reste\r\n");
        changerProprietaire(CheminTemporaire(commun()), Bruno, users_, 0664);
    }
    Programme alice;
    lancer(alice, Alice, {"importer", liste("a.txt", {"alice"})});
    QVERIFY2(alice.code == 2, qPrintable(alice.dit()));
    QVERIFY2(alice.erreurs.contains(raison), qPrintable(alice.dit()));
    QVERIFY2(alice.erreurs.contains(QStringLiteral("est collant (+t)")), qPrintable(alice.dit()));
    QVERIFY2(alice.erreurs.contains(QStringLiteral("chmod -t")), qPrintable(alice.dit()));
    QVERIFY2(!alice.erreurs.contains(QStringLiteral("permission refusée")) &&
                 !alice.erreurs.contains(QStringLiteral("non permise")),
             qPrintable(alice.dit()));
    QCOMPARE(Lire(CheminLexique(commun())), QByteArray("3\tRUE\r\n"));
    if (plante.isEmpty())
        QVERIFY(!QFile::exists(CheminTemporaire(commun())));
    // Le remède dit marche.
    changerProprietaire(commun(), 0, users_, 0775);
    lancer(alice, Alice, {"importer", fichier("a.txt")});
    QVERIFY2(alice.code == 0, qPrintable(alice.dit()));
    QVERIFY(Lire(CheminLexique(commun())).contains("5\tALICE\r\n"));
}

void TestMembres::notesPersonnellesSelonLUmask_data()
{
    QTest::addColumn<QString>("umask");
    QTest::addColumn<int>("droits");
    QTest::addColumn<bool>("laisseesEn0664");
    QTest::newRow("umask 077") << "077" << 0600 << false;
    QTest::newRow("umask 022") << "022" << 0644 << false;
    QTest::newRow("umask 027") << "027" << 0640 << false;
    QTest::newRow("umask 077, notes et verrou laissés en 0664 par une version d'avant")
        << "077" << 0600 << true;
}

// Les notes d'Alice et leur verrou suivent son umask, jamais les 0664 du dossier commun : là où les membres
// ont tous users pour groupe principal, Bruno ne peut ni les réécrire ni tenir leur verrou.
void TestMembres::notesPersonnellesSelonLUmask()
{
    QFETCH(QString, umask);
    QFETCH(int, droits);
    QFETCH(bool, laisseesEn0664);
    const QString notes = notesDe(Alice), verrou = CheminVerrou(QFileInfo(notes).path() + QLatin1Char('/'));
    if (laisseesEn0664) {
        QVERIFY(QDir().mkpath(QFileInfo(notes).path()));
        for (const QString &d : {maison(Alice) + "/donnees", QFileInfo(notes).path()})
            changerProprietaire(d, Alice, Alice, 0755);
        Ecrire(notes, "CHAT\tbannir\n");
        Ecrire(verrou, {});
        for (const QString &f : {notes, verrou})
            changerProprietaire(f, Alice, users_, 0664);
    }
    Programme alice;
    lancer(alice, Alice, {"noter", "loup", "preferer"}, umask, users_);
    QVERIFY2(alice.code == 0, qPrintable(alice.dit()));
    QCOMPARE(Droits(notes), droits);
    QCOMPARE(Droits(verrou), droits);
    QCOMPARE(int(Etat(notes).st_uid), Alice);
    QVERIFY(Lire(notes).contains("LOUP\tpreferer\n"));
    if (laisseesEn0664)
        QVERIFY(Lire(notes).contains("CHAT\tbannir\n"));
    else
        QCOMPARE(Droits(QFileInfo(notes).path()), 0777 & ~umask.toInt(nullptr, 8));
    // Rien dans le dossier commun.
    QVERIFY(QDir(commun()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!brunoPeutEcrire(notes));
    QVERIFY(!brunoPeutEcrire(verrou));
    QVERIFY(Lire(notes).contains("LOUP\tpreferer\n"));
}

void TestMembres::notesPersonnellesDUnAutre_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("notes à Bruno") << "preferences.txt";
    QTest::newRow("verrou à Bruno") << "MotsCroisés.verrou";
}

// Un fichier des dossiers d'Alice que Bruno possède (posé là par root, ou quand ce dossier était ouvert) :
// refusé, avec la raison, sans rien écrire.
void TestMembres::notesPersonnellesDUnAutre()
{
    QFETCH(QString, nom);
    const QString dossier = QFileInfo(notesDe(Alice)).path() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(dossier));
    for (const QString &d : {maison(Alice) + "/donnees", dossier})
        changerProprietaire(d, Alice, Alice, 0755);
    Ecrire(dossier + nom, nom == "preferences.txt" ? QByteArray("CHAT\tpreferer\n") : QByteArray());
    changerProprietaire(dossier + nom, Bruno, users_, 0664);
    const QByteArray avant = Lire(dossier + nom);
    Programme alice;
    lancer(alice, Alice, {"noter", "loup", "bannir"});
    QVERIFY2(alice.code == 2, qPrintable(alice.dit()));
    QVERIFY2(alice.erreurs.contains(QStringLiteral("appartient à 64112, pas à vous (64111)")),
             qPrintable(alice.dit()));
    QCOMPARE(Lire(dossier + nom), avant);
    QCOMPARE(int(Etat(dossier + nom).st_uid), Bruno);
    if (nom == "preferences.txt") {
        // Ses notes ne sont pas lues non plus.
        Programme notes;
        lancer(notes, Alice, {"notes"});
        QVERIFY2(notes.code == 2, qPrintable(notes.dit()));
        QVERIFY2(notes.erreurs.contains(QStringLiteral("appartient à 64112, pas à vous")),
                 qPrintable(notes.dit()));
        QVERIFY(!notes.sortie.contains(QStringLiteral("CHAT")));
    }
}

void TestMembres::cacheSelonLUmask_data()
{
    QTest::addColumn<QString>("umask");
    QTest::addColumn<int>("droits");
    QTest::newRow("umask 077") << "077" << 0600;
    QTest::newRow("umask 022") << "022" << 0644;
}

// Le cache des formes rares qu'un remplissage d'Alice écrit suit son umask, dans son dossier à elle.
void TestMembres::cacheSelonLUmask()
{
    QFETCH(QString, umask);
    QFETCH(int, droits);
    Programme p;
    lancer(p, Alice, {"importer", liste("l.txt", {"as", "os", "ra", "ri", "sa", "si"})}, umask, users_);
    QVERIFY2(p.code == 0, qPrintable(p.dit()));
    const QString grille = fichier(QStringLiteral("g.qdo"));
    Ecrire(grille, "NbLigs=2\r\nNbCols=2\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\ntempMG=80\r\n"
                   "tempMH=40\r\nChifLigs=1\r\nChifCols=1\r\n , , , \r\n");
    QVERIFY(::chmod(QFile::encodeName(grille).constData(), 0644) == 0);
    lancer(p, Alice, {"remplir", grille, "--sortie", maison(Alice) + QStringLiteral("/r.qdo")}, umask,
           users_);
    QVERIFY2(p.code == 0 || p.code == 1, qPrintable(p.dit()));
    const QString cache = maison(Alice) + QStringLiteral("/cache/quadri/formesrares.txt");
    QVERIFY2(QFileInfo::exists(cache), qPrintable(p.dit()));
    QCOMPARE(Droits(cache), droits);
    QCOMPARE(int(Etat(cache).st_uid), Alice);
}

// Des notes partagées laissées en 0600 par Alice (umask 077) : Bruno apprend pourquoi il ne peut pas noter,
// la note suivante d'Alice les rend au groupe (0664, groupe du dossier), et Bruno note ensuite.
void TestMembres::notesPartageesRenduesAuGroupe()
{
    const QString partagees = commun() + QString::fromUtf8(NomFichierNotesPartagees);
    Programme alice;
    lancer(alice, Alice, {"noter", "chat", "preferer", "--partage"}, "077");
    QVERIFY2(alice.code == 0, qPrintable(alice.dit()));
    QCOMPARE(Droits(partagees), 0664);
    QCOMPARE(int(Etat(partagees).st_gid), users_);
    // Comme une version d'avant les laissait.
    changerProprietaire(partagees, Alice, Alice, 0600);
    Programme bruno;
    lancer(bruno, Bruno, {"noter", "loup", "bannir", "--partage"});
    QVERIFY2(bruno.code == 2, qPrintable(bruno.dit()));
    QVERIFY2(bruno.erreurs.contains(QStringLiteral("appartient à 64111, groupe 64111, droits 0600")),
             qPrintable(bruno.dit()));
    lancer(alice, Alice, {"noter", "rue", "eviter", "--partage"}, "077");
    QVERIFY2(alice.code == 0, qPrintable(alice.dit()));
    QCOMPARE(Droits(partagees), 0664);
    QCOMPARE(int(Etat(partagees).st_gid), users_);
    lancer(bruno, Bruno, {"noter", "loup", "bannir", "--partage"}, "077");
    QVERIFY2(bruno.code == 0, qPrintable(bruno.dit()));
    QCOMPARE(Droits(partagees), 0664);
    QCOMPARE(Lire(partagees), QByteArray("CHAT\tpreferer\nLOUP\tbannir\nRUE\teviter\n"));
    Programme notes;
    lancer(notes, Alice, {"notes"}, "077");
    QVERIFY2(notes.sortie.contains(QStringLiteral("LOUP\tbannir")), qPrintable(notes.dit()));
}

// Un --dossier mal tapé : sortie 2, le dossier nommé, rien de créé.
void TestMembres::noterPartageDansUnDossierAbsent()
{
    const QString absent = fichier(QStringLiteral("comun/"));
    const QStringList avant = QDir(racine_->path()).entryList(QDir::AllEntries | QDir::Hidden);
    for (int uid : {-1, Alice}) {
        Programme p;
        const QStringList arguments{"--dossier", absent, "noter", "chat", "bannir", "--partage"};
        if (uid < 0) {
            p.lancer(fichier(QStringLiteral("lexique")), arguments);
            QVERIFY(p.attendre());
        } else {
            p.groupes = QString::number(users_);
            p.lancer(fichier(QStringLiteral("lexique")), arguments, uid, uid, "077");
            QVERIFY(p.attendre());
        }
        QVERIFY2(p.code == 2, qPrintable(p.dit()));
        QVERIFY2(p.erreurs.contains(absent) && p.erreurs.contains(QStringLiteral("n'existe pas")),
                 qPrintable(p.dit()));
        QVERIFY(!QFileInfo::exists(absent));
        QCOMPARE(QDir(racine_->path()).entryList(QDir::AllEntries | QDir::Hidden), avant);
    }
}

QTEST_GUILESS_MAIN(TestMembres)
#include "test_membres.moc"
