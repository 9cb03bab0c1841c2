/*
 * Lays out a printed grid at a chosen cell size by scaling the lengths of the ordinary page, and
 * adjusts finished pages. MettreEnPageALaTaille prepares the scaled lengths, hands them to
 * MettreEnPageAvec, then passes the result to ReduireLesNumeros, which edits the traces in place.
 * The other functions work on a page already laid out: one measures the room the grid takes,
 * another shifts it sideways. Positions are in device points.
 */
#include "grilleajustee.h"

#include <algorithm>
#include <cmath>

std::int32_t PointsPourMm(double mm, std::int32_t DotPerInch)
{
    // An inch is 25.4 mm, so 5 mm at 300 dots per inch is 59.06, rounded to 59.
    return std::int32_t(std::lround(mm * DotPerInch / 25.4));
}

MiseEnPage MettreEnPageALaTaille(const GrilleAImprimer &grille, bool AvecLeslettres, std::int32_t DotPerInch,
                                 std::int32_t TaillePage, std::int32_t tCasImp,
                                 const MesureImpression &mesure, const MesureDefinition &mesureDefinition)
{
    const LongueursImpression ordinaire = LongueursPour(DotPerInch);
    // Both floors of 1 keep the ratio positive and avoid dividing by zero.
    const double echelle = double(std::max(1, tCasImp)) / std::max(1, ordinaire.tCasImp);
    const auto aLEchelle = [&](std::int32_t longueur) {
        // At a scale of 0.2, a line of 1 point would round to 0 and vanish; the floor keeps it at
        // 1.
        return std::max<std::int32_t>(1, std::int32_t(std::lround(longueur * echelle)));
    };
    LongueursImpression l = ordinaire;
    l.tCasImp = std::max(1, tCasImp);
    l.tLGImp = aLEchelle(ordinaire.tLGImp);
    l.tLFImp = aLEchelle(ordinaire.tLFImp);
    l.tGapLigImp = aLEchelle(ordinaire.tGapLigImp);
    l.tGapColImp = aLEchelle(ordinaire.tGapColImp);
    const double points = TaillePoliceCorps * echelle;
    // The measuring function captures locals by reference, so corps is only usable during this
    // call.
    const CorpsALaTaille corps{points,
                               [&](const QString &texte) { return mesureDefinition(points, false, texte); }};
    // Sous le titre, les numéros des colonnes et leur écart : la grille descend s'il le faut, jamais ne
    // monte.
    const std::int32_t hTitre = mesure(PoliceImpression::Titre, QStringLiteral("Ég")).height();
    const double pointsNumeros = std::min(points, RapportNumerosDefinitions * TailleDefinitionsMax);
    const std::int32_t hNumero = mesureDefinition(pointsNumeros, false, QStringLiteral("0")).height();
    // The number height is measured at the capped size, the one ReduireLesNumeros leaves at the
    // end.
    l.mHImp =
        std::max(ordinaire.mHImp, ordinaire.mTitre + hTitre + ordinaire.tGapLigImp + hNumero + l.tGapColImp);
    MiseEnPage page = MettreEnPageAvec(grille, AvecLeslettres, DotPerInch, TaillePage, l, mesure, &corps);
    ReduireLesNumeros(page, pointsNumeros, mesureDefinition);
    return page;
}

void ReduireLesNumeros(MiseEnPage &page, double points, const MesureDefinition &mesureDefinition)
{
    for (TraceImprimee &t : page.traces) {
        const bool colonne = t.nature == NatureTrace::NumeroColonne;
        if ((!colonne && t.nature != NatureTrace::NumeroLigne) || t.police != PoliceImpression::Definition ||
            t.points <= points)
            continue;
        const QSize e = mesureDefinition(points, false, t.texte);
        const std::int32_t milieuX = (t.zone.Left + t.zone.Right) / 2,
                           milieuY = (t.zone.Top + t.zone.Bottom) / 2;
        // The second edge is derived from the first plus the full size, so halving an odd size
        // loses nothing: middle 110 and width 7 give 107 to 114.
        if (colonne)
            t.zone = {milieuX - e.width() / 2, t.zone.Bottom - e.height(),
                      milieuX - e.width() / 2 + e.width(), t.zone.Bottom};
        else
            t.zone = {t.zone.Right - e.width(), milieuY - e.height() / 2, t.zone.Right,
                      milieuY - e.height() / 2 + e.height()};
        t.points = points;
    }
}

Rectangle BornesDeLaGrille(const MiseEnPage &page)
{
    // Starts from the frame, so a page without numbers still gives the bounds of the grid itself.
    Rectangle b{page.mGImp, page.l.mHImp, page.mDImp, page.mBImp};
    for (const TraceImprimee &t : page.traces) {
        if (t.nature == NatureTrace::Titre)
            continue;
        b.Left = std::min(b.Left, t.zone.Left);
        b.Top = std::min(b.Top, t.zone.Top);
        b.Right = std::max(b.Right, t.zone.Right);
        b.Bottom = std::max(b.Bottom, t.zone.Bottom);
    }
    return b;
}

MiseEnPage Decaler(MiseEnPage page, std::int32_t dx)
{
    // The page is a copy, so the caller's stays put. Edges and traces must move together, or
    // BornesDeLaGrille would give bounds that are too wide.
    page.mGImp += dx;
    page.mDImp += dx;
    for (TraceImprimee &t : page.traces)
        if (t.nature != NatureTrace::Titre) {
            t.zone.Left += dx;
            t.zone.Right += dx;
        }
    return page;
}
