#pragma once

#include "fichierlexique.h"
#include "sansqt/lexiquetrie.h"

#include <QByteArrayView>

class QFile;

// Un mot cherché par dichotomie dans le lexique, qui est trié (les plus longs d'abord, puis dans l'ordre des
// octets) : quelques pages lues au lieu du fichier entier. Chaque ligne rencontrée est confrontée à celles
// qui l'encadrent. Un désordre rencontré (un lexique retouché à la main) fait lire le fichier entier, dont
// chaque ligne compte ; une ligne illisible ou un fichier qui ne se projette pas en mémoire font lire le
// lexique comme avant, jusqu'au bout du bloc de la longueur du mot, si bien que la réponse et les erreurs
// sont celles de cette lecture.
struct ReponseRecherche {
    bool trouve = false;
    bool desordre = false; // la recherche a rencontré des lignes hors de l'ordre du lexique
    ErreurLecture erreur;  // celle de la lecture entière, quand elle a eu lieu
};

ReponseRecherche ChercherDansLeLexique(QFile &lexique, QByteArrayView mot);

// La lecture jusqu'au bout du bloc de la longueur du mot, valable sur un lexique trié.
ReponseRecherche ChercherDansLeBloc(QFile &lexique, QByteArrayView mot);

// La lecture de chaque ligne du fichier, valable dans tout ordre.
ReponseRecherche ChercherEnLisantTout(QFile &lexique, QByteArrayView mot);
