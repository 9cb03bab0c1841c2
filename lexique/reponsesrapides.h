#pragma once

// Les questions les plus courantes au lexique (vérifier un mot, chercher ou compter un masque, la version),
// répondues sans Qt : un script qui les pose par milliers ne paie pas le chargement de Qt Core à chaque fois.
// Tout ce qui sort du cas simple (une option de plus, une lettre accentuée, un lexique en désordre, une
// erreur) va au programme complet, qui reprend la question de zéro : ses réponses et ses messages font foi.
#include <string>

struct QuestionRapide {
    enum class Quoi { Version, Verifier, Chercher, Compter };
    Quoi quoi = Quoi::Version;
    std::string dossier; // avec sa barre finale
    std::string saisie;  // telle que tapée
};

// Faux quand la ligne de commande n'est pas une question simple.
bool LireQuestionRapide(int argc, char *argv[], const char *dossierParDefaut, QuestionRapide &question);

// Le code de sortie, la réponse écrite ; -1 quand le programme complet doit répondre (rien n'a été écrit).
int RepondreVite(const QuestionRapide &question);
