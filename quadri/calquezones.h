#pragma once

#include <QColor>
#include <QRect>
#include <vector>

class QPainter;
class QWidget;

// Par-dessus les cases, le rouge des zones qu'aucun mot ne remplit. La vue de la grille le peint avec ses
// cases ; il ne garde que les carrés à marquer.
class CalqueZonesSansMot {
public:
    explicit CalqueZonesSansMot(QWidget &vue);
    void marquer(std::vector<QRect> cases);
    const std::vector<QRect> &marquees() const { return cases_; }
    // Ce que les croisements ajoutent : les cases des zones dont aucun mot ne laisse un mot à chaque zone
    // qui les croise, d'un même voile ; les cases où aucune lettre ne convient à leurs deux zones, d'un
    // rouge plus franc et barrées.
    void marquerImpasses(std::vector<QRect> zones, std::vector<QRect> mortes);
    const std::vector<QRect> &zonesImpasses() const { return zones_; }
    const std::vector<QRect> &mortes() const { return mortes_; }
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    bool isHidden() const { return !visible_; }
    void peindre(QPainter &peintre, const QRect &zone) const;

private:
    QWidget &vue_;
    std::vector<QRect> cases_;
    std::vector<QRect> zones_, mortes_;
    bool visible_ = false;
};

// Par-dessus les cases, à l'écran seulement : la zone de la case active dans son sens d'écriture, d'une
// teinte légère, et la case active dans un cadre qui se voit sur une lettre comme sur une case noire.
class CalqueCaseActive {
public:
    explicit CalqueCaseActive(QWidget &vue);
    // Les cases de la zone et la case active, dans les coordonnées du cadre de la grille.
    void montrer(std::vector<QRect> zone, QRect active);
    const std::vector<QRect> &zone() const { return zone_; }
    QRect active() const { return active_; }
    static QColor couleurCadre() { return QColor(255, 140, 0); }
    static QColor couleurZone() { return QColor(0, 110, 230, 50); }
    void peindre(QPainter &peintre, const QRect &zone) const;

private:
    QWidget &vue_;
    std::vector<QRect> zone_;
    QRect active_;
};
