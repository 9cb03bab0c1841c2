/*
 * Turns a cell index and a writing direction into the index of the cell to move to. Each function
 * splits the index into row and column, tests the one edge that blocks the move, and returns an
 * empty Destination there rather than wrapping round. CaseEnArriere mirrors CaseEnAvant, so away
 * from the edges one undoes the other.
 */
#include "deplacements.h"

Destination CaseEnAvant(std::int32_t n, OrienType sens, std::int32_t NbLigs, std::int32_t NbCols)
{
    const std::int32_t lig = LigneCase(n, NbCols);
    const std::int32_t col = ColonneCase(n, NbCols);
    switch (sens) {
    case flGauche: return col == 0 ? Destination() : n - 1;
    case flHaut: return lig == 0 ? Destination() : n - NbCols;
    case flDroite: return col == NbCols - 1 ? Destination() : n + 1;
    case flBas: return lig == NbLigs - 1 ? Destination() : n + NbCols;
    }
    return {};
}

Destination CaseEnArriere(std::int32_t n, OrienType sens, std::int32_t NbLigs, std::int32_t NbCols)
{
    const std::int32_t lig = LigneCase(n, NbCols);
    const std::int32_t col = ColonneCase(n, NbCols);
    switch (sens) {
    case flGauche: return col == NbCols - 1 ? Destination() : n + 1;
    case flHaut: return lig == NbLigs - 1 ? Destination() : n + NbCols;
    case flDroite: return col == 0 ? Destination() : n - 1;
    case flBas: return lig == 0 ? Destination() : n - NbCols;
    }
    return {};
}

Destination CaseTabulation(std::int32_t n, OrienType sens, std::int32_t NbLigs, std::int32_t NbCols)
{
    const std::int32_t lig = LigneCase(n, NbCols);
    const std::int32_t col = ColonneCase(n, NbCols);
    // With 3 rows and 5 columns, cell 7 (row 1, column 2) leads to 14 for flGauche, 13 for flHaut,
    // 10 for flDroite and 3 for flBas.
    switch (sens) {
    case flGauche: return lig == NbLigs - 1 ? Destination() : (lig + 1) * NbCols + NbCols - 1;
    case flHaut: return col == NbCols - 1 ? Destination() : (NbLigs - 1) * NbCols + col + 1;
    case flDroite: return lig == NbLigs - 1 ? Destination() : (lig + 1) * NbCols;
    case flBas: return col == NbCols - 1 ? Destination() : col + 1;
    }
    return {};
}
