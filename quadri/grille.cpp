#include "grille.h"

#include "calculenfond.h"
#include "calquezones.h"
#include "configclavier.h"
#include "dialogues.h"
#include "dossiers.h"
#include "indexpartage.h"
#include "modeemploi.h"
#include "noyau/comptes.h"
#include "panneaumotspossibles.h"
#include "parametres.h"

#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

// Le cadre sans grille : sa place et sa taille de conception, au lancement comme après l'abandon d'une
// grille.
const QRect TForm1::PlaceDuCadreSansGrille(22, 13, 39, 33);

TForm1::TForm1(Dialogues &dialogues, const QStringList &arguments, const StockageTouches &stockage)
    : dialogues_(dialogues)
    , stockage_(stockage)
    , poste_(stockage_.emplacement())
{
    setWindowTitle(QStringLiteral("Grille"));
    zone_ = new ZoneDessin(this);
    // La grille à gauche ; à sa droite, le panneau des définitions, caché tant qu'on ne le demande pas : la
    // fenêtre a alors exactement la taille de la grille.
    // Dessous, la ligne des comptes des zones de la case active, cachée de même.
    conteneur_ = new QWidget(this);
    auto *colonne = new QVBoxLayout(conteneur_);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    rangee_ = new QWidget(conteneur_);
    auto *disposition = new QHBoxLayout(rangee_);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(zone_, 1);
    panneau_ = new PanneauDefinitions(rangee_);
    panneau_->hide();
    disposition->addWidget(panneau_);
    motsPossibles_ = new PanneauMotsPossibles(rangee_);
    motsPossibles_->hide();
    disposition->addWidget(motsPossibles_);
    calcul_ = new CalculEnFond(this);
    connect(calcul_, &CalculEnFond::rendu, this, &TForm1::RecevoirCroisements);
    connect(motsPossibles_, &PanneauMotsPossibles::motChoisi, this, &TForm1::EcrireMotPossible);
    colonne->addWidget(rangee_, 1);
    ligneDesComptes_ = new QLabel(conteneur_);
    ligneDesComptes_->setObjectName(QStringLiteral("comptes"));
    ligneDesComptes_->setAccessibleName(QStringLiteral("Comptes des zones"));
    ligneDesComptes_->setWordWrap(true);
    ligneDesComptes_->setContentsMargins(6, 0, 6, 0);
    ligneDesComptes_->setTextFormat(Qt::PlainText);
    ligneDesComptes_->hide();
    colonne->addWidget(ligneDesComptes_);
    setCentralWidget(conteneur_);
    connect(panneau_, &PanneauDefinitions::definitionModifiee, this, &TForm1::ChangerDefinition);
    connect(panneau_, &PanneauDefinitions::definitionConfirmee, this, &TForm1::ConfirmerDefinition);
    connect(panneau_, &PanneauDefinitions::editionCommencee, this,
            [this](RepereDefinition repere, const QString &texte) {
                session_.commencerDefinition(repere, texte);
            });
    connect(panneau_, &PanneauDefinitions::texteEnCoursModifie, this,
            [this](const QString &texte) { session_.ecrireDefinition(texte); });
    connect(panneau_, &PanneauDefinitions::editionFinie, this, [this] {
        session_.finirDefinition();
        setFocus(Qt::OtherFocusReason);
    });
    Panel1_ = new VueGrille(zone_, grille_);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel1_->setAccessibleName(QStringLiteral("Grille"));
    Panel1_->setGeometry(PlaceDuCadreSansGrille);
    connect(Panel1_, &VueGrille::caseDoubleCliquee, this, &TForm1::CaseDoubleClic);
    connect(Panel1_, &VueGrille::zoomALaMolette, this, &TForm1::ZoomerALaMolette);
    Panel1_->suivreSelection(&session_.selection());
    connect(Panel1_, &VueGrille::selectionTiree, this, [this](std::int32_t depuis, std::int32_t jusqua) {
        if (!grille_.existe() || VocabulonOuvert())
            return;
        const QRect avant = session_.selection();
        session_.selectionner(depuis, jusqua);
        Panel1_->repeindreSelection(avant, session_.selection());
        ActualiserCommandes();
    });
    connect(Panel1_, &VueGrille::caseEnfoncee, this,
            [this](std::int32_t n, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int x, int y) {
                if (std::size_t(n) < tabCase_.size())
                    CaseMouseDown(tabCase_[std::size_t(n)].get(), bouton, touches, x, y);
            });
    calque_ = &Panel1_->zonesSansMot();
    calqueActive_ = &Panel1_->caseActive();
    CreerMenus();
    setFocusPolicy(Qt::StrongFocus);
    resize(863, 541);
    move(256, 136);
    FormCreate(arguments);
}

