/*
 * Keeps the state of the grid being edited: cells, active cell, definitions, properties and a
 * snapshot of what was last saved. commencer loads a document and has to come first, since the
 * editing operations do nothing while no grid exists. Cell edits copy the states beforehand,
 * change the cells, and return the difference, which appliquer can replay in either direction.
 * Definitions follow a separate path: the words each one was written for are stored beside it, and
 * comparing them with the words now in the grid tells whether it needs another look.
 */
#include "grilleeditee.h"

#include "deplacements.h"
#include "partiesdefinition.h"

#include <algorithm>

void GrilleEditee::commencer(const DocumentGrille &document, const QString &nomDocument, bool enregistree)
{
    existe_ = true;
    reglages_ = document.reglages;
    const std::size_t nombre = std::size_t(reglages_.NbLigs) * std::size_t(reglages_.NbCols);
    cases_.assign(nombre, CaseEditee{});
    // The document's text may be shorter or longer than the grid: extra characters are ignored and
    // missing ones leave default cells. Anything other than A to Z or a dot becomes a space.
    for (std::size_t k = 0; k < nombre && qsizetype(k) < document.cases.size(); ++k) {
        const QChar c = document.cases.at(qsizetype(k));
        cases_[k].contenu = (c == QLatin1Char('.') || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
                                ? c
                                : QLatin1Char(' ');
        cases_[k].noire = c == QLatin1Char('.');
    }
    caseActive_ = 0;
    definitionsH_ = document.definitionsH;
    definitionsV_ = document.definitionsV;
    // One entry per row and per column, so that the size checks in changerDefinition and
    // remettreDefinition match the grid.
    definitionsH_.resize(reglages_.NbLigs);
    definitionsV_.resize(reglages_.NbCols);
    lignesInconnues_ = document.lignesInconnues;
    partiesH_ = document.partiesH;
    partiesV_ = document.partiesV;
    // Les mots vus par chaque définition : ceux que le document garde pour une définition à revoir, ceux de
    // la grille pour les autres.
    const QString lues = document.cases;
    for (bool horizontale : {true, false}) {
        QStringList &vus = horizontale ? vusH_ : vusV_;
        const QStringList &revoir = horizontale ? document.revoirH : document.revoirV;
        vus.clear();
        for (std::int32_t rang = 0; rang < (horizontale ? reglages_.NbLigs : reglages_.NbCols); ++rang) {
            const QString gardes = revoir.value(rang);
            vus << (gardes.isEmpty()
                        ? MotsDuRepere(lues, reglages_.NbLigs, reglages_.NbCols, {horizontale, rang})
                        : gardes);
        }
    }
    proprietes_ = {document.titre, document.auteur, document.tailleCaseMm};
    nomDocument_ = nomDocument;
    // The snapshot comes last because etat() reads the cells, definitions, seen words and
    // properties set above. Without one, modifiee() answers true from the start.
    enregistre_.reset();
    if (enregistree)
        enregistre_ = etat();
}

// Resets the whole object by assigning a fresh one, so a newly added field is cleared too unless
// it is saved here like the settings and the symmetry.
void GrilleEditee::abandonner()
{
    const ReglagesGrille derniers = reglages_;
    const Symetrie symetrie = symetrie_;
    *this = GrilleEditee();
    reglages_ = derniers;
    symetrie_ = symetrie;
}

OrienType GrilleEditee::sensActif() const
{
    // Without cells there is nothing to index, hence the fixed answer.
    return cases_.empty() ? flDroite : cases_[std::size_t(caseActive_)].sens;
}

QString GrilleEditee::definition(RepereDefinition repere) const
{
    // value() returns an empty string for a rank outside the list, so no bounds check is needed.
    return (repere.horizontale ? definitionsH_ : definitionsV_).value(repere.rang);
}

DocumentGrille GrilleEditee::document() const
{
    DocumentGrille d{reglages_,          {},
                     definitionsH_,      definitionsV_,
                     lignesInconnues_,   proprietes_.titre,
                     proprietes_.auteur, proprietes_.tailleCaseMm};
    // The cells must be written before the two review lists, which are computed from that text.
    d.cases = casesEcrites();
    d.revoirH = aRevoirDans(true, d.cases);
    d.revoirV = aRevoirDans(false, d.cases);
    d.partiesH = partiesH_;
    d.partiesV = partiesV_;
    return d;
}

ContenuGrille GrilleEditee::contenu() const
{
    ContenuGrille g{reglages_.NbLigs, reglages_.NbCols, {}, {}};
    g.noires.reserve(cases_.size());
    g.textes.reserve(cases_.size());
    for (const CaseEditee &c : cases_) {
        g.noires.push_back(c.noire);
        g.textes.push_back(QString(c.contenu));
    }
    return g;
}

// The black flag is not part of EtatCase; appliquer rebuilds it from the dot in the content.
std::vector<EtatCase> GrilleEditee::etats() const
{
    std::vector<EtatCase> e;
    e.reserve(cases_.size());
    for (const CaseEditee &c : cases_)
        e.push_back({c.contenu, c.sens, c.duRemplissage});
    return e;
}

// The saved snapshot and the current state are compared in this form. Directions, the active cell
// and the origin of letters are left out, so moving around or turning an arrow does not make the
// grid count as modified.
GrilleEditee::Etat GrilleEditee::etat() const
{
    const QString cases = casesEcrites();
    return {cases,
            definitionsH_,
            definitionsV_,
            proprietes_,
            aRevoirDans(true, cases),
            aRevoirDans(false, cases)};
}

bool GrilleEditee::modifiee() const
{
    // Compares contents instead of keeping a flag: undoing back to the saved state makes the grid
    // unmodified again.
    return existe_ && (!enregistre_ || !(*enregistre_ == etat()));
}

void GrilleEditee::marquerEnregistree(const QString &nomDocument)
{
    if (!existe_)
        return;
    nomDocument_ = nomDocument;
    enregistre_ = etat();
}

// Call it after the change: the states read here are the "after" side, and avant must have been
// taken by etats() before it.
Modification GrilleEditee::depuis(const std::vector<EtatCase> &avant, std::int32_t caseActiveAvant) const
{
    return Difference(avant, etats(), caseActiveAvant, caseActive_);
}

// Ce que fait une touche à une case, comme la case le veut : elle cesse de compter comme noire, puis une
// lettre s'y écrit, « . » la noircit, l'espace la vide, une flèche tourne son sens ; le reste n'y change
// rien.
void GrilleEditee::ecrire(std::int32_t n, std::uint16_t code)
{
    CaseEditee &c = cases_[std::size_t(n)];
    // Une flèche ne s'affiche qu'un instant : la case noire le redevient après elle.
    if (EstUneFleche(code)) {
        c.sens = SensDeLaFleche(code);
        return;
    }
    c.noire = false;
    // Une lettre tapée, même celle que la case portait, est au verbicruciste ; une touche sans rôle n'écrit
    // rien et laisse la lettre à qui l'avait écrite.
    if (code == 32) {
        c.contenu = QLatin1Char(' ');
        c.duRemplissage = false;
    } else if (code == 46 || code == 110 || code == 190) {
        c.contenu = QLatin1Char('.');
        c.noire = true;
        c.duRemplissage = false;
    } else if (code >= 65 && code <= 90) {
        c.contenu = QLatin1Char(char(code));
        c.duRemplissage = false;
    }
}

Modification GrilleEditee::toucher(std::uint16_t code)
{
    if (!existe_ || cases_.empty())
        return {};
    // Taken before dispatching, since all three branches may change both the cells and the active
    // cell.
    const std::vector<EtatCase> avant = etats();
    const std::int32_t caseActiveAvant = caseActive_;
    switch (code) {
    case 9: tabulation(); break;
    case 8: retourArriere(); break;
    default: toucheGenerale(code); break;
    }
    return depuis(avant, caseActiveAvant);
}

void GrilleEditee::toucheGenerale(std::uint16_t code)
{
    // Read before ecrire, which clears the black flag for any key but an arrow.
    const bool etaitNoire = cases_[std::size_t(caseActive_)].noire;
    ecrire(caseActive_, code);
    suivreLaSymetrie(caseActive_, etaitNoire);
    const CaseEditee &active = cases_[std::size_t(caseActive_)];
    // Read after ecrire, so that an arrow just typed already decides which way to move. The cell
    // reached then inherits this direction, which lets a word be typed without choosing it again.
    const OrienType sens = active.sens;
    // Une flèche sur une case vide tourne seulement le sens ; ailleurs elle avance aussi.
    if (EstUneFleche(code) && active.contenu == QLatin1Char(' '))
        return;
    if (const Destination d = CaseEnAvant(caseActive_, sens, nbLigs(), nbCols())) {
        caseActive_ = *d;
        cases_[std::size_t(caseActive_)].sens = sens;
    }
}

// Une case noire posée noircit sa partenaire ; une case noire vidée ou écrite vide sa partenaire noire. Une
// touche sans rôle, qui laisse la case peinte en noir, ne compte pas comme ôtée.
void GrilleEditee::suivreLaSymetrie(std::int32_t n, bool etaitNoire)
{
    const CaseEditee &c = cases_[std::size_t(n)];
    const std::optional<std::int32_t> partenaire = CasePartenaire(symetrie_, n, nbLigs(), nbCols());
    // A cell that is its own partner has already been written.
    if (!partenaire || *partenaire == n)
        return;
    CaseEditee &autre = cases_[std::size_t(*partenaire)];
    // Blackening replaces whatever letter the partner held. The other branch only empties a
    // partner that is black, so letters there survive.
    if (!etaitNoire && c.noire) {
        autre.contenu = QLatin1Char('.');
        autre.noire = true;
        autre.duRemplissage = false;
    } else if (etaitNoire && !c.noire && c.contenu != QLatin1Char('.') && autre.noire) {
        autre.contenu = QLatin1Char(' ');
        autre.noire = false;
    }
}

void GrilleEditee::retourArriere()
{
    // Kept aside because the active cell may change below, and the cell reached must take over
    // this direction.
    const OrienType sens = sensActif();
    CaseEditee &active = cases_[std::size_t(caseActive_)];
    // A letter under the cursor is emptied on the spot; from an empty or black cell, the previous
    // one is emptied instead. With A, B and an empty active cell in a row, the first press moves
    // to B and empties it, the second moves to A and empties it.
    if (active.contenu != QLatin1Char(' ') && !active.noire) {
        ecrire(caseActive_, 32);
    } else {
        // On ne recule jamais sur une case noire, et on ne la vide pas.
        const Destination d = CaseEnArriere(caseActive_, sens, nbLigs(), nbCols());
        if (d && !cases_[std::size_t(*d)].noire) {
            caseActive_ = *d;
            ecrire(caseActive_, 32);
        }
    }
    cases_[std::size_t(caseActive_)].sens = sens;
}

void GrilleEditee::tabulation()
{
    const OrienType sens = sensActif();
    // Only moves, carrying the direction along; with no destination the active cell stays where it
    // is.
    if (const Destination d = CaseTabulation(caseActive_, sens, nbLigs(), nbCols()))
        caseActive_ = *d;
    cases_[std::size_t(caseActive_)].sens = sens;
}

Modification GrilleEditee::choisirCase(std::int32_t n)
{
    if (!existe_ || n < 0 || n >= nombreDeCases() || n == caseActive_)
        return {};
    // Built by hand without comparing states: no cell changes, only the active position before and
    // after.
    Modification m;
    m.caseActiveAvant = caseActive_;
    caseActive_ = n;
    m.caseActiveApres = n;
    return m;
}

// Writes into any cell without moving the active one and without following the symmetry, unlike a
// typed key.
Modification GrilleEditee::ecrireCase(std::int32_t n, std::uint16_t code)
{
    if (!existe_ || n < 0 || n >= nombreDeCases())
        return {};
    const std::vector<EtatCase> avant = etats();
    ecrire(n, code);
    return depuis(avant, caseActive_);
}

Modification GrilleEditee::placerMot(const QString &mot, const BornesZone &zone)
{
    if (!existe_ || cases_.empty())
        return {};
    const std::vector<EtatCase> avant = etats();
    const QByteArray lettres = mot.toLatin1();
    // PlacerMot gives pairs of cell number and key code; numbers outside the grid are dropped
    // before ecrire, which indexes without checking.
    for (const auto &[n, code] : PlacerMot(caseActive_, sensActif(), nbCols(), zone, lettres))
        if (n >= 0 && n < nombreDeCases())
            ecrire(n, code);
    return depuis(avant, caseActive_);
}

Modification GrilleEditee::remplir(const QString &lettres, bool parLeRemplissage)
{
    if (!existe_)
        return {};
    const std::vector<EtatCase> avant = etats();
    for (std::size_t k = 0; k < cases_.size() && qsizetype(k) < lettres.size(); ++k) {
        const QChar lettre = lettres.at(qsizetype(k));
        const CaseEditee &c = cases_[k];
        // Black cells and characters outside A to Z are skipped. An automatic fill also skips a
        // cell already holding the same letter, so an A typed by hand stays the user's; with
        // parLeRemplissage false, the same A is rewritten and a filled letter becomes the user's.
        if (!c.noire && lettre >= QLatin1Char('A') && lettre <= QLatin1Char('Z') &&
            (c.contenu != lettre || !parLeRemplissage)) {
            ecrire(std::int32_t(k), lettre.unicode());
            // Must follow ecrire, which resets this mark to false for a letter.
            cases_[k].duRemplissage = parLeRemplissage;
        }
    }
    return depuis(avant, caseActive_);
}

Modification GrilleEditee::effacerRemplissage()
{
    // The numbers are gathered first, then emptied in one call, so the whole erasure comes back as
    // a single Modification.
    std::vector<std::int32_t> aVider;
    for (std::size_t k = 0; k < cases_.size(); ++k)
        if (cases_[k].duRemplissage)
            aVider.push_back(std::int32_t(k));
    return viderCases(aVider);
}

bool GrilleEditee::aDuRemplissage() const
{
    return std::any_of(cases_.begin(), cases_.end(), [](const CaseEditee &c) { return c.duRemplissage; });
}

Modification GrilleEditee::viderCases(const std::vector<std::int32_t> &cases)
{
    if (!existe_)
        return {};
    const std::vector<EtatCase> avant = etats();
    // Black cells are skipped because code 32 would turn them white. A number given twice does no
    // harm: the second write leaves the same empty cell.
    for (const std::int32_t n : cases)
        if (n >= 0 && n < nombreDeCases() && !cases_[std::size_t(n)].noire)
            ecrire(n, 32);
    return depuis(avant, caseActive_);
}

// Replays a change, forwards when refaire is true and backwards otherwise. It sets the stored
// states directly instead of going through ecrire, which would lose the direction and the origin
// of the letter.
void GrilleEditee::appliquer(const Modification &modification, bool refaire)
{
    if (!existe_)
        return;
    for (const ChangementCase &c : modification.cases) {
        if (c.numero < 0 || c.numero >= nombreDeCases())
            continue;
        const EtatCase &e = refaire ? c.apres : c.avant;
        CaseEditee &cellule = cases_[std::size_t(c.numero)];
        cellule.contenu = e.contenu;
        cellule.noire = e.contenu == QLatin1Char('.');
        cellule.sens = e.sens;
        cellule.duRemplissage = e.duRemplissage;
    }
    const std::int32_t active = refaire ? modification.caseActiveApres : modification.caseActiveAvant;
    // A position outside the grid leaves the active cell unchanged.
    if (active >= 0 && active < nombreDeCases())
        caseActive_ = active;
}

// Returns the previous properties so the caller can put them back, or nothing when there was no
// change.
std::optional<ProprietesGrille> GrilleEditee::changerProprietes(const ProprietesGrille &proprietes)
{
    if (!existe_ || proprietes == proprietes_)
        return std::nullopt;
    const ProprietesGrille avant = proprietes_;
    proprietes_ = proprietes;
    return avant;
}

std::optional<DefinitionVue> GrilleEditee::changerDefinition(RepereDefinition repere, const QString &texte)
{
    const QStringList &definitions = repere.horizontale ? definitionsH_ : definitionsV_;
    if (!existe_ || repere.rang < 0 || repere.rang >= definitions.size())
        return std::nullopt;
    const DefinitionVue avant = definitionVue(repere);
    // The words recorded are those in the grid now, so setting a definition also marks it as
    // reviewed.
    const DefinitionVue apres{texte, motsDesZones(repere)};
    // The same text still counts as a change when the words differ. If a row went from CHAT to
    // CHAR, confirming its definition stores CHAR and aRevoir turns false. For a blank text the
    // words don't matter, since it is not subject to review.
    if (avant.texte == apres.texte && (avant.mots == apres.mots || texte.trimmed().isEmpty()))
        return std::nullopt;
    remettreDefinition(repere, apres);
    return avant;
}

// Restores text and seen words together, so that undoing a change also brings back whether the
// definition was to be reviewed.
void GrilleEditee::remettreDefinition(RepereDefinition repere, const DefinitionVue &definition)
{
    QStringList &definitions = repere.horizontale ? definitionsH_ : definitionsV_;
    QStringList &vus = repere.horizontale ? vusH_ : vusV_;
    if (!existe_ || repere.rang < 0 || repere.rang >= definitions.size() || repere.rang >= vus.size())
        return;
    definitions[repere.rang] = definition.texte;
    vus[repere.rang] = definition.mots;
}

DefinitionVue GrilleEditee::definitionVue(RepereDefinition repere) const
{
    return {definition(repere), (repere.horizontale ? vusH_ : vusV_).value(repere.rang)};
}

QString GrilleEditee::casesEcrites() const
{
    QString cases;
    cases.reserve(qsizetype(cases_.size()));
    // A key without a role can leave a dot in the content with the black flag off; such a cell is
    // still written as a dot. The order is the one commencer reads back.
    for (const CaseEditee &c : cases_)
        cases += c.noire ? QLatin1Char('.') : c.contenu;
    return cases;
}

QString GrilleEditee::motsDesZones(RepereDefinition repere) const
{
    return MotsDuRepere(casesEcrites(), reglages_.NbLigs, reglages_.NbCols, repere);
}

bool GrilleEditee::aRevoir(RepereDefinition repere) const
{
    return aRevoir(repere, casesEcrites());
}

// Takes the written cells as an argument so that loops over rows or columns build that text only
// once.
bool GrilleEditee::aRevoir(RepereDefinition repere, const QString &cases) const
{
    return !definition(repere).trimmed().isEmpty() &&
           (repere.horizontale ? vusH_ : vusV_).value(repere.rang) !=
               MotsDuRepere(cases, reglages_.NbLigs, reglages_.NbCols, repere);
}

std::vector<MotsDUneDefinition> GrilleEditee::motsDesDefinitions(bool horizontale) const
{
    const QString cases = casesEcrites();
    std::vector<MotsDUneDefinition> mots;
    const std::int32_t nombre = horizontale ? reglages_.NbLigs : reglages_.NbCols;
    for (std::int32_t rang = 0; rang < nombre; ++rang) {
        const QString lesMots = MotsDuRepere(cases, reglages_.NbLigs, reglages_.NbCols, {horizontale, rang});
        // Counts zones from the words, which are separated by spaces: "CHAT OS" gives 2, and an
        // empty text gives 0 thanks to SkipEmptyParts.
        const int zones = int(lesMots.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        const PartiesDeDefinition p = PartiesPourLesZones(definition({horizontale, rang}), zones,
                                                          (horizontale ? partiesH_ : partiesV_).value(rang));
        // The last field stays empty when the definition's parts agree with the number of zones;
        // otherwise it holds the message built from both counts.
        mots.push_back({lesMots, aRevoir({horizontale, rang}, cases),
                        p.accord ? QString() : DesaccordEnClair(p.nombre, zones)});
    }
    return mots;
}

// Une ligne ou une colonne sans définition n'est pas lue : rien n'y est à revoir.
QStringList GrilleEditee::aRevoirDans(bool horizontale, const QString &cases) const
{
    QStringList revoir;
    const std::int32_t nombre = horizontale ? reglages_.NbLigs : reglages_.NbCols;
    // Adds one entry per rank, empty when nothing is to be reviewed, so positions match the ranks
    // commencer looks up when the document is loaded again.
    for (std::int32_t rang = 0; rang < nombre; ++rang)
        revoir << (aRevoir({horizontale, rang}, cases) ? (horizontale ? vusH_ : vusV_).value(rang)
                                                       : QString());
    return revoir;
}
