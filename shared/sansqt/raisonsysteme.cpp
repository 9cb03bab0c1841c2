/*
 * Turns an errno value into a short French phrase that a caller can insert in its own message.
 * RaisonSystemeBrute asks TexteConnu first; a null answer there means that no wording exists, and
 * a generic text carrying the number is built instead. Nothing here reads errno, so the caller
 * must capture the value before another library call overwrites it.
 */
#include "raisonsysteme.h"

#include <cerrno>
#include <string>

namespace {
// The returned pointers designate string literals: they stay valid for the whole run and must not
// be freed.
const char *TexteConnu(int numero)
{
    switch (numero) {
    case ENOENT: return "le fichier ou le dossier n'existe pas";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOSPC: return "le disque est plein";
#ifdef EDQUOT
    // Guarded because this code is not defined on every platform.
    case EDQUOT: return "le quota de disque est dépassé";
#endif
    case EROFS: return "le disque est en lecture seule";
    case EISDIR: return "c'est un dossier";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case ENAMETOOLONG: return "le nom est trop long";
    case ELOOP: return "c'est un lien symbolique";
    case EEXIST: return "le fichier existe déjà";
    case EIO: return "erreur d'entrée-sortie du disque";
    case EFBIG: return "le fichier dépasse la taille permise";
    case ENOTEMPTY: return "le dossier n'est pas vide";
    case EBUSY: return "la ressource est occupée";
    case EPIPE: return "le programme qui lisait la sortie s'est arrêté (tube fermé)";
    case EBADF: return "la sortie est fermée";
    case ENXIO: return "aucun périphérique ni programme ne répond sous ce nom (une prise réseau locale ?)";
    case ENODEV: return "le périphérique n'existe pas";
    case EINVAL: return "la demande n'est pas valable pour ce fichier";
    // On Linux EWOULDBLOCK has this same value, as EOPNOTSUPP has that of ENOTSUP; adding them as
    // cases would be a duplicate label and would not compile.
    case EAGAIN: return "la ressource est momentanément indisponible";
    case EINTR: return "l'opération a été interrompue";
    case EMFILE:
    case ENFILE: return "trop de fichiers sont ouverts";
    case ENOMEM: return "la mémoire manque";
    case ETXTBSY: return "le fichier est un programme en cours d'exécution";
    case EXDEV: return "le fichier est sur un autre système de fichiers";
    case EMLINK: return "le fichier a trop de noms (liens)";
    case ENOTSUP: return "le système de fichiers ne le permet pas";
    case ESTALE: return "le fichier n'est plus disponible sur le partage réseau";
    case ETIMEDOUT: return "le délai d'attente est dépassé";
    case ENOTSOCK:
    case ECONNREFUSED: return "la connexion est refusée";
    case ENOSYS: return "le système ne connaît pas cette opération";
    case ENOTTY: return "l'opération ne convient pas à ce fichier";
    default: return nullptr;
    }
}
} // namespace

std::string RaisonSystemeBrute(int numero)
{
    if (const char *texte = TexteConnu(numero))
        return texte;
    // Keeps the number so that the cause can still be looked up: 9999 gives "erreur du système n°
    // 9999".
    return "erreur du système n° " + std::to_string(numero);
}
