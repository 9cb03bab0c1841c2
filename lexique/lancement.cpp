#include "lancement.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

void RemplacerParLeProgramme(const char *nom, char *argv[], std::string &dossier, int &erreur)
{
    char soi[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", soi, sizeof soi - 1);
    dossier = n > 0 ? std::string(soi, size_t(n)) : std::string();
    dossier.resize(dossier.rfind('/') == std::string::npos ? 0 : dossier.rfind('/') + 1);
    erreur = ENOENT;
    if (dossier.empty())
        return;
    for (const std::string &relatif :
         {std::string(nom), std::string("../" QUADRI_DOSSIER_PROGRAMMES "/") + nom}) {
        const std::string chemin = dossier + relatif;
        argv[0] = const_cast<char *>(chemin.c_str());
        ::execv(chemin.c_str(), argv);
        // Absent ici : l'autre place ; présent mais non exécutable : c'est la raison à dire.
        if (errno != ENOENT)
            erreur = errno;
    }
}
