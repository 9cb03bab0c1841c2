#pragma once

#include "noyau/definitions.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QStringList>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// La zone où s'écrit une définition. Entrée la garde, Maj+Entrée passe à la ligne, Échap l'abandonne, Tab et
// Maj+Tab la gardent et passent à la voisine. Aucune touche ne ressort vers la grille.
class EditeurDefinition : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit EditeurDefinition(QWidget *parent);

signals:
    void garder();
    void abandonner();
    void garderEtPasser(bool suivante);

protected:
    bool event(QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void focusOutEvent(QFocusEvent *evenement) override;
};

// Une ligne de la liste : le libellé de la ligne ou de la colonne, en gras, puis sa définition.
class LigneDefinition : public QFrame {
    Q_OBJECT
public:
    LigneDefinition(QWidget *parent, RepereDefinition repere, const QString &libelle);
    void montrerTexte(const QString &texte);
    // Les mots des zones sous le texte ; « à revoir » quand ils ont changé depuis que le texte a été écrit ;
    // le désaccord (« 3 parties pour 2 mots ») quand les parties du texte ne vont pas à ces zones.
    void montrerMots(const QString &mots, bool aRevoir, const QString &desaccord = {});
    bool aRevoir() const { return aRevoir_; }
    const QString &desaccord() const { return desaccord_; }
    QLabel *mots() const { return mots_; }
    void alignerLibelle(int largeur);
    void surligner(bool surlignee);
    RepereDefinition repere() const { return repere_; }
    QLabel *texte() const { return texte_; }

signals:
    void cliquee(RepereDefinition repere);
    void confirmee(RepereDefinition repere);

protected:
    void mousePressEvent(QMouseEvent *evenement) override;
    void contextMenuEvent(QContextMenuEvent *evenement) override;

private:
    RepereDefinition repere_;
    QLabel *texte_;
    QLabel *mots_;
    bool aRevoir_ = false;
    QString desaccord_;
    QString libelleAccessible_;
};

// Le panneau « Définitions » à côté de la grille : « Horizontalement » puis « Verticalement », les lignes de
// la case active surlignées. Il ne prend jamais le clavier, sauf pendant qu'on écrit une définition.
class PanneauDefinitions : public QFrame {
    Q_OBJECT
public:
    explicit PanneauDefinitions(QWidget *parent);

    // Une ligne par ligne et par colonne de la grille, libellées dans leur style de numérotation.
    void afficher(const QStringList &definitionsH, const QStringList &definitionsV, std::int32_t chifLigs,
                  std::int32_t chifCols);
    void vider();
    void changerTexte(RepereDefinition repere, const QString &texte);
    void montrerMots(RepereDefinition repere, const QString &mots, bool aRevoir,
                     const QString &desaccord = {});
    // Surligne les lignes de la case active et montre celle du sens d'écriture.
    void suivre(std::int32_t ligne, std::int32_t colonne, bool horizontaleDAbord);

    void editer(RepereDefinition repere);
    bool enEdition() const { return enEdition_; }
    std::optional<RepereDefinition> repereEdite() const;
    // Le texte de la zone d'écriture, tel qu'il est en ce moment.
    QString texteEnCours() const;
    // Garde ce qui est écrit et ferme la zone d'écriture (un clic sur la grille, une grille qui s'en va).
    void validerEdition();
    // Donne ce qui est écrit à la grille sans fermer la zone, qui garde le clavier : un enregistrement ou
    // une impression le prend ainsi, et l'écriture continue.
    void prendreEdition();
    void abandonnerEdition();
    EditeurDefinition *editeur() const { return editeur_; }
    LigneDefinition *ligne(RepereDefinition repere) const;

signals:
    void definitionModifiee(RepereDefinition repere, const QString &texte);
    // Le verbicruciste garde la définition telle quelle pour les mots que ses zones ont maintenant.
    void definitionConfirmee(RepereDefinition repere);
    // La zone d'écriture s'ouvre sur une définition, son texte change, elle se ferme.
    void editionCommencee(RepereDefinition repere, const QString &texte);
    void texteEnCoursModifie(const QString &texte);
    void editionFinie();

private:
    void finirEdition(bool garder);
    QLabel *titre(const QString &texte);

    QScrollArea *defilement_;
    QWidget *contenu_;
    QVBoxLayout *liste_;
    EditeurDefinition *editeur_;
    std::vector<LigneDefinition *> lignesH_;
    std::vector<LigneDefinition *> lignesV_;
    QStringList textesH_;
    QStringList textesV_;
    RepereDefinition edite_;
    bool enEdition_ = false;
    std::vector<LigneDefinition *> surlignees_;
};
