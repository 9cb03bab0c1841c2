#pragma once

#include "options.h"

#include <QStringList>
#include <QTextStream>

// « remplir GRILLE.qdo [--graine N] [--delai SECONDES] [--sortie AUTRE.qdo] [--placer MOTS]
// [--sans-preferences] » : remplit chaque zone de deux cases ou plus d'un mot du lexique selon les notes des
// mots (les formes verbales rares évitées par défaut), écrit la grille en lignes de texte (« # » pour une
// case noire), les mots évités qu'il a fallu prendre et, avec --sortie, le document rempli ; la grille lue
// n'est récrite que nommée en sortie. Rend 0 remplie, 1 aucun remplissage trouvé à temps, 2 erreur.
int CommandeRemplir(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                    QTextStream &erreurs);
