/*
 * Replaces a page's title traces with a header fitted to a given width. PoserEnTete drops the old
 * title, asks Composer for the lines and their point size, then turns them into traces put at the
 * front of the page's list. Composer tries one line, then two, shrinking at each step, and cuts
 * the text when nothing fits; surplus lines are dropped later, once heights are known.
 */
#include "entetepage.h"

#include "geometrie.h"

#include <algorithm>
#include <vector>

namespace {
constexpr double PasEnTete = 0.5;

// Les lignes de l'en-tête, à une taille : ce qui se pose, ou rien quand une ligne dépasse.
struct Composition {
    QStringList lignes;
    double points = 0.0;
};

bool Tiennent(const QStringList &lignes, double points, std::int32_t largeur, const MesureDefinition &mesure)
{
    return std::all_of(lignes.begin(), lignes.end(),
                       [&](const QString &l) { return mesure(points, false, l).width() <= largeur; });
}

Composition Composer(const QString &premier, const QString &second, std::int32_t largeur,
                     const MesureDefinition &mesure)
{
    const QString uneLigne = second.isEmpty()    ? premier
                             : premier.isEmpty() ? second
                                                 : QStringLiteral("%1 — %2").arg(premier, second);
    // The 1e-9 slack lets the lower bound itself be tried even if repeated subtraction left p a
    // hair below it.
    for (double p = TaillePoliceTitre; p >= EnTeteUneLigneMin - 1e-9; p -= PasEnTete)
        if (Tiennent({uneLigne}, p, largeur, mesure))
            return {{uneLigne}, p};
    QStringList deux{premier, second};
    // With one text empty, a single line remains, and the loop below goes on shrinking it from
    // 11.5 to 9 points.
    deux.removeAll(QString());
    for (double p = EnTeteUneLigneMin - PasEnTete; p >= EnTeteDeuxLignesMin - 1e-9; p -= PasEnTete)
        if (Tiennent(deux, p, largeur, mesure))
            return {deux, p};
    // Même à la plus petite taille, une ligne dépasse : chacune se coupe, dans un mot s'il le faut.
    QStringList coupees;
    const auto largeurDe = [&](const QString &t) { return mesure(EnTeteDeuxLignesMin, false, t).width(); };
    for (const QString &l : deux)
        coupees << CouperEnLignes(l, largeur, largeurDe);
    return {coupees, EnTeteDeuxLignesMin};
}
} // namespace

std::int32_t LargeurDEnTete(const MiseEnPage &page)
{
    // The floor of 1 keeps the width positive on a page narrower than its two margins.
    return std::max<std::int32_t>(1, page.TaillePage - 2 * MettreAEchelle(60, page.TailleDixiemeMm));
}

void PoserEnTete(MiseEnPage &page, const QString &premier, const QString &second, std::int32_t largeur,
                 const MesureImpression &mesure, const MesureDefinition &mesureDefinition)
{
    // Runs before the empty check, so two empty texts leave the page without a title, and repeated
    // calls don't stack headers.
    page.traces.erase(std::remove_if(page.traces.begin(), page.traces.end(),
                                     [](const TraceImprimee &t) { return t.nature == NatureTrace::Titre; }),
                      page.traces.end());
    if (premier.isEmpty() && second.isEmpty())
        return;
    const Composition c = Composer(premier, second, largeur, mesureDefinition);
    std::vector<TraceImprimee> traces;
    // Une ligne au corps du titre : le titre ordinaire de la page, à sa place.
    if (c.lignes.size() == 1 && c.points >= TaillePoliceTitre) {
        const QSize e = mesure(PoliceImpression::Titre, c.lignes.front());
        const std::int32_t x = (page.TaillePage - e.width()) / 2, y = page.l.mTitre;
        traces.push_back({NatureTrace::Titre,
                          {x, y, x + e.width(), y + e.height()},
                          CouleurImpression::Blanc,
                          c.lignes.front(),
                          PoliceImpression::Titre});
    } else {
        const std::int32_t bas =
            page.l.mTitre + mesure(PoliceImpression::Titre, QStringLiteral("Ég")).height();
        const std::int32_t hLigne = mesureDefinition(c.points, false, QStringLiteral("Ég")).height();
        // Autant de lignes que la place au-dessus en reçoit ; la dernière dit qu'il en manque.
        QStringList lignes = c.lignes;
        // With bas at 100 and hLigne at 30, three lines fit: five would be cut to three and start
        // at y = 10. The two floors of 1 avoid a division by zero and keep at least one line.
        const qsizetype place = std::max<qsizetype>(1, bas / std::max(1, hLigne));
        if (lignes.size() > place) {
            lignes = lignes.mid(0, place);
            lignes.back() =
                lignes.back().chopped(std::min<qsizetype>(1, lignes.back().size())) + QChar(0x2026);
        }
        // When even one line is taller than bas, it starts at 0 and runs below bas rather than off
        // the top of the page.
        std::int32_t y = std::max<std::int32_t>(0, bas - std::int32_t(lignes.size()) * hLigne);
        for (const QString &ligne : lignes) {
            const QSize e = mesureDefinition(c.points, false, ligne);
            traces.push_back(TexteDefinition(NatureTrace::Titre, ligne, (page.TaillePage - e.width()) / 2, y,
                                             e, c.points, false));
            y += hLigne;
        }
    }
    page.traces.insert(page.traces.begin(), traces.begin(), traces.end());
}
