#pragma once

#include "noyau/motspossibles.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <memory>

class QLabel;
class QTreeView;

// La largeur du panneau à côté de la grille, en pixels.
constexpr int LargeurPanneauMotsPossibles = 240;

// Les lignes de la liste, lues dans la dernière réponse du calcul : des dizaines de milliers de mots se
// montrent sans qu'une ligne soit faite avant d'être vue.
class ModeleMotsPossibles : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { ColMot, ColLaisse, ColNote, NbColonnes };
    using QAbstractTableModel::QAbstractTableModel;
    void montrer(std::shared_ptr<const ReponseCroisements> reponse);
    const ReponseCroisements *reponse() const { return reponse_.get(); }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const ReponseCroisements> reponse_;
};

// Affichage › Mots possibles : pour la zone de la case active, les mots qui laissent au moins un mot à
// chaque zone qui la croise, les lettres de la grille comprises, avec leur note et ce qu'ils laissent aux
// croisements. Un double clic ou Entrée écrit le mot dans la zone.
class PanneauMotsPossibles : public QFrame {
    Q_OBJECT
public:
    explicit PanneauMotsPossibles(QWidget *parent);
    // La réponse du calcul pour la case active, ou l'état d'attente (« Lexique en préparation… »).
    void montrer(std::shared_ptr<const ReponseCroisements> reponse);
    void attendre(const QString &raison);
    QLabel *etat() const { return etat_; }
    QTreeView *liste() const { return liste_; }
    ModeleMotsPossibles &modele() { return modele_; }

signals:
    void motChoisi(const QString &mot);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void choisir(const QModelIndex &index);

    ModeleMotsPossibles modele_;
    QLabel *etat_;
    QTreeView *liste_;
};

// Ce que le panneau dit au-dessus de la liste : « la ligne II (I?) : 12 mots possibles sur 28 ».
QString EtatDesMotsPossibles(const ReponseCroisements &reponse);
