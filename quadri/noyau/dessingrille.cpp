/*
 * Computes pure geometry for the grid drawing: the three strokes of a direction arrow, and the
 * positions of the row and column labels with the rectangles around them. Nothing is painted here.
 * Text sizes come from the caller's measuring function, so the same placement follows whichever
 * device and font that function measures for.
 */
#include "dessingrille.h"

#include "numerotation.h"

#include <algorithm>

std::array<Segment, 3> TraitsFleche(OrienType sens, std::int32_t L, std::int32_t T, std::int32_t dc)
{
    const std::int32_t R = L + dc;
    const std::int32_t B = T + dc;
    // With dc = 30 these are 15, 10 and 20. Two thirds is taken from 2 * dc, not from tiers, to
    // round once: dc = 20 gives 13, not 12.
    const std::int32_t demi = dc / 2, tiers = dc / 3, deuxTiers = (2 * dc) / 3;
    switch (sens) {
    case flHaut:
        return {{{L + demi, T + 2, L + demi, B - 2},
                 {L + demi, T + 2, L + tiers, T + tiers},
                 {L + demi, T + 2, L + deuxTiers, T + tiers}}};
    case flBas:
        return {{{L + demi, T + 2, L + demi, B - 2},
                 {L + tiers, T + deuxTiers, L + demi, B - 2},
                 {L + deuxTiers, T + deuxTiers, L + demi, B - 2}}};
    case flGauche:
        return {{{L + 2, T + demi, R - 2, T + demi},
                 {L + 2, T + demi, L + tiers, T + tiers},
                 {L + 2, T + demi, L + tiers, T + deuxTiers}}};
    case flDroite: break;
    }
    return {{{L + 2, T + demi, R - 2, T + demi},
             {R - 2, T + demi, L + deuxTiers, T + tiers},
             {R - 2, T + demi, L + deuxTiers, T + deuxTiers}}};
}

PlacementEtiquettes PlacerEtiquettes(const GeometrieGrille &g, std::int32_t NbLigs, std::int32_t NbCols,
                                     std::int32_t ChifLigs, std::int32_t ChifCols, const MesureTexte &mesure)
{
    PlacementEtiquettes p;

    std::int32_t Offset = g.mG + g.tLG + g.tCasEcran / 2; // centre de la première colonne
    const QSize premiere = mesure(ConversionChiffre(ChifCols, 1));
    p.RectHoriz.Left = Offset - premiere.width() / 2 - 1;
    p.RectHoriz.Top = g.mH - premiere.height() - g.tGapCol - 1;
    for (std::int32_t k = 1; k <= NbCols; ++k) {
        const QString texte = ConversionChiffre(ChifCols, k);
        const QSize t = mesure(texte);
        p.colonnes.push_back({texte, Offset - t.width() / 2, g.mH - t.height() - g.tGapCol});
        // Rewritten at each turn, so the last column fixes the right edge, as the first one fixed
        // the left.
        p.RectHoriz.Right = Offset + t.width() / 2 + 1;
        p.RectHoriz.Bottom = g.mH - g.tGapCol + 1;
        Offset += g.tLF + g.tCasEcran;
    }

    Offset = g.mH + g.tLG + g.tCasEcran / 2; // centre de la première ligne
    p.RectVerti.Top = Offset - mesure(ConversionChiffre(ChifLigs, 1)).height() / 2 - 1;
    for (std::int32_t k = 1; k <= NbLigs; ++k) {
        const QString texte = ConversionChiffre(ChifLigs, k);
        const QSize t = mesure(texte);
        p.MaxLargeurNombre = std::max(p.MaxLargeurNombre, t.width());
        p.lignes.push_back({texte, g.mG - t.width() - g.tGapLig, Offset - t.height() / 2});
        p.RectVerti.Right = g.mG - g.tGapLig + 1;
        p.RectVerti.Bottom = Offset + t.height() / 2 + 1;
        Offset += g.tLF + g.tCasEcran;
    }
    // Labels are right-aligned, so the left edge depends on the widest one, known only after the
    // loop.
    p.RectVerti.Left = g.mG - p.MaxLargeurNombre - g.tGapLig - 1;
    return p;
}
