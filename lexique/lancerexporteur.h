#pragma once

// Remplace ce processus par « lexique-exporter », avec les mêmes arguments. Il est cherché à côté du
// programme (l'arbre de construction), puis là où le paquet l'installe, d'après le chemin réel du
// programme : ni PATH ni l'environnement ne choisissent ce qui est exécuté. Ne rend que sur un échec
// (dit sur la sortie d'erreur), avec le code 2.
int LancerLExporteur(char *argv[]);
