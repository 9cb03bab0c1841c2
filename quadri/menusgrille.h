#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <cstddef>

// Le troisième article de Fichier › Imprimer et de Fichier › Aperçu avant impression.
inline const QString PageCompleteCommeLePdf = QStringLiteral("Page complète, comme le PDF");

// Les menus de la fenêtre de grille et leurs commandes, sous leurs noms. La fenêtre les crée et les branche ;
// les essais les déclenchent comme le ferait la souris.
struct MenusGrille {
    QMenu *MenuFichier = nullptr;
    QAction *MenuNouveau = nullptr;
    QAction *MenuOuvrir = nullptr;
    QAction *MenuEnregistrer = nullptr;
    QMenu *MenuRecents = nullptr;
    QAction *MenuEnregsitrerSous = nullptr;
    QMenu *MenuImprimer = nullptr;
    QAction *MenuGrilleVide = nullptr;
    QAction *MenuGrilleComplete = nullptr;
    // La page du PDF : « Titre — Auteur », la grille à sa taille, les définitions, la solution choisie.
    QAction *MenuPageComplete = nullptr;
    QAction *Separator1 = nullptr;
    QAction *MenuQuitter = nullptr;
    QAction *MenuExporterPdf = nullptr;
    QAction *MenuExporterIpuz = nullptr;
    QAction *MenuExporterPageWeb = nullptr;
    QAction *MenuImporterIpuz = nullptr;
    QAction *MenuProprietes = nullptr;
    QMenu *MenuApercu = nullptr;
    QAction *MenuApercuVide = nullptr;
    QAction *MenuApercuComplete = nullptr;
    QAction *MenuApercuPageComplete = nullptr;
    QMenu *MenuEdition = nullptr;
    QAction *MenuAnnulerSaisie = nullptr;
    QAction *MenuRetablir = nullptr;
    // Édition › Effacer la sélection : les lettres du rectangle tiré à la souris, les cases noires gardées.
    QAction *MenuEffacerSelection = nullptr;
    // Édition › Effacer le remplissage automatique : les lettres du remplissage, celles du verbicruciste
    // gardées.
    QAction *MenuEffacerRemplissage = nullptr;
    QAction *MenuDefinitionLigne = nullptr;
    QAction *MenuDefinitionColonne = nullptr;
    QMenu *MenuAffichage = nullptr;
    QAction *MenuDefinitions = nullptr;
    QAction *MenuComptes = nullptr;
    QAction *MenuZonesSansMot = nullptr;
    QAction *MenuMotsPossibles = nullptr;
    QMenu *MenuOutils = nullptr;
    QAction *MenuRemplirGrille = nullptr;
    QAction *MenuRemplirZone = nullptr;
    // Outils › Remplir la sélection : ses seules cases vides, le reste de la grille gardé tel quel.
    QAction *MenuRemplirSelection = nullptr;
    QAction *MenuAutreSolution = nullptr;
    QAction *MenuMotsAPlacer = nullptr;
    QMenu *MenuAide = nullptr;
    QAction *MenuApropos = nullptr;
    QAction *MenuParamClavier = nullptr;
    QAction *MenuLexique = nullptr;
    // Outils › Symétrie des cases noires : aucune, centrale, miroir gauche-droite (dans cet ordre).
    std::array<QAction *, 3> MenuSymetrie{};
    // Affichage › Zoom : avant, arrière, taille réelle, puis un palier coché par niveau (PaliersZoom).
    QMenu *MenuZoom = nullptr;
    QAction *MenuZoomAvant = nullptr;
    QAction *MenuZoomArriere = nullptr;
    QAction *MenuTailleReelle = nullptr;
    std::array<QAction *, 12> MenuPaliersZoom{};
};
