#pragma once

#include "geometrie.h"
#include "typesgrille.h"

#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

// Un trait de (x1, y1) à (x2, y2).
struct Segment {
    std::int32_t x1, y1, x2, y2;
    bool operator==(const Segment &a) const { return x1 == a.x1 && y1 == a.y1 && x2 == a.x2 && y2 == a.y2; }
};

// Les trois traits d'une flèche de sens donné dans le carré de côté dc dont le coin haut gauche est (Left,
// Top) : la même forme sert dans une case et dans le coin de la grille.
std::array<Segment, 3> TraitsFleche(OrienType sens, std::int32_t Left, std::int32_t Top, std::int32_t dc);

// Un libellé de ligne ou de colonne, par son coin haut gauche.
struct Etiquette {
    QString texte;
    std::int32_t x;
    std::int32_t y;
};

// Largeur et hauteur d'un texte dans la police des libellés, sur l'appareil où l'on dessine.
using MesureTexte = std::function<QSize(const QString &)>;

struct PlacementEtiquettes {
    std::vector<Etiquette> colonnes;
    std::vector<Etiquette> lignes;
    Rectangle RectHoriz;
    Rectangle RectVerti;
    std::int32_t MaxLargeurNombre = 0;
};

// Les numéros au-dessus des colonnes et à gauche des lignes, et les zones qu'ils couvrent.
PlacementEtiquettes PlacerEtiquettes(const GeometrieGrille &g, std::int32_t NbLigs, std::int32_t NbCols,
                                     std::int32_t ChifLigs, std::int32_t ChifCols, const MesureTexte &mesure);
