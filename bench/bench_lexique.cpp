// Le contrôle d'un mot de 2 lettres (son bloc est en fin de fichier) face à « grep -c » sur le même lexique,
// et la création du lexique face à « LC_ALL=C sort -u » de la même liste.
// Appel : bench_lexique [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
#include "fichierlexique.h"
#include "noyau/importation.h"
#include "noyau/verification.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int Repetitions = 30;

// Médiane des durées, en millisecondes.
double Mediane(const std::function<void()> &travail)
{
    std::vector<double> durees;
    for (int i = 0; i < Repetitions; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        travail();
        durees.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

void Commande(const QString &programme, const QStringList &arguments, const QString &sortie = QString())
{
    QProcess p;
    if (!sortie.isEmpty())
        p.setStandardOutputFile(sortie);
    p.start(programme, arguments);
    p.waitForFinished(-1);
}

void Ligne(const char *quoi, double nous, const char *repere, double eux, double cible)
{
    std::printf("%-46s %9.2f ms | %-34s %9.2f ms | rapport %.2f (cible ≤ %.1f)\n", quoi, nous, repere, eux,
                nous / eux, cible);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString liste =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/dict/french");
    if (!QFile::exists(liste)) {
        std::fprintf(stderr, "liste de mots absente : %s\n", qPrintable(liste));
        return 2;
    }
    QTemporaryDir temporaire;
    const QString dossier = temporaire.path() + QLatin1Char('/');

    // Création du lexique : notre import entier (lecture, normalisation, tri, écriture sûre).
    const double import = Mediane([&] {
        QFile::remove(CheminLexique(dossier));
        QFile entree(liste);
        entree.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        MotsEnMemoire mots;
        BilanImportation bilan;
        QString raison;
        LireListeDeMots(entree, mots, bilan, raison);
        TrierSansDoublons(mots, bilan);
        RemplacerFichier(CheminLexique(dossier), CheminTemporaire(dossier),
                         [&](QIODevice &f) { return EcrireLexique(f, mots); });
    });
    const double tri = Mediane([&] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p.setProcessEnvironment(env);
        p.setStandardOutputFile(QStringLiteral("/dev/null"));
        p.start(QStringLiteral("sort"), {QStringLiteral("-u"), liste});
        p.waitForFinished(-1);
    });

    const QString lexique = CheminLexique(dossier);
    QFile lu(lexique);
    lu.open(QIODevice::ReadOnly);
    qint64 lignes = 0;
    LecteurLignes lecteur(lu);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne))
        ++lignes;
    std::printf("lexique de %lld lignes, %lld octets, fait de %s\n\n", lignes, lecteur.octetsLus(),
                qPrintable(liste));

    // Un mot de 2 lettres absent : tout son bloc, le dernier du fichier, est lu.
    const double controle = Mediane([&] { VerifierMot(dossier, QStringLiteral("qq")); });
    const double controleOutil = Mediane([&] {
        Commande(QStringLiteral(LEXIQUE_PROGRAMME),
                 {QStringLiteral("--dossier"), dossier, QStringLiteral("verifier"), QStringLiteral("qq")},
                 QStringLiteral("/dev/null"));
    });
    const double grep = Mediane([&] {
        Commande(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("^2\t"), lexique},
                 "/dev/null");
    });

    Ligne("contrôle d'un mot de 2 lettres", controle, "grep -c '^2<TAB>' lexique", grep, 1.0);
    Ligne("  le même par l'outil « lexique verifier »", controleOutil, "grep -c '^2<TAB>' lexique", grep,
          1.0);
    Ligne("création du lexique depuis la liste", import, "LC_ALL=C sort -u liste", tri, 2.0);
    std::printf("\n(médianes de %d exécutions)\n", Repetitions);
    return 0;
}
