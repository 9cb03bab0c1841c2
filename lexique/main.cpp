// L'outil « lexique » : vérifier un mot, créer le lexique depuis une liste de mots.
#include "commandes.h"
#include "dossiers.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {
const char *Usage =
    "usage : lexique [--dossier DOSSIER] verifier MOT\n"
    "        lexique [--dossier DOSSIER] chercher MASQUE\n"
    "        lexique [--dossier DOSSIER] importer LISTE\n"
    "        lexique conjuguer VERBE/NUMERO\n"
    "  verifier : dit si MOT est dans le lexique (sortie 0 oui, 1 non, 2 erreur)\n"
    "  chercher : les mots qui conviennent au MASQUE, « ? » ou « . » pour une lettre inconnue\n"
    "  conjuguer : les lignes qu'ajoute vocabulon pour VERBE/NUMERO (ou un mot seul)\n"
    "  importer : crée le lexique depuis LISTE, une liste de mots en UTF-8, un par ligne\n"
    "  --dossier : le dossier commun du lexique (sinon celui des programmes Quadri)\n";
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    QStringList arguments = QCoreApplication::arguments().mid(1);

    QString dossier = GetCommonPath();
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--dossier")) {
        dossier = AvecSeparateurFinal(arguments.at(1));
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 2) {
        erreurs << Usage;
        return SortieErreur;
    }
    const QString commande = arguments.at(0);
    if (commande == QLatin1String("verifier"))
        return CommandeVerifier(dossier, arguments.at(1), sortie, erreurs);
    if (commande == QLatin1String("chercher"))
        return CommandeChercher(dossier, arguments.at(1), sortie, erreurs);
    if (commande == QLatin1String("conjuguer"))
        return CommandeConjuguer(arguments.at(1), sortie, erreurs);
    if (commande == QLatin1String("importer"))
        return CommandeImporter(dossier, arguments.at(1), sortie, erreurs);
    erreurs << "lexique : commande inconnue « " << commande << " »\n" << Usage;
    return SortieErreur;
}
