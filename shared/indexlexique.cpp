/*
 * Holds in memory the words of a lexicon, grouped by length, and answers which of them fit a mask
 * by ANDing bit sets, one bit per word rank. Loading either reads every line in order, or looks up
 * just the requested lengths in a sorted file and falls back to the full read when that fails.
 * Both ways fill local blocks, build their sets on several threads, and move the result into the
 * members at the very end. Queries then rely on two things: each word takes exactly its block's
 * length in bytes, and ranks follow file order.
 */
#include "indexlexique.h"

#include "fichierlexique.h"
#include "sansqt/blocbrut.h"
#include "sansqt/lexiquetrie.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {
bool Capitale(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Les bits au-delà du dernier mot restent nuls : un compte ne les prend jamais.
std::uint64_t DernierMot(int nombre)
{
    // A multiple of 64 needs its own case, since (1 << 0) - 1 would give 0 and drop 64 words. With
    // 70 words, 70 % 64 = 6 and the result is 63, the six low bits.
    return nombre % 64 == 0 ? ~std::uint64_t(0) : (std::uint64_t(1) << (nombre % 64)) - 1;
}

// Un mot de plus au bloc, complété d'espaces s'il est court (le bloc n'est alors plus régulier).
void Ajouter(IndexLexique::Bloc &b, QByteArrayView mot)
{
    if (mot.size() != b.longueur)
        b.regulier = false;
    // A word that is too long is cut, so that the word of rank r still starts at r * longueur
    // whatever the input.
    const qsizetype n = std::min<qsizetype>(mot.size(), b.longueur);
    // A « ? » keeps the block regular but gets no bit in Ranger, so such a word fits a mask only
    // where that place is blank.
    for (qsizetype i = 0; i < n; ++i)
        if (!Capitale(mot[i]) && mot[i] != '?')
            b.regulier = false;
    b.lettres.insert(b.lettres.end(), mot.data(), mot.data() + n);
    if (n < b.longueur)
        b.lettres.insert(b.lettres.end(), std::size_t(b.longueur - n), ' ');
    ++b.nombre;
}

// Sets are laid out by place, then letter, then 64-bit word. With 2 words per set, a C at place 2
// of word 70 goes to index (2 * 26 + 2) * 2 + 1 = 109, bit 6.
void Ranger(IndexLexique::Bloc &b)
{
    b.mots64 = (b.nombre + 63) / 64;
    b.ensembles.assign(std::size_t(b.longueur) * IndexLexique::Lettres * std::size_t(b.mots64), 0);
    for (int i = 0; i < b.nombre; ++i) {
        const char *mot = b.lettres.data() + std::size_t(i) * std::size_t(b.longueur);
        for (int place = 0; place < b.longueur; ++place)
            if (Capitale(mot[place]))
                b.ensembles[(std::size_t(place) * IndexLexique::Lettres + std::size_t(mot[place] - 'A')) *
                                std::size_t(b.mots64) +
                            std::size_t(i / 64)] |= std::uint64_t(1) << (i % 64);
    }
}
// Chaque bloc se range seul : sur plusieurs cœurs à la fois, les plus gros d'abord.
void RangerTout(std::vector<IndexLexique::Bloc> &blocs, bool ensembles)
{
    // mots64 is still needed without sets: Intersection sizes its result from it and lister loops
    // over it.
    if (!ensembles) {
        for (IndexLexique::Bloc &b : blocs) {
            b.mots64 = (b.nombre + 63) / 64;
            b.avecEnsembles = false;
        }
        return;
    }
    std::vector<IndexLexique::Bloc *> aRanger;
    for (IndexLexique::Bloc &b : blocs)
        if (b.nombre > 0)
            aRanger.push_back(&b);
        else
            Ranger(b);
    std::sort(aRanger.begin(), aRanger.end(),
              [](const IndexLexique::Bloc *a, const IndexLexique::Bloc *b) { return a->nombre > b->nombre; });
    // The shared counter hands each block to a single thread, so blocks are filled without a lock.
    std::atomic<std::size_t> suivant{0};
    const auto travailler = [&] {
        for (std::size_t i; (i = suivant.fetch_add(1)) < aRanger.size();)
            Ranger(*aRanger[i]);
    };
    // hardware_concurrency may return 0, hence the floor of 1. The calling thread works too, so at
    // most seven others are started.
    const unsigned coeurs = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    std::vector<std::thread> fils;
    for (unsigned f = 1; f < coeurs && f < aRanger.size(); ++f)
        fils.emplace_back(travailler);
    travailler();
    // The threads use locals of this function by reference, so they must end before it returns.
    for (std::thread &f : fils)
        f.join();
}
} // namespace

