// Le lecteur des fichiers ipuz : aucun fichier reçu ne le fait sortir de ses tampons ; une grille acceptée
// n'a que des lettres A à Z, des cases noires et vides, et refait l'aller et retour à l'identique.
#include "noyau/formatipuz.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Ecart(const char *quoi, const QByteArray &contenu)
{
    std::fprintf(stderr, "Grille lue de travers (%s) :\n%s\n", quoi, contenu.constData());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    DocumentGrille lu;
    if (!LireIpuz(contenu, lu).isEmpty())
        return 0;
    const ReglagesGrille &r = lu.reglages;
    if (lu.cases.size() != qsizetype(r.NbLigs) * r.NbCols || lu.definitionsH.size() != r.NbLigs ||
        lu.definitionsV.size() != r.NbCols)
        Ecart("tailles", contenu);
    for (const QChar c : lu.cases)
        if (c != QLatin1Char('.') && c != QLatin1Char(' ') && (c < QLatin1Char('A') || c > QLatin1Char('Z')))
            Ecart("case", contenu);
    DocumentGrille relu;
    const QByteArray ecrit = EcrireIpuz(lu, QStringLiteral("Essai"));
    if (!LireIpuz(ecrit, relu).isEmpty() || EcrireDocument(relu) != EcrireDocument(lu))
        Ecart("aller et retour", ecrit);
    return 0;
}
