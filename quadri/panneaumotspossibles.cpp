/*
 * Shows the words proposed for the active cell's zone in a side panel, with a one-line summary
 * above a three-column list. An answer comes in through the panel's montrer, which writes the
 * summary and then passes the shared pointer to the table model; the model formats a cell only
 * when the view asks for it. While there is no answer, attendre puts a reason in the label and
 * empties the list. A choice, by double click or Enter, leaves through the motChoisi signal. Keys
 * that neither choose nor move in the list go to the window that holds the panel.
 */
#include "panneaumotspossibles.h"

#include <QBrush>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTreeView>
#include <QVBoxLayout>

void ModeleMotsPossibles::montrer(std::shared_ptr<const ReponseCroisements> reponse)
{
    // The pointer changes between the begin and end of a reset so that the view drops the indexes
    // and row count it held for the old answer. A null pointer is accepted and gives zero rows.
    beginResetModel();
    reponse_ = std::move(reponse);
    endResetModel();
}

int ModeleMotsPossibles::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children, hence 0.
    return parent.isValid() || !reponse_ ? 0 : int(reponse_->mots.size());
}

int ModeleMotsPossibles::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NbColonnes;
}

QVariant ModeleMotsPossibles::data(const QModelIndex &index, int role) const
{
    if (!reponse_ || !index.isValid() || index.row() >= int(reponse_->mots.size()))
        return {};
    const MotPropose &m = reponse_->mots[std::size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColMot: return m.mot;
        // A negative count means there is no figure to show: the cell stays blank and the tooltip
        // below is skipped too. Zero is a real count and is displayed.
        case ColLaisse: return m.laisses < 0 ? QString() : QLocale(QLocale::French).toString(m.laisses);
        case ColNote: return TexteDeMarque(m.marque);
        }
    }
    if (role == Qt::ToolTipRole && index.column() == ColLaisse && m.laisses >= 0)
        return QStringLiteral("La zone qui le croise la plus serrée garde encore %1 mot(s)")
            .arg(QLocale(QLocale::French).toString(m.laisses));
    if (role == Qt::TextAlignmentRole && index.column() == ColLaisse)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole && index.column() == ColNote)
        return QBrush(m.marque == MarqueMot::Preferee ? QColor(0, 120, 0) : QColor(150, 80, 0));
    return {};
}

QVariant ModeleMotsPossibles::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColMot: return QStringLiteral("Mot");
    case ColLaisse: return QStringLiteral("Laisse");
    case ColNote: return QStringLiteral("Note");
    }
    return {};
}

QString EtatDesMotsPossibles(const ReponseCroisements &r)
{
    // This test comes first because the messages after it are built on the name of the zone.
    if (!r.zoneTrouvee)
        return QStringLiteral("La case active n'est dans aucune zone de deux cases ou plus dans ce sens.");
    const QLocale francais(QLocale::French);
    // La cause qui nomme déjà la zone se suffit ; une case morte se dit après elle.
    if (r.mots.empty())
        return r.impasseDeLaZone.startsWith(r.nomZone)
                   ? r.impasseDeLaZone
                   : QStringLiteral("%1 : aucun mot possible — %2").arg(r.nomZone, r.impasseDeLaZone);
    // The three texts go in through a single arg call, so a "%2" inside a zone name would not be
    // replaced in turn. With one word left out of 28, the end reads "1 mot possible sur 28".
    return QStringLiteral("%1 : %2 sur %3")
        .arg(r.nomZone,
             r.mots.size() == 1
                 ? QStringLiteral("1 mot possible")
                 : QStringLiteral("%1 mots possibles").arg(francais.toString(qint64(r.mots.size()))),
             francais.toString(r.convenants));
}

