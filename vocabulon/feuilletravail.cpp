#include "feuilletravail.h"

#include "dialogues.h"
#include "dossiers.h"

TForm1::TForm1(Dialogues &dialogues)
    : dialogues_(dialogues)
{
    setWindowTitle(QStringLiteral("Form1"));
    setCentralWidget(new QWidget(this));
    setFixedSize(685, 628);
    move(256, 145);
    DossierCommun = GetCommonPath();
    const QString probleme = ProblemeDossierCommun(DossierCommun);
    if (!probleme.isEmpty())
        dialogues_.erreur(probleme);
}
