#pragma once

#include "fichierlexique.h"

#include <QByteArrayView>
#include <functional>
#include <memory>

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

// Le lexique lu par morceaux à la place voulue, pour y situer des lignes par dichotomie.
class LexiqueTrie {
public:
    enum class Etat {
        AVerifier,
        Trie,      // en ordre partout où les recherches sont passées
        Desordre,  // une recherche a rencontré des lignes hors de l'ordre du lexique
        Illisible, // une ligne sans nombre ou trop longue, une lecture en échec : lire comme avant
    };
    explicit LexiqueTrie(QFile &lexique);
    ~LexiqueTrie();
    LexiqueTrie(const LexiqueTrie &) = delete;
    LexiqueTrie &operator=(const LexiqueTrie &) = delete;

    // La place de la ligne (nombre, mot) ou de la première qui vient après, quand l'état est Trie.
    Etat situer(std::int32_t nombre, QByteArrayView mot, qsizetype &place, bool &trouve);
    // Les octets [debut, fin) du bloc des mots de cette longueur (vide s'il n'y en a pas), quand l'état est
    // Trie.
    Etat bloc(std::int32_t longueur, qsizetype &debut, qsizetype &fin);
    // Les octets [debut, fin), en morceaux de lignes entières ; faux sur une erreur de lecture, une ligne
    // démesurée, ou quand « traiter » rend faux.
    bool lireParMorceaux(qsizetype debut, qsizetype fin, const std::function<bool(QByteArrayView)> &traiter);

private:
    Etat etat();

    struct Lecture;
    std::unique_ptr<Lecture> lecture_;
    Etat etat_ = Etat::AVerifier;
};

// La lecture jusqu'au bout du bloc de la longueur du mot, valable sur un lexique trié.
ReponseRecherche ChercherDansLeBloc(QFile &lexique, QByteArrayView mot);

// La lecture de chaque ligne du fichier, valable dans tout ordre.
ReponseRecherche ChercherEnLisantTout(QFile &lexique, QByteArrayView mot);
