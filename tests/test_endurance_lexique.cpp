// Endurance du lexique : ajouts, fusions et retours tirés au hasard sur un petit lexique, qui reste
// trié, sans doublon et égal à ce qu'on attend après chaque pas.
#include "fichierlexique.h"
#include "lignelexique.h"
#include "noyau/conjugaison.h"
#include "noyau/fusion.h"
#include "reglagesendurance.h"
#include "verroutenu.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {
// Drives the lexicon with a random run of additions, merges and returns on real files in a
// temporary folder, and plays each operation on an in-memory model too. Pending lines gather in
// enAttente; a merge moves the new ones into attendu and records them as a block in journal; a
// return takes a block out of both. A step that reaches the end of the loop compares the files
// with the model byte for byte. One seeded generator feeds every draw, so adding, removing or
// reordering a draw changes the whole sequence for a given seed.
constexpr int OperationsParDefaut = 600;

using Lignes = std::vector<QByteArray>;

// Un bloc du journal tel qu'on l'attend : son en-tête puis ses lignes.
struct Bloc {
    // Held without its line ending, which is added when the expected file is built.
    QByteArray entete;
    // Only the lines the merge really added, in sorted order; empty when it brought nothing new.
    Lignes lignes;
};

// A file that can't be opened reads as empty. There is no text mode, so the CRLF endings reach the
// comparisons unchanged.
QByteArray Lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The last line is terminated too, and an empty list gives zero bytes: two lines « a » and « b »
// become a\r\nb\r\n.
QByteArray EnFichier(const Lignes &lignes)
{
    QByteArray s;
    for (const QByteArray &l : lignes)
        s += l + "\r\n";
    return s;
}

QString EnTexte(const Lignes &lignes)
{
    QStringList l;
    for (const QByteArray &x : lignes)
        l << QString::fromLatin1(x);
    return l.join(QStringLiteral(", "));
}

// Peu de lettres et des mots courts : les mêmes mots reviennent souvent, d'une fusion à l'autre.
QByteArray MotAuHasard(QRandomGenerator &hasard)
{
    static const char lettres[] = "ABCE?";
    const int longueur = 1 + int(hasard.bounded(5));
    QByteArray mot;
    // sizeof counts the final zero: 6 - 1 = 5, so the index runs from 0 to 4 and the terminator is
    // never drawn.
    for (int i = 0; i < longueur; ++i)
        mot += lettres[hasard.bounded(int(sizeof lettres) - 1)];
    return mot;
}

// Ce qu'on tape dans « Mot à ajouter » : un mot avec accents et signes, ou un verbe et son modèle.
QString SaisieAuHasard(QRandomGenerator &hasard)
{
    static const char *const verbes[] = {"jeter/16", "céder/11", "assoir/51", "mourir/30", "payer/6",
                                         "vêtir/32", "finir/3",  "abc/7",     "jeter/x",   "finir/200"};
    static const char *const morceaux[] = {"a", "b", "é", "œ", "-", "'", " ", "ç", "Æ", "€"};
    // One time in three a verb; otherwise one to four pieces, so the input can be as poor as a
    // lone space or hyphen.
    if (hasard.bounded(3) == 0)
        return QString::fromUtf8(verbes[hasard.bounded(int(std::size(verbes)))]);
    QString s;
    const int n = 1 + int(hasard.bounded(4));
    for (int i = 0; i < n; ++i)
        s += QString::fromUtf8(morceaux[hasard.bounded(int(std::size(morceaux)))]);
    return s;
}

// Has to be the order that trier gives attendu: the binary search and the insertions below both
// rely on it.
bool Avant(const QByteArray &a, const QByteArray &b)
{
    return ComparerLignes(a, b) < 0;
}
} // namespace

class TestEnduranceLexique : public QObject {
    Q_OBJECT
private slots:
    void ajoutsFusionsEtRetours();
};

