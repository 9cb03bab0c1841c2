// La fenêtre de la grille : l'impression, vide avec ses cases noires, complétée, ou la page même du PDF.
#include "grille.h"

#include "dialogues.h"
#include "exportpdf.h"
#include "peindremiseenpage.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Sans grille, il n'y a rien à imprimer ni à défaire ; pendant que vocabulon est ouvert, rien ne se fait.
void TForm1::ActualiserCommandes()
{
    const bool actif = !VocabulonOuvert();
    for (QAction *commande : {menus_.MenuGrilleVide, menus_.MenuGrilleComplete, menus_.MenuPageComplete,
                              menus_.MenuApercuVide, menus_.MenuApercuComplete, menus_.MenuApercuPageComplete,
                              menus_.MenuExporterPdf, menus_.MenuExporterIpuz, menus_.MenuExporterPageWeb,
                              menus_.MenuRemplirGrille, menus_.MenuRemplirZone, menus_.MenuProprietes})
        commande->setEnabled(grille_.existe() && actif);
    menus_.MenuAnnulerSaisie->setEnabled(grille_.existe() && actif && session_.historique().peutAnnuler());
    menus_.MenuRetablir->setEnabled(grille_.existe() && actif && session_.historique().peutRetablir());
    menus_.MenuDefinitionLigne->setEnabled(grille_.existe() && actif);
    menus_.MenuDefinitionColonne->setEnabled(grille_.existe() && actif);
    menus_.MenuEffacerSelection->setEnabled(grille_.existe() && actif && !session_.selection().isEmpty());
    menus_.MenuRemplirSelection->setEnabled(grille_.existe() && actif && !session_.selection().isEmpty());
    menus_.MenuEffacerRemplissage->setEnabled(grille_.existe() && actif && grille_.aDuRemplissage());
}

void TForm1::MenuGrilleVideClick()
{
    ImprimerLaGrille(false);
}

void TForm1::MenuGrilleCompleteClick()
{
    ImprimerLaGrille(true);
}

// Un fichier PDF porte le nom du document et son titre.
void TForm1::PreparerImprimante(QPrinter &imprimante) const
{
    imprimante.setDocName(TitreAExporter());
    imprimante.setOutputFileName(CheminAExporter(QStringLiteral(".pdf")));
    // Le fichier proposé ne s'écrit que si l'utilisateur choisit l'impression dans un fichier.
    imprimante.setOutputFormat(QPrinter::NativeFormat);
}

GrilleAImprimer TForm1::GrilleImprimee() const
{
    GrilleAImprimer grille{grille_.nbLigs(),
                           grille_.nbCols(),
                           {},
                           {},
                           grille_.reglages().ChifLigs,
                           grille_.reglages().ChifCols,
                           grille_.nomDocument(),
                           grille_.proprietes().titre,
                           grille_.proprietes().auteur,
                           grille_.proprietes().tailleCaseMm};
    for (std::int32_t n = 0; n < grille_.nombreDeCases(); ++n) {
        const CaseEditee &c = grille_.cellule(n);
        grille.textes.push_back(QString(c.contenu));
        grille.noires.push_back(c.noire);
    }
    return grille;
}

// Le titre d'un export : le nom du document, « Grille » tant qu'il n'en a pas.
QString TForm1::TitreAExporter() const
{
    return grille_.nomDocument().isEmpty() ? QStringLiteral("Grille")
                                           : QFileInfo(grille_.nomDocument()).completeBaseName();
}

// Le fichier proposé pour un export : à côté du document et de son nom, sinon dans le dossier personnel.
QString TForm1::CheminAExporter(const QString &extension) const
{
    const QString titre = TitreAExporter();
    return (grille_.nomDocument().isEmpty()
                ? QDir::home().filePath(titre)
                : QFileInfo(grille_.nomDocument()).absolutePath() + QLatin1Char('/') + titre) +
           extension;
}

// La grille et ses définitions sur la même page (ou les suivantes quand elles n'y tiennent pas) ; ou la page
// même du PDF, avec la solution là où la boîte « Exporter en PDF » l'a mise la dernière fois.
bool TForm1::PeindreLaPage(QPrinter &imprimante, PageImprimee page) const
{
    const DefinitionsAImprimer definitions{grille_.definitionsH(), grille_.definitionsV()};
    if (page == PageImprimee::CommeLePdf) {
        const ChoixExportPdf choix = poste_.exportPdf();
        const PagesAPublier pages = MettreEnPagesAPublier(imprimante, GrilleImprimee(), definitions,
                                                          PlaceSolution(choix.solution), choix.caseMm);
        return pages.raison.isEmpty() && ImprimerPages(imprimante, pages.pages);
    }
    const PagesImprimees pages =
        MettreEnPagesSur(imprimante, GrilleImprimee(), definitions, page == PageImprimee::Complete);
    return pages.completes && ImprimerPages(imprimante, pages.pages);
}

void TForm1::ImprimerLaGrille(bool AvecLeslettres)
{
    ImprimerLaPage(AvecLeslettres ? PageImprimee::Complete : PageImprimee::Vide);
}

void TForm1::ApercuDeLaGrille(bool AvecLeslettres)
{
    ApercuDeLaPage(AvecLeslettres ? PageImprimee::Complete : PageImprimee::Vide);
}

void TForm1::ImprimerLaPage(PageImprimee page)
{
    if (!grille_.existe())
        return;
    PrendreDefinitionEnCours();
    QPrinter imprimante(QPrinter::HighResolution);
    PreparerImprimante(imprimante);
    // La page du PDF se compose sur la feuille du PDF : A4, dix millimètres de marge.
    if (page == PageImprimee::CommeLePdf)
        MettreEnPageA4(imprimante);
    QPrintDialog Pdl(&imprimante, this);
    if (dialogues_.executer(Pdl) != ResultatOk)
        return;
    if (!PeindreLaPage(imprimante, page)) {
        const QString cible =
            imprimante.outputFileName().isEmpty() ? imprimante.printerName() : imprimante.outputFileName();
        dialogues_.rapporterErreur(cible, QStringLiteral("L'impression de la grille n'a pas pu se faire."));
    }
}

// La page telle qu'elle s'imprimera, par la même mise en page.
void TForm1::ApercuDeLaPage(PageImprimee page)
{
    if (!grille_.existe())
        return;
    PrendreDefinitionEnCours();
    QPrinter imprimante(QPrinter::HighResolution);
    PreparerImprimante(imprimante);
    if (page == PageImprimee::CommeLePdf)
        MettreEnPageA4(imprimante);
    QPrintPreviewDialog apercu(&imprimante, this);
    apercu.setWindowTitle(QStringLiteral("Aperçu avant impression"));
    connect(&apercu, &QPrintPreviewDialog::paintRequested, this,
            [this, page](QPrinter *feuille) { PeindreLaPage(*feuille, page); });
    dialogues_.executer(apercu);
}
