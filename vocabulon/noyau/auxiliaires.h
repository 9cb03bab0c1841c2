#pragma once

#include "conjugaison.h"

// Avoir (modèle 1) et être (modèle 2), que la table de vocabulon n'a pas : l'outil « lexique » les conjugue.
// Faux quand la saisie ne demande pas le modèle 1 ou 2 ; sinon le résultat est rempli (les lignes de
// l'auxiliaire, ou le refus d'un autre verbe).
bool ConjuguerLAuxiliaire(const QString &saisie, ResultatAjout &resultat);
