#pragma once

#include <QWidget>

class TForm1;

// La surface de la fenêtre autour de la grille, où se peignent les numéros et la flèche du coin.
class ZoneDessin : public QWidget {
    Q_OBJECT
public:
    explicit ZoneDessin(TForm1 *fenetre);

protected:
    void paintEvent(QPaintEvent *) override;
    // Ctrl et la molette sur les numéros zooment comme sur les cases.
    void wheelEvent(QWheelEvent *evenement) override;

private:
    TForm1 *fenetre_;
};

// Les numéros des colonnes (en haut, avec la flèche du coin) ou des lignes (à gauche) d'une grille qui défile
// : posés sur la vue, ils restent en place pendant que les cases défilent sous eux.
class EnTeteFige : public QWidget {
    Q_OBJECT
public:
    EnTeteFige(TForm1 *fenetre, QWidget *parent, bool colonnes);
    bool colonnes() const { return colonnes_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TForm1 *fenetre_;
    bool colonnes_;
};
