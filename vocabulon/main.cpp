#include "application.h"
#include "dialogues.h"
#include "feuilletravail.h"

int main(int argc, char *argv[])
{
    DialoguesReels dialogues(QStringLiteral("Vocabulon"));
    Application application(argc, argv, dialogues);
    QApplication::setApplicationName(QStringLiteral("vocabulon"));
    TForm1 fenetre(dialogues);
    fenetre.show();
    return QApplication::exec();
}
