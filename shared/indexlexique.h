#pragma once

#include "fichierlexique.h"

#include <QByteArrayView>
#include <QString>
#include <QtAlgorithms>
#include <atomic>
#include <cstdint>
#include <vector>

class QFile;
class QIODevice;

// Les mots du lexique rangés en mémoire : par longueur, et pour chaque longueur, place et lettre,
// l'ensemble des mots qui portent cette lettre à cette place, un bit par mot. Le compte et la liste d'un
// masque sortent d'intersections d'ensembles au lieu d'une lecture du fichier, et rendent exactement ce
// que rendrait la lecture : les mêmes mots, dans l'ordre du fichier, du premier bloc de chaque longueur.
// Une fois construit, l'index ne change plus : plusieurs fils peuvent le lire à la fois.
class IndexLexique {
public:
    // Aucune zone n'est plus longue que la plus grande grille.
    static constexpr int LongueurMax = 100;
    static constexpr int Lettres = 26;
    // La plus longue ligne qu'une zone puisse demander : la longueur, la tabulation, le mot ; une ligne plus
    // longue n'est pas un mot à placer, et la lecture pour l'aide s'y arrête de même.
    static constexpr qsizetype LongueurMaxLigne = 10 + 1 + LongueurMax;

    // Les mots d'une longueur : les lettres de chacun à la suite, et les ensembles (place × lettre), chacun
    // de « mots64 » mots de 64 bits.
    struct Bloc {
        int longueur = 0;
        int nombre = 0;
        int mots64 = 0;
        bool regulier = true; // chaque mot a la longueur de son nombre, lettres A à Z ou « ? »
        // Les lignes du bloc du fichier dont le mot ne s'accorde pas à son nombre : laissées hors de l'index.
        int ecartees = 0;
        // Ses ensembles sont faits ; sans eux (une lecture qui n'en demande pas), seuls les mots sont là.
        bool avecEnsembles = true;
        std::vector<char> lettres;
        std::vector<std::uint64_t> ensembles;

        QByteArrayView mot(int rang) const
        {
            return {lettres.data() + std::size_t(rang) * std::size_t(longueur), longueur};
        }
        const std::uint64_t *ensemble(int place, int lettre) const
        {
            return ensembles.data() +
                   (std::size_t(place) * Lettres + std::size_t(lettre)) * std::size_t(mots64);
        }
    };

    // Lit tout le lexique. Faux, avec la raison, quand une ligne ne se lit pas (nombre illisible, ligne
    // plus longue que « longueurMaxLigne ») ou que « abandon » devient vrai : l'index reste vide.
    // « longueurs », quand il est donné, dit les seules longueurs à ranger (rang = longueur) : les autres
    // restent sans mot, et la lecture d'une question qui n'a besoin que de quelques longueurs va plus vite.
    // Sans « ensembles », les blocs n'ont que leurs mots : plus vite lus, ils ne couvrent aucun masque, et
    // une intersection s'y fait mot à mot.
    bool construire(QIODevice &lexique, qsizetype longueurMaxLigne, QString &raison,
                    const std::atomic_bool *abandon = nullptr, const std::vector<bool> *longueurs = nullptr,
                    bool ensembles = true);

    // Comme construire avec des longueurs, mais seuls les blocs de ces longueurs sont lus, trouvés par
    // dichotomie dans le lexique trié ; un lexique qui ne l'est pas est lu en entier.
    bool construireLongueurs(QFile &lexique, const std::vector<bool> &longueurs, qsizetype longueurMaxLigne,
                             QString &raison, bool ensembles = true);

    // Vrai quand l'index sait répondre pour ce masque (lettres A à Z, espace pour une case vide) exactement
    // comme la lecture du fichier ; sinon, la lecture le fera (l'aide du lexique montre aussi les lignes
    // écartées).
    bool couvre(QByteArrayView masque) const;
    // Vrai quand l'index sait répondre pour les mots du masque, les lignes écartées n'en étant pas : pour le
    // remplissage et les comptes.
    bool couvreLesMots(QByteArrayView masque) const;
    // Les lignes laissées hors de l'index, leur mot ne s'accordant pas à leur nombre.
    const LignesEcartees &ecartees() const { return ecartees_; }
    // Le nombre de mots du masque ; le masque doit être couvert.
    qint64 compter(QByteArrayView masque) const;
    // Chaque mot du masque, dans l'ordre du fichier ; le masque doit être couvert.
    template <class Ajouter> void lister(QByteArrayView masque, Ajouter &&ajouter) const
    {
        const Bloc &b = blocs_[std::size_t(masque.size())];
        std::vector<std::uint64_t> ensemble;
        Intersection(b, masque, ensemble);
        for (int i = 0; i < b.mots64; ++i)
            for (std::uint64_t bits = ensemble[std::size_t(i)]; bits; bits &= bits - 1)
                ajouter(b.mot(i * 64 + int(qCountTrailingZeroBits(bits))));
    }

    const Bloc *bloc(int longueur) const
    {
        return longueur >= 1 && longueur <= LongueurMax && std::size_t(longueur) < blocs_.size()
                   ? &blocs_[std::size_t(longueur)]
                   : nullptr;
    }
    bool vide() const { return blocs_.empty(); }
    qint64 nombreDeMots() const { return total_; }

    // L'ensemble des mots du bloc qui conviennent au masque, dans « ensemble » (b.mots64 mots de 64 bits) ;
    // mot à mot pour un bloc sans ensembles.
    static void Intersection(const Bloc &b, QByteArrayView masque, std::vector<std::uint64_t> &ensemble);

private:
    std::vector<Bloc> blocs_; // rang = longueur ; le rang 0 ne sert pas
    qint64 total_ = 0;
    LignesEcartees ecartees_;
};
