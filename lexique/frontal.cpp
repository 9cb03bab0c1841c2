// L'outil « lexique ». Les questions simples au lexique trié sont répondues ici, sans Qt ; tout le reste
// passe au programme « lexique-complet », avec les mêmes arguments.
#include "lancement.h"
#include "reponsesrapides.h"
#include "sansqt/dossiercommun.h"

#include <cstdlib>

int main(int argc, char *argv[])
{
    const char *choisi = std::getenv(VariableDossierCommun);
    QuestionRapide question;
    if (LireQuestionRapide(argc, argv, choisi && *choisi ? choisi : DossierCommunSysteme, question))
        if (const int code = RepondreVite(question); code >= 0)
            return code;
    return PasserLaMain("lexique-complet", "lexique", argv);
}
