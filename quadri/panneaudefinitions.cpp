#include "panneaudefinitions.h"

#include "noyau/numerotation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace {
QFont EnGras(QFont police)
{
    police.setBold(true);
    return police;
}

// Le texte tel qu'il est écrit : les espaces insécables de la typographie restent, chaque fin de
// paragraphe de la zone devient un saut de ligne.
QString TexteEcrit(const QPlainTextEdit &zone)
{
    // toPlainText would turn non-breaking spaces into ordinary ones, and a clue merely opened and
    // closed would then seem changed.
    QString texte = zone.document()->toRawText();
    texte.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    texte.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return texte;
}
} // namespace

EditeurDefinition::EditeurDefinition(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("editeurDefinition"));
    setAccessibleName(QStringLiteral("Définition"));
    setTabChangesFocus(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Room for three lines of the font in use: with a line spacing of 16 and a frame of 1, the
    // height is 48 + 2 + 8 = 58 pixels.
    setFixedHeight(fontMetrics().lineSpacing() * 3 + 2 * frameWidth() + 8);
    setPlaceholderText(QStringLiteral("Entrée : garder – Échap : abandonner"));
}

bool EditeurDefinition::event(QEvent *evenement)
{
    // Tab ne passe pas au contrôle suivant de la fenêtre : il passe à la définition voisine.
    if (evenement->type() == QEvent::KeyPress) {
        // Caught here and not in keyPressEvent, because QWidget's own event() tries to move the
        // focus on Tab before it hands the key on.
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            // True means forward. Shift+Tab usually arrives as Key_Backtab, but a Key_Tab with
            // Shift held counts as backward too.
            emit garderEtPasser(touche->key() == Qt::Key_Tab && !(touche->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QPlainTextEdit::event(evenement);
}

void EditeurDefinition::keyPressEvent(QKeyEvent *evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Escape: emit abandonner(); break;
    // The base class never sees a plain Enter, so no line break slips into the text just before it
    // is kept.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (evenement->modifiers() & Qt::ShiftModifier)
            insertPlainText(QStringLiteral("\n"));
        else
            emit garder();
        break;
    default: QPlainTextEdit::keyPressEvent(evenement); break;
    }
    // Une touche que la zone n'emploie pas ne remonte pas à la grille, qui lui donnerait un sens.
    evenement->accept();
}

void EditeurDefinition::focusOutEvent(QFocusEvent *evenement)
{
    QPlainTextEdit::focusOutEvent(evenement);
    // Une boîte ou un menu qui s'ouvre laisse la définition en cours, de même que la barre des menus qui
    // prend le clavier (Échap dans un menu, Alt seule) ou un clic dans la fenêtre sur ce qui ne le prend pas
    // (la barre des menus, le fond du panneau) : la fenêtre rend alors chaque touche à la définition. Entrée,
    // Échap, Tab, un clic sur une case ou sur une autre définition la terminent.
    const Qt::FocusReason raison = evenement->reason();
    const bool resteALaFenetre = raison == Qt::MenuBarFocusReason ||
                                 (raison == Qt::MouseFocusReason && QApplication::focusWidget() == window());
    if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason && !resteALaFenetre)
        emit garder();
}

LigneDefinition::LigneDefinition(QWidget *parent, RepereDefinition repere, const QString &libelle)
    : QFrame(parent)
    , repere_(repere)
{
    const QString sens =
        repere.horizontale ? QStringLiteral("Horizontalement") : QStringLiteral("Verticalement");
    setAccessibleName(QStringLiteral("%1 %2").arg(sens, libelle));
    setAutoFillBackground(true);
    setCursor(Qt::IBeamCursor);
    auto *disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(4, 2, 4, 2);
    disposition->setSpacing(6);
    auto *etiquette = new QLabel(libelle, this);
    // alignerLibelle and PanneauDefinitions::afficher find the label by this name and use the
    // result without a null test, so the three places must change together.
    etiquette->setObjectName(QStringLiteral("libelle"));
    etiquette->setFont(EnGras(etiquette->font()));
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignTop);
    texte_ = new QLabel(this);
    texte_->setObjectName(QStringLiteral("texte"));
    texte_->setAccessibleName(QStringLiteral("%1 %2, définition").arg(sens, libelle));
    // Une définition est du texte, jamais une mise en forme : « <b> » s'y lit tel quel.
    texte_->setTextFormat(Qt::PlainText);
    texte_->setWordWrap(true);
    texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texte_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Sous le texte, en petit : les mots de la ligne ou de la colonne, pour écrire en les voyant.
    mots_ = new QLabel(this);
    mots_->setObjectName(QStringLiteral("mots"));
    mots_->setTextFormat(Qt::PlainText);
    mots_->setWordWrap(true);
    QFont petite = mots_->font();
    petite.setPointSizeF(petite.pointSizeF() * 0.85);
    mots_->setFont(petite);
    auto *colonne = new QVBoxLayout;
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(texte_);
    colonne->addWidget(mots_);
    // The label takes index 0 and the column of texts index 1. editer inserts the editor at 1, so
    // a widget added ahead of the column would shift where it appears.
    disposition->addWidget(etiquette, 0, Qt::AlignTop);
    disposition->addLayout(colonne, 1);
    // Kept without any suffix, so that montrerMots can add or drop the "à revoir" part without
    // piling it up over several calls.
    libelleAccessible_ = accessibleName();
}

