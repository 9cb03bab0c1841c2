#pragma once

#include <array>
#include <cstdint>

// Codes par défaut des quinze touches d'édition (codes de touches virtuelles).
constexpr std::int32_t ToucheSuppr = 46;
constexpr std::int32_t ToucheInsert = 45;
constexpr std::int32_t ToucheEspace = 32;
constexpr std::int32_t ToucheTab = 9;
constexpr std::int32_t ToucheBksp = 8;
constexpr std::int32_t TouchePoint = 190;
constexpr std::int32_t TouchePointPave = 110;
constexpr std::int32_t ToucheFlGauche = 37;
constexpr std::int32_t ToucheFlHaut = 38;
constexpr std::int32_t ToucheFlDroite = 39;
constexpr std::int32_t ToucheFlBas = 40;
constexpr std::int32_t ToucheFl4Pave = 100;
constexpr std::int32_t ToucheFl8Pave = 104;
constexpr std::int32_t ToucheFl6Pave = 102;
constexpr std::int32_t ToucheFl2Pave = 98;

// Pour chaque fonction d'édition, le code que délivre le clavier de l'utilisateur (0 : aucune touche).
struct CarteTouches {
    std::int32_t RgToucheSuppr = 0;
    std::int32_t RgToucheInsert = 0;
    std::int32_t RgToucheEspace = 0;
    std::int32_t RgToucheTab = 0;
    std::int32_t RgToucheBksp = 0;
    std::int32_t RgTouchePoint = 0;
    std::int32_t RgTouchePointPave = 0;
    std::int32_t RgToucheFlGauche = 0;
    std::int32_t RgToucheFlHaut = 0;
    std::int32_t RgToucheFlDroite = 0;
    std::int32_t RgToucheFlBas = 0;
    std::int32_t RgToucheFl4Pave = 0;
    std::int32_t RgToucheFl8Pave = 0;
    std::int32_t RgToucheFl6Pave = 0;
    std::int32_t RgToucheFl2Pave = 0;

    static CarteTouches ParDefaut();
};

// Une entrée de la carte, dans l'ordre fixe du chargement, de l'enregistrement et de la traduction.
struct EntreeCarte {
    const char *nomValeur;                // nom de la valeur enregistrée
    std::int32_t CarteTouches::*variable; // la variable de la carte
    std::int32_t parDefaut;               // son code par défaut
    std::uint16_t codeFixe;               // le code que comprend l'éditeur
};
extern const std::array<EntreeCarte, 15> EntreesCarte;

// Remplace le code reçu par le code fixe de la première entrée qui lui est égale ;
// sinon le code passe tel quel, si bien que les codes fixes eux-mêmes marchent toujours.
std::uint16_t TraduireTouche(std::uint16_t Key, const CarteTouches &carte);
