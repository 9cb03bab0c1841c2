#include "exportpdf.h"

#include "noyau/entetepage.h"
#include "noyau/grilleajustee.h"
#include "noyau/infospdf.h"
#include "noyau/numeroslisibles.h"
#include "noyau/pagesolution.h"
#include "noyau/solutionreduite.h"
#include "noyau/typographie.h"
#include "peindremiseenpage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <cmath>

namespace {
// Le titre de la page à publier : celui de la grille, à défaut le nom de son fichier sans extension.
QString TitreAPublier(const GrilleAImprimer &grille)
{
    if (!grille.Titre.isEmpty())
        return grille.Titre;
    return grille.NomFichier.isEmpty() ? QString() : QFileInfo(grille.NomFichier).completeBaseName();
}

QString Millimetres(double mm)
{
    return QLocale(QLocale::French).toString(mm, 'f', 1).remove(QStringLiteral(",0"));
}
} // namespace

void MettreEnPageA4(QPagedPaintDevice &appareil)
{
    appareil.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

PagesAPublier MettreEnPagesAPublier(const QPaintDevice &appareil, const GrilleAImprimer &grille,
                                    const DefinitionsAImprimer &definitions, PlaceSolution solution,
                                    double caseMm)
{
    PagesAPublier r;
    const bool dessous =
        solution == PlaceSolution::SousLaGrille || solution == PlaceSolution::SousLaGrilleRenversee;
    PagesImprimees pages = MettreEnPagesSur(appareil, grille, definitions, false, caseMm,
                                            dessous ? EchelleSolutionReservee : 0.0);
    if (!pages.completes) {
        r.raison = QStringLiteral("les définitions ne tiennent sur aucune page.");
        return r;
    }
    // Une taille choisie que la page ne reçoit pas est ramenée à la plus grande qui tient, et on le dit.
    const double choisie = caseMm > 0 ? caseMm : grille.CaseMm;
    const std::int32_t dpi = appareil.logicalDpiX();
    r.caseMm = pages.tCasImp * 25.4 / dpi;
    if (choisie > 0 && pages.tCasImp > 0 && pages.tCasImp < PointsPourMm(choisie, dpi))
        r.avertissement =
            QStringLiteral("des cases de %1 mm ne tiennent pas sur la page : elles font %2 mm.")
                .arg(Millimetres(choisie), Millimetres(std::floor(pages.tCasImp * 254.0 / dpi) / 10.0));
    const MesureImpression mesure = MesureSur(appareil);
    const MesureDefinition mesureDefinition = MesureDefinitionSur(appareil);
    // Une page à publier porte le titre et l'auteur de la grille, non le nom de son fichier, composés à la
    // française comme ses définitions.
    const QString titre = Typographier(TitreAPublier(grille));
    const QString auteur = Typographier(grille.Auteur);
    if (!pages.pages.empty())
        PoserEnTete(pages.pages.front(), titre, auteur, LargeurDEnTete(pages.pages.front()), mesure,
                    mesureDefinition);
    if (solution != PlaceSolution::Aucune) {
        // La solution à la taille de la grille à remplir.
        MiseEnPage complete = MettreEnPageSurALaTaille(appareil, grille, true, pages.tCasImp);
        RendreLisiblesLesNumeros(complete, mesureDefinition);
        // Centrée avec ses numéros, qui sans cela passent le bord gauche (des chiffres romains larges).
        const Rectangle b = BornesDeLaGrille(complete);
        complete = Decaler(complete, (complete.TaillePage - (b.Right - b.Left)) / 2 - b.Left);
        if (!dessous || pages.pages.empty() ||
            !PoserSolutionReduite(pages.pages.back(), complete, appareil.height(),
                                  solution == PlaceSolution::SousLaGrilleRenversee, mesureDefinition)) {
            PoserEnTete(complete,
                        titre.isEmpty() ? QStringLiteral("Solution")
                                        : QStringLiteral("Solution – %1").arg(titre),
                        auteur, LargeurDEnTete(complete), mesure, mesureDefinition);
            pages.pages.push_back(complete);
        }
    }
    r.pages = std::move(pages.pages);
    return r;
}

double CaseMaxDuPdf(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    pdf.setResolution(600);
    MettreEnPageA4(pdf);
    const PagesAPublier pages =
        MettreEnPagesAPublier(pdf, grille, definitions, PlaceSolution::Aucune, TailleCaseChoisieMax);
    return std::floor(pages.caseMm * 10.0) / 10.0;
}

QByteArray PdfDeLaGrille(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                         PlaceSolution solution, const QString &titre, QString &raison, double caseMm,
                         QString *avertissement)
{
    // Tout se fait en mémoire : le fichier ne s'écrit qu'une fois le PDF entier, d'un seul coup.
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    const QString titrePdf = grille.Titre.isEmpty() ? titre : grille.Titre;
    {
        QPdfWriter pdf(&tampon);
        pdf.setTitle(titrePdf);
        pdf.setCreator(QStringLiteral("Quadri"));
        pdf.setResolution(600);
        MettreEnPageA4(pdf);
        const PagesAPublier pages = MettreEnPagesAPublier(pdf, grille, definitions, solution, caseMm);
        if (!pages.raison.isEmpty()) {
            raison = pages.raison;
            return {};
        }
        if (avertissement)
            *avertissement = pages.avertissement;
        if (!ImprimerPages(pdf, pages.pages)) {
            raison = QStringLiteral("le PDF n'a pas pu être composé.");
            return {};
        }
    }
    // Le rédacteur de Qt n'écrit que le titre et le créateur : l'auteur et le sujet s'ajoutent après.
    const QByteArray complet =
        AvecInfos(octets, {titrePdf, grille.Auteur, QStringLiteral("Mots croisés"), QStringLiteral("Quadri"),
                           QStringLiteral("Qt ") + qVersion()});
    return complet.isEmpty() ? octets : complet;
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
