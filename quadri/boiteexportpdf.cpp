/*
 * Builds the PDF export dialog and turns its widgets back into a ChoixExportPdf. The constructor
 * sets the widgets from the previous choice, and choix() reads them again on demand, so no
 * separate copy of the answer has to be kept in step. Changes to the size field go through
 * MontrerSiTropGrande, which compares the size with the page's limit. That warning informs without
 * blocking: the export button stays enabled.
 */
#include "boiteexportpdf.h"

#include "champtaillecase.h"
#include "noyau/document.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

BoiteExportPdf::BoiteExportPdf(QWidget *parent, const ChoixExportPdf &choix, double caseMaxMm)
    : QDialog(parent)
    , caseMaxMm_(caseMaxMm)
{
    setWindowTitle(QStringLiteral("Exporter en PDF"));
    auto *colonne = new QVBoxLayout(this);
    auto *groupe = new QGroupBox(QStringLiteral("Solution (la grille complétée)"), this);
    auto *choixSolution = new QVBoxLayout(groupe);
    const std::array<QString, 4> libelles{QStringLiteral("&Aucune"), QStringLiteral("Sur une &page à part"),
                                          QStringLiteral("En petit, &dessous"),
                                          QStringLiteral("En petit, dessous, &renversée")};
    const std::array<QString, 4> noms{QStringLiteral("rbSansSolution"), QStringLiteral("rbPageAPart"),
                                      QStringLiteral("rbDessous"), QStringLiteral("rbRenversee")};
    for (std::size_t i = 0; i < rbSolution.size(); ++i) {
        rbSolution[i] = new QRadioButton(libelles[i], groupe);
        rbSolution[i]->setObjectName(noms[i]);
        choixSolution->addWidget(rbSolution[i]);
    }
    // The position in the array is the value of ChoixExportPdf::solution. A stored value out of
    // range is brought back to the nearest button: 7 selects the fourth, -1 the first.
    rbSolution[std::size_t(std::clamp(choix.solution, 0, 3))]->setChecked(true);
    colonne->addWidget(groupe);

    auto *formulaire = new QFormLayout;
    // Sous les tailles permises, un cran de plus : la taille que la grille porte, sinon la plus grande qui
    // laisse les définitions sur la première page.
    edTailleCase = ChampTailleCase(this, choix.caseMm, QStringLiteral("celle de la grille"));
    formulaire->addRow(QStringLiteral("Taille des &cases :"), edTailleCase);
    colonne->addLayout(formulaire);
    lbTropGrande = new QLabel(this);
    lbTropGrande->setObjectName(QStringLiteral("lbTropGrande"));
    lbTropGrande->setWordWrap(true);
    colonne->addWidget(lbTropGrande);
    connect(edTailleCase, &QDoubleSpinBox::valueChanged, this, &BoiteExportPdf::MontrerSiTropGrande);
    // The field got its starting value before the signal was connected, so a size already too
    // large must be checked once by hand.
    MontrerSiTropGrande();

    auto *boutons = new QDialogButtonBox(this);
    btOk = boutons->addButton(QStringLiteral("Exporter…"), QDialogButtonBox::AcceptRole);
    btAnnuler = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    btOk->setDefault(true);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    colonne->addWidget(boutons);
}

void BoiteExportPdf::MontrerSiTropGrande()
{
    const double mm = choix().caseMm;
    // A size of 0 (the grid's own) gives no warning, nor does a limit of 0 or less. The small
    // margin absorbs rounding: with a limit of 7.5, choosing 7.5 is accepted and 8.0 shows "8,0
    // mm" and "7,5 mm".
    const bool trop = mm > 0 && caseMaxMm_ > 0 && mm > caseMaxMm_ + 1e-9;
    lbTropGrande->setText(
        trop ? QStringLiteral("Des cases de %1 mm ne tiennent pas sur la page : elles feront "
                              "au plus %2 mm.")
                   .arg(QLocale(QLocale::French).toString(mm, 'f', 1),
                        QLocale(QLocale::French).toString(caseMaxMm_, 'f', 1))
             : QString());
    lbTropGrande->setVisible(trop);
}

// Also called by MontrerSiTropGrande during construction, so the radio buttons and edTailleCase
// must exist before the first call.
ChoixExportPdf BoiteExportPdf::choix() const
{
    ChoixExportPdf c;
    for (std::size_t i = 0; i < rbSolution.size(); ++i)
        if (rbSolution[i]->isChecked())
            c.solution = std::int32_t(i);
    // Below the smallest permitted size lies the extra step that stands for the grid's own size;
    // it is returned as 0, not as the number in the field.
    c.caseMm = edTailleCase->value() >= TailleCaseChoisieMin ? edTailleCase->value() : 0.0;
    return c;
}
