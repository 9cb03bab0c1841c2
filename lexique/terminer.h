#pragma once

#include <QTextStream>

// Le code de sortie de l'outil : celui de la commande, ou 2 quand la sortie n'a pas pu être écrite en
// entier (dit sur « erreurs »).
int TerminerLaSortie(QTextStream &sortie, QTextStream &erreurs, int code, bool sortieFermee);
