// L'outil « lexique » : vérifier un mot, chercher un masque, conjuguer, importer une liste, revenir sur une
// fusion, exporter une grille. Il ne lie que Qt Core : l'exportation, qui compose avec les polices du
// système, passe la main au programme « lexique-exporter ».
#include "commandes.h"
#include "croiser.h"
#include "dossiers.h"
#include "exportergrille.h"
#include "lancerexporteur.h"
#include "lignecommande.h"
#include "notes.h"
#include "options.h"
#include "remplir.h"
#include "terminer.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    DemandeLexique demande;
    const QString refus = LireLigneDeCommande(arguments, demande);
    // La page web ne demande que Qt Core ; le PDF et l'ipuz passent par l'exportation.
    if (refus.isEmpty() && demande.commande == QLatin1String("exporter") &&
        demande.format != QLatin1String("html"))
        return LancerLExporteur(argv);

    const bool sortieFermee = TenirOuvertsLesDescripteursStandard();
    // Une question au lexique (vérifier, chercher, compter, conjuguer) se passe de l'application Qt, dont la
    // mise en place coûte plus que la réponse ; les commandes qui écrivent ou qui durent la gardent.
    std::optional<QCoreApplication> application;
    static const QStringList AvecApplication = {QStringLiteral("importer"), QStringLiteral("revenir"),
                                                QStringLiteral("remplir"),  QStringLiteral("journal"),
                                                QStringLiteral("noter"),    QStringLiteral("possibles"),
                                                QStringLiteral("impasses")};
    if (AvecApplication.contains(demande.commande))
        application.emplace(argc, argv);
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    if (!refus.isEmpty()) {
        // Sans rien, l'usage entier ; sinon ce qui ne va pas, et où trouver l'usage.
        if (arguments.isEmpty())
            erreurs << UsageLexique;
        else
            erreurs << "lexique : " << refus << "\nl'usage : lexique --help\n";
        return TerminerLaSortie(sortie, erreurs, SortieErreur, sortieFermee);
    }
    if (demande.action == DemandeLexique::Action::Aide) {
        sortie << UsageLexique;
        return TerminerLaSortie(sortie, erreurs, SortieOui, sortieFermee);
    }
    if (demande.action == DemandeLexique::Action::Version) {
        sortie << "lexique (Quadri) " QUADRI_VERSION "\n";
        return TerminerLaSortie(sortie, erreurs, SortieOui, sortieFermee);
    }
    const QString dossier =
        demande.dossier.isEmpty() ? GetCommonPath() : AvecSeparateurFinal(demande.dossier);
    const QString &commande = demande.commande;
    const QString argument = demande.arguments.value(0);
    int code = SortieErreur;
    if (commande == QLatin1String("remplir"))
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
    else if (commande == QLatin1String("exporter"))
        code = CommandeExporterPageWeb(demande, sortie, erreurs);
    else if (commande == QLatin1String("possibles"))
        code = CommandePossibles(dossier, demande, sortie, erreurs);
    else if (commande == QLatin1String("impasses"))
        code = CommandeImpasses(dossier, demande, sortie, erreurs);
    else if (commande == QLatin1String("noter"))
        code = CommandeNoter(dossier, demande, sortie, erreurs);
    else if (commande == QLatin1String("notes"))
        code = CommandeNotes(dossier, demande.defaut, sortie, erreurs);
    else if (commande == QLatin1String("revenir"))
        code = CommandeRevenir(dossier, argument, demande.attenteMs, sortie, erreurs);
    return TerminerLaSortie(sortie, erreurs, code, sortieFermee);
}
