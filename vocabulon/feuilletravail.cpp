#include "feuilletravail.h"

#include "dialogues.h"
#include "dossiers.h"
#include "fichierlexique.h"
#include "menuapropos.h"
#include "noyau/verification.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QFrame *NouveauPanneau(QWidget *parent, const QRect &place, const QColor &couleur)
{
    auto *panneau = new QFrame(parent);
    panneau->setGeometry(place);
    panneau->setAutoFillBackground(true);
    QPalette palette = panneau->palette();
    palette.setColor(QPalette::Window, couleur);
    panneau->setPalette(palette);
    return panneau;
}

QLabel *NouvelleEtiquette(QWidget *parent, const QString &texte, int x, int y, int pixels = 0)
{
    auto *etiquette = new QLabel(texte, parent);
    if (pixels > 0) {
        QFont police = etiquette->font();
        police.setPixelSize(pixels);
        etiquette->setFont(police);
    }
    etiquette->move(x, y);
    etiquette->adjustSize();
    return etiquette;
}

QPushButton *NouveauBouton(QWidget *parent, const QString &texte, const QRect &place)
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setGeometry(place);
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
    Label3 = NouvelleEtiquette(Panel2, QStringLiteral("Ajout de mots"), 256, 8, 19);
    Label4 = NouvelleEtiquette(Panel2, QStringLiteral("Mot à ajouter :"), 24, 41);
    txtAjouter = NouvelleZone(Panel2, QRect(13, 55, 403, 23));
    btAjouter = NouveauBouton(Panel2, QStringLiteral("Go"), QRect(424, 54, 31, 24));
    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setGeometry(13, 83, 339, 407);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab passe au contrôle suivant, comme partout ailleurs dans la fenêtre.
    Memo1->setTabChangesFocus(true);
    btFusionner = NouveauBouton(Panel2, QStringLiteral("Fusionner"), QRect(360, 465, 81, 25));
    LstRevenir = new QListWidget(Panel2);
    LstRevenir->setGeometry(432, 128, 195, 240);
    LstRevenir->hide();
    btAnnuler = NouveauBouton(Panel2, QStringLiteral("Annuler"), QRect(444, 375, 77, 25));
    btAnnuler->hide();
    btRevenir = NouveauBouton(Panel2, QStringLiteral("Revenir"), QRect(539, 376, 77, 23));
    btRevenir->hide();

    Panel1 = NouveauPanneau(client, QRect(16, 520, 416, 98), QColor(191, 205, 219));
    Label2 = NouvelleEtiquette(Panel1, QStringLiteral("Contrôle de mots"), 144, 8, 19);
    Label1 = NouvelleEtiquette(Panel1, QStringLiteral("Chercher un mot : "), 16, 41);
    txtRechercher = NouvelleZone(Panel1, QRect(117, 40, 240, 23));
    btGoChercher = NouveauBouton(Panel1, QStringLiteral("Go"), QRect(368, 41, 37, 25));
    lbResultatRecherche = NouvelleEtiquette(Panel1, QString(), 153, 72);

    const QList<QWidget *> ordre = {txtAjouter, btAjouter, Memo1,         btFusionner, LstRevenir,
                                    btAnnuler,  btRevenir, txtRechercher, btGoChercher};
    for (qsizetype i = 0; i + 1 < ordre.size(); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
    txtAjouter->setFocus();

    connect(btGoChercher, &QPushButton::clicked, this, &TForm1::btGoChercherClick);
    connect(txtRechercher, &QLineEdit::textChanged, this, &TForm1::txtRechercherChange);
    connect(txtAjouter, &QLineEdit::textChanged, this, &TForm1::txtAjouterChange);
}

void TForm1::CreerMenus()
{
    MenuFichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    MenuEffacer = MenuFichier->addAction(QStringLiteral("Effacer"));
    MenuFusionner = MenuFichier->addAction(QStringLiteral("Fusionner"));
    Trait1 = MenuFichier->addSeparator();
    MenuQuitter = MenuFichier->addAction(QStringLiteral("Quitter"));
    MenuCorrections = menuBar()->addMenu(QStringLiteral("Corrections"));
    MenuAnnuler = MenuCorrections->addAction(QStringLiteral("Revenir en arrière"));
    MenuAide = menuBar()->addMenu(QStringLiteral("Aide"));
    MenuApropos = MenuAide->addAction(QStringLiteral("À propos et aide"));

    connect(MenuEffacer, &QAction::triggered, this, &TForm1::MenuEffacerClick);
    connect(MenuQuitter, &QAction::triggered, this, &TForm1::MenuQuitterClick);
    connect(MenuApropos, &QAction::triggered, this, &TForm1::MenuAproposClick);
}

void TForm1::FormCreate()
{
    DossierCommun = GetCommonPath();
    const QString probleme = ProblemeDossierCommun(DossierCommun);
    if (!probleme.isEmpty())
        dialogues_.erreur(probleme);
}

void TForm1::ChoisirBoutonParDefaut(QPushButton *bouton)
{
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
    if (entree && boutonParDefaut_ && boutonParDefaut_->isVisible() && boutonParDefaut_->isEnabled()) {
        boutonParDefaut_->click();
        evenement->accept();
        return;
    }
    QMainWindow::keyPressEvent(evenement);
}

void TForm1::AfficherResultat(const QString &texte)
{
    lbResultatRecherche->setText(texte);
    lbResultatRecherche->adjustSize();
}

void TForm1::btGoChercherClick()
{
    if (txtRechercher->text().isEmpty())
        return;
    AfficherResultat(QStringLiteral("Recherche en cours..."));
    const ResultatVerification resultat = VerifierMot(DossierCommun, txtRechercher->text());
    if (resultat.echec()) {
        dialogues_.rapporterErreur(CheminLexique(DossierCommun), resultat.raison);
        return;
    }
    AfficherResultat(resultat.trouve ? QStringLiteral("Mot trouvé")
                                     : QStringLiteral("Le not n'est pas dans le lexique"));
}

void TForm1::MenuEffacerClick()
{
    Memo1->clear();
}

void TForm1::MenuQuitterClick()
{
    close();
}

void TForm1::MenuAproposClick()
{
    TForm2 apropos(this, DossierCommun);
    dialogues_.executer(apropos);
}
