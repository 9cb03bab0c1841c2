#pragma once

#include "indexlexique.h"
#include "notesmots.h"

// Les mots que le lexique ne tient que comme formes verbales rares (passé simple, subjonctif imparfait) :
// évités par défaut au remplissage. La règle, tirée de la table de conjugaison et du lexique lui-même :
//  - chaque modèle donne ses terminaisons en conjuguant son propre verbe (radical commun ôté, lettres du
//    lexique) ; les modèles aux terminaisons identiques n'en font qu'un ;
//  - un mot du lexique qui finit comme l'infinitif d'un modèle est un verbe de ce modèle quand le lexique
//    tient au moins les trois quarts de ses formes courantes (ni passé simple ni subjonctif imparfait) ;
//    parmi les modèles possibles, ceux qui en trouvent le plus ;
//  - un mot est rare quand un de ces verbes le donne au passé simple ou au subjonctif imparfait et
//    qu'aucun ne le donne à un autre temps, à l'infinitif ou au participe.
struct FormesRares {
    EnsemblesParLongueur ensembles; // rang = longueur, un bit par mot du bloc de l'index
    qint64 nombre = 0;
    qint64 verbes = 0; // les infinitifs reconnus
};
FormesRares TrouverFormesRares(const IndexLexique &index);

// Les cellules de la table qui sont des temps rares.
bool CelluleRare(int cellule);

// Les formes rares du lexique « cheminLexique », lu dans « index » : tirées du cache de l'utilisateur
// ($XDG_CACHE_HOME/quadri/formesrares.txt) quand il a été fait pour ce même fichier, sinon trouvées puis
// gardées dans le cache. Un cache illisible ou impossible à écrire ne coûte que le calcul ; il n'est cru
// qu'ouvert sans suivre de lien ni attendre, fichier ordinaire de l'utilisateur, son compte et l'empreinte
// de ses mots (sa dernière ligne) justes : tronqué ou forgé, il est recalculé.
FormesRares FormesRaresDuLexique(const IndexLexique &index, const QString &cheminLexique);
QString CheminCacheFormesRares();
