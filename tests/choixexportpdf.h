#pragma once

// La boîte « Exporter en PDF » remplie comme par l'utilisateur : la place de la solution (0 aucune, 1 page à
// part, 2 dessous, 3 renversée), la taille des cases (0 : celle de la grille), puis « Exporter… ».
#include "boiteexportpdf.h"
#include "dialogues.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

inline std::function<int(QDialog &)> ChoisirPourLePdf(int solution, double caseMm = 0.0)
{
    return [=](QDialog &fenetre) {
        auto &boite = dynamic_cast<BoiteExportPdf &>(fenetre);
        boite.rbSolution[std::size_t(solution)]->click();
        boite.edTailleCase->setValue(caseMm > 0 ? caseMm : boite.edTailleCase->minimum());
        return ResultatOk;
    };
}
