/*
 * Builds an undoable change by comparing two grid snapshots cell by cell.
 */
#include "historique.h"

#include <algorithm>

Modification Difference(const std::vector<EtatCase> &avant, const std::vector<EtatCase> &apres,
                        std::int32_t caseActiveAvant, std::int32_t caseActiveApres)
{
    Modification m{{}, caseActiveAvant, caseActiveApres};
    // Stops at the shorter snapshot, so extra cells in the longer one go unreported.
    const std::size_t n = std::min(avant.size(), apres.size());
    for (std::size_t k = 0; k < n; ++k)
        if (avant[k] != apres[k])
            m.cases.push_back({std::int32_t(k), avant[k], apres[k]});
    return m;
}
