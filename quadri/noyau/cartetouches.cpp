/*
 * Holds the table that links each configurable editing key to its stored name, default code and
 * fixed code. The default map and the translation both walk this table, so an entry added here
 * reaches both.
 */
#include "cartetouches.h"

// Order matters, since translation stops at the first match. The keypad entries have their own
// default codes but share the fixed codes of the arrows: 100 and 37 both end up as 37.
const std::array<EntreeCarte, 15> EntreesCarte = {{
    {"ToucheSuppr", &CarteTouches::RgToucheSuppr, ToucheSuppr, 46},
    {"ToucheInsert", &CarteTouches::RgToucheInsert, ToucheInsert, 45},
    {"ToucheEspace", &CarteTouches::RgToucheEspace, ToucheEspace, 32},
    {"ToucheTab", &CarteTouches::RgToucheTab, ToucheTab, 9},
    {"ToucheBksp", &CarteTouches::RgToucheBksp, ToucheBksp, 8},
    {"TouchePoint", &CarteTouches::RgTouchePoint, TouchePoint, 190},
    {"TouchePointPave", &CarteTouches::RgTouchePointPave, TouchePointPave, 110},
    {"ToucheFlGauche", &CarteTouches::RgToucheFlGauche, ToucheFlGauche, 37},
    {"ToucheFlHaut", &CarteTouches::RgToucheFlHaut, ToucheFlHaut, 38},
    {"ToucheFlDroite", &CarteTouches::RgToucheFlDroite, ToucheFlDroite, 39},
    {"ToucheFlBas", &CarteTouches::RgToucheFlBas, ToucheFlBas, 40},
    {"ToucheFl4Pave", &CarteTouches::RgToucheFl4Pave, ToucheFl4Pave, 37},
    {"ToucheFl8Pave", &CarteTouches::RgToucheFl8Pave, ToucheFl8Pave, 38},
    {"ToucheFl6Pave", &CarteTouches::RgToucheFl6Pave, ToucheFl6Pave, 39},
    {"ToucheFl2Pave", &CarteTouches::RgToucheFl2Pave, ToucheFl2Pave, 40},
}};

CarteTouches CarteTouches::ParDefaut()
{
    CarteTouches carte;
    for (const EntreeCarte &entree : EntreesCarte)
        carte.*entree.variable = entree.parDefaut;
    return carte;
}

// With the default map, 98 becomes 40, while 65 matches no entry and comes back unchanged. If two
// entries hold the same code, the earlier one wins.
std::uint16_t TraduireTouche(std::uint16_t Key, const CarteTouches &carte)
{
    for (const EntreeCarte &entree : EntreesCarte)
        // 0 veut dire « aucune touche » : une touche sans code ne prend pas la fonction d'une entrée vide.
        if (Key != 0 && carte.*entree.variable == Key)
            return entree.codeFixe;
    return Key;
}