void LigneDefinition::montrerMots(const QString &mots, bool aRevoir, const QString &desaccord)
{
    QString texte = aRevoir ? QStringLiteral("%1 — à revoir").arg(mots) : mots;
    if (!desaccord.isEmpty())
        texte += QStringLiteral(" — ") + desaccord;
    if (mots_->text() == texte && aRevoir_ == aRevoir && desaccord_ == desaccord)
        return;
    aRevoir_ = aRevoir;
    desaccord_ = desaccord;
    mots_->setText(texte);
    // Estompés d'ordinaire ; à revoir ou en désaccord avec ses zones, d'un brun orangé, et la raison écrite
    // que le lecteur d'écran dit.
    const bool marquee = aRevoir || !desaccord.isEmpty();
    QPalette p = palette();
    p.setColor(QPalette::WindowText,
               marquee ? QColor(0xa0, 0x40, 0x00) : palette().color(QPalette::PlaceholderText));
    mots_->setPalette(p);
    QString nom = aRevoir ? libelleAccessible_ + QStringLiteral(", à revoir") : libelleAccessible_;
    if (!desaccord.isEmpty())
        nom += QStringLiteral(", ") + desaccord;
    setAccessibleName(nom);
}

void LigneDefinition::contextMenuEvent(QContextMenuEvent *evenement)
{
    QMenu menu(this);
    QAction *confirmer = menu.addAction(QStringLiteral("&Garder la définition pour ces mots"));
    // The entry is greyed out unless the row is flagged. Choosing it does not clear the flag: that
    // waits for a new call to montrerMots.
    confirmer->setEnabled(aRevoir_);
    connect(confirmer, &QAction::triggered, this, [this] { emit confirmee(repere_); });
    menu.exec(evenement->globalPos());
}

void LigneDefinition::alignerLibelle(int largeur)
{
    findChild<QLabel *>(QStringLiteral("libelle"))->setMinimumWidth(largeur);
}

void LigneDefinition::montrerTexte(const QString &texte)
{
    // The label gets what TexteAMontrer returns, while the accessible description keeps the text
    // as given.
    texte_->setText(TexteAMontrer(texte));
    setAccessibleDescription(texte);
}

