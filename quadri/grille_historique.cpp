// La fenêtre de la grille : Édition › Annuler et Rétablir, sur chaque saisie qui change une case.
#include "grille.h"

#include <QUndoStack>

namespace {
// Une saisie faite : la défaire remet ses cases et la case active d'avant, la refaire celles d'après. Elle ne
// garde que la différence, jamais une case ou une fenêtre.
class CommandeSaisie : public QUndoCommand {
public:
    CommandeSaisie(Modification modification, std::function<void(const Modification &, bool)> appliquer)
        : QUndoCommand(QStringLiteral("la saisie"))
        , modification_(std::move(modification))
        , appliquer_(std::move(appliquer))
    {
    }
    void undo() override { appliquer_(modification_, false); }
    void redo() override
    {
        // La saisie est déjà faite quand elle entre dans l'historique.
        if (faite_) {
            faite_ = false;
            return;
        }
        appliquer_(modification_, true);
    }

private:
    Modification modification_;
    std::function<void(const Modification &, bool)> appliquer_;
    bool faite_ = true;
};

std::uint16_t CodeDuContenu(QChar contenu)
{
    return contenu == QLatin1Char('.') ? 46 : contenu == QLatin1Char(' ') ? 32 : contenu.unicode();
}
} // namespace

std::vector<EtatCase> TForm1::Instantane() const
{
    std::vector<EtatCase> etats;
    etats.reserve(tabCase.size());
    for (const auto &c : tabCase) {
        // Pendant la flèche de 1,5 s, une case noire l'est toujours : son contenu le dit.
        const QString affiche = c->GetAfficher();
        etats.push_back({affiche.isEmpty() ? QLatin1Char(' ') : affiche.at(0), c->GetOrientation()});
    }
    return etats;
}

void TForm1::NoterSaisie(const std::vector<EtatCase> &avant, std::int32_t caseActiveAvant)
{
    Modification m = Difference(avant, Instantane(), caseActiveAvant, CaseActive);
    if (m.vide())
        return;
    historique_->push(
        new CommandeSaisie(std::move(m), [this](const Modification &modification, bool refaire) {
            Appliquer(modification, refaire);
        }));
}

void TForm1::Appliquer(const Modification &modification, bool refaire)
{
    if (!TableauCree)
        return;
    Active().Set_Cursor(TCase::TCursorOff);
    for (const ChangementCase &c : modification.cases) {
        if (c.numero < 0 || std::size_t(c.numero) >= tabCase.size())
            continue;
        TCase &cellule = *tabCase[std::size_t(c.numero)];
        const EtatCase &etat = refaire ? c.apres : c.avant;
        cellule.AddChar(CodeDuContenu(etat.contenu));
        cellule.SetOrientation(etat.sens);
    }
    const std::int32_t active = refaire ? modification.caseActiveApres : modification.caseActiveAvant;
    if (active >= 0 && std::size_t(active) < tabCase.size())
        CaseActive = active;
    Active().Set_Cursor(TCase::TCursorOn);
    FormPaint();
}
