#pragma once

#include "indexlexique.h"
#include "notesmots.h"
#include "noyau/document.h"

#include <QString>
#include <QTextStream>

// Ce qu'une commande sur une grille lit d'abord : le document, le lexique en mémoire et les notes des mots
// qui valent (les formes verbales rares évitées par défaut).
struct GrilleEtLexique {
    DocumentGrille document;
    IndexLexique index;
    NotesIndex notes;
    bool avecNotes = false;
};

// Faux après avoir dit pourquoi sur « erreurs », au nom de la commande (« lexique remplir ») ; les lignes mal
// faites des notes sont dites aussi, sans arrêter.
bool ChargerGrilleEtLexique(const QString &dossierCommun, const QString &commande,
                            const QString &cheminGrille, bool sansNotes, GrilleEtLexique &g,
                            QTextStream &erreurs);
