#pragma once

#include <QDialog>

#include "dossierpartage.h"

class QLabel;
class QPushButton;
class QTimer;

// Un autre utilisateur écrit dans le lexique : la fenêtre le dit, retente le verrou à intervalles courts
// et se ferme d'elle-même dès qu'il est pris (résultat 1). « Abandonner » ou la croix renoncent (2).
class TAttenteVerrou : public QDialog {
    Q_OBJECT
public:
    TAttenteVerrou(QWidget *proprietaire, VerrouEcriture &verrou);

    // Ce qu'a donné la dernière tentative : Tenu, Occupe (abandon) ou Impossible (voir la raison du verrou).
    VerrouEcriture::Etat etat() const { return etat_; }

    QLabel *lbMessage;
    QPushButton *btAbandonner;

private:
    void retenter();

    VerrouEcriture &verrou_;
    VerrouEcriture::Etat etat_ = VerrouEcriture::Etat::Occupe;
    QTimer *minuterie_;
};
