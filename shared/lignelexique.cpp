#include "lignelexique.h"

#include <QString>
#include <cstring>

bool IsolerNum(QByteArrayView Ligne, std::int32_t &nombre)
{
    // Sans tabulation, la ligne n'a pas de longueur : « 5 » seul n'en est pas une.
    const qsizetype fin = Ligne.indexOf('\t');
    if (fin < 0)
        return false;
    const QByteArrayView texte = Ligne.first(fin);
    qsizetype i = 0;
    bool negatif = false;
    if (!texte.isEmpty() && (texte[0] == '+' || texte[0] == '-')) {
        negatif = texte[0] == '-';
        i = 1;
    }
    if (i == texte.size())
        return false;
    std::int64_t valeur = 0;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9')
            return false;
        valeur = valeur * 10 + (c - '0');
        if (valeur > std::int64_t(INT32_MAX) + 1)
            return false;
    }
    if (negatif)
        valeur = -valeur;
    if (valeur > INT32_MAX || valeur < INT32_MIN)
        return false;
    nombre = static_cast<std::int32_t>(valeur);
    return true;
}

QByteArrayView IsolerMot(QByteArrayView Ligne)
{
    const qsizetype tab = Ligne.indexOf('\t');
    return tab < 0 ? Ligne : Ligne.sliced(tab + 1);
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
    const int c = commun > 0 ? std::memcmp(m1.data(), m2.data(), size_t(commun)) : 0;
    if (c < 0 || (c == 0 && m1.size() < m2.size()))
        return -1;
    if (c > 0 || (c == 0 && m1.size() > m2.size()))
        return 1;
    return 0;
}
