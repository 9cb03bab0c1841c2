#pragma once

#include "noyau/document.h"

#include <QStringList>
#include <QTextStream>

// « exporter GRILLE.qdo --format pdf|ipuz [--solution] --sortie FICHIER » : la grille et ses définitions
// dans un PDF (la solution en deuxième page sur demande) ou au format ipuz, sans fenêtre. Les arguments
// sont ceux qui suivent le nom de la commande. Rend 0, ou 2 en cas d'erreur.
int CommandeExporter(const QStringList &arguments, QTextStream &sortie, QTextStream &erreurs);

// Lit un document « .qdo » ; la raison d'un refus, vide quand il est lu.
QString LireGrille(const QString &chemin, DocumentGrille &document);
