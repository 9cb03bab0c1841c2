#include "exporter.h"
#include "lecturegrille.h"

#include "commandes.h"
#include "ecriturefichier.h"
#include "erreurs.h"
#include "exportpdf.h"
#include "noyau/document.h"
#include "noyau/formatipuz.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

int CommandeExporter(const DemandeLexique &demande, QTextStream &sortie, QTextStream &erreurs)
{
    const QString cheminGrille = demande.arguments.value(0);
    // Écrire l'export par-dessus la grille la perdrait.
    const QFileInfo grille(cheminGrille), cible(demande.fichierSortie);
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
    const QString titre = grille.completeBaseName();
    QByteArray contenu;
    if (demande.format == QLatin1String("ipuz")) {
        contenu = EcrireIpuz(document, titre);
    } else {
        QString raison;
        const PlaceSolution place = demande.solutionRenversee ? PlaceSolution::SousLaGrilleRenversee
                                    : demande.solutionDessous ? PlaceSolution::SousLaGrille
                                    : demande.solution        ? PlaceSolution::PageAPart
                                                              : PlaceSolution::Aucune;
        contenu = PdfDeLaGrille(GrilleDuDocument(document, grille.absoluteFilePath()),
                                {document.definitionsH, document.definitionsV}, place, titre, raison);
        if (contenu.isEmpty()) {
            erreurs << "lexique exporter : le PDF n'a pas pu être fait : " << raison << "\n";
            return SortieErreur;
        }
    }
    const BilanEcriture bilan = EcrireDUnCoup(demande.fichierSortie, contenu);
    if (!bilan.faite) {
        erreurs << "lexique exporter : « " << demande.fichierSortie
                << " » n'a pas pu être écrit : " << bilan.raison() << " ; rien n'a été écrit\n";
        return SortieErreur;
    }
    // Vers un tube ou la sortie standard, l'export seul : le compte rendu s'y mêlerait.
    if (QFileInfo(demande.fichierSortie).isFile())
        sortie << "écrit : " << demande.fichierSortie << " (" << contenu.size() << " octets)\n";
    return SortieOui;
}
