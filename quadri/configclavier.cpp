#include "configclavier.h"

#include "dialogues.h"
#include "touchesqt.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

TForm5::TForm5(QWidget *proprietaire, Dialogues &dialogues)
    : QDialog(proprietaire)
    , dialogues_(dialogues)
{
    setWindowTitle(QStringLiteral("Paramétrage clavier"));
    setFixedSize(665, 117);
    move(256, 145);
    Label1 = new QLabel(this);
    QFont grande = Label1->font();
    grande.setPixelSize(21);
    Label1->setFont(grande);
    Label1->setGeometry(16, 24, 60, 30);
    Label2 = new QLabel(QStringLiteral("?"), this);
    Label2->setGeometry(616, 35, 5, 15);
    Label1->setAccessibleName(QStringLiteral("Touche demandée"));
    Label2->setAccessibleName(QStringLiteral("Code de la touche frappée"));
    btPaveAbsent = new QPushButton(QStringLiteral("Pavé numérique absent"), this);
    btPaveAbsent->setGeometry(72, 87, 168, 25);
    // Le bouton ne prend pas le clavier : toutes les frappes vont à la boîte.
    btPaveAbsent->setFocusPolicy(Qt::NoFocus);
    btPaveAbsent->setAutoDefault(false);
    btPaveAbsent->hide();
    setFocusPolicy(Qt::StrongFocus);
    connect(btPaveAbsent, &QPushButton::clicked, this, &TForm5::btPaveAbsentClick);
}

void TForm5::showEvent(QShowEvent *evenement)
{
    QDialog::showEvent(evenement);
    // Une seule mise en place : les boîtes de message de la séquence ne la refont pas.
    if (!misEnPlace_)
        FormActivate();
    setFocus();
}

void TForm5::FormActivate()
{
    misEnPlace_ = true;
    sequence_.FormActivate();
    Afficher();
}

void TForm5::Afficher()
{
    Label1->setText(sequence_.Label1());
    Label1->adjustSize();
    Label2->setText(sequence_.Label2());
    Label2->adjustSize();
    btPaveAbsent->setVisible(sequence_.PaveAbsentVisible());
}

void TForm5::Appliquer(const SequenceClavier::Reaction &reaction)
{
    Afficher();
    if (!reaction.message.isEmpty())
        dialogues_.message(reaction.message);
    if (reaction.fermerOk)
        done(ResultatOk);
}

bool TForm5::event(QEvent *evenement)
{
    // Tab, Entrée, Échap et les flèches sont des touches à apprendre, pas des gestes de la boîte.
    if (evenement->type() == QEvent::KeyPress || evenement->type() == QEvent::ShortcutOverride) {
        if (evenement->type() == QEvent::ShortcutOverride) {
            evenement->accept();
            return true;
        }
        keyPressEvent(static_cast<QKeyEvent *>(evenement));
        return true;
    }
    return QDialog::event(evenement);
}

void TForm5::keyPressEvent(QKeyEvent *evenement)
{
    if (!misEnPlace_)
        FormActivate();
    Appliquer(sequence_.FormKeyDown(CodeDeTouche(*evenement)));
    evenement->accept();
}

void TForm5::btPaveAbsentClick()
{
    Appliquer(sequence_.btPaveAbsentClick());
}

// Fermer avant la fin, par la croix ou autrement, annule tout le paramétrage.
void TForm5::reject()
{
    done(sequence_.PeutFermer ? ResultatOk : ResultatAnnuler);
}
