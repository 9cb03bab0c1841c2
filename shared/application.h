#pragma once

#include <QApplication>

class Dialogues;

// La traduction française de Qt : boîtes de fichiers et d'impression, menus des zones de texte, boutons
// ordinaires. Vrai quand elle a été trouvée et installée.
bool ChargerTraductionFrancaise();

// L'application des deux programmes : une exception échappée d'un gestionnaire d'événement
// arrête l'opération en cours et parvient à l'utilisateur par le rapport d'erreur ; le programme continue.
class Application : public QApplication {
public:
    Application(int &argc, char **argv, Dialogues &dialogues);
    bool notify(QObject *destinataire, QEvent *evenement) override;

private:
    Dialogues &dialogues_;
};
