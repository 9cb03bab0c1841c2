#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// La symétrie des cases noires : une case noire posée ou ôtée l'est aussi chez sa partenaire.
enum class Symetrie { Aucune, Centrale, MiroirGaucheDroite };

// La partenaire de la case n (peut être n elle-même, au centre) ; rien sans symétrie.
std::optional<std::int32_t> CasePartenaire(Symetrie symetrie, std::int32_t n, std::int32_t NbLigs,
                                           std::int32_t NbCols);

// Le nom sous lequel le choix est gardé dans les réglages, et le choix qu'un nom dit (Aucune s'il n'en dit
// aucun).
QString NomDeSymetrie(Symetrie symetrie);
Symetrie SymetrieDuNom(const QString &nom);
