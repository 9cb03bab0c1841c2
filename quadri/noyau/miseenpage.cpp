/*
 * Turns a grid into a flat list of black rectangles and white-backed texts, all placed in printer
 * points. The resolution gives a scale, the scale gives the lengths, and the lengths give the
 * grid's edges, from which the cells, numbers and lines get their positions. Text sizes come from
 * a measuring function supplied by the caller. The traces must be painted in list order, since
 * later ones cover earlier ones.
 */
#include "miseenpage.h"

#include "deplacements.h"
#include "geometrie.h"
#include "numerotation.h"

#include <QFileInfo>

double TailleDixiemeMmPour(std::int32_t DotPerInch)
{
    // At 600 dpi the factor is 2.5, at 300 dpi 1.25; starting with a double keeps the division
    // from truncating.
    return 2.5 * DotPerInch / 600.0;
}

LongueursImpression LongueursPour(std::int32_t DotPerInch)
{
    // Une seule échelle pour les deux sens : la résolution verticale n'est pas lue.
    const double k = TailleDixiemeMmPour(DotPerInch);
    LongueursImpression l;
    // At 600 dpi, the 62 units of a cell become 155 points and the 400 above the grid become 1000.
    l.mTitre = MettreAEchelle(250, k);
    l.mHImp = MettreAEchelle(400, k);
    l.tCasImp = MettreAEchelle(62, k);
    l.tLGImp = MettreAEchelle(5, k);
    l.tLFImp = MettreAEchelle(1, k);
    l.tGapLigImp = MettreAEchelle(20, k);
    l.tGapColImp = MettreAEchelle(1, k);
    return l;
}

QString TitreDuDocument(const QString &NomFichier)
{
    // A path ending in a separator also yields an empty name, and the page then carries no title.
    return NomFichier.isEmpty() ? QString() : QFileInfo(NomFichier).fileName();
}

QPoint MiseEnPage::CoinCase(std::int32_t c, std::int32_t r) const
{
    // Needs mGImp and l filled in beforehand. Each step crosses one cell and one thin line: with
    // cells of 62, lines of 1 and a border of 5, column 2 starts 5 + 2 × 63 = 131 points right of
    // mGImp.
    return {mGImp + l.tLGImp + c * (l.tLFImp + l.tCasImp), l.mHImp + l.tLGImp + r * (l.tLFImp + l.tCasImp)};
}

namespace {
TraceImprimee Texte(NatureTrace nature, PoliceImpression police, const QString &texte, std::int32_t x,
                    std::int32_t y, QSize taille)
{
    // Le fond du texte prend la couleur du pinceau, blanche partout sur la page.
    return {nature, {x, y, x + taille.width(), y + taille.height()}, CouleurImpression::Blanc, texte, police};
}

TraceImprimee Rempli(NatureTrace nature, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    return {nature, {x1, y1, x2, y2}, CouleurImpression::Noir, QString(), PoliceImpression::Corps};
}
} // namespace

MiseEnPage MettreEnPage(const GrilleAImprimer &grille, bool AvecLeslettres, std::int32_t DotPerInch,
                        std::int32_t TaillePage, const MesureImpression &mesure)
{
    // A null corps keeps numbers and letters in the ordinary body font.
    return MettreEnPageAvec(grille, AvecLeslettres, DotPerInch, TaillePage, LongueursPour(DotPerInch), mesure,
                            nullptr);
}

