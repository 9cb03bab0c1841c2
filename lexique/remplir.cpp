#include "remplir.h"

#include "commandes.h"
#include "ecriturefichier.h"
#include "exporter.h"
#include "fichierlexique.h"
#include "indexlexique.h"
#include "noyau/remplissage.h"

#include <QElapsedTimer>
#include <QFile>

namespace {
const char *UsageRemplir =
    "usage : lexique remplir GRILLE.qdo [--graine N] [--delai SECONDES] [--sortie AUTRE.qdo]\n";

struct DemandeRemplir {
    QString grille, fichier;
    std::uint32_t graine = 1;
    qint64 delaiMs = 60000;
};

QString LireDemande(const QStringList &arguments, DemandeRemplir &demande)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--graine") || a == QLatin1String("--delai") ||
            a == QLatin1String("--sortie")) {
            if (i + 1 == arguments.size() || arguments.at(i + 1).isEmpty())
                return QStringLiteral("l'option %1 attend une valeur").arg(a);
            const QString valeur = arguments.at(++i);
            bool nombre = false;
            if (a == QLatin1String("--sortie")) {
                demande.fichier = valeur;
            } else if (a == QLatin1String("--graine")) {
                demande.graine = valeur.toUInt(&nombre);
                if (!nombre)
                    return QStringLiteral("--graine attend un entier positif");
            } else {
                const double secondes = valeur.toDouble(&nombre);
                if (!nombre || secondes <= 0 || secondes > 86400)
                    return QStringLiteral("--delai attend un nombre de secondes entre 0 et 86400");
                demande.delaiMs = qint64(secondes * 1000);
            }
        } else if (a.startsWith(QLatin1String("--")) || !demande.grille.isEmpty()) {
            return QStringLiteral("« %1 » n'est pas compris").arg(a);
        } else {
            demande.grille = a;
        }
    }
    return demande.grille.isEmpty() ? QStringLiteral("la grille à remplir manque") : QString();
}
} // namespace

int CommandeRemplir(const QString &dossierCommun, const QStringList &arguments, QTextStream &sortie,
                    QTextStream &erreurs)
{
    DemandeRemplir demande;
    if (const QString mal = LireDemande(arguments, demande); !mal.isEmpty()) {
        erreurs << "lexique remplir : " << mal << "\n" << UsageRemplir;
        return SortieErreur;
    }
    DocumentGrille document;
    if (const QString illisible = LireGrille(demande.grille, document); !illisible.isEmpty()) {
        erreurs << "lexique remplir : « " << demande.grille << " » : " << illisible << "\n";
        return SortieErreur;
    }
    QFile lexique;
    QString raison;
    IndexLexique index;
    if (!OuvrirLexique(lexique, dossierCommun, raison) ||
        !index.construire(lexique, IndexLexique::LongueurMaxLigne, raison)) {
        erreurs << "lexique remplir : " << CheminLexique(dossierCommun) << " : " << raison << "\n";
        return SortieErreur;
    }
    QElapsedTimer chrono;
    chrono.start();
    OptionsRemplissage options;
    options.graine = demande.graine;
    options.delaiMs = demande.delaiMs;
    const ReglagesGrille &r = document.reglages;
    const ResultatRemplissage resultat = Remplir(index, r.NbLigs, r.NbCols, document.cases, options);
    const QString bilan = QStringLiteral("%1 ms, %2 nœuds, %3 retours, %4 départs")
                              .arg(chrono.elapsed())
                              .arg(resultat.noeuds)
                              .arg(resultat.retours)
                              .arg(resultat.departs);
    if (resultat.issue != ResultatRemplissage::Issue::Remplie) {
        if (resultat.issue == ResultatRemplissage::Issue::TempsEcoule)
            erreurs << "lexique remplir : aucun remplissage trouvé en " << demande.delaiMs / 1000.0 << " s ("
                    << bilan << ")\n";
        else
            erreurs << "lexique remplir : impossible, " << resultat.raison << " (" << bilan << ")\n";
        return SortieNon;
    }
    for (std::int32_t l = 0; l < r.NbLigs; ++l)
        sortie << resultat.cases.mid(qsizetype(l) * r.NbCols, r.NbCols)
                      .replace(QLatin1Char('.'), QLatin1Char('#'))
               << '\n';
    sortie.flush();
    erreurs << "rempli : " << bilan << Qt::endl;
    if (demande.fichier.isEmpty())
        return SortieOui;
    document.cases = resultat.cases;
    const BilanEcriture ecrit = EcrireDUnCoup(demande.fichier, EcrireDocument(document));
    if (!ecrit.faite) {
        erreurs << "lexique remplir : « " << demande.fichier
                << " » n'a pas pu être écrit : " << ecrit.raison() << "\n";
        return SortieErreur;
    }
    return SortieOui;
}
