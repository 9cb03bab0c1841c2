#include "importation.h"

#include "fichierlexique.h"
#include "normalisation.h"
#include "triparallele.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// Le nom du codage quand la première ligne commence par la marque d'ordre de l'UTF-16 ou de l'UTF-32.
const char *CodageUtf16Ou32(QByteArrayView ligne)
{
    if (ligne.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) ||
        ligne.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return "UTF-32";
    if (ligne.startsWith("\xFF\xFE") || ligne.startsWith("\xFE\xFF"))
        return "UTF-16";
    return nullptr;
}

bool EstAscii(QByteArrayView ligne)
{
    for (const char c : ligne)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0')
            return false;
    return true;
}

std::uint64_t Tete(const char *mot, qsizetype longueur)
{
    if (longueur >= 8)
        return qFromBigEndian<quint64>(mot);
    std::uint64_t tete = 0;
    for (qsizetype i = 0; i < 8; ++i)
        tete = (tete << 8) | (i < longueur ? static_cast<unsigned char>(mot[i]) : 0u);
    return tete;
}
} // namespace

bool LireListeDeMots(QIODevice &liste, MotsEnMemoire &mots, BilanImportation &bilan, QString &raison,
                     const std::function<void(qint64)> &progression)
{
    LecteurLignes lecteur(liste);
    QByteArrayView ligne;
    if (liste.size() > 0) {
        mots.octets.reserve(mots.octets.size() + qsizetype(liste.size()));
        // Une place pour chaque ligne d'au moins huit octets, fin comprise : une liste de mots français en
        // compte rarement moins, et le tableau ne se recopie pas à mesure qu'il grandit.
        mots.entrees.reserve(mots.entrees.size() + std::size_t(liste.size() / 8));
    }
    // Une liste dans un autre codage ne donnerait que des mots écartés, ou perdrait tous ses mots accentués :
    // elle est refusée avant que rien ne soit écrit.
    qint64 lignesNonAscii = 0, lignesInvalides = 0, premiereInvalide = 0;
    while (lecteur.suivante(ligne)) {
        ++bilan.lus;
        if (lecteur.numero() == 1) {
            if (const char *codage = CodageUtf16Ou32(ligne)) {
                raison = QStringLiteral("la liste est en %1 (elle commence par la marque de ce codage) ; "
                                        "enregistrez-la en UTF-8 et recommencez")
                             .arg(QLatin1String(codage));
                return false;
            }
            ligne = SansMarqueDOrdre(ligne);
        }
        if (!EstAscii(ligne)) {
            ++lignesNonAscii;
            if (ligne.contains('\0') || !ligne.isValidUtf8()) {
                if (lignesInvalides++ == 0)
                    premiereInvalide = lecteur.numero();
            }
        }
        const qsizetype debut = mots.octets.size();
        MajusculerSaisieUtf8(ligne, mots.octets);
        const qsizetype longueur = mots.octets.size() - debut;
        if (longueur == 0 || std::memchr(mots.octets.constData() + debut, '?', size_t(longueur))) {
            mots.octets.truncate(debut);
            ++bilan.ecartes;
            // Le premier caractère sans place est nommé une fois : jamais un mot perdu sans qu'on sache
            // pourquoi.
            if (longueur > 0 && bilan.premierRefus.isEmpty() && ligne.isValidUtf8()) {
                bilan.ligneDuPremierRefus = lecteur.numero();
                bilan.premierRefus = RefusDuMot(QString::fromUtf8(ligne.data(), ligne.size()));
            }
            continue;
        }
        mots.entrees.push_back(
            {std::int32_t(longueur), debut, Tete(mots.octets.constData() + debut, longueur)});
        if (progression && (bilan.lus & 0x3FFF) == 0)
            progression(lecteur.octetsLus());
    }
    if (progression)
        progression(lecteur.octetsLus());
    if (lecteur.erreur().existe()) {
        raison = lecteur.erreur().texte();
        return false;
    }
    // Quelques lignes abîmées dans une liste en UTF-8 sont écartées ; une liste dont la plupart des lettres
    // hors ASCII ne sont pas de l'UTF-8 est dans un autre codage.
    if (lignesInvalides > 0 && lignesInvalides * 2 > lignesNonAscii) {
        raison =
            QStringLiteral("la liste n'est pas en UTF-8 : %1 des %2 lignes qui portent des caractères hors "
                           "ASCII n'en sont pas (la première : ligne %3) ; enregistrez-la en UTF-8 et "
                           "recommencez")
                .arg(lignesInvalides)
                .arg(lignesNonAscii)
                .arg(premiereInvalide);
        return false;
    }
    return true;
}

void TrierSansDoublons(MotsEnMemoire &mots, BilanImportation &bilan, int fils)
{
    const char *octets = mots.octets.constData();
    // À longueur égale, des têtes égales cachent des mots de plus de huit lettres : le reste départage, huit
    // octets à la fois lus comme des entiers, sans l'appel à memcmp que paient des mots voisins aux mêmes
    // huit premières lettres. Le dernier paquet finit avec le mot et reprend des octets déjà égaux : rien
    // n'est lu au-delà.
    const auto compare = [octets](const MotsEnMemoire::Entree &a, const MotsEnMemoire::Entree &b) {
        if (a.tete != b.tete)
            return a.tete < b.tete ? -1 : 1;
        const qsizetype n = a.longueur;
        for (qsizetype i = 8; i < n; i += 8) {
            const qsizetype j = std::min(i, n - 8);
            const quint64 x = qFromBigEndian<quint64>(octets + a.debut + j);
            const quint64 y = qFromBigEndian<quint64>(octets + b.debut + j);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return 0;
    };
    // Deux entrées équivalentes portent les mêmes octets : l'ordre entre elles, que le partage entre fils
    // peut changer, ne se voit pas dans le lexique.
    const auto avant = [&](const MotsEnMemoire::Entree &a, const MotsEnMemoire::Entree &b) {
        if (a.longueur != b.longueur)
            return a.longueur > b.longueur;
        return compare(a, b) < 0;
    };
    TrierEnParallele(mots.entrees, avant, fils > 0 ? fils : FilsPourTrier(mots.entrees.size()));
    const auto fin = std::unique(mots.entrees.begin(), mots.entrees.end(), [&](const auto &a, const auto &b) {
        return a.longueur == b.longueur && compare(a, b) == 0;
    });
    bilan.doublons += qint64(mots.entrees.end() - fin);
    mots.entrees.erase(fin, mots.entrees.end());
}

bool EcrireLexique(QIODevice &sortie, const MotsEnMemoire &mots)
{
    TamponSortie tampon(sortie);
    char ligne[16];
    for (const MotsEnMemoire::Entree &e : mots.entrees) {
        // La longueur en chiffres, la tabulation, puis le mot : une ligne du lexique.
        int n = 0;
        char chiffres[12];
        for (std::uint32_t v = std::uint32_t(e.longueur); n == 0 || v > 0; v /= 10)
            chiffres[n++] = char('0' + v % 10);
        int k = 0;
        while (n > 0)
            ligne[k++] = chiffres[--n];
        ligne[k++] = '\t';
        tampon.ligne(QByteArrayView(ligne, k), mots.mot(e));
    }
    return tampon.terminer();
}

QString BilanImportation::DetailDesEcartes() const
{
    if (premierRefus.isEmpty())
        return {};
    return QStringLiteral(" (le premier pour un caractère, ligne %1 : %2)")
        .arg(ligneDuPremierRefus)
        .arg(premierRefus);
}
