#pragma once

#include "zone.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// La hauteur de la ligne des comptes sous la grille, en pixels.
constexpr std::int32_t HauteurLigneDesComptes = 22;

// Les deux zones de la case active, lues de gauche à droite et de haut en bas : une lettre par case, une
// espace pour une case vide.
struct ZonesDeLaCase {
    bool noire = false;
    QString horizontale;
    QString verticale;
};
ZonesDeLaCase ZonesDeLaCaseActive(const ContenuGrille &grille, std::int32_t caseActive);

// La ligne des comptes : « Horizontal : C?A? — 13 mots · Vertical : ??E — 1 204 mots ». « compter » rend le
// nombre de mots d'un masque, ou -1 tant qu'il n'est pas connu. Une zone d'une case n'a pas à être un mot.
QString TexteDesComptes(const ZonesDeLaCase &zones, const std::function<qint64(const QString &)> &compter);

// Les cases des zones de deux cases ou plus (lignes puis colonnes) dont aucun mot ne convient, pour les
// marquer : vrai pour chaque case d'une telle zone. « compter » comme plus haut ; un compte inconnu ne marque
// rien.
std::vector<bool> CasesDesZonesSansMot(const ContenuGrille &grille,
                                       const std::function<qint64(const QString &)> &compter);
