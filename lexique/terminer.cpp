#include "terminer.h"

#include "commandes.h"
#include "erreurs.h"
#include "fichierlexique.h"

#include <QFileDevice>
#include <cerrno>
#include <cstdio>
#include <cstring>

// Une sortie qui n'a pas pu être écrite en entier (disque plein, tube fermé autrement que par SIGPIPE) est un
// échec, quoi qu'ait rendu la commande.
int TerminerLaSortie(QTextStream &sortie, QTextStream &erreurs, int code, bool sortieFermee)
{
    sortie.flush();
    errno = 0;
    const bool ecrite =
        sortie.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (ecrite)
        return code;
    // Qt ne garde de l'échec que le texte du système, en anglais : on en retrouve le numéro pour le dire en
    // français.
    const auto *fichier = qobject_cast<const QFileDevice *>(sortie.device());
    QString raison = fichier ? RaisonEcriture(*fichier) : RaisonSysteme(errno);
    for (const int numero : {ENOSPC, EDQUOT, EFBIG, EIO, EPIPE, EBADF})
        if (fichier && fichier->errorString() == QString::fromLocal8Bit(std::strerror(numero)))
            raison = RaisonSysteme(numero);
    if (sortieFermee)
        raison = RaisonSysteme(EBADF);
    erreurs << "lexique : la sortie n'a pas pu être écrite : " << raison << Qt::endl;
    return SortieErreur;
}
