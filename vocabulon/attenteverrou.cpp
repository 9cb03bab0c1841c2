/*
 * Keeps a dialog open while another writer holds the lock: a timer calls retenter, which tries the
 * lock and closes the dialog once the answer is Tenu or Impossible. Abandoning and an impossible
 * lock end with the same result code, so etat_ is what tells them apart afterwards.
 */
#include "attenteverrou.h"

#include "dialogues.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TAttenteVerrou::TAttenteVerrou(QWidget *proprietaire, VerrouEcriture &verrou)
    : QDialog(proprietaire)
    , verrou_(verrou)
{
    setWindowTitle(QStringLiteral("Lexique occupé"));
    auto *colonne = new QVBoxLayout(this);
    lbMessage = new QLabel(MessageAttenteVerrou() +
                               QStringLiteral("\nL'opération reprendra d'elle-même dès qu'il aura fini."),
                           this);
    colonne->addWidget(lbMessage);
    lbMessage->setAccessibleName(QStringLiteral("Lexique occupé"));
    btAbandonner = new QPushButton(QStringLiteral("Abandonner"), this);
    colonne->addWidget(btAbandonner, 0, Qt::AlignRight);
    connect(btAbandonner, &QPushButton::clicked, this, [this] { done(ResultatAnnuler); });
    minuterie_ = new QTimer(this);
    minuterie_->setInterval(100);
    connect(minuterie_, &QTimer::timeout, this, &TAttenteVerrou::retenter);
    // The first retry comes one interval later, 100 ms, and Occupe simply leaves the timer
    // running.
    minuterie_->start();
}

void TAttenteVerrou::retenter()
{
    etat_ = verrou_.essayer();
    if (etat_ == VerrouEcriture::Etat::Tenu)
        done(ResultatOk);
    else if (etat_ == VerrouEcriture::Etat::Impossible)
        done(ResultatAnnuler);
}
