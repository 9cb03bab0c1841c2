// Le lexique commun sous plusieurs écrivains à la fois, avec de vrais programmes « lexique » lancés ensemble
// : chaque tour finit sur l'union exacte et un journal exact, chacun dit vrai. Aussi : un nom planté par un
// autre membre du groupe n'est jamais suivi, un écrivain tué ne bloque personne, et deux utilisateurs à
// l'umask 022 travaillent l'un après l'autre sans refus, deux membres qui importent ensemble sur un dossier
// neuf ne se refusent jamais, et un écrivain tué pendant qu'il crée ses fichiers ne laisse rien que le groupe
// ne puisse ouvrir. QUADRI_TOURS_FUSIONS, QUADRI_TOURS_RETOURS et QUADRI_TOURS_DOSSIER_NEUF allongent les
// courses (tests/torture/concurrence.sh).
#include "dossierpartage.h"
#include "fichierlexique.h"
#include "fichiersessai.h"
#include "outillexique.h"
#include "programmeessai.h"
#include "reglagesendurance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <set>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
using Mots = std::set<QByteArray>;

// Une ligne du lexique dans l'ordre du lexique : les plus longs d'abord, puis par octets.
struct OrdreDuLexique {
    // Size decides first, and bytes break the tie, so CHIEN comes before CHAT, and CHAT before
    // RUE. Two equal words compare false both ways, as std::sort requires.
    bool operator()(const QByteArray &a, const QByteArray &b) const
    {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    }
};

// Builds the exact bytes the tests expect on disk: {CHAT, RUE} becomes "4\tCHAT\r\n3\tRUE\r\n".
// Comparing a file with this result checks the words, their order, the lengths and the line ends
// at once.
QByteArray EnLexique(const Mots &mots)
{
    std::vector<QByteArray> tries(mots.begin(), mots.end());
    // A Mots set iterates in plain byte order, which would put CHAT before CHIEN, so the words are
    // sorted again by length.
    std::sort(tries.begin(), tries.end(), OrdreDuLexique());
    QByteArray contenu;
    for (const QByteArray &m : tries)
        contenu += QByteArray::number(m.size()) + '\t' + m + "\r\n";
    return contenu;
}

// Goes from file bytes back to words, for tests that care about content alone. Lengths, order and
// duplicates are lost here, so an equal result says nothing about them.
Mots MotsDuLexique(const QByteArray &lexique)
{
    Mots mots;
    for (QByteArray ligne : lexique.split('\n')) {
        // Splitting on '\n' leaves the '\r' at the end of each line; trimming removes it,
        // otherwise it would become part of the word.
        ligne = ligne.trimmed();
        // A line without a tab is skipped, which also drops the empty piece that follows the last
        // line end.
        if (const qsizetype tab = ligne.indexOf('\t'); tab >= 0)
            mots.insert(ligne.mid(tab + 1));
    }
    return mots;
}

// The words go out in lower case while the expected lexicon holds capitals, so each import also
// tests the program's change of case.
QByteArray EnListe(const Mots &mots)
{
    QByteArray contenu;
    for (const QByteArray &m : mots)
        contenu += m.toLower() + '\n';
    return contenu;
}

// Words present in both sets count once, so sizes do not add up unless the sets are disjoint.
Mots Union(const Mots &a, const Mots &b)
{
    Mots u = a;
    u.insert(b.begin(), b.end());
    return u;
}

Mots Sauf(const Mots &a, const Mots &b)
{
    Mots d;
    // set_difference needs both ranges sorted by the same order; two Mots sets satisfy that by
    // construction.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(d, d.end()));
    return d;
}

// Des mots tirés, tous différents, qu'aucun autre tirage de la même graine ne redonne.
Mots Tirer(QRandomGenerator &hasard, int nombre, const Mots &exclus = {})
{
    // The set absorbs a word drawn twice, and the loop goes on until it holds the requested number
    // of distinct words. Only exclus keeps out words from earlier draws: a caller that needs
    // disjoint lists passes the union of what it already uses.
    Mots mots;
    while (int(mots.size()) < nombre) {
        // bounded(8) gives 0 to 7, so words are 3 to 10 letters long.
        QByteArray mot(3 + int(hasard.bounded(8)), 'A');
        for (char &c : mot)
            c = char('A' + hasard.bounded(26));
        if (!exclus.count(mot))
            mots.insert(mot);
    }
    return mots;
}

// Le journal en blocs : chaque en-tête et ses lignes, dans l'ordre.
struct Bloc {
    // The header is stored without its '\r', so it can be handed back as is to the "revenir"
    // command.
    QByteArray entete;
    Mots mots;
    // Keeps the lines as written, with their order and any duplicates, which the mots set cannot
    // show.
    std::vector<QByteArray> lignes;
};
// Cuts the journal at each line starting with "---"; the lines that follow belong to that header.
// With "--- 01/01/2020, 10:00 ---\r\n3\tVIN\r\n" the result is one block with the line "3\tVIN"
// and the word VIN. Two identical headers still give two blocks, and lines before the first header
// are dropped.
std::vector<Bloc> Blocs(const QByteArray &journal)
{
    std::vector<Bloc> blocs;
    for (QByteArray ligne : journal.split('\n')) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.startsWith("---"))
            blocs.push_back({ligne, {}, {}});
        else if (!ligne.isEmpty() && !blocs.empty()) {
            blocs.back().lignes.push_back(ligne);
            // Without a tab, indexOf gives -1 and mid(0) takes the whole line as the word, so a
            // line cut short before its tab does not get lost.
            blocs.back().mots.insert(ligne.mid(ligne.indexOf('\t') + 1));
        }
    }
    return blocs;
}

// Order is strict: two equal neighbours fail too, so this also catches a word noted twice in a
// row. A block of zero or one line passes.
bool EnOrdre(const std::vector<QByteArray> &lignes)
{
    for (std::size_t i = 1; i < lignes.size(); ++i)
        if (ComparerLignes(lignes[i - 1], lignes[i]) >= 0)
            return false;
    return true;
}

