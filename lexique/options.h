#pragma once

#include "commandes.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

// Ce que demande la ligne de commande de « lexique », options et commande dans n'importe quel ordre.
struct DemandeLexique {
    enum class Action { Commande, Aide, Version };
    Action action = Action::Commande;
    QString commande;      // verifier, chercher…
    QStringList arguments; // ceux qui suivent la commande, « - » compris
    QString dossier;       // vide : le dossier commun des programmes
    int attenteMs = AttenteParDefautMs;
    // exporter
    QString format;
    bool solution = false;          // la solution sur une page à part…
    bool solutionDessous = false;   // …ou en petit sous la grille,
    bool solutionRenversee = false; // …ou en petit et à l'envers
    double caseMm = 0.0;            // la taille des cases du PDF, 0 : celle que la page permet
    // exporter et remplir
    QString fichierSortie;
    // remplir
    std::uint32_t graine = 1;
    qint64 delaiMs = 60000;
    bool sansPreferences = false;
    QStringList aPlacer; // --placer MOT1,MOT2…
    QRect rectangle;     // --rectangle L1,C1,L2,C2 : ses seules cases (x : colonne, y : ligne, de 0)
    // noter
    bool partage = false;
    // notes : les mots bannis par défaut
    bool defaut = false;
    // possibles
    QString sens; // « horizontal », « vertical », vide : la ligne, sinon la colonne
    bool tous = false;
};

// Lit les arguments (sans le nom du programme). Rend vide quand la ligne est comprise, sinon la raison du
// refus, en français, sans le nom de l'outil.
QString LireLigneDeCommande(const QStringList &arguments, DemandeLexique &demande);

// L'usage complet, que donnent -h et --help.
extern const char *const UsageLexique;