TForm1::~TForm1()
{
    // L'éditeur du lexique encore ouvert s'arrête avec la fenêtre : sa fin ne la rappelle plus.
    if (vocabulon_)
        vocabulon_->disconnect(this);
    // Les cases avant le cadre qui porte leurs images.
    tabCase_.clear();
}

void TForm1::CreerMenus()
{
    // Alt et la lettre soulignée ouvrent chaque menu ; les commandes d'usage ont leurs raccourcis.
    menus_.MenuFichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    menus_.MenuNouveau = menus_.MenuFichier->addAction(QStringLiteral("Nouveau"));
    menus_.MenuNouveau->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menus_.MenuOuvrir = menus_.MenuFichier->addAction(QStringLiteral("Ouvrir"));
    menus_.MenuOuvrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menus_.MenuRecents = menus_.MenuFichier->addMenu(QStringLiteral("Documents &récents"));
    connect(menus_.MenuRecents, &QMenu::aboutToShow, this, &TForm1::MontrerLesRecents);
    menus_.MenuEnregistrer = menus_.MenuFichier->addAction(QStringLiteral("Enregistrer"));
    menus_.MenuEnregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menus_.MenuEnregsitrerSous = menus_.MenuFichier->addAction(QStringLiteral("Enregsitrer sous"));
    menus_.MenuEnregsitrerSous->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menus_.MenuImprimer = menus_.MenuFichier->addMenu(QStringLiteral("Imprimer"));
    menus_.MenuGrilleVide = menus_.MenuImprimer->addAction(QStringLiteral("Grille vide et cases noires"));
    menus_.MenuGrilleVide->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    menus_.MenuGrilleComplete = menus_.MenuImprimer->addAction(QStringLiteral("Grille complétée"));
    menus_.MenuGrilleComplete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    menus_.MenuPageComplete = menus_.MenuImprimer->addAction(PageCompleteCommeLePdf);
    menus_.MenuApercu = menus_.MenuFichier->addMenu(QStringLiteral("Aperçu avant impression"));
    menus_.MenuApercuVide = menus_.MenuApercu->addAction(QStringLiteral("Grille vide et cases noires"));
    menus_.MenuApercuComplete = menus_.MenuApercu->addAction(QStringLiteral("Grille complétée"));
    menus_.MenuApercuPageComplete = menus_.MenuApercu->addAction(PageCompleteCommeLePdf);
    menus_.MenuFichier->addSeparator();
    menus_.MenuExporterPdf = menus_.MenuFichier->addAction(QStringLiteral("Exporter en PDF…"));
    menus_.MenuExporterPageWeb = menus_.MenuFichier->addAction(QStringLiteral("Exporter en page web…"));
    menus_.MenuExporterIpuz = menus_.MenuFichier->addAction(QStringLiteral("Exporter au format ipuz…"));
    menus_.MenuImporterIpuz = menus_.MenuFichier->addAction(QStringLiteral("Importer un fichier ipuz…"));
    menus_.MenuProprietes = menus_.MenuFichier->addAction(QStringLiteral("Propriétés de la grille…"));
    menus_.Separator1 = menus_.MenuFichier->addSeparator();
    menus_.MenuQuitter = menus_.MenuFichier->addAction(QStringLiteral("Quitter"));
    menus_.MenuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Chaque saisie qui change une case se défait et se refait.
    menus_.MenuEdition = menuBar()->addMenu(QStringLiteral("É&dition"));
    menus_.MenuAnnulerSaisie = menus_.MenuEdition->addAction(QStringLiteral("Annuler"));
    menus_.MenuAnnulerSaisie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    menus_.MenuRetablir = menus_.MenuEdition->addAction(QStringLiteral("Rétablir"));
    menus_.MenuRetablir->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menus_.MenuEffacerSelection = menus_.MenuEdition->addAction(QStringLiteral("Effacer la sélection"));
    // Maj avec une touche ne change rien à la grille : Maj+Suppr est libre.
    menus_.MenuEffacerSelection->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    connect(menus_.MenuEffacerSelection, &QAction::triggered, this, &TForm1::EffacerLaSelection);
    menus_.MenuEffacerRemplissage =
        menus_.MenuEdition->addAction(QStringLiteral("Effacer le remplissage automatique"));
    // Maj tenue : la grille ne voit rien de Ctrl+Maj+Suppr non plus.
    menus_.MenuEffacerRemplissage->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    connect(menus_.MenuEffacerRemplissage, &QAction::triggered, this, &TForm1::EffacerLeRemplissage);
    connect(menus_.MenuAnnulerSaisie, &QAction::triggered, this, &TForm1::AnnulerSaisie);
    connect(menus_.MenuRetablir, &QAction::triggered, this, &TForm1::RetablirSaisie);
    menus_.MenuEdition->addSeparator();
    // Écrire une définition ne prend aucune touche de la grille : un clic sur sa ligne ou ces commandes.
    menus_.MenuDefinitionLigne = menus_.MenuEdition->addAction(QStringLiteral("Définition de la ligne…"));
    // Des raccourcis avec Ctrl : une touche seule peut être celle qu'un utilisateur a donnée à la grille.
    menus_.MenuDefinitionLigne->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    menus_.MenuDefinitionColonne = menus_.MenuEdition->addAction(QStringLiteral("Définition de la colonne…"));
    menus_.MenuDefinitionColonne->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    for (const bool horizontale : {true, false})
        connect(horizontale ? menus_.MenuDefinitionLigne : menus_.MenuDefinitionColonne, &QAction::triggered,
                this, [this, horizontale] {
                    if (!grille_.existe())
                        return;
                    AfficherDefinitions(true);
                    panneau_->editer({horizontale, horizontale ? grille_.caseActive() / grille_.nbCols()
                                                               : grille_.caseActive() % grille_.nbCols()});
                });

    menus_.MenuAffichage = menuBar()->addMenu(QStringLiteral("Affic&hage"));
    menus_.MenuDefinitions = menus_.MenuAffichage->addAction(QStringLiteral("Définitions"));
    menus_.MenuDefinitions->setCheckable(true);
    menus_.MenuDefinitions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(menus_.MenuDefinitions, &QAction::toggled, this, &TForm1::AfficherDefinitions);
    menus_.MenuComptes = menus_.MenuAffichage->addAction(QStringLiteral("Comptes des zones"));
    menus_.MenuComptes->setCheckable(true);
    menus_.MenuComptes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(menus_.MenuComptes, &QAction::toggled, this, &TForm1::AfficherComptes);
    menus_.MenuZonesSansMot = menus_.MenuAffichage->addAction(QStringLiteral("Zones sans mot en rouge"));
    menus_.MenuZonesSansMot->setCheckable(true);
    connect(menus_.MenuZonesSansMot, &QAction::toggled, this, &TForm1::AfficherZonesSansMot);
    menus_.MenuMotsPossibles = menus_.MenuAffichage->addAction(QStringLiteral("Mots possibles"));
    menus_.MenuMotsPossibles->setCheckable(true);
    menus_.MenuMotsPossibles->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(menus_.MenuMotsPossibles, &QAction::toggled, this, &TForm1::AfficherMotsPossibles);
    CreerMenuZoom();

    menus_.MenuOutils = menuBar()->addMenu(QStringLiteral("&Outils"));
    menus_.MenuRemplirGrille = menus_.MenuOutils->addAction(QStringLiteral("Remplir la grille…"));
    menus_.MenuRemplirZone = menus_.MenuOutils->addAction(QStringLiteral("Remplir la zone…"));
    menus_.MenuRemplirSelection = menus_.MenuOutils->addAction(QStringLiteral("Remplir la sélection…"));
    menus_.MenuAutreSolution = menus_.MenuOutils->addAction(QStringLiteral("Autre solution"));
    menus_.MenuMotsAPlacer = menus_.MenuOutils->addAction(QStringLiteral("Mots à placer…"));
    connect(menus_.MenuMotsAPlacer, &QAction::triggered, this, &TForm1::ChoisirMotsAPlacer);
    connect(menus_.MenuRemplirGrille, &QAction::triggered, this,
            [this] { RemplirLaGrille(PartieARemplir::Genre::Grille); });
    connect(menus_.MenuRemplirZone, &QAction::triggered, this,
            [this] { RemplirLaGrille(PartieARemplir::Genre::Zone); });
    connect(menus_.MenuRemplirSelection, &QAction::triggered, this,
            [this] { RemplirLaGrille(PartieARemplir::Genre::Selection); });
    connect(menus_.MenuAutreSolution, &QAction::triggered, this, &TForm1::AutreSolution);
    CreerMenuSymetrie();
    // « Autre solution » ne vaut que tant que la grille montre le dernier remplissage.
    connect(menus_.MenuOutils, &QMenu::aboutToShow, this, [this] {
        menus_.MenuAutreSolution->setEnabled(grille_.existe() &&
                                             session_.remplissage().autrePossible(grille_.document().cases));
    });
    menus_.MenuAide = menuBar()->addMenu(QStringLiteral("&Aide"));
    menus_.MenuApropos = menus_.MenuAide->addAction(QStringLiteral("À propos et aide"));
    menus_.MenuApropos->setShortcut(QKeySequence(Qt::Key_F1));
    menus_.MenuParamClavier = menus_.MenuAide->addAction(QStringLiteral("Paramétrer le clavier"));
    menus_.MenuLexique = menus_.MenuAide->addAction(QStringLiteral("Maintenance du lexique"));

    connect(menus_.MenuNouveau, &QAction::triggered, this, &TForm1::MenuNouveauClick);
    connect(menus_.MenuOuvrir, &QAction::triggered, this, &TForm1::MenuOuvrirClick);
    connect(menus_.MenuEnregistrer, &QAction::triggered, this, &TForm1::MenuEnregistrerClick);
    connect(menus_.MenuEnregsitrerSous, &QAction::triggered, this, &TForm1::MenuEnregsitrerSousClick);
    connect(menus_.MenuQuitter, &QAction::triggered, this, &TForm1::MenuQuitterClick);
    connect(menus_.MenuParamClavier, &QAction::triggered, this, &TForm1::MenuParamClavierClick);
    connect(menus_.MenuApropos, &QAction::triggered, this, &TForm1::MenuAproposClick);
    connect(menus_.MenuGrilleVide, &QAction::triggered, this, &TForm1::MenuGrilleVideClick);
    connect(menus_.MenuGrilleComplete, &QAction::triggered, this, &TForm1::MenuGrilleCompleteClick);
    connect(menus_.MenuApercuVide, &QAction::triggered, this, [this] { ApercuDeLaGrille(false); });
    connect(menus_.MenuApercuComplete, &QAction::triggered, this, [this] { ApercuDeLaGrille(true); });
    connect(menus_.MenuPageComplete, &QAction::triggered, this,
            [this] { ImprimerLaPage(PageImprimee::CommeLePdf); });
    connect(menus_.MenuApercuPageComplete, &QAction::triggered, this,
            [this] { ApercuDeLaPage(PageImprimee::CommeLePdf); });
    connect(menus_.MenuExporterPdf, &QAction::triggered, this, &TForm1::ExporterEnPdf);
    connect(menus_.MenuExporterIpuz, &QAction::triggered, this, &TForm1::ExporterEnIpuz);
    connect(menus_.MenuExporterPageWeb, &QAction::triggered, this, &TForm1::ExporterEnPageWeb);
    connect(menus_.MenuProprietes, &QAction::triggered, this, &TForm1::ModifierProprietes);
    connect(menus_.MenuImporterIpuz, &QAction::triggered, this, &TForm1::ImporterIpuz);
    ActualiserCommandes();
    connect(menus_.MenuLexique, &QAction::triggered, this, &TForm1::MenuLexiqueClick);
    // Ouvrir un menu à la souris prend la définition en cours : la commande choisie la trouve écrite, et
    // l'écriture continue.
    for (QMenu *menu :
         {menus_.MenuFichier, menus_.MenuEdition, menus_.MenuAffichage, menus_.MenuOutils, menus_.MenuAide})
        connect(menu, &QMenu::aboutToShow, this, &TForm1::PrendreDefinitionEnCours);
}

