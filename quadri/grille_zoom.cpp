// La fenêtre de la grille : Affichage › Zoom, au clavier, à la molette et au menu. Le niveau agrandit la
// géométrie de l'écran (GeometrieVoulue), jamais le document ni la page imprimée.
#include "grille.h"

#include <QActionGroup>
#include <QWheelEvent>

void TForm1::CreerMenuZoom()
{
    menus_.MenuZoom = menus_.MenuAffichage->addMenu(QString());
    menus_.MenuZoomAvant = menus_.MenuZoom->addAction(QStringLiteral("Zoom avant"));
    // Ctrl+= est la touche de + sans Maj sur bien des claviers.
    menus_.MenuZoomAvant->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    menus_.MenuZoomArriere = menus_.MenuZoom->addAction(QStringLiteral("Zoom arrière"));
    menus_.MenuZoomArriere->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    menus_.MenuTailleReelle = menus_.MenuZoom->addAction(QStringLiteral("Taille réelle"));
    menus_.MenuTailleReelle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(menus_.MenuZoomAvant, &QAction::triggered, this, [this] { ChoisirZoom(ZoomSuivant(zoom_)); });
    connect(menus_.MenuZoomArriere, &QAction::triggered, this, [this] { ChoisirZoom(ZoomPrecedent(zoom_)); });
    connect(menus_.MenuTailleReelle, &QAction::triggered, this, [this] { ChoisirZoom(ZoomNormal); });
    menus_.MenuZoom->addSeparator();
    auto *groupe = new QActionGroup(menus_.MenuZoom);
    for (std::size_t i = 0; i < PaliersZoom.size(); ++i) {
        const std::int32_t palier = PaliersZoom[i];
        QAction *action = menus_.MenuZoom->addAction(LibelleZoom(palier));
        action->setCheckable(true);
        groupe->addAction(action);
        menus_.MenuPaliersZoom[i] = action;
        connect(action, &QAction::triggered, this, [this, palier] { ChoisirZoom(palier); });
    }
    MontrerLeZoom();
}

// Le niveau se lit dans le titre du sous-menu et son palier coché ; aux bornes, la commande qui irait
// au-delà s'éteint.
void TForm1::MontrerLeZoom()
{
    menus_.MenuZoom->setTitle(QStringLiteral("&Zoom : %1").arg(LibelleZoom(zoom_)));
    for (std::size_t i = 0; i < PaliersZoom.size(); ++i)
        menus_.MenuPaliersZoom[i]->setChecked(PaliersZoom[i] == zoom_);
    menus_.MenuZoomAvant->setEnabled(zoom_ < ZoomMaximal);
    menus_.MenuZoomArriere->setEnabled(zoom_ > ZoomMinimal);
}

void TForm1::ChoisirZoom(std::int32_t pourcent)
{
    // Pendant que vocabulon est ouvert, la grille attend, à l'écran comme ailleurs.
    if (VocabulonOuvert())
        return;
    pourcent = ZoomLu(QString::number(pourcent));
    if (pourcent == zoom_)
        return;
    zoom_ = pourcent;
    MontrerLeZoom();
    QString erreur;
    if (!poste_.garderZoom(zoom_, erreur))
        SignalerStockage(erreur);
    if (grille_.existe())
        ReplacerLaGrille();
}

void TForm1::ZoomerALaMolette(int huitiemesDeDegre)
{
    // Ctrl tenue pour la molette n'était pas seule : relâchée, elle n'avance pas d'une case.
    clavier_.raccourciOuvert();
    if (const std::int32_t crans = molette_.tourner(huitiemesDeDegre))
        ChoisirZoom(ZoomDePas(zoom_, crans));
}

void ZoneDessin::wheelEvent(QWheelEvent *evenement)
{
    if (!evenement->modifiers().testFlag(Qt::ControlModifier)) {
        evenement->ignore();
        return;
    }
    evenement->accept();
    fenetre_->ZoomerALaMolette(evenement->angleDelta().y());
}
