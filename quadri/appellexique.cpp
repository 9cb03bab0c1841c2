#include "appellexique.h"

#include "dialogues.h"
#include "fichierlexique.h"
#include "indexpartage.h"
#include "lignesaide.h"
#include "normalisation.h"
#include "notesmots.h"
#include "noyau/preferences.h"
#include "recherchemasque.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

TForm3::TForm3(QWidget *proprietaire, Dialogues &dialogues)
    : QDialog(proprietaire)
    , dialogues_(dialogues)
{
    setWindowTitle(QStringLiteral("Aide Lexique"));
    setFixedSize(323, 369);
    move(256, 145);
    Label1 = new QLabel(QStringLiteral("Choisissez un mot dans la liste :"), this);
    // La place prévue, élargie seulement si la police du système n'y tient pas.
    Label1->setGeometry(21, 7, qMax(166, Label1->sizeHint().width()), 15);
    txtNbMots = new QLineEdit(QStringLiteral("0"), this);
    txtNbMots->setGeometry(264, 0, 42, 23);
    // Des dizaines de milliers de lignes : une vue sur un modèle, aux lignes de même hauteur, remplie d'un
    // coup.
    mots_ = new LignesAide(this);
    lstLexique = new QListView(this);
    lstLexique->setModel(mots_);
    lstLexique->setItemDelegate(new DelegueLigneAide(lstLexique));
    lstLexique->setUniformItemSizes(true);
    lstLexique->setSelectionMode(QAbstractItemView::SingleSelection);
    lstLexique->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstLexique->setGeometry(29, 28, 269, 300);
    btOk = new QPushButton(QStringLiteral("Ok"), this);
    btOk->setGeometry(69, 336, 75, 25);
    btAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btAnnuler->setGeometry(189, 336, 75, 25);

    // Pour qui lit l'écran à la voix : la liste a son étiquette, le compte dit ce qu'il compte.
    Label1->setBuddy(lstLexique);
    lstLexique->setAccessibleName(QStringLiteral("Mots qui conviennent"));
    txtNbMots->setAccessibleName(QStringLiteral("Nombre de mots"));

    setTabOrder(lstLexique, btOk);
    setTabOrder(btOk, btAnnuler);
    setTabOrder(btAnnuler, txtNbMots);
    // Le masque et le filtre dans les places libres de la fenêtre, sans rien déplacer de ce qu'elle avait :
    // le masque entre la consigne et le compte, le filtre à gauche d'« Ok ».
    lbMasque = new QLabel(this);
    lbMasque->setObjectName(QStringLiteral("lbMasque"));
    lbMasque->setAccessibleName(QStringLiteral("Masque"));
    QFont gras = lbMasque->font();
    gras.setBold(true);
    lbMasque->setFont(gras);
    const int xMasque = Label1->geometry().right() + 6;
    lbMasque->setGeometry(xMasque, 4, std::max(20, txtNbMots->x() - 4 - xMasque), 17);
    edFiltre = new QLineEdit(this);
    edFiltre->setObjectName(QStringLiteral("edFiltre"));
    edFiltre->setPlaceholderText(QStringLiteral("filtre"));
    edFiltre->setAccessibleName(QStringLiteral("Filtre de la liste"));
    edFiltre->setToolTip(QStringLiteral("Ne garder que les mots qui contiennent ces lettres (Ctrl+F)"));
    edFiltre->setGeometry(6, 336, btOk->x() - 10, 25);
    // Hors du tour de Tab de la fenêtre, qui reste le sien : Ctrl+F ou un clic y mènent.
    edFiltre->setFocusPolicy(Qt::ClickFocus);
    connect(edFiltre, &QLineEdit::textChanged, this, &TForm3::Filtrer);
    edFiltre->installEventFilter(this);
    auto *versLeFiltre = new QAction(this);
    versLeFiltre->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(versLeFiltre);
    connect(versLeFiltre, &QAction::triggered, this, [this] { edFiltre->setFocus(); });
    lstLexique->setFocus();

    // Un clic comme les flèches du clavier choisissent la ligne ; la ligne courante que pose la vue
    // en prenant le focus n'est pas un choix.
    connect(lstLexique->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &choisies) {
                if (!choisies.indexes().isEmpty())
                    lstLexiqueClick(choisies.indexes().first().data().toString());
            });
    connect(lstLexique, &QListView::doubleClicked, this, &TForm3::lstLexiqueDblClick);
    const auto action = [this](const QString &texte, const QKeySequence &touche) {
        auto *a = new QAction(texte, lstLexique);
        a->setShortcut(touche);
        a->setShortcutContext(Qt::WidgetShortcut);
        lstLexique->addAction(a);
        return a;
    };
    actPreferer = action(QStringLiteral("Préférer ce mot"), QKeySequence(Qt::CTRL | Qt::Key_P));
    actEviter = action(QStringLiteral("Éviter ce mot"), QKeySequence(Qt::CTRL | Qt::Key_E));
    actBannir = action(QStringLiteral("Bannir ce mot"), QKeySequence(Qt::CTRL | Qt::Key_B));
    actNeutre = action(QStringLiteral("Rendre ce mot neutre"), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(actPreferer, &QAction::triggered, this, [this] { Noter(int(Note::Preferee)); });
    connect(actEviter, &QAction::triggered, this, [this] { Noter(int(Note::Evitee)); });
    connect(actBannir, &QAction::triggered, this, [this] { Noter(int(Note::Bannie)); });
    connect(actNeutre, &QAction::triggered, this, [this] { Noter(int(Note::Neutre)); });
    lstLexique->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstLexique, &QListView::customContextMenuRequested, this, [this](const QPoint &ou) {
        const QModelIndex sous = lstLexique->indexAt(ou);
        if (sous.isValid())
            lstLexique->setCurrentIndex(sous);
        QMenu menu(this);
        for (QAction *a : {actPreferer, actEviter, actBannir, actNeutre}) {
            a->setEnabled(sous.isValid());
            menu.addAction(a);
        }
        menu.exec(lstLexique->viewport()->mapToGlobal(ou));
    });
    connect(btOk, &QPushButton::clicked, this, &TForm3::btOkClick);
    connect(btAnnuler, &QPushButton::clicked, this, &TForm3::btAnnulerClick);
}

