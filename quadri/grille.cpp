#include "grille.h"

#include "calquezones.h"
#include "configclavier.h"
#include "dialogues.h"
#include "dossiers.h"
#include "indexpartage.h"
#include "modeemploi.h"
#include "noyau/comptes.h"
#include "parametres.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

TForm1::TForm1(Dialogues &dialogues, const QStringList &arguments, const StockageTouches &stockage)
    : dialogues_(dialogues)
    , stockage_(stockage)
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
    connect(panneau_, &PanneauDefinitions::editionFinie, this, [this] { setFocus(Qt::OtherFocusReason); });
    Panel1 = new QWidget(zone_);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAccessibleName(QStringLiteral("Grille"));
    // Le cadre montre la couleur du bureau entre les cases : elle fait les traits de la grille.
    Panel1->setAutoFillBackground(true);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0));
    Panel1->setPalette(palette);
    Panel1->setGeometry(22, 13, 39, 33);
    calque_ = new CalqueZonesSansMot(Panel1);
    calque_->hide();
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
    // L'historique se vide en disparaissant : la fenêtre, à demi détruite, ne doit plus l'entendre.
    delete historique_;
    historique_ = nullptr;
    // Les cases avant le cadre qui porte leurs images.
    tabCase.clear();
}

void TForm1::CreerMenus()
{
    // Alt et la lettre soulignée ouvrent chaque menu ; les commandes d'usage ont leurs raccourcis.
    MenuFichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    MenuNouveau = MenuFichier->addAction(QStringLiteral("Nouveau"));
    MenuNouveau->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    MenuOuvrir = MenuFichier->addAction(QStringLiteral("Ouvrir"));
    MenuOuvrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuEnregistrer = MenuFichier->addAction(QStringLiteral("Enregistrer"));
    MenuEnregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuEnregsitrerSous = MenuFichier->addAction(QStringLiteral("Enregsitrer sous"));
    MenuEnregsitrerSous->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    MenuImprimer = MenuFichier->addMenu(QStringLiteral("Imprimer"));
    MenuGrilleVide = MenuImprimer->addAction(QStringLiteral("Grille vide et cases noires"));
    MenuGrilleVide->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    MenuGrilleComplete = MenuImprimer->addAction(QStringLiteral("Grille complétée"));
    MenuGrilleComplete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuApercu = MenuFichier->addMenu(QStringLiteral("Aperçu avant impression"));
    MenuApercuVide = MenuApercu->addAction(QStringLiteral("Grille vide et cases noires"));
    MenuApercuComplete = MenuApercu->addAction(QStringLiteral("Grille complétée"));
    MenuFichier->addSeparator();
    MenuExporterPdf = MenuFichier->addAction(QStringLiteral("Exporter en PDF…"));
    MenuExporterIpuz = MenuFichier->addAction(QStringLiteral("Exporter au format ipuz…"));
    MenuImporterIpuz = MenuFichier->addAction(QStringLiteral("Importer un fichier ipuz…"));
    Separator1 = MenuFichier->addSeparator();
    MenuQuitter = MenuFichier->addAction(QStringLiteral("Quitter"));
    MenuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Chaque saisie qui change une case se défait et se refait.
    historique_ = new QUndoStack(this);
    MenuEdition = menuBar()->addMenu(QStringLiteral("É&dition"));
    MenuAnnulerSaisie = MenuEdition->addAction(QStringLiteral("Annuler"));
    MenuAnnulerSaisie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MenuRetablir = MenuEdition->addAction(QStringLiteral("Rétablir"));
    MenuRetablir->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(MenuAnnulerSaisie, &QAction::triggered, historique_, &QUndoStack::undo);
    connect(MenuRetablir, &QAction::triggered, historique_, &QUndoStack::redo);
    connect(historique_, &QUndoStack::indexChanged, this, &TForm1::ActualiserCommandes);
    // Revenir à l'état enregistré rend la grille non modifiée ; s'en éloigner la modifie.
    connect(historique_, &QUndoStack::cleanChanged, this, [this](bool propre) { Modifications = !propre; });
    MenuEdition->addSeparator();
    // Écrire une définition ne prend aucune touche de la grille : un clic sur sa ligne ou ces commandes.
    MenuDefinitionLigne = MenuEdition->addAction(QStringLiteral("Définition de la ligne…"));
    // Des raccourcis avec Ctrl : une touche seule peut être celle qu'un utilisateur a donnée à la grille.
    MenuDefinitionLigne->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    MenuDefinitionColonne = MenuEdition->addAction(QStringLiteral("Définition de la colonne…"));
    MenuDefinitionColonne->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    for (const bool horizontale : {true, false})
        connect(horizontale ? MenuDefinitionLigne : MenuDefinitionColonne, &QAction::triggered, this,
                [this, horizontale] {
                    if (!TableauCree)
                        return;
                    AfficherDefinitions(true);
                    panneau_->editer({horizontale, horizontale ? CaseActive / NbCols : CaseActive % NbCols});
                });

    MenuAffichage = menuBar()->addMenu(QStringLiteral("Affic&hage"));
    MenuDefinitions = MenuAffichage->addAction(QStringLiteral("Définitions"));
    MenuDefinitions->setCheckable(true);
    MenuDefinitions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(MenuDefinitions, &QAction::toggled, this, &TForm1::AfficherDefinitions);
    MenuComptes = MenuAffichage->addAction(QStringLiteral("Comptes des zones"));
    MenuComptes->setCheckable(true);
    MenuComptes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(MenuComptes, &QAction::toggled, this, &TForm1::AfficherComptes);
    MenuZonesSansMot = MenuAffichage->addAction(QStringLiteral("Zones sans mot en rouge"));
    MenuZonesSansMot->setCheckable(true);
    connect(MenuZonesSansMot, &QAction::toggled, this, &TForm1::AfficherZonesSansMot);

    MenuOutils = menuBar()->addMenu(QStringLiteral("&Outils"));
    MenuRemplirGrille = MenuOutils->addAction(QStringLiteral("Remplir la grille…"));
    MenuRemplirZone = MenuOutils->addAction(QStringLiteral("Remplir la zone…"));
    MenuAutreSolution = MenuOutils->addAction(QStringLiteral("Autre solution"));
    connect(MenuRemplirGrille, &QAction::triggered, this, [this] { RemplirLaGrille(false); });
    connect(MenuRemplirZone, &QAction::triggered, this, [this] { RemplirLaGrille(true); });
    connect(MenuAutreSolution, &QAction::triggered, this, &TForm1::AutreSolution);
    // « Autre solution » ne vaut que tant que la grille montre le dernier remplissage.
    connect(MenuOutils, &QMenu::aboutToShow, this, [this] {
        MenuAutreSolution->setEnabled(TableauCree && !remplissagePrecedent_.depart.isEmpty() &&
                                      DocumentAffiche().cases == dernierRemplissage_);
    });
    MenuAide = menuBar()->addMenu(QStringLiteral("&Aide"));
    MenuApropos = MenuAide->addAction(QStringLiteral("À propos et aide"));
    MenuApropos->setShortcut(QKeySequence(Qt::Key_F1));
    MenuParamClavier = MenuAide->addAction(QStringLiteral("Paramétrer le clavier"));
    MenuLexique = MenuAide->addAction(QStringLiteral("Maintenance du lexique"));

    connect(MenuNouveau, &QAction::triggered, this, &TForm1::MenuNouveauClick);
    connect(MenuOuvrir, &QAction::triggered, this, &TForm1::MenuOuvrirClick);
    connect(MenuEnregistrer, &QAction::triggered, this, &TForm1::MenuEnregistrerClick);
    connect(MenuEnregsitrerSous, &QAction::triggered, this, &TForm1::MenuEnregsitrerSousClick);
    connect(MenuQuitter, &QAction::triggered, this, &TForm1::MenuQuitterClick);
    connect(MenuParamClavier, &QAction::triggered, this, &TForm1::MenuParamClavierClick);
    connect(MenuApropos, &QAction::triggered, this, &TForm1::MenuAproposClick);
    connect(MenuGrilleVide, &QAction::triggered, this, &TForm1::MenuGrilleVideClick);
    connect(MenuGrilleComplete, &QAction::triggered, this, &TForm1::MenuGrilleCompleteClick);
    connect(MenuApercuVide, &QAction::triggered, this, [this] { ApercuDeLaGrille(false); });
    connect(MenuApercuComplete, &QAction::triggered, this, [this] { ApercuDeLaGrille(true); });
    connect(MenuExporterPdf, &QAction::triggered, this, &TForm1::ExporterEnPdf);
    connect(MenuExporterIpuz, &QAction::triggered, this, &TForm1::ExporterEnIpuz);
    connect(MenuImporterIpuz, &QAction::triggered, this, &TForm1::ImporterIpuz);
    ActualiserCommandes();
    connect(MenuLexique, &QAction::triggered, this, &TForm1::MenuLexiqueClick);
    // Ouvrir un menu à la souris prend la définition en cours : la commande choisie la trouve écrite, et
    // l'écriture continue.
    for (QMenu *menu : {MenuFichier, MenuEdition, MenuAffichage, MenuOutils, MenuAide})
        connect(menu, &QMenu::aboutToShow, this, &TForm1::PrendreDefinitionEnCours);
}

