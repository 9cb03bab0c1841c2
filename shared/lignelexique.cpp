/*
 * Reads and orders lexicon lines straight from their bytes. IsolerNum and IsolerMot hand the view
 * on as a std::string_view. ComparerLignes builds on both: numbers first, words only when the
 * numbers are equal, and an exception quoting the start of the line when a number can't be read.
 */
#include "lignelexique.h"

#include "sansqt/lignebrute.h"

#include <QString>
#include <cstring>

bool IsolerNum(QByteArrayView Ligne, std::int32_t &nombre)
{
    return IsolerNumBrut(std::string_view(Ligne.data(), size_t(Ligne.size())), nombre);
}

QByteArrayView IsolerMot(QByteArrayView Ligne)
{
    const std::string_view mot = IsolerMotBrut(std::string_view(Ligne.data(), size_t(Ligne.size())));
    return QByteArrayView(mot.data(), qsizetype(mot.size()));
}

QString ApercuLigne(QByteArrayView ligne)
{
    return QString::fromUtf8(ligne.first(std::min<qsizetype>(ligne.size(), 60)));
}

ErreurLigneLexique::ErreurLigneLexique(QByteArrayView ligne)
    : std::runtime_error(QStringLiteral("Ligne du lexique sans nombre avant sa tabulation : « %1 »")
                             .arg(ApercuLigne(ligne))
                             .toStdString())
{
}

std::int32_t ComparerLignes(QByteArrayView ligne1, QByteArrayView ligne2)
{
    std::int32_t n1 = 0, n2 = 0;
    if (!IsolerNum(ligne1, n1))
        throw ErreurLigneLexique(ligne1);
    if (!IsolerNum(ligne2, n2))
        throw ErreurLigneLexique(ligne2);
    if (n1 > n2)
        return -1;
    if (n1 < n2)
        return 1;
    const QByteArrayView m1 = IsolerMot(ligne1), m2 = IsolerMot(ligne2);
    const qsizetype commun = std::min(m1.size(), m2.size());
    // memcmp is skipped when one word is empty, as an empty view may hold a null pointer. For AB
    // and ABC the two common bytes are equal, so the sizes decide and AB comes first.
    const int c = commun > 0 ? std::memcmp(m1.data(), m2.data(), size_t(commun)) : 0;
    if (c < 0 || (c == 0 && m1.size() < m2.size()))
        return -1;
    if (c > 0 || (c == 0 && m1.size() > m2.size()))
        return 1;
    return 0;
}
