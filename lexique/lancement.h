#pragma once

// Remplace ce processus par le programme « nom » de Quadri, avec les mêmes arguments. Il est cherché à côté
// de ce programme (le dossier de construction) puis dans le dossier des programmes de Quadri installé à côté
// (../lib/quadri), jamais dans le PATH : une copie posée dans un dossier du PATH n'est pas lancée. Ne revient
// que sur un échec, dit sur la sortie d'erreur après « appelant » (« lexique », « lexique exporter »), avec
// le code de sortie 2.
int PasserLaMain(const char *nom, const char *appelant, char *argv[]);
