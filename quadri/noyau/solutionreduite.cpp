#include "solutionreduite.h"

#include <algorithm>
#include <cmath>

namespace {
// Au plus un tiers de la grille, au moins un cinquième : plus petit, une lettre ne se lit plus.
constexpr double EchelleMax = 0.4;
constexpr double EchelleMin = 0.2;
constexpr double TailleIntitule = 8.0;
} // namespace

namespace {
// L'intitulé et la grille complétée réduite à « echelle », posés sous « haut ».
std::vector<TraceImprimee> Reduire(const MiseEnPage &page, const MiseEnPage &solution, const Rectangle &boite,
                                   std::int32_t haut, double echelle, bool renversee,
                                   const MesureDefinition &mesure)
{
    const double largeur = boite.Right - boite.Left;
    const std::int32_t blanc = page.l.tCasImp;
    const QString intitule = QStringLiteral("Solution");
    const QSize eIntitule = mesure(TailleIntitule, true, intitule);
    std::vector<TraceImprimee> ajoutees;
    const std::int32_t xIntitule = (page.TaillePage - eIntitule.width()) / 2;
    ajoutees.push_back(TexteDefinition(NatureTrace::TitreDefinitions, intitule, xIntitule, haut, eIntitule,
                                       TailleIntitule, true));

    const double x0 = (page.TaillePage - largeur * echelle) / 2.0;
    const double y0 = haut + eIntitule.height() + blanc / 2.0;
    // Un demi-tour : chaque point de la boîte va à l'opposé de son centre.
    const auto X = [&](double x) { return x0 + (renversee ? boite.Right - x : x - boite.Left) * echelle; };
    const auto Y = [&](double y) { return y0 + (renversee ? boite.Bottom - y : y - boite.Top) * echelle; };
    for (const TraceImprimee &t : solution.traces) {
        if (t.nature == NatureTrace::Titre)
            continue;
        TraceImprimee r = t;
        const double gauche = std::min(X(t.zone.Left), X(t.zone.Right)),
                     droite = std::max(X(t.zone.Left), X(t.zone.Right));
        const double dessus = std::min(Y(t.zone.Top), Y(t.zone.Bottom)),
                     dessous = std::max(Y(t.zone.Top), Y(t.zone.Bottom));
        if (t.EstTexte()) {
            // Le texte à la taille réduite, centré là où il l'était.
            r.police = PoliceImpression::Definition;
            r.points = PointsDe(t) * echelle;
            r.gras = false;
            r.renverse = renversee;
            const QSize e = mesure(r.points, false, t.texte);
            const std::int32_t cx = std::int32_t(std::lround((gauche + droite) / 2)),
                               cy = std::int32_t(std::lround((dessus + dessous) / 2));
            r.zone = {cx - e.width() / 2, cy - e.height() / 2, cx - e.width() / 2 + e.width(),
                      cy - e.height() / 2 + e.height()};
        } else {
            // Un trait garde au moins un point d'épaisseur.
            const std::int32_t g = std::int32_t(std::lround(gauche)), d = std::int32_t(std::lround(droite));
            const std::int32_t h = std::int32_t(std::lround(dessus)), b = std::int32_t(std::lround(dessous));
            r.zone = {g, h, std::max(d, g + 1), std::max(b, h + 1)};
        }
        ajoutees.push_back(r);
    }
    return ajoutees;
}
} // namespace

bool PoserSolutionReduite(MiseEnPage &page, const MiseEnPage &solution, std::int32_t hauteurPage,
                          bool renversee, const MesureDefinition &mesure)
{
    // Ce que la page occupe déjà, et ce que la solution occupe sans son titre.
    std::int32_t occupe = 0;
    for (const TraceImprimee &t : page.traces)
        occupe = std::max(occupe, t.zone.Bottom);
    Rectangle boite{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const TraceImprimee &t : solution.traces) {
        if (t.nature == NatureTrace::Titre)
            continue;
        boite = {std::min(boite.Left, t.zone.Left), std::min(boite.Top, t.zone.Top),
                 std::max(boite.Right, t.zone.Right), std::max(boite.Bottom, t.zone.Bottom)};
    }
    const double largeur = boite.Right - boite.Left, hauteur = boite.Bottom - boite.Top;
    if (largeur <= 0 || hauteur <= 0)
        return false;
    const std::int32_t blanc = page.l.tCasImp;
    const QString intitule = QStringLiteral("Solution");
    const QSize eIntitule = mesure(TailleIntitule, true, intitule);
    const std::int32_t haut = occupe + blanc;
    const double placeHaute = hauteurPage - haut - eIntitule.height() - blanc / 2;
    const double echelle =
        std::min({EchelleMax, placeHaute / hauteur, (page.TaillePage - 2.0 * blanc) / largeur});
    if (echelle < EchelleMin)
        return false;

    // Les textes, mesurés de nouveau à la taille réduite, et les traits arrondis au point peuvent passer le
    // bas de la page de quelques points : l'échelle baisse d'autant.
    std::vector<TraceImprimee> ajoutees;
    for (double e = echelle; e >= EchelleMin;) {
        ajoutees = Reduire(page, solution, boite, haut, e, renversee, mesure);
        std::int32_t bas = 0;
        for (const TraceImprimee &t : ajoutees)
            bas = std::max(bas, t.zone.Bottom);
        if (bas <= hauteurPage) {
            page.traces.insert(page.traces.end(), ajoutees.begin(), ajoutees.end());
            return true;
        }
        e -= (bas - hauteurPage + 1) / hauteur;
    }
    return false;
}
