#pragma once

#include "croisements.h"
#include "notesmots.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// Ce qu'une note ou la règle des formes rares dit d'un mot, tel que les listes le montrent.
enum class MarqueMot : std::uint8_t { Aucune, Preferee, Evitee, FormeRare, Bannie };
// « préféré », « évité », « forme rare », « banni » ; vide sans marque.
QString TexteDeMarque(MarqueMot marque);

// Une grille telle qu'à l'écran, et la case dont on veut les mots : ce que le calcul en fond reçoit, copié,
// pour ne rien lire de la fenêtre pendant qu'elle change.
struct DemandeCroisements {
    std::shared_ptr<const IndexLexique> index;
    std::shared_ptr<const NotesIndex> notes; // rangées sur cet index, formes rares comprises ; ou rien
    std::shared_ptr<const CarteNotes> carte; // les notes données, pour dire « évité » de « forme rare »
    std::int32_t nbLigs = 0, nbCols = 0;
    QString cases; // une case par caractère : lettre, espace vide, « . » noire
    std::int32_t chifLigs = EnChiffresArabes, chifCols = EnChiffresArabes;
    std::int32_t caseActive = -1;
    bool horizontale = true;
    bool motsVoulus = true;   // les mots de la zone de la case active
    bool tousLesMots = false; // avec ceux qui ne sont pas possibles, et pourquoi
    bool impassesVoulues = false;
};

struct MotPropose {
    QString mot;
    bool possible = true;
    qint64 laisses = -1; // le moins de mots qu'il laisse à une zone qui croise ; -1 sans croisement
    QString exclusion;   // pour un mot qui n'est pas possible : la zone qui le croise et n'aurait plus de mot
    MarqueMot marque = MarqueMot::Aucune;
};

struct ReponseCroisements {
    quint64 numero = 0; // celui de la demande
    bool zoneTrouvee = false;
    QString nomZone; // « la ligne II (I?) »
    std::vector<std::int32_t> casesDeLaZone;
    qint64 convenants = 0;        // les mots qui conviennent au masque
    std::vector<MotPropose> mots; // les possibles : d'abord les préférés, puis par croisements laissés
    std::vector<MotPropose> tous; // sur demande, chaque mot du masque dans l'ordre du lexique
    QString impasseDeLaZone;      // sans mot possible : la case ou la zone qui la bloque
    bool impassesCalculees = false;
    std::vector<std::int32_t> casesMortes;       // aucune lettre ne convient à leurs deux zones
    std::vector<std::int32_t> casesSansPossible; // les cases des zones sans mot possible
};

// Le calcul lui-même, sans fil ni fenêtre. « abandon » dit qu'une demande plus neuve attend : le calcul
// s'arrête entre deux étapes et rend ce qu'il a. « motsPrets » reçoit les mots de la zone dès qu'ils sont
// là, avant les impasses de la grille entière, plus longues.
ReponseCroisements CalculerCroisements(const DemandeCroisements &demande,
                                       const std::function<bool()> &abandon = {},
                                       const std::function<void(const ReponseCroisements &)> &motsPrets = {});
