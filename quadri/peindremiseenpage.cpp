#include "peindremiseenpage.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

QFont PoliceDImpression(PoliceImpression police)
{
    QFont f(NomPoliceImpression, TaillePolice(police));
    f.setBold(false);
    return f;
}

MesureImpression MesureSur(const QPaintDevice &appareil)
{
    // Les métriques se calculent une fois par police, pour cet appareil et sa résolution.
    const QFontMetrics titre(PoliceDImpression(PoliceImpression::Titre), &appareil);
    const QFontMetrics corps(PoliceDImpression(PoliceImpression::Corps), &appareil);
    return [titre, corps](PoliceImpression police, const QString &texte) {
        const QFontMetrics &m = police == PoliceImpression::Titre ? titre : corps;
        return QSize(m.horizontalAdvance(texte), m.height());
    };
}

void PeindreMiseEnPage(QPainter &peintre, const MiseEnPage &page)
{
    const QFontMetrics titre(PoliceDImpression(PoliceImpression::Titre), peintre.device());
    const QFontMetrics corps(PoliceDImpression(PoliceImpression::Corps), peintre.device());
    peintre.save();
    peintre.setPen(QColor(0, 0, 0));
    for (const TraceImprimee &t : page.traces) {
        const Rectangle &z = t.zone;
        const QColor pinceau = t.couleur == CouleurImpression::Noir ? QColor(0, 0, 0) : QColor(255, 255, 255);
        // Bords droit et bas exclus, comme dans la mise en page.
        if (z.Right > z.Left && z.Bottom > z.Top)
            peintre.fillRect(QRect(z.Left, z.Top, z.Right - z.Left, z.Bottom - z.Top), pinceau);
        if (t.EstTexte()) {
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

bool ImprimerMiseEnPage(QPrinter &imprimante, const GrilleAImprimer &grille, bool AvecLeslettres)
{
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    PeindreMiseEnPage(peintre, MettreEnPageSur(imprimante, grille, AvecLeslettres));
    return peintre.end();
}
