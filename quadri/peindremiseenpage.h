#pragma once

#include "noyau/miseenpagedefinitions.h"

#include <QFont>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// La police d'une trace, telle que la page la demande ; Liberation Sans tient lieu d'Arial sous Debian.
QFont PoliceDImpression(PoliceImpression police);
// La police des définitions, à leur taille et leur graisse.
QFont PoliceDeDefinition(double points, bool gras);

// Les étendues des textes, prises dans les métriques des polices sur l'appareil cible.
MesureImpression MesureSur(const QPaintDevice &appareil);
MesureDefinition MesureDefinitionSur(const QPaintDevice &appareil);

// Peint les traces dans leur ordre, en points de l'appareil du peintre.
void PeindreMiseEnPage(QPainter &peintre, const MiseEnPage &page);

// La page de la grille pour cet appareil : sa résolution horizontale et sa largeur imprimable.
MiseEnPage MettreEnPageSur(const QPaintDevice &appareil, const GrilleAImprimer &grille, bool AvecLeslettres);
// La même, la case de « tCasImp » points (0 : la page ordinaire).
MiseEnPage MettreEnPageSurALaTaille(const QPaintDevice &appareil, const GrilleAImprimer &grille,
                                    bool AvecLeslettres, std::int32_t tCasImp);
// La grille et ses définitions pour cet appareil, sur sa page imprimable entière ; « caseMm » : la taille
// des cases choisie (0 : celle que la page permet).
PagesImprimees MettreEnPagesSur(const QPaintDevice &appareil, const GrilleAImprimer &grille,
                                const DefinitionsAImprimer &definitions, bool AvecLeslettres,
                                double caseMm = 0.0, double solutionSous = 0.0);

// Un travail d'une page sur l'imprimante déjà choisie (ou un PDF). Faux si le travail n'a pu commencer ou
// s'achever ; commencé, il est toujours terminé pour libérer l'imprimante.
bool ImprimerMiseEnPage(QPagedPaintDevice &imprimante, const GrilleAImprimer &grille, bool AvecLeslettres);
// Les pages l'une après l'autre, en un seul travail ; faux au premier échec, le travail toujours terminé.
bool ImprimerPages(QPagedPaintDevice &appareil, const std::vector<MiseEnPage> &pages);
