// Ce que d'autres peuvent écrire se lit borné : le fichier des notes partagées (lignes mal faites, mots
// notés, lignes démesurées) arrête la lecture et se dit en peu de lignes, sortie 2, jamais un abandon ; le
// cache des formes rares n'est cru que fichier ordinaire de l'utilisateur, ouvert sans suivre de lien ni
// attendre, son compte et son empreinte justes. Les fichiers des membres sont écrits sous leur uid quand on
// est root.
#include "fichiersessai.h"
#include "notesmots.h"
#include "outillexique.h"
#include "programmeessai.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Un membre écrit, un autre lit : deux uid du groupe « users » (les deux sont nous sans root).
constexpr int Auteur = 64031, Lecteur = 64032, Etranger = 64033;

// Des mots de sept lettres tous différents, dans l'ordre : AAAAAAA, AAAAAAB…
QByteArray MotNumero(qint64 n)
{
    QByteArray mot(7, 'A');
    for (int i = 6; i >= 0; --i, n /= 26)
        mot[i] = char('A' + n % 26);
    return mot;
}

// Le contenu d'un fichier de notes d'une sorte donnée, d'au plus « taille » octets.
QByteArray NotesDeSorte(const QString &sorte)
{
    QByteArray texte;
    if (sorte == QStringLiteral("60 Mio de lignes mal faites")) {
        const QByteArray ligne = "une ligne sans tabulation\n";
        texte.reserve(60 << 20);
        while (texte.size() + ligne.size() <= (60 << 20))
            texte += ligne;
    } else if (sorte == QStringLiteral("60 Mio de lignes valides")) {
        texte.reserve(60 << 20);
        for (qint64 n = 0; texte.size() < (60 << 20); ++n)
            texte += MotNumero(n % 500000) + (n % 2 ? "\tbannir\n" : "\tpreferer\n");
    } else if (sorte.startsWith(QStringLiteral("mots notés : "))) {
        const qint64 nombre = sorte.section(QLatin1Char(' '), 3).toLongLong();
        texte.reserve(nombre * 15);
        for (qint64 n = 0; n < nombre; ++n)
            texte += MotNumero(n) + "\teviter\n";
    } else if (sorte == QStringLiteral("une ligne démesurée")) {
        texte = "ABC\tpreferer\n" + QByteArray(LigneMaxNotes + 1, 'X') + "\tbannir\nDEF\tbannir\n";
    } else if (sorte.startsWith(QStringLiteral("lignes mal faites : "))) {
        const int nombre = sorte.section(QLatin1Char(' '), 4).toInt();
        texte = "ABC\tpreferer\n";
        for (int n = 0; n < nombre; ++n)
            texte += "mal faite\n";
        texte += "DEF\tbannir\n";
    }
    return texte;
}

bool Root()
{
    return ::geteuid() == 0 && ::getgrnam("users") &&
           !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

int GroupeUsers()
{
    const group *g = ::getgrnam("users");
    return g ? int(g->gr_gid) : -1;
}

struct Issue {
    int code = -1; // -1 : tué, abandon compris, ou pas fini
    QString sortie, erreurs;
};

// L'outil lancé sous « uid » du groupe users quand on est root, sous le nôtre sinon.
Issue Lancer(const QString &outil, const QStringList &arguments, const QProcessEnvironment &env, int uid)
{
    Programme p;
    p.processus.setProcessEnvironment(env);
    p.lancer(outil, arguments, Root() ? uid : -1, GroupeUsers());
    p.attendre();
    return {p.code, p.sortie, p.erreurs};
}

// Le fichier appartient désormais à « uid » du groupe users, qui l'a écrit (rien sans root).
void DonnerA(const QString &chemin, int uid, int droits = 0664)
{
    if (Root())
        QVERIFY(::chown(QFile::encodeName(chemin).constData(), uid_t(uid), gid_t(GroupeUsers())) == 0);
    QVERIFY(::chmod(QFile::encodeName(chemin).constData(), mode_t(droits)) == 0);
}

const QByteArray Carre = "2\tAB\r\n2\tAC\r\n2\tBD\r\n2\tCD\r\n";
const QByteArray Grille =
    "NbLigs=2\r\nNbCols=2\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\ntempMG=80\r\n"
    "tempMH=40\r\nChifLigs=2\r\nChifCols=1\r\n , , , \r\n";

// Les lignes d'un cache de formes rares : son en-tête, les mots, leur compte et leur empreinte.
QByteArray CacheAvec(const QByteArray &entete, const QByteArrayList &mots, qint64 compte = -1,
                     const QByteArray &empreinte = {})
{
    QByteArray texte = entete + '\n', lignes;
    for (const QByteArray &mot : mots)
        lignes += mot + '\n';
    texte += lignes + "fin " + QByteArray::number(compte < 0 ? mots.size() : compte) + ' ' +
             (empreinte.isEmpty() ? QCryptographicHash::hash(lignes, QCryptographicHash::Sha256).toHex()
                                  : empreinte) +
             '\n';
    return texte;
}
} // namespace