// Reads the count the program announces, so it can be compared with what the journal really holds.
// A missing phrase gives -1, which no block size can equal.
qint64 LignesAjoutees(const QString &sortie)
{
    const qsizetype i = sortie.indexOf(QStringLiteral("lignes ajoutées : "));
    // 18 is the length of the searched phrase with its final space; the text up to the next space
    // is then the number.
    return i < 0 ? -1 : sortie.mid(i + 18).section(QLatin1Char(' '), 0, 0).toLongLong();
}

// Ce programme de test lui-même, appelé avec « --tenir-verrou DOSSIER » : il prend le verrou, le dit, et
// attend d'être tué.
int TenirVerrou(const char *dossier)
{
    // The lock lives as long as this object, so it must stay in scope during the sleep.
    VerrouEcriture verrou(QString::fromLocal8Bit(dossier));
    // On failure nothing is printed, so the parent test fails on its missing "tenu" line and does
    // not go on to kill a process that held nothing.
    if (verrou.attendre(10000) != VerrouEcriture::Etat::Tenu)
        return 2;
    std::fputs("tenu\n", stdout);
    // Output to a pipe is buffered: without this flush the word would stay here during the sleep
    // and the parent would wait in vain.
    std::fflush(stdout);
    ::sleep(600);
    return 0;
}
} // namespace

// QTest runs the private slots in the order declared: initTestCase once, then init before each
// test and before each row of a _data table. Tests therefore share base_, root_ and groupe_, but
// each starts with its own directory and its own copy of the program.
class TestConcurrence : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void deuxFusionsEnMemeTemps();
    void fusionEtRetourEnMemeTemps();
    void ecrivainQuiAttendPuisRenonce();
    void ecrivainTueNeBloquePersonne();
    void ecrivainsTuesEnCoursDeRoute();
    void sixImportsPuisUnRetour();
    void nomPlante_data();
    void nomPlante();
    void deuxUtilisateursUmask022();
    void deuxMembresSurUnDossierNeuf_data();
    void deuxMembresSurUnDossierNeuf();
    void ecrivainTueAvantLesDroits_data();
    void ecrivainTueAvantLesDroits();
    void verrouDUnAutreSansLeGroupe();

private:
    // Taking another uid needs root, the users group and the setpriv tool together; tests that
    // launch programs under two uids skip themselves when one is absent.
    bool deuxUidPossibles() const
    {
        return root_ && groupe_ >= 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
    }
    void nouveauDossierCommun();
    QString programme() const { return programme_; }
    // The path ends with a slash, and callers append file names to it directly.
    QString commun() const { return racine_->path() + QStringLiteral("/commun/"); }
    // Lists and private files go beside the common directory and not inside it, so they do not mix
    // with the files whose rights are checked there.
    QString fichier(const QString &nom) const { return racine_->path() + QLatin1Char('/') + nom; }

    // Replaced at each init; dropping the old object deletes the previous directory with all it
    // holds.
    std::unique_ptr<QTemporaryDir> racine_;
    QString programme_;
    bool root_ = false;
    int groupe_ = -1; // le groupe « users », quand on est root
    // Filled once in initTestCase and only read afterwards, since several tests use it as the
    // lexicon to return to.
    Mots base_;
};

void TestConcurrence::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("processus, droits et uid POSIX");
#endif
    root_ = ::geteuid() == 0;
    // getgrnam gives null when the group does not exist; groupe_ then keeps -1 and the tests with
    // two users are skipped.
    if (const group *g = ::getgrnam("users"))
        groupe_ = int(g->gr_gid);
    // Each test that draws words seeds its own generator with a different offset, so its words do
    // not depend on which other tests ran before it.
    QRandomGenerator hasard(GraineParDefaut);
    // Un lexique assez grand pour que deux écrivains se chevauchent.
    base_ = Tirer(hasard, 60000);
}

// Sets up everything a test touches. A failed check here keeps QTest from running the test itself,
// so tests can rely on the directory, its rights and the copied program. The umask is inherited by
// the programs launched afterwards unless another is requested for them.
void TestConcurrence::init()
{
    ::umask(022);
    // Le dossier commun tel que le paquet le fait : 2775, groupe users ; les autres uid doivent pouvoir y
    // descendre et lancer une copie du programme.
    racine_ =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quadri-concurrence-XXXXXX"));
    QVERIFY(racine_->isValid());
    // QTemporaryDir makes a directory that its owner alone can enter; 0755 lets the other uids
    // pass through it.
    QVERIFY(::chmod(QFile::encodeName(racine_->path()).constData(), 0755) == 0);
    QVERIFY(QDir().mkpath(commun()));
    if (root_ && groupe_ >= 0)
        QVERIFY(::chown(QFile::encodeName(commun()).constData(), 0, gid_t(groupe_)) == 0);
    // The umask took the group's write bit away when the directory was made, so the mode is set
    // explicitly. The leading 2 is the setgid bit: files created inside take the directory's
    // group.
    QVERIFY(::chmod(QFile::encodeName(commun()).constData(), 02775) == 0);
    programme_ = fichier(QStringLiteral("lexique"));
    QVERIFY(CopierLOutil(racine_->path()));
}

