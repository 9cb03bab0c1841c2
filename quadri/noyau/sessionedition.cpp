/*
 * Joins the edited grid, its undo history, the rectangular selection and the rescue copy behind
 * one set of editing calls. An edit goes to grille_, which hands back what changed; that change is
 * noted in historique_, and undo or redo replays the noted steps on the same grid. A definition
 * still being typed stays in enCours_, outside the grid, and is merged only into the copy made by
 * documentAffiche, which also feeds the rescue file. The mask search and placerMot share zone_, so
 * the search comes before the placement.
 */
#include "sessionedition.h"

#include "fichierordinaire.h"
#include "zone.h"

#include <algorithm>

void SessionEdition::commencer(const DocumentGrille &document, const QString &nomDocument, bool enregistree)
{
    grille_.commencer(document, nomDocument, enregistree);
    // The noted steps and the selected cell numbers belong to the previous grid, and would hit
    // wrong cells if replayed or used on this one.
    historique_.vider();
    oublierSelection();
}

void SessionEdition::selectionner(std::int32_t depuis, std::int32_t jusqua)
{
    const std::int32_t nbCols = grille_.nbCols(), cases = grille_.nombreDeCases();
    // The nbCols test also protects the divisions below. An invalid end drops the current
    // selection instead of keeping it.
    if (!grille_.existe() || nbCols <= 0 || depuis < 0 || jusqua < 0 || depuis >= cases || jusqua >= cases) {
        oublierSelection();
        return;
    }
    // The two ends are kept in the order given, because the rectangle no longer tells which corner
    // was the start.
    departSelection_ = depuis;
    boutSelection_ = jusqua;
    const std::int32_t c1 = depuis % nbCols, l1 = depuis / nbCols, c2 = jusqua % nbCols, l2 = jusqua / nbCols;
    // Sorting the coordinates lets the selection run in either direction: with 10 columns, 27 to
    // 12 gives (7,2) and (2,1), hence corners (2,1) and (7,2), both included, or 6 by 2 cells.
    selection_ =
        QRect(QPoint(std::min(c1, c2), std::min(l1, l2)), QPoint(std::max(c1, c2), std::max(l1, l2)));
}

void SessionEdition::etendreSelection(OrienType sens)
{
    if (!grille_.existe() || grille_.nombreDeCases() == 0)
        return;
    // Without a selection, the active cell becomes both ends and the move still applies, so the
    // first call already covers two cells unless the edge blocks it.
    if (selection_.isEmpty() || departSelection_ < 0 || boutSelection_ < 0)
        departSelection_ = boutSelection_ = grille_.caseActive();
    const std::int32_t nbCols = grille_.nbCols(), nbLigs = grille_.nbLigs();
    std::int32_t ligne = boutSelection_ / nbCols, colonne = boutSelection_ % nbCols;
    // Clamping keeps the moving end on its own row or column: with 10 columns, going right from
    // cell 19 stays on 19 and does not wrap to 20.
    switch (sens) {
    case flGauche: colonne = std::max(0, colonne - 1); break;
    case flDroite: colonne = std::min(nbCols - 1, colonne + 1); break;
    case flHaut: ligne = std::max(0, ligne - 1); break;
    case flBas: ligne = std::min(nbLigs - 1, ligne + 1); break;
    }
    // The start stays fixed, so moving the other end back towards it shrinks the rectangle.
    selectionner(departSelection_, ligne * nbCols + colonne);
}

void SessionEdition::oublierSelection()
{
    selection_ = QRect();
    departSelection_ = boutSelection_ = -1;
}

bool SessionEdition::dansLaSelection(std::int32_t n) const
{
    const std::int32_t nbCols = grille_.nbCols();
    // nbCols is tested before the modulo, which would otherwise divide by zero on an empty grid.
    return !selection_.isEmpty() && nbCols > 0 && selection_.contains(n % nbCols, n / nbCols);
}

