#include "geometrie.h"

std::int32_t MettreAEchelle(double v, double k)
{
    return static_cast<std::int32_t>(v * k + 0.5);
}

GeometrieGrille CalculerGeometrie(const DonneesGrille &d, double pixelsPerMm)
{
    const double k = pixelsPerMm / PixelsParMmReference;
    GeometrieGrille g;
    g.tCasEcran = MettreAEchelle(d.tCas, k);
    g.mG = MettreAEchelle(d.tempMG, k);
    g.mH = MettreAEchelle(d.tempMH, k);
    g.tLG = MettreAEchelle(5, k);
    g.tLF = MettreAEchelle(1, k);
    g.tGapLig = MettreAEchelle(3, k);
    g.tGapCol = MettreAEchelle(1, k);
    g.videDroite = MettreAEchelle(60, k);
    g.videBas = MettreAEchelle(70, k);

    g.tLig = (d.NbCols - 1) * g.tLF + 2 * g.tLG + d.NbCols * g.tCasEcran;
    g.tCol = (d.NbLigs - 1) * g.tLF + 2 * g.tLG + d.NbLigs * g.tCasEcran;

    g.RectFleche.Top = g.mH - g.tCasEcran;
    g.RectFleche.Left = g.mG - g.tCasEcran;
    g.RectFleche.Bottom = g.RectFleche.Top + g.tCasEcran;
    g.RectFleche.Right = g.RectFleche.Left + g.tCasEcran;

    g.HauteurFrame = g.mH + g.tCol + g.videBas;
    g.LargeurFrame = g.mG + g.tLig + g.videDroite;
    return g;
}
