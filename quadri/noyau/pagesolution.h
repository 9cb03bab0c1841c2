#pragma once

#include "miseenpage.h"

// La page de la solution se reconnaît comme telle : son titre devient « Solution », suivi du titre de la
// grille quand elle en a un, toujours centré à la place du titre.
void IntitulerSolution(MiseEnPage &page, const MesureImpression &mesure);