// Launches two imports together on the same lexicon and compares the result with the exact union,
// whichever finished first. A lost update would show as missing words, a mixed journal as a wrong
// block count or a wrong set.
void TestConcurrence::deuxFusionsEnMemeTemps()
{
    const int tours = LireEntier("QUADRI_TOURS_FUSIONS", 4);
    QRandomGenerator hasard(GraineParDefaut + 1);
    int attentes = 0;
    for (int tour = 0; tour < tours; ++tour) {
        // Deux listes différentes : des mots à chacune, des mots communs aux deux, des mots déjà là.
        const Mots communs = Tirer(hasard, 50, base_);
        // A slice of 100 words already in the lexicon, different at each round: round 3 takes
        // words 3000 to 3099. The 60000 words of base_ cover up to 60 rounds.
        const Mots deja(std::next(base_.begin(), 1000 * tour), std::next(base_.begin(), 1000 * tour + 100));
        Mots a = Union(Union(Tirer(hasard, 400, Union(base_, communs)), communs), deja);
        // The draw also excludes a, so the 400 words proper to each list really are disjoint. With
        // the 50 common ones, a round adds 850 words: one import notes 450 of them and the other
        // 400, the 100 old ones being noted by neither.
        Mots b = Union(Union(Tirer(hasard, 400, Union(Union(base_, communs), a)), communs), deja);
        Ecrire(CheminLexique(commun()), EnLexique(base_));
        // Starting each round without a journal is what makes the count of exactly two blocks
        // below meaningful.
        QFile::remove(CheminJournal(commun()));
        Ecrire(fichier("a.txt"), EnListe(a));
        Ecrire(fichier("b.txt"), EnListe(b));

        Programme pa, pb;
        // Both programs are started before either is waited for; waiting in between would put them
        // one after the other and test nothing.
        pa.lancer(programme(), {"--dossier", commun(), "importer", fichier("a.txt")});
        pb.lancer(programme(), {"--dossier", commun(), "importer", fichier("b.txt")});
        QVERIFY(pa.attendre() && pb.attendre());
        const QString tourDit = QStringLiteral("tour %1\n%2\n%3").arg(tour).arg(pa.dit(), pb.dit());
        QVERIFY2(pa.code == 0 && pb.code == 0, qPrintable(tourDit));
        // Counted for the final report only. Whether the two overlap depends on timing, so a round
        // where nobody waited is not a failure.
        attentes += int(pa.erreurs.contains(MessageAttenteVerrou())) +
                    int(pb.erreurs.contains(MessageAttenteVerrou()));

        QVERIFY2(Lire(CheminLexique(commun())) == EnLexique(Union(base_, Union(a, b))), qPrintable(tourDit));
        const std::vector<Bloc> blocs = Blocs(Lire(CheminJournal(commun())));
        QVERIFY2(blocs.size() == 2, qPrintable(tourDit));
        // The journal does not say which list a block came from, and either import may be first. A
        // word found in a alone serves as witness: the block that holds it is a's.
        const Bloc &ba = blocs[0].mots.count(*Sauf(a, Union(b, base_)).begin()) ? blocs[0] : blocs[1];
        // Addresses are compared, not contents, to take whichever of the two blocks ba is not.
        const Bloc &bb = &ba == &blocs[0] ? blocs[1] : blocs[0];
        // Chaque bloc ne tient que ses mots vraiment nouveaux, triés ; à eux deux, tous ; les mots communs
        // aux deux listes vont tous à la première fusion faite.
        QVERIFY2(Sauf(ba.mots, a).empty() && Sauf(bb.mots, b).empty(), qPrintable(tourDit));
        QVERIFY2(Union(ba.mots, bb.mots) == Sauf(Union(a, b), base_), qPrintable(tourDit));
        // The union was just shown to be right; equal sizes add that the two blocks share no word,
        // so no common word was noted twice.
        QVERIFY2(ba.mots.size() + bb.mots.size() == Sauf(Union(a, b), base_).size(), qPrintable(tourDit));
        // One of the two blocks must hold all 50 common words. A split would mean that the two
        // imports had interleaved.
        QVERIFY2(Sauf(communs, ba.mots).empty() || Sauf(communs, bb.mots).empty(), qPrintable(tourDit));
        QVERIFY2(EnOrdre(ba.lignes) && EnOrdre(bb.lignes), qPrintable(tourDit));
        QVERIFY(ba.entete.startsWith("--- ") && bb.entete.endsWith(" ---"));
        // Ce que chacun dit est ce qu'il a fait.
        QCOMPARE(LignesAjoutees(pa.sortie), qint64(ba.lignes.size()));
        QCOMPARE(LignesAjoutees(pb.sortie), qint64(bb.lignes.size()));
        QVERIFY(!QFile::exists(CheminTemporaire(commun())));
    }
    qInfo("%d tours de deux fusions simultanées, %d écrivains ont dû attendre l'autre", tours, attentes);
}

// Runs an import and an undo at the same time. Their words are disjoint, so both orders must end
// on base_ plus the new words, with only the new block left in the journal.
void TestConcurrence::fusionEtRetourEnMemeTemps()
{
    const int tours = LireEntier("QUADRI_TOURS_RETOURS", 3);
    QRandomGenerator hasard(GraineParDefaut + 2);
    const QByteArray ancien = "--- 01/01/2020, 10:00 ---";
    int attentes = 0;
    for (int tour = 0; tour < tours; ++tour) {
        // Une ancienne fusion à reprendre pendant qu'une autre liste entre.
        const Mots repris = Tirer(hasard, 300, base_);
        // Excluding repris matters: a word both undone and imported would make the result depend
        // on who went first.
        const Mots nouveaux = Tirer(hasard, 400, Union(base_, repris));
        Ecrire(CheminLexique(commun()), EnLexique(Union(base_, repris)));
        // Journal lines have the same form as lexicon lines, so EnLexique also serves to write the
        // body of the old block.
        Ecrire(CheminJournal(commun()), ancien + "\r\n" + EnLexique(repris));
        Ecrire(fichier("n.txt"), EnListe(nouveaux));

        Programme fusion, retour;
        fusion.lancer(programme(), {"--dossier", commun(), "importer", fichier("n.txt")});
        retour.lancer(programme(), {"--dossier", commun(), "revenir", QString::fromLatin1(ancien)});
        QVERIFY(fusion.attendre() && retour.attendre());
        const QString tourDit = QStringLiteral("tour %1\n%2\n%3").arg(tour).arg(fusion.dit(), retour.dit());
        QVERIFY2(fusion.code == 0 && retour.code == 0, qPrintable(tourDit));
        attentes += int(fusion.erreurs.contains(MessageAttenteVerrou())) +
                    int(retour.erreurs.contains(MessageAttenteVerrou()));
        // All 300 words must be reported as removed, whether the import came before or after.
        QVERIFY2(retour.sortie.contains(QStringLiteral("%1 mots retirés du lexique").arg(repris.size())),
                 qPrintable(tourDit));

        QVERIFY2(Lire(CheminLexique(commun())) == EnLexique(Union(base_, nouveaux)), qPrintable(tourDit));
        const std::vector<Bloc> blocs = Blocs(Lire(CheminJournal(commun())));
        QVERIFY2(blocs.size() == 1 && blocs[0].mots == nouveaux && EnOrdre(blocs[0].lignes),
                 qPrintable(tourDit));
        QCOMPARE(LignesAjoutees(fusion.sortie), qint64(nouveaux.size()));
        QVERIFY(!QFile::exists(CheminTemporaire(commun())));
    }
    qInfo("%d tours d'une fusion et d'un retour simultanés, %d écrivains ont dû attendre l'autre", tours,
          attentes);
}

