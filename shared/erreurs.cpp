#include "erreurs.h"

#include <QFileDevice>
#include <cerrno>

ErreurFichier::ErreurFichier(const QString &fichier, const QString &raison)
    : std::runtime_error(TexteErreur(fichier, raison).toStdString())
    , fichier_(fichier)
    , raison_(raison)
{
}

QString TexteErreur(const QString &fichier, const QString &raison)
{
    if (fichier.isEmpty())
        return raison;
    return QStringLiteral("Fichier « %1 » :\n%2").arg(fichier, raison);
}

QString RaisonSysteme(int numero)
{
    switch (numero) {
    case ENOENT: return QStringLiteral("le fichier ou le dossier n'existe pas");
    case EACCES:
    case EPERM: return QStringLiteral("permission refusée");
    case ENOSPC: return QStringLiteral("le disque est plein");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("le quota de disque est dépassé");
#endif
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    case EISDIR: return QStringLiteral("c'est un dossier");
    case ENOTDIR: return QStringLiteral("un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG: return QStringLiteral("le nom est trop long");
    case ELOOP: return QStringLiteral("c'est un lien symbolique");
    case EEXIST: return QStringLiteral("le fichier existe déjà");
    case EIO: return QStringLiteral("erreur d'entrée-sortie du disque");
    case EFBIG: return QStringLiteral("le fichier dépasse la taille permise");
    case ENOTEMPTY: return QStringLiteral("le dossier n'est pas vide");
    case EBUSY: return QStringLiteral("la ressource est occupée");
    case EPIPE: return QStringLiteral("le programme qui lisait la sortie s'est arrêté (tube fermé)");
    case EBADF: return QStringLiteral("la sortie est fermée");
    case ENXIO:
        return QStringLiteral(
            "aucun périphérique ni programme ne répond sous ce nom (une prise réseau locale ?)");
    case ENODEV: return QStringLiteral("le périphérique n'existe pas");
    case EINVAL: return QStringLiteral("la demande n'est pas valable pour ce fichier");
    case EAGAIN: return QStringLiteral("la ressource est momentanément indisponible");
    case EINTR: return QStringLiteral("l'opération a été interrompue");
    case EMFILE:
    case ENFILE: return QStringLiteral("trop de fichiers sont ouverts");
    case ENOMEM: return QStringLiteral("la mémoire manque");
    case ETXTBSY: return QStringLiteral("le fichier est un programme en cours d'exécution");
    case EXDEV: return QStringLiteral("le fichier est sur un autre système de fichiers");
    case EMLINK: return QStringLiteral("le fichier a trop de noms (liens)");
    case ENOTSUP: return QStringLiteral("le système de fichiers ne le permet pas");
    case ESTALE: return QStringLiteral("le fichier n'est plus disponible sur le partage réseau");
    case ETIMEDOUT: return QStringLiteral("le délai d'attente est dépassé");
    case ENOTSOCK:
    case ECONNREFUSED: return QStringLiteral("la connexion est refusée");
    case ENOSYS: return QStringLiteral("le système ne connaît pas cette opération");
    case ENOTTY: return QStringLiteral("l'opération ne convient pas à ce fichier");
    default: return QStringLiteral("erreur du système n° %1").arg(numero);
    }
}

QString RaisonFichier(const QFileDevice &fichier, int numero)
{
    if (numero != 0)
        return RaisonSysteme(numero);
    return fichier.errorString();
}
