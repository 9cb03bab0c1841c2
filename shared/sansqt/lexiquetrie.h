#pragma once

// Le lexique trié lu par dichotomie, sans Qt : l'outil « lexique » y répond aux questions courantes avant
// d'avoir chargé Qt Core, et les programmes s'en servent à travers QFile::handle().
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// Le lexique est trié : les plus longs d'abord, puis dans l'ordre des octets. Chaque ligne rencontrée est
// confrontée à celles qui l'encadrent, et les premières et les dernières lignes du fichier entre elles.
class LexiqueTrie {
public:
    enum class Etat {
        AVerifier,
        Trie,      // en ordre partout où les recherches sont passées
        Desordre,  // une recherche a rencontré des lignes hors de l'ordre du lexique
        Illisible, // une ligne sans nombre ou trop longue, une lecture en échec : lire comme avant
    };
    // Le fichier ouvert en lecture (descripteur négatif : illisible) et sa taille en octets.
    LexiqueTrie(int descripteur, std::int64_t taille);
    ~LexiqueTrie();
    LexiqueTrie(const LexiqueTrie &) = delete;
    LexiqueTrie &operator=(const LexiqueTrie &) = delete;

    // La place de la ligne (nombre, mot) ou de la première qui vient après, quand l'état est Trie.
    Etat situer(std::int32_t nombre, std::string_view mot, std::int64_t &place, bool &trouve);
    // Les octets [debut, fin) du bloc des mots de cette longueur (vide s'il n'y en a pas), quand l'état est
    // Trie.
    Etat bloc(std::int32_t longueur, std::int64_t &debut, std::int64_t &fin);
    // Les octets [debut, fin), en morceaux de lignes entières ; faux sur une erreur de lecture, une ligne
    // démesurée, ou quand « traiter » rend faux. Elle ne lit que le fichier, à sa place : plusieurs fils
    // peuvent lire ainsi des parties différentes à la fois.
    bool lireParMorceaux(std::int64_t debut, std::int64_t fin,
                         const std::function<bool(std::string_view)> &traiter);

private:
    Etat etat();

    struct Lecture;
    std::unique_ptr<Lecture> lecture_;
    Etat etat_ = Etat::AVerifier;
};