class TestLecturesBornees : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void notesBornees_data();
    void notesBornees();
    void notesBorneesEnLigneDeCommande_data();
    void notesBorneesEnLigneDeCommande();
    void cacheDesFormesRares_data();
    void cacheDesFormesRares();

private:
    QTemporaryDir racine_;
    QString outils_;
    QProcessEnvironment env_;
};

void TestLecturesBornees::initTestCase()
{
    QVERIFY(racine_.isValid());
    ::umask(022);
    // Les outils et le dossier commun, que les membres du groupe lisent et écrivent.
    QVERIFY(::chmod(QFile::encodeName(racine_.path()).constData(), 0755) == 0);
    outils_ = racine_.path() + QStringLiteral("/outils");
    QVERIFY(QDir().mkpath(outils_));
    QVERIFY(CopierLOutil(outils_));
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
}

void TestLecturesBornees::notesBornees_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<qint64>("notes");   // les mots notés pris
    QTest::addColumn<int>("fautes");     // les fautes dites
    QTest::addColumn<QString>("erreur"); // un morceau de l'erreur, vide sans erreur
    QTest::newRow("quelques lignes mal faites, toutes dites")
        << "lignes mal faites : 3" << qint64(2) << 3 << "";
    QTest::newRow("les dix premières dites, les autres comptées")
        << "lignes mal faites : 15" << qint64(2) << FautesDites + 1 << "";
    QTest::newRow("à la borne des lignes mal faites")
        << "lignes mal faites : 1000" << qint64(2) << FautesDites + 1 << "";
    QTest::newRow("au-delà : lecture arrêtée, aucune note prise")
        << "lignes mal faites : 1001" << qint64(0) << FautesDites
        << "lignes mal faites (lecture arrêtée à la ligne 1002)";
    QTest::newRow("60 Mio de lignes mal faites")
        << "60 Mio de lignes mal faites" << qint64(0) << FautesDites << "lecture arrêtée à la ligne 1001";
    QTest::newRow("une ligne démesurée")
        << "une ligne démesurée" << qint64(0) << 0 << "Ligne 2 : ligne démesurément longue";
    QTest::newRow("juste le million de mots") << "mots notés : 1000000" << NotesMax << 0 << "";
    QTest::newRow("un mot de trop") << "mots notés : 1000001" << qint64(0) << 0 << "mots notés, la borne";
    QTest::newRow("60 Mio de lignes valides, moins d'un million de mots")
        << "60 Mio de lignes valides" << qint64(500000) << 0 << "";
}

