/*
 * Runs the merging of word lists into a shared lexicon, the journal of those merges and their
 * undoing against real files in a temporary folder, then compares the bytes left on disk. Data
 * goes from a QStringList through Lignes and trier to Fusionner, which updates lexicon and
 * journal; Revenir takes a header, finds its blocks in the journal and removes their words again.
 * Both need a held lock, which VerrouTenu supplies. Tests share just the two constants below: one
 * that needs files builds its own Dossier, so none depends on what another left.
 */
#include "fichierlexique.h"
#include "noyau/conjugaison.h"
#include "noyau/fusion.h"
#include "verroutenu.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Already in the order a merge requires: longer words first, byte order within a length, CRLF
// after the last line too. Expected results append to it or insert at known places, so changing a
// word here shifts many of them.
const QByteArray Lexique = "6\tJETONS\r\n5\tCHATS\r\n5\tJETER\r\n4\tCHAT\r\n4\tRUES\r\n3\tRUE\r\n";
// Passed in rather than read from the clock, so several merges in one test are certain to fall in
// the same minute. It carries no line end; expected journals add CRLF.
const QByteArray Entete = "--- 20/12/2026, 21:05 ---";

// Converts to UTF-8 bytes and nothing else: order, duplicates and malformed lines stay as given
// and no line end is added, so a test can hand over bad input unchanged.
std::vector<QByteArray> Lignes(const QStringList &l)
{
    std::vector<QByteArray> v;
    for (const QString &s : l)
        v.push_back(s.toUtf8());
    return v;
}

// Un dossier commun temporaire, son lexique et son journal.
struct Dossier {
    // Removed with its contents when the Dossier goes out of scope, so the folder must be writable
    // again by then.
    QTemporaryDir temporaire;
    QString chemin() const { return temporaire.path() + "/"; }
    // A null journal means no file at all, while an empty but non-null one, QByteArray(""),
    // creates a file of zero bytes. The row named "vide" uses the second.
    explicit Dossier(const QByteArray &lexique = Lexique, const QByteArray &journal = QByteArray())
    {
        ecrire(CheminLexique(chemin()), lexique);
        if (!journal.isNull())
            ecrire(CheminJournal(chemin()), journal);
    }
    static void ecrire(const QString &fichier, const QByteArray &contenu)
    {
        QFile f(fichier);
        // WriteOnly empties an existing file first, so the content replaces what was there instead
        // of being added to it.
        f.open(QIODevice::WriteOnly);
        f.write(contenu);
    }
    QByteArray lire(const QString &fichier) const
    {
        QFile f(fichier);
        // A missing file reads as "(absent)" and not as empty, so comparisons can tell a deleted
        // file from one that was emptied.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }
    QByteArray lexique() const { return lire(CheminLexique(chemin())); }
    QByteArray journal() const { return lire(CheminJournal(chemin())); }
    // Sorts first, so tests may list words in free order. The VerrouTenu temporary lives until the
    // end of the full expression: it outlasts the call to Fusionner and is gone before the next
    // merge starts.
    ResultatFusion fusionner(QStringList lignes, const QByteArray &entete = Entete)
    {
        std::vector<QByteArray> v = Lignes(lignes);
        trier(v);
        return Fusionner(VerrouTenu(chemin()), v, entete);
    }
};

// Le dossier ne peut plus recevoir de fichier, même pour root (immuable), le temps d'un test.
struct DossierFige {
    QString chemin;
    bool root = false;
    // Root ignores permission bits, so for root the folder gets the immutable attribute instead.
    // Another user just loses the write bit and keeps read and execute, without which the files
    // inside could not be opened.
    explicit DossierFige(const QString &dossier)
        : chemin(dossier)
    {
#ifdef Q_OS_UNIX
        root = ::geteuid() == 0;
#endif
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), chemin});
        else
            QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Undoes the branch the constructor took, remembered in root. It has to run before the Dossier
    // is destroyed, or QTemporaryDir could not delete the files.
    ~DossierFige()
    {
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), chemin});
        else
            QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};
} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the rows
// for the slot of the same name, which then runs once per row with fresh local objects.
class TestFusion : public QObject {
    Q_OBJECT
private slots:
    void tri_data();
    void tri();
    void triSurPlusieursFilsMemeResultat_data();
    void triSurPlusieursFilsMemeResultat();
    void lignesEnAttente();
    void lignesFautives_data();
    void lignesFautives();
    void entete();
    void fusion_data();
    void fusion();
    void jeterSeizeGardeUnJette();
    void deuxFusionsDansLaMemeMinute();
    void lexiqueVide();
    void lexiqueMalForme_data();
    void lexiqueMalForme();
    void journalDechireOuMarque_data();
    void journalDechireOuMarque();
    void sixFusionsDansLaMinutePuisUnRetour();
    void sansVerrouRienNEstEcrit();
    void echecsLaissentToutIntact_data();
    void echecsLaissentToutIntact();
    void temporaireRestantNeGenePas();
    void listeDesFusions();
    void revenir_data();
    void revenir();
    void fusionApresRetourEcritUnNouveauBloc();
};

