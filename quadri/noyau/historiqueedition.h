#pragma once

#include "definitions.h"
#include "document.h"
#include "historique.h"

#include <variant>
#include <vector>

// Une définition changée, d'un pas : avant et après, mots vus compris.
struct PasDefinition {
    RepereDefinition repere;
    DefinitionVue avant;
    DefinitionVue apres;
};

// Le titre et l'auteur changés, d'un pas.
struct PasProprietes {
    ProprietesGrille avant;
    ProprietesGrille apres;
};

using PasEdition = std::variant<Modification, PasDefinition, PasProprietes>;

// Édition › Annuler et Rétablir, sans fenêtre : chaque pas garde ce qui a changé, jamais une case ni une
// fenêtre. Un groupe (les deux lettres de « œ ») se défait d'un coup.
class HistoriqueEdition {
public:
    // Un changement déjà fait entre dans l'historique ; ce qui était à rétablir est perdu.
    void noter(PasEdition pas);
    void ouvrirGroupe();
    void fermerGroupe();

    bool peutAnnuler() const { return rang_ > 0; }
    bool peutRetablir() const { return rang_ < pas_.size(); }
    // Le nombre de pas gardés, à annuler et à rétablir.
    int nombre() const { return int(pas_.size()); }
    // Les changements du pas, dans l'ordre où les appliquer : à l'envers pour annuler ; vide s'il n'y en a
    // pas.
    std::vector<PasEdition> annuler();
    std::vector<PasEdition> retablir();
    void vider();

private:
    std::vector<std::vector<PasEdition>> pas_;
    std::size_t rang_ = 0; // les pas avant lui sont faits
    int groupesOuverts_ = 0;
    bool groupeCommence_ = false;
};
