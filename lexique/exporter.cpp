/*
 * Turns a grid into the requested format, handing only the byte-making step to shared code. A web
 * page goes to its own command; otherwise a lambda passed to ExporterLaGrille receives the grid
 * once read and returns the bytes to write. An empty array means failure there, so the PDF branch
 * fills raison first.
 */
#include "exporter.h"
#include "exportergrille.h"

#include "exportpdf.h"
#include "noyau/formatipuz.h"

int CommandeExporter(const DemandeLexique &demande, QTextStream &sortie, QTextStream &erreurs)
{
    if (demande.format == QLatin1String("html"))
        return CommandeExporterPageWeb(demande, sortie, erreurs);
    return ExporterLaGrille(demande, sortie, erreurs,
                            [&](const DocumentGrille &document, const QFileInfo &grille, QString &raison) {
                                // Only the last suffix goes: « grille.v2.qdo » gives the title «
                                // grille.v2 ».
                                const QString titre = grille.completeBaseName();
                                if (demande.format == QLatin1String("ipuz"))
                                    return EcrireIpuz(document, titre);
                                // The first option set wins, so solutionDessous together with
                                // solution gives SousLaGrille, not a separate page.
                                const PlaceSolution place =
                                    demande.solutionRenversee ? PlaceSolution::SousLaGrilleRenversee
                                    : demande.solutionDessous ? PlaceSolution::SousLaGrille
                                    : demande.solution        ? PlaceSolution::PageAPart
                                                              : PlaceSolution::Aucune;
                                QString pourquoi, avertissement;
                                const QByteArray pdf =
                                    PdfDeLaGrille(GrilleDuDocument(document, grille.absoluteFilePath()),
                                                  {document.definitionsH, document.definitionsV}, place,
                                                  titre, pourquoi, demande.caseMm, &avertissement);
                                // pourquoi matters only when no bytes came back; avertissement
                                // goes to the error stream without failing the export.
                                if (pdf.isEmpty())
                                    raison = QStringLiteral("le PDF n'a pas pu être fait : ") + pourquoi;
                                // Le PDF se fait quand même, à la plus grande case qui tient : on le dit.
                                else if (!avertissement.isEmpty())
                                    erreurs << "lexique exporter : attention, " << avertissement << "\n";
                                return pdf;
                            });
}
