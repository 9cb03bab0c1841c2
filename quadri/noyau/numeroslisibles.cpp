/*
 * Shrinks the column numbers of a laid-out page when the widest would crowd its neighbours, and
 * leaves the page untouched otherwise. One size is chosen for all of them, then each is measured
 * again and its zone rebuilt in place.
 */
#include "numeroslisibles.h"

#include <algorithm>

void RendreLisiblesLesNumeros(MiseEnPage &page, const MesureDefinition &mesure)
{
    const std::int32_t pas = page.l.tLFImp + page.l.tCasImp;
    // Un blanc d'un quart du pas entre deux numéros voisins : assez pour les lire un à un.
    const std::int32_t place = pas - std::max(1, pas / 4);
    std::int32_t plusLarge = 0;
    for (const TraceImprimee &t : page.traces)
        if (t.nature == NatureTrace::NumeroColonne)
            plusLarge = std::max(plusLarge, t.zone.Right - t.zone.Left);
    if (plusLarge <= place)
        return;
    double points = TaillePoliceCorps;
    for (const TraceImprimee &t : page.traces)
        if (t.nature == NatureTrace::NumeroColonne)
            points = PointsDe(t);
    const auto tientALaTaille = [&](double p) {
        for (const TraceImprimee &t : page.traces)
            if (t.nature == NatureTrace::NumeroColonne && mesure(p, false, t.texte).width() > place)
                return false;
        return true;
    };
    // Stops at the first size where every number fits, or once the size is down to 4 points or
    // less, even if a number is still too wide.
    while (points > 4.0 && !tientALaTaille(points))
        points -= 0.5;
    for (TraceImprimee &t : page.traces) {
        if (t.nature != NatureTrace::NumeroColonne)
            continue;
        const QSize e = mesure(points, false, t.texte);
        const std::int32_t milieu = (t.zone.Left + t.zone.Right) / 2, bas = t.zone.Bottom;
        // Centre and bottom edge stay put: a zone from 100 to 140 with a new width of 25 becomes
        // 108 to 133. Adding the full width to the left edge keeps the point that halving an odd
        // width drops.
        t.zone = {milieu - e.width() / 2, bas - e.height(), milieu - e.width() / 2 + e.width(), bas};
        t.police = PoliceImpression::Definition;
        t.points = points;
        t.gras = false;
    }
}