void TestFusion::tri_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("triees");
    // JETONS leads with 6 letters. The two words of 5 are then compared byte by byte, and E before
    // T at the fourth letter puts JETER ahead of JETTE.
    QTest::newRow("JETTE, JETONS, JETER") << QStringList{"5\tJETTE", "6\tJETONS", "5\tJETER"}
                                          << QStringList{"6\tJETONS", "5\tJETER", "5\tJETTE"};
    QTest::newRow("doublons ôtés") << QStringList{"3\tRUE", "3\tRUE", "2\tOR", "3\tRUE"}
                                   << QStringList{"3\tRUE", "2\tOR"};
    // Compared as text in descending order, 9 would come before 10. The number is taken as
    // written: X has one letter, and trier sorts the line without objecting.
    QTest::newRow("nombres en nombres")
        << QStringList{"9\tX", "10\tX", "2\tAB"} << QStringList{"10\tX", "9\tX", "2\tAB"};
    // The byte of "?" is 3F and that of A is 41, so plain byte order already puts the unknown
    // letter first.
    QTest::newRow("« ? » avant A") << QStringList{"2\tAB", "2\t?B"} << QStringList{"2\t?B", "2\tAB"};
    QTest::newRow("une seule ligne") << QStringList{"3\tRUE"} << QStringList{"3\tRUE"};
    QTest::newRow("rien") << QStringList{} << QStringList{};
}

void TestFusion::tri()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, triees);
    std::vector<QByteArray> v = Lignes(lignes);
    trier(v);
    QCOMPARE(v, Lignes(triees));
}

void TestFusion::triSurPlusieursFilsMemeResultat_data()
{
    QTest::addColumn<int>("fils");
    QTest::addColumn<QByteArray>("malFormee"); // ajoutée à la liste quand elle n'est pas vide
    QTest::newRow("2 fils") << 2 << QByteArray();
    QTest::newRow("7 fils") << 7 << QByteArray();
    // Zero leaves the number of threads to trier.
    QTest::newRow("selon les cœurs") << 0 << QByteArray();
    // Une ligne dont le nombre n'est pas la longueur : les tris rapides en décident, comme avec un seul fil.
    QTest::newRow("une ligne mal formée") << 7 << QByteArray("9\tX");
}

// Une longue liste mêlée, avec doublons, « ? » et mots de même début : triée sur plusieurs fils, elle donne
// les mêmes lignes, dans le même ordre, que les deux tris rapides d'un seul fil.
void TestFusion::triSurPlusieursFilsMemeResultat()
{
    QFETCH(int, fils);
    QFETCH(QByteArray, malFormee);
    std::vector<QByteArray> lignes;
    // A fixed seed and unsigned arithmetic, which wraps modulo 2^32, give the same 60000 words on
    // each run, so a failure can be reproduced.
    std::uint32_t graine = 12345;
    for (int i = 0; i < 60000; ++i) {
        graine = graine * 1103515245u + 12345u;
        // Des mots de 1 à 16 lettres sur un petit alphabet : beaucoup de doublons et de débuts communs.
        QByteArray mot;
        // Length comes from bits 4 and up, letters from bits 8 and up. On the first pass graine is
        // 3554416254, so n = 1 + 222151015 % 16 = 8; k starts at 13884438 and k % 5 gives 3, 4,
        // then 1: a word of eight letters beginning with "?ZB".
        for (std::uint32_t k = graine >> 8, n = 1 + (graine >> 4) % 16; n > 0; --n, k = k * 7 + 3)
            mot += "ABE?Z"[k % 5];
        lignes.push_back(QByteArray::number(mot.size()) + '\t' + mot);
    }
    // Inserted before the list is copied, so both sorts receive the odd line at the same place.
    if (!malFormee.isEmpty())
        lignes.insert(lignes.begin() + 30000, malFormee);
    std::vector<QByteArray> seul = lignes;
    trier(seul, 1);
    trier(lignes, fils);
    // Sizes come first: a failure here points to duplicates treated differently, a failure on the
    // next check to order or content.
    QCOMPARE(lignes.size(), seul.size());
    QVERIFY(lignes == seul);
    // Guards the test itself: more than 20000 of the 60000 lines must go, otherwise the comparison
    // would say little about removing duplicates across threads.
    QVERIFY(seul.size() < 40000); // bien des doublons ôtés
}

