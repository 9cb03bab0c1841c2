#pragma once

#include "miseenpagedefinitions.h"

// La grille d'une page à publier, à la taille que la page permet plutôt qu'à celle de la page ordinaire.

// Les bornes des cases des grilles à publier, quand la page a la place : assez grandes pour écrire à la main,
// assez petites pour laisser la place aux définitions.
constexpr double CaseMinMm = 5.0;
constexpr double CaseMaxMm = 12.0;

// Les numéros des lignes et des colonnes d'une page à publier, à la mesure du texte des définitions : un
// peu plus grands que lui pour se trouver d'un coup d'œil, jamais plus grands que les lettres des cases.
constexpr double RapportNumerosDefinitions = 1.2;

// La page d'une grille dont la case fait « tCasImp » points de l'appareil : traits, cadre et écarts à la même
// échelle que sur la page ordinaire (un point au moins), lettres et numéros au corps qui va avec, le haut de
// la grille assez bas pour que ses numéros passent sous le titre. Les numéros ne dépassent pas
// RapportNumerosDefinitions fois TailleDefinitionsMax.
MiseEnPage MettreEnPageALaTaille(const GrilleAImprimer &grille, bool AvecLeslettres, std::int32_t DotPerInch,
                                 std::int32_t TaillePage, std::int32_t tCasImp,
                                 const MesureImpression &mesure, const MesureDefinition &mesureDefinition);

// Les numéros des lignes et des colonnes ramenés à « points » quand ils sont plus grands : chacun garde son
// bord contre la grille (le bas pour une colonne, la droite pour une ligne) et son milieu.
void ReduireLesNumeros(MiseEnPage &page, double points, const MesureDefinition &mesureDefinition);

// Les bornes de la grille et de ses numéros, sans le titre du document.
Rectangle BornesDeLaGrille(const MiseEnPage &page);

// La grille poussée de dx points ; le titre reste au milieu de la page.
MiseEnPage Decaler(MiseEnPage page, std::int32_t dx);

// Les points de l'appareil d'une longueur en millimètres.
std::int32_t PointsPourMm(double mm, std::int32_t DotPerInch);
