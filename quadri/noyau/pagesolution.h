#pragma once

#include "miseenpage.h"

// L'en-tête d'une page à publier : le titre de la grille (à défaut, le nom de son fichier sans extension),
// suivi de son auteur ; vide quand la grille n'a ni titre, ni auteur, ni fichier.
QString EnTeteAPublier(const GrilleAImprimer &grille);

// Le titre de la page devient « texte », centré à la place du titre (posé s'il n'y en avait pas).
void PoserTitre(MiseEnPage &page, const QString &texte, const MesureImpression &mesure);

// La page de la solution se reconnaît comme telle : « Solution », suivi de l'en-tête quand il y en a un.
void IntitulerSolution(MiseEnPage &page, const QString &entete, const MesureImpression &mesure);
