/*
 * Finds the cell that mirrors a given one in a grid numbered row by row, and turns the choice of
 * symmetry into a stored word and back.
 */
#include "symetrie.h"

std::optional<std::int32_t> CasePartenaire(Symetrie symetrie, std::int32_t n, std::int32_t NbLigs,
                                           std::int32_t NbCols)
{
    // Tested before the division below, which a grid without columns would make a division by
    // zero.
    if (NbLigs <= 0 || NbCols <= 0 || n < 0 || n >= NbLigs * NbCols)
        return std::nullopt;
    const std::int32_t ligne = n / NbCols, colonne = n % NbCols;
    switch (symetrie) {
    case Symetrie::Aucune: return std::nullopt;
    // With 5 rows and 7 columns, cell 9 is row 1, column 2; its partner is row 3, column 4, so
    // cell 25. The left-right mirror gives cell 11.
    case Symetrie::Centrale: return (NbLigs - 1 - ligne) * NbCols + (NbCols - 1 - colonne);
    case Symetrie::MiroirGaucheDroite: return ligne * NbCols + (NbCols - 1 - colonne);
    }
    return std::nullopt;
}

QString NomDeSymetrie(Symetrie symetrie)
{
    switch (symetrie) {
    case Symetrie::Aucune: break;
    case Symetrie::Centrale: return QStringLiteral("centrale");
    case Symetrie::MiroirGaucheDroite: return QStringLiteral("miroir");
    }
    return QStringLiteral("aucune");
}

Symetrie SymetrieDuNom(const QString &nom)
{
    // The match is exact and case-sensitive: "Centrale" or an empty name gives Aucune.
    if (nom == QLatin1String("centrale"))
        return Symetrie::Centrale;
    if (nom == QLatin1String("miroir"))
        return Symetrie::MiroirGaucheDroite;
    return Symetrie::Aucune;
}