void TestEnduranceLexique::ajoutsFusionsEtRetours()
{
    const quint32 graine = quint32(LireEntier("QUADRI_GRAINE", int(GraineParDefaut)));
    const int total = LireEntier("QUADRI_OPERATIONS", OperationsParDefaut);
    // Printed before the first draw, so even a run that crashes can be replayed. The count only
    // sets the length: the same seed with fewer operations follows the same path.
    qInfo("Endurance du lexique : graine %u, %d opérations (QUADRI_GRAINE=%u pour rejouer)", graine, total,
          graine);
    QRandomGenerator hasard(graine);
    QTemporaryDir temporaire;
    QVERIFY(temporaire.isValid());
    const QString dossier = temporaire.path() + QLatin1Char('/');

    // Le petit lexique de départ.
    Lignes attendu;
    for (int i = 0; i < 20; ++i) {
        const QByteArray mot = MotAuHasard(hasard);
        // A line is the word's length, a tab, then the word: ABC gives 3\tABC.
        attendu.push_back(QByteArray::number(mot.size()) + '\t' + mot);
    }
    // Twenty short draws can repeat a word, while the checks below want strictly increasing lines:
    // this call must leave the list sorted and free of doubles.
    trier(attendu);
    {
        // The inner block closes the file, and so flushes it, before the first operation needs it.
        QFile f(CheminLexique(dossier));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(EnFichier(attendu));
    }
    // Kept in the order of the merges, because a return matches the headers read from the file by
    // their rank.
    std::vector<Bloc> journal;
    Lignes enAttente;
    const QDateTime base(QDate(2026, 12, 20), QTime(21, 5));
    int fusions = 0, ajouts = 0, retours = 0, retoursModifies = 0, lignesRetirees = 0, refusees = 0;
    QStringList derniers;

    // Captures by reference, so the message shows derniers as it stands at the failure; the
    // operation under way is not in it yet. Giving the last two texts to a single arg call keeps a
    // % sign inside them from being taken for a marker.
    const auto echec = [&](int i, const QString &quoi) {
        return QStringLiteral("graine %1, opération %2 : %3\nderniers : %4")
            .arg(graine)
            .arg(i)
            .arg(quoi, derniers.join(QStringLiteral(" | ")))
            .toUtf8();
    };

    QElapsedTimer chrono;
    chrono.start();
    for (int i = 0; i < total; ++i) {
        // 0 to 44 adds, 45 to 74 merges, 75 to 99 returns: 45, 30 and 25 chances in 100.
        const int tirage = int(hasard.bounded(100));
        QString operation;
        if (tirage < 45) {
            // Ajout à la liste en attente, tapé ou tiré.
            if (hasard.bounded(2) == 0) {
                const QString saisie = SaisieAuHasard(hasard);
                const ResultatAjout r = AnalyserAjout(saisie);
                for (const QString &l : r.lignes)
                    enAttente.push_back(l.toUtf8());
                operation = QStringLiteral("ajout « %1 » (%2 lignes)").arg(saisie).arg(r.lignes.size());
            } else {
                const int n = 1 + int(hasard.bounded(6));
                for (int k = 0; k < n; ++k) {
                    const QByteArray mot = MotAuHasard(hasard);
                    enAttente.push_back(QByteArray::number(mot.size()) + '\t' + mot);
                }
                operation = QStringLiteral("ajout de %1 mots tirés").arg(n);
            }
            ++ajouts;
        } else if (tirage < 75) {
            // Une liste qui porte une ligne hors du format (« ? », mot vide non compris) est refusée sans
            // rien écrire ; l'utilisateur ôte ces lignes et fusionne de nouveau.
            if (!VerifierLignes(enAttente).isEmpty()) {
                const QByteArray avant = EnFichier(attendu);
                // The header is one the model never records: if the refused merge wrote it to the
                // journal, the comparison at the end of the step would fail.
                QVERIFY2(!Fusionner(VerrouTenu(dossier), enAttente, "--- refusée ---").erreur.isEmpty(),
                         echec(i, QStringLiteral("liste fautive acceptée")).constData());
                QFile f(CheminLexique(dossier));
                // Opens the file here instead of calling Lire, so that a lexicon that can't be
                // opened fails the check rather than passing for an empty one.
                QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == avant,
                         echec(i, QStringLiteral("lexique touché par une liste refusée")).constData());
                // The list may end up empty; the merge below still runs and is still expected to
                // succeed.
                enAttente.erase(std::remove_if(enAttente.begin(), enAttente.end(),
                                               [](const QByteArray &l) {
                                                   std::int32_t n = 0;
                                                   return !LigneBienFormee(l, false, n);
                                               }),
                                enAttente.end());
                ++refusees;
            }
            // Fusion de la liste : chaque ligne pas encore dans le lexique y entre et va au journal.
            Lignes triees = enAttente;
            // Doubles have to go here: nouvelles is worked out before attendu changes, so a line
            // present twice would be expected twice.
            trier(triees);
            Lignes nouvelles;
            for (const QByteArray &l : triees)
                if (!std::binary_search(attendu.begin(), attendu.end(), l, Avant))
                    nouvelles.push_back(l);
            // Une minute à soi par fusion : chaque bloc a son en-tête.
            const QByteArray entete = EnteteDuJournal(base.addSecs(60 * fusions));
            const ResultatFusion r = Fusionner(VerrouTenu(dossier), triees, entete);
            operation =
                QStringLiteral("fusion %1 de %2 lignes").arg(QString::fromUtf8(entete)).arg(triees.size());
            QVERIFY2(r.erreur.isEmpty(), echec(i, r.erreur).constData());
            QVERIFY2(r.ajoutees == nouvelles, echec(i, QStringLiteral("ajoutées : %1 ; attendues : %2")
                                                           .arg(EnTexte(r.ajoutees), EnTexte(nouvelles)))
                                                  .constData());
            // Inserting before the first greater line keeps attendu sorted, as the next binary
            // search requires.
            for (const QByteArray &l : nouvelles)
                attendu.insert(std::upper_bound(attendu.begin(), attendu.end(), l, Avant), l);
            // Recorded even when nouvelles is empty: a merge that adds nothing still leaves its
            // header in the journal.
            journal.push_back({entete, nouvelles});
            enAttente.clear();
            ++fusions;
        } else {
            // Retour sur un bloc tiré parmi les en-têtes du journal.
            QStringList entetes;
            QString erreur;
            const bool lu = EntetesDuJournal(dossier, entetes, erreur);
            if (!QFile::exists(CheminJournal(dossier))) {
                // With no journal file, the result of the reading is not judged; the model must
                // simply hold no block. Nothing has been written, so the step skips the final
                // checks.
                QVERIFY2(journal.empty(), echec(i, QStringLiteral("le journal a disparu")).constData());
                derniers << QStringLiteral("retour sans journal");
                continue;
            }
            QVERIFY2(lu, echec(i, erreur).constData());
            QVERIFY2(
                qsizetype(journal.size()) == entetes.size(),
                echec(i,
                      QStringLiteral("%1 en-têtes lus, %2 attendus").arg(entetes.size()).arg(journal.size()))
                    .constData());
            // The file can outlive its last block. Leaving here also keeps the draw below from
            // being asked for a number under zero.
            if (entetes.isEmpty()) {
                derniers << QStringLiteral("retour sur un journal vide");
                continue;
            }
            const qsizetype rang = qsizetype(hasard.bounded(int(entetes.size())));
            const QByteArray entete = entetes.at(rang).toUtf8();
            QVERIFY2(entete == journal[std::size_t(rang)].entete,
                     echec(i, QStringLiteral("en-tête %1").arg(rang)).constData());
            Lignes lignes;
            QVERIFY2(LignesDuBloc(dossier, entete, lignes, erreur), echec(i, erreur).constData());
            QVERIFY2(lignes == journal[std::size_t(rang)].lignes,
                     echec(i, QStringLiteral("bloc lu : %1 ; attendu : %2")
                                  .arg(EnTexte(lignes), EnTexte(journal[std::size_t(rang)].lignes)))
                         .constData());
            // Parfois la liste a été retouchée : une ligne d'un autre bloc y est glissée quelque part.
            if (hasard.bounded(5) == 0 && !attendu.empty()) {
                const QByteArray intrus = attendu[std::size_t(hasard.bounded(int(attendu.size())))];
                // The + 1 allows the end of the list as well: three lines give positions 0 to 3,
                // and an empty block only 0.
                lignes.insert(lignes.begin() + qsizetype(hasard.bounded(int(lignes.size()) + 1)), intrus);
                ++retoursModifies;
            }
            // Chaque ligne de la liste, et de tous les blocs de l'en-tête, part, quel que soit son ordre.
            Lignes aRetirer = lignes;
            for (const Bloc &b : journal)
                if (b.entete == entete)
                    aRetirer.insert(aRetirer.end(), b.lignes.begin(), b.lignes.end());
            Lignes reste;
            // Filtering attendu in its own order leaves reste sorted, with no new sort.
            for (const QByteArray &l : attendu)
                if (std::find(aRetirer.begin(), aRetirer.end(), l) == aRetirer.end())
                    reste.push_back(l);
            const ResultatRetour r = Revenir(VerrouTenu(dossier), lignes, entete);
            operation =
                QStringLiteral("retour %1 de %2 lignes").arg(QString::fromUtf8(entete)).arg(lignes.size());
            QVERIFY2(r.erreur.isEmpty() && r.message.isEmpty(), echec(i, r.erreur + r.message).constData());
            // Counts the lines that really leave the lexicon, not the length of the list. If an
            // earlier retouched return already took one of a block's three lines, returning to
            // that block removes two.
            QVERIFY2(r.retirees == qint64(attendu.size() - reste.size()),
                     echec(i, QStringLiteral("%1 lignes dites retirées").arg(r.retirees)).constData());
            lignesRetirees += int(attendu.size() - reste.size());
            attendu = reste;
            // Every block under the header goes, to match the lines gathered above. entete is a
            // copy, so it stays valid while the blocks move.
            journal.erase(std::remove_if(journal.begin(), journal.end(),
                                         [&](const Bloc &b) { return b.entete == entete; }),
                          journal.end());
            ++retours;
        }
        derniers << operation;
        if (derniers.size() > 8)
            derniers.removeFirst();

        // Après chaque pas : trié dans l'ordre du lexique, sans doublon, égal à l'attendu.
        const QByteArray contenu = Lire(CheminLexique(dossier));
        Lignes lues = LignesEnAttente(QString::fromUtf8(contenu));
        // The strict comparison catches a wrong order and a double at once, and names the two
        // lines at fault before the whole files are compared.
        for (std::size_t k = 1; k < lues.size(); ++k)
            QVERIFY2(ComparerLignes(lues[k - 1], lues[k]) < 0,
                     echec(i, QStringLiteral("« %1 » puis « %2 » : pas dans l'ordre ou en double")
                                  .arg(QString::fromLatin1(lues[k - 1]), QString::fromLatin1(lues[k])))
                         .constData());
        QVERIFY2(contenu == EnFichier(attendu),
                 echec(i, QStringLiteral("lexique : %1\nattendu : %2").arg(EnTexte(lues), EnTexte(attendu)))
                     .constData());
        QByteArray journalAttendu;
        for (const Bloc &b : journal)
            journalAttendu += b.entete + "\r\n" + EnFichier(b.lignes);
        // There may be no journal before the first merge. One that vanished while blocks are
        // expected is caught by the next return.
        if (QFile::exists(CheminJournal(dossier)))
            QVERIFY2(Lire(CheminJournal(dossier)) == journalAttendu,
                     echec(i, QStringLiteral("le journal diffère de l'attendu")).constData());
        QVERIFY2(!QFile::exists(CheminTemporaire(dossier)),
                 echec(i, QStringLiteral("MotsCroisés.tmp reste")).constData());
    }
    qInfo("%d ajouts, %d fusions (dont %d d'abord refusées), %d retours (dont %d sur une liste retouchée, %d "
          "lignes retirées) en %lld ms ; %zu lignes à la fin",
          ajouts, fusions, refusees, retours, retoursModifies, lignesRetirees, chrono.elapsed(),
          attendu.size());
    // Guards against a run that passes without having tested much. A very small QUADRI_OPERATIONS
    // fails here: a single operation can't be both a merge and a return.
    QVERIFY(fusions > 0 && retours > 0 && lignesRetirees > 0);
}

// No application object is created: the test handles only files and values, with no window or
// event loop.
QTEST_APPLESS_MAIN(TestEnduranceLexique)
#include "test_endurance_lexique.moc"
