/*
 * Draws the grid as a single widget and turns mouse actions into signals. Cells are numbered row
 * by row from 0; rectCase and caseEn convert between those numbers and pixels, using the geometry
 * set by poser, without which nothing is painted or hit. Contents are read from the edited grid at
 * paint time, while cursors and momentary arrows come from the view state. A change only asks for
 * the rectangles concerned to be repainted; paintEvent then draws the cells touched, and over them
 * the selection, the zones without a word and the active cell. One single-shot timer, set for the
 * next deadline, ends the arrows.
 */
#include "vuegrille.h"

#include "accessibilitegrille.h"
#include "classetcase.h"
#include "noyau/dessingrille.h"
#include "noyau/grilleeditee.h"
#include "noyau/numerotation.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace {
const QColor Blanc(255, 255, 255);
const QColor NoirPur(0, 0, 0);
const QColor RougeFleche(255, 0, 0);

bool EstVide(QChar contenu)
{
    return contenu == QLatin1Char(' ') || contenu.isNull();
}
} // namespace

// The grid is held by reference and read at each paint, so it must outlive the view.
VueGrille::VueGrille(QWidget *parent, const GrilleEditee &grille)
    : QWidget(parent)
    , grille_(grille)
{
    // Le cadre montre sa couleur entre les cases : elle fait les traits de la grille.
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, NoirPur);
    setPalette(fond);
    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, &VueGrille::echoirFleches);
    InstallerAccessibiliteVueGrille();
}

void VueGrille::poser(std::int32_t nbLigs, std::int32_t nbCols, std::int32_t tCas, std::int32_t tLG,
                      std::int32_t tLF)
{
    nbLigs_ = std::max(0, nbLigs);
    nbCols_ = std::max(0, nbCols);
    // Cached letter images are squares of side tCas, so only a new side makes them stale; new
    // margins or gaps keep them.
    if (tCas != tCas_)
        lettres_.clear();
    tCas_ = tCas;
    tLG_ = tLG;
    tLF_ = tLF;
    // Cursors and arrows are stored by cell number, and a number may designate another place once
    // the column count changes.
    etat_.vider();
    minuterie_.stop();
    update();
}

void VueGrille::vider()
{
    // Passing the current sizes again keeps the cached letters for the next grid of the same cell
    // size.
    poser(0, 0, tCas_, tLG_, tLF_);
}

void VueGrille::choisirPolice(const QString &nom, std::int32_t taille)
{
    if (nom == nomPolice_ && taille == taillePolice_)
        return;
    nomPolice_ = nom;
    taillePolice_ = taille;
    lettres_.clear();
    update();
}

QRect VueGrille::rectCase(std::int32_t n) const
{
    // This check also guards the division below: a number in range implies at least one column.
    if (n < 0 || n >= nombreDeCases())
        return {};
    // With a margin of 10, a side of 30, a gap of 1 and 15 columns, cell 17 is in row 1, column 2,
    // and its corner is at x = 10 + 2 × 31 = 72, y = 10 + 31 = 41.
    return {tLG_ + (n % nbCols_) * (tCas_ + tLF_), tLG_ + (n / nbCols_) * (tCas_ + tLF_), tCas_, tCas_};
}

std::optional<std::int32_t> VueGrille::caseEn(QPoint point) const
{
    const std::int32_t pas = tCas_ + tLF_;
    // Points before the margin are refused here because integer division rounds towards zero: -5 /
    // 31 gives 0 and would fall in the first column.
    if (nombreDeCases() == 0 || pas <= 0 || point.x() < tLG_ || point.y() < tLG_)
        return std::nullopt;
    // With a margin of 10 and a step of 31, x = 72 gives column 2 with remainder 0, inside the
    // cell; x = 102 gives column 2 with remainder 30, which is on the line for a side of 30.
    const std::int32_t col = (point.x() - tLG_) / pas, lig = (point.y() - tLG_) / pas;
    // Entre deux cases, le trait n'est à aucune.
    if (col >= nbCols_ || lig >= nbLigs_ || (point.x() - tLG_) % pas >= tCas_ ||
        (point.y() - tLG_) % pas >= tCas_)
        return std::nullopt;
    return lig * nbCols_ + col;
}

void VueGrille::repeindreCase(std::int32_t n)
{
    const QRect r = rectCase(n);
    if (r.isEmpty())
        return;
    update(r);
    if (QAccessible::isActive())
        SignalerCaseChangee(this, n);
}

void VueGrille::montrerCurseur(std::int32_t n, bool montre)
{
    if (etat_.curseurMontre(n) == montre)
        return;
    etat_.montrerCurseur(n, montre);
    update(rectCase(n));
}

void VueGrille::flecher(std::int32_t n, OrienType sens)
{
    etat_.flecher(n, sens);
    update(rectCase(n));
    armerMinuterie();
}

