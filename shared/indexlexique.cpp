/*
 * Reads the lexicon once into blocks by length, then answers masks by intersecting bit sets.
 * construire gathers the letters line by line, and Ranger turns them into sets once the counts are
 * final, because the count fixes the width of a set. compter and Intersection index blocks and
 * sets without checking, so couvre must have accepted the mask first.
 */
#include "indexlexique.h"

#include "fichierlexique.h"

namespace {
bool Capitale(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Les bits au-delà du dernier mot restent nuls : un compte ne les prend jamais.
std::uint64_t DernierMot(int nombre)
{
    // With 70 words the last 64-bit word keeps 70 % 64 = 6 bits, 0x3F. A multiple of 64 is set
    // apart because the shift formula would give 0 instead of a full mask.
    return nombre % 64 == 0 ? ~std::uint64_t(0) : (std::uint64_t(1) << (nombre % 64)) - 1;
}

void Ranger(IndexLexique::Bloc &b)
{
    b.mots64 = (b.nombre + 63) / 64;
    // For length 5 and 70 words, mots64 is 2 and the table holds 5 × 26 × 2 = 260 entries; word 65
    // with C at place 1 sets bit 1 of entry (26 + 2) × 2 + 1 = 57.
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
} // namespace

bool IndexLexique::construire(QIODevice &lexique, qsizetype longueurMaxLigne, QString &raison,
                              const std::atomic_bool *abandon)
{
    std::vector<Bloc> blocs(LongueurMax + 1);
    for (int l = 0; l <= LongueurMax; ++l)
        blocs[std::size_t(l)].longueur = l;
    // Comme la lecture d'un masque, seul le premier bloc d'une longueur compte : elle s'arrête à sa fin.
    std::vector<bool> fini(LongueurMax + 1, false);
    int courante = -1;
    LecteurLignes lecteur(lexique, 1 << 20, longueurMaxLigne);
    QByteArrayView ligne;
    qint64 total = 0;
    while (lecteur.suivante(ligne)) {
        if ((lecteur.numero() & 4095) == 0 && abandon && abandon->load(std::memory_order_relaxed)) {
            raison = QStringLiteral("abandonné");
            return false;
        }
        std::int32_t nombre = 0;
        if (!LireLongueur(ligne, nombre)) {
            raison = NombreIllisible(lecteur.numero(), ligne).texte();
            return false;
        }
        // Numbers 3, 3, 4, 3 close length 3 on reaching 4, so the last line is skipped.
        if (nombre != courante) {
            if (courante >= 1 && courante <= LongueurMax)
                fini[std::size_t(courante)] = true;
            courante = nombre;
        }
        if (nombre < 1 || nombre > LongueurMax || fini[std::size_t(nombre)])
            continue;
        Bloc &b = blocs[std::size_t(nombre)];
        const QByteArrayView mot = IsolerMot(ligne);
        if (mot.size() != nombre)
            b.regulier = false;
        // Exactly nombre characters are stored, padding or cutting the word, since mot(rang) finds
        // words by multiplication; such a block is irregular and couvre refuses it.
        for (qsizetype i = 0; i < nombre; ++i) {
            const char c = i < mot.size() ? mot[i] : ' ';
            if (!Capitale(c) && c != '?')
                b.regulier = false;
            b.lettres.push_back(c);
        }
        ++b.nombre;
        ++total;
    }
    if (lecteur.erreur().existe()) {
        raison = lecteur.erreur().texte();
        return false;
    }
    for (Bloc &b : blocs)
        Ranger(b);
    // The members change only after a complete reading; a failure above leaves them as they were.
    blocs_ = std::move(blocs);
    total_ = total;
    return true;
}

bool IndexLexique::couvre(QByteArrayView masque) const
{
    const Bloc *b = bloc(int(masque.size()));
    if (!b || !b->regulier)
        return false;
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
    if (k == 0)
        return b.nombre;
    // Unused high bits are zero in the sets, so no final trimming is needed here.
    qint64 compte = 0;
    for (int i = 0; i < b.mots64; ++i) {
        std::uint64_t x = ensembles[0][i];
        for (int j = 1; j < k && x; ++j)
            x &= ensembles[j][i];
        compte += qPopulationCount(x);
    }
    return compte;
}

void IndexLexique::Intersection(const Bloc &b, QByteArrayView masque, std::vector<std::uint64_t> &ensemble)
{
    // Starting from all ones lets a mask of spaces keep every word; the last entry is trimmed, or
    // lister would go past the block's letters.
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
