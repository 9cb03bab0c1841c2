/*
 * Reports how many words fit the zones of a grid, as a line of text for the active cell and as
 * marks over the whole grid. The counting itself is left to a callback supplied by the caller,
 * which receives masks with a space for each empty cell. A negative count means not yet known and
 * must stay distinct from 0, which means that no word fits.
 */
#include "comptes.h"

#include <QLocale>

ZonesDeLaCase ZonesDeLaCaseActive(const ContenuGrille &grille, std::int32_t caseActive)
{
    // The negative test has to precede the cast, which would turn -1 into a huge index. An invalid
    // cell gives empty zones that are not black.
    if (caseActive < 0 || std::size_t(caseActive) >= grille.noires.size())
        return {};
    if (grille.noires[std::size_t(caseActive)])
        return {true, {}, {}};
    // The search requires this output argument, but only the masks it returns are used here, so
    // both calls can share it.
    BornesZone bornes;
    return {false, RechercherMasque(grille, caseActive, Horiz, Droite, bornes),
            RechercherMasque(grille, caseActive, Verti, Bas, bornes)};
}

QString TexteDesComptes(const ZonesDeLaCase &zones, const std::function<qint64(const QString &)> &compter)
{
    if (zones.noire)
        return QStringLiteral("Case noire");
    const QLocale francais(QLocale::French, QLocale::France);
    const auto zone = [&](const char *sens, const QString &masque) {
        // The question marks are for display only: the callback below still receives the original
        // mask with its spaces.
        QString texte =
            QStringLiteral("%1 : %2 — ")
                .arg(QLatin1String(sens), QString(masque).replace(QLatin1Char(' '), QLatin1Char('?')));
        if (masque.size() < 2)
            return texte + QStringLiteral("case seule");
        const qint64 nombre = compter(masque);
        if (nombre < 0)
            return texte + QStringLiteral("…");
        // French keeps the singular for 0 as well as 1, hence the test for more than 1.
        return texte + francais.toString(nombre) +
               (nombre > 1 ? QStringLiteral(" mots") : QStringLiteral(" mot"));
    };
    return zone("Horizontal", zones.horizontale) + QStringLiteral(" · ") + zone("Vertical", zones.verticale);
}

std::vector<bool> CasesDesZonesSansMot(const ContenuGrille &grille,
                                       const std::function<qint64(const QString &)> &compter)
{
    const std::size_t nombre = std::size_t(grille.NbLigs) * std::size_t(grille.NbCols);
    std::vector<bool> marquees(nombre, false);
    // Arrays shorter than the grid give an unmarked result of full size, which also keeps the
    // indexing below in bounds.
    if (grille.noires.size() < nombre || grille.textes.size() < nombre)
        return marquees;
    // Works for rows and columns alike: caseEn turns a rank and a position along it into a flat
    // index. In a rank of five cells with position 2 black, the zones are 0 to 1 and 3 to 4.
    const auto parcourir = [&](std::int32_t rangees, std::int32_t longueur, auto &&caseEn) {
        for (std::int32_t r = 0; r < rangees; ++r) {
            for (std::int32_t debut = 0; debut < longueur;) {
                if (grille.noires[caseEn(r, debut)]) {
                    ++debut;
                    continue;
                }
                std::int32_t fin = debut;
                QString masque;
                for (; fin < longueur && !grille.noires[caseEn(r, fin)]; ++fin) {
                    const QString &t = grille.textes[caseEn(r, fin)];
                    masque += t.isEmpty() ? QLatin1Char(' ') : t.at(0);
                }
                // Length is tested first, so the callback is not asked about single cells. Marks
                // are only ever set, so the column pass cannot clear those left by the row pass.
                if (fin - debut >= 2 && compter(masque) == 0)
                    for (std::int32_t i = debut; i < fin; ++i)
                        marquees[caseEn(r, i)] = true;
                debut = fin;
            }
        }
    };
    const std::size_t nbCols = std::size_t(grille.NbCols);
    parcourir(grille.NbLigs, grille.NbCols,
              [&](std::int32_t l, std::int32_t c) { return std::size_t(l) * nbCols + std::size_t(c); });
    // Same cells, with the roles swapped: the rank is now the column. With 3 columns, row 1 and
    // column 2 give index 5 in both passes.
    parcourir(grille.NbCols, grille.NbLigs,
              [&](std::int32_t c, std::int32_t l) { return std::size_t(l) * nbCols + std::size_t(c); });
    return marquees;
}
