/*
 * Starts the lexicon editor: the command-line options are answered and the graphical session is
 * tested before the Qt application object exists, and only then is the window built and the event
 * loop entered.
 */
#include "application.h"
#include "dialogues.h"
#include "feuilletravail.h"
#include "lignecommande.h"
#include "sessiongraphique.h"

int main(int argc, char *argv[])
{
    TenirOuvertsLesDescripteursStandard();
    // Zero or more ends the program with that exit status; a negative code lets the start go on.
    if (const int code = RepondreAuxOptions(argc, argv, "vocabulon",
                                            "usage : vocabulon\n"
                                            "  ouvre l'éditeur du lexique commun « MotsCroisés.txt »\n"
                                            "  -h, --help : cet usage ; --version : la version\n");
        code >= 0)
        return code;
    if (!SessionGraphiqueAccessible(argc, argv, "vocabulon"))
        return 1;
    RemplacerLArretSansEcran("vocabulon");
    DialoguesReels dialogues(QStringLiteral("Vocabulon"));
    Application application(argc, argv, dialogues);
    QApplication::setApplicationName(QStringLiteral("vocabulon"));
    TForm1 fenetre(dialogues);
    fenetre.show();
    return QApplication::exec();
}