// The test process itself holds the lock until the end of the function, so the program cannot get
// it within its allowed wait. It must say that it waits, give up with code 2 and leave the files
// as they were.
void TestConcurrence::ecrivainQuiAttendPuisRenonce()
{
    const QByteArray lexique = EnLexique({"CHAT", "RUE"});
    Ecrire(CheminLexique(commun()), lexique);
    Ecrire(fichier("l.txt"), "chien\n");
    VerrouEcriture autre(commun());
    QCOMPARE(autre.essayer(), VerrouEcriture::Etat::Tenu);
    Programme p;
    p.lancer(programme(), {"--attente", "1", "--dossier", commun(), "importer", fichier("l.txt")});
    QVERIFY(p.attendre());
    QCOMPARE(p.code, 2);
    QVERIFY2(p.erreurs.contains(MessageAttenteVerrou()) &&
                 p.erreurs.contains(QStringLiteral("rien n'a été écrit")),
             qPrintable(p.dit()));
    QCOMPARE(Lire(CheminLexique(commun())), lexique);
    // The journal did not exist beforehand, so its absence shows that the program gave up before
    // noting anything.
    QVERIFY(!QFile::exists(CheminJournal(commun())));
}

// Kills a process that holds the lock, then checks that an import goes through at once, even with
// a half-written temporary file left in the directory.
void TestConcurrence::ecrivainTueNeBloquePersonne()
{
    Ecrire(CheminLexique(commun()), EnLexique({"CHAT", "RUE"}));
    // Ce que laisse une fusion tuée : son fichier temporaire, à moitié écrit.
    Ecrire(CheminTemporaire(commun()), "4\tCHAT\r\n3\tR");
    Ecrire(fichier("l.txt"), "chien\n");
    QProcess teneur;
    // The holder is this same test executable, which main sends to TenirVerrou when it sees this
    // argument.
    teneur.start(QCoreApplication::applicationFilePath(), {"--tenir-verrou", commun()});
    // Waiting for the holder's word guarantees that it has the lock before it is killed; killing
    // it earlier would prove nothing.
    QVERIFY(teneur.waitForReadyRead(30000));
    QCOMPARE(teneur.readLine(), QByteArray("tenu\n"));
    // On Unix this is SIGKILL: no destructor runs in the holder, so the release cannot come from
    // its own cleanup.
    teneur.kill();
    QVERIFY(teneur.waitForFinished());
    // Le verrou est tombé avec lui ; le reste du temporaire ne gêne pas.
    Programme p;
    p.lancer(programme(), {"--attente", "5", "--dossier", commun(), "importer", fichier("l.txt")});
    QVERIFY(p.attendre());
    // The waiting message must be absent as well: success after a wait would mean the lock had
    // outlived its holder for a time.
    QVERIFY2(p.code == 0 && !p.erreurs.contains(MessageAttenteVerrou()), qPrintable(p.dit()));
    QCOMPARE(Lire(CheminLexique(commun())), EnLexique({"CHIEN", "CHAT", "RUE"}));
    QVERIFY(!QFile::exists(CheminTemporaire(commun())));
}

