#pragma once

#include "typesgrille.h"

#include <QString>
#include <array>
#include <cstdint>

// Les chiffres romains de 1 à 20 ; la case 0 ne sert pas.
extern const std::array<QString, 21> ChiffresRomains;

// Libellé d'un numéro de ligne ou de colonne (compté à partir de 1) dans un style de numérotation.
// Hors de la table de son style, le numéro s'écrit en chiffres arabes.
QString ConversionChiffre(std::int32_t TypeNb, std::int32_t Nombre);

// La place d'une case (comptée à partir de 1) dans la numérotation de la grille, pour les messages :
// « ligne III, colonne C » sur une grille numérotée en chiffres romains et en lettres.
QString PlaceDeCase(std::int32_t ligne, std::int32_t colonne, std::int32_t ChifLigs, std::int32_t ChifCols);

// Ce qu'un lecteur d'écran dit d'une case : sa place dans la numérotation de la grille, sa lettre, « vide »
// ou « case noire », et son sens d'écriture (« Ligne II, colonne C : A, vers la droite »).
QString DescriptionDeCase(std::int32_t ligne, std::int32_t colonne, std::int32_t ChifLigs,
                          std::int32_t ChifCols, QChar contenu, bool noire, OrienType sens);