// La lecture du fichier des notes partagées, qu'un autre membre a écrit, et avec les notes de l'utilisateur.
void TestLecturesBornees::notesBornees()
{
    QFETCH(QString, sorte);
    QFETCH(qint64, notes);
    QFETCH(int, fautes);
    QFETCH(QString, erreur);
    QTemporaryDir dossier;
    const QString commun = dossier.path() + QLatin1Char('/');
    qputenv("XDG_DATA_HOME", QFile::encodeName(dossier.path() + QStringLiteral("/donnees")));
    const QString partage = commun + QString::fromUtf8(NomFichierNotesPartagees);
    Ecrire(partage, NotesDeSorte(sorte));
    DonnerA(partage, Auteur);
    // Les notes des fichiers seules ; la liste livrée des bannis vient dessous.
    const LectureNotes lu = NotesEnVigueur(commun, false);
    QCOMPARE(qint64(lu.notes.size()), notes);
    QCOMPARE(lu.fautes.size(), fautes);
    // Un fichier hors de ses bornes ne lève aucun bannissement livré.
    if (lu.horsBornes)
        QCOMPARE(NotesEnVigueur(commun).notes, NotesParDefaut());
    QVERIFY2(lu.erreur.contains(erreur), qPrintable(lu.erreur));
    QCOMPARE(lu.horsBornes, !erreur.isEmpty());
    if (fautes > 0)
        QVERIFY2(lu.fautes.first().startsWith(QStringLiteral("MotsCroisés.preferences.txt, ligne ")),
                 qPrintable(lu.fautes.first()));
    if (fautes > FautesDites)
        QVERIFY2(lu.fautes.last().contains(QStringLiteral("autres lignes mal faites, non détaillées")),
                 qPrintable(lu.fautes.last()));
    // Les notes de l'utilisateur comptent dans la même borne : une de plus, et le fichier partagé au
    // million ne passe plus ; l'utilisateur garde les siennes.
    if (notes == NotesMax) {
        QCOMPARE(
            Noter(DossierNotesUtilisateur(), QString::fromUtf8(NomFichierNotes), "ZZZ", Note::Bannie, 1000),
            QString());
        const LectureNotes ensemble = NotesEnVigueur(commun, false);
        QVERIFY(ensemble.horsBornes);
        QVERIFY2(ensemble.erreur.contains(
                     QStringLiteral("dépasse, avec celles de l'utilisateur (1), la borne de 1")),
                 qPrintable(ensemble.erreur));
        QCOMPARE(ensemble.notes.size(), std::size_t(1));
        // Noter dans un fichier au million : un mot neuf est refusé, un mot déjà noté change.
        QVERIFY(Noter(commun, QString::fromUtf8(NomFichierNotesPartagees), "ZZZ", Note::Bannie, 1000)
                    .contains(QStringLiteral("tient déjà")));
        QCOMPARE(Noter(commun, QString::fromUtf8(NomFichierNotesPartagees), MotNumero(5), Note::Bannie, 1000),
                 QString());
        QCOMPARE(LireNotes(partage).notes.at(MotNumero(5)), Note::Bannie);
    }
}

void TestLecturesBornees::notesBorneesEnLigneDeCommande_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QStringList>("commande");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QStringList notes{"notes"}, noter{"noter", "CHAT", "bannir", "--partage"}, remplir{"remplir", "@"};
    for (const QString &sorte :
         {QStringLiteral("60 Mio de lignes mal faites"), QStringLiteral("mots notés : 1000001"),
          QStringLiteral("une ligne démesurée")}) {
        QTest::newRow(qPrintable(sorte + " : notes"))
            << sorte << notes << 2 << "aucune de ses notes n'est prise";
        QTest::newRow(qPrintable(sorte + " : noter --partage"))
            << sorte << noter << 2 << "aucune de ses notes";
        QTest::newRow(qPrintable(sorte + " : remplir")) << sorte << remplir << 2 << "aucune de ses notes";
    }
    QTest::newRow("60 Mio de lignes valides : notes") << "60 Mio de lignes valides" << notes << 0 << "";
    QTest::newRow("60 Mio de lignes valides : noter --partage")
        << "60 Mio de lignes valides" << noter << 0 << "";
    QTest::newRow("60 Mio de lignes valides : remplir")
        << "60 Mio de lignes valides" << remplir << 0 << "rempli";
}

