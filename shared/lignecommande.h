#pragma once

// « -h », « --help » et « --version » en tête de la ligne de commande d'un programme de bureau : l'usage ou
// la version sur la sortie standard, sans ouvrir de fenêtre (ni demander d'écran). Rend le code de sortie (0,
// ou 2 quand la sortie n'a pas pu s'écrire), ou -1 quand la ligne de commande n'en demande rien et que le
// programme doit s'ouvrir.
int RepondreAuxOptions(int argc, char *argv[], const char *programme, const char *usage);
