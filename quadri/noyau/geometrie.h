#pragma once

#include "typesgrille.h"

#include <cstdint>

// Pixels par millimètre d'un écran à 96 points par pouce, tel que l'échelle le suppose.
constexpr double PixelsParMmReference = 3.7795275905512;

// Ce qu'il faut savoir pour construire une grille.
struct DonneesGrille {
    std::int32_t NbLigs = 0;
    std::int32_t NbCols = 0;
    std::int32_t tCas = 0;
    double tempMG = 0.0;
    double tempMH = 0.0;
};

// Toutes les longueurs de la grille à l'écran, en pixels.
struct GeometrieGrille {
    std::int32_t tCasEcran = 0;
    std::int32_t mG = 0;
    std::int32_t mH = 0;
    std::int32_t tLG = 0;
    std::int32_t tLF = 0;
    std::int32_t tGapLig = 0;
    std::int32_t tGapCol = 0;
    std::int32_t videDroite = 0;
    std::int32_t videBas = 0;
    std::int32_t tLig = 0; // largeur du cadre
    std::int32_t tCol = 0; // hauteur du cadre
    std::int32_t LargeurFrame = 0;
    std::int32_t HauteurFrame = 0;
    Rectangle RectFleche;

    // Coin haut gauche de la case (Lig, Col) dans le cadre.
    std::int32_t xCase(std::int32_t Col) const { return tLG + Col * (tCasEcran + tLF); }
    std::int32_t yCase(std::int32_t Lig) const { return tLG + Lig * (tCasEcran + tLF); }
};

// S(v) : partie entière de v × k + 0,5.
std::int32_t MettreAEchelle(double v, double k);

// La géométrie ne dépend que du document et de la résolution de l'écran.
GeometrieGrille CalculerGeometrie(const DonneesGrille &donnees, double pixelsPerMm);
