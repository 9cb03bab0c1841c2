// L'outil « lexique ». Les questions simples au lexique trié sont répondues ici, sans Qt ; tout le reste
// passe au programme « lexique-complet », avec les mêmes arguments.
#include "lancement.h"
#include "reponsesrapides.h"
#include "sansqt/dossiercommun.h"
#include "sansqt/raisonsysteme.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const char *choisi = std::getenv(VariableDossierCommun);
    QuestionRapide question;
    if (LireQuestionRapide(argc, argv, choisi && *choisi ? choisi : DossierCommunSysteme, question))
        if (const int code = RepondreVite(question); code >= 0)
            return code;
    std::string dossier;
    int erreur = 0;
    RemplacerParLeProgramme("lexique-complet", argv, dossier, erreur);
    std::fprintf(stderr,
                 "lexique : le programme « lexique-complet » ne peut pas être lancé depuis « %s » : %s ; "
                 "réinstallez Quadri.\n",
                 dossier.c_str(), RaisonSystemeBrute(erreur).c_str());
    return 2;
}