bool IndexLexique::construire(QIODevice &lexique, qsizetype longueurMaxLigne, QString &raison,
                              const std::atomic_bool *abandon, const std::vector<bool> *longueurs,
                              bool ensembles)
{
    // Work is done on local blocks; an early return leaves the members as they were.
    std::vector<Bloc> blocs(LongueurMax + 1);
    for (int l = 0; l <= LongueurMax; ++l)
        blocs[std::size_t(l)].longueur = l;
    // Comme la lecture d'un masque, seul le premier bloc d'une longueur compte : elle s'arrête à sa fin.
    std::vector<bool> fini(LongueurMax + 1, false);
    int courante = -1;
    LecteurLignes lecteur(lexique, 1 << 20, longueurMaxLigne);
    QByteArrayView ligne;
    qint64 total = 0;
    LignesEcartees ecartees;
    while (lecteur.suivante(ligne)) {
        // The flag is tested only when the line number is a multiple of 4096, to keep its cost off
        // the other lines.
        if ((lecteur.numero() & 4095) == 0 && abandon && abandon->load(std::memory_order_relaxed)) {
            raison = QStringLiteral("abandonné");
            return false;
        }
        std::int32_t nombre = 0;
        // This comes before the length filter, so an unreadable number fails the whole build even
        // if no requested length is concerned.
        if (!LireLongueur(ligne, nombre)) {
            raison = NombreIllisible(lecteur.numero(), ligne).texte();
            return false;
        }
        // A change of number closes the previous block for good: with lines numbered 7, 7, 6, 7,
        // the last one is skipped.
        if (nombre != courante) {
            if (courante >= 1 && courante <= LongueurMax)
                fini[std::size_t(courante)] = true;
            courante = nombre;
        }
        if (nombre < 1 || nombre > LongueurMax || fini[std::size_t(nombre)] ||
            (longueurs && (std::size_t(nombre) >= longueurs->size() || !(*longueurs)[std::size_t(nombre)])))
            continue;
        const QByteArrayView mot = IsolerMot(ligne);
        if (!ecartees.accorde(lecteur.numero(), ligne, nombre, mot)) {
            // One such line is enough to make couvre refuse this length, while couvreLesMots may
            // still accept it.
            ++blocs[std::size_t(nombre)].ecartees;
            continue;
        }
        Ajouter(blocs[std::size_t(nombre)], mot);
        ++total;
    }
    // Leaving the loop does not prove that the end was reached, so the reader's error is checked
    // before anything is kept.
    if (lecteur.erreur().existe()) {
        raison = lecteur.erreur().texte();
        return false;
    }
    RangerTout(blocs, ensembles);
    blocs_ = std::move(blocs);
    total_ = total;
    ecartees_ = std::move(ecartees);
    return true;
}

bool IndexLexique::construireLongueurs(QFile &lexique, const std::vector<bool> &longueurs,
                                       qsizetype longueurMaxLigne, QString &raison, bool ensembles)
{
    std::vector<Bloc> blocs(LongueurMax + 1);
    for (int l = 0; l <= LongueurMax; ++l)
        blocs[std::size_t(l)].longueur = l;
    LexiqueTrie projete(lexique.handle(), lexique.size());
    bool trie = true;
    struct ALire {
        int longueur;
        std::int64_t debut, fin;
    };
    std::vector<ALire> aLire;
    // The first length whose block is not found in sorted order stops the search, and trie then
    // keeps any block from being read.
    for (int l = 1; trie && l <= LongueurMax && std::size_t(l) < longueurs.size(); ++l) {
        if (!longueurs[std::size_t(l)])
            continue;
        std::int64_t debut = 0, fin = 0;
        trie = projete.bloc(l, debut, fin) == LexiqueTrie::Etat::Trie;
        // Chaque ligne a au moins la longueur du mot et une fin : la place des lettres d'avance.
        blocs[std::size_t(l)].lettres.reserve(std::size_t(std::max<std::int64_t>(0, fin - debut)));
        aLire.push_back({l, debut, fin});
    }
    // Chaque bloc se lit de son côté, sur plusieurs cœurs à la fois, les plus gros d'abord ; une lecture en
    // échec, et la lecture entière dira pourquoi.
    std::sort(aLire.begin(), aLire.end(),
              [](const ALire &a, const ALire &b) { return a.fin - a.debut > b.fin - b.debut; });
    std::atomic<std::size_t> suivant{0};
    // Threads only ever turn this to false, so simultaneous failures need no coordination. The
    // other threads carry on, and their blocks are dropped after the join.
    std::atomic_bool lus{true};
    const auto lire = [&] {
        for (std::size_t i; trie && (i = suivant.fetch_add(1)) < aLire.size();) {
            const ALire &a = aLire[i];
            Bloc &b = blocs[std::size_t(a.longueur)];
            if (!projete.lireParMorceaux(a.debut, a.fin, [&](std::string_view morceau) {
                    return LignesDuBloc(morceau, a.longueur, [&](std::string_view mot) {
                        Ajouter(b, QByteArrayView(mot.data(), qsizetype(mot.size())));
                    });
                }))
                lus = false;
        }
    };
    const unsigned coeurs = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    std::vector<std::thread> fils;
    for (unsigned f = 1; trie && f < coeurs && f < aLire.size(); ++f)
        fils.emplace_back(lire);
    lire();
    for (std::thread &f : fils)
        f.join();
    trie = trie && lus;
    // Hors d'ordre, ou une ligne que la dichotomie ne lit pas : la lecture entière dit ce qu'il en est.
    if (!trie) {
        // The full read must start from the beginning of the file. It fills fresh blocks, so words
        // already gathered here are not counted twice.
        lexique.seek(0);
        return construire(lexique, longueurMaxLigne, raison, nullptr, &longueurs, ensembles);
    }
    RangerTout(blocs, ensembles);
    qint64 total = 0;
    for (const Bloc &b : blocs)
        total += b.nombre;
    blocs_ = std::move(blocs);
    total_ = total;
    ecartees_ = {};
    return true;
}

