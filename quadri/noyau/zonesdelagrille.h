#pragma once

#include "indexlexique.h"
#include "typesgrille.h"

#include <QString>
#include <cstdint>
#include <vector>

// Une zone de deux cases ou plus : ses cases dans l'ordre de lecture.
struct Zone {
    bool horizontale = true;
    std::int32_t ligne = 0, colonne = 0;
    std::vector<std::int32_t> cases;
    const IndexLexique::Bloc *bloc = nullptr;
};

// Les zones de deux cases ou plus d'une grille (« cases » : une case par caractère, « . » noire), les lignes
// d'abord, puis les colonnes.
std::vector<Zone> ZonesDeLaGrille(std::int32_t nbLigs, std::int32_t nbCols, const QString &cases);

// Les lignes et les colonnes dans la numérotation de la grille (I, II… ; A, B… ; 1, 2…) :
// « la zone horizontale de la ligne II, colonnes 1 à 3 (masque) ».
QString NomDeZone(const Zone &z, const QString &masque, std::int32_t chifLigs = EnChiffresArabes,
                  std::int32_t chifCols = EnChiffresArabes);
