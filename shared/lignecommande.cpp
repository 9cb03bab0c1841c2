#include "lignecommande.h"

#include <cstdio>
#include <cstring>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

int RepondreAuxOptions(int argc, char *argv[], const char *programme, const char *usage)
{
    if (argc < 2)
        return -1;
    const char *option = argv[1];
    if (std::strcmp(option, "-h") == 0 || std::strcmp(option, "--help") == 0)
        std::fputs(usage, stdout);
    else if (std::strcmp(option, "--version") == 0)
        std::printf("%s (Quadri) %s\n", programme, QUADRI_VERSION);
    else
        return -1;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s : la sortie n'a pas pu être écrite\n", programme);
        return 2;
    }
    return 0;
}

bool TenirOuvertsLesDescripteursStandard()
{
    bool sortieFermee = false;
#if defined(__unix__)
    for (int numero = 0; numero <= 2; ++numero) {
        if (::fcntl(numero, F_GETFD) != -1)
            continue;
        sortieFermee = sortieFermee || numero == 1;
        // open rend le plus petit numéro libre : celui-ci, puisque les précédents sont ouverts.
        const int ouvert = ::open(numero == 1 ? "/dev/full" : "/dev/null", numero == 0 ? O_RDONLY : O_WRONLY);
        if (ouvert != numero && ouvert != -1)
            ::close(ouvert);
    }
#endif
    return sortieFermee;
}
