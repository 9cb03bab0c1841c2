/*
 * Keeps the cursor marks and short-lived arrows of grid cells, timed by a replaceable clock.
 * flecher stamps a new arrow with a deadline, prochaineEcheance gives the earliest one, and echoir
 * removes the arrows that are due and returns their cells. An overdue arrow is still reported by
 * fleche until echoir runs.
 */
#include "etatvue.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {
std::int64_t HorlogeMonotone()
{
    // Started on the first call and shared by the instances that use this clock, so readings count
    // from that call.
    static QElapsedTimer depart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return depart.elapsed();
}
} // namespace

EtatVue::EtatVue()
    : horloge_(HorlogeMonotone)
{
}

void EtatVue::vider()
{
    curseurs_.clear();
    fleches_.clear();
}

void EtatVue::montrerCurseur(std::int32_t n, bool montre)
{
    const auto trouve = std::find(curseurs_.begin(), curseurs_.end(), n);
    if (montre && trouve == curseurs_.end())
        curseurs_.push_back(n);
    else if (!montre && trouve != curseurs_.end())
        curseurs_.erase(trouve);
}

bool EtatVue::curseurMontre(std::int32_t n) const
{
    return std::find(curseurs_.begin(), curseurs_.end(), n) != curseurs_.end();
}

void EtatVue::flecher(std::int32_t n, OrienType sens)
{
    montrerCurseur(n, false);
    for (Fleche &f : fleches_)
        if (f.numero == n) {
            // Only the direction changes: an arrow set at 1000 ms and again at 2000 still falls
            // due at 2500.
            f.sens = sens;
            return;
        }
    fleches_.push_back({n, sens, maintenant() + DureeFleche});
}

std::optional<OrienType> EtatVue::fleche(std::int32_t n) const
{
    for (const Fleche &f : fleches_)
        if (f.numero == n)
            return f.sens;
    return std::nullopt;
}

std::int64_t EtatVue::tempsRestant(std::int32_t n) const
{
    for (const Fleche &f : fleches_)
        if (f.numero == n)
            return std::max<std::int64_t>(0, f.echeance - maintenant());
    return 0;
}

std::optional<std::int64_t> EtatVue::prochaineEcheance() const
{
    std::optional<std::int64_t> prochaine;
    for (const Fleche &f : fleches_)
        if (!prochaine || f.echeance < *prochaine)
            prochaine = f.echeance;
    return prochaine;
}

std::vector<std::int32_t> EtatVue::echoir()
{
    // One reading serves the whole pass; a deadline equal to it counts as due.
    const std::int64_t t = maintenant();
    std::vector<std::int32_t> echues;
    const auto fin = std::remove_if(fleches_.begin(), fleches_.end(), [&](const Fleche &f) {
        if (f.echeance > t)
            return false;
        echues.push_back(f.numero);
        return true;
    });
    fleches_.erase(fin, fleches_.end());
    return echues;
}