void TestFusion::lignesEnAttente()
{
    // A final line feed closes the last line and opens no new one. An empty line in the middle is
    // kept, so later lines keep their number in error messages.
    QCOMPARE(LignesEnAttente(QStringLiteral("3\tRUE\n2\tOR\n")), Lignes({"3\tRUE", "2\tOR"}));
    QCOMPARE(LignesEnAttente(QStringLiteral("3\tRUE\n\n2\tOR")), Lignes({"3\tRUE", "", "2\tOR"}));
    QVERIFY(LignesEnAttente(QString()).empty());
}

void TestFusion::lignesFautives_data()
{
    QTest::addColumn<QStringList>("lignes");
    // Counted from 1, as in the message shown to the user.
    QTest::addColumn<int>("numero");
    QTest::newRow("ligne vide") << QStringList{"3\tRUE", ""} << 2;
    QTest::newRow("sans tabulation") << QStringList{"RUE"} << 1;
    QTest::newRow("nombre absent") << QStringList{"3\tRUE", "2\tOR", "x\tOR"} << 3;
    QTest::newRow("nombre seul") << QStringList{"3"} << 1;
    // Ce qui gênerait tout lecteur du lexique commun.
    QTest::newRow("minuscules accentuées") << QStringList{"3\tRUE", "4\tcède"} << 2;
    // The number has to equal the count of letters: MAISON has 6, not 3.
    QTest::newRow("longueur fausse") << QStringList{"3\tMAISON"} << 1;
    // 7 is the right count for MAISONS, here and in the next row. What is refused is the way the
    // number is written, not its value.
    QTest::newRow("signe +") << QStringList{"+7\tMAISONS"} << 1;
    QTest::newRow("zéros en tête") << QStringList{"007\tMAISONS"} << 1;
    QTest::newRow("longueur négative") << QStringList{"-1\tX"} << 1;
    QTest::newRow("espace finale") << QStringList{"3\tRUE "} << 1;
    QTest::newRow("seconde tabulation") << QStringList{"3\tRU\tE"} << 1;
    // A "?" is refused in a list to merge, yet admitted in a lexicon already on disk, as
    // lexiqueMalForme checks.
    QTest::newRow("caractère inconnu") << QStringList{"4\tC?DE"} << 1;
    // Eleven digits exceed a 32-bit integer. The line must be reported, not wrap round to a
    // plausible length.
    QTest::newRow("longueur démesurée") << QStringList{"99999999999\tX"} << 1;
    // Here the number does match the length, so the empty word has to be refused by a rule of its
    // own.
    QTest::newRow("mot vide (« - » tapé seul)") << QStringList{"3\tRUE", "0\t"} << 2;
}

void TestFusion::lignesFautives()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, numero);
    const QString erreur = VerifierLignes(Lignes(lignes));
    QVERIFY2(erreur.startsWith(QStringLiteral("Ligne %1 de la liste").arg(numero)), qPrintable(erreur));
    QVERIFY(VerifierLignes(Lignes({"3\tRUE", "10\tAUJOURDHUI"})).isEmpty());
    // La fusion vérifie elle aussi, avant d'ouvrir quoi que ce soit pour écrire.
    Dossier d(Lexique, Entete + "\r\n");
    // Calls Fusionner directly, because d.fusionner sorts first: the bad line would move and its
    // number would no longer match numero.
    const ResultatFusion r = Fusionner(VerrouTenu(d.chemin()), Lignes(lignes), Entete);
    QVERIFY(r.erreur.startsWith(QStringLiteral("Ligne %1 de la liste").arg(numero)));
    QCOMPARE(d.lexique(), Lexique);
    QCOMPARE(d.journal(), Entete + "\r\n");
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::lexiqueMalForme_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<int>("ligne");
    QTest::newRow("ligne sans nombre") << QByteArray("5\tCHATS\r\nCHAT\r\n3\tRUE\r\n") << 2;
    QTest::newRow("désordre des longueurs") << QByteArray("4\tCHAT\r\n5\tCHATS\r\n") << 2;
    QTest::newRow("désordre des mots") << QByteArray("4\tRUES\r\n4\tCHAT\r\n") << 2;
    QTest::newRow("doublon") << QByteArray("4\tCHAT\r\n4\tCHAT\r\n3\tRUE\r\n") << 2;
    // Without a line feed the whole file counts as one line, hence 1 although it holds three
    // words.
    QTest::newRow("fins de ligne CR seules") << QByteArray("5\tCHATS\r4\tCHAT\r3\tRUE\r") << 1;
    QTest::newRow("longueur fausse") << QByteArray("5\tCHATS\r\n4\tRUE\r\n") << 2;
    QTest::newRow("minuscules") << QByteArray("5\tCHATS\r\n4\tchat\r\n") << 2;
    QTest::newRow("zéro en tête") << QByteArray("5\tCHATS\r\n04\tCHAT\r\n") << 2;
    QTest::newRow("espace finale") << QByteArray("5\tCHATS\r\n4\tCHAT \r\n") << 2;
    // The literal is cut after \xBF because a hex escape swallows the hex digits that follow it,
    // and the 5 would become part of it.
    QTest::newRow("marque d'ordre des octets") << QByteArray("\xEF\xBB\xBF"
                                                             "5\tCHATS\r\n")
                                               << 1;
    // CHATIERE and RUT both belong before the words of two letters, so nothing is left to insert
    // when AN turns up after OR. Checking must still go on to the end of the lexicon.
    QTest::newRow("faute après le dernier mot à fusionner")
        << QByteArray("3\tRUE\r\n2\tOR\r\n2\tAN\r\n") << 3;
}

