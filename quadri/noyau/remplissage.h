#pragma once

#include "indexlexique.h"
#include "notesmots.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>

// Le remplissage automatique d'une grille : chaque zone de deux cases ou plus (lignes et colonnes) devient un
// mot du lexique, sans qu'un mot serve deux fois, les lettres et les cases noires déjà posées restant. La
// recherche prend d'abord la zone qui a le moins de mots possibles rapporté aux échecs qu'elle a déjà causés,
// et dans elle la case qui a le moins de
// lettres possibles ; chaque lettre posée réduit les mots possibles des zones et les lettres possibles des
// cases, de zone en zone, jusqu'à ce que plus rien ne bouge (une lettre qui laisse une zone sans mot est
// écartée aussitôt) ; les lettres qui laissent le plus de mots passent d'abord, départagées au hasard, et la
// recherche repart de zéro, avec un autre tirage, après un nombre d'essais qui grandit à chaque départ.
//
// Avec des notes, un mot banni ne sert jamais. Avant de choisir une lettre dans une zone qui a des mots
// évités parmi ses mots possibles, la recherche la restreint d'abord aux autres, et n'en vient aux évités
// qu'une fois cette branche épuisée. Les zones commencent sans leurs mots évités ; celles qui bloquent les
// retrouvent de départ en départ, et quand toutes les ont retrouvés, la recherche repart en les comptant
// comme les autres. Une fois la grille remplie, chaque mot évité est retenté : sa zone et celles qui la
// croisent se refont sans mot évité, en deux tours, sans toucher aux cases des mots placés ni des mots
// préférés. Les mots à placer sont posés d'abord, chacun dans une zone de sa longueur, avec retour sur cette
// place si le reste ne se remplit pas. Les mots préférés pèsent plus lourd dans le choix des lettres ; quand
// ils sont au plus 64 aux longueurs de la grille, chacun se pose ensuite de même, et la recherche ne se passe
// de lui que s'il n'entre pas ou coûte trop.

struct OptionsRemplissage {
    std::uint32_t graine = 1;
    qint64 delaiMs = 10000;
    // La zone à remplir seule (une case de cette zone et son sens), les autres restant à compléter.
    std::int32_t caseDeLaZone = -1;
    bool zoneHorizontale = true;
    const std::atomic_bool *arret = nullptr;
    // Appelé de temps en temps pendant la recherche : les nœuds vus jusque-là.
    std::function<void(qint64 noeuds)> progres;
    // Les notes des mots, rangées comme l'index ; aucune : le remplissage brut.
    const NotesIndex *notes = nullptr;
    // Les mêmes, par mot (hors du lexique compris) : le bilan nomme aussi le préféré qui ne peut pas entrer.
    const CarteNotes *carte = nullptr;
    // Les mots à poser avant le reste, normalisés.
    std::vector<QByteArray> aPlacer;
    // La numérotation de la grille, dans laquelle les messages nomment ses lignes et ses colonnes.
    std::int32_t chifLigs = 1;
    std::int32_t chifCols = 1;
    // Le rectangle à remplir seul (x : colonnes, y : lignes, comptées de 0) ; vide : toute la grille. Seules
    // ses cases vides reçoivent une lettre. Une zone qui le touche et dont toutes les cases hors de lui sont
    // déjà écrites devient un mot ; une zone qui a encore une case vide au-dehors garde des mots possibles
    // et cette case reste vide ; la propagation court sur toute la grille, comme pour une zone seule.
    QRect selection = {};
};

struct ResultatRemplissage {
    enum class Issue { Remplie, Impossible, TempsEcoule, Arretee };
    Issue issue = Issue::Impossible;
    QString cases;  // la grille remplie (« . » noire, lettres), ou celle de départ sans changement
    QString raison; // pour une grille impossible : la zone qui n'a aucun mot
    // Les mots évités qu'il a fallu prendre, chacun avec sa zone (« COTAI : la zone horizontale… »).
    QStringList evites;
    int mots = 0; // les zones de la grille remplie
    // Les cases blanches vides qu'aucune zone de deux cases ou plus ne couvre : « ligne 2, colonne 5 ».
    QStringList casesIsolees;
    // Les mots préférés, aux longueurs des zones et pas plus de 64, que la grille remplie n'a pas pris.
    QStringList preferesAbsents;
    qint64 noeuds = 0;
    qint64 retours = 0;
    int departs = 0;
};

// « cases » : une case par caractère, ligne après ligne, « . » noire, espace vide, A à Z.
ResultatRemplissage Remplir(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols,
                            const QString &cases, const OptionsRemplissage &options = {});

// Les zones de deux cases ou plus qui ne sont pas des mots du lexique, ou un mot qui sert deux fois : vide
// quand la grille remplie est juste.
QString VerifierRemplissage(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols,
                            const QString &cases);