// The model is a member and also has the panel as parent. Members are destroyed before the QWidget
// base deletes its children, and the model then takes itself off the child list, so it is not
// deleted twice.
PanneauMotsPossibles::PanneauMotsPossibles(QWidget *parent)
    : QFrame(parent)
    , modele_(this)
    , etat_(new QLabel(this))
    , liste_(new QTreeView(this))
{
    setObjectName(QStringLiteral("motsPossibles"));
    setAccessibleName(QStringLiteral("Mots possibles"));
    setFixedWidth(LargeurPanneauMotsPossibles);
    setFrameShape(QFrame::StyledPanel);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(6, 6, 6, 6);
    auto *titre = new QLabel(QStringLiteral("<b>Mots possibles</b>"), this);
    titre->setAccessibleName(QStringLiteral("Mots possibles"));
    disposition->addWidget(titre);
    etat_->setWordWrap(true);
    etat_->setTextFormat(Qt::PlainText);
    etat_->setObjectName(QStringLiteral("etatMotsPossibles"));
    etat_->setAccessibleName(QStringLiteral("État des mots possibles"));
    disposition->addWidget(etat_);
    liste_->setObjectName(QStringLiteral("listeMotsPossibles"));
    liste_->setAccessibleName(QStringLiteral("Mots possibles de la zone"));
    liste_->setModel(&modele_);
    liste_->setRootIsDecorated(false);
    // With uniform heights the view measures one row instead of every one, which matters for a
    // list of tens of thousands of words.
    liste_->setUniformRowHeights(true);
    liste_->setAllColumnsShowFocus(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->header()->setStretchLastSection(false);
    // The word column takes what the two fixed ones leave: of 240 pixels, 12 go to the margins and
    // 50 + 72 to the other columns, so at most 106 remain, less the frames and the scroll bar.
    liste_->header()->setSectionResizeMode(ModeleMotsPossibles::ColMot, QHeaderView::Stretch);
    liste_->header()->setSectionResizeMode(ModeleMotsPossibles::ColLaisse, QHeaderView::Fixed);
    liste_->header()->setSectionResizeMode(ModeleMotsPossibles::ColNote, QHeaderView::Fixed);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->header()->setAccessibleName(QStringLiteral("Colonnes des mots possibles"));
    liste_->header()->resizeSection(ModeleMotsPossibles::ColLaisse, 50);
    liste_->header()->resizeSection(ModeleMotsPossibles::ColNote, 72);
    liste_->setFocusPolicy(Qt::ClickFocus); // Tab reste à la grille
    // The filter sees keys before the tree view does; otherwise letters would start the view's own
    // search by typing.
    liste_->installEventFilter(this);
    disposition->addWidget(liste_, 1);
    connect(liste_, &QTreeView::doubleClicked, this, &PanneauMotsPossibles::choisir);
    attendre(QStringLiteral("Aucune grille."));
}

void PanneauMotsPossibles::montrer(std::shared_ptr<const ReponseCroisements> reponse)
{
    // The summary must be made before the move on the next line, which leaves this pointer null.
    etat_->setText(reponse ? EtatDesMotsPossibles(*reponse) : QString());
    modele_.montrer(std::move(reponse));
    // The reset cleared the current index. Making the first row current gives Enter a word to
    // write and the arrows a place to start.
    if (modele_.rowCount() > 0)
        liste_->setCurrentIndex(modele_.index(0, 0));
}

void PanneauMotsPossibles::attendre(const QString &raison)
{
    etat_->setText(raison);
    modele_.montrer(nullptr);
}

void PanneauMotsPossibles::choisir(const QModelIndex &index)
{
    // The index is checked against the answer held now, so Enter on an empty list, whose current
    // index is invalid, emits nothing.
    if (const ReponseCroisements *r = modele_.reponse();
        r && index.isValid() && index.row() < int(r->mots.size()))
        emit motChoisi(r->mots[std::size_t(index.row())].mot);
}

// Entrée écrit le mot, les flèches parcourent la liste ; Échap rend le clavier à la grille sans rien écrire.
bool PanneauMotsPossibles::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == liste_ && evenement->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            choisir(liste_->currentIndex());
            return true;
        }
        switch (touche->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        // The base filter lets the event through, and the list moves its current row itself.
        case Qt::Key_End: return QFrame::eventFilter(objet, evenement);
        default: break;
        }
        // Toute autre touche est pour la grille : elle y va, avec le clavier (Échap seulement le rend).
        QWidget *fenetre = window();
        if (!fenetre || fenetre == this)
            return QFrame::eventFilter(objet, evenement);
        fenetre->setFocus(Qt::OtherFocusReason);
        // Typing B here moves the focus to the window, sends it the B, and returns true so that
        // the list does not handle the same key as well.
        if (touche->key() != Qt::Key_Escape)
            QCoreApplication::sendEvent(fenetre, evenement);
        return true;
    }
    return QFrame::eventFilter(objet, evenement);
}
