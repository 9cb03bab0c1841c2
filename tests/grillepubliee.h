#pragma once

// Une grille prête à publier : 13 × 13, des cases noires semées, toutes les lettres, une définition par
// ligne et par colonne (accents, « = », « , », fin de ligne).
#include "noyau/document.h"

#include <QStringList>

inline DocumentGrille GrillePubliee()
{
    DocumentGrille document{{13, 13, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 2, 1}, {}, {}, {}};
    for (int k = 0; k < 13 * 13; ++k)
        document.cases += (k % 7 == 3) ? QLatin1Char('.') : QLatin1Char(char('A' + k % 26));
    for (int n = 1; n <= 13; ++n) {
        document.definitionsH << QStringLiteral("Horizontale %1, été = hiver – à revoir").arg(n);
        document.definitionsV << QStringLiteral("Verticale %1 : île, « mer »\nsuite").arg(n);
    }
    return document;
}