void TestConcurrence::ecrivainsTuesEnCoursDeRoute()
{
    // Des imports tués n'importe quand : le lexique est toujours entier (l'ancien ou le nouveau), chaque mot
    // ajouté reste noté au journal, chaque en-tête commence sa ligne, et tout se reprend à la fin.
    const int tours = LireEntier("QUADRI_TOURS_TUES", 6);
    QRandomGenerator hasard(GraineParDefaut + 4);
    Ecrire(CheminLexique(commun()), EnLexique(base_));
    QFile::remove(CheminJournal(commun()));
    // Tracks the words the lexicon should hold now, and grows only when an import is seen to have
    // taken effect.
    Mots deja = base_;
    // La durée d'un import entier, mesurée ici : les coups tombent au hasard dans cette durée.
    qint64 duree = 0;
    {
        // This first import runs to its end to give the time range for the kills, and its words
        // then count as present.
        const Mots liste = Tirer(hasard, 2000, deja);
        Ecrire(fichier("t.txt"), EnListe(liste));
        QElapsedTimer chrono;
        chrono.start();
        Programme p;
        p.lancer(programme(), {"--dossier", commun(), "importer", fichier("t.txt")});
        QVERIFY(p.attendre() && p.code == 0);
        duree = chrono.elapsed();
        deja = Union(deja, liste);
    }
    int tues = 0, faits = 0, coupes = 0;
    for (int tour = 0; tour < tours; ++tour) {
        const Mots liste = Tirer(hasard, 2000, deja);
        Ecrire(fichier("t.txt"), EnListe(liste));
        Programme p;
        p.lancer(programme(), {"--dossier", commun(), "importer", fichier("t.txt")});
        // The random delay must begin with a running process, otherwise part of it would be spent
        // before the program even exists.
        QVERIFY(p.processus.waitForStarted());
        // Adding 1 makes the upper bound inclusive: the delay goes from 0 to the full measured
        // duration.
        QTest::qWait(int(hasard.bounded(int(duree) + 1)));
        // Read just before the kill, so an import that had already ended by itself is not counted
        // as killed.
        tues += int(p.processus.state() == QProcess::Running);
        p.processus.kill();
        p.attendre();
        const QByteArray lexique = Lire(CheminLexique(commun()));
        // Either outcome is accepted, since the kill may land before or after the new lexicon is
        // put in place. Any third content, such as a truncated file, fails the next check.
        const bool fait = lexique == EnLexique(Union(deja, liste));
        QVERIFY2(fait || lexique == EnLexique(deja),
                 qPrintable(QStringLiteral("tour %1 : lexique ni ancien ni "
                                           "nouveau")
                                .arg(tour)));
        if (fait)
            deja = Union(deja, liste);
        faits += int(fait);
        const QByteArray journalApres = Lire(CheminJournal(commun()));
        // A journal that does not end with a line end was cut in the middle of a line. This is
        // counted for the report, not refused.
        coupes += int(!journalApres.isEmpty() && journalApres != "(absent)" && !journalApres.endsWith('\n'));
        Mots notes;
        for (const Bloc &b : Blocs(Lire(CheminJournal(commun()))))
            notes = Union(notes, b.mots);
        // The check goes one way only: each added word must be noted, but the journal may note
        // words that never reached the lexicon, as when a kill falls between the two writes.
        QVERIFY2(Sauf(Sauf(deja, base_), notes).empty(),
                 qPrintable(QStringLiteral("tour %1 : mot sans trace").arg(tour)));
    }
    // Une fusion complète derrière : son en-tête a sa propre ligne, même après une ligne coupée.
    Ecrire(fichier("t.txt"), "chien\n");
    Programme p;
    p.lancer(programme(), {"--dossier", commun(), "importer", fichier("t.txt")});
    QVERIFY(p.attendre());
    QVERIFY2(p.code == 0, qPrintable(p.dit()));
    const QByteArray journal = Lire(CheminJournal(commun()));
    // A header stuck to the end of a cut line, as in "5\tCHI--- 01/01/2020", would contain the
    // dashes without starting with them.
    for (const QByteArray &ligne : journal.split('\n'))
        QVERIFY2(ligne.startsWith("---") || !ligne.contains("---"), ligne.constData());
    // Chaque fusion se reprend : le lexique revient à son départ.
    Programme liste;
    liste.lancer(programme(), {"--dossier", commun(), "journal"});
    QVERIFY(liste.attendre());
    // Each line printed by "journal" is given back unchanged to "revenir".
    for (const QString &entete : liste.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        Programme retour;
        retour.lancer(programme(), {"--dossier", commun(), "revenir", entete});
        QVERIFY(retour.attendre());
        // Code 1 is accepted along with 0 for a single undo; the comparison of the lexicon after
        // the loop is what decides.
        QVERIFY2(retour.code == 0 || retour.code == 1, qPrintable(retour.dit()));
    }
    QVERIFY(Lire(CheminLexique(commun())) == EnLexique(base_));
    qInfo("%d imports sur %d tués en cours de route (un import entier : %lld ms) : %d l'ont été après la "
          "mise en "
          "place du lexique, %d en pleine ligne du journal",
          tues, tours, duree, faits, coupes);
}

void TestConcurrence::sixImportsPuisUnRetour()
{
    // Six imports dans la minute : un seul en-tête, et « revenir » les reprend tous, mot pour mot.
    Ecrire(CheminLexique(commun()), EnLexique(base_));
    QFile::remove(CheminJournal(commun()));
    QRandomGenerator hasard(GraineParDefaut + 5);
    Mots ajoutes;
    for (int i = 0; i < 6; ++i) {
        // Excluding earlier lists keeps the six disjoint, so each of the 500 words is really added
        // and the total is 3000.
        const Mots liste = Tirer(hasard, 500, Union(base_, ajoutes));
        ajoutes = Union(ajoutes, liste);
        Ecrire(fichier("s.txt"), EnListe(liste));
        Programme p;
        p.lancer(programme(), {"--dossier", commun(), "importer", fichier("s.txt")});
        QVERIFY(p.attendre());
        QVERIFY2(p.code == 0, qPrintable(p.dit()));
    }
    // Imports made in the same minute carry the same header text, and the set keeps it once. If
    // the minute changes during the run, there are two headers and each is undone once.
    std::set<QByteArray> entetes;
    for (const Bloc &b : Blocs(Lire(CheminJournal(commun()))))
        entetes.insert(b.entete);
    qint64 retirees = 0;
    for (const QByteArray &entete : entetes) {
        Programme retour;
        retour.lancer(programme(), {"--dossier", commun(), "revenir", QString::fromLatin1(entete)});
        QVERIFY(retour.attendre());
        QVERIFY2(retour.code == 0, qPrintable(retour.dit()));
        // Takes the first word after the first " : " of the answer, which is the number of words
        // removed.
        retirees +=
            retour.sortie.section(QStringLiteral(" : "), 1).section(QLatin1Char(' '), 0, 0).toLongLong();
    }
    // One undo per distinct header must give back all the words, which fails if it stops at the
    // first of several blocks with the same header.
    QCOMPARE(retirees, qint64(ajoutes.size()));
    QVERIFY(Lire(CheminLexique(commun())) == EnLexique(base_));
    QCOMPARE(Lire(CheminJournal(commun())), QByteArray());
    qInfo("six imports, %zu en-tête(s), un retour chacun : %lld mots retirés", entetes.size(), retirees);
}

