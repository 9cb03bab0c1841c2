/*
 * Tells whether a path leads to an ordinary file, and opens it for reading without waiting on a
 * pipe. The check is made twice: by name before opening, so that a device or pipe already there is
 * not even opened, then on the descriptor, because the name may have changed hands in between.
 */
#include "fichierordinaire.h"

#include "erreurs.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
// An empty result means an ordinary file, and Refus passes that emptiness on as "no refusal".
QString NatureDuMode(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("un dossier");
    if (S_ISFIFO(mode))
        return QStringLiteral("un tube nommé");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un appareil");
    if (S_ISSOCK(mode))
        return QStringLiteral("une prise de communication (socket)");
    return QStringLiteral("un fichier spécial");
}
#endif

QString Refus(const QString &nature)
{
    return nature.isEmpty()
               ? QString()
               : QStringLiteral("C'est %1. Seul un fichier ordinaire peut servir de document.").arg(nature);
}
} // namespace

QString RefusNonOrdinaire(const QString &chemin)
{
#ifdef Q_OS_UNIX
    // stat suit les liens : un lien vers un document est un document. Rien n'est ouvert ici.
    struct stat etat {};
    // A name that cannot be examined is not refused here: it may be free, and otherwise the
    // opening will give the system's reason.
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return {};
    return Refus(NatureDuMode(etat.st_mode));
#else
    const QFileInfo info(chemin);
    if (!info.exists() || info.isFile())
        return {};
    return Refus(info.isDir() ? QStringLiteral("un dossier") : QStringLiteral("un fichier spécial"));
#endif
}

bool OuvrirFichierOrdinaire(QFile &fichier, QString &raison)
{
    raison = RefusNonOrdinaire(fichier.fileName());
    if (!raison.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // O_NONBLOCK : un tube nommé ouvert en lecture n'attend pas d'écrivain ; fstat dit ensuite ce qui a
    // vraiment été ouvert.
    errno = 0;
    const int fd =
        ::open(QFile::encodeName(fichier.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        raison = RaisonSysteme(errno);
        return false;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        // Saved before close, which can overwrite errno.
        const int numero = errno;
        ::close(fd);
        // etat starts at zero, so a null st_mode means fstat failed and errno holds the reason;
        // otherwise the nature of the file does.
        raison = S_ISREG(etat.st_mode) || etat.st_mode == 0 ? RaisonSysteme(numero)
                                                            : Refus(NatureDuMode(etat.st_mode));
        return false;
    }
    // O_NONBLOCK served only for the opening; the descriptor goes back to blocking reads before
    // QFile receives it.
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux != -1)
        ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
    // Once this succeeds, fichier owns the descriptor and closes it; on failure it is still ours
    // to close.
    if (!fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        raison = fichier.errorString();
        return false;
    }
    return true;
#else
    errno = 0;
    if (fichier.open(QIODevice::ReadOnly))
        return true;
    raison = RaisonFichier(fichier, errno);
    return false;
#endif
}
