#pragma once

#include "indexlexique.h"
#include "noyau/remplissage.h"

#include <QDialog>
#include <atomic>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QThread;
class QTimer;

// « Remplir la grille » : combien de temps chercher au plus.
class BoiteRemplissage : public QDialog {
    Q_OBJECT
public:
    BoiteRemplissage(QWidget *parent, const QString &titre, int secondes);
    int secondes() const;

    QSpinBox *delai;
    QPushButton *btOk;
    QPushButton *btAnnuler;
};

// « Mots à placer » : les mots que le remplissage de la grille pose d'abord, séparés par des virgules.
class BoiteMotsAPlacer : public QDialog {
    Q_OBJECT
public:
    BoiteMotsAPlacer(QWidget *parent, const QStringList &mots);
    QStringList mots() const;

    QLineEdit *txtMots;
    QPushButton *btOk;
    QPushButton *btAnnuler;
};

// La recherche en cours, à part : ce qu'elle a vu, et « Arrêter ». La fenêtre se ferme d'elle-même quand la
// recherche a fini, trouvé ou non.
class AttenteRemplissage : public QDialog {
    Q_OBJECT
public:
    AttenteRemplissage(QWidget *parent, std::shared_ptr<const IndexLexique> index, std::int32_t nbLigs,
                       std::int32_t nbCols, const QString &cases, OptionsRemplissage options);
    ~AttenteRemplissage() override;
    const ResultatRemplissage &resultat() const { return resultat_; }
    // Les notes des mots du dossier commun et de l'utilisateur, avec les formes rares évitées par défaut,
    // lues et rangées par la recherche elle-même, à part.
    void suivreLesNotes(const QString &dossierCommun) { dossierNotes_ = dossierCommun; }
    // Les lignes mal faites des fichiers de notes, avec leur numéro.
    const QStringList &fautesDesNotes() const { return fautesNotes_; }
    // Fermer la fenêtre, Échap ou « Arrêter » : la recherche s'arrête, puis la fenêtre se ferme.
    void reject() override;

    QLabel *etat;
    QPushButton *btArreter;

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void demarrer();

    std::shared_ptr<const IndexLexique> index_;
    std::int32_t nbLigs_, nbCols_;
    QString cases_;
    OptionsRemplissage options_;
    ResultatRemplissage resultat_;
    QString dossierNotes_;
    QStringList fautesNotes_;
    std::atomic_bool arret_{false};
    std::atomic<qint64> noeuds_{0};
    QThread *fil_ = nullptr;
    QTimer *minuterie_ = nullptr;
};
