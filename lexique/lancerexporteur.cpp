/*
 * Supplies the program and caller names; PasserLaMain does the launch.
 */
#include "lancerexporteur.h"

#include "lancement.h"

int LancerLExporteur(char *argv[])
{
    return PasserLaMain("lexique-exporter", "lexique exporter", argv);
}
