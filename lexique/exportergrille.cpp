/*
 * Carries an export from grid file to output file, whatever the format. ExporterLaGrille checks
 * the paths, reads the grid, has the caller's function make the whole content in memory, and only
 * then writes it. Each failure along the way gives its reason on the error stream and returns
 * SortieErreur; disagreements between definitions and zones are merely reported. The web page
 * command plugs its own function into this same path.
 */
#include "exportergrille.h"
#include "lecturegrille.h"

#include "commandes.h"
#include "ecriturefichier.h"
#include "noyau/pageweb.h"
#include "noyau/partiesdefinition.h"

int ExporterLaGrille(const DemandeLexique &demande, QTextStream &sortie, QTextStream &erreurs,
                     const FaireExport &faire)
{
    const QString cheminGrille = demande.arguments.value(0);
    // Écrire l'export par-dessus la grille la perdrait.
    const QFileInfo grille(cheminGrille), cible(demande.fichierSortie);
    // Canonical paths see through symbolic links and relative forms, so « ./a.qdo » and « a.qdo »
    // match. They are empty for a missing file, hence both exists() tests: two missing files would
    // otherwise compare equal.
    if (cible.exists() && grille.exists() && cible.canonicalFilePath() == grille.canonicalFilePath()) {
        erreurs << "lexique exporter : la sortie « " << demande.fichierSortie
                << " » est la grille elle-même ; "
                << "rien n'a été écrit\n";
        return SortieErreur;
    }
    DocumentGrille document;
    const QString illisible = LireGrille(cheminGrille, document);
    if (!illisible.isEmpty()) {
        erreurs << "lexique exporter : « " << cheminGrille << " » : " << illisible << "\n";
        return SortieErreur;
    }
    QString raison;
    // raison is filled by reference and read only if the content is empty, so a failed conversion
    // stops before the output is touched.
    const QByteArray contenu = faire(document, grille, raison);
    if (contenu.isEmpty()) {
        erreurs << "lexique exporter : " << raison << "\n";
        return SortieErreur;
    }
    const BilanEcriture bilan = EcrireDUnCoup(demande.fichierSortie, contenu);
    if (!bilan.faite) {
        erreurs << "lexique exporter : « " << demande.fichierSortie
                << " » n'a pas pu être écrit : " << bilan.raison() << " ; rien n'a été écrit\n";
        return SortieErreur;
    }
    // Une page web ou un ipuz où les parties d'une définition ne vont pas à ses zones est écrit quand même
    // (chaque zone y reçoit la définition entière), et le verbicruciste le sait.
    if (demande.format == QLatin1String("ipuz") || demande.format == QLatin1String("html")) {
        // Checked after the write, and without effect on the exit code: a warned export still
        // returns SortieOui.
        const QStringList desaccords = DesaccordsDesDefinitions(document);
        if (!desaccords.isEmpty()) {
            erreurs << "lexique exporter : attention, les parties de ces définitions ne s'accordent pas aux "
                       "mots de leur ligne ou colonne ; chaque mot y reçoit la définition entière :\n";
            for (const QString &desaccord : desaccords)
                erreurs << "  " << desaccord << "\n";
        }
    }
    // Vers un tube ou la sortie standard, l'export seul : le compte rendu s'y mêlerait.
    if (QFileInfo(demande.fichierSortie).isFile())
        sortie << "écrit : " << demande.fichierSortie << " (" << contenu.size() << " octets)\n";
    return SortieOui;
}

QByteArray PageWebDeLaGrille(const DocumentGrille &document, const QFileInfo &grille, bool avecSolution)
{
    return PageWeb(document, grille.completeBaseName(), avecSolution);
}

int CommandeExporterPageWeb(const DemandeLexique &demande, QTextStream &sortie, QTextStream &erreurs)
{
    return ExporterLaGrille(demande, sortie, erreurs,
                            [&](const DocumentGrille &document, const QFileInfo &grille, QString &) {
                                // Only solution counts here; solutionDessous and solutionRenversee
                                // are not consulted for a web page.
                                return PageWebDeLaGrille(document, grille, demande.solution);
                            });
}
