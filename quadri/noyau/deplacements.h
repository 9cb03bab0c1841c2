#pragma once

#include "typesgrille.h"

#include <cstdint>
#include <optional>

// Passage de l'indice d'une case à sa ligne et à sa colonne, et retour (tout compté à partir de 0).
inline std::int32_t LigneCase(std::int32_t caseAc, std::int32_t NbCols)
{
    return caseAc / NbCols;
}
inline std::int32_t ColonneCase(std::int32_t caseAc, std::int32_t NbCols)
{
    return caseAc % NbCols;
}
inline std::int32_t NumeroCase(std::int32_t Lig, std::int32_t Col, std::int32_t NbCols)
{
    return Lig * NbCols + Col;
}

// Case d'arrivée d'un déplacement, ou rien quand le bord de la grille l'empêche.
using Destination = std::optional<std::int32_t>;

// Une case en avant dans le sens d'écriture.
Destination CaseEnAvant(std::int32_t n, OrienType sens, std::int32_t NbLigs, std::int32_t NbCols);
// Une case en arrière (retour arrière).
Destination CaseEnArriere(std::int32_t n, OrienType sens, std::int32_t NbLigs, std::int32_t NbCols);
// Début de la ligne ou de la colonne suivante dans le sens d'écriture (tabulation).
Destination CaseTabulation(std::int32_t n, OrienType sens, std::int32_t NbLigs, std::int32_t NbCols);
