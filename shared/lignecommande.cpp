/*
 * Answers help and version requests on the command line, and keeps descriptors 0, 1 and 2
 * occupied. RepondreAuxOptions judges a single argument, the one PremierArgument finds after
 * stepping over Qt's options by the widths LongueurOptionQt gives.
 * TenirOuvertsLesDescripteursStandard has to run before the program opens files, or a closed
 * number could already be taken. Run before RepondreAuxOptions as well, it makes a help text sent
 * to a closed output end in code 2, because the write to /dev/full fails at the flush.
 */
#include "lignecommande.h"

#include <cstdio>
#include <cstring>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// Les options que Qt prend lui-même à la ligne de commande (celles qui suivent d'une valeur, puis les
// autres) : elles restent permises.
const char *const OptionsQtAvecValeur[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "style",
                                           "stylesheet",
                                           "session",
                                           "display",
                                           "geometry",
                                           "title",
                                           "name",
                                           "font",
                                           "fn",
                                           "bg",
                                           "background",
                                           "fg",
                                           "foreground",
                                           "btn",
                                           "button",
                                           "visual",
                                           "ncols",
                                           "cmap",
                                           "im",
                                           "inputstyle"};
const char *const OptionsQtSeules[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// 2 : l'option suivie de sa valeur ; 1 : l'option seule ; 0 : pas une option de Qt.
int LongueurOptionQt(const char *argument)
{
    if (argument[0] != '-')
        return 0;
    // One or two dashes are accepted, so "-style" and "--style" both leave "style". "-" and "--"
    // leave an empty name, which matches nothing in the tables and gives 0.
    const char *nom = argument + (argument[1] == '-' ? 2 : 1);
    for (const char *option : OptionsQtAvecValeur)
        if (std::strcmp(nom, option) == 0)
            return 2;
    for (const char *option : OptionsQtSeules)
        if (std::strcmp(nom, option) == 0)
            return 1;
    return 0;
}

// Le premier argument qui n'est pas une option de Qt, ou nul.
const char *PremierArgument(int argc, char *argv[])
{
    for (int i = 1; i < argc;) {
        const int longueur = LongueurOptionQt(argv[i]);
        if (longueur == 0)
            return argv[i];
        // With "-style fusion --help", i goes from 1 to 3 and "--help" is returned. An option
        // whose value is missing at the end pushes i past the last argument, which ends the loop
        // before argv is read again.
        i += longueur;
    }
    return nullptr;
}
} // namespace

int RepondreAuxOptions(int argc, char *argv[], const char *programme, const char *usage)
{
    const char *option = PremierArgument(argc, argv);
    if (!option)
        return -1;
    if (std::strcmp(option, "-h") == 0 || std::strcmp(option, "--help") == 0) {
        std::fputs(usage, stdout);
    } else if (std::strcmp(option, "--version") == 0) {
        std::printf("%s (Quadri) %s\n", programme, QUADRI_VERSION);
    } else {
        // « -- » clôt les options : ce qui suit se prend tel quel, même commençant par « - ».
        if (option[0] != '-' || std::strcmp(option, "-") == 0 || std::strcmp(option, "--") == 0)
            return -1;
        std::fprintf(stderr, "%s : « %s » n'est pas compris\nl'usage : %s --help\n", programme, option,
                     programme);
        return 2;
    }
    // The text may still sit in the buffer, so a full disk shows up only at the flush; ferror also
    // catches a failure left by an earlier write.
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
        // F_GETFD only reads the descriptor's flags: it changes nothing and fails when the number
        // is closed.
        if (::fcntl(numero, F_GETFD) != -1)
            continue;
        sortieFermee = sortieFermee || numero == 1;
        // open rend le plus petit numéro libre : celui-ci, puisque les précédents sont ouverts.
        const int ouvert = ::open(numero == 1 ? "/dev/full" : "/dev/null", numero == 0 ? O_RDONLY : O_WRONLY);
        // If nothing could be opened on 0, the open meant for 1 returns 0. It is closed again, so
        // that the input does not end up on a write-only /dev/full.
        if (ouvert != numero && ouvert != -1)
            ::close(ouvert);
    }
#endif
    return sortieFermee;
}
