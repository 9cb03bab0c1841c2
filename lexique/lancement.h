#pragma once

#include <string>

// Remplace ce processus par le programme « nom » de Quadri, avec les mêmes arguments. Il est cherché à côté
// de ce programme (le dossier de construction) puis dans le dossier des programmes de Quadri installé à côté
// (../lib/quadri), jamais dans le PATH : une copie posée dans un dossier du PATH n'est pas lancée. Ne revient
// que sur un échec, avec le dossier où il a été cherché et la raison (errno).
void RemplacerParLeProgramme(const char *nom, char *argv[], std::string &dossier, int &erreur);
