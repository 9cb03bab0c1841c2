// Le lexique par défaut dans le dossier commun, quand il n'y en a pas (le paquet et scripts/lancer.sh).
// Appel : lexique-par-defaut PROGRAMME_LEXIQUE DOSSIER_COMMUN LISTE_DE_MOTS
//
// Tout membre du groupe peut poser, ôter ou remplacer n'importe quel nom dans le dossier commun, et parfois
// le dossier lui-même. Un utilisateur ordinaire laisse donc faire « lexique importer », qui verrouille et
// crée ses fichiers sans suivre de lien. Root, lui, fait le lexique dans un dossier à lui seul, puis n'agit
// plus dans le dossier commun que par le descripteur du dossier qu'il a ouvert lui-même (composant par
// composant, sans suivre aucun lien) et par celui du fichier qu'il y crée, lié ensuite sous le nom du
// lexique : aucun nom qu'un membre pourrait échanger ne mène root ailleurs, et le nom est relu avant de dire
// le lexique en place.
#include "erreurs.h"
#include "fichierlexique.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr int Erreur = 1;

void Dire(FILE *flux, const QString &texte)
{
    std::fputs((texte + QLatin1Char('\n')).toUtf8().constData(), flux);
}

int Refuser(const QString &texte)
{
    Dire(stderr, QStringLiteral("lexique par défaut : ") + texte);
    return Erreur;
}

