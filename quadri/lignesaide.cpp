/*
 * Holds the word list shown beside a grid zone and paints each row's annotations. The full list
 * stays in lignes_, while montrees_ holds the indices of the rows that pass the filter, so a row
 * number seen by the view goes through montrees_ before reaching a word. Each row also has a raw
 * pointer into the crossings answer that croisements_ keeps alive. Those links must be rebuilt
 * whenever the list or the answer changes, and montrees_ whenever the list or the filter changes.
 * The delegate reads the resulting marks through the model's roles.
 */
#include "lignesaide.h"

#include <QPainter>
#include <algorithm>

void LignesAide::montrer(const QStringList &mots, const CarteNotes &notes)
{
    beginResetModel();
    lignes_.clear();
    lignes_.reserve(std::size_t(mots.size()));
    for (const QString &m : mots) {
        // An empty map skips the Latin-1 conversion for each word; a word without an entry stays
        // neutral.
        const auto n = notes.empty() ? notes.end() : notes.find(m.toLatin1());
        lignes_.push_back({m, n == notes.end() ? Note::Neutre : n->second, nullptr});
    }
    // The new rows start with null links, so an answer received earlier is attached again here.
    relier();
    garderLesFiltrees();
    endResetModel();
}

void LignesAide::filtrer(const QString &lettres)
{
    beginResetModel();
    filtre_ = lettres;
    garderLesFiltrees();
    endResetModel();
}

// The match is a contiguous, case-sensitive substring: "AR" keeps "CARTE" but not "RAT". Lexicon
// order is preserved.
void LignesAide::garderLesFiltrees()
{
    montrees_.clear();
    for (int i = 0; i < int(lignes_.size()); ++i)
        if (filtre_.isEmpty() || lignes_[std::size_t(i)].mot.contains(filtre_))
            montrees_.push_back(i);
}

void LignesAide::marquer(std::shared_ptr<const ReponseCroisements> reponse, bool alEnvers)
{
    // Dropping the old answer may free the words that the rows still point to, so relier() must
    // run before anything reads them.
    croisements_ = std::move(reponse);
    alEnvers_ = alEnvers;
    relier();
    // The set of rows is unchanged, so a data signal is enough and the view keeps its selection;
    // with no rows there is no valid range to announce.
    if (!montrees_.empty())
        emit dataChanged(index(0), index(int(montrees_.size()) - 1));
}

// Chaque ligne retrouve son mot dans les croisements, lu dans le sens de la zone.
void LignesAide::relier()
{
    QHash<QString, const MotPropose *> parMot;
    if (croisements_) {
        parMot.reserve(qsizetype(croisements_->tous.size()));
        for (const MotPropose &m : croisements_->tous)
            parMot.insert(m.mot, &m);
    }
    for (Ligne &l : lignes_) {
        QString lu = l.mot;
        if (alEnvers_)
            std::reverse(lu.begin(), lu.end());
        // A word missing from the answer, or no answer at all, clears the link. In reverse
        // reading, the row "ABC" looks up "CBA".
        l.croise = parMot.value(lu, nullptr);
    }
}

QStringList LignesAide::motsMontres() const
{
    QStringList mots;
    mots.reserve(qsizetype(montrees_.size()));
    for (const int i : montrees_)
        mots << lignes_[std::size_t(i)].mot;
    return mots;
}

QString LignesAide::mot(int rang) const
{
    // The rank counts displayed rows: with montrees_ = {2, 5}, rank 1 gives lignes_[5]. Out of
    // range gives an empty string.
    return rang >= 0 && rang < int(montrees_.size()) ? lignes_[std::size_t(montrees_[std::size_t(rang)])].mot
                                                     : QString();
}

int LignesAide::rangDe(const QString &mot) const
{
    for (int r = 0; r < int(montrees_.size()); ++r)
        if (lignes_[std::size_t(montrees_[std::size_t(r)])].mot == mot)
            return r;
    // The word is absent or hidden by the filter.
    return -1;
}

