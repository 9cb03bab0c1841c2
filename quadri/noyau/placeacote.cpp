/*
 * Finds the top left corner of a window beside the rectangles to avoid, by trying each in turn and
 * then falling back on the last one. QRect's right and bottom are the last pixels inside, hence
 * the + 1.
 */
#include "placeacote.h"

#include <algorithm>

QPoint PlaceACote(const std::vector<QRect> &aEviter, QSize taille, const QRect &ecran, int ecart)
{
    if (aEviter.empty())
        return ecran.topLeft();
    // On a screen 1080 high, a window of 500 starts at 580 at the lowest. The inner max keeps the
    // bounds in order when the window is taller than the screen.
    const auto hauteur = [&](const QRect &r) {
        return std::clamp(r.top(), ecran.top(), std::max(ecran.top(), ecran.bottom() + 1 - taille.height()));
    };
    for (const QRect &r : aEviter) {
        const int droite = ecran.right() - r.right() - ecart, gauche = r.left() - ecran.left() - ecart;
        if (droite >= taille.width() && droite >= gauche)
            return {r.right() + 1 + ecart, hauteur(r)};
        if (gauche >= taille.width())
            return {r.left() - ecart - taille.width(), hauteur(r)};
        if (droite >= taille.width())
            return {r.right() + 1 + ecart, hauteur(r)};
    }
    // Un écran trop petit : le côté de la grille qui a le plus de place, la fenêtre entière dans l'écran.
    const QRect &grille = aEviter.back();
    const bool aDroite = ecran.right() - grille.right() >= grille.left() - ecran.left();
    const int x = aDroite ? std::max(ecran.left(), ecran.right() + 1 - taille.width()) : ecran.left();
    return {x, hauteur(grille)};
}