void TestFusion::lexiqueMalForme()
{
    QFETCH(QByteArray, lexique);
    QFETCH(int, ligne);
    const QByteArray journal = Entete + "\r\n2\tOR\r\n";
    Dossier d(lexique, journal);
    const ResultatFusion r = d.fusionner({"8\tCHATIERE", "3\tRUT"});
    QVERIFY2(r.erreur.startsWith(QStringLiteral("Le lexique est mal formé, ligne %1").arg(ligne)),
             qPrintable(r.erreur));
    // On error the list of added words stays empty, so a caller cannot announce words that never
    // reached the disk.
    QVERIFY(r.ajoutees.empty());
    QCOMPARE(d.lexique(), lexique);
    QCOMPARE(d.journal(), journal);
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
    // Un « ? » (caractère inconnu) et une dernière ligne sans fin restent admis dans le lexique.
    Dossier admis("5\tCHATS\r\n4\tC?AT\r\n3\tRUE");
    // The missing line end has to be supplied before RUT is added, otherwise RUE and the new line
    // would run together.
    QCOMPARE(admis.fusionner({"3\tRUT"}).erreur, QString());
    QCOMPARE(admis.lexique(), QByteArray("5\tCHATS\r\n4\tC?AT\r\n3\tRUE\r\n3\tRUT\r\n"));
}

void TestFusion::journalDechireOuMarque_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QByteArray>("journalApres");
    const QByteArray ancien = "--- 01/01/2026, 10:00 ---";
    // The torn line is closed with CRLF, neither repaired nor removed. What counts is that the new
    // header starts a line of its own and does not end up glued to SCHE.
    QTest::newRow("fusion tuée en pleine ligne")
        << ancien + "\r\n2\tOR\r\n7\tSCHE" << ancien + "\r\n2\tOR\r\n7\tSCHE\r\n" + Entete + "\r\n3\tRUT\r\n";
    QTest::newRow("dernière ligne sans fin") << ancien << ancien + "\r\n" + Entete + "\r\n3\tRUT\r\n";
    // A lone line feed already ends the line, so no CRLF is inserted before the header.
    QTest::newRow("fin LF seule gardée") << ancien + "\n" << ancien + "\n" + Entete + "\r\n3\tRUT\r\n";
    QTest::newRow("marque d'ordre des octets")
        << "\xEF\xBB\xBF" + ancien + "\r\n"
        << "\xEF\xBB\xBF" + ancien + "\r\n" + Entete + "\r\n3\tRUT\r\n";
    QTest::newRow("vide") << QByteArray("") << Entete + "\r\n3\tRUT\r\n";
}

void TestFusion::journalDechireOuMarque()
{
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, journalApres);
    Dossier d(Lexique, journal);
    QCOMPARE(d.fusionner({"3\tRUT"}).erreur, QString());
    QCOMPARE(d.journal(), journalApres);
    // Chaque en-tête se lit, et le nouveau bloc se reprend.
    QStringList entetes;
    QString erreur;
    QVERIFY(EntetesDuJournal(d.chemin(), entetes, erreur));
    QCOMPARE(entetes.last(), QString::fromLatin1(Entete));
    // Two is also expected for the row with a byte order mark, so the first header must be
    // recognised behind those three bytes.
    QCOMPARE(entetes.size(), journal.isEmpty() ? 1 : 2);
    // With an empty list, the word to remove can come from the journal alone.
    const ResultatRetour r = Revenir(VerrouTenu(d.chemin()), {}, Entete);
    // Joining the two texts checks that both are empty, and prints whichever is not when the test
    // fails.
    QCOMPARE(r.erreur + r.message, QString());
    QCOMPARE(r.retirees, qint64(1));
    QCOMPARE(d.lexique(), Lexique);
}

