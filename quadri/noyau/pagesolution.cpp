#include "pagesolution.h"

#include <algorithm>

void IntitulerSolution(MiseEnPage &page, const MesureImpression &mesure)
{
    auto titre = std::find_if(page.traces.begin(), page.traces.end(),
                              [](const TraceImprimee &t) { return t.nature == NatureTrace::Titre; });
    const QString texte = titre == page.traces.end() ? QStringLiteral("Solution")
                                                     : QStringLiteral("Solution – %1").arg(titre->texte);
    const QSize e = mesure(PoliceImpression::Titre, texte);
    const std::int32_t x = (page.TaillePage - e.width()) / 2, y = page.l.mTitre;
    TraceImprimee trace{NatureTrace::Titre,
                        {x, y, x + e.width(), y + e.height()},
                        CouleurImpression::Blanc,
                        texte,
                        PoliceImpression::Titre};
    if (titre == page.traces.end())
        page.traces.insert(page.traces.begin(), trace);
    else
        *titre = trace;
}
