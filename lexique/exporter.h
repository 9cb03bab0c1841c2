#pragma once

#include "options.h"

#include <QStringList>
#include <QTextStream>

// « exporter GRILLE.qdo --format pdf|ipuz|html [--solution] --sortie FICHIER » : la grille et ses
// définitions dans un PDF (la solution en deuxième page sur demande), au format ipuz ou en page web, sans
// fenêtre. Rend 0, ou 2 en cas d'erreur.
int CommandeExporter(const DemandeLexique &demande, QTextStream &sortie, QTextStream &erreurs);
