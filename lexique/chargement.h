#pragma once

#include "indexlexique.h"
#include "notesmots.h"
#include "noyau/document.h"

#include <QString>
#include <QTextStream>
#include <functional>
#include <vector>

// Ce qu'une commande sur une grille lit d'abord : le document, le lexique en mémoire et les notes des mots
// qui valent (les formes verbales rares évitées par défaut).
struct GrilleEtLexique {
    DocumentGrille document;
    IndexLexique index;
    NotesIndex notes;
    CarteNotes carte; // les mêmes notes, par mot, hors du lexique compris
    bool avecNotes = false;
};

// Ce que la commande demande au lexique et aux notes.
struct BesoinsDeLaCommande {
    bool notes = true;
    // Les formes verbales rares, évitées par défaut : le remplissage les compte, les croisements non.
    bool formesRares = true;
    // Les seules longueurs de mots à ranger, lues dans la grille ; toutes sans rien.
    std::function<std::vector<bool>(const DocumentGrille &)> longueurs;
    // Les ensembles par place et lettre de l'index : une question d'une seule zone s'en passe, ses mots et
    // ceux des zones qui la croisent se lisent plus vite un à un que les ensembles ne se font.
    bool ensembles = true;
};

// Faux après avoir dit pourquoi sur « erreurs », au nom de la commande (« lexique remplir ») ; les lignes mal
// faites des notes sont dites aussi, sans arrêter ; un fichier de notes hors de ses bornes arrête.
bool ChargerGrilleEtLexique(const QString &dossierCommun, const QString &commande,
                            const QString &cheminGrille, const BesoinsDeLaCommande &besoins,
                            GrilleEtLexique &g, QTextStream &erreurs);
