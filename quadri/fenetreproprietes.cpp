/*
 * Lets the user edit a grid's title, author and square size in a form. The constructor copies the
 * given values into the fields and nothing is written back to them; the edited set is rebuilt by
 * proprietes().
 */
#include "fenetreproprietes.h"

#include "champtaillecase.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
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
    // Set after the text, the limit also cuts a longer existing value down to its first 200
    // characters.
    edAuteur->setMaxLength(200);
    edTitre->setMinimumWidth(320);
    formulaire->addRow(QStringLiteral("&Titre :"), edTitre);
    formulaire->addRow(QStringLiteral("&Auteur :"), edAuteur);
    // Sous les tailles permises, un cran de plus : la plus grande case que la page permet.
    edTailleCase = ChampTailleCase(this, proprietes.tailleCaseMm, QStringLiteral("automatique"));
    edTailleCase->setToolTip(QStringLiteral("La taille des cases sur la page imprimée et dans le PDF ; "
                                            "automatique : la plus grande qui laisse les définitions sur la "
                                            "première page"));
    formulaire->addRow(QStringLiteral("Taille des &cases :"), edTailleCase);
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
    // The field's lowest notch lies half a millimetre under the smallest allowed size and means
    // automatic, stored as 0. If that smallest size were 5 mm, 4.5 would come back as 0 and 5.0 as
    // itself; ChampTailleCase does the reverse on opening.
    const double taille = edTailleCase->value() >= TailleCaseChoisieMin ? edTailleCase->value() : 0.0;
    return {edTitre->text().trimmed(), edAuteur->text().trimmed(), taille};
}
