#include "lancerexporteur.h"

#include "erreurs.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <unistd.h>

int LancerLExporteur(char *argv[])
{
    char soi[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", soi, sizeof soi - 1);
    QByteArray dossier = n > 0 ? QByteArray(soi, n) : QByteArray();
    dossier.truncate(dossier.lastIndexOf('/') + 1);
    int erreur = ENOENT;
    if (!dossier.isEmpty()) {
        for (const char *relatif :
             {"lexique-exporter", "../" QUADRI_DOSSIER_PROGRAMMES "/lexique-exporter"}) {
            const QByteArray chemin = dossier + relatif;
            argv[0] = const_cast<char *>(chemin.constData());
            ::execv(chemin.constData(), argv);
            // Absent ici : l'autre place ; présent mais non exécutable : c'est la raison à dire.
            if (errno != ENOENT)
                erreur = errno;
        }
    }
    std::fprintf(stderr,
                 "lexique exporter : le programme « lexique-exporter » ne peut pas être lancé depuis "
                 "« %s » : %s ; réinstallez Quadri.\n",
                 dossier.constData(), RaisonSysteme(erreur).toLocal8Bit().constData());
    return 2;
}
