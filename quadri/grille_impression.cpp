// La fenêtre de la grille : l'impression sur une page, vide avec ses cases noires ou complétée.
#include "grille.h"

#include "dialogues.h"
#include "peindremiseenpage.h"

#include <QPrintDialog>
#include <QPrinter>

// Sans grille, il n'y a rien à imprimer : les deux commandes attendent qu'une grille existe.
void TForm1::ActualiserCommandes()
{
    MenuGrilleVide->setEnabled(TableauCree);
    MenuGrilleComplete->setEnabled(TableauCree);
}

void TForm1::MenuGrilleVideClick()
{
    ImprimerLaGrille(false);
}

void TForm1::MenuGrilleCompleteClick()
{
    ImprimerLaGrille(true);
}

void TForm1::ImprimerLaGrille(bool AvecLeslettres)
{
    if (!TableauCree)
        return;
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog Pdl(&imprimante, this);
    if (dialogues_.executer(Pdl) != ResultatOk)
        return;
    GrilleAImprimer grille{NbLigs, NbCols, {}, {}, ChifLigs, ChifCols, NomFichier};
    for (const auto &c : tabCase) {
        grille.textes.push_back(c->GetAfficher());
        grille.noires.push_back(c->GetFixe());
    }
    if (!ImprimerMiseEnPage(imprimante, grille, AvecLeslettres)) {
        const QString cible =
            imprimante.outputFileName().isEmpty() ? imprimante.printerName() : imprimante.outputFileName();
        dialogues_.rapporterErreur(cible, QStringLiteral("L'impression de la grille n'a pas pu se faire."));
    }
}