void VueGrille::armerMinuterie()
{
    const std::optional<std::int64_t> echeance = etat_.prochaineEcheance();
    if (!echeance) {
        minuterie_.stop();
        return;
    }
    // A deadline already past gives a delay of 0, so the timer fires on the next pass of the event
    // loop.
    minuterie_.start(int(std::max<std::int64_t>(0, *echeance - etat_.maintenant())));
}

void VueGrille::echoirFleches()
{
    for (const std::int32_t n : etat_.echoir()) {
        // The content is read now, not when the arrow was set, so a letter written meanwhile
        // appears without a cursor. The bound is needed because the view and the grid may differ
        // in cell count.
        if (n < grille_.nombreDeCases())
            etat_.montrerCurseur(n, EstVide(grille_.cellule(n).contenu));
        update(rectCase(n));
    }
    // Other arrows may still be waiting for a later deadline, and the timer fires only once.
    armerMinuterie();
}

// The reference points into the hash, where a later insertion may move the entry: use it before
// asking for another letter.
const VueGrille::Lettre &VueGrille::lettre(QChar c) const
{
    auto trouvee = lettres_.find(c);
    if (trouvee != lettres_.end())
        return *trouvee;
    Lettre l;
    l.image = QImage(std::max(1, tCas_), std::max(1, tCas_), QImage::Format_RGB32);
    // Les points de police de la lettre valent ceux du reste de la fenêtre.
    const int pointsParMetre = qRound(logicalDpiX() / 0.0254);
    // The resolution must be set before the metrics and the painter read it from the image. At 96
    // dpi it is 96 / 0.0254, rounded to 3780 dots per metre.
    l.image.setDotsPerMeterX(pointsParMetre);
    l.image.setDotsPerMeterY(pointsParMetre);
    l.image.fill(Blanc);
    QFont police(nomPolice_);
    if (taillePolice_ > 0)
        police.setPointSize(taillePolice_);
    police.setBold(false);
    const QFontMetrics mesure(police, &l.image);
    const QString texte(c);
    l.avance = mesure.horizontalAdvance(texte);
    // Any other character keeps a blank image, but its advance is still recorded, since the cursor
    // position depends on it.
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
        QPainter peintre(&l.image);
        peintre.setFont(police);
        peintre.setPen(NoirPur);
        peintre.setBackgroundMode(Qt::OpaqueMode);
        peintre.setBackground(Blanc);
        // The vertical coordinate is the baseline, so using the ascent puts the top of the text at
        // the top of the cell.
        peintre.drawText((tCas_ - l.avance) / 2, mesure.ascent(), texte);
    }
    return *lettres_.insert(c, std::move(l));
}

std::int32_t VueGrille::abscisseCurseur(QChar contenu) const
{
    if (EstVide(contenu))
        return tCas_ / 2;
    // For a side of 30 and an advance of 18, the letter spans 6 to 24 and the cursor stands at 15
    // + 9 + 1 = 25, just to its right.
    return tCas_ / 2 + lettre(contenu).avance / 2 + 1;
}

void VueGrille::peindreCase(QPainter &peintre, std::int32_t n, QPoint coin) const
{
    const QChar contenu = n < grille_.nombreDeCases() ? grille_.cellule(n).contenu : QLatin1Char(' ');
    const QRect carre(coin, QSize(tCas_, tCas_));
    if (const std::optional<OrienType> sens = etat_.fleche(n)) {
        // La flèche couvre le contenu un instant, sans le changer.
        peintre.fillRect(carre, Blanc);
        peintre.save();
        // The clip keeps the strokes inside this cell; the restore lifts it before the next cells
        // are painted.
        peintre.setClipRect(carre);
        TracerFleche(peintre, TraitsFleche(*sens, coin.x(), coin.y(), tCas_), RougeFleche);
        peintre.restore();
    } else if (contenu == QLatin1Char('.')) {
        peintre.fillRect(carre, NoirPur);
    } else if (contenu >= QLatin1Char('A') && contenu <= QLatin1Char('Z')) {
        peintre.drawImage(coin, lettre(contenu).image);
    } else {
        peintre.fillRect(carre, Blanc);
    }
    if (etat_.curseurMontre(n)) {
        const std::int32_t x = coin.x() + abscisseCurseur(contenu);
        peintre.setPen(QPen(NoirPur, 1));
        // The line starts 2 pixels down and ends on the last row of the cell: from 2 to 29 for a
        // side of 30.
        peintre.drawLine(x, coin.y() + 2, x, coin.y() + 2 + tCas_ - 3);
    }
}