void TForm1::FormCreate(const QStringList &arguments)
{
    NomFichierTemporaire_.clear();
    DossierApplication_ = DossierProgramme();
    DossierCommun_ = GetCommonPath();
    index_ = new IndexPartage(this);
    index_->suivre(DossierCommun_);
    const QString probleme = ProblemeDossierCommun(DossierCommun_);
    if (!probleme.isEmpty())
        dialogues_.erreur(probleme);
    // La carte des touches de l'utilisateur, ou la carte par défaut enregistrée au premier lancement.
    if (!stockage_.ChargerRegistre(Carte_)) {
        QString erreur;
        if (!stockage_.CreerRegistre(Carte_, erreur))
            SignalerStockage(erreur);
    }
    ChoisirSymetrie(poste_.symetrie());
    if (poste_.motsPossibles())
        AfficherMotsPossibles(true);
    zoom_ = poste_.zoom();
    MontrerLeZoom();
    LigneCommande_.clear();
    if (!arguments.isEmpty())
        LigneCommande_ = arguments.first();
    // La résolution est relue à chaque activation ; la lire ici évite une grille construite à l'échelle zéro.
    LireResolutionEcran();
    MyColor_ = palette().color(QPalette::Window);
    DemarrerSecours();
}

// Un enregistrement impossible n'est dit qu'une fois par session : la carte en mémoire reste bonne.
void TForm1::SignalerStockage(const QString &erreur)
{
    if (stockageSignale_)
        return;
    stockageSignale_ = true;
    dialogues_.erreur(erreur);
}

