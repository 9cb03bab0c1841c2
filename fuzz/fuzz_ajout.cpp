// L'analyse de la zone « Mot à ajouter » et les conjugaisons : toute saisie donne des lignes de lexique
// bien formées, ou un message.
#include "noyau/conjugaison.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Ecart(const char *quoi, const QString &saisie, const QString &ligne)
{
    std::fprintf(stderr, "%s\nsaisie : %s\nligne : %s\n", quoi, qPrintable(saisie), qPrintable(ligne));
    std::abort();
}

// « longueur, tabulation, mot » : la longueur en décimal vaut le nombre d'octets du mot, fait de A-Z et ?.
void VerifierResultat(const ResultatAjout &resultat, const QString &saisie)
{
    if (!resultat.lignes.isEmpty() && !resultat.message.isEmpty())
        Ecart("des lignes et un message à la fois", saisie, resultat.message);
    for (const QString &ligne : resultat.lignes) {
        const QByteArray octets = ligne.toUtf8();
        const qsizetype tab = octets.indexOf('\t');
        if (tab <= 0)
            Ecart("ligne sans longueur suivie d'une tabulation", saisie, ligne);
        const QByteArray nombre = octets.left(tab), mot = octets.mid(tab + 1);
        for (const char c : nombre)
            if (c < '0' || c > '9')
                Ecart("longueur qui n'est pas décimale", saisie, ligne);
        if (nombre.toLongLong() != mot.size() || QByteArray::number(mot.size()) != nombre)
            Ecart("longueur différente du nombre d'octets du mot", saisie, ligne);
        for (const char c : mot)
            if (!((c >= 'A' && c <= 'Z') || c == '?'))
                Ecart("mot fait d'autre chose que A-Z et ?", saisie, ligne);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille == 0 || taille > 4096)
        return 0;
    const QString saisie =
        QString::fromUtf8(reinterpret_cast<const char *>(donnees + 1), qsizetype(taille - 1));
    VerifierResultat(AnalyserAjout(saisie), saisie);
    // Le premier octet choisit un modèle, connu ou non, pour Aboutir directement.
    const int modele = int(donnees[0]) - 10;
    VerifierResultat(Aboutir(saisie, modele), saisie);
    for (int cellule = 0; cellule <= 51; cellule += 7)
        (void)FormeNormalisee(saisie, modele, cellule);
    return 0;
}
