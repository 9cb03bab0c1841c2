#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Les chiffres romains de 1 à 20 ; la case 0 ne sert pas.
extern const std::array<QString, 21> ChiffresRomains;

// Libellé d'un numéro de ligne ou de colonne (compté à partir de 1) dans un style de numérotation.
// Hors de la table de son style, le numéro s'écrit en chiffres arabes.
QString ConversionChiffre(std::int32_t TypeNb, std::int32_t Nombre);
