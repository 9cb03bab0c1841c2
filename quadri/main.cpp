#include "application.h"
#include "dialogues.h"
#include "grille.h"
#include "lignecommande.h"

int main(int argc, char *argv[])
{
    TenirOuvertsLesDescripteursStandard();
    if (const int code = RepondreAuxOptions(argc, argv, "quadri",
                                            "usage : quadri [DOCUMENT.qdo]\n"
                                            "  ouvre l'éditeur de grilles, sur le document s'il est donné\n"
                                            "  -h, --help : cet usage ; --version : la version\n");
        code >= 0)
        return code;
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    Application application(argc, argv, dialogues);
    QApplication::setApplicationName(QStringLiteral("quadri"));
    TForm1 fenetre(dialogues, QApplication::arguments().mid(1));
    fenetre.show();
    return QApplication::exec();
}
