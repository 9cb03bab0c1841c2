#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

// Par-dessus les cases, le rouge des zones qu'aucun mot ne remplit ; il laisse passer la souris aux cases.
class CalqueZonesSansMot : public QWidget {
    Q_OBJECT
public:
    explicit CalqueZonesSansMot(QWidget *parent);
    void marquer(std::vector<QRect> cases);
    const std::vector<QRect> &marquees() const { return cases_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::vector<QRect> cases_;
};
