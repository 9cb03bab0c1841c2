#pragma once

#include <cstdint>

// Sens d'écriture propre à chaque case.
enum OrienType : int { flGauche = 0, flHaut = 1, flDroite = 2, flBas = 3 };

// Les touches 37 à 40 (gauche, haut, droite, bas) tournent le sens d'écriture.
constexpr bool EstUneFleche(std::uint16_t code)
{
    return code >= 37 && code <= 40;
}
constexpr OrienType SensDeLaFleche(std::uint16_t code)
{
    return code == 37 ? flGauche : code == 38 ? flHaut : code == 39 ? flDroite : flBas;
}
constexpr std::uint16_t CodeDeLaFleche(OrienType sens)
{
    return sens == flGauche ? 37 : sens == flHaut ? 38 : sens == flDroite ? 39 : 40;
}

// Axe et sens de la recherche le long de la grille.
constexpr std::int8_t Horiz = 1;
constexpr std::int8_t Verti = 2;
constexpr std::int8_t Gauche = -1;
constexpr std::int8_t Droite = 1;
constexpr std::int8_t Haut = -1;
constexpr std::int8_t Bas = 1;

// Styles de numérotation des lignes et des colonnes.
constexpr std::int32_t EnChiffresArabes = 1;
constexpr std::int32_t EnChiffresRomains = 2;
constexpr std::int32_t EnLettres = 3;

// Rectangle à la manière de la fenêtre : bords gauche, haut, droit, bas.
struct Rectangle {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool operator==(const Rectangle &autre) const
    {
        return Left == autre.Left && Top == autre.Top && Right == autre.Right && Bottom == autre.Bottom;
    }
};
