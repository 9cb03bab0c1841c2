#pragma once

#include "miseenpagedefinitions.h"

// Les numéros de colonnes d'une page à publier, lisibles : plus larges que le pas des cases (10, 11, 12… sur
// une grille de 13 colonnes), ils se touchaient ; ils passent alors ensemble à la plus grande taille où
// chacun tient dans sa colonne, centrés au-dessus d'elle, posés sur la même ligne.
void RendreLisiblesLesNumeros(MiseEnPage &page, const MesureDefinition &mesure);
