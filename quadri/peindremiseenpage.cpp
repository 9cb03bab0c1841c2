/*
 * Lays out a grid for a given paint device, paints the resulting traces and runs the print job.
 * The layout functions pass the device's resolution and dimensions, with text-measuring callbacks,
 * to the layout engine, which returns rectangles and texts in device points. PeindreMiseEnPage
 * then draws them with fonts from the same two font functions used for measuring, so measured and
 * painted text agree as long as the device is the same. ImprimerPages paints a list of such pages
 * as a single job.
 */
#include "peindremiseenpage.h"

#include "noyau/grilleajustee.h"
#include "noyau/numeroslisibles.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <map>
#include <memory>

QFont PoliceDImpression(PoliceImpression police)
{
    QFont f(NomPoliceImpression, TaillePolice(police));
    f.setBold(false);
    return f;
}

QFont PoliceDeDefinition(double points, bool gras)
{
    QFont f(NomPoliceImpression);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

namespace {
// L'épaisseur, en points de l'appareil, sous laquelle un rectangle noir est un trait à garder visible.
constexpr int TraitFin = 12;

// Les métriques d'une police de définition sur un appareil, calculées une fois par taille et graisse.
class MetriquesDefinitions {
public:
    explicit MetriquesDefinitions(const QPaintDevice *appareil)
        : appareil_(appareil)
    {
    }
    // The size is keyed in hundredths of a point, which avoids comparing doubles: 9.5 gives 950,
    // and 9.501 shares that entry. The returned reference stays valid while this object lives,
    // because inserting into a std::map does not move its existing elements.
    const QFontMetrics &de(double points, bool gras)
    {
        const auto cle = std::make_pair(qRound(points * 100), gras);
        auto trouve = metriques_.find(cle);
        if (trouve == metriques_.end())
            trouve = metriques_.emplace(cle, QFontMetrics(PoliceDeDefinition(points, gras), appareil_)).first;
        return trouve->second;
    }

private:
    const QPaintDevice *appareil_;
    std::map<std::pair<int, bool>, QFontMetrics> metriques_;
};
} // namespace

MesureImpression MesureSur(const QPaintDevice &appareil)
{
    // Les métriques se calculent une fois par police, pour cet appareil et sa résolution.
    const QFontMetrics titre(PoliceDImpression(PoliceImpression::Titre), &appareil);
    const QFontMetrics corps(PoliceDImpression(PoliceImpression::Corps), &appareil);
    // The metrics are captured by value, so the callback outlives this function's locals. A font
    // other than Titre is measured as Corps.
    return [titre, corps](PoliceImpression police, const QString &texte) {
        const QFontMetrics &m = police == PoliceImpression::Titre ? titre : corps;
        return QSize(m.horizontalAdvance(texte), m.height());
    };
}

MesureDefinition MesureDefinitionSur(const QPaintDevice &appareil)
{
    // Copies of the returned callback share one cache through this pointer. The cache keeps only
    // the address of the device, which must therefore outlive the callback.
    auto metriques = std::make_shared<MetriquesDefinitions>(&appareil);
    return [metriques](double points, bool gras, const QString &texte) {
        const QFontMetrics &m = metriques->de(points, gras);
        return QSize(m.horizontalAdvance(texte), m.height());
    };
}

// The painter must already be active, since the metrics come from its device. Traces are painted
// in list order, so a later rectangle covers what lies beneath it, and a trace's own text comes
// after its fill. Pen and font changes are undone at the end.
void PeindreMiseEnPage(QPainter &peintre, const MiseEnPage &page)
{
    const QFontMetrics titre(PoliceDImpression(PoliceImpression::Titre), peintre.device());
    const QFontMetrics corps(PoliceDImpression(PoliceImpression::Corps), peintre.device());
    MetriquesDefinitions definitions(peintre.device());
    peintre.save();
    peintre.setPen(QColor(0, 0, 0));
    for (const TraceImprimee &t : page.traces) {
        const Rectangle &z = t.zone;
        const QColor pinceau = t.couleur == CouleurImpression::Noir ? QColor(0, 0, 0) : QColor(255, 255, 255);
        // Bords droit et bas exclus, comme dans la mise en page.
        if (z.Right > z.Left && z.Bottom > z.Top)
            peintre.fillRect(QRect(z.Left, z.Top, z.Right - z.Left, z.Bottom - z.Top), pinceau);
        // Un trait ou un cadre fin, réduit par l'aperçu à moins d'un point d'écran, disparaîtrait : un trait
        // d'épaisseur nulle (un point de l'appareil, à toute échelle) le double, invisible à pleine
        // résolution sous le rectangle qu'il double.
        if (t.couleur == CouleurImpression::Noir && !t.EstTexte()) {
            const int largeur = z.Right - z.Left, hauteur = z.Bottom - z.Top;
            // For a zone from (100, 50) to (104, 250), the width is 4 and the height 200, so the
            // thin side is within TraitFin. The line is then vertical at x = 102, from y = 50.5 to
            // 249.5. Empty zones are left out by the test above 0.
            if (std::min(largeur, hauteur) > 0 && std::min(largeur, hauteur) <= TraitFin) {
                peintre.setPen(QPen(QColor(0, 0, 0), 0));
                // Au milieu du rectangle, sans déborder ses bords droit et bas, exclus.
                const double x = z.Left + largeur / 2.0, y = z.Top + hauteur / 2.0;
                if (largeur <= hauteur)
                    peintre.drawLine(QLineF(x, z.Top + 0.5, x, z.Bottom - 0.5));
                else
                    peintre.drawLine(QLineF(z.Left + 0.5, y, z.Right - 0.5, y));
                peintre.setPen(QColor(0, 0, 0));
            }
        }
        if (t.EstTexte() && t.police == PoliceImpression::Definition && t.renverse) {
            // Un demi-tour autour du centre de la zone : le texte se lit en tournant la page.
            peintre.setFont(PoliceDeDefinition(t.points, t.gras));
            peintre.save();
            // With the origin at the centre and the axes turned, the local top left corner falls
            // on the zone's bottom right. For a 200 by 40 zone at (0, 0) and an ascent of 30, the
            // text starts at local (-100, 10), which is page point (200, 10), and runs leftwards.
            // The inner save and restore keep this transform from reaching later traces.
            peintre.translate((z.Left + z.Right) / 2.0, (z.Top + z.Bottom) / 2.0);
            peintre.rotate(180);
            peintre.drawText(QPointF(-(z.Right - z.Left) / 2.0,
                                     -(z.Bottom - z.Top) / 2.0 + definitions.de(t.points, t.gras).ascent()),
                             t.texte);
            peintre.restore();
        } else if (t.EstTexte() && t.police == PoliceImpression::Definition) {
            peintre.setFont(PoliceDeDefinition(t.points, t.gras));
            // drawText expects the baseline, hence the ascent added to the top of the zone.
            peintre.drawText(z.Left, z.Top + definitions.de(t.points, t.gras).ascent(), t.texte);
        } else if (t.EstTexte()) {
            const bool estTitre = t.police == PoliceImpression::Titre;
            peintre.setFont(PoliceDImpression(t.police));
            peintre.drawText(z.Left, z.Top + (estTitre ? titre : corps).ascent(), t.texte);
        }
    }
    peintre.restore();
}

MiseEnPage MettreEnPageSur(const QPaintDevice &appareil, const GrilleAImprimer &grille, bool AvecLeslettres)
{
    return MettreEnPage(grille, AvecLeslettres, appareil.logicalDpiX(), appareil.width(),
                        MesureSur(appareil));
}

MiseEnPage MettreEnPageSurALaTaille(const QPaintDevice &appareil, const GrilleAImprimer &grille,
                                    bool AvecLeslettres, std::int32_t tCasImp)
{
    // Zero or a negative size selects the ordinary page, which needs no definition measurements.
    if (tCasImp <= 0)
        return MettreEnPageSur(appareil, grille, AvecLeslettres);
    return MettreEnPageALaTaille(grille, AvecLeslettres, appareil.logicalDpiX(), appareil.width(), tCasImp,
                                 MesureSur(appareil), MesureDefinitionSur(appareil));
}

PagesImprimees MettreEnPagesSur(const QPaintDevice &appareil, const GrilleAImprimer &grille,
                                const DefinitionsAImprimer &definitions, bool AvecLeslettres, double caseMm,
                                double solutionSous)
{
    PagesImprimees pages = MettreEnPages(grille, definitions, AvecLeslettres, appareil.logicalDpiX(),
                                         appareil.width(), appareil.height(), MesureSur(appareil),
                                         MesureDefinitionSur(appareil), caseMm, solutionSous);
    // This pass runs on pages already laid out, and each one gets a fresh measuring callback with
    // an empty cache.
    for (MiseEnPage &page : pages.pages)
        RendreLisiblesLesNumeros(page, MesureDefinitionSur(appareil));
    return pages;
}

bool ImprimerPages(QPagedPaintDevice &appareil, const std::vector<MiseEnPage> &pages)
{
    QPainter peintre;
    if (!peintre.begin(&appareil))
        return false;
    bool ok = true;
    // begin() already provides the first page, so three pages need two newPage() calls. A failed
    // newPage() stops the loop before anything more is painted.
    for (std::size_t p = 0; p < pages.size() && ok; ++p) {
        if (p > 0)
            ok = appareil.newPage();
        if (ok)
            PeindreMiseEnPage(peintre, pages[p]);
    }
    // end() stands on the left so that it runs even when ok is false; the other order would skip
    // it and lose its result.
    return peintre.end() && ok;
}

bool ImprimerMiseEnPage(QPagedPaintDevice &imprimante, const GrilleAImprimer &grille, bool AvecLeslettres)
{
    return ImprimerPages(imprimante, {MettreEnPageSur(imprimante, grille, AvecLeslettres)});
}
