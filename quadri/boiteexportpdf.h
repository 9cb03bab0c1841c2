#pragma once

#include "noyau/reglagesposte.h"

#include <QDialog>
#include <array>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Fichier › Exporter en PDF… : une seule boîte, où va la solution et la taille des cases, qui s'ouvre sur le
// choix de la fois d'avant. « caseMaxMm » : la plus grande case que la page reçoit pour cette grille ; une
// taille au-delà est dite dans la boîte même.
class BoiteExportPdf : public QDialog {
    Q_OBJECT
public:
    BoiteExportPdf(QWidget *parent, const ChoixExportPdf &choix, double caseMaxMm);
    ChoixExportPdf choix() const;

    // Aucune, page à part, dessous, renversée : dans l'ordre des valeurs de ChoixExportPdf::solution.
    std::array<QRadioButton *, 4> rbSolution{};
    QDoubleSpinBox *edTailleCase = nullptr; // à son minimum : « celle de la grille »
    QLabel *lbTropGrande = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btAnnuler = nullptr;

private:
    void MontrerSiTropGrande();
    double caseMaxMm_;
};
