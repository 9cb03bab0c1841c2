/*
 * Passes one square's edits to the edited grid and its display requests to the view. A write goes
 * to the grid first, then the view is told to repaint or to show the arrow. The grid is a plain
 * reference and must outlive the square; the view sits behind a QPointer that turns null when the
 * widget is destroyed, after which edits still land and the display queries return false, zero or
 * empty values.
 */
#include "classetcase.h"

#include "noyau/grilleeditee.h"
#include "vuegrille.h"

#include <QPainter>

void TracerFleche(QPainter &peintre, const std::array<Segment, 3> &traits, const QColor &couleur)
{
    peintre.setPen(QPen(couleur, 2));
    for (const Segment &t : traits)
        peintre.drawLine(t.x1, t.y1, t.x2, t.y2);
}

std::int32_t TCase::cX = 0;
std::int32_t TCase::CY = 0;
std::int32_t TCase::HauteurCurseur = 0;

TCase::TCase(GrilleEditee &grille, VueGrille &vue, std::int32_t NumCase)
    : grille_(grille)
    , vue_(&vue)
    , fnCase(NumCase)
{
}

void TCase::AddChar(std::uint16_t Key)
{
    grille_.ecrireCase(fnCase, Key);
    if (!vue_)
        return;
    if (EstUneFleche(Key))
        DessinerFleche(SensDeLaFleche(Key));
    else
        vue_->repeindreCase(fnCase);
}

void TCase::FillBlack()
{
    // 46 is the full stop, which GrilleDuDocument also reads as a black square.
    AddChar(46);
}

void TCase::FillWhite()
{
    AddChar(32);
}

void TCase::Set_Cursor(bool OnOff)
{
    if (!vue_)
        return;
    // These three are static: they describe the last square asked, even when the call hides the
    // cursor.
    cX = vue_->abscisseCurseur(grille_.cellule(fnCase).contenu);
    CY = 2;
    HauteurCurseur = vue_->cote() - 3;
    vue_->montrerCurseur(fnCase, OnOff);
}

void TCase::DessinerFleche(OrienType sens)
{
    grille_.ecrireCase(fnCase, CodeDeLaFleche(sens));
    if (vue_)
        vue_->flecher(fnCase, sens);
}

void TCase::DessinerFlecheHaut()
{
    DessinerFleche(flHaut);
}
void TCase::DessinerFlecheBas()
{
    DessinerFleche(flBas);
}
void TCase::DessinerFlecheGauche()
{
    DessinerFleche(flGauche);
}
void TCase::DessinerFlecheDroite()
{
    DessinerFleche(flDroite);
}

void TCase::Set_Coordonnees(std::int32_t X, std::int32_t Y)
{
    CoordX = X;
    CoordY = Y;
}

QString TCase::GetAfficher() const
{
    return QString(grille_.cellule(fnCase).contenu);
}

bool TCase::GetFixe() const
{
    return grille_.cellule(fnCase).noire;
}

OrienType TCase::GetOrientation() const
{
    return grille_.cellule(fnCase).sens;
}

void TCase::SetOrientation(OrienType ort)
{
    // Writes only on a change and, unlike DessinerFleche, does not ask the view to show the arrow.
    if (ort != GetOrientation())
        grille_.ecrireCase(fnCase, CodeDeLaFleche(ort));
}

bool TCase::FlecheAffichee() const
{
    return vue_ && vue_->etat().fleche(fnCase).has_value();
}

int TCase::TempsRestantFleche() const
{
    return vue_ ? int(vue_->etat().tempsRestant(fnCase)) : 0;
}

QRect TCase::Geometrie() const
{
    return vue_ ? vue_->rectCase(fnCase) : QRect();
}

QImage TCase::Image() const
{
    return vue_ ? vue_->imageCase(fnCase) : QImage();
}

QString TCase::Description() const
{
    return vue_ ? vue_->descriptionCase(fnCase) : QString();
}
