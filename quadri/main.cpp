#include "application.h"
#include "dialogues.h"
#include "grille.h"

int main(int argc, char *argv[])
{
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    Application application(argc, argv, dialogues);
    QApplication::setApplicationName(QStringLiteral("quadri"));
    TForm1 fenetre(dialogues, QApplication::arguments().mid(1));
    fenetre.show();
    return QApplication::exec();
}
