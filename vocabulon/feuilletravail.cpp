/*
 * Drives the main window, where words are gathered, merged into a shared lexicon, looked up, or
 * taken back out. Typed and imported words collect in Memo1; btFusionnerClick checks and sorts
 * them, takes the write lock and merges. The way back goes through MenuAnnulerClick, which lists
 * the log's headers, LstRevenirDblClick, which loads one block into Memo1, and btRevenirClick,
 * which withdraws it. listeEnAttente_ tells whether Memo1 holds words still to be merged and
 * guards clearing, replacing and closing, while LigneRevenir carries the chosen header from one
 * step to the next.
 */
#include "feuilletravail.h"

#include "attenteverrou.h"
#include "controles.h"
#include "dialogues.h"
#include "dossierpartage.h"
#include "dossiers.h"
#include "erreurs.h"
#include "fichierlexique.h"
#include "menuapropos.h"
#include "normalisation.h"
#include "notesmots.h"
#include "noyau/conjugaison.h"
#include "noyau/fusion.h"
#include "noyau/importation.h"
#include "noyau/verification.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cerrno>
#include <memory>

namespace {
QFrame *NouveauPanneau(QWidget *parent, const QRect &place, const QColor &couleur)
{
    auto *panneau = new QFrame(parent);
    panneau->setGeometry(place);
    // Without this the widget does not paint its own background, and the colour put in the palette
    // would not show.
    panneau->setAutoFillBackground(true);
    QPalette palette = panneau->palette();
    palette.setColor(QPalette::Window, couleur);
    panneau->setPalette(palette);
    return panneau;
}

QPushButton *NouveauBouton(QWidget *parent, const QString &texte, const QRect &place)
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setGeometry(place);
    // The default button is chosen by ChoisirBoutonParDefaut, so a button must not take that role
    // by itself.
    bouton->setAutoDefault(false);
    return bouton;
}

QLineEdit *NouvelleZone(QWidget *parent, const QRect &place)
{
    auto *zone = new QLineEdit(parent);
    zone->setGeometry(place);
    return zone;
}
} // namespace

TForm1::TForm1(Dialogues &dialogues)
    : dialogues_(dialogues)
{
    setWindowTitle(QStringLiteral("Form1"));
    setCentralWidget(new QWidget(this));
    centralWidget()->setFixedSize(685, 628);
    // The controls are children of the central widget, which must therefore exist first. The menus
    // come before the resize because the height of the menu bar is part of it.
    CreerControles();
    CreerMenus();
    resize(685, 628 + menuBar()->sizeHint().height());
    move(256, 145);
    FormCreate();
}

