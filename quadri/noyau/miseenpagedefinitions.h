#pragma once

#include "miseenpage.h"

#include <QStringList>
#include <functional>
#include <vector>

// Les définitions d'une grille : une par ligne et une par colonne, vides quand il n'y en a pas.
struct DefinitionsAImprimer {
    QStringList horizontales;
    QStringList verticales;
};

// Largeur et hauteur d'un texte dans la police des définitions, à cette taille (points typographiques).
using MesureDefinition = std::function<QSize(double points, bool gras, const QString &texte)>;

// Les tailles essayées, de la plus confortable à la plus petite qui se lise encore.
constexpr double TailleDefinitionsMax = 10.0;
constexpr double TailleDefinitionsMin = 7.0;
constexpr double PasTailleDefinitions = 0.5;

// Où les définitions ont trouvé place : à côté de la grille, dessous sur deux colonnes, ou sur les pages
// suivantes quand même la plus petite taille ne tient pas avec la grille.
enum class PlaceDefinitions { Aucune, ACote, Dessous, PagesSuivantes };

struct PagesImprimees {
    std::vector<MiseEnPage> pages;
    PlaceDefinitions place = PlaceDefinitions::Aucune;
    double points = 0.0;      // taille des définitions
    bool completes = true;    // faux quand une page trop petite n'a pas pu les recevoir toutes
    std::int32_t tCasImp = 0; // la case de la grille, en points ; 0 pour la page ordinaire
};

// La grille et ses définitions, à la française : « HORIZONTALEMENT » en gras, chaque ligne sous son numéro
// en gras suivi de son texte, puis « VERTICALEMENT » de même. La grille prend la plus grande case (entre
// CaseMinMm et CaseMaxMm, ou « caseMm » quand le verbicruciste l'a choisie, jamais plus que la page ne
// reçoit) qui laisse toutes les définitions sur la première page : à côté d'elle (alors calée à gauche)
// jusqu'à son bas, puis sur deux colonnes dessous ; le texte rapetisse jusqu'à TailleDefinitionsMin avant la
// grille. Quand rien n'y suffit, le texte continue sur les pages suivantes. Sans définition, la page est
// exactement celle de MettreEnPage tant que la grille y tient et qu'aucune taille n'est choisie. La page
// fait TaillePage sur HauteurPage points. « solutionSous » > 0 garde sous le tout la place de la solution
// réduite à cette échelle (et de son intitulé).
PagesImprimees MettreEnPages(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                             bool AvecLeslettres, std::int32_t DotPerInch, std::int32_t TaillePage,
                             std::int32_t HauteurPage, const MesureImpression &mesure,
                             const MesureDefinition &mesureDefinition, double caseMm = 0.0,
                             double solutionSous = 0.0);

// Un texte dans la police des définitions, à cette taille et cette graisse, posé en (x, y).
TraceImprimee TexteDefinition(NatureTrace nature, const QString &texte, std::int32_t x, std::int32_t y,
                              QSize taille, double points, bool gras);

// Coupe un texte en lignes d'au plus « largeur » : aux espaces, à chaque saut de ligne, et dans un mot plus
// long qu'une ligne. L'espace insécable ne coupe pas. Avec « lignesMax », s'arrête dès la ligne d'après :
// assez pour savoir que le texte ne tient pas.
QStringList CouperEnLignes(const QString &texte, std::int32_t largeur,
                           const std::function<std::int32_t(const QString &)> &largeurDe,
                           qsizetype lignesMax = -1);
