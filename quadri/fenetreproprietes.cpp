#include "fenetreproprietes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

FenetreProprietes::FenetreProprietes(QWidget *parent, const ProprietesGrille &proprietes)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Propriétés de la grille"));
    auto *formulaire = new QFormLayout(this);
    edTitre = new QLineEdit(proprietes.titre, this);
    edTitre->setObjectName(QStringLiteral("edTitre"));
    edAuteur = new QLineEdit(proprietes.auteur, this);
    edAuteur->setObjectName(QStringLiteral("edAuteur"));
    // Un titre ou un nom tient sur une ligne de la page.
    edTitre->setMaxLength(200);
    edAuteur->setMaxLength(200);
    edTitre->setMinimumWidth(320);
    formulaire->addRow(QStringLiteral("&Titre :"), edTitre);
    formulaire->addRow(QStringLiteral("&Auteur :"), edAuteur);
    auto *boutons = new QDialogButtonBox(this);
    btOk = boutons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    btAnnuler = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    btOk->setDefault(true);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    formulaire->addRow(boutons);
}

ProprietesGrille FenetreProprietes::proprietes() const
{
    return {edTitre->text().trimmed(), edAuteur->text().trimmed()};
}
