#include "calquezones.h"

#include <QPainter>

namespace {
// Un calque laisse voir les cases et leur laisse la souris et le clavier.
void RendreTransparent(QWidget &calque)
{
    calque.setAttribute(Qt::WA_TransparentForMouseEvents);
    calque.setAttribute(Qt::WA_NoSystemBackground);
    calque.setFocusPolicy(Qt::NoFocus);
}

// Seules les cases qui changent d'aspect se repeignent : sur une grande grille, tout repeindre à chaque
// touche se verrait.
void RepeindreLesCases(QWidget &calque, const std::vector<QRect> &avant, const std::vector<QRect> &apres)
{
    QRegion region;
    for (const std::vector<QRect> *cases : {&avant, &apres})
        for (const QRect &c : *cases)
            region += c;
    calque.update(region);
}
} // namespace

CalqueZonesSansMot::CalqueZonesSansMot(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("zonesSansMot"));
    RendreTransparent(*this);
}

void CalqueZonesSansMot::marquer(std::vector<QRect> cases)
{
    if (cases == cases_)
        return;
    RepeindreLesCases(*this, cases_, cases);
    cases_ = std::move(cases);
}

void CalqueZonesSansMot::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // Un voile rouge laisse lire la lettre ; le bord dit la case même sur une case pâle.
    for (const QRect &c : cases_) {
        peintre.fillRect(c, QColor(230, 0, 0, 70));
        peintre.setPen(QPen(QColor(210, 0, 0), 2));
        peintre.drawRect(c.adjusted(1, 1, -1, -1));
    }
}

CalqueCaseActive::CalqueCaseActive(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("caseActive"));
    RendreTransparent(*this);
}

void CalqueCaseActive::montrer(std::vector<QRect> zone, QRect active)
{
    if (zone == zone_ && active == active_)
        return;
    RepeindreLesCases(*this, zone_, zone);
    update(active_);
    update(active);
    zone_ = std::move(zone);
    active_ = active;
}

void CalqueCaseActive::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    for (const QRect &c : zone_)
        peintre.fillRect(c, couleurZone());
    if (active_.isEmpty())
        return;
    // Un cadre épais dans la case : il ne cache pas la lettre et tranche sur le blanc comme sur le noir.
    const int e = std::max(2, active_.width() / 10);
    const QRect &a = active_;
    for (const QRect &bord :
         {QRect(a.left(), a.top(), a.width(), e), QRect(a.left(), a.bottom() - e + 1, a.width(), e),
          QRect(a.left(), a.top(), e, a.height()), QRect(a.right() - e + 1, a.top(), e, a.height())})
        peintre.fillRect(bord, couleurCadre());
}
