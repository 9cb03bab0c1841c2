// La fenêtre de la grille : les définitions des lignes et des colonnes, leur panneau et leur historique.
#include "grille.h"

#include "dialogues.h"
#include "fenetreproprietes.h"
#include "panneaumotspossibles.h"

namespace {
// Une définition changée ou confirmée : la défaire remet le texte d'avant et les mots qu'il avait vus, la
// refaire ceux d'après.
bool MemePlace(const GeometrieGrille &a, const GeometrieGrille &b)
{
    // Only these five fields decide; a difference in another one, such as reduction, does not make
    // the cells be rebuilt.
    return a.tCasEcran == b.tCasEcran && a.mG == b.mG && a.mH == b.mH && a.LargeurFrame == b.LargeurFrame &&
           a.HauteurFrame == b.HauteurFrame;
}
} // namespace

// PlaceDeLaGrille takes this width off the window's room. isHidden tells whether a panel was
// explicitly hidden, so a panel counts even while the window itself is not on screen yet.
std::int32_t TForm1::LargeurDuPanneau() const
{
    return (panneau_->isHidden() ? 0 : LargeurPanneauDefinitions) +
           (motsPossibles_->isHidden() ? 0 : LargeurPanneauMotsPossibles);
}

void TForm1::AfficherDefinitions(bool visible)
{
    if (menus_.MenuDefinitions->isChecked() != visible)
        menus_.MenuDefinitions->setChecked(visible); // revient ici par « toggled »
    // After setChecked, the nested call has already done the work: for visible = true, isHidden()
    // is now false, which differs from true, and the outer call stops here.
    if (panneau_->isHidden() != visible)
        return;
    if (!visible)
        panneau_->validerEdition();
    panneau_->setVisible(visible);
    if (grille_.existe())
        ReplacerLaGrille();
}

void TForm1::ReplacerLaGrille()
{
    // Refreshed first, because PlaceDeLaGrille below subtracts the panels and the counts line from
    // this value.
    placeDeLaFenetre_ = PlaceDeLaFenetre();
    if (MemePlace(GeometrieVoulue(), Geo_)) {
        // One side too long is enough: a frame 700 wide in a room of 640 scrolls even if its
        // height fits.
        Defiler(Geo_.LargeurFrame > PlaceDeLaGrille().width() ||
                Geo_.HauteurFrame > PlaceDeLaGrille().height());
    } else {
        // Les cases changent de taille : elles sont refaites, montrant la même grille, la même case active.
        PoserLesCases();
        MontrerToutesLesCases();
        Active().Set_Cursor(TCase::TCursorOn);
    }
    AjusterLaFenetre();
}

void TForm1::MontrerLesDefinitions()
{
    panneau_->afficher(grille_.definitionsH(), grille_.definitionsV(), grille_.reglages().ChifLigs,
                       grille_.reglages().ChifCols);
    MontrerLesMotsDesDefinitions();
    // Cells are numbered row by row: with 10 columns, cell 23 is row 2, column 3, both from 0. The
    // test on nbCols avoids a division by zero.
    if (grille_.existe() && grille_.nbCols() > 0)
        panneau_->suivre(grille_.caseActive() / grille_.nbCols(), grille_.caseActive() % grille_.nbCols(),
                         grille_.sensActif() == flDroite || grille_.sensActif() == flGauche);
}

void TForm1::ChangerDefinition(RepereDefinition repere, const QString &texte)
{
    // Without a step from the session, neither the grid nor the panel is touched.
    if (const std::optional<PasDefinition> pas = session_.changerDefinition(repere, texte)) {
        EcrireDefinition(repere, pas->apres);
        ActualiserCommandes();
    }
}

void TForm1::ModifierProprietes()
{
    if (!grille_.existe())
        return;
    FenetreProprietes fenetre(this, grille_.proprietes());
    if (dialogues_.executer(fenetre) == ResultatOk)
        ChangerProprietes(fenetre.proprietes());
}

void TForm1::ChangerProprietes(const ProprietesGrille &proprietes)
{
    if (session_.changerProprietes(proprietes))
        ActualiserCommandes();
}

void TForm1::EcrireDefinition(RepereDefinition repere, const DefinitionVue &definition)
{
    // The grid comes first, since the words shown last are read back from it.
    grille_.remettreDefinition(repere, definition);
    panneau_->changerTexte(repere, definition.texte);
    MontrerLesMotsDesDefinitions();
}

void TForm1::ConfirmerDefinition(RepereDefinition repere)
{
    // The text goes back unchanged through the same path as an edit.
    if (grille_.aRevoir(repere))
        ChangerDefinition(repere, grille_.definition(repere));
}

void TForm1::MontrerLesMotsDesDefinitions()
{
    if (!grille_.existe())
        return;
    for (const bool horizontale : {true, false}) {
        // The position in the list serves as the row or column number of the definition.
        const std::vector<MotsDUneDefinition> mots = grille_.motsDesDefinitions(horizontale);
        for (std::size_t rang = 0; rang < mots.size(); ++rang)
            panneau_->montrerMots({horizontale, std::int32_t(rang)}, mots[rang].mots, mots[rang].aRevoir,
                                  mots[rang].desaccord);
    }
}

void TForm1::PrendreDefinitionEnCours()
{
    panneau_->prendreEdition();
}

void TForm1::ValiderDefinitionEnCours()
{
    panneau_->validerEdition();
}