void TForm1::CreerMenuSymetrie()
{
    menus_.MenuOutils->addSeparator();
    QMenu *sousMenu = menus_.MenuOutils->addMenu(QStringLiteral("Symétrie des cases noires"));
    auto *groupe = new QActionGroup(sousMenu);
    const std::pair<Symetrie, QString> choix[] = {
        {Symetrie::Aucune, QStringLiteral("&Aucune")},
        {Symetrie::Centrale, QStringLiteral("&Centrale")},
        {Symetrie::MiroirGaucheDroite, QStringLiteral("&Miroir gauche-droite")}};
    for (const auto &[symetrie, libelle] : choix) {
        QAction *action = sousMenu->addAction(libelle);
        action->setCheckable(true);
        groupe->addAction(action);
        menus_.MenuSymetrie[std::size_t(symetrie)] = action;
        connect(action, &QAction::triggered, this, [this, symetrie = symetrie] {
            ChoisirSymetrie(symetrie);
            QString erreur;
            if (!poste_.garderSymetrie(symetrie, erreur))
                SignalerStockage(erreur);
        });
    }
}

void TForm1::ChoisirSymetrie(Symetrie symetrie)
{
    grille_.choisirSymetrie(symetrie);
    menus_.MenuSymetrie[std::size_t(symetrie)]->setChecked(true);
}

