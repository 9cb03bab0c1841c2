#pragma once

#include "typesgrille.h"

#include <QChar>
#include <cstdint>
#include <vector>

// Ce qu'une case garde d'une saisie à l'autre : son contenu (une capitale, « . » pour une case noire, une
// espace pour une case vide), son sens d'écriture, et si sa lettre vient du remplissage automatique (ce
// qu'Annuler et Rétablir remettent avec elle).
struct EtatCase {
    QChar contenu = QLatin1Char(' ');
    OrienType sens = flDroite;
    bool duRemplissage = false;
    bool operator==(const EtatCase &autre) const
    {
        return contenu == autre.contenu && sens == autre.sens && duRemplissage == autre.duRemplissage;
    }
    bool operator!=(const EtatCase &autre) const { return !(*this == autre); }
};

// Une case changée par une saisie : son numéro, son état avant et après.
struct ChangementCase {
    std::int32_t numero = 0;
    EtatCase avant;
    EtatCase apres;
};

// Ce qu'une saisie a changé dans la grille, et où était la case active avant et après : de quoi la défaire et
// la refaire.
struct Modification {
    std::vector<ChangementCase> cases;
    std::int32_t caseActiveAvant = 0;
    std::int32_t caseActiveApres = 0;
    bool vide() const { return cases.empty(); }
};

// Les cases qui diffèrent entre deux états de la même grille, dans l'ordre des cases.
Modification Difference(const std::vector<EtatCase> &avant, const std::vector<EtatCase> &apres,
                        std::int32_t caseActiveAvant, std::int32_t caseActiveApres);
