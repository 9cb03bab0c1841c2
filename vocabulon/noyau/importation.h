#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

// Des mots normalisés rangés bout à bout, et pour chacun sa place : pas d'allocation par mot.
struct MotsEnMemoire {
    struct Entree {
        std::int32_t longueur = 0;
        qsizetype debut = 0;
        std::uint64_t tete =
            0; // les huit premiers octets, dans l'ordre : la plupart des comparaisons s'y arrêtent
    };
    QByteArray octets;
    std::vector<Entree> entrees;

    QByteArrayView mot(const Entree &e) const
    {
        return QByteArrayView(octets.constData() + e.debut, e.longueur);
    }
    qsizetype taille() const { return qsizetype(entrees.size()); }
};

struct BilanImportation {
    qint64 lus = 0;      // lignes de la liste
    qint64 ecartes = 0;  // mots vides ou gardant un caractère inconnu
    qint64 doublons = 0; // formes déjà vues
    qint64 ecrits = 0;   // lignes du lexique
    // Le premier mot écarté pour un caractère sans place dans un mot : sa ligne et la raison.
    qint64 ligneDuPremierRefus = 0;
    QString premierRefus;
    // « (le premier, ligne 12 : le caractère U+00DF « ß » (eszett) n'a pas de place dans un mot) », ou rien.
    QString DetailDesEcartes() const;
};

// Lit une liste de mots en UTF-8, un par ligne : chaque mot perd ses espaces, traits d'union et apostrophes,
// puis est normalisé ; les mots vides ou qui gardent un « ? » sont écartés et comptés.
// « progression » reçoit de temps à autre le nombre d'octets lus.
bool LireListeDeMots(QIODevice &liste, MotsEnMemoire &mots, BilanImportation &bilan, QString &raison,
                     const std::function<void(qint64)> &progression = {});

// Met les mots dans l'ordre du lexique (les plus longs d'abord, puis par octets) et ôte les doublons.
// Sur « fils » fils, ou selon la taille et les cœurs quand il vaut 0 : le résultat est le même.
void TrierSansDoublons(MotsEnMemoire &mots, BilanImportation &bilan, int fils = 0);

// Écrit les mots en lignes de lexique finies par CR LF.
bool EcrireLexique(QIODevice &sortie, const MotsEnMemoire &mots);
