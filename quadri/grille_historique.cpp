// La fenêtre de la grille : Édition › Annuler et Rétablir, sur chaque saisie qui change une case.
#include "grille.h"

#include "noyau/numerotation.h"

void TForm1::AnnulerSaisie()
{
    if (!grille_.existe())
        return;
    const bool curseur = Panel1_->etat().curseurMontre(grille_.caseActive());
    Active().Set_Cursor(TCase::TCursorOff);
    MontrerLesPas(session_.annuler(), curseur);
}

void TForm1::RetablirSaisie()
{
    if (!grille_.existe())
        return;
    const bool curseur = Panel1_->etat().curseurMontre(grille_.caseActive());
    Active().Set_Cursor(TCase::TCursorOff);
    MontrerLesPas(session_.retablir(), curseur);
}

// Des cases défaites ou refaites : le curseur revient sur la case active ; une définition ou les propriétés
// seules le laissent comme il était.
void TForm1::MontrerLesPas(const std::vector<PasEdition> &pas, bool curseurAvant)
{
    bool cases = false;
    for (const PasEdition &p : pas) {
        if (const auto *m = std::get_if<Modification>(&p)) {
            MontrerModification(*m);
            cases = true;
        } else if (const auto *d = std::get_if<PasDefinition>(&p)) {
            panneau_->changerTexte(d->repere, grille_.definition(d->repere));
            MontrerLesMotsDesDefinitions();
        }
    }
    Active().Set_Cursor(cases || curseurAvant);
    if (cases)
        FormPaint();
    ActualiserCommandes();
}

void TForm1::MontrerCase(std::int32_t n)
{
    Panel1_->repeindreCase(n);
}

void TForm1::MontrerToutesLesCases()
{
    for (std::int32_t n = 0; n < grille_.nombreDeCases() && std::size_t(n) < tabCase_.size(); ++n)
        MontrerCase(n);
    MontrerLesMotsDesDefinitions();
}

void TForm1::MontrerModification(const Modification &modification)
{
    for (const ChangementCase &c : modification.cases)
        if (c.numero >= 0 && c.numero < grille_.nombreDeCases() && std::size_t(c.numero) < tabCase_.size())
            MontrerCase(c.numero);
    if (!modification.vide())
        MontrerLesMotsDesDefinitions();
}