void TForm1::CreerControles()
{
    QWidget *client = centralWidget();
    // Couleurs des panneaux : celles que le système donne d'ordinaire à une bordure active et à une
    // légende inactive.
    Panel2 = NouveauPanneau(client, QRect(24, 8, 648, 499), QColor(180, 180, 180));
    Label3 = NouvelleEtiquette(Panel2, QStringLiteral("Ajout de mots"), QRect(256, 8, 0, 0), 19);
    Label4 = NouvelleEtiquette(Panel2, QStringLiteral("Mot à ajouter :"), QRect(24, 41, 0, 0));
    txtAjouter = NouvelleZone(Panel2, QRect(13, 55, 403, 23));
    // Le numéro d'un modèle se choisit sans grammaire à portée de main : chaque modèle et son verbe.
    txtAjouter->setToolTip(
        QStringLiteral("<p>Un mot, ou un verbe à l'infinitif suivi de « / » et du numéro de son "
                       "modèle de conjugaison :</p><p>%1</p>")
            .arg(ModelesDeConjugaison()));
    btAjouter = NouveauBouton(Panel2, QStringLiteral("Go"), QRect(424, 54, 31, 24));
    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setGeometry(13, 83, 339, 407);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab passe au contrôle suivant, comme partout ailleurs dans la fenêtre.
    Memo1->setTabChangesFocus(true);
    btFusionner = NouveauBouton(Panel2, QStringLiteral("Fusionner"), QRect(360, 465, 81, 25));
    // The list and the two buttons after it belong to the return to an earlier state. They stay
    // hidden until MenuAnnulerClick shows the list and LstRevenirDblClick the buttons;
    // FermerRetour hides all three again.
    LstRevenir = new QListWidget(Panel2);
    LstRevenir->setGeometry(432, 128, 195, 240);
    LstRevenir->hide();
    btAnnuler = NouveauBouton(Panel2, QStringLiteral("Annuler"), QRect(444, 375, 77, 25));
    btAnnuler->hide();
    btRevenir = NouveauBouton(Panel2, QStringLiteral("Revenir"), QRect(539, 376, 77, 23));
    btRevenir->hide();

    Panel1 = NouveauPanneau(client, QRect(16, 520, 416, 98), QColor(191, 205, 219));
    Label2 = NouvelleEtiquette(Panel1, QStringLiteral("Contrôle de mots"), QRect(144, 8, 0, 0), 19);
    Label1 = NouvelleEtiquette(Panel1, QStringLiteral("Chercher un mot : "), QRect(16, 41, 0, 0));
    txtRechercher = NouvelleZone(Panel1, QRect(117, 40, 240, 23));
    btGoChercher = NouveauBouton(Panel1, QStringLiteral("Go"), QRect(368, 41, 37, 25));
    lbResultatRecherche = NouvelleEtiquette(Panel1, QString(), QRect(153, 72, 0, 0));

    // Pour qui lit l'écran à la voix : chaque zone par son étiquette, les autres par leur rôle ; les deux
    // « Go » disent ce qu'ils font.
    Label4->setBuddy(txtAjouter);
    Label1->setBuddy(txtRechercher);
    Memo1->setAccessibleName(QStringLiteral("Mots en attente de fusion"));
    LstRevenir->setAccessibleName(QStringLiteral("Dates des fusions"));
    btAjouter->setAccessibleName(QStringLiteral("Ajouter le mot"));
    btGoChercher->setAccessibleName(QStringLiteral("Chercher le mot"));
    btAnnuler->setAccessibleName(QStringLiteral("Annuler le retour en arrière"));
    lbResultatRecherche->setAccessibleName(QStringLiteral("Résultat de la recherche"));

    const QList<QWidget *> ordre = {txtAjouter, btAjouter, Memo1,         btFusionner, LstRevenir,
                                    btAnnuler,  btRevenir, txtRechercher, btGoChercher};
    // Each call links one control to the next, so nine controls need eight links; the bound i + 1
    // keeps the last one from looking beyond the list.
    for (qsizetype i = 0; i + 1 < ordre.size(); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
    txtAjouter->setFocus();

    connect(btGoChercher, &QPushButton::clicked, this, &TForm1::btGoChercherClick);
    connect(btAjouter, &QPushButton::clicked, this, &TForm1::btAjouterClick);
    connect(btFusionner, &QPushButton::clicked, this, &TForm1::btFusionnerClick);
    connect(LstRevenir, &QListWidget::itemDoubleClicked, this, &TForm1::LstRevenirDblClick);
    connect(btAnnuler, &QPushButton::clicked, this, &TForm1::btAnnulerClick);
    connect(btRevenir, &QPushButton::clicked, this, &TForm1::btRevenirClick);
    connect(txtRechercher, &QLineEdit::textChanged, this, &TForm1::txtRechercherChange);
    connect(txtAjouter, &QLineEdit::textChanged, this, &TForm1::txtAjouterChange);
    // Typing, pasting and importing all pass through this signal. MontrerLignes silences it,
    // because lines shown by the program are not necessarily waiting to be merged.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { listeEnAttente_ = true; });
    // The filter sees a key before the field does, which lets eventFilter take Enter for itself.
    txtAjouter->installEventFilter(this);
    txtRechercher->installEventFilter(this);
    actPreferer = new QAction(QStringLiteral("Préférer ce mot"), this);
    actEviter = new QAction(QStringLiteral("Éviter ce mot"), this);
    actBannir = new QAction(QStringLiteral("Bannir ce mot"), this);
    actNeutre = new QAction(QStringLiteral("Rendre ce mot neutre"), this);
    connect(actPreferer, &QAction::triggered, this, [this] { NoterLeMotRecherche(int(Note::Preferee)); });
    connect(actEviter, &QAction::triggered, this, [this] { NoterLeMotRecherche(int(Note::Evitee)); });
    connect(actBannir, &QAction::triggered, this, [this] { NoterLeMotRecherche(int(Note::Bannie)); });
    connect(actNeutre, &QAction::triggered, this, [this] { NoterLeMotRecherche(int(Note::Neutre)); });
    txtRechercher->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtRechercher, &QLineEdit::customContextMenuRequested, this, [this](const QPoint &ou) {
        // The caller owns the standard menu, hence the unique_ptr. The four actions belong to the
        // window and outlive the menu, so they can be added again at the next opening.
        std::unique_ptr<QMenu> menu(txtRechercher->createStandardContextMenu());
        menu->addSeparator();
        for (QAction *a : {actPreferer, actEviter, actBannir, actNeutre}) {
            // Worked out at each opening from the current text: a word that would be refused, or
            // an empty field if RefusDuMot rejects it, leaves the four notes greyed out.
            a->setEnabled(RefusDuMot(NettoyerSaisie(txtRechercher->text())).isEmpty());
            menu->addAction(a);
        }
        // exec returns once the menu is closed, so the menu is not destroyed while it is still on
        // screen.
        menu->exec(txtRechercher->mapToGlobal(ou));
    });
}

