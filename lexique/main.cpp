// L'outil « lexique » : vérifier un mot, chercher un masque, conjuguer, importer une liste, revenir sur une
// fusion, exporter une grille.
#include "commandes.h"
#include "dossiers.h"
#include "erreurs.h"
#include "exporter.h"
#include "fichierlexique.h"
#include "lignecommande.h"
#include "options.h"
#include "remplir.h"

#include <QFileDevice>
#include <QGuiApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Une sortie qui n'a pas pu être écrite en entier (disque plein, tube fermé autrement que par SIGPIPE) est un
// échec, quoi qu'ait rendu la commande.
int Terminer(QTextStream &sortie, QTextStream &erreurs, int code, bool sortieFermee)
{
    sortie.flush();
    errno = 0;
    const bool ecrite =
        sortie.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (ecrite)
        return code;
    // Qt ne garde de l'échec que le texte du système, en anglais : on en retrouve le numéro pour le dire en
    // français.
    const auto *fichier = qobject_cast<const QFileDevice *>(sortie.device());
    QString raison = fichier ? RaisonEcriture(*fichier) : RaisonSysteme(errno);
    for (const int numero : {ENOSPC, EDQUOT, EFBIG, EIO, EPIPE, EBADF})
        if (fichier && fichier->errorString() == QString::fromLocal8Bit(std::strerror(numero)))
            raison = RaisonSysteme(numero);
    if (sortieFermee)
        raison = RaisonSysteme(EBADF);
    erreurs << "lexique : la sortie n'a pas pu être écrite : " << raison << Qt::endl;
    return SortieErreur;
}
} // namespace

int main(int argc, char *argv[])
{
    const bool sortieFermee = TenirOuvertsLesDescripteursStandard();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    DemandeLexique demande;
    const QString refus = LireLigneDeCommande(arguments, demande);

    // Un PDF se compose avec les polices du système : il y faut l'application graphique, sans écran.
    std::unique_ptr<QCoreApplication> application;
    if (refus.isEmpty() && demande.commande == QLatin1String("exporter")) {
        // Les avis de la plateforme sans écran (dossier d'exécution absent…) ne disent rien à qui exporte :
        // l'outil dit lui-même ce qui échoue.
        qInstallMessageHandler([](QtMsgType genre, const QMessageLogContext &, const QString &texte) {
            if (genre == QtCriticalMsg || genre == QtFatalMsg)
                std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
        });
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    if (!refus.isEmpty()) {
        // Sans rien, l'usage entier ; sinon ce qui ne va pas, et où trouver l'usage.
        if (arguments.isEmpty())
            erreurs << UsageLexique;
        else
            erreurs << "lexique : " << refus << "\nl'usage : lexique --help\n";
        return Terminer(sortie, erreurs, SortieErreur, sortieFermee);
    }
    if (demande.action == DemandeLexique::Action::Aide) {
        sortie << UsageLexique;
        return Terminer(sortie, erreurs, SortieOui, sortieFermee);
    }
    if (demande.action == DemandeLexique::Action::Version) {
        sortie << "lexique (Quadri) " QUADRI_VERSION "\n";
        return Terminer(sortie, erreurs, SortieOui, sortieFermee);
    }
    const QString dossier =
        demande.dossier.isEmpty() ? GetCommonPath() : AvecSeparateurFinal(demande.dossier);
    const QString &commande = demande.commande;
    const QString argument = demande.arguments.value(0);
    int code = SortieErreur;
    if (commande == QLatin1String("exporter"))
        code = CommandeExporter(demande, sortie, erreurs);
    else if (commande == QLatin1String("remplir"))
        code = CommandeRemplir(dossier, demande, sortie, erreurs);
    else if (commande == QLatin1String("verifier"))
        code = CommandeVerifier(dossier, argument, sortie, erreurs);
    else if (commande == QLatin1String("chercher"))
        code = CommandeChercher(dossier, argument, sortie, erreurs);
    else if (commande == QLatin1String("compter"))
        code = CommandeCompter(dossier, argument, sortie, erreurs);
    else if (commande == QLatin1String("conjuguer"))
        code = CommandeConjuguer(argument, sortie, erreurs);
    else if (commande == QLatin1String("importer"))
        code = CommandeImporter(dossier, argument, demande.attenteMs, sortie, erreurs);
    else if (commande == QLatin1String("journal"))
        code = CommandeJournal(dossier, sortie, erreurs);
    else if (commande == QLatin1String("revenir"))
        code = CommandeRevenir(dossier, argument, demande.attenteMs, sortie, erreurs);
    return Terminer(sortie, erreurs, code, sortieFermee);
}
