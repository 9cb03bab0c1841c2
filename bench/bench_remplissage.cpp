// Le remplissage automatique, processus entier (`lexique remplir`, lecture du lexique comprise), sur les
// grilles fixes de bench/grilles : ouvertes 5 × 5 à 8 × 8, le losange de 9 × 9 (3-5-7-9-9-9-7-5-3 cases
// blanches), une 10 × 10 et une 13 × 13 à la française. Douze graines par grille (six donnaient des médianes
// qui tenaient au hasard de deux ou trois graines) ; médiane et pire des temps,
// nœuds et retours, et la part des mots remplis qui ne sont que des formes verbales rares ; chaque grille
// remplie vérifiée zone par zone. Deux passages par graine : brut (--sans-preferences, le remplissage
// d'avant les notes) et avec les notes (les formes rares évitées par défaut), côte à côte. Avec
// BENCH_REMPLIR_AVANT=PROGRAMME (un `lexique` construit d'une version antérieure), un troisième passage le
// mesure sur les mêmes graines, et la dernière colonne rapporte chaque médiane à la sienne.
// Appel : bench_remplissage [LISTE_DE_MOTS] [DÉLAI_EN_SECONDES] [GRILLE…] (par défaut /usr/share/dict/french,
// 30 s et toutes les grilles)
#include "indexlexique.h"
#include "noyau/document.h"
#include "noyau/formesrares.h"
#include "noyau/remplissage.h"
#include "outilsbench.h"

#include <QProcess>

#include <QDir>
#include <QSet>
#include <QRegularExpression>

