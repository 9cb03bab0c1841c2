#pragma once

#include "options.h"

#include <QTextStream>

// « possibles GRILLE.qdo LIGNE COLONNE [--sens horizontal|vertical] [--tous] » : les mots de la zone de cette
// case (comptée de 1) qui laissent au moins un mot à chaque zone qui la croise, un par ligne, dans l'ordre du
// lexique ; avec --tous, chaque mot du masque, l'exclu suivi de la zone qui n'aurait plus de mot. Rend 0
// quand un mot au moins est possible, 1 sinon (la cause dite), 2 erreur.
int CommandePossibles(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                      QTextStream &erreurs);

// « impasses GRILLE.qdo » : chaque case où aucune lettre ne convient à ses deux zones, puis chaque zone sans
// mot possible, une par ligne. Rend 1 s'il y en a, 0 s'il n'y en a pas, 2 erreur.
int CommandeImpasses(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                     QTextStream &erreurs);
