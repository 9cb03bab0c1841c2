/*
 * Asks for a time limit and for words to place, then fills the grid behind a waiting window. The
 * first two boxes only take input, read back through secondes() and mots(). The third runs Remplir
 * in a second thread, started when the window is first shown; that thread posts its result to the
 * window's own thread, which stores it and closes. Meanwhile the two sides share arret_, to ask
 * for a stop, and noeuds_, to follow progress.
 */
#include "fenetresremplissage.h"

#include "fichierlexique.h"
#include "notesmots.h"
#include "noyau/formesrares.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Les deux boutons du bas d'une boîte, le premier par défaut.
void AjouterBoutons(QDialog *boite, QVBoxLayout *colonne, const QString &texteOk, QPushButton *&btOk,
                    QPushButton *&btAnnuler)
{
    // The buttons return through the two references, so each box keeps them as members; being
    // children of the box, they are deleted with it.
    auto *boutons = new QHBoxLayout;
    btOk = new QPushButton(texteOk, boite);
    btAnnuler = new QPushButton(QStringLiteral("Annuler"), boite);
    btOk->setDefault(true);
    boutons->addStretch();
    boutons->addWidget(btOk);
    boutons->addWidget(btAnnuler);
    colonne->addLayout(boutons);
    QObject::connect(btOk, &QPushButton::clicked, boite, &QDialog::accept);
    QObject::connect(btAnnuler, &QPushButton::clicked, boite, &QDialog::reject);
}
} // namespace

BoiteRemplissage::BoiteRemplissage(QWidget *parent, const QString &titre, int secondes)
    : QDialog(parent)
{
    setWindowTitle(titre);
    auto *colonne = new QVBoxLayout(this);
    auto *ligne = new QHBoxLayout;
    auto *libelle = new QLabel(QStringLiteral("Chercher au plus :"), this);
    delai = new QSpinBox(this);
    // The range comes before the value: a QSpinBox stops at 99 by default, so 300 seconds would be
    // cut to 99.
    delai->setRange(1, 3600);
    delai->setSuffix(QStringLiteral(" s"));
    delai->setValue(secondes);
    delai->setAccessibleName(QStringLiteral("Temps de recherche maximal"));
    libelle->setBuddy(delai);
    ligne->addWidget(libelle);
    ligne->addWidget(delai);
    colonne->addLayout(ligne);
    colonne->addWidget(
        new QLabel(QStringLiteral("Les lettres et les cases noires déjà posées restent ; un mot ne "
                                  "sert qu'une fois."),
                   this));
    AjouterBoutons(this, colonne, QStringLiteral("Remplir"), btOk, btAnnuler);
}

int BoiteRemplissage::secondes() const
{
    return delai->value();
}

BoiteMotsAPlacer::BoiteMotsAPlacer(QWidget *parent, const QStringList &mots)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Mots à placer"));
    auto *colonne = new QVBoxLayout(this);
    auto *libelle =
        new QLabel(QStringLiteral("Les mots que « Remplir la grille » pose d'abord, chacun dans une "
                                  "zone de sa longueur, séparés par des virgules :"),
                   this);
    libelle->setWordWrap(true);
    txtMots = new QLineEdit(mots.join(QStringLiteral(", ")), this);
    txtMots->setAccessibleName(QStringLiteral("Mots à placer"));
    libelle->setBuddy(txtMots);
    colonne->addWidget(libelle);
    colonne->addWidget(txtMots);
    AjouterBoutons(this, colonne, QStringLiteral("Ok"), btOk, btAnnuler);
}

QStringList BoiteMotsAPlacer::mots() const
{
    QStringList mots;
    // Blank pieces are dropped and repeats are kept: "chat, , chien," gives chat and chien.
    for (const QString &mot : txtMots->text().split(QLatin1Char(',')))
        if (!mot.trimmed().isEmpty())
            mots << mot.trimmed();
    return mots;
}

