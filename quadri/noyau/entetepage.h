#pragma once

#include "miseenpagedefinitions.h"

// L'en-tête d'une page à publier, qui tient toujours dans la page : « premier — second » sur une ligne au
// corps du titre, puis plus petit jusqu'à EnTeteUneLigneMin points ; sinon « premier » et « second » sur deux
// lignes, jusqu'à EnTeteDeuxLignesMin points ; au-delà, coupés en autant de lignes qu'il faut à cette taille.
// L'en-tête finit là où finit une ligne ordinaire du titre (la grille et ses numéros restent libres dessous)
// ; les lignes de plus montent vers le haut de la page, sans jamais en sortir. Remplace le titre de la page.
constexpr double EnTeteUneLigneMin = 12.0;
constexpr double EnTeteDeuxLignesMin = 9.0;
void PoserEnTete(MiseEnPage &page, const QString &premier, const QString &second, std::int32_t largeur,
                 const MesureImpression &mesure, const MesureDefinition &mesureDefinition);

// La largeur qu'un en-tête peut prendre : la page imprimable, moins une marge de chaque côté.
std::int32_t LargeurDEnTete(const MiseEnPage &page);
