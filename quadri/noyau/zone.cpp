/*
 * Finds the run of white cells around the active cell, along its row or column, and reads or fills
 * it in the writing direction. AxeEtSens turns a direction into the axis and sense that
 * RechercherMasque needs; the bounds found there then let PlacerMot turn a word into cell writes.
 * Bounds follow the writing direction, so the start is the larger index when writing backwards.
 * CasesDeLaZone finds the run by itself and lists it by increasing index.
 */
#include "zone.h"

namespace {
// Une case hors de la grille n'est jamais lue : les boucles s'arrêtent aux bords avant.
struct Ligne {
    // Borrowed, not copied: the grid must outlive this view.
    const ContenuGrille &g;
    bool horizontal;
    std::int32_t fixe; // la ligne ou la colonne parcourue
    std::int32_t taille() const { return horizontal ? g.NbCols : g.NbLigs; }
    std::size_t indice(std::int32_t i) const
    {
        // With 10 columns, i = 3 along row 2 is cell 23, and along column 2 it is cell 32.
        return std::size_t(horizontal ? fixe * g.NbCols + i : i * g.NbCols + fixe);
    }
    bool noire(std::int32_t i) const { return g.noires[indice(i)]; }
    QChar lettre(std::int32_t i) const
    {
        const QString &t = g.textes[indice(i)];
        // An empty cell gives a space, so the mask keeps exactly one character per cell; a longer
        // text counts for its first character only.
        return t.isEmpty() ? QLatin1Char(' ') : t.at(0);
    }
};
} // namespace

QString RechercherMasque(const ContenuGrille &grille, std::int32_t CaseActive, std::int32_t Axe,
                         std::int32_t Sens, BornesZone &bornes)
{
    // Expects a cell inside the grid and at least one column; CasesDeLaZone checks this for
    // itself, this function does not.
    const std::int32_t r = CaseActive / grille.NbCols;
    const std::int32_t c = CaseActive % grille.NbCols;
    // The axis not searched keeps the active cell as its start, and its end stays as the caller
    // passed it.
    bornes.ColDeb = c;
    bornes.LigDeb = r;
    const bool horizontal = Axe == Horiz;
    const Ligne ligne{grille, horizontal, horizontal ? r : c};
    std::int32_t i = horizontal ? c : r;
    std::int32_t debut = 0, fin = 0;
    QString masque;
    if (Sens > 0) {
        // With black cells at 2 and 7 and the active cell at 4, i backs up to 2, so debut is 3; it
        // then runs on to 7, so fin is 6.
        while (i >= 0 && !ligne.noire(i))
            --i;
        debut = ++i;
        while (i < ligne.taille() && !ligne.noire(i))
            ++i;
        fin = i - 1;
        for (std::int32_t k = debut; k <= fin; ++k)
            masque += ligne.lettre(k);
    } else {
        // The same walk the other way round: those cells give debut 6 and fin 3, and the mask is
        // read from 6 down to 3.
        while (i < ligne.taille() && !ligne.noire(i))
            ++i;
        debut = --i;
        while (i >= 0 && !ligne.noire(i))
            --i;
        fin = i + 1;
        for (std::int32_t k = debut; k >= fin; --k)
            masque += ligne.lettre(k);
    }
    if (horizontal) {
        bornes.ColDeb = debut;
        bornes.ColFin = fin;
    } else {
        bornes.LigDeb = debut;
        bornes.LigFin = fin;
    }
    return masque;
}

std::vector<std::pair<std::int32_t, std::uint16_t>> PlacerMot(std::int32_t CaseActive, OrienType sens,
                                                              std::int32_t NbCols, const BornesZone &b,
                                                              QByteArrayView Mot)
{
    std::vector<std::pair<std::int32_t, std::uint16_t>> ecritures;
    const std::int32_t ligne = CaseActive / NbCols;
    const std::int32_t colonne = CaseActive % NbCols;
    const bool horizontal = sens == flGauche || sens == flDroite;
    const bool enAvant = sens == flDroite || sens == flBas;
    // The bounds must come from a search made in this same direction: bounds 6 to 3 with a forward
    // step would write nothing.
    const std::int32_t debut = horizontal ? b.ColDeb : b.LigDeb;
    const std::int32_t fin = horizontal ? b.ColFin : b.LigFin;
    const std::int32_t pas = enAvant ? 1 : -1;
    // Jamais au-delà du mot : une ligne du lexique au nombre faux peut donner un mot plus court que la zone.
    for (std::int32_t k = debut, rang = 0; (enAvant ? k <= fin : k >= fin) && rang < Mot.size();
         k += pas, ++rang) {
        const std::int32_t n = horizontal ? ligne * NbCols + k : k * NbCols + colonne;
        // Without the cast, a byte above 127 could be taken as negative: 0xE9 must give 233, not
        // 65513.
        ecritures.emplace_back(n, static_cast<unsigned char>(Mot[rang]));
    }
    return ecritures;
}

std::vector<std::int32_t> CasesDeLaZone(const ContenuGrille &grille, std::int32_t CaseActive, OrienType sens)
{
    std::vector<std::int32_t> cases;
    if (grille.NbCols <= 0 || CaseActive < 0 || std::size_t(CaseActive) >= grille.noires.size() ||
        grille.noires[std::size_t(CaseActive)])
        return cases;
    const bool horizontal = sens == flGauche || sens == flDroite;
    const Ligne ligne{grille, horizontal,
                      horizontal ? CaseActive / grille.NbCols : CaseActive % grille.NbCols};
    std::int32_t debut = horizontal ? CaseActive % grille.NbCols : CaseActive / grille.NbCols;
    // Looking one cell back before moving leaves debut on the first cell of the zone, with no step
    // to undo.
    while (debut > 0 && !ligne.noire(debut - 1))
        --debut;
    for (std::int32_t i = debut; i < ligne.taille() && !ligne.noire(i); ++i)
        cases.push_back(std::int32_t(ligne.indice(i)));
    return cases;
}

std::pair<std::int32_t, std::int32_t> AxeEtSens(OrienType sens)
{
    switch (sens) {
    case flGauche: return {Horiz, Gauche};
    case flHaut: return {Verti, Haut};
    case flDroite: return {Horiz, Droite};
    case flBas: return {Verti, Bas};
    }
    return {Horiz, Droite};
}
