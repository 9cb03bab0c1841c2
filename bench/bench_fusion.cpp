// La fusion de 1 000 lignes en attente dans le lexique face à « LC_ALL=C sort -m » des deux mêmes entrées
// triées, et le retour en arrière de cette fusion face à « grep -v -x -F -f » des mêmes lignes. Appel :
// bench_fusion [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
#include "dossierpartage.h"
#include "noyau/fusion.h"
#include "outilsbench.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir temporaire;
    QString liste;
    const QString dossier = PreparerLexique(argc, argv, temporaire, liste);
    if (dossier.isEmpty())
        return 2;
    const QString lexique = CheminLexique(dossier);
    const QString reference = dossier + QStringLiteral("reference.txt");
    QFile::copy(lexique, reference);

    // 1 000 mots nouveaux répartis dans tout le lexique : un mot sur 300, allongé d'un Q.
    std::vector<QByteArray> nouvelles;
    {
        QFile f(lexique);
        f.open(QIODevice::ReadOnly);
        LecteurLignes lecteur(f);
        QByteArrayView ligne;
        while (lecteur.suivante(ligne) && nouvelles.size() < 1000)
            if (lecteur.numero() % 300 == 0) {
                const QByteArray mot = IsolerMot(ligne).toByteArray() + "Q";
                nouvelles.push_back(QByteArray::number(mot.size()) + '\t' + mot);
            }
    }
    trier(nouvelles);
    const QString attente = dossier + QStringLiteral("attente.txt");
    {
        QFile f(attente);
        f.open(QIODevice::WriteOnly);
        for (const QByteArray &l : nouvelles)
            f.write(l + "\r\n");
    }
    const auto remettre = [&] {
        QFile::remove(lexique);
        QFile::remove(CheminJournal(dossier));
        QFile::copy(reference, lexique);
    };
    const QByteArray entete = "--- 20/12/2026, 12:00 ---";

    // Chaque mesure prend le verrou des écrivains, comme le fait vocabulon.
    const auto fusionner = [&] {
        VerrouEcriture verrou(dossier);
        verrou.essayer();
        Fusionner(verrou, nouvelles, entete);
    };
    const double fusion = Mediane(fusionner, remettre);
    // Les repères écrivent eux aussi leur résultat dans un fichier du même dossier.
    const QString sortieRepere = dossier + QStringLiteral("repere.txt");
    const double fusionRepere = Mediane([&] {
        Commande(QStringLiteral("sort"), {"-m", "-o", sortieRepere, reference, attente}, true);
    });

    const QString fusionne = dossier + QStringLiteral("fusionne.txt");
    remettre();
    fusionner();
    QFile::copy(lexique, fusionne);
    const QByteArray journal = [&] {
        QFile f(CheminJournal(dossier));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const auto remettreFusionne = [&] {
        QFile::remove(lexique);
        QFile::copy(fusionne, lexique);
        QFile j(CheminJournal(dossier));
        j.open(QIODevice::WriteOnly);
        j.write(journal);
    };
    const double retour = Mediane(
        [&] {
            VerrouEcriture verrou(dossier);
            verrou.essayer();
            Revenir(verrou, nouvelles, entete);
        },
        remettreFusionne);
    const double retourRepere = Mediane([&] {
        Commande(QStringLiteral("grep"), {"-v", "-x", "-F", "-f", attente, fusionne}, false, sortieRepere);
    });

    std::printf("lexique de référence fait de %s ; %zu lignes en attente\n\n", qPrintable(liste),
                nouvelles.size());
    Ligne("fusion de 1 000 lignes dans le lexique", fusion, "LC_ALL=C sort -m lexique attente", fusionRepere,
          1.0);
    Ligne("retour en arrière de cette fusion", retour, "grep -v -x -F -f attente lexique", retourRepere, 1.0);
    std::printf("\n(médianes de %d exécutions)\n", Repetitions);
    return 0;
}
