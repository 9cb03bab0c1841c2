/*
 * Numbers the white cells that open a zone and shares a definition's text among zones. One scan in
 * reading order finds the zones, and the per-cell table is built from its result, so both carry
 * the same numbers.
 */
#include "zonesnumerotees.h"

#include "partiesdefinition.h"

namespace {
// Outside the grid counts as not white, so edges end a zone just as black cells do. A cell beyond
// the end of the stored string counts as white.
bool Blanche(const DocumentGrille &document, int ligne, int colonne)
{
    const ReglagesGrille &r = document.reglages;
    if (ligne < 0 || colonne < 0 || ligne >= r.NbLigs || colonne >= r.NbCols)
        return false;
    const qsizetype k = qsizetype(ligne) * r.NbCols + colonne;
    return k >= document.cases.size() || document.cases.at(k) != QLatin1Char('.');
}

int Longueur(const DocumentGrille &document, int ligne, int colonne, bool horizontale)
{
    int n = 0;
    while (Blanche(document, ligne + (horizontale ? 0 : n), colonne + (horizontale ? n : 0)))
        ++n;
    return n;
}
} // namespace

std::vector<ZoneNumerotee> ZonesNumerotees(const DocumentGrille &document)
{
    std::vector<ZoneNumerotee> horizontales, verticales;
    int numero = 0;
    for (int l = 0; l < document.reglages.NbLigs; ++l)
        for (int c = 0; c < document.reglages.NbCols; ++c) {
            if (!Blanche(document, l, c))
                continue;
            // A zone is measured from its first cell: in a row of three white cells, h is 3 at the
            // first and 0 at the next two.
            const int h = Blanche(document, l, c - 1) ? 0 : Longueur(document, l, c, true);
            const int v = Blanche(document, l - 1, c) ? 0 : Longueur(document, l, c, false);
            if (h < 2 && v < 2)
                continue;
            // The number goes up once per opening cell, so a horizontal and a vertical zone
            // starting there share it.
            ++numero;
            if (h >= 2)
                horizontales.push_back({numero, true, l, c, h});
            if (v >= 2)
                verticales.push_back({numero, false, l, c, v});
        }
    horizontales.insert(horizontales.end(), verticales.begin(), verticales.end());
    return horizontales;
}

std::vector<int> NumerosDesCases(const DocumentGrille &document)
{
    std::vector<int> numeros(std::size_t(document.reglages.NbLigs) * std::size_t(document.reglages.NbCols));
    for (const ZoneNumerotee &z : ZonesNumerotees(document))
        numeros[std::size_t(z.ligne) * std::size_t(document.reglages.NbCols) + std::size_t(z.colonne)] =
            z.numero;
    return numeros;
}

QStringList PartagerDefinition(const QString &texte, int zones)
{
    return DecouperDefinition(texte, zones).morceaux;
}

DefinitionPartagee DecouperDefinition(const QString &texte, int zones)
{
    DefinitionPartagee partage;
    if (zones <= 0)
        return partage;
    const PartiesDeDefinition p = PartiesPourLesZones(texte, zones);
    partage = {p.parties, p.separateur};
    // Pads with empty strings so that a caller can index one piece per zone.
    while (partage.morceaux.size() < zones)
        partage.morceaux << QString();
    return partage;
}
