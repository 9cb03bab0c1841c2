#pragma once

#include "indexlexique.h"
#include "noyau/remplissage.h"

#include <QDialog>
#include <atomic>
#include <memory>

class QLabel;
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

// La recherche en cours, à part : ce qu'elle a vu, et « Arrêter ». La fenêtre se ferme d'elle-même quand la
// recherche a fini, trouvé ou non.
class AttenteRemplissage : public QDialog {
    Q_OBJECT
public:
    AttenteRemplissage(QWidget *parent, std::shared_ptr<const IndexLexique> index, std::int32_t nbLigs,
                       std::int32_t nbCols, const QString &cases, OptionsRemplissage options);
    ~AttenteRemplissage() override;
    const ResultatRemplissage &resultat() const { return resultat_; }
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
    std::atomic_bool arret_{false};
    std::atomic<qint64> noeuds_{0};
    QThread *fil_ = nullptr;
    QTimer *minuterie_ = nullptr;
};
