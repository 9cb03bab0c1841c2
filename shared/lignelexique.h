#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

// Une ligne du lexique : la longueur du mot en décimal, une tabulation, le mot normalisé.
// Les lignes sont des octets : aucune conversion ni allocation pour les lire.

// Le nombre écrit avant la première tabulation, s'il est un entier décimal (signe admis) sur 32 bits ;
// faux pour une ligne sans tabulation.
bool IsolerNum(QByteArrayView Ligne, std::int32_t &nombre);

// Tout ce qui suit la première tabulation ; la ligne entière quand elle n'en a pas.
QByteArrayView IsolerMot(QByteArrayView Ligne);

// Une ligne décomposée : son nombre, son mot, et les huit premiers octets du mot (complétés de zéros) en un
// entier, si bien qu'une seule comparaison d'entiers départage la plupart des mots.
struct LigneDecomposee {
    std::int32_t nombre = 0;
    QByteArrayView mot;
    std::uint64_t tete = 0;
};

namespace detail {
constexpr std::uint64_t Hauts = 0x8080808080808080ull;
constexpr std::uint64_t Bas = 0x7F7F7F7F7F7F7F7Full;

// Huit octets à la fois : le bit de poids fort de chaque octet qui est une capitale A à Z (ou « ? »).
inline std::uint64_t Permis(std::uint64_t x, bool inconnuAdmis)
{
    const std::uint64_t bas =
        x & Bas; // sans le bit de poids fort, aucune retenue ne passe d'un octet à l'autre
    std::uint64_t permis = (bas + 0x3F3F3F3F3F3F3F3Full) & ~(bas + 0x2525252525252525ull); // 0x41 à 0x5A
    if (inconnuAdmis) {
        const std::uint64_t q = bas ^ 0x3F3F3F3F3F3F3F3Full; // nul là où l'octet est « ? »
        permis |= ~((q + Bas) | q);
    }
    return permis & ~x & Hauts;
}

inline std::uint64_t Charger(const char *p)
{
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    return x;
}

} // namespace detail

// Décompose une ligne telle que le lexique doit la porter : la longueur en décimal sans signe ni zéro de
// tête (au moins 1), une tabulation, puis exactement autant de capitales A à Z (et de « ? », caractère
// inconnu, quand « inconnuAdmis »). Faux pour toute autre ligne. Sur le chemin de chaque ligne d'une fusion :
// d'un trait.
inline bool DecomposerLigne(QByteArrayView ligne, bool inconnuAdmis, LigneDecomposee &decomposee)
{
    const char *c = ligne.data();
    const char *fin = c + ligne.size();
    std::int64_t n = 0;
    // Un ou deux chiffres puis la tabulation, le cas de presque toutes les lignes ; sinon chiffre à chiffre.
    const auto chiffre = [](char x) { return unsigned(static_cast<unsigned char>(x) - '0'); };
    if (ligne.size() >= 2 && chiffre(c[0]) < 10 && c[0] != '0' && c[1] == '\t') {
        n = chiffre(c[0]);
        c += 1;
    } else if (ligne.size() >= 3 && chiffre(c[0]) < 10 && c[0] != '0' && chiffre(c[1]) < 10 && c[2] == '\t') {
        n = chiffre(c[0]) * 10 + chiffre(c[1]);
        c += 2;
    } else {
        const char *debut = c;
        const char *finDesChiffres = c + std::min<qsizetype>(ligne.size(), 10);
        for (; c < finDesChiffres && chiffre(*c) < 10; ++c)
            n = n * 10 + chiffre(*c);
        // Un mot a au moins une lettre : « 0 » n'est la longueur d'aucune ligne.
        if (c == debut || c == fin || *c != '\t' || *debut == '0' || n > INT32_MAX)
            return false;
    }
    if (fin - (c + 1) != n)
        return false;
    ++c;
    // Les lettres, huit par huit ; la tête du mot vient des mêmes octets.
    const qsizetype taille = fin - c;
    std::uint64_t tete = 0;
    if (taille >= 8) {
        tete = qFromBigEndian<quint64>(c);
        const char *p = c;
        for (; p + 8 <= fin; p += 8)
            if (detail::Permis(detail::Charger(p), inconnuAdmis) != detail::Hauts)
                return false;
        // Le reste : les huit derniers octets, dont certains déjà vus.
        if (p < fin && detail::Permis(detail::Charger(fin - 8), inconnuAdmis) != detail::Hauts)
            return false;
    } else if (taille > 0) {
        std::uint64_t x = 0;
        for (qsizetype i = 0; i < taille; ++i)
            x |= std::uint64_t(static_cast<unsigned char>(c[i])) << (8 * i);
        const std::uint64_t attendu = detail::Hauts >> (8 * (8 - taille));
        if ((detail::Permis(x, inconnuAdmis) & attendu) != attendu)
            return false;
        tete = qbswap(x);
    }
    decomposee.nombre = std::int32_t(n);
    decomposee.mot = QByteArrayView(c, taille);
    decomposee.tete = tete;
    return true;
}

inline bool LigneBienFormee(QByteArrayView ligne, bool inconnuAdmis, std::int32_t &longueur)
{
    LigneDecomposee d;
    if (!DecomposerLigne(ligne, inconnuAdmis, d))
        return false;
    longueur = d.nombre;
    return true;
}

// L'ordre du lexique entre deux lignes décomposées : −1, 0 ou 1, comme ComparerLignes.
inline int ComparerDecomposees(const LigneDecomposee &a, const LigneDecomposee &b)
{
    if (a.nombre != b.nombre)
        return a.nombre > b.nombre ? -1 : 1;
    if (a.tete != b.tete)
        return a.tete < b.tete ? -1 : 1;
    // Mêmes huit premiers octets : la suite, huit par huit puis un à un, enfin la longueur (un préfixe passe
    // avant).
    const qsizetype na = a.mot.size(), nb = b.mot.size(), commun = std::min(na, nb);
    qsizetype i = 8;
    for (; i + 8 <= commun; i += 8) {
        const quint64 x = qFromBigEndian<quint64>(a.mot.data() + i),
                      y = qFromBigEndian<quint64>(b.mot.data() + i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    for (; i < commun; ++i)
        if (a.mot[i] != b.mot[i])
            return static_cast<unsigned char>(a.mot[i]) < static_cast<unsigned char>(b.mot[i]) ? -1 : 1;
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// Le début d'une ligne, pour la citer dans un message.
QString ApercuLigne(QByteArrayView ligne);

// Ligne dont le nombre n'est pas un entier : la comparer n'a pas de sens.
class ErreurLigneLexique : public std::runtime_error {
public:
    explicit ErreurLigneLexique(QByteArrayView ligne);
};

// L'ordre du lexique : −1 si ligne1 vient avant ligne2, 1 après, 0 si même nombre et même mot.
// Les plus longs d'abord (selon les nombres tels qu'écrits), puis les mots dans l'ordre des octets.
// Lève ErreurLigneLexique quand un nombre ne se lit pas.
std::int32_t ComparerLignes(QByteArrayView ligne1, QByteArrayView ligne2);
