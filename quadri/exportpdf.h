#pragma once

#include "noyau/document.h"
#include "noyau/miseenpagedefinitions.h"

#include <QByteArray>
#include <QString>

// Où va la solution (la grille complétée) : nulle part, sur une page à elle, ou en petit sous la grille et
// ses définitions, droite ou à l'envers (sur une page à elle quand la place manque dessous).
enum class PlaceSolution { Aucune, PageAPart, SousLaGrille, SousLaGrilleRenversee };

// Le PDF d'une grille prête à publier, sur des pages A4 : la grille vide avec ses cases noires et ses
// définitions, puis la solution là où on la veut. Le titre est celui que montrent les lecteurs de PDF ;
// « caseMm », la taille des cases choisie (0 : celle que la page permet). Vide en cas d'échec, « raison »
// dit pourquoi.
QByteArray PdfDeLaGrille(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                         PlaceSolution solution, const QString &titre, QString &raison, double caseMm = 0.0);
inline QByteArray PdfDeLaGrille(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                                bool avecSolution, const QString &titre, QString &raison)
{
    return PdfDeLaGrille(grille, definitions, avecSolution ? PlaceSolution::PageAPart : PlaceSolution::Aucune,
                         titre, raison);
}

// La page que donnerait la grille d'un document ouvert depuis « nomFichier ».
GrilleAImprimer GrilleDuDocument(const DocumentGrille &document, const QString &nomFichier);
