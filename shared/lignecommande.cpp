#include "lignecommande.h"

#include <cstdio>
#include <cstring>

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
