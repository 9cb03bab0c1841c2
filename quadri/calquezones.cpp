#include "calquezones.h"

#include <QPainter>

CalqueZonesSansMot::CalqueZonesSansMot(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("zonesSansMot"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void CalqueZonesSansMot::marquer(std::vector<QRect> cases)
{
    if (cases == cases_)
        return;
    cases_ = std::move(cases);
    update();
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
