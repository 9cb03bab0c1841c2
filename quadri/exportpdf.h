#pragma once

#include "noyau/document.h"
#include "noyau/miseenpagedefinitions.h"

#include <QByteArray>
#include <QString>

// Le PDF d'une grille prête à publier, sur des pages A4 : la grille vide avec ses cases noires et ses
// définitions, puis, sur demande, la solution (la grille complétée) sur une page à elle. Le titre est celui
// que montrent les lecteurs de PDF. Vide en cas d'échec, « raison » dit pourquoi.
QByteArray PdfDeLaGrille(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                         bool avecSolution, const QString &titre, QString &raison);

// La page que donnerait la grille d'un document ouvert depuis « nomFichier ».
GrilleAImprimer GrilleDuDocument(const DocumentGrille &document, const QString &nomFichier);
