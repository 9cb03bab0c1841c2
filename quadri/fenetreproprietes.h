#pragma once

#include "noyau/document.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

// Fichier › Propriétés de la grille… : le titre et l'auteur que la page imprime au-dessus de la grille, et la
// taille de ses cases sur la page à publier.
class FenetreProprietes : public QDialog {
    Q_OBJECT
public:
    FenetreProprietes(QWidget *parent, const ProprietesGrille &proprietes);
    ProprietesGrille proprietes() const;

    QLineEdit *edTitre = nullptr;
    QLineEdit *edAuteur = nullptr;
    QDoubleSpinBox *edTailleCase = nullptr; // à son minimum : « automatique »
    QPushButton *btOk = nullptr;
    QPushButton *btAnnuler = nullptr;
};
