#pragma once

#include "typesgrille.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Ce que la vue de la grille montre en plus des cases du modèle : les cases où le trait du curseur est
// tracé, et les flèches rouges d'un instant. Rien du contenu des cases : la grille seule le tient.
class EtatVue {
public:
    static constexpr std::int64_t DureeFleche = 1500; // ms

    // L'horloge en millisecondes, monotone ; les essais en donnent une qu'ils avancent eux-mêmes.
    using Horloge = std::function<std::int64_t()>;
    EtatVue();
    void choisirHorloge(Horloge horloge) { horloge_ = std::move(horloge); }
    std::int64_t maintenant() const { return horloge_(); }

    // Une nouvelle grille : plus de curseur, plus de flèche.
    void vider();

    void montrerCurseur(std::int32_t n, bool montre);
    bool curseurMontre(std::int32_t n) const;

    // Une flèche de plus sur une case qui en montre déjà une ne repousse pas son échéance : la case revient
    // 1,5 s après la première de la série, avec la dernière flèche jusque-là. Le curseur s'efface dessous.
    void flecher(std::int32_t n, OrienType sens);
    std::optional<OrienType> fleche(std::int32_t n) const;
    // Ce qu'il reste de la flèche d'une case, en ms (0 sans flèche).
    std::int64_t tempsRestant(std::int32_t n) const;
    std::optional<std::int64_t> prochaineEcheance() const;
    // Les cases dont la flèche est échue ; elles ne la montrent plus.
    std::vector<std::int32_t> echoir();

    // La flèche du coin de la grille : le sens qu'elle montre, et celui qu'elle vient de quitter, qu'une
    // repeinte efface de la couleur du fond.
    struct FlecheDuCoin {
        OrienType montree = flGauche;
        OrienType aEffacer = flDroite;
    } coin;

private:
    struct Fleche {
        std::int32_t numero;
        OrienType sens;
        std::int64_t echeance;
    };
    Horloge horloge_;
    // Peu de cases à la fois : une ou deux, le temps d'une flèche.
    std::vector<std::int32_t> curseurs_;
    std::vector<Fleche> fleches_;
};