// « lexique » lui-même, sorties vers les nôtres ; le compte rendu est rendu dans « sortie ».
int Importer(const QString &programme, const QString &dossier, const QString &liste, QByteArray *sortie)
{
    QProcess p;
    p.setProcessChannelMode(sortie ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
    p.start(programme, {QStringLiteral("--dossier"), dossier, QStringLiteral("importer"), liste});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return Refuser(QStringLiteral("%1 n'a pas pu être lancé : %2").arg(programme, p.errorString()));
    if (sortie)
        *sortie = p.readAllStandardOutput();
    return p.exitCode();
}

#ifdef Q_OS_UNIX
const char NomLexique[] = "MotsCroisés.txt";

bool ToutEcrire(int d, const QByteArray &contenu)
{
    qsizetype fait = 0;
    while (fait < contenu.size()) {
        const ssize_t n = ::write(d, contenu.constData() + fait, size_t(contenu.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        fait += n;
    }
    return ::fsync(d) == 0;
}

// Le dossier commun ouvert composant par composant, chacun sans suivre de lien : un lien posé à la place du
// dossier, ou de l'un de ses parents, est refusé au lieu d'être suivi (un « / » final ferait suivre le
// dernier). -1 sinon, « raison » dit quel nom et pourquoi.
int OuvrirSansLien(const QString &chemin, QString &raison)
{
    const QByteArray octets = QFile::encodeName(chemin);
    int courant = ::open(octets.startsWith('/') ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QByteArray parcouru = octets.startsWith('/') ? "/" : "";
    for (const QByteArray &nom : octets.split('/')) {
        if (courant < 0)
            break;
        if (nom.isEmpty() || nom == ".")
            continue;
        parcouru += nom;
        if (nom == "..") {
            raison =
                QStringLiteral("%1 : « .. » n'est pas admis dans le chemin").arg(QFile::decodeName(parcouru));
            ::close(courant);
            return -1;
        }
        const int suivant =
            ::openat(courant, nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int e = errno;
        struct stat la {};
        const bool lien = suivant < 0 && ::fstatat(courant, nom.constData(), &la, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(la.st_mode);
        ::close(courant);
        if (suivant < 0) {
            raison = lien ? QStringLiteral("%1 est un lien symbolique, qui n'est pas suivi")
                                .arg(QFile::decodeName(parcouru))
                          : QStringLiteral("%1 : %2").arg(QFile::decodeName(parcouru), RaisonSysteme(e));
            return -1;
        }
        courant = suivant;
        parcouru += '/';
    }
    if (courant < 0)
        raison = QStringLiteral("%1 : %2").arg(chemin, RaisonSysteme(errno));
    return courant;
}

bool MemeFichier(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Le fichier ouvert « d » reçoit un nom de plus dans le dossier, sans rien remplacer : c'est le fichier
// lui-même qui est lié, jamais un nom qu'un membre aurait pu échanger entre-temps.
int LierLeDescripteur(int d, int dossier, const char *nom)
{
    if (::linkat(d, "", dossier, nom, AT_EMPTY_PATH) == 0)
        return 0;
    if (errno == EEXIST)
        return -1;
    // Sans AT_EMPTY_PATH, le lien de /proc désigne le même fichier ouvert.
    const QByteArray parProc = "/proc/self/fd/" + QByteArray::number(d);
    return ::linkat(AT_FDCWD, parProc.constData(), dossier, nom, AT_SYMLINK_FOLLOW);
}

// Un fichier neuf dans le dossier commun : sans nom tant qu'il s'écrit (O_TMPFILE), sinon sous un nom au
// hasard, créé à neuf sans suivre de lien ; « temporaire » rend ce nom, vide sans nom.
int CreerFichier(int dossier, QByteArray &temporaire)
{
    temporaire.clear();
    const int sansNom = ::openat(dossier, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
    if (sansNom >= 0)
        return sansNom;
    int d = -1;
    for (int essai = 0; essai < 20 && d < 0; ++essai) {
        temporaire = ".MotsCroisés.defaut." + QByteArray::number(QRandomGenerator::system()->generate(), 16);
        d = ::openat(dossier, temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     0600);
        if (d < 0 && errno != EEXIST)
            break;
    }
    return d;
}

// Met le fichier ouvert « d » à la place du lexique, sans rien remplacer d'ordinaire, puis vérifie que le
// nom porte bien ce fichier-là. 0 fait, 1 erreur, 2 un lexique est apparu entre-temps.
int MettreEnPlace(int dossier, int d, const QString &cible)
{
    struct stat ecrit {};
    if (::fstat(d, &ecrit) != 0) {
        Refuser(QStringLiteral("%1 n'a pas pu être mis en place : %2").arg(cible, RaisonSysteme(errno)));
        return 1;
    }
    const auto porte = [&] {
        struct stat la {};
        return ::fstatat(dossier, NomLexique, &la, AT_SYMLINK_NOFOLLOW) == 0 && MemeFichier(la, ecrit);
    };
    if (LierLeDescripteur(d, dossier, NomLexique) == 0) {
        if (porte())
            return 0;
        Refuser(QStringLiteral("%1 a été remplacé aussitôt mis en place ; relancez").arg(cible));
        return 1;
    }
    if (errno != EEXIST) {
        Refuser(QStringLiteral("%1 n'a pas pu être mis en place : %2").arg(cible, RaisonSysteme(errno)));
        return 1;
    }
    struct stat la {};
    if (::fstatat(dossier, NomLexique, &la, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(la.st_mode))
        return 2;
    if (S_ISDIR(la.st_mode)) {
        Refuser(QStringLiteral("%1 est un dossier ; ôtez-le puis relancez").arg(cible));
        return 1;
    }
    // Un lien, un tube ou une prise posé sous le nom du lexique : un nom à part, lié au fichier écrit, le
    // remplace par un renommage qui ne suit rien. Un membre peut échanger ce nom à part juste avant : le
    // lexique est alors relu, et le renommage refait tant qu'il ne porte pas le fichier écrit.
    Dire(stderr, QStringLiteral("lexique par défaut : %1 n'était pas un fichier ordinaire ; il est remplacé")
                     .arg(cible));
    for (int essai = 0; essai < 5; ++essai) {
        const QByteArray aPart =
            ".MotsCroisés.defaut." + QByteArray::number(QRandomGenerator::system()->generate(), 16);
        if (LierLeDescripteur(d, dossier, aPart.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        const bool renomme = ::renameat(dossier, aPart.constData(), dossier, NomLexique) == 0;
        const int e = errno;
        if (porte())
            return 0;
        ::unlinkat(dossier, aPart.constData(), 0);
        if (!renomme) {
            Refuser(QStringLiteral("%1 n'a pas pu être remplacé : %2").arg(cible, RaisonSysteme(e)));
            return 1;
        }
        if (::fstatat(dossier, NomLexique, &la, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(la.st_mode) &&
            la.st_uid != 0)
            return 2; // le lexique d'un membre, mis là entre-temps : gardé
    }
    Refuser(QStringLiteral("%1 ne porte pas le lexique écrit : un autre nom y a été mis pendant la mise en "
                           "place ; vérifiez le dossier commun puis relancez")
                .arg(cible));
    return 1;
}

int EnRoot(const QString &programme, const QString &dossierCommun, const QString &liste)
{
    const QString cible = dossierCommun + QString::fromUtf8(NomLexique);
    QString raison;
    const int dossier = OuvrirSansLien(dossierCommun, raison);
    if (dossier < 0)
        return Refuser(
            QStringLiteral("le dossier commun %1 ne peut pas être ouvert : %2").arg(dossierCommun, raison));
    struct stat etatDossier {
    }, la{};
    ::fstat(dossier, &etatDossier);
    if (::fstatat(dossier, NomLexique, &la, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISREG(la.st_mode)) {
            ::close(dossier);
            return 0; // un lexique est déjà là
        }
        if (S_ISDIR(la.st_mode)) {
            ::close(dossier);
            return Refuser(QStringLiteral("%1 est un dossier ; ôtez-le puis relancez").arg(cible));
        }
    }
    // Le lexique se fait dans un dossier de root seul (0700), là où aucun membre ne peut renommer quoi que ce
    // soit.
    QTemporaryDir prive(QDir::tempPath() + QStringLiteral("/quadri-lexique.XXXXXX"));
    if (!prive.isValid()) {
        ::close(dossier);
        return Refuser(QStringLiteral("aucun dossier privé dans %1").arg(QDir::tempPath()));
    }
    QByteArray rapport;
    if (const int code = Importer(programme, prive.path() + QLatin1Char('/'), liste, &rapport); code != 0) {
        ::close(dossier);
        return code == Erreur ? Erreur : Refuser(QStringLiteral("l'import de %1 a échoué").arg(liste));
    }
    QFile fait(CheminLexique(prive.path() + QLatin1Char('/')));
    if (!fait.open(QIODevice::ReadOnly)) {
        ::close(dossier);
        return Refuser(QStringLiteral("le lexique fait ne se relit pas : %1").arg(fait.errorString()));
    }
    const QByteArray contenu = fait.readAll();

    // Un fichier neuf dans le dossier commun : seul son descripteur sert ensuite.
    QByteArray temporaire;
    const int d = CreerFichier(dossier, temporaire);
    if (d < 0) {
        const int e = errno;
        ::close(dossier);
        return Refuser(QStringLiteral("aucun fichier ne peut être créé dans %1 : %2")
                           .arg(dossierCommun, RaisonSysteme(e)));
    }
    const bool ecrit =
        ToutEcrire(d, contenu) && ::fchown(d, uid_t(-1), etatDossier.st_gid) == 0 && ::fchmod(d, 0664) == 0;
    const int e = errno;
    const int place = ecrit ? MettreEnPlace(dossier, d, cible) : 1;
    ::close(d);
    // Le nom au hasard n'a servi qu'à écrire : le fichier est lié sous le nom du lexique, s'il l'est.
    if (!temporaire.isEmpty())
        ::unlinkat(dossier, temporaire.constData(), 0);
    ::fsync(dossier);
    ::close(dossier);
    if (!ecrit)
        return Refuser(QStringLiteral("%1 n'a pas pu être écrit : %2").arg(cible, RaisonSysteme(e)));
    if (place == 1)
        return Erreur;
    if (place == 2) {
        Dire(stderr,
             QStringLiteral("lexique par défaut : %1 est apparu entre-temps ; il est gardé").arg(cible));
        return 0;
    }
    Dire(stdout, QStringLiteral("Lexique par défaut mis en place : %1").arg(cible));
    // Le compte rendu nommerait le dossier privé : sa première ligne part, le reste suit.
    const qsizetype fin = rapport.indexOf('\n');
    std::fputs(fin < 0 ? "" : rapport.mid(fin + 1).constData(), stdout);
    return 0;
}
#endif
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 3)
        return Refuser(
            QStringLiteral("usage : lexique-par-defaut PROGRAMME_LEXIQUE DOSSIER_COMMUN LISTE_DE_MOTS"));
    const QString &programme = arguments.at(0), &liste = arguments.at(2);
    QString dossierCommun = arguments.at(1);
    if (!dossierCommun.endsWith(QLatin1Char('/')))
        dossierCommun += QLatin1Char('/');
    if (!QFile(liste).open(QIODevice::ReadOnly))
        return Refuser(QStringLiteral("la liste %1 ne peut pas être lue").arg(liste));
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        return EnRoot(programme, dossierCommun, liste);
    struct stat la {};
    if (::lstat(QFile::encodeName(CheminLexique(dossierCommun)).constData(), &la) == 0 && S_ISREG(la.st_mode))
        return 0; // un lexique est déjà là
#endif
    return Importer(programme, dossierCommun, liste, nullptr);
}