void TForm1::MenuParamClavierClick()
{
    TForm5 f5(this, dialogues_);
    if (dialogues_.executer(f5) != ResultatOk)
        return;
    // Les places de la séquence, dans l'ordre où la boîte les demande.
    CarteTouches &c = Carte_;
    std::int32_t *variables[SequenceClavier::NbTouches] = {
        &c.RgToucheSuppr,    &c.RgToucheInsert,  &c.RgToucheEspace,    &c.RgToucheTab,
        &c.RgToucheBksp,     &c.RgTouchePoint,   &c.RgToucheFlGauche,  &c.RgToucheFlHaut,
        &c.RgToucheFlDroite, &c.RgToucheFlBas,   &c.RgTouchePointPave, &c.RgToucheFl4Pave,
        &c.RgToucheFl8Pave,  &c.RgToucheFl6Pave, &c.RgToucheFl2Pave};
    for (int p = 0; p < SequenceClavier::NbTouches; ++p)
        *variables[p] = f5.Sequence().CcTouches[std::size_t(p)];
    QString erreur;
    if (!stockage_.ModifierRegistre(Carte_, erreur))
        SignalerStockage(erreur);
    dialogues_.message(QStringLiteral("Configuration terminée ; merci."));
}

void TForm1::MenuAproposClick()
{
    TForm4 f4(this, DossierCommun_);
    dialogues_.executer(f4);
}

void TForm1::MenuLexiqueClick()
{
#ifdef Q_OS_WIN
    const QString programme = DossierApplication_ + QStringLiteral("vocabulon.exe");
#else
    const QString programme = DossierApplication_ + QStringLiteral("vocabulon");
#endif
    if (!QFileInfo::exists(programme)) {
        dialogues_.message(QStringLiteral("L'aplication Vocabulon.exe est absente ; Désolé !"));
        return;
    }
    if (vocabulon_)
        return;
    // Lancé sans argument ni interpréteur. La grille attend sa fin sans bloquer : elle se repeint et répond
    // au bureau, mais refuse toute saisie tant que vocabulon est ouvert.
    vocabulon_ = new QProcess(this);
    vocabulon_->setProgram(programme);
    vocabulon_->setProcessChannelMode(QProcess::ForwardedChannels);
    vocabulon_->start();
    if (!vocabulon_->waitForStarted(30000)) {
        dialogues_.rapporterErreur(programme,
                                   QStringLiteral("vocabulon n'a pas pu démarrer : le fichier n'est "
                                                  "peut-être pas un programme, ou pas exécutable."));
        delete vocabulon_;
        vocabulon_ = nullptr;
        return;
    }
    connect(vocabulon_, &QProcess::finished, this, &TForm1::FinDeVocabulon);
    MontrerAttenteDeVocabulon(true);
}

bool TForm1::VocabulonOuvert() const
{
    return vocabulon_ != nullptr;
}

void TForm1::FinDeVocabulon()
{
    vocabulon_->deleteLater();
    vocabulon_ = nullptr;
    MontrerAttenteDeVocabulon(false);
}

