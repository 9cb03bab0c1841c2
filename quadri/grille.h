#pragma once

#include "autourdelagrille.h"
#include "classetcase.h"
#include "menusgrille.h"
#include "notesmots.h"
#include "noyau/cartetouches.h"
#include "noyau/dessingrille.h"
#include "noyau/document.h"
#include "noyau/geometrie.h"
#include "noyau/interpretetouches.h"
#include "noyau/miseenpage.h"
#include "noyau/preferences.h"
#include "noyau/reglagesposte.h"
#include "noyau/sessionedition.h"
#include "noyau/stockagetouches.h"
#include "noyau/typesgrille.h"
#include "noyau/zoom.h"
#include "panneaudefinitions.h"
#include "vuegrille.h"

#include <QColor>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <memory>
#include <vector>

class CalculEnFond;
class CalqueCaseActive;
class PanneauMotsPossibles;
struct ReponseCroisements;
class CalqueZonesSansMot;
class Dialogues;
class IndexPartage;
class QLabel;
class QProcess;
class QPrinter;
struct ResultatRemplissage;
class QScrollArea;
class QPainter;
class QTimer;
class TForm1;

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
    // Les trois pages de Fichier › Imprimer et › Aperçu avant impression.
    enum class PageImprimee { Vide, Complete, CommeLePdf };
    void ImprimerLaPage(PageImprimee page);
    void ApercuDeLaPage(PageImprimee page);
    // Fichier › Exporter en PDF… : la page de la grille et de ses définitions, la solution en option.
    void ExporterEnPdf();
    // Fichier › Exporter au format ipuz… et Importer un fichier ipuz… : le format ouvert d'échange.
    void ExporterEnIpuz();
    // Fichier › Exporter en page web… : la grille à résoudre dans un navigateur, la solution en option.
    void ExporterEnPageWeb();
    void ImporterIpuz();
    // Fichier › Propriétés de la grille… : le titre et l'auteur, d'un pas de l'historique.
    void ModifierProprietes();
    void ChangerProprietes(const ProprietesGrille &proprietes);
    IndexPartage *IndexDuLexique() const { return index_; }
    // Outils › Remplir la grille (ou la zone de la case active, ou la sélection) et Autre solution.
    void RemplirLaGrille(PartieARemplir::Genre genre);
    void AutreSolution();
    // Outils › Mots à placer : ceux que le prochain remplissage de la grille pose d'abord.
    void ChoisirMotsAPlacer();
    // Affichage › Définitions : le panneau à côté de la grille, que la fenêtre élargie accueille.
    void AfficherDefinitions(bool visible);
    PanneauDefinitions *Panneau() const { return panneau_; }
    // Affichage › Comptes des zones : sous la grille, combien de mots conviennent à chaque zone de la case
    // active.
    void AfficherComptes(bool visible);
    QLabel *LigneDesComptes() const { return ligneDesComptes_; }
    // Ce qu'un export vient d'écrire, et où : quelques secondes au pied de la fenêtre (nul avant le premier).
    QLabel *AnnonceDEcriture() const { return lbEcrit_; }
    // Affichage › Mots possibles : à côté de la grille, les mots de la zone de la case active qui laissent
    // un mot à chaque zone qui la croise, calculés en fond à chaque touche ; un double clic en écrit un.
    void AfficherMotsPossibles(bool visible);
    PanneauMotsPossibles *MotsPossibles() const { return motsPossibles_; }
    CalculEnFond *Calcul() const { return calcul_; }
    void EcrireMotPossible(const QString &mot);
    // Affichage › Zones sans mot en rouge : chaque zone de deux cases ou plus qu'aucun mot ne remplit, et
    // d'après les croisements, les zones sans mot possible et les cases où aucune lettre ne convient.
    void AfficherZonesSansMot(bool visible);
    CalqueZonesSansMot *Calque() const { return calque_; }
    // La case active et sa zone, montrées par-dessus les cases (jamais sur la page).
    CalqueCaseActive *CalqueActive() const { return calqueActive_; }
    // Change une définition, en un pas de l'historique.
    void ChangerDefinition(RepereDefinition repere, const QString &texte);
    // Édition › Annuler et Rétablir.
    void AnnulerSaisie();
    void RetablirSaisie();
    void MenuLexiqueClick();
    // Vrai pendant que l'éditeur du lexique lancé depuis le menu est ouvert.
    bool VocabulonOuvert() const;
    void FormCloseQuery(bool &CanClose);
    // Le nom choisi dans la boîte d'enregistrement ou d'ouverture, vide quand l'utilisateur renonce.
    QString NommerFichier();
    QString NommerFichierOuvrir();
    void FormKeyDown(std::uint16_t &Key, Qt::KeyboardModifiers Shift);
    void CaseMouseDown(TCase *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // Un double clic tourne le sens d'écriture de la case, de la ligne à la colonne ou l'inverse.
    void CaseDoubleClic(std::int32_t n);
    // Édition › Effacer la sélection : ses lettres d'un seul pas, ses cases noires gardées.
    void EffacerLaSelection();
    // Édition › Effacer le remplissage automatique, d'un seul pas.
    void EffacerLeRemplissage();
    // Maj+flèche étend la sélection ; Échap ou un appui de la souris l'oublie.
    void EtendreLaSelection(OrienType sens);
    void OublierLaSelection();
    // Recalcule les numéros et tourne la flèche du coin vers le sens de la case active, puis repeint.
    void FormPaint();
    QString RechercherMasque(std::int32_t Axe, std::int32_t Sens);
    void CollapseMot(const QString &Mot);
    // Ce que peint la surface autour de la grille.
    void PeindreAutourDeLaGrille(QPainter &peintre);
    void PeindreEtiquettes(QPainter &peintre, const std::vector<Etiquette> &etiquettes, QPoint decalage);
    // Les numéros des colonnes (et la flèche du coin) ou des lignes, décalés de ce que la vue a défilé.
    void PeindreEnTeteFige(QPainter &peintre, bool colonnes);
    // Les en-têtes figés posés sur la vue qui défile, à sa largeur et à sa hauteur.
    void PlacerEnTetesFiges();
    // La police des numéros ; une grille rapetissée pour tenir à l'écran les rapetisse avec elle.
    static QFont PoliceEtiquettes(double echelle = 1.0);

    // Les menus, sous leurs noms ; la fenêtre seule les crée et les change.
    const MenusGrille &Menus() const { return menus_; }
    VueGrille *Panel1() const { return Panel1_; }

    // Ce que la fenêtre montre, lu dans la session : la grille, son historique, le remplissage. Rien ne s'y
    // écrit d'ici.
    const SessionEdition &Session() const { return session_; }
    std::int32_t OldNbLigs() const { return OldNbLigs_; }
    std::int32_t OldNbCols() const { return OldNbCols_; }
    // Les cases à l'écran, qui montrent la grille ; et comment la fenêtre la dessine.
    const std::vector<std::unique_ptr<TCase>> &tabCase() const { return tabCase_; }
    OrienType OrienActuelle() const { return Panel1_->etat().coin.montree; }
    const GeometrieGrille &Geo() const { return Geo_; }
    double pixelsPerMm() const { return pixelsPerMm_; }
    QColor MyColor() const { return MyColor_; }
    const Rectangle &RectHoriz() const { return RectHoriz_; }
    const Rectangle &RectVerti() const { return RectVerti_; }
    const PlacementEtiquettes &Etiquettes() const { return Etiquettes_; }
    // Les quinze touches d'édition (RgToucheSuppr … RgToucheFl2Pave), que le paramétrage du clavier change.
    CarteTouches &Carte() { return Carte_; }
    const CarteTouches &Carte() const { return Carte_; }
    const QString &LigneCommande() const { return LigneCommande_; }
    const QString &DossierCommun() const { return DossierCommun_; }
    const QString &DossierApplication() const { return DossierApplication_; }
    // Où lire le lexique (le dossier commun, sauf à en donner un autre).
    void ChoisirDossierCommun(const QString &dossier) { DossierCommun_ = dossier; }
    // Où chercher vocabulon (le dossier du programme, sauf à en donner un autre).
    void ChoisirDossierApplication(const QString &dossier) { DossierApplication_ = dossier; }
    bool Validation() const { return Validation_; }
    // Ce que la boîte "Préférences" garde d'un affichage à l'autre.
    EtatPreferences &Preferences() { return Preferences_; }
    // Affichage › Zoom : la grille à l'écran de 50 à 300 %, gardé d'un lancement à l'autre ; ni le document
    // ni la page imprimée n'en savent rien.
    void ChoisirZoom(std::int32_t pourcent);
    std::int32_t Zoom() const { return zoom_; }
    // Ctrl et la molette, en huitièmes de degré : un palier par cran.
    void ZoomerALaMolette(int huitiemesDeDegre);

protected:
    bool event(QEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void keyReleaseEvent(QKeyEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    static const QRect PlaceDuCadreSansGrille;
    void FormCreate(const QStringList &arguments);
    void FormActivate();
    void PremiereActivation();
    void LireResolutionEcran();
    void CreerMenus();
    void CreerMenuSymetrie();
    void CreerMenuZoom();
    void MontrerLeZoom();
    void MontrerLesRecents();
    void NoterDocumentRecent(const QString &chemin);
    void OuvrirRecent(const QString &chemin);
    void ChoisirSymetrie(Symetrie symetrie);
    enum class Sauvegarde { Faite, SansGrille, Abandonnee };
    Sauvegarde Enregistrer();
    Sauvegarde EcrireLeDocument(const QString &nom);
    bool EcritureDirecteAcceptee(const QString &nom);
    bool EcrireEnPlace(const QString &nom, const QByteArray &contenu, int &numero);
    bool DemanderSauvegardeSiModifiee();
    void AbandonnerGrille();
    void NommerLaFenetre();
    void ActualiserCommandes();
    // La grille d'un document (ou importée, ou récupérée : « enregistree » faux) prend la place de l'autre.
    void ConstruireDocument(const DocumentGrille &document, const QString &nomDocument, bool enregistree);
    void CalculerDessin();
    void MontrerCaseActive();
    void DessinerFlecheCoin(QPainter &peintre, OrienType sens, const QColor &cl) const;
    void Tabulation();
    void RetourArriere();
    void AideLexique();
    void CasGeneral(std::uint16_t Key);
    void EcrireLettres(const QByteArray &capitales);
    TCase &Active() { return *tabCase_[static_cast<std::size_t>(grille_.caseActive())]; }
    // La case n à l'écran telle que la grille la dit (contenu, noire ou non, sens).
    void MontrerCase(std::int32_t n);
    void MontrerModification(const Modification &modification);
    void MontrerToutesLesCases();

    void SignalerStockage(const QString &erreur);
    void FinDeVocabulon();
    // Ce qu'Annuler ou Rétablir vient de changer dans la grille, à l'écran.
    void MontrerLesPas(const std::vector<PasEdition> &pas, bool curseurAvant);
    bool EstUnRaccourci(const QKeyEvent &touche) const;
    void Executer(const CommandeClavier &commande, QKeyEvent *evenement);
    void PreparerImprimante(QPrinter &imprimante) const;
    GrilleAImprimer GrilleImprimee() const;
    QString TitreAExporter() const;
    QString CheminAExporter(const QString &extension) const;
    bool EcrireExport(const QString &nom, const QByteArray &contenu, const QString &quoi,
                      bool feminin = false);
    // Après un export écrit (« ecrit » le dit), les définitions qui ne s'accordent pas à leurs zones.
    void DireLesDesaccords(const QString &ecrit);
    void AnnoncerEcrit(const QString &texte);
    bool PeindreLaPage(QPrinter &imprimante, PageImprimee page) const;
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
    // « pourLAide » : chaque mot du masque, pour l'aide du lexique qui s'ouvre.
    void DemanderCroisements(bool pourLAide = false);
    void RecevoirCroisements(const ReponseCroisements &reponse);
    void RendreLeClavierALaGrille();
    bool Chercher(const QString &depart, const PartieARemplir &partie, const QString &aEviter);
    void PoserLeRemplissage(const QString &cases);
    static QString BilanDuRemplissage(const ResultatRemplissage &r, const QStringList &fautesDesNotes);
    void MontrerLesDefinitions();
    void EcrireDefinition(RepereDefinition repere, const DefinitionVue &definition);
    // Les mots des zones de chaque ligne et de chaque colonne à côté de sa définition, « à revoir » quand ils
    // ont changé depuis qu'elle a été écrite.
    void MontrerLesMotsDesDefinitions();
    void ConfirmerDefinition(RepereDefinition repere);
    // Une définition en cours d'écriture garde le clavier jusqu'à Entrée ou Échap : une commande qui lit la
    // grille (enregistrer, imprimer, exporter…) en prend le texte et l'écriture continue ; seul ce qui ôte
    // la zone d'écriture (un clic sur une case, la grille qui attend vocabulon) la ferme en la gardant.
    void PrendreDefinitionEnCours();
    void ValiderDefinitionEnCours();
    void GarderALEcran();
    double EchelleEtiquettes() const;
    void MontrerAttenteDeVocabulon(bool attente);
    void PlacerLesAnnonces();
    void AjusterAnnonce(QLabel *annonce) const;
    // La grille de secours : écrite à intervalles tant que la grille n'est pas enregistrée, ôtée par un
    // enregistrement, un abandon ou une fermeture ; celles d'un quadri arrêté sont proposées au lancement.
    void DemarrerSecours();
    void EcrireSecours();
    void EffacerSecours();
    void ProposerLesGrillesDeSecours();

    Dialogues &dialogues_;
    StockageTouches stockage_;
    ReglagesPoste poste_; // à côté de la carte des touches
    bool stockageSignale_ = false;
    bool dejaActivee_ = false;
    ZoneDessin *zone_ = nullptr;
    QWidget *rangee_ = nullptr; // la grille et le panneau, côte à côte
    QLabel *ligneDesComptes_ = nullptr;
    CalqueZonesSansMot *calque_ = nullptr; // peints par la vue de la grille, par-dessus les cases
    CalqueCaseActive *calqueActive_ = nullptr;
    QWidget *conteneur_ = nullptr; // la grille (ou sa zone qui défile), puis le panneau des définitions
    PanneauDefinitions *panneau_ = nullptr;
    PanneauMotsPossibles *motsPossibles_ = nullptr;
    CalculEnFond *calcul_ = nullptr;
    std::shared_ptr<const ReponseCroisements> reponse_; // la dernière montrée
    QScrollArea *defilement_ = nullptr;                 // seulement quand la grille ne tient pas à l'écran
    EnTeteFige *enTeteColonnes_ = nullptr;              // sur la vue qui défile
    EnTeteFige *enTeteLignes_ = nullptr;
    QSize placeDeLaFenetre_;           // la plus grande taille que l'écran laisse à la fenêtre
    QProcess *vocabulon_ = nullptr;    // l'éditeur du lexique lancé depuis le menu, tant qu'il est ouvert
    IndexPartage *index_ = nullptr;    // le lexique en mémoire, construit à part dès le lancement
    InterpreteTouches clavier_;        // garde Ctrl ou Alt enfoncée seule, pas encore prise en compte
    bool renvoiALaDefinition_ = false; // une touche venue à la fenêtre repart à la définition en cours
    QLabel *lbAttente_ = nullptr;
    QLabel *lbEcrit_ = nullptr;
    QTimer *finDeLAnnonce_ = nullptr;
    NotesSuivies notesSuivies_; // les notes des mots, relues quand leurs fichiers changent

    MenusGrille menus_;
    VueGrille *Panel1_ = nullptr; // le cadre de la grille, qui peint ses cases

    // Le travail en cours : la grille, son historique, la zone, le remplissage, la grille de secours. Toute
    // commande passe par elle ; la vue et le panneau la montrent.
    SessionEdition session_;
    GrilleEditee &grille_ = session_.grille();
    std::vector<std::unique_ptr<TCase>> tabCase_;
    std::int32_t OldNbLigs_ = 0;
    std::int32_t OldNbCols_ = 0;
    GeometrieGrille Geo_; // tCasEcran, mG, mH, tLG, tLF, les écarts, la taille tenue, RectFleche
    double pixelsPerMm_ = 0.0;
    QColor MyColor_;
    Rectangle RectHoriz_;
    Rectangle RectVerti_;
    PlacementEtiquettes Etiquettes_;
    CarteTouches Carte_;
    QString LigneCommande_;
    QString DossierCommun_;
    QString DossierApplication_;
    QString NomFichierTemporaire_;
    bool Validation_ = false;
    EtatPreferences Preferences_;
    std::int32_t zoom_ = ZoomNormal;
    MoletteZoom molette_;
};
