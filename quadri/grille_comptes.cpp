// La fenêtre de la grille : la ligne des comptes des zones de la case active, mise à jour à chaque touche et
// à chaque clic.
#include "grille.h"

#include "indexpartage.h"
#include "noyau/comptes.h"
#include "recherchemasque.h"

#include <QFile>
#include <QLabel>

std::int32_t TForm1::HauteurDesComptes() const
{
    return ligneDesComptes_->isHidden() ? 0 : HauteurLigneDesComptes;
}

QSize TForm1::PlaceDeLaGrille() const
{
    return placeDeLaFenetre_ - QSize(LargeurDuPanneau(), HauteurDesComptes());
}

void TForm1::AfficherComptes(bool visible)
{
    if (MenuComptes->isChecked() != visible)
        MenuComptes->setChecked(visible); // revient ici par « toggled »
    if (ligneDesComptes_->isHidden() != visible)
        return;
    ligneDesComptes_->setVisible(visible);
    if (visible) {
        // Les comptes attendus pendant la construction de l'index arrivent dès qu'il est prêt.
        connect(index_, &IndexPartage::pret, this, &TForm1::ActualiserComptes, Qt::UniqueConnection);
        ActualiserComptes();
    }
    if (TableauCree)
        ReplacerLaGrille();
}

void TForm1::ActualiserComptes()
{
    if (ligneDesComptes_->isHidden())
        return;
    if (!TableauCree) {
        ligneDesComptes_->clear();
        return;
    }
    ContenuGrille contenu{NbLigs, NbCols, {}, {}};
    for (const auto &c : tabCase) {
        contenu.noires.push_back(c->GetFixe());
        contenu.textes.push_back(c->GetAfficher());
    }
    const auto index = index_->actuel();
    const bool attendre = !index && index_->enConstruction();
    ligneDesComptes_->setText(
        TexteDesComptes(ZonesDeLaCaseActive(contenu, CaseActive), [&](const QString &masque) -> qint64 {
            const QByteArray m = masque.toLatin1();
            if (index && index->couvre(m))
                return index->compter(m);
            if (attendre)
                return -1;
            // Un lexique que l'index ne couvre pas se lit, comme pour l'aide.
            QFile lexique;
            QString raison;
            if (!OuvrirLexique(lexique, DossierCommun, raison))
                return -1;
            qint64 nombre = 0;
            const ErreurLecture erreur = ChercherMasque(
                lexique, m, [&](QByteArrayView) { ++nombre; }, 10 + 1 + IndexLexique::LongueurMax);
            return erreur.existe() ? -1 : nombre;
        }));
}