void VueGrille::paintEvent(QPaintEvent *evenement)
{
    if (nombreDeCases() == 0)
        return;
    QPainter peintre(this);
    const QRect r = evenement->rect();
    const std::int32_t pas = std::max(1, tCas_ + tLF_);
    const std::int32_t col0 = std::max(0, (r.left() - tLG_) / pas),
                       col1 = std::min(nbCols_ - 1, (r.right() - tLG_) / pas),
                       lig0 = std::max(0, (r.top() - tLG_) / pas),
                       lig1 = std::min(nbLigs_ - 1, (r.bottom() - tLG_) / pas);
    for (std::int32_t lig = lig0; lig <= lig1; ++lig)
        for (std::int32_t col = col0; col <= col1; ++col) {
            const std::int32_t n = lig * nbCols_ + col;
            const QRect carre = rectCase(n);
            // The event's rectangle encloses the whole dirty region. When two opposite corners
            // change it covers the entire grid, yet only the cells that meet the region are
            // painted.
            if (!evenement->region().intersects(carre))
                continue;
            peindreCase(peintre, n, carre.topLeft());
            ++casesPeintes_;
        }
    if (selection_ && !selection_->isEmpty()) {
        // The selection counts in cells, left and right being columns, top and bottom rows;
        // joining its two corner cells gives its extent in pixels.
        const QRect pixels = rectCase(selection_->top() * nbCols_ + selection_->left())
                                 .united(rectCase(selection_->bottom() * nbCols_ + selection_->right()));
        peintre.fillRect(pixels.intersected(r), couleurSelection());
        peintre.setPen(QPen(couleurSelection().darker(160), 2));
        peintre.drawRect(pixels.adjusted(1, 1, -1, -1));
    }
    zonesSansMot_.peindre(peintre, r);
    caseActive_.peindre(peintre, r);
}

QImage VueGrille::imageCase(std::int32_t n) const
{
    QImage image(std::max(1, tCas_), std::max(1, tCas_), QImage::Format_RGB32);
    image.fill(Blanc);
    QPainter peintre(&image);
    peintre.setFont(font());
    peindreCase(peintre, n, {0, 0});
    return image;
}

QString VueGrille::descriptionCase(std::int32_t n) const
{
    if (n < 0 || n >= nombreDeCases() || n >= grille_.nombreDeCases())
        return {};
    const CaseEditee &e = grille_.cellule(n);
    // Rows and columns are passed counting from 1: cell 17 of a grid of 15 columns is row 2,
    // column 3.
    return DescriptionDeCase(n / nbCols_ + 1, n % nbCols_ + 1, grille_.reglages().ChifLigs,
                             grille_.reglages().ChifCols, e.contenu, e.noire, e.sens);
}

void VueGrille::repeindreSelection(const QRect &avant, const QRect &apres)
{
    // The old rectangle is included so that its tint is erased, the new one so that it appears.
    for (const QRect &s : {avant, apres})
        if (!s.isEmpty() && nbCols_ > 0)
            update(rectCase(s.top() * nbCols_ + s.left()).united(rectCase(s.bottom() * nbCols_ + s.right())));
}

void VueGrille::mouseMoveEvent(QMouseEvent *evenement)
{
    evenement->accept();
    if (!(evenement->buttons() & Qt::LeftButton) || departDuTrait_ < 0)
        return;
    // Un clic qui tremble dans sa case n'est pas une sélection ; une fois sortie, le trait en est une.
    const std::optional<std::int32_t> n = caseEn(evenement->position().toPoint());
    // Once the drag has left its first cell, coming back to it emits that cell as both ends, which
    // shrinks the selection to one cell. Over a line between cells nothing is emitted.
    if (n && (*n != departDuTrait_ || traitSorti_)) {
        traitSorti_ = true;
        emit selectionTiree(departDuTrait_, *n);
    }
}

void VueGrille::mouseDoubleClickEvent(QMouseEvent *evenement)
{
    // Le second appui reste un appui, comme tout autre ; le double clic vient en plus.
    mousePressEvent(evenement);
    if (evenement->button() != Qt::LeftButton)
        return;
    if (const std::optional<std::int32_t> n = caseEn(evenement->position().toPoint()))
        emit caseDoubleCliquee(*n);
}

void VueGrille::mousePressEvent(QMouseEvent *evenement)
{
    const QPoint position = evenement->position().toPoint();
    evenement->accept();
    const std::optional<std::int32_t> n = caseEn(position);
    // A press with another button, or outside the cells, stores -1, and the moves that follow then
    // draw no selection.
    departDuTrait_ = n && evenement->button() == Qt::LeftButton ? *n : -1;
    traitSorti_ = false;
    if (n) {
        const QRect carre = rectCase(*n);
        emit caseEnfoncee(*n, evenement->button(), evenement->modifiers(), position.x() - carre.x(),
                          position.y() - carre.y());
    }
}

void VueGrille::wheelEvent(QWheelEvent *evenement)
{
    // Sans Ctrl, la molette fait défiler la grille qui dépasse : l'événement remonte à la zone qui défile.
    if (!evenement->modifiers().testFlag(Qt::ControlModifier)) {
        evenement->ignore();
        return;
    }
    // Accepting the event keeps the enclosing scroll area from scrolling during the zoom.
    evenement->accept();
    emit zoomALaMolette(evenement->angleDelta().y());
}
