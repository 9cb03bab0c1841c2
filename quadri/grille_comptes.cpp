// La fenêtre de la grille : la ligne des comptes des zones de la case active, mise à jour à chaque touche et
// à chaque clic.
#include "grille.h"

#include "calquezones.h"
#include "indexpartage.h"
#include "notesmots.h"
#include "noyau/comptes.h"
#include "recherchemasque.h"

#include <QFile>
#include <QLabel>

// Une grille étroite ne laisse pas la place d'une ligne : les comptes passent sur deux, et la hauteur, prise
// sur les plus longs comptes possibles de la grille, ne bouge pas d'une touche à l'autre.
std::int32_t TForm1::HauteurDesComptes() const
{
    if (ligneDesComptes_->isHidden())
        return 0;
    const QString plusLong =
        QStringLiteral("Horizontal : %1 — 999 999 mots · Vertical : %2 — 999 999 mots")
            .arg(QString(grille_.nbCols(), QLatin1Char('W')), QString(grille_.nbLigs(), QLatin1Char('W')));
    const QMargins marges = ligneDesComptes_->contentsMargins();
    const int largeur = std::max(1, Geo_.LargeurFrame + LargeurDuPanneau() - marges.left() - marges.right());
    const QRect place =
        ligneDesComptes_->fontMetrics().boundingRect(QRect(0, 0, largeur, 10000), Qt::TextWordWrap, plusLong);
    return std::max(HauteurLigneDesComptes, place.height() + 6);
}

QSize TForm1::PlaceDeLaGrille() const
{
    return placeDeLaFenetre_ - QSize(LargeurDuPanneau(), HauteurDesComptes());
}

void TForm1::AfficherComptes(bool visible)
{
    if (menus_.MenuComptes->isChecked() != visible)
        menus_.MenuComptes->setChecked(visible); // revient ici par « toggled »
    if (ligneDesComptes_->isHidden() != visible)
        return;
    ligneDesComptes_->setVisible(visible);
    ligneDesComptes_->setFixedHeight(std::max(1, HauteurDesComptes()));
    if (visible) {
        // Les comptes attendus pendant la construction de l'index arrivent dès qu'il est prêt.
        connect(index_, &IndexPartage::pret, this, &TForm1::ActualiserComptes, Qt::UniqueConnection);
        ActualiserComptes();
    }
    if (grille_.existe())
        ReplacerLaGrille();
}

void TForm1::AfficherZonesSansMot(bool visible)
{
    if (menus_.MenuZonesSansMot->isChecked() != visible)
        menus_.MenuZonesSansMot->setChecked(visible); // revient ici par « toggled »
    calque_->setVisible(visible);
    if (visible)
        connect(index_, &IndexPartage::pret, this, &TForm1::ActualiserComptes, Qt::UniqueConnection);
    ActualiserComptes();
}

void TForm1::ActualiserComptes()
{
    const bool comptes = !ligneDesComptes_->isHidden(), marques = menus_.MenuZonesSansMot->isChecked();
    DemanderCroisements();
    if (!grille_.existe()) {
        ligneDesComptes_->clear();
        calque_->marquer({});
        calque_->marquerImpasses({}, {});
        return;
    }
    if (!comptes && !marques)
        return;
    const ContenuGrille contenu = grille_.contenu();
    const auto index = index_->actuel();
    // Un mot banni ne compte pas : le remplissage ne le prendra jamais.
    const CarteNotes &notes = notesSuivies_.actuelles(DossierCommun_).notes;
    const auto sansLesBannis = [&](const QString &masque, qint64 compte) -> qint64 {
        if (compte <= 0 || notes.empty())
            return compte;
        return compte - BannisDuMasque(notes, masque, [&](const QByteArray &mot) {
                   return !index || RangDuMot(*index, mot) >= 0;
               });
    };
    const auto parLIndex = [&](const QString &masque) -> qint64 {
        const QByteArray m = masque.toLatin1();
        return index && index->couvreLesMots(m) ? sansLesBannis(masque, index->compter(m)) : -1;
    };
    if (marques) {
        // Toutes les zones à chaque touche : seul l'index est assez rapide ; sans lui, rien n'est marqué.
        const std::vector<bool> mortes = CasesDesZonesSansMot(contenu, parLIndex);
        std::vector<QRect> cases;
        for (std::size_t k = 0; k < mortes.size(); ++k)
            if (mortes[k])
                cases.push_back(Panel1_->rectCase(std::int32_t(k)));
        calque_->marquer(std::move(cases));
    }
    if (!comptes)
        return;
    const bool attendre = !index && index_->enConstruction();
    ligneDesComptes_->setText(TexteDesComptes(
        ZonesDeLaCaseActive(contenu, grille_.caseActive()), [&](const QString &masque) -> qint64 {
            const qint64 compte = parLIndex(masque);
            if (compte >= 0 || attendre)
                return compte;
            // Un lexique que l'index ne couvre pas se lit, comme pour l'aide.
            QFile lexique;
            QString raison;
            if (!OuvrirLexique(lexique, DossierCommun_, raison))
                return -1;
            // Une ligne dont le mot ne s'accorde pas à son nombre ne compte pas : le remplissage ne la prend
            // pas.
            qint64 nombre = 0;
            LignesEcartees ecartees;
            const ErreurLecture erreur = ChercherMasque(
                lexique, masque.toLatin1(), [&](QByteArrayView) { ++nombre; }, IndexLexique::LongueurMaxLigne,
                &ecartees);
            return erreur.existe() ? -1 : sansLesBannis(masque, nombre);
        }));
}
