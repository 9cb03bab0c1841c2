#pragma once

#include "indexlexique.h"
#include "notesmots.h"
#include "zonesdelagrille.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Un mot qui convient au masque d'une zone, et s'il laisse au moins un mot du lexique à chaque zone qui la
// croise, les lettres de la grille comprises.
struct MotDeLaZone {
    QByteArrayView mot; // dans l'index, qui doit vivre plus longtemps que l'analyse
    bool possible = true;
    // Le moins de mots qu'il laisse à une zone qui la croise ; -1 quand aucune ne la croise.
    qint64 laisses = -1;
    // Pour un mot exclu : la zone qui le croise et n'aurait plus aucun mot, et la place du mot où elle le
    // croise ; CroisementsGrille::exclusion la nomme.
    int zoneQuiExclut = -1;
    int placeQuiExclut = -1;
};

struct AnalyseDeZone {
    int zone = -1;
    QString nom;                   // « la ligne II (I?) », « la colonne 2 (R??) »
    QString masque;                // une lettre par case, « ? » pour une case vide
    std::vector<MotDeLaZone> mots; // chaque mot qui convient au masque, dans l'ordre du lexique
    qint64 possibles = 0;
};

// Ce qu'une grille laisse possible d'après ses lettres et le lexique, zone par zone : pour chaque zone, les
// mots de son masque qui laissent au moins un mot à chacune des zones qui la croisent ; les cases où
// aucune lettre ne convient à leurs deux zones ; les zones sans mot possible. Les mots bannis par les notes
// n'y sont pas, ni les mots d'autres caractères que A à Z, qu'aucune case ne tient.
class CroisementsGrille {
public:
    CroisementsGrille(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols,
                      const QString &cases, const NotesIndex *notes = nullptr,
                      std::int32_t chifLigs = EnChiffresArabes, std::int32_t chifCols = EnChiffresArabes);

    const std::vector<Zone> &zones() const { return zones_; }
    // La zone de deux cases ou plus de la case dans ce sens, ou rien.
    std::optional<int> zoneDe(std::int32_t k, bool horizontale) const;
    AnalyseDeZone analyser(int z) const;
    // La zone qui exclut le mot, son masque avec la lettre du mot : « la colonne 2 (I?) » ; vide pour un mot
    // possible.
    QString exclusion(const AnalyseDeZone &analyse, const MotDeLaZone &mot) const;
    // Chaque case morte (« la case II-2 : la colonne 2 (R??) et la ligne II (I?) n'ont aucune lettre en
    // commun »), dans l'ordre de lecture, puis chaque zone sans mot possible, les lignes d'abord.
    QStringList impasses() const;
    // Les mêmes, pour les marquer : les cases mortes, dans l'ordre de lecture ; les zones sans mot possible,
    // les lignes d'abord.
    std::vector<std::int32_t> casesMortes() const;
    std::vector<int> zonesSansPossible() const;
    // Pourquoi une zone n'a aucun mot possible : la première de ses cases qui est morte, sinon la zone
    // elle-même (« la ligne II (I?) : aucun mot du lexique ne lui convient »).
    QString causeSansMot(const AnalyseDeZone &analyse) const;
    // La zone sans mot possible, dite comme par « impasses ».
    QString zoneSansMot(const AnalyseDeZone &analyse) const;
    // La case nommée comme plus haut si elle est morte, vide sinon.
    QString caseMorte(std::int32_t k) const;
    // La première case morte, vide s'il n'y en a pas.
    QString premiereCaseMorte() const;
    // Une zone qu'aucun mot ne remplit, d'après ses seules lettres.
    bool uneZoneSansMot() const;

private:
    using Comptes = std::array<qint64, IndexLexique::Lettres>;
    // Les mots de la zone qui conviennent à son masque : un bit par mot du bloc de sa longueur, les rangs
    // des paquets de 64 bits qui en ont, et leur nombre.
    struct MotsDuMasque {
        std::vector<std::uint64_t> bits;
        std::vector<int> paquets;
        qint64 nombre = 0;
    };
    const MotsDuMasque &mots(int z) const;
    // Combien de ces mots portent chaque lettre à cette place de la zone.
    const Comptes &comptes(int z, int place) const;
    // Un mot au moins de la zone laisse-t-il un mot à chaque zone qui la croise ? Sans dresser la liste.
    bool unMotPossible(int z) const;
    int placeDans(int z, std::int32_t k) const;
    QString masque(int z) const;
    QString nomCourt(int z, const QString &masque) const;
    bool estMorte(std::int32_t k) const;
    static QString SansMot(const QString &nom, qint64 nombre);

    const IndexLexique &index_;
    std::int32_t nbCols_;
    QString cases_;
    const NotesIndex *notes_;
    std::int32_t chifLigs_, chifCols_;
    std::vector<Zone> zones_;
    std::vector<std::array<int, 2>> zonesDeCase_; // horizontale, verticale ; -1 sans zone
    mutable std::vector<std::optional<MotsDuMasque>> mots_;
    mutable std::vector<std::vector<std::optional<Comptes>>> comptes_;
    // Par longueur : son bloc a-t-il des mots d'autres caractères que A à Z (-1 : pas encore vu) ?
    mutable std::vector<signed char> horsAZ_ = std::vector<signed char>(IndexLexique::LongueurMax + 1, -1);
};
