/*
 * Builds a fixed-size dialog for a grid's dimensions and numbering styles, and decides when it may
 * close. Proposer can replace the initial 20 by 20 values before the box is shown. On Ok, the raw
 * field texts go to VerifierPreferences together with the shared etat_, and a non-empty result is
 * displayed. Ok and reject close only if etat_.PeutFermer is true, whereas the cancel button sets
 * that flag and closes at once.
 */
#include "parametres.h"

#include "controles.h"
#include "dialogues.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {
// The order matters: Proposer turns a style number from 1 to 3 into an index in this list.
const QStringList LibellesChiffrage = {QStringLiteral("Chiffres arabes"), QStringLiteral("Chiffres romains"),
                                       QStringLiteral("Lettres")};

QComboBox *NouveauChoixChiffrage(QWidget *parent, const QRect &place)
{
    auto *choix = new QComboBox(parent);
    // Text outside the list can be typed, so btOkClick reads currentText; an index would miss it.
    choix->setEditable(true);
    choix->addItems(LibellesChiffrage);
    choix->setCurrentIndex(0);
    choix->setGeometry(place);
    return choix;
}
} // namespace

TForm2::TForm2(QWidget *proprietaire, EtatPreferences &etat, Dialogues &dialogues)
    : QDialog(proprietaire)
    , etat_(etat)
    , dialogues_(dialogues)
{
    setWindowTitle(QStringLiteral("Préférences"));
    setFixedSize(317, 216);
    move(256, 145);

    Label1 = NouvelleEtiquette(this, QStringLiteral("Nombre de lignes : "), QRect(19, 11, 103, 15));
    txtNbLigs = new QLineEdit(QStringLiteral("20"), this);
    txtNbLigs->setGeometry(145, 8, 47, 23);
    Label2 = NouvelleEtiquette(this, QStringLiteral("Nombre de colonnes : "), QRect(19, 44, 120, 15));
    txtNbCols = new QLineEdit(QStringLiteral("20"), this);
    txtNbCols->setGeometry(144, 41, 48, 23);
    Label3 = NouvelleEtiquette(this, QStringLiteral("Chiffrage lignes :"), QRect(19, 80, 89, 15));
    cbChLigs = NouveauChoixChiffrage(this, QRect(145, 75, 126, 23));
    Label4 = NouvelleEtiquette(this, QStringLiteral("Chiffrage colonnes : "), QRect(19, 117, 109, 15));
    cbChCols = NouveauChoixChiffrage(this, QRect(144, 112, 126, 23));
    btOk = new QPushButton(QStringLiteral("Ok"), this);
    btOk->setGeometry(88, 160, 68, 25);
    btOk->setDefault(true);
    btAnnul = new QPushButton(QStringLiteral("Annuler"), this);
    btAnnul->setGeometry(192, 160, 62, 25);
    // Without this, the button would take over the default role from Ok on receiving the focus.
    btAnnul->setAutoDefault(false);

    setTabOrder(txtNbLigs, txtNbCols);
    setTabOrder(txtNbCols, cbChLigs);
    setTabOrder(cbChLigs, cbChCols);
    setTabOrder(cbChCols, btOk);
    setTabOrder(btOk, btAnnul);
    txtNbLigs->setFocus();

    // Chaque zone se nomme par son étiquette, pour qui lit l'écran à la voix.
    Label1->setBuddy(txtNbLigs);
    Label2->setBuddy(txtNbCols);
    Label3->setBuddy(cbChLigs);
    Label4->setBuddy(cbChCols);

    connect(btOk, &QPushButton::clicked, this, &TForm2::btOkClick);
    connect(btAnnul, &QPushButton::clicked, this, &TForm2::btAnnulClick);
}

void TForm2::Proposer(const DerniereGrille &derniere)
{
    txtNbLigs->setText(QString::number(derniere.NbLigs));
    txtNbCols->setText(QString::number(derniere.NbCols));
    // Out-of-range styles fall back to the nearest one: 0 becomes 1 and selects index 0, 7 becomes
    // 3 and selects index 2.
    cbChLigs->setCurrentIndex(std::clamp(derniere.ChLigs, 1, 3) - 1);
    cbChCols->setCurrentIndex(std::clamp(derniere.ChCols, 1, 3) - 1);
}

void TForm2::btOkClick()
{
    const SaisiePreferences saisie{txtNbLigs->text(), txtNbCols->text(), cbChLigs->currentText(),
                                   cbChCols->currentText()};
    const QString message = VerifierPreferences(saisie, etat_);
    // A message does not by itself keep the box open; PeutFermer, read after the check, decides.
    if (!message.isEmpty())
        dialogues_.message(message);
    if (FormCloseQuery())
        done(ResultatOk);
}

void TForm2::btAnnulClick()
{
    etat_.PeutFermer = true;
    done(ResultatAnnuler);
}

// La croix de la barre de titre et Échap valent "Annuler", mais seulement quand la boîte peut fermer.
void TForm2::reject()
{
    if (FormCloseQuery())
        done(ResultatAnnuler);
}
