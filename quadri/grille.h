#pragma once

#include "classetcase.h"
#include "noyau/geometrie.h"
#include "noyau/preferences.h"
#include "noyau/typesgrille.h"

#include <QColor>
#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <vector>

class Dialogues;
class QAction;
class QMenu;

// La fenêtre principale de l'éditeur de grilles.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(Dialogues &dialogues, const QStringList &arguments);
    ~TForm1() override;

    void CreerGrille();
    void FormResize();
    void MenuNouveauClick();
    void MenuOuvrirClick();

    // Menus
    QMenu *MenuFichier;
    QAction *MenuNouveau;
    QAction *MenuOuvrir;
    QAction *MenuEnregistrer;
    QAction *MenuEnregsitrerSous;
    QMenu *MenuImprimer;
    QAction *MenuGrilleVide;
    QAction *MenuGrilleComplete;
    QAction *Separator1;
    QAction *MenuQuitter;
    QMenu *MenuAide;
    QAction *MenuApropos;
    QAction *MenuParamClavier;
    QAction *MenuLexique;

    QWidget *Panel1;

    // État de la grille, lu et écrit par toutes les commandes de l'éditeur.
    std::int32_t NbLigs = 0;
    std::int32_t NbCols = 0;
    std::vector<std::unique_ptr<TCase>> tabCase;
    std::int32_t OldNbLigs = 0;
    std::int32_t OldNbCols = 0;
    bool TableauCree = false;
    std::int32_t CaseActive = 0;
    OrienType OrienActuelle = flGauche;
    bool Modifications = false;
    std::int32_t tCas = 0;
    double tempMG = 0.0;
    double tempMH = 0.0;
    GeometrieGrille Geo; // tCasEcran, mG, mH, tLG, tLF, les écarts, la taille tenue, RectFleche
    QString NomPolice;
    std::int32_t TaillePolice = 0;
    std::int32_t ChifLigs = 0;
    std::int32_t ChifCols = 0;
    double pixelsPerMm = 0.0;
    QColor MyColor;
    Rectangle RectHoriz;
    Rectangle RectVerti;
    QString LigneCommande;
    QString DossierCommun;
    QString DossierApplication;
    QString NomFichier;
    QString NomFichierTemporaire;
    bool NomOk = false;
    bool Validation = false;

    // Ce que la boîte "Préférences" garde d'un affichage à l'autre.
    EtatPreferences Preferences;

protected:
    bool event(QEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

private:
    void FormCreate(const QStringList &arguments);
    void FormActivate();
    void LireResolutionEcran();
    void CreerMenus();
    bool DemanderSauvegardeSiModifiee();
    void AbandonnerGrille();
    void CaseMouseDown(ImageCase *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    Dialogues &dialogues_;
    bool dejaActivee_ = false;
};
