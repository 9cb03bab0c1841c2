// L'outil « lexique » : vérifier un mot, chercher un masque, conjuguer, importer une liste, revenir sur une
// fusion, exporter une grille.
#include "commandes.h"
#include "dossiers.h"
#include "erreurs.h"
#include "exporter.h"
#include "fichierlexique.h"
#include "remplir.h"

#include <QFileDevice>
#include <QGuiApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
const char *Usage =
    "usage : lexique [-h | --help | --version]\n"
    "        lexique [OPTIONS] verifier MOT\n"
    "        lexique [OPTIONS] chercher MASQUE\n"
    "        lexique [OPTIONS] compter MASQUE\n"
    "        lexique [OPTIONS] importer LISTE\n"
    "        lexique [OPTIONS] journal\n"
    "        lexique [OPTIONS] revenir EN-TÊTE\n"
    "        lexique conjuguer VERBE/NUMERO\n"
    "  verifier : dit si MOT est dans le lexique (sortie 0 oui, 1 non, 2 erreur)\n"
    "  chercher : les mots qui conviennent au MASQUE, « ? » ou « . » pour une lettre inconnue\n"
    "  compter : le nombre seul des mots qui conviennent au MASQUE\n"
    "  conjuguer : les lignes qu'ajoute vocabulon pour VERBE/NUMERO (ou un mot seul)\n"
    "  importer : crée le lexique depuis LISTE, une liste de mots en UTF-8, un par ligne, ou l'y fusionne\n"
    "  journal : les en-têtes des fusions notées dans le journal, des plus anciennes aux plus récentes\n"
    "  revenir : reprend les fusions de cet EN-TÊTE du journal (« --- jj/mm/aaaa, hh:mm --- »)\n"
    "  remplir : remplit chaque zone de la grille d'un mot du lexique (sortie 0 remplie, 1 aucun "
    "remplissage\n"
    "            trouvé à temps, 2 erreur) ; GRILLE n'est récrite que nommée par --sortie\n"
    "  exporter : la grille et ses définitions en PDF (avec --solution, la grille complétée en deuxième\n"
    "             page) ou au format ipuz, dans FICHIER\n"
    "options :\n"
    "  --dossier DOSSIER : le dossier commun du lexique (sinon celui des programmes Quadri)\n"
    "  --attente SECONDES : combien attendre qu'un autre utilisateur ait fini d'écrire (60 par défaut)\n";

// Une sortie qui n'a pas pu être écrite en entier (disque plein, tube fermé autrement que par SIGPIPE) est un
// échec, quoi qu'ait rendu la commande.
int Terminer(QTextStream &sortie, QTextStream &erreurs, int code)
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
    erreurs << "lexique : la sortie n'a pas pu être écrite : " << raison << Qt::endl;
    return SortieErreur;
}
} // namespace

int main(int argc, char *argv[])
{
    // Un PDF se compose avec les polices du système : il y faut l'application graphique, sans écran.
    bool exporter = false;
    for (int i = 1; i < argc; ++i)
        exporter = exporter || std::strcmp(argv[i], "exporter") == 0;
    std::unique_ptr<QCoreApplication> application;
    if (exporter) {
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
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("-h") || arguments.value(0) == QLatin1String("--help")) {
        sortie << Usage;
        return Terminer(sortie, erreurs, SortieOui);
    }
    if (arguments.value(0) == QLatin1String("--version")) {
        sortie << "lexique (Quadri) " QUADRI_VERSION "\n";
        return Terminer(sortie, erreurs, SortieOui);
    }
    const int code = [&]() -> int {
        QString dossier = GetCommonPath();
        int attenteMs = AttenteParDefautMs;
        while (arguments.size() >= 2 && arguments.first().startsWith(QLatin1String("--"))) {
            const QString option = arguments.takeFirst();
            const QString valeur = arguments.takeFirst();
            bool nombre = false;
            const int secondes = valeur.toInt(&nombre);
            if (option == QLatin1String("--dossier")) {
                dossier = AvecSeparateurFinal(valeur);
            } else if (option == QLatin1String("--attente") && nombre && secondes >= 0 && secondes <= 86400) {
                attenteMs = secondes * 1000;
            } else {
                erreurs << "lexique : option « " << option << " " << valeur << " » inconnue ou mal donnée\n"
                        << Usage;
                return SortieErreur;
            }
        }
        const QString commande = arguments.value(0);
        if (commande == QLatin1String("exporter"))
            return CommandeExporter(arguments.mid(1), sortie, erreurs);
        if (commande == QLatin1String("remplir"))
            return CommandeRemplir(dossier, arguments.mid(1), sortie, erreurs);
        const int attendus = commande == QLatin1String("journal") ? 1 : 2;
        if (arguments.size() != attendus) {
            erreurs << Usage;
            return SortieErreur;
        }
        if (commande == QLatin1String("verifier"))
            return CommandeVerifier(dossier, arguments.at(1), sortie, erreurs);
        if (commande == QLatin1String("chercher"))
            return CommandeChercher(dossier, arguments.at(1), sortie, erreurs);
        if (commande == QLatin1String("compter"))
            return CommandeCompter(dossier, arguments.at(1), sortie, erreurs);
        if (commande == QLatin1String("conjuguer"))
            return CommandeConjuguer(arguments.at(1), sortie, erreurs);
        if (commande == QLatin1String("importer"))
            return CommandeImporter(dossier, arguments.at(1), attenteMs, sortie, erreurs);
        if (commande == QLatin1String("journal"))
            return CommandeJournal(dossier, sortie, erreurs);
        if (commande == QLatin1String("revenir"))
            return CommandeRevenir(dossier, arguments.at(1), attenteMs, sortie, erreurs);
        erreurs << "lexique : commande inconnue « " << commande << " »\n" << Usage;
        return SortieErreur;
    }();
    return Terminer(sortie, erreurs, code);
}
