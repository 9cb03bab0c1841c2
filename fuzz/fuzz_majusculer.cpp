// La normalisation des mots : depuis l'UTF-8 comme depuis une chaîne, rien que des capitales et « ? »,
// et la voie rapide donne la même chose que la voie par chaîne.
#include "normalisation.h"

#include <QString>
#include <QStringDecoder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Ecart(const char *quoi, const QByteArray &entree, const QByteArray &sortie)
{
    std::fprintf(stderr, "%s\nentrée : %s\nsortie : %s\n", quoi, entree.toHex(' ').constData(),
                 sortie.constData());
    std::abort();
}

bool SeulementCapitales(const QByteArray &s)
{
    for (const char c : s)
        if (!((c >= 'A' && c <= 'Z') || c == '?'))
            return false;
    return true;
}

bool Utf8Valable(const QByteArray &octets)
{
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(decodeur(octets));
    return !decodeur.hasError();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray entree(reinterpret_cast<const char *>(donnees), qsizetype(taille));

    QByteArray rapide("avant");
    MajusculerSaisieUtf8(entree, rapide);
    if (!rapide.startsWith("avant"))
        Ecart("MajusculerSaisieUtf8 touche à ce qui précédait", entree, rapide);
    rapide.remove(0, 5);
    if (!SeulementCapitales(rapide))
        Ecart("MajusculerSaisieUtf8 rend autre chose que A-Z et ?", entree, rapide);

    // Les mêmes octets lus comme unités UTF-16 brutes : toute unité, même isolée, doit se normaliser.
    const QString brute(reinterpret_cast<const QChar *>(entree.constData()), entree.size() / 2);
    const QByteArray depuisBrute = Majusculer(brute);
    if (!SeulementCapitales(depuisBrute))
        Ecart("Majusculer rend autre chose que A-Z et ?", entree, depuisBrute);

    const QString texte = QString::fromUtf8(entree);
    const QByteArray lente = Majusculer(NettoyerSaisie(texte));
    if (!SeulementCapitales(lente))
        Ecart("Majusculer rend autre chose que A-Z et ?", entree, lente);
    if (Utf8Valable(entree) && lente != rapide)
        Ecart("MajusculerSaisieUtf8 diffère de Majusculer(NettoyerSaisie(fromUtf8))", entree,
              lente + " / " + rapide);
    return 0;
}