void TestFusion::sixFusionsDansLaMinutePuisUnRetour()
{
    // Six imports dans la même minute partagent un en-tête : un seul retour les reprend tous, mot pour mot.
    Dossier d;
    // Ten words, 2 + 2 + 1 + 2 + 1 + 2, all different and all absent from Lexique, so each adds
    // one to the count and none may remain after the return.
    const QStringList listes[] = {{"8\tCHATIERE", "3\tRUT"}, {"7\tCHATONS", "2\tAS"}, {"9\tCHATIERES"},
                                  {"3\tRUA", "3\tRUB"},      {"6\tJETEES"},           {"1\tA", "5\tJETAS"}};
    std::vector<QByteArray> toutes;
    for (const QStringList &liste : listes) {
        QCOMPARE(d.fusionner(liste).erreur, QString());
        for (const QByteArray &l : Lignes(liste))
            toutes.push_back(l);
    }
    // Without this check, merges that did nothing would pass the comparison made after the return.
    QVERIFY(d.lexique() != Lexique);
    // La liste ne montre que le premier bloc : le journal donne les autres.
    std::vector<QByteArray> memo = Lignes(listes[0]);
    trier(memo);
    const ResultatRetour r = Revenir(VerrouTenu(d.chemin()), memo, Entete);
    QCOMPARE(r.erreur + r.message, QString());
    QCOMPARE(r.retirees, qint64(toutes.size()));
    QCOMPARE(d.lexique(), Lexique);
    // Emptied, not deleted: lire would give "(absent)" if the file were gone.
    QCOMPARE(d.journal(), QByteArray());
    QCOMPARE(BilanRetour(r.retirees),
             QStringLiteral("Retour en arrière terminé : 10 mots retirés du lexique."));
}

void TestFusion::sansVerrouRienNEstEcrit()
{
    // RUE is in both the lexicon and the block, so Revenir would have something to remove if it
    // went ahead.
    Dossier d(Lexique, Entete + "\r\n3\tRUE\r\n");
    VerrouEcriture pasPris(d.chemin());
    // Both functions must refuse by themselves and report an error, not rely on the caller having
    // checked the lock.
    QVERIFY(!Fusionner(pasPris, Lignes({"3\tRUT"}), Entete).erreur.isEmpty());
    QVERIFY(!Revenir(pasPris, Lignes({"3\tRUE"}), Entete).erreur.isEmpty());
    QCOMPARE(d.lexique(), Lexique);
    QCOMPARE(d.journal(), Entete + "\r\n3\tRUE\r\n");
}

void TestFusion::entete()
{
    // The 59 seconds are cut off, not rounded: 14:05:59 still gives 14:05.
    const QByteArray e = EnteteDuJournal(QDateTime(QDate(2024, 10, 2), QTime(14, 5, 59)));
    // Les séparateurs sont ceux du système : « / » et « : » en français comme dans la locale C.
    const QString langue = QLocale::system().name();
    if (langue == QLatin1String("C") || langue.startsWith(QLatin1String("fr")))
        QCOMPARE(e, QByteArray("--- 02/10/2024, 14:05 ---"));
    // For other locales the separators are unknown, so the checks cover the total length, which
    // supposes one character per separator, and the pieces of text around them.
    QCOMPARE(e.size(), QByteArray("--- 02/10/2024, 14:05 ---").size());
    QVERIFY(e.startsWith("--- 02") && e.endsWith("05 ---") && e.contains("2024, 14"));
}

