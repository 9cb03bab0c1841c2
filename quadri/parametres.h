#pragma once

#include "noyau/preferences.h"
#include "noyau/reglagesposte.h"

#include <QDialog>

class Dialogues;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// La boîte "Préférences" d'une nouvelle grille : taille et numérotation.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    // L'état vit hors de la boîte : il passe d'un affichage à l'autre.
    TForm2(QWidget *proprietaire, EtatPreferences &etat, Dialogues &dialogues);

    bool FormCloseQuery() const { return etat_.PeutFermer; }
    // Les boîtes s'ouvrent sur la dernière grille faite plutôt que sur 20 × 20 en chiffres arabes.
    void Proposer(const DerniereGrille &derniere);
    void reject() override;

    QLabel *Label1;
    QLineEdit *txtNbLigs;
    QLabel *Label2;
    QLineEdit *txtNbCols;
    QLabel *Label3;
    QComboBox *cbChLigs;
    QLabel *Label4;
    QComboBox *cbChCols;
    QPushButton *btOk;
    QPushButton *btAnnul;

private slots:
    void btOkClick();
    void btAnnulClick();

private:
    EtatPreferences &etat_;
    Dialogues &dialogues_;
};
