// Un membre hostile du groupe : dès qu'un nom qui commence par PREFIXE paraît dans DOSSIER, il le remplace
// par un lien vers CIBLE (un lien fait à côté puis renommé dessus, d'un seul coup), pendant SECONDES
// secondes. Appel : echangeur DOSSIER PREFIXE CIBLE SECONDES ; imprime le nombre de noms échangés.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 5)
        return 2;
    const std::string dossier = argv[1], prefixe = argv[2], cible = argv[3];
    const time_t fin = std::time(nullptr) + std::atoi(argv[4]);
    const int veille = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (veille < 0 || inotify_add_watch(veille, dossier.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        return 2;
    long echanges = 0;
    const auto echanger = [&](const char *nom) {
        if (std::strncmp(nom, prefixe.c_str(), prefixe.size()) != 0)
            return;
        const std::string chemin = dossier + "/" + nom, lien = dossier + "/,lien-" + std::to_string(getpid());
        struct stat etat {};
        if (::lstat(chemin.c_str(), &etat) != 0 || S_ISLNK(etat.st_mode))
            return; // déjà échangé (son propre renommage revient comme un nom neuf)
        ::unlink(lien.c_str());
        if (::symlink(cible.c_str(), lien.c_str()) == 0 && ::rename(lien.c_str(), chemin.c_str()) == 0)
            ++echanges;
    };
    alignas(inotify_event) char tampon[64 * 1024];
    while (std::time(nullptr) < fin) {
        pollfd attente{veille, POLLIN, 0};
        if (::poll(&attente, 1, 200) <= 0)
            continue;
        for (ssize_t n; (n = ::read(veille, tampon, sizeof tampon)) > 0;)
            for (char *p = tampon; p < tampon + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                if (e->len > 0)
                    echanger(e->name);
                p += sizeof(inotify_event) + e->len;
            }
    }
    std::printf("%ld\n", echanges);
    return 0;
}
