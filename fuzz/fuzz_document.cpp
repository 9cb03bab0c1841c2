// Le lecteur des documents .qdo : aucun fichier reçu ne le fait sortir de ses tampons, et un document
// lu puis récrit se relit à l'identique.
#include "noyau/document.h"

#include <QByteArray>
#include <QLocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Une grille d'avant valable : un document incomplet garde ses réglages, ce qui ouvre plus de chemins.
DocumentGrille GrilleDAvant()
{
    DocumentGrille d;
    d.reglages = {20, 20, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 1, 1};
    d.cases = QString(400, QLatin1Char(' '));
    return d;
}

// Les réels s'écrivent avec quinze chiffres : la relecture peut en perdre au-delà.
bool ReelsProches(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-13 * std::max(std::fabs(a), std::fabs(b));
}

[[noreturn]] void Ecart(const char *quoi, const QByteArray &ecrit)
{
    std::fprintf(stderr, "Relecture différente (%s) du document écrit :\n%s\n", quoi, ecrit.constData());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const QLocale locale = QLocale::c();
    DocumentGrille lu = GrilleDAvant();
    if (LireDocument(contenu, lu, locale).existe())
        return 0;
    const ReglagesGrille &r = lu.reglages;
    if (lu.cases.size() != qsizetype(r.NbLigs) * r.NbCols)
        Ecart("nombre de cases", contenu);

    const QByteArray ecrit = EcrireDocument(lu, locale);
    DocumentGrille relu; // rien d'avant : le document écrit doit tout porter
    const ErreurDocument erreur = LireDocument(ecrit, relu, locale);
    if (erreur.existe())
        Ecart(qPrintable(erreur.texte()), ecrit);
    const ReglagesGrille &s = relu.reglages;
    if (s.NbLigs != r.NbLigs || s.NbCols != r.NbCols || s.NomPolice != r.NomPolice ||
        s.TaillePolice != r.TaillePolice || s.TCas != r.TCas || s.ChifLigs != r.ChifLigs ||
        s.ChifCols != r.ChifCols)
        Ecart("réglages", ecrit);
    if (!ReelsProches(s.tempMG, r.tempMG) || !ReelsProches(s.tempMH, r.tempMH))
        Ecart("marges", ecrit);
    if (relu.cases != lu.cases)
        Ecart("cases", ecrit);
    if (relu.lignesInconnues != lu.lignesInconnues)
        Ecart("lignes d'une version à venir", ecrit);
    // Récrit une seconde fois, le document ne bouge plus.
    if (EcrireDocument(relu, locale) != ecrit)
        Ecart("seconde écriture", ecrit);
    return 0;
}
