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

// Par-dessus les cases, à l'écran seulement : la zone de la case active dans son sens d'écriture, d'une
// teinte légère, et la case active dans un cadre qui se voit sur une lettre comme sur une case noire.
class CalqueCaseActive : public QWidget {
    Q_OBJECT
public:
    explicit CalqueCaseActive(QWidget *parent);
    // Les cases de la zone et la case active, dans les coordonnées du cadre de la grille.
    void montrer(std::vector<QRect> zone, QRect active);
    const std::vector<QRect> &zone() const { return zone_; }
    QRect active() const { return active_; }
    static QColor couleurCadre() { return QColor(255, 140, 0); }
    static QColor couleurZone() { return QColor(0, 110, 230, 50); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::vector<QRect> zone_;
    QRect active_;
};