void LigneDefinition::surligner(bool surlignee)
{
    // The colours start from the parent's palette, not from the row's own, so that removing the
    // highlight brings back the normal ones whatever was set before.
    const QPalette normale = parentWidget() ? parentWidget()->palette() : QPalette();
    QPalette p = normale;
    if (surlignee) {
        p.setColor(QPalette::Window, normale.color(QPalette::Highlight));
        p.setColor(QPalette::WindowText, normale.color(QPalette::HighlightedText));
    }
    setPalette(p);
}

void LigneDefinition::mousePressEvent(QMouseEvent *evenement)
{
    QFrame::mousePressEvent(evenement);
    // A press on one of the labels ends up here as well, since a plain text QLabel lets it through
    // to its parent.
    emit cliquee(repere_);
}

PanneauDefinitions::PanneauDefinitions(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("panneauDefinitions"));
    setAccessibleName(QStringLiteral("Définitions"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(LargeurPanneauDefinitions);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    defilement_ = new QScrollArea(this);
    // Le clavier reste à la grille : le panneau ne le prend que pour écrire une définition.
    defilement_->setFocusPolicy(Qt::NoFocus);
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setWidgetResizable(true);
    defilement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilement_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    disposition->addWidget(defilement_);
    // Le mode d'emploi du panneau, toujours sous les yeux.
    auto *aide = new QLabel(
        QStringLiteral("Un clic sur une ligne, ou Ctrl+Maj+H et Ctrl+Maj+V pour la ligne et la colonne de la "
                       "case active, ouvre sa définition. Entrée la garde, Maj+Entrée passe à la ligne, "
                       "Échap l'abandonne, Tab passe à la suivante."),
        this);
    aide->setObjectName(QStringLiteral("aideDefinitions"));
    aide->setWordWrap(true);
    aide->setContentsMargins(6, 4, 6, 6);
    aide->setForegroundRole(QPalette::PlaceholderText);
    disposition->addWidget(aide);
    contenu_ = new QWidget;
    liste_ = new QVBoxLayout(contenu_);
    liste_->setContentsMargins(6, 6, 6, 6);
    liste_->setSpacing(1);
    defilement_->setWidget(contenu_);
    editeur_ = new EditeurDefinition(contenu_);
    editeur_->hide();
    connect(editeur_, &QPlainTextEdit::textChanged, this, [this] {
        if (enEdition_)
            emit texteEnCoursModifie(TexteEcrit(*editeur_));
    });
    connect(editeur_, &EditeurDefinition::garder, this, [this] { finirEdition(true); });
    connect(editeur_, &EditeurDefinition::abandonner, this, [this] { finirEdition(false); });
    connect(editeur_, &EditeurDefinition::garderEtPasser, this, [this](bool suivante) {
        const RepereDefinition voisine =
            DefinitionVoisine(edite_, std::int32_t(lignesH_.size()), std::int32_t(lignesV_.size()), suivante);
        finirEdition(true);
        editer(voisine);
    });
}

QLabel *PanneauDefinitions::titre(const QString &texte)
{
    auto *etiquette = new QLabel(texte, contenu_);
    etiquette->setFont(EnGras(etiquette->font()));
    etiquette->setContentsMargins(0, 6, 0, 2);
    return etiquette;
}

void PanneauDefinitions::vider()
{
    // This must come first: while open, the editor is a child of its row and would be deleted with
    // it below. The text being written is dropped, so a caller wanting to keep it has to call
    // prendreEdition or validerEdition beforehand.
    abandonnerEdition();
    surlignees_.clear();
    lignesH_.clear();
    lignesV_.clear();
    textesH_.clear();
    textesV_.clear();
    while (QLayoutItem *element = liste_->takeAt(0)) {
        // takeAt hands over the layout item only, so the widget and the item are deleted
        // separately. The final stretch has no widget, and the shared editor must survive.
        if (element->widget() && element->widget() != editeur_)
            delete element->widget();
        delete element;
    }
}

void PanneauDefinitions::afficher(const QStringList &definitionsH, const QStringList &definitionsV,
                                  std::int32_t chifLigs, std::int32_t chifCols)
{
    vider();
    textesH_ = definitionsH;
    textesV_ = definitionsV;
    const auto remplir = [this](const QString &intitule, const QStringList &textes, bool horizontale,
                                std::int32_t style, std::vector<LigneDefinition *> &lignes) {
        liste_->addWidget(titre(intitule));
        for (qsizetype rang = 0; rang < textes.size(); ++rang) {
            const RepereDefinition repere{horizontale, std::int32_t(rang)};
            // Ranks count from 0 and labels from 1: the row of rank 3 asks ConversionChiffre for
            // 4.
            auto *ligne =
                new LigneDefinition(contenu_, repere, ConversionChiffre(style, std::int32_t(rang + 1)));
            ligne->montrerTexte(textes.at(rang));
            // A click opens the editor directly, while a confirmation is only passed on to whoever
            // listens to the panel.
            connect(ligne, &LigneDefinition::cliquee, this, &PanneauDefinitions::editer);
            connect(ligne, &LigneDefinition::confirmee, this, &PanneauDefinitions::definitionConfirmee);
            liste_->addWidget(ligne);
            // Rows are added in rank order, so a rank serves directly as an index in ligne().
            lignes.push_back(ligne);
        }
    };
    remplir(QStringLiteral("Horizontalement"), textesH_, true, chifLigs, lignesH_);
    remplir(QStringLiteral("Verticalement"), textesV_, false, chifCols, lignesV_);
    // Takes up the spare height, so that a short list stays packed at the top instead of spreading
    // out.
    liste_->addStretch(1);
    // Les textes commencent tous au même endroit, juste après le plus large des libellés.
    int largeur = 0;
    // Two passes are needed, as the widest label is known only once both sections have been
    // measured; they then share one width.
    for (const auto *lignes : {&lignesH_, &lignesV_})
        for (LigneDefinition *l : *lignes)
            largeur =
                std::max(largeur, l->findChild<QLabel *>(QStringLiteral("libelle"))->sizeHint().width());
    for (const auto *lignes : {&lignesH_, &lignesV_})
        for (LigneDefinition *l : *lignes)
            l->alignerLibelle(largeur);
}

LigneDefinition *PanneauDefinitions::ligne(RepereDefinition repere) const
{
    const auto &lignes = repere.horizontale ? lignesH_ : lignesV_;
    // An unknown rank gives a null pointer, which each caller tests; suivre and editer can
    // therefore be given a cell or clue that has no row.
    if (repere.rang < 0 || std::size_t(repere.rang) >= lignes.size())
        return nullptr;
    return lignes[std::size_t(repere.rang)];
}

void PanneauDefinitions::montrerMots(RepereDefinition repere, const QString &mots, bool aRevoir,
                                     const QString &desaccord)
{
    if (LigneDefinition *l = ligne(repere))
        l->montrerMots(mots, aRevoir, desaccord);
}

void PanneauDefinitions::changerTexte(RepereDefinition repere, const QString &texte)
{
    QStringList &textes = repere.horizontale ? textesH_ : textesV_;
    if (repere.rang < 0 || repere.rang >= textes.size())
        return;
    // The stored text is updated before the row and the editor, since prendreEdition and
    // finirEdition compare against it to decide whether anything changed.
    textes[repere.rang] = texte;
    if (LigneDefinition *l = ligne(repere))
        l->montrerTexte(texte);
    // Annuler pendant qu'on l'écrit remet aussi la zone d'écriture au texte d'avant.
    if (enEdition_ && edite_.horizontale == repere.horizontale && edite_.rang == repere.rang &&
        TexteEcrit(*editeur_) != texte) {
        // Done only when the text really differs, because setPlainText clears the undo history and
        // sends the cursor back to the start.
        editeur_->setPlainText(texte);
        editeur_->moveCursor(QTextCursor::End);
    }
}

void PanneauDefinitions::suivre(std::int32_t ligneActive, std::int32_t colonneActive, bool horizontaleDAbord)
{
    // The rows lit by the previous call are restored first; surlignees_ holds two at most, so the
    // whole list need not be walked.
    for (LigneDefinition *l : surlignees_)
        l->surligner(false);
    surlignees_.clear();
    LigneDefinition *h = ligne({true, ligneActive});
    LigneDefinition *v = ligne({false, colonneActive});
    for (LigneDefinition *l : {h, v})
        if (l) {
            l->surligner(true);
            surlignees_.push_back(l);
        }
    // La ligne du sens d'écriture est montrée en dernier : c'est elle qui reste à coup sûr en vue.
    LigneDefinition *ordre[2] = {v, h};
    if (!horizontaleDAbord)
        std::swap(ordre[0], ordre[1]);
    // A hidden panel is recoloured but not scrolled.
    for (LigneDefinition *l : ordre)
        if (l && isVisible())
            defilement_->ensureWidgetVisible(l, 0, 12);
}

std::optional<RepereDefinition> PanneauDefinitions::repereEdite() const
{
    if (!enEdition_)
        return std::nullopt;
    return edite_;
}

void PanneauDefinitions::editer(RepereDefinition repere)
{
    LigneDefinition *l = ligne(repere);
    if (!l)
        return;
    if (enEdition_)
        finirEdition(true);
    edite_ = repere;
    const QString texte = (repere.horizontale ? textesH_ : textesV_).at(repere.rang);
    editeur_->setPlainText(texte);
    enEdition_ = true;
    emit editionCommencee(repere, texte);
    editeur_->moveCursor(QTextCursor::End);
    l->texte()->hide();
    static_cast<QHBoxLayout *>(l->layout())->insertWidget(1, editeur_, 1);
    editeur_->show();
    editeur_->setFocus(Qt::OtherFocusReason);
    defilement_->ensureWidgetVisible(l, 0, 12);
}

void PanneauDefinitions::validerEdition()
{
    if (enEdition_)
        finirEdition(true);
}

QString PanneauDefinitions::texteEnCours() const
{
    return TexteEcrit(*editeur_);
}

void PanneauDefinitions::prendreEdition()
{
    // Announces the text written so far but leaves the editor open, unlike validerEdition, and
    // does not emit editionFinie. Once changerTexte has stored the text, a second call finds no
    // difference and stays silent.
    if (!enEdition_)
        return;
    const QString texte = TexteEcrit(*editeur_);
    // value() gives an empty string for a rank no longer in the list, where at() would be out of
    // bounds.
    if (texte != (edite_.horizontale ? textesH_ : textesV_).value(edite_.rang))
        emit definitionModifiee(edite_, texte);
}

void PanneauDefinitions::abandonnerEdition()
{
    if (enEdition_)
        finirEdition(false);
}

void PanneauDefinitions::finirEdition(bool garder)
{
    if (!enEdition_)
        return;
    // D'abord sortir de l'édition : cacher la zone lui ôte le clavier, ce qui la ferait garder une seconde
    // fois.
    enEdition_ = false;
    // The text and the position are copied before any signal goes out, since a slot could open
    // another clue and overwrite both.
    const QString texte = TexteEcrit(*editeur_);
    const RepereDefinition repere = edite_;
    LigneDefinition *l = ligne(repere);
    if (l) {
        // Leaving the layout does not change the parent, hence the setParent below.
        l->layout()->removeWidget(editeur_);
        l->texte()->show();
    }
    // La ligne qui l'a accueillie peut disparaître avec la grille : la zone revient au panneau.
    editeur_->hide();
    editeur_->setParent(contenu_);
    // The signals come last, when the editor is back under contenu_ and the row is no longer used,
    // so a slot may rebuild the list. An unchanged or abandoned text emits only editionFinie; a
    // changed one emits definitionModifiee first.
    if (garder && texte != (repere.horizontale ? textesH_ : textesV_).value(repere.rang))
        emit definitionModifiee(repere, texte);
    emit editionFinie();
}
