#pragma once

#include "noyau/document.h"
#include "noyau/miseenpagedefinitions.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;

// Où va la solution (la grille complétée) : nulle part, sur une page à elle, ou en petit sous la grille et
// ses définitions, droite ou à l'envers (sur une page à elle quand la place manque dessous).
enum class PlaceSolution { Aucune, PageAPart, SousLaGrille, SousLaGrilleRenversee };

// Les pages à publier d'une grille, pour un appareil : la grille vide avec ses cases noires et ses
// définitions, l'en-tête « Titre — Auteur », puis la solution là où on la veut. Le PDF et l'impression
// « Page complète » peignent les mêmes.
struct PagesAPublier {
    std::vector<MiseEnPage> pages;
    QString raison;        // vide quand les pages sont faites
    QString avertissement; // ce que la page n'a pas pu suivre (une taille de case trop grande), sinon vide
    double caseMm = 0.0;   // la taille des cases de la grille sur la page
};
// « caseMm » : la taille des cases choisie (0 : celle de la grille, ou celle que la page permet).
PagesAPublier MettreEnPagesAPublier(const QPaintDevice &appareil, const GrilleAImprimer &grille,
                                    const DefinitionsAImprimer &definitions, PlaceSolution solution,
                                    double caseMm = 0.0);

// La plus grande case, en millimètres, que la page du PDF reçoit pour cette grille.
double CaseMaxDuPdf(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions);

// La page du PDF : A4 en portrait, dix millimètres de marge.
void MettreEnPageA4(QPagedPaintDevice &appareil);

// Le PDF d'une grille prête à publier, sur des pages A4. Ses informations portent le titre de la grille (à
// défaut « titre »), son auteur, le sujet « Mots croisés » et Quadri pour créateur. Vide en cas d'échec,
// « raison » dit pourquoi ; « avertissement », s'il est donné, reçoit ce que la page n'a pas pu suivre.
QByteArray PdfDeLaGrille(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                         PlaceSolution solution, const QString &titre, QString &raison, double caseMm = 0.0,
                         QString *avertissement = nullptr);
inline QByteArray PdfDeLaGrille(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                                bool avecSolution, const QString &titre, QString &raison)
{
    return PdfDeLaGrille(grille, definitions, avecSolution ? PlaceSolution::PageAPart : PlaceSolution::Aucune,
                         titre, raison);
}

// La page que donnerait la grille d'un document ouvert depuis « nomFichier ».
GrilleAImprimer GrilleDuDocument(const DocumentGrille &document, const QString &nomFichier);