// Each row gives the end of the file name to occupy, the kind of thing put there, the command to
// run, the exit code and a piece of the expected error. The temporary name may be cleared and the
// work done; an occupied lexicon, journal or lock stops the command with code 2.
void TestConcurrence::nomPlante_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("commande");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString ordinaire = QStringLiteral("n'est pas un fichier ordinaire");
    // Le temporaire planté est ôté sous le verrou : la fusion se fait, la cible reste intacte.
    QTest::newRow("tmp : lien vers un fichier privé") << "tmp"
                                                      << "lien"
                                                      << "importer" << 0 << "";
    QTest::newRow("tmp : tube nommé") << "tmp"
                                      << "tube"
                                      << "importer" << 0 << "";
    // Unlike a link or a pipe, a directory with content cannot simply be unlinked, so here the
    // import has to stop.
    QTest::newRow("tmp : dossier plein") << "tmp"
                                         << "dossier plein"
                                         << "importer" << 2 << "ne peut pas être ôté";
    QTest::newRow("tmp : lien, au retour") << "tmp"
                                           << "lien"
                                           << "revenir" << 0 << "";
    QTest::newRow("log : lien vers un fichier privé") << "log"
                                                      << "lien"
                                                      << "importer" << 2 << ordinaire;
    QTest::newRow("log : tube nommé") << "log"
                                      << "tube"
                                      << "importer" << 2 << ordinaire;
    // Reading commands are covered as well as writing ones: listing the journal must not open a
    // pipe and wait on it.
    QTest::newRow("log : tube nommé, liste des fusions") << "log"
                                                         << "tube"
                                                         << "journal" << 2 << ordinaire;
    QTest::newRow("log : dossier") << "log"
                                   << "dossier"
                                   << "importer" << 2 << ordinaire;
    QTest::newRow("txt : lien vers un fichier privé") << "txt"
                                                      << "lien"
                                                      << "importer" << 2 << ordinaire;
    QTest::newRow("txt : lien, au retour") << "txt"
                                           << "lien"
                                           << "revenir" << 2 << ordinaire;
    QTest::newRow("txt : tube nommé, vérification") << "txt"
                                                    << "tube"
                                                    << "verifier" << 2 << ordinaire;
    QTest::newRow("txt : tube nommé, recherche") << "txt"
                                                 << "tube"
                                                 << "chercher" << 2 << ordinaire;
    QTest::newRow("txt : tube nommé, fusion") << "txt"
                                              << "tube"
                                              << "importer" << 2 << ordinaire;
    // For the lock, the message is only required to name the file concerned.
    QTest::newRow("verrou : lien") << "verrou"
                                   << "lien"
                                   << "importer" << 2 << "MotsCroisés.verrou";
    QTest::newRow("verrou : tube nommé") << "verrou"
                                         << "tube"
                                         << "revenir" << 2 << "MotsCroisés.verrou";
}

// Puts a link, pipe or directory in place of one of the program's files, runs one command, then
// checks the answer, the private file and the other files.
void TestConcurrence::nomPlante()
{
    QFETCH(QString, nom);
    QFETCH(QString, sorte);
    QFETCH(QString, commande);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Le fichier privé de la victime, que le nom planté désigne : lui-même un lexique valable.
    const QByteArray secret = EnLexique({"SECRET"});
    const QString victime = fichier("prive.txt");
    Ecrire(victime, secret);
    // Rights are set apart from content because both are checked at the end: a program that
    // followed the link could change the mode without touching a byte.
    QVERIFY(::chmod(QFile::encodeName(victime).constData(), 0600) == 0);
    const QByteArray entete = "--- 01/01/2020, 10:00 ---";
    // VIN is in both the lexicon and the old block, so "revenir" has a word to remove and ends on
    // CHAT and RUE.
    const QByteArray lexique = EnLexique({"CHAT", "RUE", "VIN"});
    const QByteArray journal = entete + "\r\n3\tVIN\r\n";
    Ecrire(CheminLexique(commun()), lexique);
    Ecrire(CheminJournal(commun()), journal);
    Ecrire(fichier("l.txt"), "chien\n");
    const QString chemin = commun() + QStringLiteral("MotsCroisés.") + nom;
    // The lexicon or the journal was just written under this name; it must be free before
    // something else can be put there.
    QFile::remove(chemin);
    Planter(chemin, sorte, victime);

    QStringList arguments{"--dossier", commun(), commande};
    // Each command gets its own argument: a list to import, a header to undo, nothing for
    // "journal", and a word for the others.
    if (commande == "importer")
        arguments << fichier("l.txt");
    else if (commande == "revenir")
        arguments << QString::fromLatin1(entete);
    else if (commande != "journal")
        arguments << "chat";
    Programme p;
    QElapsedTimer chrono;
    chrono.start();
    p.lancer(programme(), arguments);
    // Aucun ne reste pendu sur un tube ou un lien : la réponse vient tout de suite.
    QVERIFY2(p.attendre(20000), "le programme est resté bloqué");
    qInfo("%s : sortie %d en %lld ms", qPrintable(commande), p.code, chrono.elapsed());
    QVERIFY2(p.code == code, qPrintable(p.dit()));
    QVERIFY2(p.erreurs.contains(message), qPrintable(p.dit()));
    QCOMPARE(Lire(victime), secret);
    QCOMPARE(Droits(victime), 0600);
    if (code == 0) {
        // exists() follows links and answers false for a dangling one, so the link itself is
        // tested separately.
        QVERIFY(!QFile::exists(CheminTemporaire(commun())) &&
                !QFileInfo(CheminTemporaire(commun())).isSymLink());
        QCOMPARE(Lire(CheminLexique(commun())), commande == "importer"
                                                    ? EnLexique({"CHIEN", "CHAT", "RUE", "VIN"})
                                                    : EnLexique({"CHAT", "RUE"}));
    } else if (nom != "txt") {
        QCOMPARE(Lire(CheminLexique(commun())), lexique);
    }
    // The journal must be untouched after a refusal, except when it is the occupied name and so
    // cannot be read back.
    if (nom != "log" && code != 0)
        QCOMPARE(Lire(CheminJournal(commun())), journal);
}

