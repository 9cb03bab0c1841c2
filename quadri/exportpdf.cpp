/*
 * Composes a grid, its definitions and optionally its solution into a PDF held in memory. The
 * pages are first laid out as data against the writer's metrics, then completed with a heading and
 * the solution, and drawn only at the end. On either failure the caller gets an empty array and a
 * reason. A separate conversion turns a document into the grid description that this export takes.
 */
#include "exportpdf.h"

#include "noyau/numeroslisibles.h"
#include "noyau/pagesolution.h"
#include "noyau/solutionreduite.h"
#include "peindremiseenpage.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

QByteArray PdfDeLaGrille(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                         PlaceSolution solution, const QString &titre, QString &raison, double caseMm)
{
    // Tout se fait en mémoire : le fichier ne s'écrit qu'une fois le PDF entier, d'un seul coup.
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before octets is returned; it writes through tampon,
        // so tampon must outlive it.
        QPdfWriter pdf(&tampon);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("quadri"));
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        const bool dessous =
            solution == PlaceSolution::SousLaGrille || solution == PlaceSolution::SousLaGrilleRenversee;
        PagesImprimees pages = MettreEnPagesSur(pdf, grille, definitions, false, caseMm,
                                                dessous ? EchelleSolutionReservee : 0.0);
        if (!pages.completes) {
            raison = QStringLiteral("les définitions ne tiennent sur aucune page.");
            return {};
        }
        // Une page à publier porte le titre et l'auteur de la grille, non le nom de son fichier.
        const QString entete = EnTeteAPublier(grille);
        if (!pages.pages.empty())
            PoserTitre(pages.pages.front(), entete, MesureSur(pdf));
        if (solution != PlaceSolution::Aucune) {
            // La solution à la taille de la grille à remplir.
            MiseEnPage complete = MettreEnPageSurALaTaille(pdf, grille, true, pages.tCasImp);
            RendreLisiblesLesNumeros(complete, MesureDefinitionSur(pdf));
            // The order of the tests matters: back() is reached only when a page exists, and a
            // solution that could not be placed below still gets a page. With PageAPart, dessous
            // is false, so the solution is titled and appended without trying the reduced form.
            if (!dessous || pages.pages.empty() ||
                !PoserSolutionReduite(pages.pages.back(), complete, pdf.height(),
                                      solution == PlaceSolution::SousLaGrilleRenversee,
                                      MesureDefinitionSur(pdf))) {
                IntitulerSolution(complete, entete, MesureSur(pdf));
                pages.pages.push_back(complete);
            }
        }
        if (!ImprimerPages(pdf, pages.pages)) {
            raison = QStringLiteral("le PDF n'a pas pu être composé.");
            return {};
        }
    }
    return octets;
}

GrilleAImprimer GrilleDuDocument(const DocumentGrille &document, const QString &nomFichier)
{
    const ReglagesGrille &r = document.reglages;
    GrilleAImprimer grille{r.NbLigs,
                           r.NbCols,
                           {},
                           {},
                           r.ChifLigs,
                           r.ChifCols,
                           nomFichier,
                           document.titre,
                           document.auteur,
                           document.tailleCaseMm};
    // One pass fills both lists, so index n names the same cell in each: the cells "A. " give
    // noires false, true, false.
    for (const QChar c : document.cases) {
        grille.textes.emplace_back(c);
        grille.noires.push_back(c == QLatin1Char('.'));
    }
    return grille;
}
