// La fenêtre de la grille : les numéros des lignes et des colonnes, et la flèche du coin.
#include "grille.h"

#include "calquezones.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

ZoneDessin::ZoneDessin(TForm1 *fenetre)
    : QWidget(fenetre)
    , fenetre_(fenetre)
{
    setAccessibleName(QStringLiteral("Grille et ses numéros"));
    setAutoFillBackground(true);
}

void ZoneDessin::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    fenetre_->PeindreAutourDeLaGrille(peintre);
}

EnTeteFige::EnTeteFige(TForm1 *fenetre, QWidget *parent, bool colonnes)
    : QWidget(parent)
    , fenetre_(fenetre)
    , colonnes_(colonnes)
{
    setObjectName(colonnes ? QStringLiteral("numerosDesColonnes") : QStringLiteral("numerosDesLignes"));
    setAccessibleName(colonnes ? QStringLiteral("Numéros des colonnes")
                               : QStringLiteral("Numéros des lignes"));
    setAutoFillBackground(true);
    // Un clic passe aux cases dessous : les en-têtes ne font que montrer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EnTeteFige::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    fenetre_->PeindreEnTeteFige(peintre, colonnes_);
}

QFont TForm1::PoliceEtiquettes(double echelle)
{
    QFont police(QStringLiteral("Arial"), std::max(6, int(15 * echelle + 0.5)));
    police.setBold(false);
    return police;
}

// Les numéros suivent des cases rapetissées, par rapport à une case ordinaire de 30 pixels ; jamais plus
// grands que d'ordinaire, sauf agrandis par le zoom avec les cases.
double TForm1::EchelleEtiquettes() const
{
    if (Geo_.reduction > 1.0)
        return Geo_.reduction;
    if (Geo_.reduction == 1.0)
        return 1.0;
    return std::min(1.0, Geo_.tCasEcran / double(MettreAEchelle(30, pixelsPerMm_ / PixelsParMmReference)));
}

void TForm1::CalculerDessin()
{
    if (!grille_.existe())
        return;
    const QFontMetrics mesure(PoliceEtiquettes(EchelleEtiquettes()), zone_);
    Etiquettes_ = PlacerEtiquettes(
        Geo_, grille_.nbLigs(), grille_.nbCols(), grille_.reglages().ChifLigs, grille_.reglages().ChifCols,
        [&](const QString &texte) { return QSize(mesure.horizontalAdvance(texte), mesure.height()); });
    RectHoriz_ = Etiquettes_.RectHoriz;
    RectVerti_ = Etiquettes_.RectVerti;
    EtatVue::FlecheDuCoin &coin = Panel1_->etat().coin;
    coin.aEffacer = coin.montree;
    coin.montree = grille_.sensActif();
}

// Le calque suit les cases : il est refait à chaque repeinte, après chaque touche, clic ou annulation.
void TForm1::MontrerCaseActive()
{
    if (!grille_.existe() || tabCase_.empty()) {
        calqueActive_->montrer({}, {});
        return;
    }
    std::vector<QRect> zone;
    for (const std::int32_t n : CasesDeLaZone(grille_.contenu(), grille_.caseActive(), grille_.sensActif()))
        zone.push_back(Panel1_->rectCase(n));
    calqueActive_->montrer(std::move(zone), Panel1_->rectCase(grille_.caseActive()));
}

void TForm1::FormPaint()
{
    CalculerDessin();
    MontrerCaseActive();
    zone_->update();
    if (grille_.existe() && grille_.nbCols() > 0)
        panneau_->suivre(grille_.caseActive() / grille_.nbCols(), grille_.caseActive() % grille_.nbCols(),
                         grille_.sensActif() == flDroite || grille_.sensActif() == flGauche);
    ActualiserComptes();
    // Une grille qui défile montre toujours la case active, hors des numéros figés.
    if (defilement_ && grille_.existe()) {
        const QRect active = Panel1_->rectCase(grille_.caseActive()).translated(Panel1_->pos());
        defilement_->ensureVisible(active.center().x(), active.center().y(),
                                   Geo_.mG + Geo_.tCasEcran + active.width() / 2,
                                   Geo_.mH + Geo_.tCasEcran + active.height() / 2);
        PlacerEnTetesFiges();
    }
}

void TForm1::DessinerFlecheCoin(QPainter &peintre, OrienType sens, const QColor &cl) const
{
    TracerFleche(peintre, TraitsFleche(sens, Geo_.RectFleche.Left, Geo_.RectFleche.Top, Geo_.tCasEcran), cl);
}

void TForm1::PeindreEtiquettes(QPainter &peintre, const std::vector<Etiquette> &etiquettes, QPoint decalage)
{
    const QFont police = PoliceEtiquettes(EchelleEtiquettes());
    const QFontMetrics mesure(police, peintre.device());
    peintre.setFont(police);
    peintre.setPen(QColor(0, 0, 0));
    // Le texte se place par son coin haut gauche, comme les numéros ont été calculés.
    for (const Etiquette &e : etiquettes)
        peintre.drawText(e.x + decalage.x(), e.y + decalage.y() + mesure.ascent(), e.texte);
}

void TForm1::PeindreAutourDeLaGrille(QPainter &peintre)
{
    if (!grille_.existe())
        return;
    CalculerDessin();
    PeindreEtiquettes(peintre, Etiquettes_.colonnes, {});
    PeindreEtiquettes(peintre, Etiquettes_.lignes, {});
    DessinerFlecheCoin(peintre, Panel1_->etat().coin.aEffacer, MyColor_);
    DessinerFlecheCoin(peintre, Panel1_->etat().coin.montree, QColor(255, 0, 0));
}

void TForm1::PlacerEnTetesFiges()
{
    if (!defilement_ || !enTeteColonnes_ || !enTeteLignes_)
        return;
    const QWidget *vue = defilement_->viewport();
    enTeteColonnes_->setGeometry(vue->x(), vue->y(), vue->width(), std::min(Geo_.mH, vue->height()));
    enTeteLignes_->setGeometry(vue->x(), vue->y() + Geo_.mH, std::min(Geo_.mG, vue->width()),
                               std::max(0, vue->height() - Geo_.mH));
    for (EnTeteFige *e : {enTeteColonnes_, enTeteLignes_}) {
        e->show();
        e->raise();
        e->update();
    }
}

// Les numéros déjà placés par la repeinte de la grille (CalculerDessin), décalés de ce que la vue a défilé.
void TForm1::PeindreEnTeteFige(QPainter &peintre, bool colonnes)
{
    if (!grille_.existe() || !defilement_)
        return;
    const int dx = defilement_->horizontalScrollBar()->value(),
              dy = defilement_->verticalScrollBar()->value();
    // En haut, les colonnes suivent le défilement de gauche à droite ; à gauche, les lignes, de haut en bas
    // (l'en-tête commence sous celui des colonnes).
    if (colonnes) {
        PeindreEtiquettes(peintre, Etiquettes_.colonnes, {-dx, 0});
        DessinerFlecheCoin(peintre, grille_.sensActif(), QColor(255, 0, 0));
    } else {
        PeindreEtiquettes(peintre, Etiquettes_.lignes, {0, -dy - Geo_.mH});
    }
}