// De vrais programmes d'un autre membre sur le fichier qu'un membre a écrit : jamais d'abandon (134), un
// message court, sortie 2 ; et le fichier reste tel qu'il était quand il est refusé.
void TestLecturesBornees::notesBorneesEnLigneDeCommande()
{
    QFETCH(QString, sorte);
    QFETCH(QStringList, commande);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString commun = dossier.path() + QStringLiteral("/commun/");
    QVERIFY(QDir().mkpath(commun));
    if (Root())
        QVERIFY(::chown(QFile::encodeName(commun).constData(), 0, gid_t(GroupeUsers())) == 0);
    QVERIFY(::chmod(QFile::encodeName(dossier.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(commun).constData(), 02775) == 0);
    Ecrire(commun + QStringLiteral("MotsCroisés.txt"), Carre);
    Ecrire(commun + QStringLiteral("g.qdo"), Grille);
    QVERIFY(::chmod(QFile::encodeName(commun + QStringLiteral("g.qdo")).constData(), 0644) == 0);
    const QString partage = commun + QString::fromUtf8(NomFichierNotesPartagees);
    const QByteArray contenu = NotesDeSorte(sorte);
    Ecrire(partage, contenu);
    DonnerA(partage, Auteur);
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("XDG_DATA_HOME"), dossier.path() + QStringLiteral("/donnees"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dossier.path() + QStringLiteral("/cache"));
    QVERIFY(QDir().mkpath(dossier.path() + QStringLiteral("/donnees")));
    QVERIFY(QDir().mkpath(dossier.path() + QStringLiteral("/cache")));
    for (const char *prive : {"/donnees", "/cache"})
        if (Root())
            QVERIFY(::chown(QFile::encodeName(dossier.path() + prive).constData(), uid_t(Lecteur),
                            gid_t(GroupeUsers())) == 0);
    QStringList arguments = commande;
    arguments.replaceInStrings(QStringLiteral("@"), commun + QStringLiteral("g.qdo"));
    if (arguments.first() == QStringLiteral("remplir"))
        arguments << QStringLiteral("--sortie") << dossier.path() + QStringLiteral("/donnees/r.qdo");
    const Issue issue = Lancer(outils_ + QStringLiteral("/lexique"),
                               QStringList{"--dossier", commun} + arguments, env, Lecteur);
    QVERIFY2(issue.code == code,
             qPrintable(QStringLiteral("sortie %1 : %2").arg(issue.code).arg(issue.erreurs)));
    QVERIFY2(issue.erreurs.contains(message), qPrintable(issue.erreurs));
    // Dix fautes au plus, la raison de l'arrêt, le bilan d'un remplissage : pas des millions de lignes.
    QVERIFY2(issue.erreurs.count(QLatin1Char('\n')) <= FautesDites + 3, qPrintable(issue.erreurs.left(2000)));
    if (code != 0)
        QCOMPARE(Lire(partage) == contenu, true);
}

void TestLecturesBornees::cacheDesFormesRares_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<bool>("cru"); // le remplissage suit le cache planté (ses quatre mots évités)
    QTest::newRow("un cache juste, à l'utilisateur, est cru") << "juste" << true;
    QTest::newRow("tube nommé : ni attendu ni cru") << "tube" << false;
    QTest::newRow("lien vers un cache juste : pas suivi") << "lien" << false;
    QTest::newRow("à un autre utilisateur") << "étranger" << false;
    QTest::newRow("tronqué après l'en-tête") << "tronqué" << false;
    QTest::newRow("sans ligne de contrôle") << "sans contrôle" << false;
    QTest::newRow("compte faux") << "compte faux" << false;
    QTest::newRow("empreinte fausse") << "empreinte fausse" << false;
    QTest::newRow("un mot hors du lexique, compte et empreinte justes") << "hors du lexique" << false;
}