QStringList TForm3::MotsListes() const
{
    return mots_->motsMontres();
}

void TForm3::marquerCroisements(std::shared_ptr<const ReponseCroisements> reponse, bool alEnvers)
{
    mots_->marquer(std::move(reponse), alEnvers);
}

bool TForm3::event(QEvent *evenement)
{
    if (evenement->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(evenement);
}

bool TForm3::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet != edFiltre || evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    const auto *touche = static_cast<QKeyEvent *>(evenement);
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    if ((touche->key() != Qt::Key_Down && !entree) || touche->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int restants = mots_->rowCount();
    // Sans mot à choisir, Entrée ne ferme rien : la fenêtre ne rend pas un mot qu'on n'a pas vu.
    if (restants == 0)
        return entree;
    if (entree && restants == 1) {
        MotChoisi = mots_->mot(0);
        Msk = MotChoisi;
        done(ResultatOk);
        return true;
    }
    lstLexique->setFocus(Qt::OtherFocusReason);
    lstLexique->setCurrentIndex(mots_->index(0));
    return true;
}

void TForm3::FormActivate()
{
    // La fenêtre redevient active parce que sa propre boîte d'erreur s'est fermée : ce n'est pas une
    // activation de l'utilisateur, et chercher de nouveau rouvrirait la boîte, sans fin.
    if (apresSaBoite_) {
        apresSaBoite_ = false;
        return;
    }
    Rechercher();
}

void TForm3::setMasque(const QString &leMasque)
{
    Msk = leMasque;
    QString montre = leMasque;
    montre.replace(QLatin1Char(' '), QLatin1Char('?'));
    // Un long masque se coupe à la place qu'il a ; l'infobulle et le lecteur d'écran le disent entier.
    lbMasque->setText(lbMasque->fontMetrics().elidedText(montre, Qt::ElideRight, lbMasque->width()));
    lbMasque->setToolTip(montre);
    lbMasque->setAccessibleName(QStringLiteral("Masque : %1").arg(montre));
}

void TForm3::Montrer(const QStringList &trouves, bool compter)
{
    compte_ = compter;
    // Le filtre en vigueur s'y applique : Filtrer() le tient à jour à chaque lettre.
    mots_->montrer(trouves, NotesEnVigueur(DossierU).notes);
    if (compte_)
        txtNbMots->setText(QString::number(mots_->rowCount()));
}

// Le compte dit les mots de la liste : tous ceux qui conviennent, ou ceux que le filtre garde.
void TForm3::Filtrer()
{
    const QByteArray filtre = Majusculer(edFiltre->text());
    mots_->filtrer(filtre.isEmpty() || filtre.contains('?') ? QString() : QString::fromLatin1(filtre));
    if (compte_)
        txtNbMots->setText(QString::number(mots_->rowCount()));
}

// La note du mot courant de la liste, dans les notes de l'utilisateur ; la liste se range de nouveau.
void TForm3::Noter(int note)
{
    const QModelIndex courant = lstLexique->currentIndex();
    if (!courant.isValid())
        return;
    const QString mot = courant.data().toString();
    if (const QString raison = ::Noter(DossierNotesUtilisateur(), QString::fromUtf8(NomFichierNotes),
                                       Majusculer(mot), Note(note), 2000);
        !raison.isEmpty()) {
        dialogues_.message(QStringLiteral("La note de « %1 » n'a pas pu être écrite : %2.").arg(mot, raison));
        return;
    }
    Rechercher();
    const int rang = mots_->rangDe(mot);
    if (rang >= 0)
        lstLexique->setCurrentIndex(mots_->index(rang));
}

void TForm3::Rechercher()
{
    txtNbMots->setText(QStringLiteral("0"));
    if (DossierU.isEmpty() || Msk.isEmpty())
        return;
    mots_->montrer({}, {});
    const QByteArray masque = Msk.toLatin1();
    if (const auto index = index_ ? index_->actuel() : nullptr; index && index->couvre(masque)) {
        QStringList trouves;
        index->lister(
            masque, [&](QByteArrayView mot) { trouves.append(QString::fromLatin1(mot.data(), mot.size())); });
        Montrer(trouves, true);
        return;
    }
    QFile lexique;
    QString raison;
    if (!OuvrirLexique(lexique, DossierU, raison)) {
        SignalerUneFois(raison);
        return;
    }
    QStringList trouves;
    // Aucune zone n'est plus longue que le plus grand document : une ligne plus longue n'est pas un mot
    // qu'on puisse placer, et n'est jamais lue en entier.
    const ErreurLecture erreur = ChercherMasque(
        lexique, masque,
        [&](QByteArrayView mot) { trouves.append(QString::fromLatin1(mot.data(), mot.size())); },
        LongueurMaxLigneAide);
    lexique.close();
    Montrer(trouves, !erreur.existe());
    if (erreur.existe()) {
        // Les mots lus avant la ligne fautive restent dans la liste ; le compte reste à 0.
        SignalerUneFois(QStringLiteral("Le lexique est mal formé. %1").arg(erreur.texte()));
    }
}

// Un lexique illisible ou mal formé est dit une fois par appel de l'aide ; la fenêtre reste utilisable, liste
// vide, « Annuler » et la croix la ferment.
void TForm3::SignalerUneFois(const QString &raison)
{
    if (erreurSignalee_)
        return;
    erreurSignalee_ = true;
    dialogues_.rapporterErreur(CheminLexique(DossierU), raison);
    // L'activation qui suit la fermeture de la boîte arrive aussitôt ; sans elle (plateforme qui ne réactive
    // rien), la prochaine vraie activation n'est pas perdue.
    apresSaBoite_ = true;
    QTimer::singleShot(500, this, [this] { apresSaBoite_ = false; });
}

void TForm3::lstLexiqueClick(const QString &ligne)
{
    MotChoisi = ligne;
}

void TForm3::lstLexiqueDblClick()
{
    const QModelIndex selection = lstLexique->currentIndex();
    if (!selection.isValid() || !lstLexique->selectionModel()->isSelected(selection))
        return;
    MotChoisi = selection.data().toString();
    Msk = MotChoisi;
    done(ResultatOk);
}

void TForm3::btOkClick()
{
    Msk = MotChoisi;
    done(ResultatOk);
}

// La croix de la barre de titre et Échap rendent « Annuler », sans mot.
void TForm3::reject()
{
    done(ResultatAnnuler);
}

void TForm3::btAnnulerClick()
{
    Msk.clear();
    done(ResultatAnnuler);
}