void TForm1::MontrerAttenteDeVocabulon(bool attente)
{
    // Les raccourcis des commandes restent actifs sous une barre de menus éteinte : les commandes
    // s'éteignent.
    menuBar()->setEnabled(!attente);
    for (QMenu *menu : {menus_.MenuFichier, menus_.MenuImprimer, menus_.MenuApercu, menus_.MenuEdition,
                        menus_.MenuAffichage, menus_.MenuOutils, menus_.MenuAide})
        for (QAction *commande : menu->actions())
            commande->setEnabled(!attente);
    if (attente)
        ValiderDefinitionEnCours();
    panneau_->setEnabled(!attente);
    if (!attente)
        ActualiserCommandes();
    if (!lbAttente_) {
        lbAttente_ =
            new QLabel(QStringLiteral("Vocabulon est ouvert : la grille attend qu'il soit fermé."), this);
        lbAttente_->setObjectName(QStringLiteral("lbAttente"));
        lbAttente_->setAccessibleName(QStringLiteral("Vocabulon est ouvert"));
    }
    AjusterAnnonce(lbAttente_);
    lbAttente_->setVisible(attente);
    // L'annonce d'un export, passagère, cède la place : deux textes sous une petite grille monteraient sur
    // ses cases.
    if (attente && lbEcrit_)
        lbEcrit_->hide();
    PlacerLesAnnonces();
}

// Sur une ligne quand la fenêtre est assez large ; sur une grille étroite, à la ligne plutôt que hors de la
// fenêtre.
void TForm1::AjusterAnnonce(QLabel *annonce) const
{
    annonce->setWordWrap(false);
    const int largeur = std::min(annonce->sizeHint().width(), std::max(60, width() - 16));
    annonce->setWordWrap(true);
    annonce->resize(largeur, annonce->heightForWidth(largeur));
}

// Dans le vide sous la grille, sans rien changer à la fenêtre : au-dessus de la ligne des comptes quand
// elle est là, l'attente de vocabulon en bas, l'annonce d'un export au-dessus ; jamais l'une sur l'autre.
void TForm1::PlacerLesAnnonces()
{
    conteneur_->layout()->activate();
    int bas = rangee_->mapTo(this, QPoint(0, rangee_->height())).y();
    for (QLabel *annonce : {lbAttente_, lbEcrit_}) {
        if (!annonce || annonce->isHidden())
            continue;
        annonce->move(8, bas - annonce->height() - 6);
        annonce->raise();
        bas = annonce->y();
    }
}

void TForm1::LireResolutionEcran()
{
    // Qt met lui-même la fenêtre à l'échelle des écrans à haute densité : la résolution logique
    // est celle qui donne les dimensions prévues (96 à 100 %).
    const QScreen *ecran = screen();
    const double pointsParPouce = ecran ? ecran->logicalDotsPerInch() : 96.0;
    pixelsPerMm_ = pointsParPouce / 25.4;
}

void TForm1::FormActivate()
{
    LireResolutionEcran();
    MyColor_ = palette().color(QPalette::Window);
    // La flèche dessinée seulement, refaite à la prochaine repeinte : le sens actif est celui de la grille,
    // que toute commande lit là (une activation n'a jamais changé le sens d'écriture).
    Panel1_->etat().coin.montree = flDroite;
    PremiereActivation();
}

void TForm1::PremiereActivation()
{
    if (dejaActivee_)
        return;
    dejaActivee_ = true;
    // Ce qu'un arrêt brutal a laissé passe avant tout : rien ne s'ouvre par-dessus sans que la question ait
    // été posée.
    ProposerLesGrillesDeSecours();
    if (!LigneCommande_.isEmpty()) {
        NomFichierTemporaire_ = LigneCommande_;
        MenuOuvrirClick();
    }
}

void TForm1::showEvent(QShowEvent *evenement)
{
    QMainWindow::showEvent(evenement);
    // Un gestionnaire de fenêtres peut ne pas activer une fenêtre qui s'ouvre (ou il n'y en a pas) :
    // le document de la ligne de commande s'ouvre alors dès que la fenêtre est à l'écran.
    if (!dejaActivee_)
        QTimer::singleShot(0, this, &TForm1::PremiereActivation);
}

void TForm1::resizeEvent(QResizeEvent *evenement)
{
    QMainWindow::resizeEvent(evenement);
    FormResize();
}

void TForm1::FormResize()
{
    if (!grille_.existe())
        return;
    if (!ligneDesComptes_->isHidden())
        ligneDesComptes_->setFixedHeight(HauteurDesComptes());
    // La taille de la grille, jamais plus que l'écran : au-delà, la grille défile dans la fenêtre.
    const QSize tenue = QSize(Geo_.LargeurFrame + LargeurDuPanneau(), Geo_.HauteurFrame + HauteurDesComptes())
                            .boundedTo(placeDeLaFenetre_);
    setFixedSize(tenue);
    // Un gestionnaire de fenêtres peut passer outre les bornes : on revient à la taille tenue.
    if (size() != tenue || (windowHandle() && windowHandle()->size() != tenue))
        resize(tenue);
    // Le gestionnaire de fenêtres place une fenêtre qui change de taille quand il le veut : à chaque fois,
    // elle revient dans l'écran si elle en déborde.
    GarderALEcran();
    PlacerLesAnnonces();
}

