/*
 * Reports in French, on standard error, that no display can be used, at two different moments.
 * SessionGraphiqueAccessible looks only at the arguments and the environment, so it can run before
 * Qt starts. RemplacerLArretSansEcran covers a display that is named but cannot be opened, by
 * intercepting Qt's fatal message; it must therefore be called before the application object is
 * created. Both paths word their message through DireSansEcran.
 */
#include "sessiongraphique.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Shared with the message handler, whose signature leaves no room for it. Only the pointer is
// kept, so the text must live as long as the handler.
const char *programmeSansEcran = "";
QtMessageHandler gestionnairePrecedent = nullptr;

void DireSansEcran(const char *programme, const char *raison)
{
    std::fprintf(stderr,
                 "%s : il faut une session graphique pour ouvrir ses fenêtres, et %s.\n"
                 "Lancez %s depuis le bureau (par exemple d'un terminal ouvert dans la session graphique),\n"
                 "ou, sur une machine sans bureau, sous un écran virtuel : xvfb-run %s\n",
                 programme, raison, programme, programme);
    std::fflush(stderr);
}

// A variable set to an empty string counts as absent, just like one that is not set.
bool Vide(const char *variable)
{
    const char *valeur = std::getenv(variable);
    return !valeur || !*valeur;
}

// La plateforme demandée, sans ses paramètres (« offscreen:configfile=… » → « offscreen »), vide sinon.
std::string PlateformeDemandee(int argc, char *argv[])
{
    std::string nom;
    if (const char *variable = std::getenv("QT_QPA_PLATFORM"))
        nom = variable;
    // Starts after the program name and stops one short of the end, because the option needs a
    // value after it. The last occurrence wins, and it overrides the environment variable.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            nom = argv[i + 1];
    // Cuts at the first separator, so a list such as "wayland;xcb" is judged on "wayland" alone.
    // Without a separator the whole name is kept.
    return nom.substr(0, nom.find_first_of(":;"));
}

void ArretSansEcran(QtMsgType type, const QMessageLogContext &contexte, const QString &texte)
{
    // Other fatal messages go on to the normal handling below.
    if (type == QtFatalMsg && texte.contains(QLatin1String("platform plugin"))) {
        DireSansEcran(programmeSansEcran, "l'écran demandé n'a pas pu être ouvert");
        // Leaves at once, before Qt can abort with its own code; destructors and atexit functions
        // do not run.
        std::_Exit(1);
    }
    if (gestionnairePrecedent)
        gestionnairePrecedent(type, contexte, texte);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, contexte, texte)));
}
} // namespace

bool SessionGraphiqueAccessible(int argc, char *argv[], const char *programme)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    Q_UNUSED(programme);
    return true;
#else
    const std::string plateforme = PlateformeDemandee(argc, argv);
    // Une plateforme sans écran (offscreen, minimal, vnc…) ne demande rien à la session.
    if (!plateforme.empty() && plateforme != "xcb" && plateforme.rfind("wayland", 0) != 0)
        return true;
    const bool x = !Vide("DISPLAY"), wayland = !Vide("WAYLAND_DISPLAY");
    // With no platform requested, either display will do; otherwise the matching one is needed.
    // For example xcb with only WAYLAND_DISPLAY set is refused.
    if ((plateforme.empty() && (x || wayland)) || (plateforme == "xcb" && x) ||
        (plateforme != "xcb" && wayland))
        return true;
    DireSansEcran(programme, "aucun écran n'est accessible (ni DISPLAY ni WAYLAND_DISPLAY)");
    return false;
#endif
}

void RemplacerLArretSansEcran(const char *programme)
{
    // Set before the handler is installed, so that its first message already finds the name.
    programmeSansEcran = programme;
    gestionnairePrecedent = qInstallMessageHandler(ArretSansEcran);
}