MiseEnPage MettreEnPageAvec(const GrilleAImprimer &grille, bool AvecLeslettres, std::int32_t DotPerInch,
                            std::int32_t TaillePage, const LongueursImpression &longueurs,
                            const MesureImpression &mesure, const CorpsALaTaille *corps)
{
    MiseEnPage p;
    p.TailleDixiemeMm = TailleDixiemeMmPour(DotPerInch);
    p.l = longueurs;
    const LongueursImpression &l = p.l;
    // Les lettres et les numéros : au corps de la page ordinaire, ou à celui de la grille agrandie.
    const auto mesureCorps = [&](const QString &texte) {
        return corps ? corps->mesure(texte) : mesure(PoliceImpression::Corps, texte);
    };
    const auto texteCorps = [&](NatureTrace nature, const QString &texte, std::int32_t x, std::int32_t y,
                                QSize e) {
        TraceImprimee trace = Texte(nature, PoliceImpression::Corps, texte, x, y, e);
        if (corps) {
            // Both fields must change together: PointsDe reads points only when police is
            // Definition, and otherwise returns a fixed size.
            trace.police = PoliceImpression::Definition;
            trace.points = corps->points;
        }
        return trace;
    };
    const std::int32_t NbLigs = grille.NbLigs, NbCols = grille.NbCols;
    const std::int32_t pas = l.tLFImp + l.tCasImp;

    p.TaillePage = TaillePage;
    // Thin lines lie between cells, hence one fewer than the cells. With 3 columns of 62, lines of
    // 1 and borders of 5, the width is 2 + 10 + 186 = 198; on a page 1000 wide, mGImp is 401 and
    // mDImp 598.
    p.tLigImp = (NbCols - 1) * l.tLFImp + 2 * l.tLGImp + NbCols * l.tCasImp;
    p.tColImp = (NbLigs - 1) * l.tLFImp + 2 * l.tLGImp + NbLigs * l.tCasImp;
    p.mGImp = (TaillePage - p.tLigImp) / 2; // centrée, même plus large que la page
    p.mDImp = p.mGImp + p.tLigImp - 1;
    p.mBImp = l.mHImp + p.tColImp - 1;
    auto &t = p.traces;

    const QString titre = TitreDuDocument(grille.NomFichier);
    if (!titre.isEmpty()) {
        // The title keeps its own font even when corps is given.
        const QSize e = mesure(PoliceImpression::Titre, titre);
        t.push_back(Texte(NatureTrace::Titre, PoliceImpression::Titre, titre, (TaillePage - e.width()) / 2,
                          l.mTitre, e));
    }

    std::int32_t Offset = p.mGImp + l.tLGImp;
    for (std::int32_t k = 1; k <= NbCols; ++k) {
        const QString texte = ConversionChiffre(grille.ChifCols, k);
        const QSize e = mesureCorps(texte);
        t.push_back(texteCorps(NatureTrace::NumeroColonne, texte, Offset - 1 + (l.tCasImp - e.width()) / 2,
                               l.mHImp - e.height() - l.tGapColImp, e));
        Offset += pas;
    }

    // Middle of the first row's cells; taking off half the text height then centres each number on
    // its row.
    Offset = l.mHImp + l.tLGImp + l.tCasImp / 2;
    for (std::int32_t k = 1; k <= NbLigs; ++k) {
        const QString texte = ConversionChiffre(grille.ChifLigs, k);
        const QSize e = mesureCorps(texte);
        // Subtracting the width aligns the numbers on the right, each ending tGapLigImp before the
        // grid whatever its length.
        t.push_back(texteCorps(NatureTrace::NumeroLigne, texte, p.mGImp - e.width() - l.tGapLigImp,
                               Offset - e.height() / 2, e));
        Offset += pas;
    }

    const std::int32_t nbCases = NbLigs * NbCols;
    const auto noire = [&](std::int32_t i) {
        // Cells past the end of noires count as white, so a short vector is not read beyond its
        // end.
        return static_cast<std::size_t>(i) < grille.noires.size() &&
               grille.noires[static_cast<std::size_t>(i)];
    };
    // L'intérieur et un point de plus de chaque côté : deux cases noires voisines se rejoignent sous le
    // trait.
    for (std::int32_t i = 0; i < nbCases; ++i) {
        if (!noire(i))
            continue;
        const QPoint o = p.CoinCase(ColonneCase(i, NbCols), LigneCase(i, NbCols));
        t.push_back(Rempli(NatureTrace::CaseNoire, o.x() - 1, o.y() - 1, o.x() + l.tCasImp + 1,
                           o.y() + l.tCasImp + 1));
    }

    if (AvecLeslettres) {
        for (std::int32_t i = 0; i < nbCases; ++i) {
            // A letter's white background would otherwise cover the black rectangle already in the
            // list.
            if (noire(i))
                continue;
            const std::size_t n = static_cast<std::size_t>(i);
            const QString texte = n < grille.textes.size() ? grille.textes[n] : QStringLiteral(" ");
            const QSize e = mesureCorps(texte);
            const QPoint o = p.CoinCase(ColonneCase(i, NbCols), LigneCase(i, NbCols));
            t.push_back(texteCorps(NatureTrace::Lettre, texte, o.x() + (l.tCasImp - e.width()) / 2,
                                   o.y() + (l.tCasImp - e.height()) / 2, e));
        }
    }

    // Four filled bars overlapping at the corners. Coming after the cells, they cover the extra
    // point that black cells at the edge spill onto the frame.
    t.push_back(Rempli(NatureTrace::Cadre, p.mGImp, l.mHImp, p.mDImp, l.mHImp + l.tLGImp));
    t.push_back(Rempli(NatureTrace::Cadre, p.mGImp, p.mBImp - l.tLGImp, p.mDImp, p.mBImp));
    t.push_back(Rempli(NatureTrace::Cadre, p.mGImp, l.mHImp, p.mGImp + l.tLGImp, p.mBImp));
    t.push_back(Rempli(NatureTrace::Cadre, p.mDImp - l.tLGImp, l.mHImp, p.mDImp, p.mBImp));

    // Les traits en dernier, par-dessus les cases noires et le cadre.
    Offset = l.mHImp + l.tLGImp + l.tCasImp;
    // A line follows each row except the last, which the frame closes: 3 rows get 2 lines.
    for (std::int32_t k = 1; k < NbLigs; ++k) {
        t.push_back(Rempli(NatureTrace::TraitLigne, p.mGImp, Offset, p.mDImp, Offset + l.tLFImp));
        Offset += pas;
    }
    Offset = p.mGImp + l.tLGImp + l.tCasImp;
    for (std::int32_t k = 1; k < NbCols; ++k) {
        t.push_back(Rempli(NatureTrace::TraitColonne, Offset, l.mHImp, Offset + l.tLFImp, p.mBImp));
        Offset += pas;
    }
    return p;
}
