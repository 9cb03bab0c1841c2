#pragma once

#include "options.h"

#include <QStringList>
#include <QTextStream>

// « remplir GRILLE.qdo [--graine N] [--delai SECONDES] [--sortie AUTRE.qdo] » : remplit chaque zone de deux
// cases ou plus d'un mot du lexique, écrit la grille en lignes de texte (« # » pour une case noire) et, avec
// --sortie, le document rempli ; la grille lue n'est récrite que nommée en sortie. Rend 0 remplie, 1 aucun
// remplissage trouvé à temps, 2 erreur.
int CommandeRemplir(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                    QTextStream &erreurs);
