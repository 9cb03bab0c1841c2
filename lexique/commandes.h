#pragma once

#include <QString>
#include <QTextStream>

// Les commandes de l'outil « lexique ». Chacune rend le code de sortie : 0 oui, 1 non, 2 erreur.
constexpr int SortieOui = 0;
constexpr int SortieNon = 1;
constexpr int SortieErreur = 2;

int CommandeVerifier(const QString &dossierCommun, const QString &mot, QTextStream &sortie,
                     QTextStream &erreurs);
// « ? » ou « . » tient lieu d'une lettre inconnue : les mots qui conviennent, un par ligne, leur nombre à
// part.
int CommandeChercher(const QString &dossierCommun, const QString &masque, QTextStream &sortie,
                     QTextStream &erreurs);
// Le nombre seul des mots du masque.
int CommandeCompter(const QString &dossierCommun, const QString &masque, QTextStream &sortie,
                    QTextStream &erreurs);
// Les lignes qu'ajouterait la zone « Mot à ajouter » de vocabulon pour « verbe/numéro » (ou un mot seul).
int CommandeConjuguer(const QString &saisie, QTextStream &sortie, QTextStream &erreurs);
// Les commandes qui écrivent attendent au plus « attenteMs » qu'un autre écrivain ait fini.
int CommandeImporter(const QString &dossierCommun, const QString &cheminListe, int attenteMs,
                     QTextStream &sortie, QTextStream &erreurs);
// Les en-têtes du journal, un par ligne, dans l'ordre des fusions.
int CommandeJournal(const QString &dossierCommun, QTextStream &sortie, QTextStream &erreurs);
// Reprend les fusions de cet en-tête : leurs mots quittent le lexique, leurs blocs le journal.
int CommandeRevenir(const QString &dossierCommun, const QString &entete, int attenteMs, QTextStream &sortie,
                    QTextStream &erreurs);

// L'attente du verrou, faute d'autre indication.
constexpr int AttenteParDefautMs = 60000;