namespace {
const char *Grilles[] = {"ouverte5", "ouverte6",    "ouverte7",   "ouverte8",
                         "losange9", "francaise10", "francaise13"};
constexpr int Graines = 12;
const char *const NomsDesPassages[] = {"brut", "notes", "avant"};

struct Passage {
    bool rempli = false;
    double ms = 0;
    qint64 noeuds = 0, retours = 0;
    qint64 mots = 0, rares = 0;
    QString cases; // la grille remplie
};

// Les mots de la grille remplie (zones de deux cases ou plus), et combien ne sont que des formes rares.
std::pair<qint64, qint64> CompterRares(const IndexLexique &index, const FormesRares &rares, int nbLigs,
                                       int nbCols, const QString &cases)
{
    qint64 mots = 0, formesRares = 0;
    const auto compter = [&](const QByteArray &mot) {
        if (mot.size() < 2)
            return;
        ++mots;
        const int rang = RangDuMot(index, mot);
        formesRares += rang >= 0 &&
                       (rares.ensembles[std::size_t(mot.size())][std::size_t(rang / 64)] >> (rang % 64) & 1);
    };
    for (int sens = 0; sens < 2; ++sens)
        for (int r = 0; r < (sens ? nbCols : nbLigs); ++r) {
            QByteArray mot;
            for (int i = 0; i < (sens ? nbLigs : nbCols); ++i) {
                const QChar c = sens ? cases.at(i * nbCols + r) : cases.at(r * nbCols + i);
                if (c == QLatin1Char('.')) {
                    compter(mot);
                    mot.clear();
                } else {
                    mot += char(c.unicode());
                }
            }
            compter(mot);
        }
    return {mots, formesRares};
}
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
    std::printf("lexique fait de %s : %lld mots ; délai %s s par passage\n", qPrintable(liste),
                index.nombreDeMots(), qPrintable(delai));
    FormesRares rares;
    const double msRares = Mediane([&] { rares = TrouverFormesRares(index); }, {}, 5);
    std::printf("formes rares : %lld mots (%lld verbes reconnus), trouvées en %.1f ms\n", rares.nombre,
                rares.verbes, msRares);
    {
        QStringList exemples;
        for (int l = 5; l <= 9; ++l)
            for (int i = 0, vus = 0; i < index.bloc(l)->nombre && vus < 4; i += 997)
                if (rares.ensembles[std::size_t(l)][std::size_t(i / 64)] >> (i % 64) & 1) {
                    exemples << QString::fromLatin1(index.bloc(l)->mot(i).toByteArray());
                    ++vus;
                }
        std::printf("exemples : %s\n\n", qPrintable(exemples.join(QStringLiteral(", "))));
    }
    // Le cache des formes rares et les notes restent dans le dossier de la mesure ; le premier passage fait
    // le cache, hors mesure.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(temporaire.path() + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(temporaire.path() + QStringLiteral("/donnees")));
    {
        QProcess p;
        p.start(QStringLiteral(LEXIQUE_PROGRAMME),
                {QStringLiteral("--dossier"), dossier, QStringLiteral("remplir"),
                 QStringLiteral(QUADRI_GRILLES_BENCH "/ouverte5.qdo")});
        p.waitForFinished(-1);
    }
    QStringList grilles;
    for (int i = 3; i < argc; ++i)
        grilles << QString::fromLocal8Bit(argv[i]);
    if (grilles.isEmpty())
        for (const char *nom : Grilles)
            grilles << QLatin1String(nom);
    const QString avant = qEnvironmentVariable("BENCH_REMPLIR_AVANT");
    const int passes = avant.isEmpty() ? 2 : 3;
    std::printf("%-20s %8s %12s %12s %12s %12s %12s %10s%s\n", "grille", "remplies", "médiane (s)", "pire (s)",
                "nœuds (méd.)", "retours (méd.)", "rares (%)", "10 graines", passes == 3 ? "  × avant" : "");
    const QRegularExpression bilan(QStringLiteral("(\\d+) nœuds, (\\d+) retours"));
    qint64 totalMots[3] = {}, totalRares[3] = {};
    double medianeAvant = 1;
    for (const QString &grilleDemandee : grilles)
        // L'ancien programme d'abord : sa médiane sert aux deux autres.
        for (int passe : passes == 3 ? std::vector<int>{2, 0, 1} : std::vector<int>{0, 1}) {
            const QByteArray nomGrille = grilleDemandee.toUtf8();
            const char *nom = nomGrille.constData();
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
                QStringList arguments{QStringLiteral("--dossier"), dossier,
                                      QStringLiteral("remplir"),   grille,
                                      QStringLiteral("--graine"),  QString::number(graine),
                                      QStringLiteral("--delai"),   delai};
                if (passe == 0)
                    arguments << QStringLiteral("--sans-preferences");
                p.start(passe == 2 ? avant : QStringLiteral(LEXIQUE_PROGRAMME), arguments);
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
                    const auto [mots, formesRares] =
                        CompterRares(index, rares, document.reglages.NbLigs, document.reglages.NbCols, cases);
                    passage.mots = mots;
                    passage.rares = formesRares;
                    passage.cases = cases;
                }
                passages.push_back(passage);
            }
            std::vector<double> temps;
            std::vector<qint64> noeuds, retours;
            int remplies = 0;
            qint64 mots = 0, formesRares = 0;
            // Combien de grilles différentes donnent les dix premières graines.
            QSet<QString> distinctes;
            for (std::size_t i = 0; i < passages.size() && i < 10; ++i)
                if (passages[i].rempli)
                    distinctes.insert(passages[i].cases);
            for (const Passage &p : passages) {
                mots += p.mots;
                formesRares += p.rares;
                temps.push_back(p.ms);
                noeuds.push_back(p.noeuds);
                retours.push_back(p.retours);
                remplies += p.rempli;
            }
            std::sort(temps.begin(), temps.end());
            std::sort(noeuds.begin(), noeuds.end());
            std::sort(retours.begin(), retours.end());
            // Médiane d'un nombre pair de graines : la moyenne des deux du milieu.
            const auto mediane = [](const auto &v) {
                const std::size_t m = v.size() / 2;
                return v.size() % 2 ? double(v[m]) : (double(v[m - 1]) + double(v[m])) / 2;
            };
            totalMots[passe] += mots;
            totalRares[passe] += formesRares;
            if (passe == 2)
                medianeAvant = mediane(temps);
            const QString rapport = passes == 3
                                        ? QStringLiteral("  %1").arg(mediane(temps) / medianeAvant, 7, 'f', 2)
                                        : QString();
            std::printf("%-20s %5d/%d %12.2f %12.2f %12.0f %12.0f %12.1f %5lld dist.%s\n",
                        qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(nom), NomsDesPassages[passe])),
                        remplies, Graines, mediane(temps) / 1000, temps.back() / 1000, mediane(noeuds),
                        mediane(retours), mots ? 100.0 * double(formesRares) / double(mots) : 0.0,
                        qint64(distinctes.size()), qPrintable(rapport));
        }
    for (int passe = 0; passe < passes; ++passe)
        std::printf("formes rares dans les grilles remplies, %s : %lld sur %lld mots, %.1f %%\n",
                    passe == 1 ? "avec les notes" : NomsDesPassages[passe], totalRares[passe],
                    totalMots[passe],
                    totalMots[passe] ? 100.0 * double(totalRares[passe]) / double(totalMots[passe]) : 0.0);
    std::printf(
        "\n(temps du processus entier, lecture du lexique comprise ; une grille non remplie compte pour son "
        "délai)\n");
    return 0;
}