int LignesAide::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(montrees_.size());
}

QVariant LignesAide::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(montrees_.size()))
        return {};
    const Ligne &l = lignes_[std::size_t(montrees_[std::size_t(index.row())])];
    // Without crossings information a word is not treated as excluded.
    const bool exclu = l.croise && !l.croise->possible;
    switch (role) {
    case Qt::DisplayRole: return l.mot;
    case RoleMarque:
        // Une note donnée prime ; sans elle, la règle des formes rares que les croisements connaissent.
        switch (l.note) {
        case Note::Preferee: return TexteDeMarque(MarqueMot::Preferee);
        case Note::Evitee: return TexteDeMarque(MarqueMot::Evitee);
        case Note::Bannie: return TexteDeMarque(MarqueMot::Bannie);
        case Note::Neutre: break;
        }
        return l.croise && l.croise->marque == MarqueMot::FormeRare ? TexteDeMarque(MarqueMot::FormeRare)
                                                                    : QString();
    case RoleExclusion: return exclu ? l.croise->exclusion : QString();
    case Qt::ForegroundRole:
        if (exclu || l.note == Note::Bannie)
            return QColor(150, 150, 150);
        return {};
    case Qt::ToolTipRole:
        if (exclu)
            return QStringLiteral("Pas possible : %1 n'aurait plus aucun mot").arg(l.croise->exclusion);
        if (l.note == Note::Bannie)
            return QStringLiteral("Banni : le remplissage ne le prend jamais");
        if (l.croise)
            return QStringLiteral("Possible : chaque zone qui le croise garde au moins %1 mot(s)")
                .arg(std::max<qint64>(l.croise->laisses, 1));
        return {};
    case Qt::AccessibleDescriptionRole: {
        QStringList dit;
        if (const QString marque = data(index, RoleMarque).toString(); !marque.isEmpty())
            dit << marque;
        if (exclu)
            dit << QStringLiteral("pas possible, %1 n'aurait plus de mot").arg(l.croise->exclusion);
        else if (l.croise)
            dit << QStringLiteral("possible");
        return dit.join(QStringLiteral(", "));
    }
    default: return {};
    }
}

void DelegueLigneAide::paint(QPainter *peintre, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyledItemDelegate::paint(peintre, option, index);
    const QString marque = index.data(LignesAide::RoleMarque).toString();
    const QString exclusion = index.data(LignesAide::RoleExclusion).toString();
    if (marque.isEmpty() && exclusion.isEmpty())
        return;
    QString note = exclusion.isEmpty() ? marque
                                       : (marque.isEmpty() ? QString() : marque + QStringLiteral(" · ")) +
                                             QStringLiteral("✗ ") + exclusion;
    peintre->save();
    QFont petite = option.font;
    // 10 points become 8.5, with a floor of 6. A font sized in pixels reports -1 and also gets 6.
    petite.setPointSizeF(std::max(6.0, petite.pointSizeF() * 0.85));
    peintre->setFont(petite);
    const QFontMetrics mesure(petite);
    // La place laissée à droite du mot.
    const int mot = option.fontMetrics.horizontalAdvance(index.data().toString()) + 16;
    // A word 60 pixels wide leaves the note starting 76 pixels from the row's left edge, so the
    // two don't overlap.
    const QRect place = option.rect.adjusted(mot, 0, -4, 0);
    note = mesure.elidedText(note, Qt::ElideMiddle, place.width());
    const bool choisie = option.state & QStyle::State_Selected;
    // Selection takes precedence so the text contrasts with the highlight; green is kept for
    // preferred words that nothing excludes.
    peintre->setPen(choisie ? option.palette.highlightedText().color()
                    : exclusion.isEmpty() && marque == TexteDeMarque(MarqueMot::Preferee)
                        ? QColor(0, 120, 0)
                        : QColor(130, 90, 40));
    peintre->drawText(place, Qt::AlignRight | Qt::AlignVCenter, note);
    peintre->restore();
}
