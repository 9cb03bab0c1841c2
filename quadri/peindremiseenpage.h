#pragma once

#include "noyau/miseenpage.h"

#include <QFont>

class QPaintDevice;
class QPainter;
class QPrinter;

// La police d'une trace, telle que la page la demande ; Liberation Sans tient lieu d'Arial sous Debian.
QFont PoliceDImpression(PoliceImpression police);

// Les étendues des textes, prises dans les métriques des polices sur l'appareil cible.
MesureImpression MesureSur(const QPaintDevice &appareil);

// Peint les traces dans leur ordre, en points de l'appareil du peintre.
void PeindreMiseEnPage(QPainter &peintre, const MiseEnPage &page);

// La page de la grille pour cet appareil : sa résolution horizontale et sa largeur imprimable.
MiseEnPage MettreEnPageSur(const QPaintDevice &appareil, const GrilleAImprimer &grille, bool AvecLeslettres);

// Un travail d'une page sur l'imprimante déjà choisie. Faux si le travail n'a pu commencer ou s'achever ;
// commencé, il est toujours terminé pour libérer l'imprimante.
bool ImprimerMiseEnPage(QPrinter &imprimante, const GrilleAImprimer &grille, bool AvecLeslettres);
