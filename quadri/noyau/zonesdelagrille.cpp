/*
 * Cuts a grid held as one string into runs of at least two white cells, and words the place of
 * such a run for the user. The scan goes along the rows, then along the columns, with the same
 * loop, so a cell may sit in one run of either direction.
 */
#include "zonesdelagrille.h"

#include "numerotation.h"

QString NomDeZone(const Zone &z, const QString &masque, std::int32_t chifLigs, std::int32_t chifCols)
{
    // Zero-based start plus cell count gives the one-based last cell: colonne 2 with three cells
    // reads as columns 3 to 5.
    const std::int32_t fin = (z.horizontale ? z.colonne : z.ligne) + std::int32_t(z.cases.size());
    // The four texts go in through one arg call, so a % sign inside masque is not taken for a
    // placeholder.
    return z.horizontale
               ? QStringLiteral("la zone horizontale de la ligne %1, colonnes %2 à %3 (%4)")
                     .arg(ConversionChiffre(chifLigs, z.ligne + 1),
                          ConversionChiffre(chifCols, z.colonne + 1), ConversionChiffre(chifCols, fin),
                          masque)
               : QStringLiteral("la zone verticale de la colonne %1, lignes %2 à %3 (%4)")
                     .arg(ConversionChiffre(chifCols, z.colonne + 1),
                          ConversionChiffre(chifLigs, z.ligne + 1), ConversionChiffre(chifLigs, fin), masque);
}

std::vector<Zone> ZonesDeLaGrille(std::int32_t nbLigs, std::int32_t nbCols, const QString &cases)
{
    std::vector<Zone> zones;
    const auto noire = [&](std::int32_t l, std::int32_t c) {
        return cases.at(l * nbCols + c) == QLatin1Char('.');
    };
    for (int sens = 0; sens < 2; ++sens) {
        const bool horizontale = sens == 0;
        const std::int32_t rangees = horizontale ? nbLigs : nbCols, longueur = horizontale ? nbCols : nbLigs;
        for (std::int32_t r = 0; r < rangees; ++r) {
            for (std::int32_t i = 0; i < longueur;) {
                const auto caseEn = [&](std::int32_t k) {
                    return horizontale ? r * nbCols + k : k * nbCols + r;
                };
                const auto estNoire = [&](std::int32_t k) { return horizontale ? noire(r, k) : noire(k, r); };
                if (estNoire(i)) {
                    ++i;
                    continue;
                }
                Zone z{horizontale, horizontale ? r : i, horizontale ? i : r, {}, nullptr};
                // This moves i to the black cell or edge that ends the run, which is why the outer
                // loop has no increment of its own.
                for (; i < longueur && !estNoire(i); ++i)
                    z.cases.push_back(caseEn(i));
                if (z.cases.size() >= 2)
                    zones.push_back(std::move(z));
            }
        }
    }
    return zones;
}
