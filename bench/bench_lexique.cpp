// L'outil « lexique » face aux outils qu'un verbicruciste scripterait à sa place, chacun lancé en processus
// entier, côte à côte dans la même exécution : la création du lexique face à « sort -u » de la même liste,
// le contrôle d'un mot face à « grep -c -x -F » (sur le lexique de la liste et sur un lexique seize fois
// plus gros), le démarrage face à un programme Qt Core nu, la recherche d'un masque de dix lettres
// inconnues face à « grep -c -P », et la mémoire d'une requête.
// Appel : bench_lexique [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
#include "listeseizefois.h"
#include "processus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
const QString Outil = QStringLiteral(LEXIQUE_PROGRAMME);

QStringList Lexique(const QString &dossier, const QStringList &arguments)
{
    return QStringList{Outil, QStringLiteral("--dossier"), dossier} + arguments;
}

qint64 Lignes(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : 0;
}
} // namespace

int main(int argc, char *argv[])
{
    const QString liste =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/dict/french");
    QTemporaryDir temporaire;
    const QString dossier = temporaire.filePath(QStringLiteral("lexique"));
    const QString dossierSeize = temporaire.filePath(QStringLiteral("seize"));
    const QString dossierImport = temporaire.filePath(QStringLiteral("import"));
    for (const QString &d : {dossier, dossierSeize, dossierImport})
        QDir().mkpath(d);
    const QString listeSeize = temporaire.filePath(QStringLiteral("liste16.txt"));
    if (!QFile::exists(liste) || LancerProcessus(Lexique(dossier, {"importer", liste})).code != 0 ||
        !EcrireListeSeizeFois(liste, listeSeize) ||
        LancerProcessus(Lexique(dossierSeize, {"importer", listeSeize})).code != 0) {
        std::fprintf(stderr, "liste de mots absente ou illisible : %s\n", qPrintable(liste));
        return 2;
    }
    const QString lexique = dossier + QStringLiteral("/MotsCroisés.txt");
    const QString lexiqueSeize = dossierSeize + QStringLiteral("/MotsCroisés.txt");
    std::printf("lexique de %lld lignes fait de %s ; lexique seize fois plus gros : %lld lignes\n\n",
                Lignes(lexique), qPrintable(liste), Lignes(lexiqueSeize));

    constexpr int Tours = 41;
    const auto viderImport = [&] {
        QFile::remove(dossierImport + QStringLiteral("/MotsCroisés.txt"));
        QFile::remove(dossierImport + QStringLiteral("/MotsCroisés.log"));
    };
    const PaireMesuree import = Apparier({Lexique(dossierImport, {"importer", liste}), {}},
                                         {{"sort", "-u", liste}, {}}, 7, viderImport);
    const PaireMesuree importC = Apparier({Lexique(dossierImport, {"importer", liste}), {}},
                                          {{"sort", "-u", liste}, {"LC_ALL=C"}}, 7, viderImport);
    const QString ligneAbsente = QStringLiteral("2\tZU\r");
    const PaireMesuree verifier = Apparier({Lexique(dossier, {"verifier", "zu"}), {}},
                                           {{"grep", "-c", "-x", "-F", ligneAbsente, lexique}, {}}, Tours);
    const PaireMesuree verifierSeize =
        Apparier({Lexique(dossierSeize, {"verifier", "zu"}), {}},
                 {{"grep", "-c", "-x", "-F", ligneAbsente, lexiqueSeize}, {}}, Tours);
    const PaireMesuree version =
        Apparier({{Outil, "--version"}, {}}, {{QStringLiteral(PROGRAMME_NU)}, {}}, Tours * 2);
    const PaireMesuree plancher = Apparier({{QStringLiteral(PROGRAMME_NU)}, {}},
                                           {{"grep", "-c", "-x", "-F", ligneAbsente, lexique}, {}}, Tours);
    const PaireMesuree chercher =
        Apparier({Lexique(dossier, {"chercher", "??????????"}), {}},
                 {{"grep", "-c", "-P", QStringLiteral("^10\t[A-Z]{10}\r?$"), lexique}, {}}, Tours);

    LignePaire("création du lexique depuis la liste", import, "sort -u liste (langue de l'appelant)", 1.0);
    LignePaire("création du lexique depuis la liste", importC, "LC_ALL=C sort -u liste", 1.0);
    LignePaire("lexique verifier zu", verifier, "grep -c -x -F '2<TAB>ZU' lexique", 1.0);
    LignePaire("lexique verifier zu, lexique 16 fois plus gros", verifierSeize,
               "grep -c -x -F '2<TAB>ZU' lexique×16", 0.2);
    LignePaire("lexique --version", version, "programme Qt Core nu", 1.15);
    // Le plancher : ce que coûte le seul démarrage de Qt Core face à grep entier.
    LignePaire("  (plancher : programme Qt Core nu)", plancher, "grep -c -x -F '2<TAB>ZU' lexique", 1.0);
    LignePaire("lexique chercher '??????????'", chercher, "grep -c -P '^10<TAB>[A-Z]{10}<CR>?$'", 0.6);
    const QString lanceur = QStringLiteral(PIC_MEMOIRE);
    const long picVerifier = PicMemoire(lanceur, Lexique(dossier, {"verifier", "zu"}), temporaire.path());
    const long picSeize = PicMemoire(lanceur, Lexique(dossierSeize, {"verifier", "zu"}), temporaire.path());
    const long picChercher =
        PicMemoire(lanceur, Lexique(dossier, {"chercher", "??????????"}), temporaire.path());
    const long picNu = PicMemoire(lanceur, {QStringLiteral(PROGRAMME_NU)}, temporaire.path());
    const long pic = std::max({picVerifier, picSeize, picChercher});
    std::printf("mémoire d'une requête : verifier %.1f Mio, sur le lexique ×16 %.1f Mio, chercher %.1f Mio "
                "(programme Qt Core nu : %.1f Mio ; cible ≤ 11 Mio)%s\n",
                double(picVerifier) / 1024.0, double(picSeize) / 1024.0, double(picChercher) / 1024.0,
                double(picNu) / 1024.0, pic <= 11 * 1024 ? "" : "  ← au-dessus");
    std::printf("\n(processus entiers, lancés en alternance ; médianes de %d paires, 7 pour la création)\n",
                Tours);
    return 0;
}
