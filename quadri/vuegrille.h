#pragma once

#include "calquezones.h"
#include "noyau/etatvue.h"
#include "noyau/typesgrille.h"

#include <QHash>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

class GrilleEditee;

// Le cadre de la grille à l'écran : une seule surface qui peint chaque case d'après la grille en cours
// d'édition et l'état de la vue (curseur, flèches d'un instant). Elle ne garde aucune case : une case qui
// change se repeint, elle seule.
class VueGrille : public QWidget {
    Q_OBJECT
public:
    VueGrille(QWidget *parent, const GrilleEditee &grille);

    // Les cases d'une grille de nbLigs × nbCols, de côté tCas, à tLG du bord et tLF l'une de l'autre.
    void poser(std::int32_t nbLigs, std::int32_t nbCols, std::int32_t tCas, std::int32_t tLG,
               std::int32_t tLF);
    // Plus aucune case : le cadre seul.
    void vider();
    std::int32_t nombreDeCases() const { return nbLigs_ * nbCols_; }
    std::int32_t cote() const { return tCas_; }

    void choisirPolice(const QString &nom, std::int32_t taille);
    const QString &nomPolice() const { return nomPolice_; }
    std::int32_t taillePolice() const { return taillePolice_; }

    QRect rectCase(std::int32_t n) const;
    std::optional<std::int32_t> caseEn(QPoint point) const;
    void repeindreCase(std::int32_t n);

    // Le trait du curseur dans une case, et la flèche rouge de 1,5 s.
    void montrerCurseur(std::int32_t n, bool montre);
    void flecher(std::int32_t n, OrienType sens);
    EtatVue &etat() { return etat_; }
    const EtatVue &etat() const { return etat_; }
    // Les flèches échues reviennent au contenu de leur case : vide, avec le curseur ; sinon sans lui.
    void echoirFleches();
    // L'abscisse du curseur dans une case qui montre ce contenu.
    std::int32_t abscisseCurseur(QChar contenu) const;

    // Ce que montre une case, seule, telle qu'à l'écran.
    QImage imageCase(std::int32_t n) const;
    // Ce qu'un lecteur d'écran dit d'une case.
    QString descriptionCase(std::int32_t n) const;
    // La sélection de la session (un rectangle de cases), que la vue peint par-dessus les cases ; et les
    // cases à repeindre quand elle change.
    void suivreSelection(const QRect *selection) { selection_ = selection; }
    void repeindreSelection(const QRect &avant, const QRect &apres);
    static QColor couleurSelection() { return QColor(255, 190, 0, 90); }
    // Par-dessus les cases : le rouge des zones sans mot, puis la case active et sa zone.
    CalqueZonesSansMot &zonesSansMot() { return zonesSansMot_; }
    CalqueCaseActive &caseActive() { return caseActive_; }
    // Combien de cases les dernières repeintes ont peintes (pour les mesures).
    std::int64_t casesPeintes() const { return casesPeintes_; }
    // Combien de lettres dessinées la vue garde (une par caractère, pour la taille de case en cours).
    qsizetype lettresGardees() const { return lettres_.size(); }

signals:
    void caseEnfoncee(std::int32_t n, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int x, int y);
    // Un double clic du bouton gauche sur une case ; l'appui qui l'a commencé est déjà passé.
    void caseDoubleCliquee(std::int32_t n);
    // Le bouton gauche tenu, de la case où il a été enfoncé jusqu'à celle où il est maintenant.
    void selectionTiree(std::int32_t depuis, std::int32_t jusqua);
    // La molette tournée avec Ctrl tenue, en huitièmes de degré (positif : vers l'avant).
    void zoomALaMolette(int huitiemesDeDegre);

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseDoubleClickEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;
    void wheelEvent(QWheelEvent *evenement) override;

private:
    struct Lettre {
        QImage image;
        std::int32_t avance = 0;
    };
    const Lettre &lettre(QChar c) const;
    void peindreCase(QPainter &peintre, std::int32_t n, QPoint coin) const;
    void armerMinuterie();

    const GrilleEditee &grille_;
    std::int32_t nbLigs_ = 0;
    std::int32_t nbCols_ = 0;
    std::int32_t tCas_ = 0;
    std::int32_t tLG_ = 0;
    std::int32_t tLF_ = 0;
    QString nomPolice_;
    std::int32_t taillePolice_ = 0;
    EtatVue etat_;
    QTimer minuterie_;
    // Une lettre ne se dessine qu'une fois par police et par taille de case : les cases la recopient.
    mutable QHash<QChar, Lettre> lettres_;
    std::int64_t casesPeintes_ = 0;
    const QRect *selection_ = nullptr;
    std::int32_t departDuTrait_ = -1; // la case où le bouton gauche a été enfoncé
    bool traitSorti_ = false;         // le trait a quitté cette case
    CalqueZonesSansMot zonesSansMot_{*this};
    CalqueCaseActive caseActive_{*this};
};