void TestConcurrence::deuxUtilisateursUmask022()
{
    if (!root_ || groupe_ < 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("il faut être root, avec setpriv et le groupe users, pour prendre deux autres uid");
    const int uids[] = {64001, 64002};
    Ecrire(fichier("l.txt"), EnListe({"CHAT", "RUE"}));
    // The file belongs to root; the other uids need read access to import it.
    QVERIFY(::chmod(QFile::encodeName(fichier("l.txt")).constData(), 0644) == 0);
    // Le premier crée le lexique ; chacun à son tour fusionne une liste, l'autre la reprend.
    Programme creation;
    creation.lancer(programme(), {"--dossier", commun(), "importer", fichier("l.txt")}, uids[0], groupe_);
    QVERIFY(creation.attendre());
    QVERIFY2(creation.code == 0, qPrintable(creation.dit()));
    // The reference for the whole test: after each import and its undo, the lexicon must be back
    // to these bytes.
    const QByteArray depart = Lire(CheminLexique(commun()));
    // Un journal laissé en 0644 par l'un (comme avant les fichiers en 0664) ne bloque pas l'autre.
    Ecrire(CheminJournal(commun()), "--- 01/01/2020, 10:00 ---\r\n");
    // The journal belongs to the second user, but round 0 is written by the first, who has no
    // write access to it through the group.
    QVERIFY(::chown(QFile::encodeName(CheminJournal(commun())).constData(), uid_t(uids[1]), gid_t(groupe_)) ==
            0);
    QVERIFY(::chmod(QFile::encodeName(CheminJournal(commun())).constData(), 0644) == 0);
    QRandomGenerator hasard(GraineParDefaut + 3);
    for (int tour = 0; tour < 10; ++tour) {
        // Roles swap at each round: 64001 imports and 64002 undoes in round 0, then the reverse.
        // Each user thus works on files the other wrote last.
        const int auteur = uids[tour % 2], autre = uids[(tour + 1) % 2];
        const Mots liste = Tirer(hasard, 20);
        const QString nom = fichier(QStringLiteral("liste%1.txt").arg(tour));
        Ecrire(nom, EnListe(liste));
        QVERIFY(::chmod(QFile::encodeName(nom).constData(), 0644) == 0);
        Programme fusion;
        fusion.lancer(programme(), {"--dossier", commun(), "importer", nom}, auteur, groupe_);
        QVERIFY(fusion.attendre());
        QVERIFY2(fusion.code == 0,
                 qPrintable(QStringLiteral("tour %1, fusion : %2").arg(tour).arg(fusion.dit())));
        const std::vector<Bloc> blocs = Blocs(Lire(CheminJournal(commun())));
        QVERIFY(!blocs.empty());
        Programme retour;
        // The last block is the import just made, as new blocks go at the end of the journal.
        retour.lancer(programme(), {"--dossier", commun(), "revenir", QString::fromUtf8(blocs.back().entete)},
                      autre, groupe_);
        QVERIFY(retour.attendre());
        QVERIFY2(retour.code == 0,
                 qPrintable(QStringLiteral("tour %1, retour : %2").arg(tour).arg(retour.dit())));
        QCOMPARE(Lire(CheminLexique(commun())), depart);
        // Rights are checked after each round and not just at the end, since a single file left
        // without group write would stop the other user.
        for (const QString &f : {CheminLexique(commun()), CheminJournal(commun()), CheminVerrou(commun())})
            QVERIFY2(Droits(f) == 0664, qPrintable(QStringLiteral("%1 : %2").arg(f).arg(Droits(f), 0, 8)));
    }
}

// Starts again from an empty directory, without lock, lexicon or journal. It changes the owner and
// group, so callers first check deuxUidPossibles. A failed QVERIFY leaves this helper only, though
// QTest still records the failure for the running test.
void TestConcurrence::nouveauDossierCommun()
{
    QDir(commun()).removeRecursively();
    QVERIFY(QDir().mkpath(commun()));
    QVERIFY(::chown(QFile::encodeName(commun()).constData(), 0, gid_t(groupe_)) == 0);
    QVERIFY(::chmod(QFile::encodeName(commun()).constData(), 02775) == 0);
}

void TestConcurrence::deuxMembresSurUnDossierNeuf_data()
{
    QTest::addColumn<QString>("umask");
    QTest::newRow("umask 022") << "022";
    // This umask strips all group rights from new files, so the 0664 expected later has to be set
    // by the program itself.
    QTest::newRow("umask 077") << "077";
}

// Deux membres importent au même instant dans un dossier neuf : l'un crée le verrou, le lexique et le journal
// pendant que l'autre les ouvre. Personne n'est refusé, aucun mot ne manque, tout reste au groupe.
void TestConcurrence::deuxMembresSurUnDossierNeuf()
{
    if (!deuxUidPossibles())
        QSKIP("il faut être root, avec setpriv et le groupe users, pour prendre deux autres uid");
    QFETCH(QString, umask);
    const int tours = LireEntier("QUADRI_TOURS_DOSSIER_NEUF", 12);
    const int uids[] = {64011, 64012};
    QRandomGenerator hasard(GraineParDefaut + 11);
    for (int tour = 0; tour < tours; ++tour) {
        nouveauDossierCommun();
        // With no lexicon at the start, the expected content is just the two lists; the set
        // absorbs a word drawn by both.
        Mots attendus;
        Programme membres[2];
        // Both lists are written before any launch, to keep the two starts as close together as
        // possible.
        for (int m = 0; m < 2; ++m) {
            const Mots liste = Tirer(hasard, 30);
            attendus.insert(liste.begin(), liste.end());
            const QString nom = fichier(QStringLiteral("membre%1.txt").arg(m));
            Ecrire(nom, EnListe(liste));
            QVERIFY(::chmod(QFile::encodeName(nom).constData(), 0644) == 0);
        }
        for (int m = 0; m < 2; ++m)
            membres[m].lancer(
                programme(),
                {"--dossier", commun(), "importer", fichier(QStringLiteral("membre%1.txt").arg(m))}, uids[m],
                groupe_, umask);
        for (Programme &membre : membres) {
            QVERIFY(membre.attendre());
            QVERIFY2(membre.code == 0,
                     qPrintable(QStringLiteral("tour %1 : %2").arg(tour).arg(membre.dit())));
        }
        // Compared as sets of words, so this test checks that nothing is lost or added, not the
        // order of the lines.
        const Mots lus = MotsDuLexique(Lire(CheminLexique(commun())));
        QVERIFY2(lus == attendus, qPrintable(QStringLiteral("tour %1 : %2 mots au lieu de %3")
                                                 .arg(tour)
                                                 .arg(lus.size())
                                                 .arg(attendus.size())));
        for (const QString &f : {CheminJournal(commun()), CheminVerrou(commun())})
            QVERIFY2(Droits(f) == 0664,
                     qPrintable(QStringLiteral("tour %1, %2 : %3").arg(tour).arg(f).arg(Droits(f), 0, 8)));
        QVERIFY(Droits(CheminLexique(commun())) == 0664);
    }
    qInfo("%d tours de deux imports sur un dossier neuf, umask %s", tours, qPrintable(umask));
}

// Crosses four system calls with their first to fourth occurrence, sixteen rows in all, to spread
// the kill over the different moments of file creation.
void TestConcurrence::ecrivainTueAvantLesDroits_data()
{
    QTest::addColumn<QString>("appel");
    QTest::addColumn<int>("fois");
    for (const char *appel : {"fchmod", "linkat", "link", "openat"})
        for (int fois = 1; fois <= 4; ++fois)
            QTest::addRow("%s, %d%s fois", appel, fois, fois == 1 ? "re" : "e") << appel << fois;
}

// Un écrivain tué à l'un des appels qui créent le verrou, le journal ou le fichier temporaire (strace l'y
// tue) : le membre suivant fusionne sans refus, et chaque fichier du dossier est au groupe.
void TestConcurrence::ecrivainTueAvantLesDroits()
{
    if (!deuxUidPossibles() || QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("il faut être root, avec setpriv, strace et le groupe users");
    QFETCH(QString, appel);
    QFETCH(int, fois);
    nouveauDossierCommun();
    Ecrire(fichier("tue.txt"), EnListe({"CHAT", "RUE"}));
    Ecrire(fichier("suivant.txt"), EnListe({"LOUP"}));
    for (const char *nom : {"tue.txt", "suivant.txt"})
        QVERIFY(::chmod(QFile::encodeName(fichier(nom)).constData(), 0644) == 0);
    Programme tue;
    // strace sends SIGKILL at the chosen occurrence of the call, and its trace goes to /dev/null.
    // Umask 077 makes the case strict: a file left with its creation rights would be closed to the
    // group.
    tue.lancer(programme(), {"--dossier", commun(), "importer", fichier("tue.txt")}, 64021, groupe_,
               QStringLiteral("077"),
               {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-o"),
                QStringLiteral("/dev/null"), QStringLiteral("-e"),
                QStringLiteral("inject=%1:signal=KILL:when=%2").arg(appel).arg(fois)});
    // The exit code is not checked: if the call happens fewer times than requested, no kill takes
    // place and the import simply finishes.
    QVERIFY(tue.attendre());
    Programme suivant;
    suivant.lancer(programme(), {"--dossier", commun(), "importer", fichier("suivant.txt")}, 64022, groupe_);
    QVERIFY(suivant.attendre());
    QVERIFY2(suivant.code == 0,
             qPrintable(QStringLiteral("après l'écrivain tué (%1) : %2").arg(tue.dit(), suivant.dit())));
    // Only the second writer's word is required, since the first import may have been stopped
    // before or after its own words went in.
    QVERIFY(MotsDuLexique(Lire(CheminLexique(commun()))).count("LOUP") == 1);
    // Goes through the files actually present, hidden ones included, rather than a list of known
    // names, so a forgotten leftover is checked too.
    for (const QString &nom : QDir(commun()).entryList(QDir::Files | QDir::Hidden)) {
        const QString f = commun() + nom;
        QVERIFY2(Droits(f) == 0664, qPrintable(QStringLiteral("%1 : %2").arg(nom).arg(Droits(f), 0, 8)));
    }
}

// Un verrou laissé sans l'écriture du groupe (par une version d'avant) : l'autre membre apprend à qui il est,
// son propriétaire le répare à sa prochaine fusion, puis l'autre passe.
void TestConcurrence::verrouDUnAutreSansLeGroupe()
{
    if (!deuxUidPossibles())
        QSKIP("il faut être root, avec setpriv et le groupe users, pour prendre deux autres uid");
    nouveauDossierCommun();
    Ecrire(CheminVerrou(commun()), QByteArray());
    // The lock belongs to the first user with mode 0644: its owner can write it, while the group
    // can only read it.
    QVERIFY(::chown(QFile::encodeName(CheminVerrou(commun())).constData(), 64031, gid_t(groupe_)) == 0);
    QVERIFY(::chmod(QFile::encodeName(CheminVerrou(commun())).constData(), 0644) == 0);
    Ecrire(fichier("l.txt"), EnListe({"CHAT"}));
    QVERIFY(::chmod(QFile::encodeName(fichier("l.txt")).constData(), 0644) == 0);
    Programme autre;
    autre.lancer(programme(), {"--dossier", commun(), "importer", fichier("l.txt")}, 64032, groupe_);
    QVERIFY(autre.attendre());
    // The second user is neither the owner nor able to write through the group, so the import must
    // stop and the message must name the owner, the group and the rights.
    QCOMPARE(autre.code, 2);
    QVERIFY2(autre.erreurs.contains(
                 QStringLiteral("appartient à 64031, groupe users, droits 0644 : le groupe users ne peut "
                                "pas l'écrire ; il redevient au groupe à la prochaine fusion")),
             qPrintable(autre.dit()));
    Programme proprietaire;
    // The owner can open the file and may change its mode, so the same import succeeds for him and
    // must leave the lock at 0664.
    proprietaire.lancer(programme(), {"--dossier", commun(), "importer", fichier("l.txt")}, 64031, groupe_);
    QVERIFY(proprietaire.attendre());
    QVERIFY2(proprietaire.code == 0, qPrintable(proprietaire.dit()));
    QCOMPARE(Droits(CheminVerrou(commun())), 0664);
    // The same command that was refused must now pass. CHAT is already in the lexicon by then, and
    // an import with nothing new still has to end with code 0.
    autre.lancer(programme(), {"--dossier", commun(), "importer", fichier("l.txt")}, 64032, groupe_);
    QVERIFY(autre.attendre());
    QVERIFY2(autre.code == 0, qPrintable(autre.dit()));
}

int main(int argc, char *argv[])
{
    // Handled before QTest sees the arguments, as it would not know this option. The holder
    // process thus runs no test and creates no application object.
    if (argc == 3 && qstrcmp(argv[1], "--tenir-verrou") == 0)
        return TenirVerrou(argv[2]);
    QCoreApplication application(argc, argv);
    TestConcurrence test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_concurrence.moc"
