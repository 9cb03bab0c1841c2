/*
 * Starts the grid editor in a strict order: descriptors and command-line options first, then the
 * check for a graphical session, and only then the Qt application and its window. The two early
 * returns therefore leave before any Qt application exists. The dialogs object outlives the
 * application and window that receive it, because locals are destroyed in reverse order.
 */
#include "application.h"
#include "dialogues.h"
#include "grille.h"
#include "lignecommande.h"
#include "sessiongraphique.h"

int main(int argc, char *argv[])
{
    TenirOuvertsLesDescripteursStandard();
    if (const int code =
            RepondreAuxOptions(argc, argv, "quadri",
                               "usage : quadri [DOCUMENT.qdo]\n"
                               "  ouvre l'éditeur de grilles, sur le document s'il est donné\n"
                               "  -h, --help : cet usage ; --version : la version\n"
                               "  -- : la fin des options (un DOCUMENT qui commence par « - »)\n");
        code >= 0)
        return code;
    if (!SessionGraphiqueAccessible(argc, argv, "quadri"))
        return 1;
    RemplacerLArretSansEcran("quadri");
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    Application application(argc, argv, dialogues);
    QApplication::setApplicationName(QStringLiteral("quadri"));
    // Index 0 is the program name. With "quadri -- -x.qdo", the leading "--" is then dropped and
    // "-x.qdo" remains.
    QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--"))
        arguments.removeFirst();
    TForm1 fenetre(dialogues, arguments);
    fenetre.show();
    return QApplication::exec();
}
