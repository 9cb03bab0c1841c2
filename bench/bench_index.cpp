// L'index du lexique face à la lecture du fichier qu'il remplace, sur le lexique de référence : le temps de
// le construire (à part, au lancement), puis le compte d'un masque, par l'index et par la lecture, pour une
// table de masques de tailles et de lettres variées. Appel : bench_index [LISTE_DE_MOTS]
// (par défaut /usr/share/dict/french)
#include "indexlexique.h"
#include "outilsbench.h"
#include "recherchemasque.h"

#include <QFile>

int main(int argc, char *argv[])
{
    QTemporaryDir temporaire;
    QString liste;
    const QString dossier = PreparerLexique(argc, argv, temporaire, liste);
    if (dossier.isEmpty())
        return 2;
    IndexLexique index;
    const double construction = Mediane([&] {
        QFile lexique;
        QString raison;
        OuvrirLexique(lexique, dossier, raison);
        index = IndexLexique();
        index.construire(lexique, 111, raison);
    });
    std::printf("lexique fait de %s : %lld mots ; index construit en %.1f ms (médiane)\n\n",
                qPrintable(liste), index.nombreDeMots(), construction);
    std::printf("%-18s %10s %14s %14s %9s\n", "masque", "mots", "index (µs)", "lecture (µs)", "rapport");
    for (const char *masque : {"  ", "C A ", "   E", "       ", "E     E", "C  A  E", "          ",
                               "A        S", "   E    E  ", "             ", "  Q         X  "}) {
        const QByteArray m(masque);
        qint64 parLIndex = 0, parLaLecture = 0;
        const double tIndex = Mediane([&] { parLIndex = index.compter(m); }) * 1000.0;
        const double tLecture = Mediane([&] {
                                    QFile lexique;
                                    QString raison;
                                    OuvrirLexique(lexique, dossier, raison);
                                    parLaLecture = 0;
                                    ChercherMasque(
                                        lexique, m, [&](QByteArrayView) { ++parLaLecture; }, 111);
                                }) *
                                1000.0;
        if (parLIndex != parLaLecture) {
            std::printf("« %s » : l'index compte %lld mots, la lecture %lld\n", masque, parLIndex,
                        parLaLecture);
            return 1;
        }
        std::printf("%-18s %10lld %14.1f %14.1f %9.0f\n", QByteArray(m).replace(' ', '?').constData(),
                    parLIndex, tIndex, tLecture, tLecture / std::max(tIndex, 0.001));
    }
    std::printf("\n(médianes de %d exécutions ; la lecture ouvre le fichier, comme l'aide à chaque appel)\n",
                Repetitions);
    return 0;
}