void TForm1::FormCreate(const QStringList &arguments)
{
    NomFichierTemporaire.clear();
    DossierApplication = DossierProgramme();
    DossierCommun = GetCommonPath();
    index_ = new IndexPartage(this);
    index_->suivre(DossierCommun);
    const QString probleme = ProblemeDossierCommun(DossierCommun);
    if (!probleme.isEmpty())
        dialogues_.erreur(probleme);
    // La carte des touches de l'utilisateur, ou la carte par défaut enregistrée au premier lancement.
    if (!stockage_.ChargerRegistre(Carte)) {
        QString erreur;
        if (!stockage_.CreerRegistre(Carte, erreur))
            SignalerStockage(erreur);
    }
    LigneCommande.clear();
    if (!arguments.isEmpty())
        LigneCommande = arguments.first();
    // La résolution est relue à chaque activation ; la lire ici évite une grille construite à l'échelle zéro.
    LireResolutionEcran();
    MyColor = palette().color(QPalette::Window);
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

void TForm1::MenuParamClavierClick()
{
    TForm5 f5(this, dialogues_);
    if (dialogues_.executer(f5) != ResultatOk)
        return;
    // Les places de la séquence, dans l'ordre où la boîte les demande.
    CarteTouches &c = Carte;
    std::int32_t *variables[SequenceClavier::NbTouches] = {
        &c.RgToucheSuppr,    &c.RgToucheInsert,  &c.RgToucheEspace,    &c.RgToucheTab,
        &c.RgToucheBksp,     &c.RgTouchePoint,   &c.RgToucheFlGauche,  &c.RgToucheFlHaut,
        &c.RgToucheFlDroite, &c.RgToucheFlBas,   &c.RgTouchePointPave, &c.RgToucheFl4Pave,
        &c.RgToucheFl8Pave,  &c.RgToucheFl6Pave, &c.RgToucheFl2Pave};
    for (int p = 0; p < SequenceClavier::NbTouches; ++p)
        *variables[p] = f5.Sequence().CcTouches[std::size_t(p)];
    QString erreur;
    if (!stockage_.ModifierRegistre(Carte, erreur))
        SignalerStockage(erreur);
    dialogues_.message(QStringLiteral("Configuration terminée ; merci."));
}

void TForm1::MenuAproposClick()
{
    TForm4 f4(this, DossierCommun);
    dialogues_.executer(f4);
}

void TForm1::MenuLexiqueClick()
{
#ifdef Q_OS_WIN
    const QString programme = DossierApplication + QStringLiteral("vocabulon.exe");
#else
    const QString programme = DossierApplication + QStringLiteral("vocabulon");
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
    for (QMenu *menu :
         {MenuFichier, MenuImprimer, MenuApercu, MenuEdition, MenuAffichage, MenuOutils, MenuAide})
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
    // Dans le vide sous la grille, sans rien changer à la fenêtre.
    lbAttente_->adjustSize();
    lbAttente_->move(8, height() - lbAttente_->height() - 6);
    lbAttente_->raise();
    lbAttente_->setVisible(attente);
}

void TForm1::LireResolutionEcran()
{
    // Qt met lui-même la fenêtre à l'échelle des écrans à haute densité : la résolution logique
    // est celle qui donne les dimensions prévues (96 à 100 %).
    const QScreen *ecran = screen();
    const double pointsParPouce = ecran ? ecran->logicalDotsPerInch() : 96.0;
    pixelsPerMm = pointsParPouce / 25.4;
}

void TForm1::FormActivate()
{
    LireResolutionEcran();
    MyColor = palette().color(QPalette::Window);
    OrienActuelle = flDroite;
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
    if (!LigneCommande.isEmpty()) {
        NomFichierTemporaire = LigneCommande;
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
    if (!TableauCree)
        return;
    if (!ligneDesComptes_->isHidden())
        ligneDesComptes_->setFixedHeight(HauteurDesComptes());
    // La taille de la grille, jamais plus que l'écran : au-delà, la grille défile dans la fenêtre.
    const QSize tenue = QSize(Geo.LargeurFrame + LargeurDuPanneau(), Geo.HauteurFrame + HauteurDesComptes())
                            .boundedTo(placeDeLaFenetre_);
    setFixedSize(tenue);
    // Un gestionnaire de fenêtres peut passer outre les bornes : on revient à la taille tenue.
    if (size() != tenue || (windowHandle() && windowHandle()->size() != tenue))
        resize(tenue);
    // Le gestionnaire de fenêtres place une fenêtre qui change de taille quand il le veut : à chaque fois,
    // elle revient dans l'écran si elle en déborde.
    GarderALEcran();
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
    if (Geo.reduction >= 1.0)
        return TaillePoliceAffichable(TaillePolice, Geo.tCasEcran);
    const std::int32_t reduite = std::max(1, static_cast<std::int32_t>(TaillePolice * Geo.reduction + 0.5));
    return TaillePoliceAffichable(std::min(reduite, std::max<std::int32_t>(1, Geo.tCasEcran * 3 / 4)),
                                  Geo.tCasEcran);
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
    } else if (!defile && defilement_) {
        disposition->removeWidget(defilement_);
        defilement_->takeWidget();
        delete defilement_;
        defilement_ = nullptr;
        disposition->insertWidget(0, zone_, 1);
        zone_->show();
        zone_->setMinimumSize(0, 0);
        zone_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (defilement_)
        zone_->setFixedSize(Geo.LargeurFrame, Geo.HauteurFrame - menuBar()->sizeHint().height());
}

// La place des cases : l'écran, moins le panneau des définitions et la ligne des comptes quand ils sont
// montrés.
GeometrieGrille TForm1::GeometrieVoulue() const
{
    const QSize place = PlaceDeLaGrille();
    return AjusterGeometrie(DonneesAffichables(DonneesGrille{NbLigs, NbCols, tCas, tempMG, tempMH}), pixelsPerMm,
                            place.width(), place.height());
}

void TForm1::PoserLesCases()
{
    placeDeLaFenetre_ = PlaceDeLaFenetre();
    Geo = GeometrieVoulue();
    Defiler(Geo.LargeurFrame > PlaceDeLaGrille().width() || Geo.HauteurFrame > PlaceDeLaGrille().height());
    tabCase.clear();
    tabCase.resize(static_cast<std::size_t>(NbLigs) * static_cast<std::size_t>(NbCols));
    Panel1->setGeometry(Geo.mG, Geo.mH, Geo.tLig, Geo.tCol);
    for (std::int32_t Lig = 0; Lig < NbLigs; ++Lig) {
        const std::int32_t y = Geo.yCase(Lig);
        for (std::int32_t Col = 0; Col < NbCols; ++Col) {
            const std::int32_t n = Lig * NbCols + Col;
            auto cellule = std::make_unique<TCase>(Panel1, Geo.xCase(Col), y, n, Geo.tCasEcran);
            connect(cellule->Img, &ImageCase::sourisEnfoncee, this, &TForm1::CaseMouseDown);
            cellule->Img->setAccessibleName(QStringLiteral("Ligne %1, colonne %2").arg(Lig + 1).arg(Col + 1));
            cellule->SetOrientation(flDroite);
            cellule->SetPolice(NomPolice);
            cellule->SetTaillePolice(TaillePoliceALEcran());
            tabCase[static_cast<std::size_t>(n)] = std::move(cellule);
        }
    }
}

void TForm1::CreerGrille()
{
    PoserLesCases();
    DefinitionsH = QStringList(NbLigs);
    DefinitionsV = QStringList(NbCols);
    CaseActive = 0;
    OrienActuelle = flDroite;
    TableauCree = true;
    // Une grille neuve ou ouverte commence sans histoire.
    historique_->clear();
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
    if (TableauCree) {
        if (!DemanderSauvegardeSiModifiee())
            return;
        AbandonnerGrille();
    }
    Validation = false;
    {
        TForm2 f2(this, Preferences, dialogues_);
        if (dialogues_.executer(f2) == ResultatOk) {
            NbLigs = Preferences.NmbLigs;
            NbCols = Preferences.NmbCols;
            NomPolice = QStringLiteral("Arial");
            TaillePolice = 22;
            tCas = 30;
            tempMG = 80.0;
            tempMH = 40.0;
            ChifLigs = Preferences.ChLigs;
            ChifCols = Preferences.ChCols;
            Validation = true;
        }
    }
    if (Validation) {
        CreerGrille();
        OldNbLigs = NbLigs;
        OldNbCols = NbCols;
        tabCase[0]->Set_Cursor(TCase::TCursorOn);
        NomFichier.clear();
        Modifications = false;
    }
}
