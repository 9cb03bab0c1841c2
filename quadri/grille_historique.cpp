// La fenêtre de la grille : Édition › Annuler et Rétablir, sur chaque saisie qui change une case.
#include "grille.h"

#include "noyau/numerotation.h"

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

} // namespace

void TForm1::NoterSaisie(Modification modification)
{
    if (modification.vide())
        return;
    historique_->push(new CommandeSaisie(
        std::move(modification), [this](const Modification &m, bool refaire) { Appliquer(m, refaire); }));
}

void TForm1::Appliquer(const Modification &modification, bool refaire)
{
    if (!TableauCree())
        return;
    Active().Set_Cursor(TCase::TCursorOff);
    grille_.appliquer(modification, refaire);
    MontrerModification(modification);
    Active().Set_Cursor(TCase::TCursorOn);
    FormPaint();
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
