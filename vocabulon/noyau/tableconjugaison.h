#pragma once

#include <array>

// La table des modèles de conjugaison : une ligne par modèle, du modèle 3 (chanter) au modèle 104.
// Les modèles 3 à 95 sont ceux que l'utilisateur tape ; 96 à 104 portent la seconde conjugaison admise
// d'un modèle qui en a deux.
constexpr int PremierModele = 3;
constexpr int DernierModeleTape = 95;
constexpr int DernierModele = 104;
constexpr int NbCellules = 51;

// Cellule 0 : le motif de l'infinitif ; 1 à 6 présent ; 7 à 12 imparfait ; 13 à 18 passé simple ;
// 19 à 24 futur ; 25 à 30 conditionnel ; 31 à 36 subjonctif présent ; 37 à 42 subjonctif imparfait ;
// 43 à 45 impératif (tu, nous, vous) ; 46 participe présent ; 47 à 50 participe passé (m. s., f. s., m. p.,
// f. p.). Textes en UTF-8.
using ModeleConjugaison = std::array<const char *, NbCellules>;

// Rang = numéro du modèle − 3.
extern const std::array<ModeleConjugaison, DernierModele - PremierModele + 1> conjug;

// Le verbe type de chaque modèle (« chanter » pour le modèle 3) ; rang = numéro du modèle − 3.
extern const std::array<const char *, DernierModele - PremierModele + 1> VerbeDuModele;