Modification SessionEdition::effacerSelection()
{
    if (!grille_.existe() || selection_.isEmpty())
        return {};
    std::vector<std::int32_t> aVider;
    // Only cells holding a letter are collected, and they are emptied in a single call so that the
    // whole deletion is noted as one step.
    for (std::int32_t n = 0; n < grille_.nombreDeCases(); ++n)
        if (dansLaSelection(n) && grille_.cellule(n).contenu.isLetter())
            aVider.push_back(n);
    Modification m = grille_.viderCases(aVider);
    noter(m);
    return m;
}

Modification SessionEdition::toucher(std::uint16_t code)
{
    Modification m = grille_.toucher(code);
    noter(m);
    return m;
}

std::optional<PasDefinition> SessionEdition::changerDefinition(RepereDefinition repere, const QString &texte)
{
    const std::optional<DefinitionVue> avant = grille_.changerDefinition(repere, texte);
    if (!avant)
        return std::nullopt;
    // The new state is read back from the grid rather than taken from texte, so a redo restores
    // what the grid really held.
    PasDefinition pas{repere, *avant, grille_.definitionVue(repere)};
    noter(pas);
    return pas;
}

Modification SessionEdition::tournerSens(std::int32_t n)
{
    if (!grille_.existe() || n < 0 || n >= grille_.nombreDeCases())
        return {};
    const OrienType sens = grille_.cellule(n).sens;
    // Either horizontal direction turns to down, and any other turns to right: flGauche gives
    // flBas, flHaut gives flDroite.
    Modification m =
        grille_.ecrireCase(n, CodeDeLaFleche(sens == flDroite || sens == flGauche ? flBas : flDroite));
    noter(m);
    return m;
}

bool SessionEdition::changerProprietes(const ProprietesGrille &proprietes)
{
    const std::optional<ProprietesGrille> avant = grille_.changerProprietes(proprietes);
    if (avant)
        noter(PasProprietes{*avant, proprietes});
    return avant.has_value();
}

void SessionEdition::noter(Modification modification)
{
    // An empty change is not noted, as it would leave an undo step that does nothing.
    if (!modification.vide())
        historique_.noter(std::move(modification));
}

// Definition and property steps arrive here by conversion to PasEdition; a Modification picks the
// other overload, with its test for emptiness.
void SessionEdition::noter(PasEdition pas)
{
    historique_.noter(std::move(pas));
}

namespace {
// Un pas appliqué à la grille, dans un sens ou dans l'autre.
void Appliquer(GrilleEditee &grille, const PasEdition &pas, bool refaire)
{
    // Works on the grid directly, without going through noter, so that replaying a step does not
    // record it again.
    if (const auto *m = std::get_if<Modification>(&pas))
        grille.appliquer(*m, refaire);
    else if (const auto *d = std::get_if<PasDefinition>(&pas))
        grille.remettreDefinition(d->repere, refaire ? d->apres : d->avant);
    else if (const auto *p = std::get_if<PasProprietes>(&pas))
        grille.changerProprietes(refaire ? p->apres : p->avant);
}
} // namespace

std::vector<PasEdition> SessionEdition::annuler()
{
    std::vector<PasEdition> pas = historique_.annuler();
    for (const PasEdition &p : pas)
        Appliquer(grille_, p, false);
    return pas;
}

std::vector<PasEdition> SessionEdition::retablir()
{
    std::vector<PasEdition> pas = historique_.retablir();
    for (const PasEdition &p : pas)
        Appliquer(grille_, p, true);
    return pas;
}

void SessionEdition::ecrireDefinition(const QString &texte)
{
    if (enCours_)
        enCours_->texte = texte;
}

DocumentGrille SessionEdition::documentAffiche() const
{
    DocumentGrille document = grille_.document();
    if (enCours_) {
        QStringList &definitions =
            enCours_->repere.horizontale ? document.definitionsH : document.definitionsV;
        // A rank outside the list leaves the copy as it is.
        if (enCours_->repere.rang >= 0 && enCours_->repere.rang < definitions.size())
            definitions[enCours_->repere.rang] = enCours_->texte;
    }
    return document;
}

