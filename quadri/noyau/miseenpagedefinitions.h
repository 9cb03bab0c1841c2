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
    double points = 0.0;   // taille des définitions
    bool completes = true; // faux quand une page trop petite n'a pas pu les recevoir toutes
};

// La grille et ses définitions, à la française : « HORIZONTALEMENT » en gras, chaque ligne sous son numéro
// en gras suivi de son texte, puis « VERTICALEMENT » de même. À côté de la grille (alors calée à gauche) si
// la page est assez large, sinon dessous ; le texte rapetisse jusqu'à TailleDefinitionsMin avant de passer à
// une page de plus. Sans définition, la page est exactement celle de MettreEnPage. La page fait TaillePage
// sur HauteurPage points.
PagesImprimees MettreEnPages(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                             bool AvecLeslettres, std::int32_t DotPerInch, std::int32_t TaillePage,
                             std::int32_t HauteurPage, const MesureImpression &mesure,
                             const MesureDefinition &mesureDefinition);

// Un texte dans la police des définitions, à cette taille et cette graisse, posé en (x, y).
TraceImprimee TexteDefinition(NatureTrace nature, const QString &texte, std::int32_t x, std::int32_t y,
                              QSize taille, double points, bool gras);

// Coupe un texte en lignes d'au plus « largeur » : aux espaces, à chaque saut de ligne, et dans un mot plus
// long qu'une ligne. L'espace insécable ne coupe pas. Avec « lignesMax », s'arrête dès la ligne d'après :
// assez pour savoir que le texte ne tient pas.
QStringList CouperEnLignes(const QString &texte, std::int32_t largeur,
                           const std::function<std::int32_t(const QString &)> &largeurDe,
                           qsizetype lignesMax = -1);
