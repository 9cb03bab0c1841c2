#include "calquezones.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {
// Seules les cases qui changent d'aspect se repeignent, celles qui entrent et celles qui sortent : sur une
// grande grille, tout repeindre à chaque touche se verrait.
void RepeindreLesCases(QWidget &vue, const std::vector<QRect> &avant, const std::vector<QRect> &apres)
{
    if (avant == apres)
        return;
    QRegion region;
    for (const auto &[cases, autres] : {std::pair(&avant, &apres), std::pair(&apres, &avant)})
        for (const QRect &c : *cases)
            if (std::find(autres->begin(), autres->end(), c) == autres->end())
                region += c;
    vue.update(region);
}
} // namespace

CalqueZonesSansMot::CalqueZonesSansMot(QWidget &vue)
    : vue_(vue)
{
}

void CalqueZonesSansMot::marquer(std::vector<QRect> cases)
{
    if (cases == cases_)
        return;
    if (visible_)
        RepeindreLesCases(vue_, cases_, cases);
    cases_ = std::move(cases);
}

void CalqueZonesSansMot::marquerImpasses(std::vector<QRect> zones, std::vector<QRect> mortes)
{
    if (zones == zones_ && mortes == mortes_)
        return;
    if (visible_) {
        RepeindreLesCases(vue_, zones_, zones);
        RepeindreLesCases(vue_, mortes_, mortes);
    }
    zones_ = std::move(zones);
    mortes_ = std::move(mortes);
}

void CalqueZonesSansMot::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    for (const std::vector<QRect> *cases : {&cases_, &zones_, &mortes_})
        RepeindreLesCases(vue_, {}, *cases);
}

void CalqueZonesSansMot::peindre(QPainter &peintre, const QRect &zone) const
{
    if (!visible_)
        return;
    // Un voile rouge laisse lire la lettre ; le bord dit la case même sur une case pâle. Une case des deux
    // listes n'est voilée qu'une fois.
    const auto voiler = [&](const QRect &c) {
        peintre.fillRect(c, QColor(230, 0, 0, 70));
        peintre.setPen(QPen(QColor(210, 0, 0), 2));
        peintre.drawRect(c.adjusted(1, 1, -1, -1));
    };
    for (const QRect &c : cases_)
        if (c.intersects(zone))
            voiler(c);
    for (const QRect &c : zones_)
        if (c.intersects(zone) && std::find(cases_.begin(), cases_.end(), c) == cases_.end())
            voiler(c);
    for (const QRect &c : mortes_) {
        if (!c.intersects(zone))
            continue;
        peintre.fillRect(c, QColor(230, 0, 0, 150));
        peintre.setPen(QPen(QColor(160, 0, 0), 2));
        peintre.drawRect(c.adjusted(1, 1, -1, -1));
        peintre.drawLine(c.topLeft() + QPoint(3, 3), c.bottomRight() - QPoint(3, 3));
        peintre.drawLine(c.topRight() + QPoint(-3, 3), c.bottomLeft() + QPoint(3, -3));
    }
}

CalqueCaseActive::CalqueCaseActive(QWidget &vue)
    : vue_(vue)
{
}

void CalqueCaseActive::montrer(std::vector<QRect> zone, QRect active)
{
    if (zone == zone_ && active == active_)
        return;
    RepeindreLesCases(vue_, zone_, zone);
    vue_.update(active_);
    vue_.update(active);
    zone_ = std::move(zone);
    active_ = active;
}

void CalqueCaseActive::peindre(QPainter &peintre, const QRect &zone) const
{
    for (const QRect &c : zone_)
        if (c.intersects(zone))
            peintre.fillRect(c, couleurZone());
    if (active_.isEmpty() || !active_.intersects(zone))
        return;
    // Un cadre épais dans la case : il ne cache pas la lettre et tranche sur le blanc comme sur le noir.
    const int e = std::max(2, active_.width() / 10);
    const QRect &a = active_;
    for (const QRect &bord :
         {QRect(a.left(), a.top(), a.width(), e), QRect(a.left(), a.bottom() - e + 1, a.width(), e),
          QRect(a.left(), a.top(), e, a.height()), QRect(a.right() - e + 1, a.top(), e, a.height())})
        peintre.fillRect(bord, couleurCadre());
}