// Un cache planté à la place de celui de l'utilisateur dirait évités les quatre mots du lexique : cru, le
// remplissage en prend quatre évités ; recalculé, aucun. Le vrai remplir finit dans son délai et laisse un
// cache refait, fichier ordinaire à lui.
void TestLecturesBornees::cacheDesFormesRares()
{
    QFETCH(QString, sorte);
    QFETCH(bool, cru);
    if (sorte == QStringLiteral("étranger") && ::geteuid() != 0)
        QSKIP("il faut être root pour donner le cache à un autre uid");
    QTemporaryDir dossier;
    const QString commun = dossier.path() + QLatin1Char('/');
    Ecrire(commun + QStringLiteral("MotsCroisés.txt"), Carre);
    Ecrire(commun + QStringLiteral("g.qdo"), Grille);
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("XDG_DATA_HOME"), commun + QStringLiteral("donnees"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), commun + QStringLiteral("cache"));
    const QString cache = commun + QStringLiteral("cache/quadri/formesrares.txt");
    const QStringList remplir{"--dossier", commun, "remplir",  commun + QStringLiteral("g.qdo"),
                              "--delai",   "5",    "--sortie", commun + QStringLiteral("r.qdo")};
    const auto lancer = [&] {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(outils_ + QStringLiteral("/lexique"), remplir);
        // Une garde contre l'attente sans fin (un tube attendu), pas une mesure.
        const bool fini = p.waitForFinished(60000);
        if (!fini) {
            p.kill();
            p.waitForFinished();
        }
        return Issue{fini && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                     QString::fromUtf8(p.readAllStandardOutput()),
                     QString::fromUtf8(p.readAllStandardError())};
    };
    // Un premier remplissage fait le cache : son en-tête est celle de ce lexique.
    const Issue premier = lancer();
    QVERIFY2(premier.code == 0, qPrintable(premier.erreurs));
    const QByteArray entete = Lire(cache).split('\n').first();
    QVERIFY2(entete.startsWith("formes rares "), entete.constData());
    const QByteArrayList quatre{"AB", "AC", "BD", "CD"};
    const QByteArray juste = CacheAvec(entete, quatre);
    const QString victime = commun + QStringLiteral("victime.txt");
    QFile::remove(cache);
    if (sorte == QStringLiteral("juste") || sorte == QStringLiteral("étranger"))
        Ecrire(cache, juste);
    else if (sorte == QStringLiteral("tube"))
        Planter(cache, QStringLiteral("tube"));
    else if (sorte == QStringLiteral("lien")) {
        Ecrire(victime, juste);
        Planter(cache, QStringLiteral("lien"), victime);
    } else if (sorte == QStringLiteral("tronqué"))
        Ecrire(cache, entete + '\n');
    else if (sorte == QStringLiteral("sans contrôle"))
        Ecrire(cache, entete + "\nAB\nAC\nBD\nCD\n");
    else if (sorte == QStringLiteral("compte faux"))
        Ecrire(cache, CacheAvec(entete, quatre, 3));
    else if (sorte == QStringLiteral("empreinte fausse"))
        Ecrire(cache, CacheAvec(entete, quatre, -1, QByteArray(64, '0')));
    else if (sorte == QStringLiteral("hors du lexique"))
        Ecrire(cache, CacheAvec(entete, {"AB", "AC", "BD", "CD", "ZZ"}));
    if (sorte == QStringLiteral("étranger"))
        QVERIFY(::chown(QFile::encodeName(cache).constData(), uid_t(Etranger), gid_t(Etranger)) == 0);
    const Issue issue = lancer();
    QVERIFY2(issue.code == 0,
             qPrintable(QStringLiteral("sortie %1 : %2").arg(issue.code).arg(issue.erreurs)));
    QVERIFY2(issue.erreurs.contains(cru ? QStringLiteral("4 mots évités")
                                        : QStringLiteral("aucun mot évité sur 4")),
             qPrintable(issue.erreurs));
    // Ce qui était planté est remplacé par un cache refait, qui est à l'utilisateur ; une victime reste
    // intacte.
    const struct stat etat = Etat(cache);
    QVERIFY(S_ISREG(etat.st_mode));
    QCOMPARE(int(etat.st_uid), int(::geteuid()));
    if (!cru)
        QCOMPARE(Lire(cache), CacheAvec(entete, {}));
    if (sorte == QStringLiteral("lien"))
        QCOMPARE(Lire(victime), juste);
}

QTEST_GUILESS_MAIN(TestLecturesBornees)
#include "test_lecturesbornees.moc"
