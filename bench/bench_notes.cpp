// La lecture du fichier des notes partagées à ses bornes, par de vrais « lexique » : un million de mots
// notés (le plafond), 60 Mio de lignes valides, 60 Mio de lignes mal faites. Pour chacun, le temps face à
// « LC_ALL=C sort -u » du même fichier (lire et ranger les mêmes lignes), et le pic de mémoire ; puis
// « noter --partage » au plafond (le temps où le verrou des écrivains est tenu) et « remplir ».
#include "processus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
constexpr int Tours = 5;

// Writes n in base 26 on seven letters, A standing for 0, filled from the right: 27 gives AAAAABB.
// Numbers from 0 to 26^7 - 1 give distinct words, in alphabetical order.
QByteArray MotNumero(qint64 n)
{
    QByteArray mot(7, 'A');
    for (int i = 6; i >= 0; --i, n /= 26)
        mot[i] = char('A' + n % 26);
    return mot;
}

// True only if the file opened, took every byte and was flushed; a short write counts as a
// failure.
bool Ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size() && f.flush();
}

struct Cas {
    const char *nom;
    QByteArray contenu;
    double cibleMs; // avant ces bornes : 13 s et 1 Gio par lecture d'un fichier valide proche de 64 Mio
};

// Notre temps, le repère et leur rapport, face à une cible en millisecondes.
void Ligne(const char *quoi, const PaireMesuree &p, double cibleMs)
{
    std::printf(
        "%-40s %8.2f ms | LC_ALL=C sort -u du même fichier %8.2f ms | rapport %.2f | cible ≤ %.0f ms%s\n",
        quoi, p.nous, p.eux, p.rapport, cibleMs, p.nous <= cibleMs ? "" : "  ← au-dessus");
}
} // namespace

