// La fenêtre de la grille : les mots possibles de la zone de la case active et les impasses de la grille,
// calculés en fond à chaque changement, montrés quand ils arrivent.
#include "grille.h"

#include "calculenfond.h"
#include "calquezones.h"
#include "fichierlexique.h"
#include "indexpartage.h"
#include "noyau/zone.h"
#include "panneaumotspossibles.h"

#include <QApplication>

void TForm1::AfficherMotsPossibles(bool visible)
{
    if (menus_.MenuMotsPossibles->isChecked() != visible)
        menus_.MenuMotsPossibles->setChecked(visible); // revient ici par « toggled »
    if (motsPossibles_->isHidden() == visible) {
        motsPossibles_->setVisible(visible);
        QString erreur;
        if (!poste_.garderMotsPossibles(visible, erreur))
            qWarning("%s", qUtf8Printable(erreur));
        if (grille_.existe())
            ReplacerLaGrille();
    }
    if (visible)
        connect(index_, &IndexPartage::pret, this, &TForm1::ActualiserComptes, Qt::UniqueConnection);
    DemanderCroisements();
}

void TForm1::DemanderCroisements(bool pourLAide)
{
    const bool mots = !motsPossibles_->isHidden() || pourLAide,
               impasses = menus_.MenuZonesSansMot->isChecked();
    if (!grille_.existe() || (!mots && !impasses)) {
        if (!grille_.existe())
            motsPossibles_->attendre(QStringLiteral("Aucune grille."));
        return;
    }
    const auto index = index_->actuel();
    if (!index) {
        motsPossibles_->attendre(index_->enConstruction() ? QStringLiteral("Lexique en préparation…")
                                                          : QStringLiteral("Le lexique ne se lit pas."));
        return;
    }
    const LectureNotes &notes = notesSuivies_.actuelles(DossierCommun_);
    calcul_->suivreNotes(notesSuivies_.version(), notes.notes, CheminLexique(DossierCommun_));
    DemandeCroisements d;
    d.index = index;
    d.nbLigs = grille_.nbLigs();
    d.nbCols = grille_.nbCols();
    d.cases = grille_.document().cases;
    d.chifLigs = grille_.reglages().ChifLigs;
    d.chifCols = grille_.reglages().ChifCols;
    d.caseActive = grille_.caseActive();
    d.horizontale = grille_.sensActif() == flDroite || grille_.sensActif() == flGauche;
    d.motsVoulus = mots;
    d.tousLesMots = pourLAide;
    d.impassesVoulues = impasses;
    calcul_->demander(std::move(d));
}

void TForm1::RecevoirCroisements(const ReponseCroisements &reponse)
{
    if (!grille_.existe())
        return;
    auto partagee = std::make_shared<const ReponseCroisements>(reponse);
    // Les mêmes mots reviennent avec les impasses : la liste, peut-être déjà parcourue, ne bouge pas.
    const ReponseCroisements *montree = motsPossibles_->modele().reponse();
    if (!motsPossibles_->isHidden() && (!montree || montree->numero != reponse.numero))
        motsPossibles_->montrer(partagee);
    if (reponse.impassesCalculees) {
        std::vector<QRect> zones, mortes;
        for (const std::int32_t k : reponse.casesSansPossible)
            zones.push_back(Panel1_->rectCase(k));
        for (const std::int32_t k : reponse.casesMortes)
            mortes.push_back(Panel1_->rectCase(k));
        calque_->marquerImpasses(std::move(zones), std::move(mortes));
    }
    reponse_ = std::move(partagee);
}

// Le mot va dans la zone que la réponse a calculée, tant qu'elle est celle de la case active et que ses
// lettres le permettent encore : la réponse à la dernière touche peut n'être pas encore arrivée.
void TForm1::EcrireMotPossible(const QString &mot)
{
    if (!grille_.existe() || VocabulonOuvert() || !reponse_ || reponse_->casesDeLaZone.empty())
        return;
    const std::vector<std::int32_t> zone =
        CasesDeLaZone(grille_.contenu(), grille_.caseActive(), grille_.sensActif());
    if (zone != reponse_->casesDeLaZone || mot.size() != qsizetype(zone.size()))
        return;
    for (std::size_t i = 0; i < zone.size(); ++i)
        if (const QChar c = grille_.cellule(zone[i]).contenu; c.isLetter() && c != mot.at(qsizetype(i)))
            return;
    const Modification m = session_.placerMotDans(mot, reponse_->casesDeLaZone);
    MontrerModification(m);
    ActualiserCommandes();
    RendreLeClavierALaGrille();
    ActualiserComptes();
}

void TForm1::RendreLeClavierALaGrille()
{
    if (const QWidget *f = QApplication::focusWidget(); f && motsPossibles_->isAncestorOf(f))
        setFocus(Qt::OtherFocusReason);
}