bool IndexLexique::couvre(QByteArrayView masque) const
{
    const Bloc *b = bloc(int(masque.size()));
    // bloc gives null for an empty mask, one longer than LongueurMax or an index not yet built, so
    // these are refused.
    return b && b->ecartees == 0 && couvreLesMots(masque);
}

bool IndexLexique::couvreLesMots(QByteArrayView masque) const
{
    const Bloc *b = bloc(int(masque.size()));
    if (!b || !b->regulier || !b->avecEnsembles)
        return false;
    // compter turns each letter into a set number by subtracting 'A'; anything outside A to Z, « ?
    // » included, would point outside the 26 sets of its place.
    for (const char c : masque)
        if (c != ' ' && !Capitale(c))
            return false;
    return true;
}

qint64 IndexLexique::compter(QByteArrayView masque) const
{
    const Bloc &b = blocs_[std::size_t(masque.size())];
    const std::uint64_t *ensembles[LongueurMax];
    int k = 0;
    for (qsizetype place = 0; place < masque.size(); ++place)
        if (masque[place] != ' ')
            ensembles[k++] = b.ensemble(int(place), masque[place] - 'A');
    // A blank mask has no set to start from, and every word fits it.
    if (k == 0)
        return b.nombre;
    qint64 compte = 0;
    for (int i = 0; i < b.mots64; ++i) {
        std::uint64_t x = ensembles[0][i];
        // Once x is 0 no further set can bring a bit back. The last word needs no trimming,
        // because Ranger sets bits only for existing ranks.
        for (int j = 1; j < k && x; ++j)
            x &= ensembles[j][i];
        compte += qPopulationCount(x);
    }
    return compte;
}

void IndexLexique::Intersection(const Bloc &b, QByteArrayView masque, std::vector<std::uint64_t> &ensemble)
{
    // A blank mask skips this path even without sets, since the code below then reads none of
    // them.
    if (!b.avecEnsembles && std::any_of(masque.begin(), masque.end(), [](char c) { return c != ' '; })) {
        ensemble.assign(std::size_t(b.mots64), 0);
        for (int rang = 0; rang < b.nombre; ++rang) {
            const char *mot = b.lettres.data() + std::size_t(rang) * std::size_t(b.longueur);
            bool convient = true;
            for (qsizetype place = 0; convient && place < masque.size(); ++place)
                convient = masque[place] == ' ' || masque[place] == mot[place];
            if (convient)
                ensemble[std::size_t(rang / 64)] |= std::uint64_t(1) << (rang % 64);
        }
        return;
    }
    // Starting from all ones makes a blank mask select every word. The last word is trimmed, 70
    // words giving one full word then 63; otherwise lister would ask for ranks that do not exist.
    ensemble.assign(std::size_t(b.mots64), ~std::uint64_t(0));
    if (b.mots64 > 0)
        ensemble.back() = DernierMot(b.nombre);
    for (qsizetype place = 0; place < masque.size(); ++place) {
        if (masque[place] == ' ')
            continue;
        const std::uint64_t *lettre = b.ensemble(int(place), masque[place] - 'A');
        for (int i = 0; i < b.mots64; ++i)
            ensemble[std::size_t(i)] &= lettre[i];
    }
}
