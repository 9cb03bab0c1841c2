#include "exporter.h"

#include "commandes.h"
#include "ecriturefichier.h"
#include "erreurs.h"
#include "exportpdf.h"
#include "noyau/document.h"
#include "noyau/formatipuz.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {
struct DemandeExport {
    QString grille;
    QString format;
    QString fichier;
    bool solution = false;
};

// Les options dans n'importe quel ordre autour du nom de la grille ; vide quand tout est bien donné.
QString LireDemande(const QStringList &arguments, DemandeExport &demande)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--solution")) {
            demande.solution = true;
        } else if (a == QLatin1String("--format") || a == QLatin1String("--sortie")) {
            if (i + 1 == arguments.size() || arguments.at(i + 1).isEmpty())
                return QStringLiteral("l'option %1 attend une valeur").arg(a);
            (a == QLatin1String("--format") ? demande.format : demande.fichier) = arguments.at(++i);
        } else if (a.startsWith(QLatin1String("--")) || !demande.grille.isEmpty()) {
            return QStringLiteral("« %1 » n'est pas compris").arg(a);
        } else {
            demande.grille = a;
        }
    }
    if (demande.grille.isEmpty())
        return QStringLiteral("la grille à exporter manque");
    if (demande.format != QLatin1String("pdf") && demande.format != QLatin1String("ipuz"))
        return QStringLiteral("--format attend « pdf » ou « ipuz »");
    if (demande.fichier.isEmpty())
        return QStringLiteral("--sortie FICHIER manque");
    if (demande.solution && demande.format != QLatin1String("pdf"))
        return QStringLiteral(
            "--solution ne vaut que pour un PDF (le fichier ipuz porte toujours la solution)");
    return {};
}

} // namespace

QString LireGrille(const QString &chemin, DocumentGrille &document)
{
    QFile fichier(chemin);
    errno = 0;
    if (QFileInfo(chemin).isDir())
        return QStringLiteral("c'est un dossier");
    if (!fichier.open(QIODevice::ReadOnly))
        return RaisonFichier(fichier, errno);
    document.reglages = ReglagesDUneGrilleNouvelle(0, 0);
    const ErreurDocument erreur = LireDocument(fichier, document);
    if (fichier.error() != QFileDevice::NoError)
        return RaisonFichier(fichier, errno);
    return erreur.existe() ? QStringLiteral("ce n'est pas une grille valable : %1").arg(erreur.texte())
                           : QString();
}

int CommandeExporter(const QStringList &arguments, QTextStream &sortie, QTextStream &erreurs)
{
    DemandeExport demande;
    const QString mal = LireDemande(arguments, demande);
    if (!mal.isEmpty()) {
        erreurs << "lexique exporter : " << mal
                << "\nusage : lexique exporter GRILLE.qdo --format pdf|ipuz [--solution] --sortie FICHIER\n";
        return SortieErreur;
    }
    // Écrire l'export par-dessus la grille la perdrait.
    const QFileInfo grille(demande.grille), cible(demande.fichier);
    if (cible.exists() && grille.exists() && cible.canonicalFilePath() == grille.canonicalFilePath()) {
        erreurs << "lexique exporter : la sortie « " << demande.fichier << " » est la grille elle-même ; "
                << "rien n'a été écrit\n";
        return SortieErreur;
    }
    DocumentGrille document;
    const QString illisible = LireGrille(demande.grille, document);
    if (!illisible.isEmpty()) {
        erreurs << "lexique exporter : « " << demande.grille << " » : " << illisible << "\n";
        return SortieErreur;
    }
    const QString titre = grille.completeBaseName();
    QByteArray contenu;
    if (demande.format == QLatin1String("ipuz")) {
        contenu = EcrireIpuz(document, titre);
    } else {
        QString raison;
        contenu =
            PdfDeLaGrille(GrilleDuDocument(document, grille.absoluteFilePath()),
                          {document.definitionsH, document.definitionsV}, demande.solution, titre, raison);
        if (contenu.isEmpty()) {
            erreurs << "lexique exporter : le PDF n'a pas pu être fait : " << raison << "\n";
            return SortieErreur;
        }
    }
    const BilanEcriture bilan = EcrireDUnCoup(demande.fichier, contenu);
    if (!bilan.faite) {
        erreurs << "lexique exporter : « " << demande.fichier
                << " » n'a pas pu être écrit : " << bilan.raison() << " ; rien n'a été écrit\n";
        return SortieErreur;
    }
    // Vers un tube ou la sortie standard, l'export seul : le compte rendu s'y mêlerait.
    if (QFileInfo(demande.fichier).isFile())
        sortie << "écrit : " << demande.fichier << " (" << contenu.size() << " octets)\n";
    return SortieOui;
}
