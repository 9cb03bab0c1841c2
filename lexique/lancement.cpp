/*
 * Finds the real directory of the running executable and tries execv on each path built from it. A
 * successful execv never returns, so a second attempt or the final message is reached only after a
 * failure.
 */
#include "lancement.h"

#include "sansqt/raisonsysteme.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>

int PasserLaMain(const char *nom, const char *appelant, char *argv[])
{
    char soi[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", soi, sizeof soi - 1);
    std::string dossier = n > 0 ? std::string(soi, size_t(n)) : std::string();
    // Keeps everything up to the last slash, "/usr/bin/x" giving "/usr/bin/". An unreadable link
    // leaves it empty, and no launch is attempted.
    dossier.resize(dossier.rfind('/') == std::string::npos ? 0 : dossier.rfind('/') + 1);
    int erreur = ENOENT;
    if (!dossier.empty())
        for (const std::string &relatif :
             {std::string(nom), std::string("../" QUADRI_DOSSIER_PROGRAMMES "/") + nom}) {
            const std::string chemin = dossier + relatif;
            argv[0] = const_cast<char *>(chemin.c_str());
            ::execv(chemin.c_str(), argv);
            // Absent ici : l'autre place ; présent mais non exécutable : c'est la raison à dire.
            if (errno != ENOENT)
                erreur = errno;
        }
    std::fprintf(stderr,
                 "%s : le programme « %s » ne peut pas être lancé depuis « %s » : %s ; réinstallez Quadri.\n",
                 appelant, nom, dossier.c_str(), RaisonSystemeBrute(erreur).c_str());
    return 2;
}
