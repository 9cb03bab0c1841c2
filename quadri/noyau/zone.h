#pragma once

#include "typesgrille.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// Ce que la recherche de zone voit de la grille : pour chaque case, noire ou non, et ce qu'elle montre.
struct ContenuGrille {
    std::int32_t NbLigs = 0;
    std::int32_t NbCols = 0;
    std::vector<bool> noires;    // GetFixe de chaque case, dans l'ordre des lignes
    std::vector<QString> textes; // GetAfficher de chaque case
};

// Les bornes de la dernière zone trouvée ; une recherche n'écrit que celles de son axe.
struct BornesZone {
    std::int32_t LigDeb = 0;
    std::int32_t ColDeb = 0;
    std::int32_t LigFin = 0;
    std::int32_t ColFin = 0;
};

// La zone de la case active le long de sa ligne (Axe = Horiz) ou de sa colonne, lue dans le sens d'écriture
// (Sens > 0 : vers les indices croissants) ; rend le masque et met à jour les bornes.
QString RechercherMasque(const ContenuGrille &grille, std::int32_t CaseActive, std::int32_t Axe,
                         std::int32_t Sens, BornesZone &bornes);

// Les écritures qui placent le mot dans la zone : (case, code de la lettre), de la première case de la zone
// dans le sens d'écriture. Un mot plus court que la zone laisse les cases d'après telles quelles.
std::vector<std::pair<std::int32_t, std::uint16_t>> PlacerMot(std::int32_t CaseActive, OrienType sens,
                                                              std::int32_t NbCols, const BornesZone &bornes,
                                                              QByteArrayView Mot);

// Les cases de la zone de la case active dans son sens d'écriture (le long de sa ligne ou de sa colonne,
// jusqu'aux cases noires ou aux bords), dans l'ordre des cases ; aucune quand la case active est noire.
std::vector<std::int32_t> CasesDeLaZone(const ContenuGrille &grille, std::int32_t CaseActive, OrienType sens);

// Axe et sens de la recherche pour une direction d'écriture.
std::pair<std::int32_t, std::int32_t> AxeEtSens(OrienType sens);
