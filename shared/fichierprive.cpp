/*
 * Opens, creates and locks files in the user's own folders, refusing those that belong to another
 * account. Ownership is compared with the effective uid, and wherever a file is opened the check
 * is made on the descriptor, so that it bears on the very file that will be used. Outside POSIX,
 * the same functions hand over to the shared-folder ones or decline.
 */
#include "fichierprive.h"

#include "dossierpartage.h"
#include "erreurs.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace {
QByteArray Octets(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

QString RefusDuProprietaire(const QString &chemin, uid_t proprietaire)
{
    return QStringLiteral("« %1 » appartient à %2, pas à vous (%3) : un fichier de vos dossiers qu'un autre "
                          "possède pourrait être réécrit par lui, il n'est ni lu ni écrit. Ôtez-le, ou "
                          "faites-le vous rendre par root (« chown %3 '%1' »).")
        .arg(QDir::toNativeSeparators(chemin), NomDuCompte(proprietaire), NomDuCompte(::geteuid()));
}

// L'umask du programme, lu sans le changer (un autre fil pourrait créer un fichier entre-temps) ; 022 si
// le système ne le dit pas.
mode_t UmaskActuel()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (statut.open(QIODevice::ReadOnly))
        for (const QByteArray &ligne : statut.readAll().split('\n'))
            if (ligne.startsWith("Umask:")) {
                bool lu = false;
                // The file gives the mask in octal: "Umask:", a tab and "0022" yield 022, that is
                // 18 in decimal.
                const uint valeur = ligne.mid(6).trimmed().toUInt(&lu, 8);
                if (lu)
                    return mode_t(valeur & 0777);
            }
    return 022;
}
} // namespace

QString RefusDUnAutre(const QString &chemin)
{
    // lstat looks at a symbolic link itself, not its target, so the owner compared is that of the
    // link. A missing file has no owner to object to and gives an empty answer.
    struct stat etat {};
    if (::lstat(Octets(chemin).constData(), &etat) != 0 || etat.st_uid == ::geteuid())
        return {};
    return RefusDuProprietaire(chemin, etat.st_uid);
}

bool OuvrirPriveEnLecture(QFile &fichier, const QString &chemin, QString &raison)
{
    if (!OuvrirEnLecture(fichier, chemin, raison))
        return false;
    struct stat etat {};
    // fstat on the open handle rather than a second look at the path, which could by then name
    // another file.
    if (::fstat(fichier.handle(), &etat) == 0 && etat.st_uid == ::geteuid())
        return true;
    raison = RefusDuProprietaire(chemin, etat.st_uid);
    fichier.close();
    return false;
}

bool CreerPriveANeuf(QFile &fichier, const QString &chemin, QString &raison)
{
    const QByteArray nom = Octets(chemin);
    // Another program may recreate the name between unlink and open. O_EXCL then fails with EEXIST
    // and the removal starts again, five times at most.
    for (int tour = 0; tour < 5; ++tour) {
        // Removing the name, rather than truncating the file, leaves the target of a link
        // untouched. ENOENT only means that there was nothing to remove.
        if (::unlink(nom.constData()) != 0 && errno != ENOENT) {
            raison = QStringLiteral("« %1 » ne peut pas être ôté : %2").arg(chemin, RaisonSysteme(errno));
            return false;
        }
        // 0666 : l'umask de l'utilisateur décide seul de ce que les autres peuvent en faire.
        const int d = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (d >= 0) {
            // Unbuffered, so each write reaches the system at once and errno still describes it
            // when the caller looks. On success fichier owns the descriptor.
            if (fichier.open(d, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
                return true;
            raison = QStringLiteral("« %1 » : %2").arg(chemin, fichier.errorString());
            ::close(d);
            return false;
        }
        if (errno != EEXIST) {
            raison = QStringLiteral("« %1 » ne peut pas être créé : %2").arg(chemin, RaisonSysteme(errno));
            return false;
        }
    }
    raison = QStringLiteral("« %1 » est sans cesse recréé par un autre programme.").arg(chemin);
    return false;
}

// Returns a descriptor that the caller must close, or -1 with the reason. It takes no lock itself.
// Unlike CreerPriveANeuf, it keeps an existing file, since processes must open the same one for a
// lock on it to be shared.
int OuvrirVerrouPrive(const QString &chemin, QString &raison)
{
    const QByteArray nom = Octets(chemin);
    const int d = ::open(nom.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (d < 0) {
        // Kept aside because the lstat below may change errno. O_NOFOLLOW reports a final symbolic
        // link as ELOOP.
        const int e = errno;
        struct stat plante {};
        raison = e == ELOOP
                     ? QStringLiteral("« %1 » n'est pas un fichier ordinaire mais un lien symbolique : "
                                      "il n'est ni lu ni écrit.")
                           .arg(chemin)
                 : ::lstat(nom.constData(), &plante) == 0 && plante.st_uid != ::geteuid()
                     ? RefusDuProprietaire(chemin, plante.st_uid)
                     : QStringLiteral("« %1 » : %2").arg(chemin, RaisonSysteme(e));
        return -1;
    }
    struct stat etat {};
    // A second hard link would mean that the same file also lives under another name, and the
    // fchmod below would change it there as well.
    if (::fstat(d, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_nlink > 1) {
        raison =
            QStringLiteral("« %1 » n'est pas un fichier ordinaire à un seul nom : il n'est ni lu ni écrit.")
                .arg(chemin);
        ::close(d);
        return -1;
    }
    if (etat.st_uid != ::geteuid()) {
        raison = RefusDuProprietaire(chemin, etat.st_uid);
        ::close(d);
        return -1;
    }
    // Brings an existing file back to what the umask allows: 0666 under umask 022 gives 0644, so
    // fchmod runs; 0600 is left alone. The bits in 0600 are added so that the owner keeps read and
    // write access.
    const mode_t voulu = (etat.st_mode & 0777) & ~UmaskActuel();
    if ((etat.st_mode & 0777) != voulu)
        ::fchmod(d, voulu | 0600);
    ::fcntl(d, F_SETFL, ::fcntl(d, F_GETFL) & ~O_NONBLOCK);
    return d;
}

#else // Ailleurs que sous POSIX : les dossiers de l'utilisateur sont déjà à lui seul.

QString RefusDUnAutre(const QString &)
{
    return {};
}

bool OuvrirPriveEnLecture(QFile &fichier, const QString &chemin, QString &raison)
{
    return OuvrirEnLecture(fichier, chemin, raison);
}

bool CreerPriveANeuf(QFile &fichier, const QString &chemin, QString &raison)
{
    return CreerANeuf(fichier, chemin, raison);
}

int OuvrirVerrouPrive(const QString &, QString &raison)
{
    // The answer has the same form as any other failure, -1 and a reason, so callers need no
    // special case.
    raison = QStringLiteral("verrou privé : non pris en charge");
    return -1;
}
#endif
