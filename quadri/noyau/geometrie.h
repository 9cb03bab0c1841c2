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
    // Le rapport de la case à l'écran à celle que le document demande : 1 quand la grille tient à sa taille
    // sans zoom ; le zoom le multiplie, au-delà de 1 pour une grille agrandie.
    double reduction = 1.0;

    // Coin haut gauche de la case (Lig, Col) dans le cadre.
    std::int32_t xCase(std::int32_t Col) const { return tLG + Col * (tCasEcran + tLF); }
    std::int32_t yCase(std::int32_t Lig) const { return tLG + Lig * (tCasEcran + tLF); }
};

// S(v) : partie entière de v × k + 0,5.
std::int32_t MettreAEchelle(double v, double k);

// La géométrie ne dépend que du document et de la résolution de l'écran.
GeometrieGrille CalculerGeometrie(const DonneesGrille &donnees, double pixelsPerMm);

// La plus petite case qui se lise encore, en pixels.
constexpr std::int32_t TCasEcranLisible = 16;

// Ce qu'un document demande, tenu à ce qui s'affiche encore : des cases d'au moins TCasEcranLisible, des
// marges d'au moins une case, où loge la flèche du coin. Le document, lui, garde ses valeurs pour être
// récrit.
DonneesGrille DonneesAffichables(const DonneesGrille &document);

// La taille des lettres dans une case de « tCasEcran » pixels : celle que demande le document (déjà
// réduite avec la grille), jamais plus grande que la case ni, tant que la case le permet, sous 8 points.
std::int32_t TaillePoliceAffichable(std::int32_t demandee, std::int32_t tCasEcran);

// La géométrie de la grille dans la place que l'écran lui laisse (largeur et hauteur de la fenêtre au plus) :
// celle du document quand elle y tient. Sinon, des marges plus grandes que celles d'une grille neuve
// reviennent à celles-ci, puis les cases rapetissent pour que tout tienne, sans passer sous
// TCasEcranLisible ; à cette taille, une grille qui ne tient toujours pas dépasse la place (elle défilera).
GeometrieGrille AjusterGeometrie(const DonneesGrille &donnees, double pixelsPerMm, std::int32_t largeurMax,
                                 std::int32_t hauteurMax);

// La géométrie « ajustee » (celle de la fenêtre à 100 %) agrandie ou rapetissée de « pourcent » : les cases,
// leurs traits, le bord du cadre et les marges des numéros suivent ; le vide à droite et sous la grille, fait
// pour les annonces de la fenêtre, reste. Une grille qui ne tient plus à l'écran défile.
GeometrieGrille ZoomerGeometrie(const GeometrieGrille &ajustee, const DonneesGrille &donnees,
                                std::int32_t pourcent);
