// Le remplissage automatique, processus entier (`lexique remplir`, lecture du lexique comprise), sur les
// grilles fixes de bench/grilles : ouvertes 5 × 5 à 8 × 8, le losange de 9 × 9 (3-5-7-9-9-9-7-5-3 cases
// blanches), une 10 × 10 et une 13 × 13 à la française. Six graines par grille ; médiane et pire des temps,
// nœuds et retours ; chaque grille remplie vérifiée zone par zone. Appel : bench_remplissage [LISTE_DE_MOTS]
// [DÉLAI_EN_SECONDES] (par défaut /usr/share/dict/french et 30 s)
#include "indexlexique.h"
#include "noyau/document.h"
#include "noyau/remplissage.h"
#include "outilsbench.h"

#include <QProcess>

#include <QDir>
#include <QRegularExpression>

namespace {
const char *Grilles[] = {"ouverte5", "ouverte6",    "ouverte7",   "ouverte8",
                         "losange9", "francaise10", "francaise13"};
constexpr int Graines = 6;

struct Passage {
    bool rempli = false;
    double ms = 0;
    qint64 noeuds = 0, retours = 0;
};
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir temporaire;
    QString liste;
    const QString dossier = PreparerLexique(argc, argv, temporaire, liste);
    if (dossier.isEmpty())
        return 2;
    const QString delai = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("30");
    IndexLexique index;
    {
        QFile lexique;
        QString raison;
        OuvrirLexique(lexique, dossier, raison);
        index.construire(lexique, 111, raison);
    }
    std::printf("lexique fait de %s : %lld mots ; délai %s s par passage\n\n", qPrintable(liste),
                index.nombreDeMots(), qPrintable(delai));
    std::printf("%-12s %8s %12s %12s %12s %12s\n", "grille", "remplies", "médiane (s)", "pire (s)",
                "nœuds (méd.)", "retours (méd.)");
    const QRegularExpression bilan(QStringLiteral("(\\d+) nœuds, (\\d+) retours"));
    for (const char *nom : Grilles) {
        const QString grille = QStringLiteral(QUADRI_GRILLES_BENCH "/%1.qdo").arg(QLatin1String(nom));
        DocumentGrille document;
        QFile fichier(grille);
        fichier.open(QIODevice::ReadOnly);
        LireDocument(fichier, document);
        std::vector<Passage> passages;
        for (int graine = 1; graine <= Graines; ++graine) {
            QProcess p;
            QElapsedTimer chrono;
            chrono.start();
            p.start(QStringLiteral(LEXIQUE_PROGRAMME),
                    {QStringLiteral("--dossier"), dossier, QStringLiteral("remplir"), grille,
                     QStringLiteral("--graine"), QString::number(graine), QStringLiteral("--delai"), delai});
            p.waitForFinished(-1);
            Passage passage;
            passage.ms = double(chrono.nsecsElapsed()) / 1e6;
            passage.rempli = p.exitCode() == 0;
            const QString erreurs = QString::fromUtf8(p.readAllStandardError());
            if (const auto m = bilan.match(erreurs); m.hasMatch()) {
                passage.noeuds = m.captured(1).toLongLong();
                passage.retours = m.captured(2).toLongLong();
            }
            if (passage.rempli) {
                QString cases = QString::fromUtf8(p.readAllStandardOutput()).remove(QLatin1Char('\n'));
                cases.replace(QLatin1Char('#'), QLatin1Char('.'));
                const QString faute =
                    VerifierRemplissage(index, document.reglages.NbLigs, document.reglages.NbCols, cases);
                if (!faute.isEmpty()) {
                    std::printf("%s, graine %d : %s\n", nom, graine, qPrintable(faute));
                    return 1;
                }
            }
            passages.push_back(passage);
        }
        std::vector<double> temps;
        std::vector<qint64> noeuds, retours;
        int remplies = 0;
        for (const Passage &p : passages) {
            temps.push_back(p.ms);
            noeuds.push_back(p.noeuds);
            retours.push_back(p.retours);
            remplies += p.rempli;
        }
        std::sort(temps.begin(), temps.end());
        std::sort(noeuds.begin(), noeuds.end());
        std::sort(retours.begin(), retours.end());
        // Médiane de six : la moyenne des deux du milieu.
        const auto mediane = [](const auto &v) { return (double(v[2]) + double(v[3])) / 2; };
        std::printf("%-12s %5d/%d %12.2f %12.2f %12.0f %12.0f\n", nom, remplies, Graines,
                    mediane(temps) / 1000, temps.back() / 1000, mediane(noeuds), mediane(retours));
    }
    std::printf(
        "\n(temps du processus entier, lecture du lexique comprise ; une grille non remplie compte pour son "
        "délai)\n");
    return 0;
}
