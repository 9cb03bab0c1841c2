#pragma once

#include "noyau/motspossibles.h"

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>
#include <memory>
#include <vector>

// Les lignes de l'aide du lexique : chaque mot qui convient au masque, dans l'ordre du lexique, avec sa note
// et, quand les croisements sont connus, s'il est possible ou la zone qui croise et n'aurait plus de mot. Le
// texte d'une ligne est le mot seul ; la note et la raison se peignent à côté.
class LignesAide : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RoleMarque = Qt::UserRole + 1, RoleExclusion };
    using QAbstractListModel::QAbstractListModel;

    // Tous les mots trouvés et leurs notes données ; le filtre et les croisements s'y appliquent ensuite.
    void montrer(const QStringList &mots, const CarteNotes &notes);
    // Ne garder que les mots qui contiennent ces lettres (vide : tous).
    void filtrer(const QString &lettres);
    // Les croisements de la zone : « alEnvers » quand l'aide lit la zone de la fin vers le début.
    void marquer(std::shared_ptr<const ReponseCroisements> reponse, bool alEnvers);
    bool marquee() const { return croisements_ != nullptr; }
    QStringList motsMontres() const;
    QString mot(int rang) const;
    int rangDe(const QString &mot) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Ligne {
        QString mot;
        Note note = Note::Neutre;
        const MotPropose *croise = nullptr; // dans la réponse gardée, ou rien
    };
    void relier();
    void garderLesFiltrees();

    std::vector<Ligne> lignes_;
    std::vector<int> montrees_;
    QString filtre_;
    std::shared_ptr<const ReponseCroisements> croisements_;
    bool alEnvers_ = false;
};

// Le mot à gauche ; à droite, en petit, sa note et, grisé, ce qui l'exclut.
class DelegueLigneAide : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *peintre, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
