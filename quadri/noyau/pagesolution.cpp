/*
 * Composes the heading of a page to publish and puts it among the page's traces. EnTeteAPublier
 * makes the text, and IntitulerSolution prefixes it before PoserTitre places it, so a page keeps a
 * single title trace however often it is retitled.
 */
#include "pagesolution.h"

#include "typographie.h"

#include <QFileInfo>
#include <algorithm>

QString EnTeteAPublier(const GrilleAImprimer &grille)
{
    const QString titre = !grille.Titre.isEmpty()       ? grille.Titre
                          : grille.NomFichier.isEmpty() ? QString()
                                                        : QFileInfo(grille.NomFichier).completeBaseName();
    // Le titre et l'auteur composés chacun : le tiret qui les joint reste celui de l'en-tête.
    if (grille.Auteur.isEmpty())
        return Typographier(titre);
    // Both texts go in through one arg call, so a « %2 » typed in a title stays as it is.
    return titre.isEmpty() ? Typographier(grille.Auteur)
                           : QStringLiteral("%1 — %2").arg(Typographier(titre), Typographier(grille.Auteur));
}

void PoserTitre(MiseEnPage &page, const QString &texte, const MesureImpression &mesure)
{
    auto titre = std::find_if(page.traces.begin(), page.traces.end(),
                              [](const TraceImprimee &t) { return t.nature == NatureTrace::Titre; });
    // An empty text removes the title instead of leaving an empty trace.
    if (texte.isEmpty()) {
        if (titre != page.traces.end())
            page.traces.erase(titre);
        return;
    }
    const QSize e = mesure(PoliceImpression::Titre, texte);
    // A text 300 wide on a page 1000 wide starts at 350; one wider than the page gets a negative
    // x.
    const std::int32_t x = (page.TaillePage - e.width()) / 2, y = page.l.mTitre;
    const TraceImprimee trace{NatureTrace::Titre,
                              {x, y, x + e.width(), y + e.height()},
                              CouleurImpression::Blanc,
                              texte,
                              PoliceImpression::Titre};
    if (titre == page.traces.end())
        page.traces.insert(page.traces.begin(), trace);
    else
        *titre = trace;
}

void IntitulerSolution(MiseEnPage &page, const QString &entete, const MesureImpression &mesure)
{
    PoserTitre(page,
               entete.isEmpty() ? QStringLiteral("Solution") : QStringLiteral("Solution – %1").arg(entete),
               mesure);
}
