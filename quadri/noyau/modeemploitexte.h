#pragma once

#include <QStringList>

// Le mode d'emploi de l'éditeur de grilles, 47 lignes ; il dit le vrai nombre de mots du lexique
// et le vrai chemin du fichier du lexique.
QStringList ModeEmploi(qint64 nombreDeMots, const QString &cheminLexique);

// La suite du mode d'emploi, sur ce que l'éditeur sait faire de plus : les définitions, l'historique, les
// comptes, le remplissage, les exports, la symétrie ; dans le même ton, une idée par ligne.
QStringList SuiteDuModeEmploi();