void TForm1::CreerMenus()
{
    // Alt et la lettre soulignée ouvrent chaque menu ; les commandes d'usage ont leurs raccourcis.
    MenuFichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    MenuEffacer = MenuFichier->addAction(QStringLiteral("Effacer"));
    MenuFusionner = MenuFichier->addAction(QStringLiteral("Fusionner"));
    MenuImporter = MenuFichier->addAction(QStringLiteral("Importer une liste de mots…"));
    MenuImporter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Trait1 = MenuFichier->addSeparator();
    MenuQuitter = MenuFichier->addAction(QStringLiteral("Quitter"));
    MenuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    MenuCorrections = menuBar()->addMenu(QStringLiteral("&Corrections"));
    MenuAnnuler = MenuCorrections->addAction(QStringLiteral("Revenir en arrière"));
    MenuAide = menuBar()->addMenu(QStringLiteral("&Aide"));
    MenuApropos = MenuAide->addAction(QStringLiteral("À propos et aide"));
    MenuApropos->setShortcut(QKeySequence(Qt::Key_F1));

    connect(MenuEffacer, &QAction::triggered, this, &TForm1::MenuEffacerClick);
    // The menu entry and the button share one slot, so the checks and the lock are the same by
    // either way.
    connect(MenuFusionner, &QAction::triggered, this, &TForm1::btFusionnerClick);
    connect(MenuImporter, &QAction::triggered, this, &TForm1::MenuImporterClick);
    connect(MenuAnnuler, &QAction::triggered, this, &TForm1::MenuAnnulerClick);
    connect(MenuQuitter, &QAction::triggered, this, &TForm1::MenuQuitterClick);
    connect(MenuApropos, &QAction::triggered, this, &TForm1::MenuAproposClick);
}

void TForm1::FormCreate()
{
    // Set once here and then used for the lexicon, the log and the lock. A problem with the folder
    // is reported, but the window opens all the same.
    DossierCommun = GetCommonPath();
    const QString probleme = ProblemeDossierCommun(DossierCommun);
    if (!probleme.isEmpty())
        dialogues_.erreur(probleme);
}

void TForm1::ChoisirBoutonParDefaut(QPushButton *bouton)
{
    // A QMainWindow, unlike a QDialog, does not press its default button on Enter. keyPressEvent
    // does it through this pointer; setDefault below handles the look of the buttons.
    boutonParDefaut_ = bouton;
    btGoChercher->setDefault(bouton == btGoChercher);
    btAjouter->setDefault(bouton == btAjouter);
}

void TForm1::txtRechercherChange()
{
    ChoisirBoutonParDefaut(btGoChercher);
}

void TForm1::txtAjouterChange()
{
    ChoisirBoutonParDefaut(btAjouter);
}

void TForm1::keyPressEvent(QKeyEvent *evenement)
{
    // Entrée, hors de la zone de texte à plusieurs lignes qui la garde pour elle, presse le bouton par
    // défaut.
    const bool entree = evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter;
    // There is no chosen button until one of the two fields has changed, and a hidden or disabled
    // one is left alone; Enter then goes to the base class.
    if (entree && boutonParDefaut_ && boutonParDefaut_->isVisible() && boutonParDefaut_->isEnabled()) {
        boutonParDefaut_->click();
        evenement->accept();
        return;
    }
    QMainWindow::keyPressEvent(evenement);
}