Enregistrement SessionEdition::preparerEnregistrement(const QString &nom) const
{
    if (const QString refus = RefusNonOrdinaire(nom); !refus.isEmpty())
        return {
            {},
            QStringLiteral("La grille n'a pas pu être enregistrée : %1\nLa grille affichée n'est pas perdue.")
                .arg(refus)};
    // Takes the grid's own document, not documentAffiche: text still held in enCours_ is absent
    // from these bytes. Nothing is written here, and a refusal comes back as empty contents with a
    // reason.
    Enregistrement e{EcrireDocument(grille_.document()), {}};
    // Un document que la lecture refuserait n'est pas écrit : rien ne se perd à la réouverture.
    if (const QString tropGrand = RefusDeLaTaille(e.contenu.size()); !tropGrand.isEmpty())
        return {{},
                QStringLiteral("La grille n'a pas pu être enregistrée : %1.\nRaccourcissez la définition en "
                               "cause ; la grille affichée n'est pas perdue.")
                    .arg(tropGrand)};
    return e;
}

void SessionEdition::enregistree(const QString &nom)
{
    // To be called only once the file is really written, since the rescue copy goes away here.
    grille_.marquerEnregistree(nom);
    effacerSecours();
}

QString SessionEdition::rechercherMasque(std::int32_t axe, std::int32_t sens)
{
    return RechercherMasque(grille_.contenu(), grille_.caseActive(), axe, sens, zone_);
}

Modification SessionEdition::placerMot(const QString &mot)
{
    Modification m = grille_.placerMot(mot, zone_);
    noter(m);
    return m;
}

Modification SessionEdition::placerMotDans(const QString &mot, const std::vector<std::int32_t> &cases)
{
    if (!grille_.existe() || mot.size() != qsizetype(cases.size()))
        return {};
    // The word is spread over a string as long as the grid, with dots elsewhere: "SEL" on cells 4,
    // 14 and 24 puts S, E and L at those positions. Cells outside the grid are skipped.
    QString lettres(grille_.nombreDeCases(), QLatin1Char('.'));
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (cases[i] >= 0 && cases[i] < grille_.nombreDeCases())
            lettres[cases[i]] = mot.at(qsizetype(i));
    Modification m = grille_.remplir(lettres, false);
    noter(m);
    return m;
}

Modification SessionEdition::poserRemplissage(const QString &cases)
{
    Modification m = grille_.remplir(cases);
    noter(m);
    // Remembers the cells as the grid holds them after filling, not the string received.
    remplissage_.dernier = grille_.document().cases;
    return m;
}

Modification SessionEdition::effacerRemplissage()
{
    Modification m = grille_.effacerRemplissage();
    noter(m);
    return m;
}

QString SessionEdition::garderSecours(const QDateTime &heure)
{
    if (!grille_.existe() || !grille_.modifiee()) {
        effacerSecours();
        return {};
    }
    // Includes the definition being typed, so that a crash does not lose it.
    const DocumentGrille document = documentAffiche();
    const QByteArray contenu = EcrireDocument(document);
    // Unchanged contents are not rewritten, even if heure differs.
    if (secours_.existe() && contenu == dernierSecours_)
        return {};
    QString raison;
    // A failure leaves dernierSecours_ untouched, so later calls try again, silently once the
    // message has been given.
    if (secours_.ecrire(document, grille_.nomDocument(), heure, raison)) {
        dernierSecours_ = contenu;
        return {};
    }
    // Dit une fois : la grille affichée, elle, n'est pas touchée, ni la grille de secours d'avant.
    if (secoursSignale_)
        return {};
    secoursSignale_ = true;
    return QStringLiteral(
               "La grille de secours n'a pas pu être écrite : %1.\nEn cas de panne, le travail fait "
               "depuis le dernier enregistrement serait perdu : enregistrez la grille.")
        .arg(raison);
}

void SessionEdition::effacerSecours()
{
    secours_.effacer();
    // Forgotten along with the file, so the next comparison does not rely on a copy that is gone.
    dernierSecours_.clear();
}