AttenteRemplissage::AttenteRemplissage(QWidget *parent, std::shared_ptr<const IndexLexique> index,
                                       std::int32_t nbLigs, std::int32_t nbCols, const QString &cases,
                                       OptionsRemplissage options)
    : QDialog(parent)
    , index_(std::move(index))
    , nbLigs_(nbLigs)
    , nbCols_(nbCols)
    , cases_(cases)
    , options_(std::move(options))
{
    setWindowTitle(QStringLiteral("Remplissage en cours"));
    auto *colonne = new QVBoxLayout(this);
    etat = new QLabel(QStringLiteral("Recherche des mots…"), this);
    etat->setMinimumWidth(320);
    colonne->addWidget(etat);
    btArreter = new QPushButton(QStringLiteral("Arrêter"), this);
    // Une Entrée de trop, tapée pour la boîte d'avant, n'arrête pas la recherche : « Arrêter » se clique.
    btArreter->setAutoDefault(false);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(btArreter);
    colonne->addLayout(boutons);
    connect(btArreter, &QPushButton::clicked, this, &AttenteRemplissage::reject);
    // Until the thread reports, the result reads as a stopped search with the grid unchanged.
    resultat_.cases = cases_;
    resultat_.issue = ResultatRemplissage::Issue::Arretee;
    minuterie_ = new QTimer(this);
    connect(minuterie_, &QTimer::timeout, this, [this] {
        etat->setText(QStringLiteral("Recherche des mots… %1 essais")
                          .arg(QLocale(QLocale::French).toString(noeuds_.load())));
    });
}

AttenteRemplissage::~AttenteRemplissage()
{
    // The thread works on this object's members, so it must have ended before they go; raising
    // arret_ first keeps the wait short.
    if (fil_) {
        arret_ = true;
        fil_->wait();
        delete fil_;
    }
}

void AttenteRemplissage::showEvent(QShowEvent *evenement)
{
    QDialog::showEvent(evenement);
    // A second display must not start a second search.
    if (!fil_)
        demarrer();
}

void AttenteRemplissage::demarrer()
{
    OptionsRemplissage options = options_;
    options.arret = &arret_;
    options.progres = [this](qint64 noeuds) { noeuds_ = noeuds; };
    fil_ = QThread::create([this, options]() mutable {
        // Declared outside the condition because options keeps pointers to both: they must live
        // until Remplir returns.
        NotesIndex notes;
        CarteNotes carte;
        if (!dossierNotes_.isEmpty()) {
            const LectureNotes lecture = NotesEnVigueur(dossierNotes_);
            carte = lecture.notes;
            options.carte = &carte;
            fautesNotes_ = lecture.fautes;
            if (!lecture.erreur.isEmpty())
                fautesNotes_ << lecture.erreur;
            notes = RangerLesNotes(*index_, lecture.notes,
                                   FormesRaresDuLexique(*index_, CheminLexique(dossierNotes_)).ensembles);
            options.notes = &notes;
        }
        ResultatRemplissage resultat = Remplir(*index_, nbLigs_, nbCols_, cases_, options);
        // Queued, so the members and widgets are touched in the window's thread. The box closes as
        // accepted even after a stop; resultat_.issue tells how the search ended.
        QMetaObject::invokeMethod(
            this,
            [this, resultat] {
                resultat_ = resultat;
                minuterie_->stop();
                QDialog::accept();
            },
            Qt::QueuedConnection);
    });
    fil_->start();
    // However short the search, its queued call cannot run before this method returns, so it never
    // stops the timer ahead of this start.
    minuterie_->start(100);
}

// Escape and the window's cross come here as well as the button. QDialog::reject is not called,
// since closing now would leave the thread still running.
void AttenteRemplissage::reject()
{
    // La fenêtre attend la fin de la recherche : elle se ferme quand le fil a rendu compte.
    arret_ = true;
    btArreter->setEnabled(false);
    etat->setText(QStringLiteral("Arrêt…"));
}
