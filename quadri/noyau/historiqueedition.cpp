/*
 * Steps sit in one list with a cursor, rang_; undoing and redoing only move it and hand back
 * changes for the caller to apply.
 */
#include "historiqueedition.h"

void HistoriqueEdition::noter(PasEdition pas)
{
    if (groupesOuverts_ > 0 && groupeCommence_) {
        pas_.back().push_back(std::move(pas));
        return;
    }
    // With three steps and one undone, rang_ is 2: the third is dropped before the new one is
    // added.
    pas_.resize(rang_);
    pas_.push_back({std::move(pas)});
    rang_ = pas_.size();
    groupeCommence_ = groupesOuverts_ > 0;
}

void HistoriqueEdition::ouvrirGroupe()
{
    // Nested groups join the outermost one's single step.
    if (groupesOuverts_++ == 0)
        groupeCommence_ = false;
}

void HistoriqueEdition::fermerGroupe()
{
    if (groupesOuverts_ > 0 && --groupesOuverts_ == 0)
        groupeCommence_ = false;
}

std::vector<PasEdition> HistoriqueEdition::annuler()
{
    if (!peutAnnuler())
        return {};
    const std::vector<PasEdition> &pas = pas_[--rang_];
    return {pas.rbegin(), pas.rend()};
}

std::vector<PasEdition> HistoriqueEdition::retablir()
{
    if (!peutRetablir())
        return {};
    return pas_[rang_++];
}

void HistoriqueEdition::vider()
{
    pas_.clear();
    rang_ = 0;
    groupesOuverts_ = 0;
    groupeCommence_ = false;
}