void TestFusion::fusion_data()
{
    QTest::addColumn<QStringList>("nouvelles");
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QByteArray>("bloc");
    // No word is new, so bloc is empty, yet fusion() still expects the header in the journal. Such
    // a merge is listed like another and can be undone, removing 0 words.
    QTest::newRow("tout est déjà là") << QStringList{"4\tCHAT", "3\tRUE"} << Lexique << QByteArray();
    QTest::newRow("plus long que tout : en tête")
        << QStringList{"8\tCHATIERE"} << "8\tCHATIERE\r\n" + Lexique << QByteArray("8\tCHATIERE\r\n");
    QTest::newRow("après la dernière ligne") << QStringList{"3\tRUT"} << Lexique + "3\tRUT\r\n"
                                             << QByteArray("3\tRUT\r\n");
    QTest::newRow("égale à la dernière ligne") << QStringList{"3\tRUE"} << Lexique << QByteArray();
    // replace works in place, hence the copy of the constant.
    QTest::newRow("juste avant la dernière ligne")
        << QStringList{"3\tRUA"} << QByteArray(Lexique).replace("3\tRUE", "3\tRUA\r\n3\tRUE")
        << QByteArray("3\tRUA\r\n");
    // JETTE goes after JETER and CHAS before CHAT; CHATS is already there, so it is missing from
    // bloc. The journal block follows the sorted order, not the order typed.
    QTest::newRow("au milieu, triées d'abord")
        << QStringList{"5\tJETTE", "4\tCHAS", "5\tCHATS"}
        << QByteArray(
               "6\tJETONS\r\n5\tCHATS\r\n5\tJETER\r\n5\tJETTE\r\n4\tCHAS\r\n4\tCHAT\r\n4\tRUES\r\n3\tRUE\r\n")
        << QByteArray("5\tJETTE\r\n4\tCHAS\r\n");
}

void TestFusion::fusion()
{
    QFETCH(QStringList, nouvelles);
    QFETCH(QByteArray, lexique);
    QFETCH(QByteArray, bloc);
    Dossier d(Lexique, "--- 01/01/2026, 10:00 ---\r\n2\tOR\r\n");
    const ResultatFusion r = d.fusionner(nouvelles);
    QCOMPARE(r.erreur, QString());
    QCOMPARE(d.lexique(), lexique);
    // The older block stays byte for byte in front, since a merge adds to the end of the journal.
    QCOMPARE(d.journal(), "--- 01/01/2026, 10:00 ---\r\n2\tOR\r\n" + Entete + "\r\n" + bloc);
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::jeterSeizeGardeUnJette()
{
    const ResultatAjout jeter = AnalyserAjout(QStringLiteral("jeter/16"));
    // Gives the test its meaning: five equal lines go in, and one must come out in the lexicon and
    // one in the journal.
    QCOMPARE(jeter.lignes.count(QStringLiteral("5\tJETTE")), 5);
    Dossier d(Lexique);
    const ResultatFusion r = d.fusionner(jeter.lignes);
    QCOMPARE(r.erreur, QString());
    // The pattern includes the number and the line end, so longer words beginning with JETTE are
    // not counted.
    QCOMPARE(d.lexique().count("5\tJETTE\r\n"), 1);
    QCOMPARE(d.journal().count("5\tJETTE\r\n"), 1);
    // JETER et JETONS étaient déjà là : ni réécrits, ni notés.
    QCOMPARE(d.lexique().count("5\tJETER\r\n"), 1);
    QVERIFY(!d.journal().contains("5\tJETER\r\n"));
}

void TestFusion::deuxFusionsDansLaMemeMinute()
{
    Dossier d;
    QCOMPARE(d.fusionner({"3\tRUT"}).erreur, QString());
    QCOMPARE(d.fusionner({"3\tRUA"}).erreur, QString());
    // Equal headers are repeated, not joined into one block. LignesDuBloc and Revenir gather such
    // blocks when they read the journal.
    QCOMPARE(d.journal(), Entete + "\r\n3\tRUT\r\n" + Entete + "\r\n3\tRUA\r\n");
}

void TestFusion::lexiqueVide()
{
    // Zero bytes make a valid lexicon, unlike a missing file, which echecsLaissentToutIntact
    // expects to be refused.
    Dossier d("");
    QCOMPARE(d.fusionner({"3\tRUE", "4\tCHAT"}).erreur, QString());
    QCOMPARE(d.lexique(), QByteArray("4\tCHAT\r\n3\tRUE\r\n"));
    QCOMPARE(d.journal(), Entete + "\r\n4\tCHAT\r\n3\tRUE\r\n");
}

void TestFusion::echecsLaissentToutIntact_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier en lecture seule") << "fige";
    QTest::newRow("lexique absent") << "absent";
}

