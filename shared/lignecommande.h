#pragma once

// « -h », « --help » et « --version » en tête de la ligne de commande d'un programme de bureau : l'usage ou
// la version sur la sortie standard, sans ouvrir de fenêtre (ni demander d'écran). Rend le code de sortie (0,
// ou 2 quand la sortie n'a pas pu s'écrire), ou -1 quand la ligne de commande n'en demande rien et que le
// programme doit s'ouvrir. Une autre option en tête (hors celles de Qt, et sauf après « -- ») est refusée
// avec un mot sur la sortie d'erreur et le code 2.
int RepondreAuxOptions(int argc, char *argv[], const char *programme, const char *usage);

// Un programme lancé avec l'entrée, la sortie ou la sortie d'erreur fermée donnerait ce numéro au premier
// fichier ouvert, et ce qu'il écrit sur la sortie irait dans ce fichier : chacun est tenu ouvert, l'entrée
// et les erreurs sur /dev/null, la sortie sur /dev/full pour que ce qui s'y écrit échoue. Rend vrai quand la
// sortie était fermée.
bool TenirOuvertsLesDescripteursStandard();
