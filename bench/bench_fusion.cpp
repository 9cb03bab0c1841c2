// La fusion de 1 000 mots dans le lexique par « lexique importer » face à « LC_ALL=C sort -m » des deux mêmes
// entrées triées, et le retour en arrière de cette fusion par « lexique revenir » face à « grep -v -x -F -f »
// des mêmes lignes : processus entiers, côte à côte, le lexique remis en place avant chacun.
// Appel : bench_fusion [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
#include "processus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
const QString Outil = QStringLiteral(LEXIQUE_PROGRAMME);

QByteArray Lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile::remove(chemin);
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size() && f.flush();
}
} // namespace

int main(int argc, char *argv[])
{
    const QString liste =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/dict/french");
    QTemporaryDir temporaire;
    const QString dossier = temporaire.filePath(QStringLiteral("commun"));
    QDir().mkpath(dossier);
    const QString lexique = dossier + QStringLiteral("/MotsCroisés.txt");
    const QString journal = dossier + QStringLiteral("/MotsCroisés.log");
    if (!QFile::exists(liste) ||
        LancerProcessus({Outil, QStringLiteral("--dossier"), dossier, QStringLiteral("importer"), liste})
                .code != 0) {
        std::fprintf(stderr, "liste de mots absente ou illisible : %s\n", qPrintable(liste));
        return 2;
    }
    const QByteArray reference = Lire(lexique);

    // 1 000 mots nouveaux répartis dans tout le lexique : un mot sur 300, allongé d'un Q ; la liste pour
    // l'outil, et les mêmes lignes triées pour les repères.
    QByteArrayList nouvelles;
    QByteArray mots;
    const QByteArrayList lignes = reference.split('\n');
    for (qsizetype i = 299; i < lignes.size() && nouvelles.size() < 1000; i += 300) {
        const QByteArray ligne = lignes.at(i).trimmed();
        const QByteArray mot = ligne.mid(ligne.indexOf('\t') + 1) + 'Q';
        mots += mot + '\n';
        nouvelles << QByteArray::number(mot.size()) + '\t' + mot + "\r\n";
    }
    std::sort(nouvelles.begin(), nouvelles.end(), [](const QByteArray &a, const QByteArray &b) {
        const int na = a.left(a.indexOf('\t')).toInt(), nb = b.left(b.indexOf('\t')).toInt();
        return na != nb ? na > nb : a < b;
    });
    const QString listeNouvelle = temporaire.filePath(QStringLiteral("nouveaux.txt"));
    const QString attente = temporaire.filePath(QStringLiteral("attente.txt"));
    const QString copieReference = temporaire.filePath(QStringLiteral("reference.txt"));
    const QString repere = temporaire.filePath(QStringLiteral("repere.txt"));
    Ecrire(listeNouvelle, mots);
    Ecrire(attente, nouvelles.join());
    Ecrire(copieReference, reference);

    const auto remettre = [&] {
        Ecrire(lexique, reference);
        QFile::remove(journal);
    };
    const PaireMesuree fusion =
        Apparier({{Outil, "--dossier", dossier, "importer", listeNouvelle}, {}},
                 {{"sort", "-m", "-o", repere, copieReference, attente}, {"LC_ALL=C"}}, 15, remettre);

    // Le lexique fusionné et son journal, remis avant chaque retour en arrière.
    remettre();
    LancerProcessus({Outil, "--dossier", dossier, "importer", listeNouvelle});
    const QByteArray fusionne = Lire(lexique), journalFusionne = Lire(journal);
    const QString entete = QString::fromUtf8(journalFusionne.left(journalFusionne.indexOf('\r')));
    const QString copieFusionne = temporaire.filePath(QStringLiteral("fusionne.txt"));
    Ecrire(copieFusionne, fusionne);
    const auto remettreFusionne = [&] {
        Ecrire(lexique, fusionne);
        Ecrire(journal, journalFusionne);
    };
    const PaireMesuree retour = Apparier(
        {{Outil, "--dossier", dossier, "revenir", entete}, {}},
        {{"sh", "-c", "exec grep -v -x -F -f \"$0\" \"$1\" >\"$2\"", attente, copieFusionne, repere}, {}}, 15,
        remettreFusionne);

    std::printf("lexique de référence fait de %s ; %lld mots à fusionner\n\n", qPrintable(liste),
                qlonglong(nouvelles.size()));
    LignePaire("fusion de 1 000 mots (lexique importer)", fusion, "LC_ALL=C sort -m lexique attente", 1.5);
    LignePaire("retour en arrière (lexique revenir)", retour, "grep -v -x -F -f attente lexique", 1.5);
    std::printf("\n(processus entiers, lancés en alternance ; médianes de 15 paires ; codes %d et %d)\n",
                fusion.codeNous, retour.codeNous);
    return 0;
}
