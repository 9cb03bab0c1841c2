#include "lancerexporteur.h"

#include "lancement.h"
#include "sansqt/raisonsysteme.h"

#include <cstdio>

int LancerLExporteur(char *argv[])
{
    std::string dossier;
    int erreur = 0;
    RemplacerParLeProgramme("lexique-exporter", argv, dossier, erreur);
    std::fprintf(stderr,
                 "lexique exporter : le programme « lexique-exporter » ne peut pas être lancé depuis "
                 "« %s » : %s ; réinstallez Quadri.\n",
                 dossier.c_str(), RaisonSystemeBrute(erreur).c_str());
    return 2;
}
