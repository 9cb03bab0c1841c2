#pragma once

#include <QMainWindow>

class Dialogues;

// La fenêtre principale de l'éditeur du lexique.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Dialogues &dialogues);

    QString DossierCommun; // le dossier du lexique, fixé au démarrage

private:
    Dialogues &dialogues_;
};
