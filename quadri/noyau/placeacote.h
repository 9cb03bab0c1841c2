#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// Où poser une fenêtre de « taille » (cadre compris) sans couvrir ce qu'elle sert : à droite ou à gauche du
// premier des rectangles « aEviter » (du plus large au plus petit : la fenêtre entière, puis la grille seule)
// qui laisse assez de place d'un côté dans « ecran », à hauteur de son haut ; quand aucun ne le permet, du
// côté de la grille qui a le plus de place, dans l'écran.
QPoint PlaceACote(const std::vector<QRect> &aEviter, QSize taille, const QRect &ecran, int ecart = 8);
