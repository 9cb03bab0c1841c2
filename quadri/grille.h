#pragma once

#include "classetcase.h"
#include "noyau/cartetouches.h"
#include "noyau/dessingrille.h"
#include "noyau/document.h"
#include "noyau/geometrie.h"
#include "noyau/historique.h"
#include "noyau/miseenpage.h"
#include "noyau/preferences.h"
#include "noyau/secours.h"
#include "noyau/stockagetouches.h"
#include "noyau/typesgrille.h"
#include "noyau/zone.h"
#include "panneaudefinitions.h"

#include <QColor>
#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <vector>

class CalqueZonesSansMot;
class Dialogues;
class IndexPartage;
class QAction;
class QLabel;
class QMenu;
class QProcess;
class QPrinter;
class QUndoStack;
class QScrollArea;
class QPainter;
class TForm1;

// La surface de la fenêtre autour de la grille, où se peignent les numéros et la flèche du coin.
class ZoneDessin : public QWidget {
    Q_OBJECT
public:
    explicit ZoneDessin(TForm1 *fenetre);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TForm1 *fenetre_;
};

// La fenêtre principale de l'éditeur de grilles.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // « stockage » : où la carte des touches est gardée (celui de l'utilisateur si rien n'est donné).
    TForm1(Dialogues &dialogues, const QStringList &arguments,
           const StockageTouches &stockage = StockageTouches());
    ~TForm1() override;

    void CreerGrille();
    // Replace les cases à la taille que la fenêtre leur laisse, sans rien changer à leur contenu.
    void ReplacerLaGrille();
    void FormResize();
    void MenuNouveauClick();
    void MenuOuvrirClick();
    void MenuEnregistrerClick();
    void MenuEnregsitrerSousClick();
    void MenuQuitterClick();
    void MenuParamClavierClick();
    void MenuAproposClick();
    void MenuGrilleVideClick();
    void MenuGrilleCompleteClick();
    void ImprimerLaGrille(bool AvecLeslettres);
    void ApercuDeLaGrille(bool AvecLeslettres);
    // Fichier › Exporter en PDF… : la page de la grille et de ses définitions, la solution en option.
    void ExporterEnPdf();
    // Fichier › Exporter au format ipuz… et Importer un fichier ipuz… : le format ouvert d'échange.
    void ExporterEnIpuz();
    void ImporterIpuz();
    IndexPartage *IndexDuLexique() const { return index_; }
    // Outils › Remplir la grille (ou la zone de la case active) et Autre solution.
    void RemplirLaGrille(bool seuleZone);
    void AutreSolution();
    // La grille affichée telle qu'un document la garde.
    DocumentGrille DocumentAffiche() const;
    // Affichage › Définitions : le panneau à côté de la grille, que la fenêtre élargie accueille.
    void AfficherDefinitions(bool visible);
    PanneauDefinitions *Panneau() const { return panneau_; }
    // Affichage › Comptes des zones : sous la grille, combien de mots conviennent à chaque zone de la case
    // active.
    void AfficherComptes(bool visible);
    QLabel *LigneDesComptes() const { return ligneDesComptes_; }
    // Affichage › Zones sans mot en rouge : chaque zone de deux cases ou plus qu'aucun mot ne remplit.
    void AfficherZonesSansMot(bool visible);
    CalqueZonesSansMot *Calque() const { return calque_; }
    // Change une définition, en un pas de l'historique.
    void ChangerDefinition(RepereDefinition repere, const QString &texte);
    // L'historique des saisies de la grille : Édition › Annuler et Rétablir.
    QUndoStack *Historique() const { return historique_; }
    void MenuLexiqueClick();
    // Vrai pendant que l'éditeur du lexique lancé depuis le menu est ouvert.
    bool VocabulonOuvert() const;
    void FormCloseQuery(bool &CanClose);
    void NommerFichier();
    bool NommerFichierOuvrir();
    void FormKeyDown(std::uint16_t &Key, Qt::KeyboardModifiers Shift);
    void CaseMouseDown(ImageCase *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // Recalcule les numéros et tourne la flèche du coin vers le sens de la case active, puis repeint.
    void FormPaint();
    QString RechercherMasque(std::int32_t Axe, std::int32_t Sens);
    void CollapseMot(const QString &Mot);
    // Ce que peint la surface autour de la grille.
    void PeindreAutourDeLaGrille(QPainter &peintre);
    // La police des numéros ; une grille rapetissée pour tenir à l'écran les rapetisse avec elle.
    static QFont PoliceEtiquettes(double echelle = 1.0);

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
    QAction *MenuExporterPdf;
    QAction *MenuExporterIpuz;
    QAction *MenuImporterIpuz;
    QMenu *MenuApercu;
    QAction *MenuApercuVide;
    QAction *MenuApercuComplete;
    QMenu *MenuEdition;
    QAction *MenuAnnulerSaisie;
    QAction *MenuRetablir;
    QAction *MenuDefinitionLigne;
    QAction *MenuDefinitionColonne;
    QMenu *MenuAffichage;
    QAction *MenuDefinitions;
    QAction *MenuComptes;
    QAction *MenuZonesSansMot;
    QMenu *MenuOutils;
    QAction *MenuRemplirGrille;
    QAction *MenuRemplirZone;
    QAction *MenuAutreSolution;
    QMenu *MenuAide;
    QAction *MenuApropos;
    QAction *MenuParamClavier;
    QAction *MenuLexique;

    QWidget *Panel1;

    // État de la grille, lu et écrit par toutes les commandes de l'éditeur.
    std::int32_t NbLigs = 0;
    std::int32_t NbCols = 0;
    std::vector<std::unique_ptr<TCase>> tabCase;
    // La définition de chaque ligne et de chaque colonne ; une grille neuve n'en a aucune.
    QStringList DefinitionsH;
    QStringList DefinitionsV;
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
    PlacementEtiquettes Etiquettes;
    CarteTouches Carte; // les quinze touches d'édition : RgToucheSuppr … RgToucheFl2Pave
    BornesZone Zone;    // LigDeb, ColDeb, LigFin, ColFin de la dernière recherche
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
    void keyPressEvent(QKeyEvent *evenement) override;
    void keyReleaseEvent(QKeyEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    void FormCreate(const QStringList &arguments);
    void FormActivate();
    void PremiereActivation();
    void LireResolutionEcran();
    void CreerMenus();
    enum class Sauvegarde { Faite, SansGrille, Abandonnee };
    Sauvegarde Enregistrer();
    bool EcritureDirecteAcceptee();
    bool EcrireEnPlace(const QByteArray &contenu, int &numero);
    bool DemanderSauvegardeSiModifiee();
    void AbandonnerGrille();
    void NommerLaFenetre();
    void ActualiserCommandes();
    void ConstruireDocument(const DocumentGrille &document);
    void CalculerDessin();
    void DessinerFlecheCoin(QPainter &peintre, OrienType sens, const QColor &cl) const;
    void Tabulation();
    void RetourArriere();
    void AideLexique();
    void CasGeneral(std::uint16_t Key);
    TCase &Active() { return *tabCase[static_cast<std::size_t>(CaseActive)]; }

    void SignalerStockage(const QString &erreur);
    void FinDeVocabulon();
    std::vector<EtatCase> Instantane() const;
    void Appliquer(const Modification &modification, bool refaire);
    bool EstUnRaccourci(const QKeyEvent &touche) const;
    void LacherModificateurEnAttente();
    void NoterSaisie(const std::vector<EtatCase> &avant, std::int32_t caseActiveAvant);
    void PreparerImprimante(QPrinter &imprimante) const;
    GrilleAImprimer GrilleImprimee() const;
    QString TitreAExporter() const;
    QString CheminAExporter(const QString &extension) const;
    void EcrireExport(const QString &nom, const QByteArray &contenu, const QString &quoi);
    bool PeindreLaGrille(QPrinter &imprimante, bool AvecLeslettres) const;
    QMargins BordDuBureau() const;
    QSize PlaceDeLaFenetre() const;
    std::int32_t TaillePoliceALEcran() const;
    void Defiler(bool defile);
    GeometrieGrille GeometrieVoulue() const;
    void PoserLesCases();
    void AjusterLaFenetre();
    std::int32_t LargeurDuPanneau() const;
    std::int32_t HauteurDesComptes() const;
    QSize PlaceDeLaGrille() const;
    void ActualiserComptes();
    ContenuGrille ContenuAffiche() const;
    bool Chercher(const QString &depart, bool seuleZone, const QString &aEviter);
    void PoserLeRemplissage(const QString &cases);
    void MontrerLesDefinitions();
    void EcrireDefinition(RepereDefinition repere, const QString &texte);
    // Une définition en cours d'écriture garde le clavier jusqu'à Entrée ou Échap : une commande qui lit la
    // grille (enregistrer, imprimer, exporter…) en prend le texte et l'écriture continue ; seul ce qui ôte
    // la zone d'écriture (un clic sur une case, la grille qui attend vocabulon) la ferme en la gardant.
    void PrendreDefinitionEnCours();
    void ValiderDefinitionEnCours();
    void GarderALEcran();
    double EchelleEtiquettes() const;
    void MontrerAttenteDeVocabulon(bool attente);
    // La grille de secours : écrite à intervalles tant que la grille n'est pas enregistrée, ôtée par un
    // enregistrement, un abandon ou une fermeture ; celles d'un quadri arrêté sont proposées au lancement.
    void DemarrerSecours();
    void EcrireSecours();
    void EffacerSecours();
    void ProposerLesGrillesDeSecours();

    Dialogues &dialogues_;
    StockageTouches stockage_;
    bool stockageSignale_ = false;
    bool dejaActivee_ = false;
    ZoneDessin *zone_ = nullptr;
    QWidget *rangee_ = nullptr;    // la grille et le panneau, côte à côte
    QLabel *ligneDesComptes_ = nullptr;
    CalqueZonesSansMot *calque_ = nullptr;
    // Le dernier remplissage : d'où il est parti, ce qu'il a donné ; le délai et le tirage suivant.
    struct DepartRemplissage {
        QString depart;
        bool seuleZone = false;
    } remplissagePrecedent_;
    QString dernierRemplissage_;
    int delaiRemplissage_ = 30;
    std::uint32_t graineRemplissage_ = 0;
    QWidget *conteneur_ = nullptr; // la grille (ou sa zone qui défile), puis le panneau des définitions
    PanneauDefinitions *panneau_ = nullptr;
    QScrollArea *defilement_ = nullptr; // seulement quand la grille ne tient pas à l'écran
    QSize placeDeLaFenetre_;            // la plus grande taille que l'écran laisse à la fenêtre
    QProcess *vocabulon_ = nullptr; // l'éditeur du lexique lancé depuis le menu, tant qu'il est ouvert
    QUndoStack *historique_ = nullptr;
    IndexPartage *index_ = nullptr; // le lexique en mémoire, construit à part dès le lancement
    std::uint16_t modificateurEnAttente_ = 0; // Ctrl ou Alt enfoncée seule, pas encore prise en compte
    Qt::KeyboardModifiers modificateursEnAttente_;
    QLabel *lbAttente_ = nullptr;
    // Les lignes d'une version à venir lues dans le document, récrites telles quelles à l'enregistrement.
    QList<QByteArray> lignesInconnues_;
    std::unique_ptr<Secours> secours_;
    QByteArray dernierSecours_; // ce que la grille de secours porte déjà
    bool secoursSignale_ = false;
    OrienType flecheAEffacer_ = flDroite;
};