void TestFusion::echecsLaissentToutIntact()
{
    QFETCH(QString, cas);
    const QByteArray journal = Entete + "\r\n2\tOR\r\n";
    Dossier d(Lexique, journal);
    if (cas == "absent")
        QFile::remove(CheminLexique(d.chemin()));
    // When the lexicon is missing this holds "(absent)", so the later comparison also checks that
    // no new one was created.
    const QByteArray avant = d.lexique();
    ResultatFusion r;
    {
        // The folder thaws at the closing brace, before the files are examined and before d is
        // destroyed. The pointer stays null when nothing has to be frozen.
        std::unique_ptr<DossierFige> fige;
        if (cas == "fige")
            fige = std::make_unique<DossierFige>(d.temporaire.path());
        r = d.fusionner({"3\tRUT", "8\tCHATIERE"});
    }
    QVERIFY(!r.erreur.isEmpty());
    QVERIFY(r.ajoutees.empty());
    QCOMPARE(d.lexique(), avant);
    // On Unix a frozen folder blocks new names, not writes to a file already in it, so the journal
    // could still have grown. It must not record words the lexicon never received.
    QCOMPARE(d.journal(), journal);
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::temporaireRestantNeGenePas()
{
    Dossier d;
    // The leftover has 65 bytes and the new lexicon 58. If the file were reused without being
    // emptied, 7 old bytes would end up in the lexicon.
    Dossier::ecrire(CheminTemporaire(d.chemin()),
                    "reste d'un échec ancien, bien plus long que le nouveau contenu\r\n");
    QCOMPARE(d.fusionner({"3\tRUT"}).erreur, QString());
    QCOMPARE(d.lexique(), Lexique + "3\tRUT\r\n");
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::listeDesFusions()
{
    const QByteArray journal = "ligne perdue\r\n--- 01/01/2026, 10:00 ---\r\n2\tOR\r\n" + Entete +
                               "\r\n3\tRUT\r\n" + Entete + "\r\n3\tRUA\r\n--- 02/01/2026, 09:00 ---\r\n";
    Dossier d(Lexique, journal);
    QStringList entetes;
    QString erreur;
    QVERIFY(EntetesDuJournal(d.chemin(), entetes, erreur));
    // The stray line before the first header is passed over, and a header written twice is listed
    // twice.
    QCOMPARE(entetes,
             (QStringList{"--- 01/01/2026, 10:00 ---", Entete, Entete, "--- 02/01/2026, 09:00 ---"}));
    std::vector<QByteArray> lignes;
    // Both blocks bearing this header are joined in journal order: RUT before RUA, not sorted.
    QVERIFY(LignesDuBloc(d.chemin(), Entete, lignes, erreur));
    QCOMPARE(lignes, Lignes({"3\tRUT", "3\tRUA"}));
    // lignes still holds two words here, so LignesDuBloc has to empty it first, not append to it.
    QVERIFY(LignesDuBloc(d.chemin(), "--- 02/01/2026, 09:00 ---", lignes, erreur));
    QVERIFY(lignes.empty());

    Dossier sansJournal;
    // Reading a missing journal is an error, although a merge creates the file when there is none.
    QVERIFY(!EntetesDuJournal(sansJournal.chemin(), entetes, erreur));
    QVERIFY(erreur.contains(QStringLiteral("MotsCroisés.log")));
}

void TestFusion::revenir_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QByteArray>("lexiqueApres");
    QTest::addColumn<QByteArray>("journalApres");
    QTest::addColumn<int>("retirees");

    const QByteArray autre = "--- 01/01/2026, 10:00 ---\r\n2\tOR\r\n";
    QTest::newRow("un bloc") << Lexique + "3\tRUT\r\n"
                             << autre + Entete + "\r\n3\tRUT\r\n"
                             << QStringList{"3\tRUT"} << Lexique << autre << 1;
    QTest::newRow("bloc vide") << Lexique << autre + Entete + "\r\n"
                               << QStringList{} << Lexique << autre << 0;
    // The list follows the blocks, not the order of the lexicon, so Revenir has to cope with
    // unsorted lines. The block of another minute lying between the two stays.
    QTest::newRow("deux blocs de la même minute, tous leurs mots retirés")
        << QByteArray("5\tCHATS\r\n4\tCHAT\r\n3\tRUA\r\n3\tRUE\r\n3\tRUT\r\n")
        << Entete + "\r\n3\tRUA\r\n3\tRUT\r\n" + autre + Entete + "\r\n5\tCHATS\r\n"
        << QStringList{"3\tRUA", "3\tRUT", "5\tCHATS"} << QByteArray("4\tCHAT\r\n3\tRUE\r\n") << autre << 3;
    // CHAS is no longer in the lexicon. It must not stop the pass before CHAT is reached, and it
    // is not counted: 2, not 3.
    QTest::newRow("mot retiré à la main : passé, les suivants partent")
        << QByteArray("5\tCHATS\r\n4\tCHAT\r\n3\tRUE\r\n")
        << Entete + "\r\n5\tCHATS\r\n4\tCHAS\r\n4\tCHAT\r\n"
        << QStringList{"5\tCHATS", "4\tCHAS", "4\tCHAT"} << QByteArray("3\tRUE\r\n") << QByteArray() << 2;
    // Une ligne ôtée de la liste, ou un bloc de la même minute écrit depuis le double clic : les mots du
    // journal partent quand même, sans quoi ils resteraient au lexique sans trace.
    QTest::newRow("liste incomplète : le journal fait foi")
        << QByteArray("5\tCHATS\r\n4\tCHAT\r\n3\tRUE\r\n3\tRUT\r\n") << Entete + "\r\n5\tCHATS\r\n3\tRUT\r\n"
        << QStringList{"3\tRUT"} << QByteArray("4\tCHAT\r\n3\tRUE\r\n") << QByteArray() << 2;
    // RUES is in the list but in no block. What goes is the union of list and journal, each word
    // once: RUES and RUT, hence 2.
    QTest::newRow("ligne ajoutée à la liste : retirée aussi")
        << Lexique + "3\tRUT\r\n"
        << Entete + "\r\n3\tRUT\r\n"
        << QStringList{"4\tRUES", "3\tRUT"}
        << QByteArray("6\tJETONS\r\n5\tCHATS\r\n5\tJETER\r\n4\tCHAT\r\n3\tRUE\r\n") << QByteArray() << 2;
    // The rewritten journal starts at its first header, so the stray line goes even though the
    // block after it is kept.
    QTest::newRow("lignes avant le premier en-tête perdues")
        << Lexique + "3\tRUT\r\n"
        << "bribe\r\n" + autre + Entete + "\r\n3\tRUT\r\n"
        << QStringList{"3\tRUT"} << Lexique << autre << 1;
    QTest::newRow("marque d'ordre des octets en tête du journal : ôtée, l'en-tête reconnu")
        << Lexique + "3\tRUT\r\n"
        << "\xEF\xBB\xBF" + Entete + "\r\n3\tRUT\r\n" + autre << QStringList{} << Lexique << autre << 1;
}

void TestFusion::revenir()
{
    QFETCH(QByteArray, lexique);
    QFETCH(QByteArray, journal);
    QFETCH(QStringList, memo);
    QFETCH(QByteArray, lexiqueApres);
    QFETCH(QByteArray, journalApres);
    QFETCH(int, retirees);
    Dossier d(lexique, journal);
    // The list is passed unsorted, as a user might have edited it.
    const ResultatRetour r = Revenir(VerrouTenu(d.chemin()), Lignes(memo), Entete);
    QCOMPARE(r.erreur, QString());
    QCOMPARE(r.message, QString());
    QCOMPARE(d.lexique(), lexiqueApres);
    QCOMPARE(d.journal(), journalApres);
    QCOMPARE(r.retirees, qint64(retirees));
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::fusionApresRetourEcritUnNouveauBloc()
{
    Dossier d;
    // Given shortest first; the final check expects the block in sorted order, with CHATIERE
    // ahead.
    const QStringList memo{"3\tRUT", "8\tCHATIERE"};
    QCOMPARE(d.fusionner(memo).erreur, QString());
    std::vector<QByteArray> lignes;
    QString erreur;
    QVERIFY(LignesDuBloc(d.chemin(), Entete, lignes, erreur));
    QCOMPARE(Revenir(VerrouTenu(d.chemin()), lignes, Entete).erreur, QString());
    QCOMPARE(d.lexique(), Lexique);
    QCOMPARE(d.journal(), QByteArray());
    const QByteArray autreMinute = "--- 20/12/2026, 21:06 ---";
    QCOMPARE(d.fusionner(memo, autreMinute).erreur, QString());
    QCOMPARE(d.journal(), autreMinute + "\r\n8\tCHATIERE\r\n3\tRUT\r\n");

    // Sans lexique, le retour ne touche à rien.
    const QByteArray journal = d.journal();
    // The new block is still there to undo and lignes still holds its two words, so an unchanged
    // journal shows that Revenir needs the lexicon before it rewrites anything.
    QFile::remove(CheminLexique(d.chemin()));
    QVERIFY(!Revenir(VerrouTenu(d.chemin()), lignes, autreMinute).erreur.isEmpty());
    QCOMPARE(d.journal(), journal);
}

// No application object is created. The .moc is included because a class with Q_OBJECT is declared
// in this source and not in a header.
QTEST_APPLESS_MAIN(TestFusion)
#include "test_fusion.moc"
