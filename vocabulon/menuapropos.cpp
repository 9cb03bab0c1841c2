/*
 * Builds the about dialog of the lexicon editor, with its user guide in a read-only text area. The
 * constructor places the controls by fixed coordinates, gets the guide from TexteAide with the
 * common folder written into it, and connects the close button to btFermerClick, which ends the
 * dialog. The folder is used once, at construction: a dialog already built keeps the path it was
 * given.
 */
#include "menuapropos.h"

#include "controles.h"
#include "dialogues.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TForm2::TForm2(QWidget *proprietaire, const QString &dossierCommun)
    : QDialog(proprietaire)
{
    setWindowTitle(QStringLiteral("À propos"));
    // No layout manages the children, so the fixed size and the coordinates below depend on each
    // other: the text area ends at y = 91 + 400 = 491 and the button runs from 496 to 518, inside
    // the height of 525. A control that grows means moving its neighbours by hand.
    setFixedSize(634, 525);
    move(256, 145);
    Label1 = NouvelleEtiquette(this, QStringLiteral("Développeur : "), QRect(16, 14, 0, 0));
    Label2 = NouvelleEtiquette(this, QStringLiteral("Le projet Quadri"), QRect(107, 8, 0, 0), 19, true);
    Label3 = NouvelleEtiquette(this, QStringLiteral("Date : "), QRect(320, 14, 0, 0));
    Label4 = NouvelleEtiquette(this, QStringLiteral("02/10/2024"), QRect(368, 8, 0, 0), 19, true);
    Label5 = NouvelleEtiquette(this, QStringLiteral("Contact :"), QRect(161, 47, 0, 0));
    Label6 = NouvelleEtiquette(this, QStringLiteral("le fichier README du projet Quadri"),
                               QRect(216, 40, 0, 0), 19);
    Label7 = NouvelleEtiquette(this, QStringLiteral("Utilisation :"), QRect(27, 76, 0, 0));
    Memo1 = new QPlainTextEdit(TexteAide(dossierCommun), this);
    Memo1->setGeometry(27, 91, 594, 400);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Label7->setBuddy(Memo1);
    Memo1->setAccessibleName(QStringLiteral("Mode d'emploi"));
    btFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btFermer->setGeometry(464, 496, 77, 22);
    connect(btFermer, &QPushButton::clicked, this, &TForm2::btFermerClick);
}

// done() hides the dialog and makes ResultatOk its result code, which exec() returns when the
// dialog was run that way.
void TForm2::btFermerClick()
{
    done(ResultatOk);
}

QString TForm2::TexteAide(const QString &dossierCommun)
{
    // Adjacent literals are joined with nothing between them, so a fragment must carry its own
    // space at the break. The text holds a single %1, which arg() replaces with the folder;
    // another percent sign followed by a digit would be read as a marker too.
    return QStringLiteral(
               "Contrôler un mot : cliquez dans la zone « Chercher un mot », tapez le mot, puis cliquez sur "
               "« Go » "
               "ou appuyez sur Entrée. Le résultat s'affiche sous la zone : le mot est dans le lexique ou "
               "n'y est "
               "pas.\n\n"
               "Ajouter des mots : tapez le mot dans la zone « Mot à ajouter », puis cliquez sur « Go » ou "
               "appuyez "
               "sur Entrée ; il rejoint la visionneuse, à gauche. Chaque forme d'un nom ou d'un adjectif se "
               "tape "
               "à part : clair, clairs, claire, claires. Un verbe se tape à l'infinitif, suivi d'une barre "
               "oblique "
               "et du numéro de son modèle de conjugaison, celui que donne le Petit Larousse en tête de sa "
               "partie "
               "« Grammaire et conjugaisons » : par exemple accréter/11, 11 étant le modèle de céder ; "
               "toutes ses "
               "formes sont alors ajoutées. Pour finir, cliquez sur « Fusionner » : les mots de la "
               "visionneuse "
               "entrent dans le lexique.\n\n"
               "Corriger une erreur : le menu « Corrections », puis « Revenir en arrière », donne les dates "
               "de "
               "toutes les modifications. Un double clic sur une date montre dans la visionneuse les mots "
               "ajoutés "
               "ce jour-là. « Annuler » renonce ; « Revenir » retire du lexique tous les mots que montre la "
               "visionneuse, et tous ceux que le journal note sous la même date, puis dit combien il en a "
               "retiré. Les mots restent dans la visionneuse : corrigez-les et fusionnez-les de nouveau, ou "
               "effacez-les par « Fichier », « Effacer ».\n\n"
               "Les fichiers : le lexique « MotsCroisés.txt » et le journal de ses modifications "
               "« MotsCroisés.log » se trouvent dans le dossier commun à tous les utilisateurs, %1. "
               "Plusieurs peuvent y travailler en même temps : pendant qu'un autre modifie le lexique, la "
               "fenêtre « Lexique occupé » le dit, puis la fusion ou le retour se fait dès qu'il a fini "
               "(« Abandonner » y renonce).")
        .arg(dossierCommun);
}
