// « lexique-exporter » : la commande « lexique exporter », seule à lier Qt Gui (un PDF se compose avec les
// polices du système). « lexique » lui passe la main avec ses propres arguments.
#include "commandes.h"
#include "exporter.h"
#include "lignecommande.h"
#include "options.h"
#include "terminer.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char *argv[])
{
    const bool sortieFermee = TenirOuvertsLesDescripteursStandard();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    DemandeLexique demande;
    const QString refus = LireLigneDeCommande(arguments, demande);
    // Les avis de la plateforme sans écran (dossier d'exécution absent…) ne disent rien à qui exporte :
    // l'outil dit lui-même ce qui échoue.
    qInstallMessageHandler([](QtMsgType genre, const QMessageLogContext &, const QString &texte) {
        if (genre == QtCriticalMsg || genre == QtFatalMsg)
            std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    if (!refus.isEmpty() || demande.commande != QLatin1String("exporter")) {
        erreurs << "lexique : "
                << (refus.isEmpty() ? QStringLiteral("ce programme ne fait que « exporter »") : refus)
                << "\nl'usage : lexique --help\n";
        return TerminerLaSortie(sortie, erreurs, SortieErreur, sortieFermee);
    }
    return TerminerLaSortie(sortie, erreurs, CommandeExporter(demande, sortie, erreurs), sortieFermee);
}