// Le bord et la barre de titre que le gestionnaire de fenêtres ajoute autour de la fenêtre ; tant qu'il ne
// les a pas dits, ceux d'usage.
QMargins TForm1::BordDuBureau() const
{
    const QRect cadre = frameGeometry(), fenetre = geometry();
    const QMargins connu(fenetre.left() - cadre.left(), fenetre.top() - cadre.top(),
                         cadre.right() - fenetre.right(), cadre.bottom() - fenetre.bottom());
    return connu.top() > 0 ? connu : QMargins(4, 28, 4, 4);
}

QSize TForm1::PlaceDeLaFenetre() const
{
    const QScreen *ecran = screen();
    if (!ecran)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins bord = BordDuBureau();
    return ecran->availableGeometry().size() - QSize(bord.left() + bord.right(), bord.top() + bord.bottom());
}

// La lettre d'une case rapetissée rapetisse avec elle, et tient dedans.
std::int32_t TForm1::TaillePoliceALEcran() const
{
    if (Geo_.reduction == 1.0)
        return TaillePoliceAffichable(grille_.reglages().TaillePolice, Geo_.tCasEcran);
    // Agrandie par le zoom, la lettre grandit avec sa case.
    if (Geo_.reduction > 1.0)
        return TaillePoliceAffichable(
            static_cast<std::int32_t>(grille_.reglages().TaillePolice * Geo_.reduction + 0.5),
            Geo_.tCasEcran);
    const std::int32_t reduite =
        std::max(1, static_cast<std::int32_t>(grille_.reglages().TaillePolice * Geo_.reduction + 0.5));
    std::int32_t taille = TaillePoliceAffichable(
        std::min(reduite, std::max<std::int32_t>(1, Geo_.tCasEcran * 3 / 4)), Geo_.tCasEcran);
    // Rapetissée par le zoom, une case peut passer sous la plus petite lisible : la lettre la plus large y
    // tient encore, sans être rognée.
    if (zoom_ < ZoomNormal) {
        QFont police(grille_.reglages().NomPolice);
        for (; taille > 1; --taille) {
            police.setPointSize(taille);
            if (QFontMetrics(police, Panel1_).horizontalAdvance(QLatin1Char('W')) <= Geo_.tCasEcran - 2)
                break;
        }
    }
    return taille;
}