// Entrée dans une zone de saisie déclenche le « Go » de cette zone, quelle que soit la dernière tapée.
bool TForm1::eventFilter(QObject *objet, QEvent *evenement)
{
    // The type is tested before the cast below, which is valid only for a key event.
    if (evenement->type() == QEvent::KeyPress && (objet == txtAjouter || objet == txtRechercher)) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            (objet == txtAjouter ? btAjouter : btGoChercher)->click();
            // Returning true ends the key's journey. Otherwise it could go on to keyPressEvent and
            // press a button a second time.
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// La note du mot de la zone de recherche, dans les notes de l'utilisateur.
void TForm1::NoterLeMotRecherche(int note)
{
    const QString saisie = NettoyerSaisie(txtRechercher->text());
    if (const QString refus = RefusDuMot(saisie); !refus.isEmpty()) {
        // The refusal is known not to be empty here, so at(0) exists. Its first letter is raised
        // because the text is shown as a sentence of its own.
        AfficherResultat(refus.at(0).toUpper() + refus.mid(1));
        return;
    }
    // The note is written under the uppercase form, so the case typed by the user makes no
    // difference.
    const QByteArray mot = Majusculer(saisie);
    // An empty reason means that the note was written; otherwise the text says why not, and the
    // label keeps its previous answer.
    if (const QString raison =
            Noter(DossierNotesUtilisateur(), QString::fromUtf8(NomFichierNotes), mot, Note(note), 2000);
        !raison.isEmpty()) {
        dialogues_.message(QStringLiteral("La note de « %1 » n'a pas pu être écrite : %2.")
                               .arg(QString::fromLatin1(mot), raison));
        return;
    }
    AfficherResultat(QStringLiteral("%1 : note « %2 »").arg(QString::fromLatin1(mot), NomDeNote(Note(note))));
}

void TForm1::AfficherResultat(const QString &texte)
{
    lbResultatRecherche->setText(texte);
    // The label was placed by hand, outside a layout, with a size of zero: it has to be resized
    // after each text or the text would be cut off.
    lbResultatRecherche->adjustSize();
}

void TForm1::btGoChercherClick()
{
    if (txtRechercher->text().isEmpty())
        return;
    Verifier(txtRechercher->text());
}

// Une fusion ou un retour en arrière change le lexique : la réponse montrée pour le dernier mot cherché
// est refaite, pour ne pas dire « pas dans le lexique » d'un mot qui vient d'y entrer.
void TForm1::RafraichirVerification()
{
    // Two conditions, since motVerifie_ is emptied after a failed search and the label may have
    // nothing to correct.
    if (!motVerifie_.isEmpty() && !lbResultatRecherche->text().isEmpty())
        Verifier(motVerifie_);
}

void TForm1::Verifier(const QString &mot)
{
    AfficherResultat(QStringLiteral("Recherche en cours..."));
    const ResultatVerification resultat = VerifierMot(DossierCommun, mot);
    if (resultat.echec()) {
        // Forgetting the word keeps RafraichirVerification from repeating the same failure, and
        // its dialog, after the next merge.
        motVerifie_.clear();
        dialogues_.rapporterErreur(CheminLexique(DossierCommun), resultat.raison);
        return;
    }
    // Kept as typed, and even when the word is refused, so that a refresh asks exactly the same
    // question again.
    motVerifie_ = mot;
    if (!resultat.refus.isEmpty()) {
        AfficherResultat(resultat.refus.at(0).toUpper() + resultat.refus.mid(1));
        return;
    }
    AfficherResultat(resultat.trouve ? QStringLiteral("Mot trouvé")
                                     : QStringLiteral("Le not n'est pas dans le lexique"));
}

void TForm1::btAjouterClick()
{
    if (txtAjouter->text().isEmpty())
        return;
    // Plusieurs lignes collées d'un coup : chacune est un mot ou un verbe à part, dans l'ordre. Une ligne
    // refusée reste dans la zone avec celles qui la suivent, pour être corrigée.
    const QStringList saisies = txtAjouter->text().split(
        QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+")), Qt::SkipEmptyParts);
    // Accepted lines are gathered first and added to Memo1 in one go, either at the first refusal
    // or at the end.
    QStringList ajoutees, remarques;
    for (qsizetype i = 0; i < saisies.size(); ++i) {
        const ResultatAjout resultat = AnalyserAjout(saisies.at(i));
        if (!resultat.message.isEmpty()) {
            // With three lines of which the second is refused, i is 1: the result of the first
            // goes to Memo1, and mid(1) puts the second and third back in the field. Nothing is
            // lost or added twice when the user presses Go again.
            if (!ajoutees.isEmpty())
                Memo1->appendPlainText(ajoutees.join(QLatin1Char('\n')));
            txtAjouter->setText(saisies.mid(i).join(QLatin1Char('\n')));
            // With several lines the message quotes the one at fault; with a single line there is
            // no doubt which it is.
            dialogues_.message(saisies.size() > 1
                                   ? QStringLiteral("« %1 » : %2").arg(saisies.at(i), resultat.message)
                                   : resultat.message);
            return;
        }
        ajoutees += resultat.lignes;
        if (!resultat.remarque.isEmpty())
            remarques << resultat.remarque;
    }
    if (!ajoutees.isEmpty())
        Memo1->appendPlainText(ajoutees.join(QLatin1Char('\n')));
    txtAjouter->clear();
    txtAjouter->setFocus();
    if (!remarques.isEmpty())
        dialogues_.message(remarques.join(QLatin1Char('\n')));
}

void TForm1::MontrerLignes(const std::vector<QByteArray> &lignes)
{
    // Ce que le programme met dans la liste ne la rend pas « en attente » : c'est celui qui l'appelle qui
    // le dit.
    const bool enAttente = listeEnAttente_;
    // Holds back textChanged, whose handler would mark the list as waiting. The blocker lifts by
    // itself at the end of the method.
    const QSignalBlocker silence(Memo1);
    QStringList texte;
    texte.reserve(qsizetype(lignes.size()));
    for (const QByteArray &l : lignes)
        texte << QString::fromUtf8(l);
    Memo1->setPlainText(texte.join(QLatin1Char('\n')));
    listeEnAttente_ = enAttente;
}

void TForm1::btFusionnerClick()
{
    // The text of Memo1 is the source, not a separate list, so what the user edited by hand
    // counts. With nothing to merge, no lock is taken and no message appears.
    std::vector<QByteArray> lignes = LignesEnAttente(Memo1->toPlainText());
    if (lignes.empty())
        return;
    // Chaque ligne est vérifiée avant qu'aucun fichier ne soit ouvert ; la liste reste alors telle quelle.
    const QString faute = VerifierLignes(lignes);
    if (!faute.isEmpty()) {
        dialogues_.erreur(faute);
        return;
    }
    // Sorted before being shown and merged, so Memo1 displays the same order that Fusionner
    // receives.
    trier(lignes);
    MontrerLignes(lignes);
    // The lock comes after the checks, which need no exclusive access, and is held just for the
    // merge.
    VerrouEcriture verrou(DossierCommun);
    if (!PrendreVerrou(verrou))
        return;
    // L'heure de l'en-tête est celle de l'écriture, attente du verrou passée.
    const ResultatFusion resultat = Fusionner(verrou, lignes, EnteteDuJournal(QDateTime::currentDateTime()));
    // Released before any dialog opens: a message left on the screen must not keep other writers
    // waiting.
    verrou.relacher();
    // On failure the list and its waiting mark stay as they are, so the user can try the merge
    // again.
    if (!resultat.erreur.isEmpty()) {
        dialogues_.rapporterErreur(CheminLexique(DossierCommun), resultat.erreur);
        return;
    }
    // Tout est au lexique : la liste n'attend plus rien.
    listeEnAttente_ = false;
    RafraichirVerification();
    dialogues_.message(QStringLiteral("Terminé !"));
}

bool TForm1::PrendreVerrou(VerrouEcriture &verrou)
{
    // A first attempt without a window: when the lock is free the user sees nothing. The method
    // answers true only if the lock is held on return, and the callers give up silently on false.
    VerrouEcriture::Etat etat = verrou.essayer();
    if (etat == VerrouEcriture::Etat::Occupe) {
        // Le temps qu'un autre finisse, une fenêtre le dit et permet d'abandonner.
        TAttenteVerrou attente(this, verrou);
        dialogues_.executer(attente);
        // The lock itself is asked first, so a lock obtained counts however the dialog was closed.
        // Failing that, the dialog's last state separates giving up (Occupe) from Impossible.
        etat = verrou.tenu() ? VerrouEcriture::Etat::Tenu : attente.etat();
    }
    // Giving up was the user's own choice and needs no message; an impossible lock does, with its
    // reason.
    if (etat == VerrouEcriture::Etat::Impossible)
        dialogues_.rapporterErreur(CheminVerrou(DossierCommun), verrou.raison());
    return etat == VerrouEcriture::Etat::Tenu;
}

void TForm1::MenuAnnulerClick()
{
    // Emptied first so that opening the menu twice does not list the same headers twice.
    LstRevenir->clear();
    QStringList entetes;
    QString erreur;
    if (!EntetesDuJournal(DossierCommun, entetes, erreur)) {
        dialogues_.rapporterErreur(CheminJournal(DossierCommun), erreur);
        return;
    }
    LstRevenir->addItems(entetes);
    LstRevenir->show();
}

void TForm1::LstRevenirDblClick()
{
    // Sans ligne choisie, un double clic n'a rien à montrer.
    QListWidgetItem *choisi = LstRevenir->currentItem();
    // The order matters: AbandonnerLaListe may ask a question, so it comes last and is not reached
    // when there is no line to load.
    if (!choisi || !choisi->isSelected() || !AbandonnerLaListe())
        return;
    std::vector<QByteArray> lignes;
    QString erreur;
    // The block is read into a local vector; if that fails, Memo1 and LigneRevenir keep their
    // earlier content.
    if (!LignesDuBloc(DossierCommun, choisi->text().toUtf8(), lignes, erreur)) {
        dialogues_.rapporterErreur(CheminJournal(DossierCommun), erreur);
        return;
    }
    // Remembered apart from the list, whose current line may change before btRevenirClick needs
    // the header of the block now in Memo1.
    LigneRevenir = choisi->text();
    // MontrerLignes puts the waiting mark back as it found it, so the mark has to be lowered after
    // this call.
    MontrerLignes(lignes);
    listeEnAttente_ = false; // les mots d'une fusion faite : ils sont au lexique
    btAnnuler->show();
    btRevenir->show();
}

void TForm1::FermerRetour()
{
    btAnnuler->hide();
    btRevenir->hide();
    LstRevenir->hide();
    // Without a header there is no block to withdraw, which is why the button that needs it is
    // hidden at the same time.
    LigneRevenir.clear();
}

void TForm1::btAnnulerClick()
{
    // Leaves the return without touching the lexicon; lines already loaded stay in Memo1.
    FermerRetour();
}

void TForm1::btRevenirClick()
{
    VerrouEcriture verrou(DossierCommun);
    if (!PrendreVerrou(verrou))
        return;
    // Les lignes de la liste telles qu'elles sont, même retouchées par l'utilisateur.
    const ResultatRetour resultat =
        Revenir(verrou, LignesEnAttente(Memo1->toPlainText()), LigneRevenir.toUtf8());
    // Released before the dialogs, as in btFusionnerClick.
    verrou.relacher();
    // An error leaves the list and both buttons in place, so the same return can be tried again.
    if (!resultat.erreur.isEmpty()) {
        dialogues_.rapporterErreur(CheminLexique(DossierCommun), resultat.erreur);
        return;
    }
    if (!resultat.message.isEmpty())
        dialogues_.message(resultat.message);
    // Done before the test below, so the answer on screen is refreshed in that case too.
    RafraichirVerification();
    // The comparison is on the exact text: if the wording changed in Revenir, this case would run
    // on to the summary and close the return.
    if (resultat.message == QLatin1String("MotsCroisés.log non renommé"))
        return;
    // Les mots retirés restent dans la liste, et nulle part ailleurs : ils attendent d'être refusionnés.
    listeEnAttente_ = true;
    dialogues_.message(BilanRetour(resultat.retirees));
    FermerRetour();
}

void TForm1::MenuImporterClick()
{
    const QString chemin =
        dialogues_.nomPourOuvrir(QStringLiteral("Importer une liste de mots"), QString(),
                                 QStringLiteral("Listes de mots|*.txt|Tous les fichiers|*"));
    // An empty path means that no file was chosen.
    if (chemin.isEmpty())
        return;
    QFile liste(chemin);
    // Cleared so that the reason given for a failed opening does not come from an error left by
    // earlier work.
    errno = 0;
    // A folder is recognised before the opening, to give a clearer message than a general file
    // error.
    if (QFileInfo(chemin).isDir()) {
        dialogues_.rapporterErreur(chemin, QStringLiteral("C'est un dossier, non une liste de mots."));
        return;
    }
    if (!liste.open(QIODevice::ReadOnly)) {
        dialogues_.rapporterErreur(chemin, RaisonFichier(liste, errno));
        return;
    }
    // There is no return between here and restoreOverrideCursor, so the cursor is restored whether
    // or not the reading succeeds, and before a dialog appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MotsEnMemoire mots;
    BilanImportation bilan;
    QString raison;
    const bool lu = LireListeDeMots(liste, mots, bilan, raison);
    QStringList texte;
    texte.reserve(mots.taille());
    // Each line is the length, a tab and the word: CHAT with length 4 gives "4", a tab, then
    // "CHAT".
    for (const auto &e : mots.entrees)
        texte << QString::number(e.longueur) + QLatin1Char('\t') + QString::fromLatin1(mots.mot(e));
    // A reading that failed halfway adds nothing, even if some words had been collected. An
    // addition fires textChanged, which marks the list as waiting.
    if (lu && !texte.isEmpty())
        Memo1->appendPlainText(texte.join(QLatin1Char('\n')));
    QApplication::restoreOverrideCursor();
    // Four endings: failure, no word at all, some lines set aside, or everything accepted, which
    // needs no message because the words can be seen in the list.
    if (!lu)
        dialogues_.rapporterErreur(chemin, raison);
    else if (texte.isEmpty())
        dialogues_.message(
            QStringLiteral("La liste ne donne aucun mot (lignes lues : %1, écartées : %2%3) : rien "
                           "n'est ajouté.")
                .arg(bilan.lus)
                .arg(bilan.ecartes)
                .arg(bilan.DetailDesEcartes()));
    else if (bilan.ecartes > 0)
        dialogues_.message(
            QStringLiteral("Mots ajoutés à la liste : %1 ; écartés (mot vide ou caractère inconnu) : %2%3.")
                .arg(texte.size())
                .arg(bilan.ecartes)
                .arg(bilan.DetailDesEcartes()));
}

void TForm1::MenuEffacerClick()
{
    if (!AbandonnerLaListe())
        return;
    // Clearing also fires textChanged and raises the waiting mark, which has no effect since
    // AbandonnerLaListe ignores an empty list.
    Memo1->clear();
}

// Des mots tapés, importés ou rendus par un retour en arrière et pas encore fusionnés ne se perdent pas
// sans qu'on l'ait voulu : « Non » par défaut, une touche Entrée ne les jette pas.
bool TForm1::AbandonnerLaListe()
{
    // The mark alone is not enough: a list typed and then erased is still marked, but holds
    // nothing to lose. Blank lines count as empty.
    if (!listeEnAttente_ || Memo1->toPlainText().trimmed().isEmpty())
        return true;
    return dialogues_.confirmer(QStringLiteral("Mots en attente"),
                                QStringLiteral("Des mots attendent d'être fusionnés. Les abandonner ?"));
}

void TForm1::closeEvent(QCloseEvent *evenement)
{
    // Closing by the window frame and by the menu both come through here, so the question is asked
    // in one place. A "no" keeps the window open.
    if (AbandonnerLaListe())
        evenement->accept();
    else
        evenement->ignore();
}

void TForm1::MenuQuitterClick()
{
    // Goes through close() rather than ending the application directly, so that closeEvent can
    // still protect waiting words.
    close();
}

void TForm1::MenuAproposClick()
{
    // A local object: the dialog and its controls are gone when the method returns.
    TForm2 apropos(this, DossierCommun);
    dialogues_.executer(apropos);
}