int main()
{
    QTemporaryDir temporaire;
    const QString lexique = QStringLiteral(LEXIQUE_PROGRAMME);
    const QString lanceur = QStringLiteral(PIC_MEMOIRE);
    // Kept as NAME=value strings because they serve twice: as the environment of the timed
    // processes and as arguments to env for the memory peaks. They point data and cache into the
    // temporary folder.
    const QStringList variables{
        QStringLiteral("XDG_DATA_HOME=") + temporaire.path() + QStringLiteral("/donnees"),
        QStringLiteral("XDG_CACHE_HOME=") + temporaire.path() + QStringLiteral("/cache")};

    QByteArray plafond, valides, mauvaises;
    // Lines take 15 or 17 bytes, so a million of them make about 15.7 million bytes, which fits in
    // this reservation without reallocating.
    plafond.reserve(16 << 20);
    for (qint64 n = 0; n < 1000000; ++n)
        plafond += MotNumero(n) + (n % 3 ? "\teviter\n" : "\tpreferer\n");
    valides.reserve(60 << 20);
    // 7919 shares no factor with 900000, so each run of 900000 lines visits every word once, out
    // of order. The 3,932,160 lines therefore repeat each word four or five times. As 900000 is
    // even, a repeated word keeps the parity of n and so the same note.
    for (qint64 n = 0; valides.size() < (60 << 20); ++n)
        valides += MotNumero((n * 7919) % 900000) + (n % 2 ? "\tbannir\n" : "\tpreferer\n");
    const QByteArray ligne = "une ligne sans tabulation\n";
    mauvaises.reserve(60 << 20);
    // Tested before appending, so the content never exceeds 60 MiB: 2,419,790 lines of 26 bytes,
    // 20 bytes short of it.
    while (mauvaises.size() + ligne.size() <= (60 << 20))
        mauvaises += ligne;
    // QByteArray shares its data implicitly, so these copies do not duplicate the large buffers.
    const Cas cas[] = {{"un million de mots notés (le plafond)", plafond, 1000},
                       {"60 Mio de lignes valides (900 000 mots)", valides, 2000},
                       {"60 Mio de lignes mal faites", mauvaises, 10000}};

    std::printf("lecture du fichier des notes partagées, processus entiers, médianes de %d paires\n\n",
                Tours);
    int i = 0;
    for (const Cas &c : cas) {
        // The order of cas fixes the folder names: the million-word case must stay first, because
        // the measurements after the loop reuse commun0.
        const QString dossier = temporaire.path() + QStringLiteral("/commun%1/").arg(i++);
        QDir().mkpath(dossier);
        const QString fichier = dossier + QStringLiteral("MotsCroisés.preferences.txt");
        if (!Ecrire(fichier, c.contenu) ||
            !Ecrire(dossier + QStringLiteral("MotsCroisés.txt"), "2\tAB\r\n2\tAC\r\n2\tBD\r\n2\tCD\r\n")) {
            std::fprintf(stderr, "écriture impossible dans %s\n", qPrintable(dossier));
            return 2;
        }
        const QStringList notes{lexique, QStringLiteral("--dossier"), dossier, QStringLiteral("notes")};
        // With sh -c, the argument after the script becomes $0, so the path reaches sort quoted,
        // without being spliced into the script.
        const PaireMesuree p = Apparier({notes, variables},
                                        {{QStringLiteral("sh"), QStringLiteral("-c"),
                                          QStringLiteral("LC_ALL=C sort -u \"$0\" > /dev/null"), fichier},
                                         {}},
                                        Tours);
        // env sets the variables and then replaces itself with lexique, so the same command is
        // measured here as in the timings.
        const long pic =
            PicMemoire(lanceur, QStringList{QStringLiteral("env")} + variables + notes, temporaire.path());
        std::printf("%s (%.1f Mio)\n", c.nom, double(c.contenu.size()) / (1 << 20));
        Ligne("  lexique notes", p, c.cibleMs);
        // The peak is handled in KiB: divided by 1024 for display, compared with 200 × 1024 for
        // the target.
        std::printf("  sortie %d ; pic de mémoire %.1f Mio (cible ≤ 200 Mio)%s\n", p.codeNous,
                    double(pic) / 1024.0, pic <= 200 * 1024 ? "" : "  ← au-dessus");
    }

    // Au plafond : noter un mot déjà noté relit, change et réécrit tout le fichier sous le verrou.
    const QString dossier = temporaire.path() + QStringLiteral("/commun0/");
    // Word 12345 is AAAASGV, which the file already holds as preferer since 12345 is divisible by
    // 3. Noting it bannir therefore changes an existing entry instead of adding a word beyond the
    // million.
    const QStringList noter{lexique,
                            QStringLiteral("--dossier"),
                            dossier,
                            QStringLiteral("noter"),
                            QString::fromLatin1(MotNumero(12345)),
                            QStringLiteral("bannir"),
                            QStringLiteral("--partage")};
    const PaireMesuree n = Apparier(
        {noter, variables},
        {{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("LC_ALL=C sort -u \"$0\" > /dev/null"),
          dossier + QStringLiteral("MotsCroisés.preferences.txt")},
         {}},
        Tours);
    const long picNoter =
        PicMemoire(lanceur, QStringList{QStringLiteral("env")} + variables + noter, temporaire.path());
    std::printf("\nau plafond\n");
    Ligne("  lexique noter --partage (verrou tenu)", n, 1000);
    std::printf("  sortie %d ; pic de mémoire %.1f Mio (cible ≤ 200 Mio)%s\n", n.codeNous,
                double(picNoter) / 1024.0, picNoter <= 200 * 1024 ? "" : "  ← au-dessus");
    // An empty 2 × 2 grid, which the four words of the small lexicon can fill: AB over CD reads AC
    // and BD downwards. With so little to search, the cost of the large notes file dominates.
    Ecrire(dossier + QStringLiteral("g.qdo"),
           "NbLigs=2\r\nNbCols=2\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n"
           "tempMG=80\r\ntempMH=40\r\nChifLigs=2\r\nChifCols=1\r\n , , , \r\n");
    const QStringList remplir{lexique,
                              QStringLiteral("--dossier"),
                              dossier,
                              QStringLiteral("remplir"),
                              dossier + QStringLiteral("g.qdo"),
                              QStringLiteral("--sortie"),
                              temporaire.path() + QStringLiteral("/r.qdo")};
    const PaireMesuree r = Apparier(
        {remplir, variables},
        {{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("LC_ALL=C sort -u \"$0\" > /dev/null"),
          dossier + QStringLiteral("MotsCroisés.preferences.txt")},
         {}},
        Tours);
    const long picRemplir =
        PicMemoire(lanceur, QStringList{QStringLiteral("env")} + variables + remplir, temporaire.path());
    Ligne("  lexique remplir (grille 2 × 2)", r, 1000);
    std::printf("  sortie %d ; pic de mémoire %.1f Mio (cible ≤ 200 Mio)%s\n", r.codeNous,
                double(picRemplir) / 1024.0, picRemplir <= 200 * 1024 ? "" : "  ← au-dessus");
    // A missed target is only marked in the printed line; the exit code stays 0.
    return 0;
}
