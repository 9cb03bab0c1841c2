#pragma once

#include "miseenpagedefinitions.h"

// La solution en petit sous ce que la page porte déjà (la grille et ses définitions), à l'envers si on le
// veut, comme les magazines l'impriment : « Solution » au-dessus, la grille complétée réduite et centrée.
// Faux, sans rien changer, quand la place manque sur la page de « hauteurPage » points (ou qu'il faudrait
// la réduire au point de ne plus la lire) : la solution va alors sur une page à part.
bool PoserSolutionReduite(MiseEnPage &page, const MiseEnPage &solution, std::int32_t hauteurPage,
                          bool renversee, const MesureDefinition &mesure);

// L'échelle à laquelle une page à publier garde la place de sa solution réduite sous la grille et ses
// définitions.
constexpr double EchelleSolutionReservee = 0.3;