// Une grille plus grande que l'écran, même à la plus petite case lisible, défile dans la fenêtre.
void TForm1::Defiler(bool defile)
{
    auto *disposition = static_cast<QHBoxLayout *>(rangee_->layout());
    if (defile && !defilement_) {
        disposition->removeWidget(zone_);
        defilement_ = new QScrollArea;
        defilement_->setObjectName(QStringLiteral("defilement"));
        defilement_->setAccessibleName(QStringLiteral("Grille"));
        // La fenêtre garde le clavier : les flèches changent le sens d'écriture, elles ne font pas défiler.
        defilement_->setFocusPolicy(Qt::NoFocus);
        defilement_->setFrameShape(QFrame::NoFrame);
        defilement_->setWidget(zone_);
        disposition->insertWidget(0, defilement_, 1);
        // Les numéros restent en vue pendant que les cases défilent.
        enTeteColonnes_ = new EnTeteFige(this, defilement_, true);
        enTeteLignes_ = new EnTeteFige(this, defilement_, false);
        for (QScrollBar *barre : {defilement_->horizontalScrollBar(), defilement_->verticalScrollBar()}) {
            connect(barre, &QScrollBar::valueChanged, this, [this] { PlacerEnTetesFiges(); });
            connect(barre, &QScrollBar::rangeChanged, this, [this] { PlacerEnTetesFiges(); });
        }
    } else if (!defile && defilement_) {
        disposition->removeWidget(defilement_);
        defilement_->takeWidget();
        delete defilement_; // et ses en-têtes
        defilement_ = nullptr;
        enTeteColonnes_ = enTeteLignes_ = nullptr;
        disposition->insertWidget(0, zone_, 1);
        zone_->show();
        zone_->setMinimumSize(0, 0);
        zone_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (defilement_)
        zone_->setFixedSize(Geo_.LargeurFrame, Geo_.HauteurFrame - menuBar()->sizeHint().height());
    PlacerEnTetesFiges();
}

// La place des cases : l'écran, moins le panneau des définitions et la ligne des comptes quand ils sont
// montrés.
GeometrieGrille TForm1::GeometrieVoulue() const
{
    const QSize place = PlaceDeLaGrille();
    const DonneesGrille donnees =
        DonneesAffichables(DonneesGrille{grille_.nbLigs(), grille_.nbCols(), grille_.reglages().TCas,
                                         grille_.reglages().tempMG, grille_.reglages().tempMH});
    // Le zoom part de la grille telle que la fenêtre la montre sans lui : chaque palier se voit.
    return ZoomerGeometrie(AjusterGeometrie(donnees, pixelsPerMm_, place.width(), place.height()), donnees,
                           zoom_);
}

void TForm1::PoserLesCases()
{
    placeDeLaFenetre_ = PlaceDeLaFenetre();
    Geo_ = GeometrieVoulue();
    Defiler(Geo_.LargeurFrame > PlaceDeLaGrille().width() || Geo_.HauteurFrame > PlaceDeLaGrille().height());
    tabCase_.clear();
    Panel1_->setGeometry(Geo_.mG, Geo_.mH, Geo_.tLig, Geo_.tCol);
    Panel1_->poser(grille_.nbLigs(), grille_.nbCols(), Geo_.tCasEcran, Geo_.tLG, Geo_.tLF);
    Panel1_->choisirPolice(grille_.reglages().NomPolice, TaillePoliceALEcran());
    const std::int32_t nombre = grille_.nombreDeCases();
    tabCase_.reserve(std::size_t(nombre));
    for (std::int32_t n = 0; n < nombre; ++n)
        tabCase_.push_back(std::make_unique<TCase>(grille_, *Panel1_, n));
}

// Les cases à l'écran, faites pour la grille qui vient de commencer, et qui la montrent.
void TForm1::CreerGrille()
{
    PoserLesCases();
    MontrerToutesLesCases();
    Panel1_->etat().coin.montree = flDroite;
    ActualiserCommandes();
    MontrerLesDefinitions();
    AjusterLaFenetre();
}

void TForm1::AjusterLaFenetre()
{
    FormResize();
    // Le gestionnaire de fenêtres applique la nouvelle taille quand il le veut, et la place parfois à sa
    // façon : on revérifie un peu plus tard que la fenêtre tient dans l'écran.
    for (const int delai : {100, 400, 1000})
        QTimer::singleShot(delai, this, &TForm1::GarderALEcran);
    FormPaint();
}

// Une grille agrandie ne déborde pas de l'écran : la fenêtre, bord et barre de titre compris, revient dedans,
// sans bouger si elle y tient. Tout se compte sur la fenêtre sans son bord, que Qt place sûrement.
void TForm1::GarderALEcran()
{
    const QScreen *ecran = screen();
    if (!ecran || !windowHandle())
        return;
    const QMargins bord = BordDuBureau();
    const QRect place = ecran->availableGeometry().marginsRemoved(bord);
    const QRect fenetre = geometry();
    if (place.contains(fenetre))
        return;
    const int x =
        std::clamp(fenetre.x(), place.left(), std::max(place.left(), place.right() + 1 - fenetre.width()));
    const int y =
        std::clamp(fenetre.y(), place.top(), std::max(place.top(), place.bottom() + 1 - fenetre.height()));
    windowHandle()->setPosition(x, y);
}

void TForm1::MenuNouveauClick()
{
    if (grille_.existe()) {
        if (!DemanderSauvegardeSiModifiee())
            return;
        AbandonnerGrille();
    }
    Validation_ = false;
    ReglagesGrille reglages;
    {
        TForm2 f2(this, Preferences_, dialogues_);
        // Au premier lancement, rien n'est gardé : la boîte s'ouvre sur 20 × 20 en chiffres arabes.
        if (const std::optional<DerniereGrille> derniere = poste_.derniereGrille())
            f2.Proposer(*derniere);
        if (dialogues_.executer(f2) == ResultatOk) {
            reglages = {
                Preferences_.NmbLigs, Preferences_.NmbCols, QStringLiteral("Arial"), 22, 30, 80.0, 40.0,
                Preferences_.ChLigs,  Preferences_.ChCols};
            Validation_ = true;
        }
    }
    if (Validation_) {
        // Une grille neuve et vide est déjà ce qu'un document vide dirait : rien à enregistrer.
        session_.commencer({reglages, QString(reglages.NbLigs * reglages.NbCols, QLatin1Char(' ')), {}, {}},
                           {}, true);
        CreerGrille();
        OldNbLigs_ = grille_.nbLigs();
        OldNbCols_ = grille_.nbCols();
        tabCase_[0]->Set_Cursor(TCase::TCursorOn);
        // La grille neuve n'est pas encore un document : la légende ne nomme plus l'ancien.
        setWindowTitle(QStringLiteral("Grille"));
        QString erreur;
        if (!poste_.garderDerniereGrille(
                {Preferences_.NmbLigs, Preferences_.NmbCols, Preferences_.ChLigs, Preferences_.ChCols},
                erreur))
            SignalerStockage(erreur);
    }
}
