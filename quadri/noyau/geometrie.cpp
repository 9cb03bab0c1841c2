#include "geometrie.h"

#include <algorithm>

std::int32_t MettreAEchelle(double v, double k)
{
    return static_cast<std::int32_t>(v * k + 0.5);
}

namespace {
// Tout ce qui suit des longueurs à l'écran de la case et des marges.
void Disposer(GeometrieGrille &g, const DonneesGrille &d)
{
    g.tLig = (d.NbCols - 1) * g.tLF + 2 * g.tLG + d.NbCols * g.tCasEcran;
    g.tCol = (d.NbLigs - 1) * g.tLF + 2 * g.tLG + d.NbLigs * g.tCasEcran;

    g.RectFleche.Top = g.mH - g.tCasEcran;
    g.RectFleche.Left = g.mG - g.tCasEcran;
    g.RectFleche.Bottom = g.RectFleche.Top + g.tCasEcran;
    g.RectFleche.Right = g.RectFleche.Left + g.tCasEcran;

    g.HauteurFrame = g.mH + g.tCol + g.videBas;
    g.LargeurFrame = g.mG + g.tLig + g.videDroite;
}

bool Tient(const GeometrieGrille &g, std::int32_t largeurMax, std::int32_t hauteurMax)
{
    return g.LargeurFrame <= largeurMax && g.HauteurFrame <= hauteurMax;
}
} // namespace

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
    Disposer(g, d);
    return g;
}

GeometrieGrille AjusterGeometrie(const DonneesGrille &d, double pixelsPerMm, std::int32_t largeurMax,
                                 std::int32_t hauteurMax)
{
    GeometrieGrille g = CalculerGeometrie(d, pixelsPerMm);
    if (Tient(g, largeurMax, hauteurMax))
        return g;
    // Les marges d'une grille neuve suffisent aux numéros : au-delà, elles ne font que pousser la grille hors
    // de l'écran.
    const double k = pixelsPerMm / PixelsParMmReference;
    g.mG = std::min(g.mG, MettreAEchelle(80.0, k));
    g.mH = std::min(g.mH, MettreAEchelle(40.0, k));
    Disposer(g, d);
    if (Tient(g, largeurMax, hauteurMax))
        return g;
    // Puis la plus grande case qui fasse tout tenir, sans descendre sous le lisible.
    const std::int32_t demandee = g.tCasEcran;
    const auto casePour = [&](std::int32_t place, std::int32_t marges, std::int32_t nombre) {
        return (place - marges - 2 * g.tLG - (nombre - 1) * g.tLF) / nombre;
    };
    const std::int32_t enLargeur = casePour(largeurMax, g.mG + g.videDroite, d.NbCols);
    const std::int32_t enHauteur = casePour(hauteurMax, g.mH + g.videBas, d.NbLigs);
    g.tCasEcran = std::max(std::min({demandee, enLargeur, enHauteur}), std::min(demandee, TCasEcranLisible));
    // La flèche du coin loge dans la marge, au-dessus et à gauche de la grille.
    g.tCasEcran = std::max(1, std::min({g.tCasEcran, std::max(g.mG, 1), std::max(g.mH, 1)}));
    g.reduction = double(g.tCasEcran) / double(std::max(demandee, 1));
    Disposer(g, d);
    return g;
}

DonneesGrille DonneesAffichables(const DonneesGrille &document)
{
    DonneesGrille tenues = document;
    tenues.tCas = std::max(document.tCas, TCasEcranLisible);
    // La flèche du coin prend une case dans chaque marge.
    tenues.tempMG = std::max(document.tempMG, double(tenues.tCas));
    tenues.tempMH = std::max(document.tempMH, double(tenues.tCas));
    return tenues;
}

std::int32_t TaillePoliceAffichable(std::int32_t demandee, std::int32_t tCasEcran)
{
    const std::int32_t plafond = std::max(1, tCasEcran);
    return std::clamp(demandee, std::min(8, plafond), plafond);
}

GeometrieGrille ZoomerGeometrie(const GeometrieGrille &ajustee, const DonneesGrille &d, std::int32_t pourcent)
{
    if (pourcent == 100)
        return ajustee;
    const double z = pourcent / 100.0;
    GeometrieGrille g = ajustee;
    // Un trait et un bord ne disparaissent jamais, une case ne se réduit pas à rien.
    const auto zoomer = [z](std::int32_t longueur) { return std::max(1, MettreAEchelle(longueur, z)); };
    g.tCasEcran = zoomer(ajustee.tCasEcran);
    g.tLG = zoomer(ajustee.tLG);
    g.tLF = zoomer(ajustee.tLF);
    g.tGapLig = zoomer(ajustee.tGapLig);
    g.tGapCol = zoomer(ajustee.tGapCol);
    // La flèche du coin, une case de côté, loge toujours dans les marges.
    g.mG = std::max(zoomer(ajustee.mG), g.tCasEcran);
    g.mH = std::max(zoomer(ajustee.mH), g.tCasEcran);
    g.reduction = ajustee.reduction * double(g.tCasEcran) / double(std::max(ajustee.tCasEcran, 1));
    Disposer(g, d);
    return g;
}
