/*
 * Checks the lexicon code on small inputs whose answer is known, on random lines and on files that
 * are really replaced. Parsing and ordering come first, as table rows and then against a slow
 * reference. Block reading then runs on in-memory buffers, where the order of the lines (longest
 * words first) lets a search stop early. The last tests swap the lexicon in a temporary directory
 * and look at what remains after success, after failure and while another thread reads.
 */
#include "fichierlexique.h"
#include "fichiersessai.h"
#include "lignelexique.h"
#include "recherchemasque.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

namespace {
// Trois mots de 3 lettres puis deux de 2 : le bloc des 2 lettres est en fin de fichier.
const QByteArray PetitLexique = "3\tBAL\r\n3\tBEC\r\n3\tRUE\r\n2\tAN\r\n2\tOR\r\n";

// Collects the words that LireBloc hands over for one length. The callback returns true to keep
// the reading going, and the error is copied out only when the caller passes a pointer.
QStringList Bloc(const QByteArray &contenu, int longueur, ErreurLecture *erreur = nullptr)
{
    // QBuffer needs a modifiable array, so the constant content is copied; the copy must live as
    // long as the buffer.
    QByteArray copie = contenu;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    QStringList mots;
    const ErreurLecture e = LireBloc(tampon, longueur, [&](QByteArrayView mot) {
        // fromLatin1 makes a string of its own, so the list does not depend on the reader's bytes
        // once the callback has returned.
        mots << QString::fromLatin1(mot);
        return true;
    });
    if (erreur)
        *erreur = e;
    return mots;
}

} // namespace

// QtTest runs each private slot as a test, except those ending in _data: these fill the table for
// the slot of the same name, which then runs once per row.
class TestLexique : public QObject {
    Q_OBJECT
private slots:
    void isoler_data();
    void isoler();
    void comparer_data();
    void comparer();
    void comparerUneLigneSansNombre();
    void decomposer_data();
    void decomposer();
    void decomposerCommeLaReference();
    void blocDUneLongueur_data();
    void blocDUneLongueur();
    void lectureArreteeApresLeBloc();
    void finsDeLigne_data();
    void finsDeLigne();
    void lignesPlusLonguesQueLeTampon();
    void ligneDemesureeRefuseeSansEtreLue();
    void remplacementComplet();
    void remplacementAbandonneLaisseLAncien();
    void lexiqueJamaisAbsentPendantLeRemplacement();
};

void TestLexique::isoler_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<bool>("nombreLu");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QByteArray>("mot");
    QTest::newRow("ligne ordinaire") << QByteArray("4\tCEDE") << true << 4 << QByteArray("CEDE");
    QTest::newRow("deux tabulations") << QByteArray("5\tAB\tCD") << true << 5 << QByteArray("AB\tCD");
    // Without a tab the whole line counts as the word and no number is read, even when the line is
    // only digits as in the next row.
    QTest::newRow("sans tabulation") << QByteArray("CEDE") << false << 0 << QByteArray("CEDE");
    QTest::newRow("nombre seul, sans tabulation") << QByteArray("5") << false << 0 << QByteArray("5");
    QTest::newRow("zéro et mot vide") << QByteArray("0\t") << true << 0 << QByteArray("");
    QTest::newRow("ligne vide") << QByteArray("") << false << 0 << QByteArray("");
    QTest::newRow("nombre écrit avec un signe")
        << QByteArray("+7\tABCDEFG") << true << 7 << QByteArray("ABCDEFG");
    // The literal is cut after \xBF because the 4 is a hexadecimal digit and would otherwise be
    // taken into the escape. The mark spoils the number, but the word after the tab is still
    // found.
    QTest::newRow("marque d'ordre des octets") << QByteArray("\xEF\xBB\xBF"
                                                             "4\tCEDE")
                                               << false << 0 << QByteArray("CEDE");
    QTest::newRow("espace avant la tabulation") << QByteArray("4 \tCEDE") << false << 0 << QByteArray("CEDE");
    // One above the largest 32-bit signed integer is refused; the next row, 2147483647, is the
    // last value accepted.
    QTest::newRow("hors de 32 bits") << QByteArray("2147483648\tA") << false << 0 << QByteArray("A");
    QTest::newRow("plus grand entier")
        << QByteArray("2147483647\tA") << true << 2147483647 << QByteArray("A");
}

void TestLexique::isoler()
{
    QFETCH(QByteArray, ligne);
    QFETCH(bool, nombreLu);
    QFETCH(int, nombre);
    QFETCH(QByteArray, mot);
    // No row expects -99, so a call that returns true without setting the number fails the
    // comparison below.
    std::int32_t lu = -99;
    QCOMPARE(IsolerNum(ligne, lu), nombreLu);
    // When no number is read, the row's 0 is not compared: the test leaves open what lu then
    // holds.
    if (nombreLu)
        QCOMPARE(lu, nombre);
    QCOMPARE(IsolerMot(ligne).toByteArray(), mot);
}

void TestLexique::comparer_data()
{
    QTest::addColumn<QByteArray>("ligne1");
    QTest::addColumn<QByteArray>("ligne2");
    QTest::addColumn<int>("resultat");
    QTest::newRow("plus long d'abord") << QByteArray("5\tAAAAA") << QByteArray("4\tZZZZ") << -1;
    QTest::newRow("plus court ensuite") << QByteArray("2\tAA") << QByteArray("10\tAAAAAAAAAA") << 1;
    // 10 is the larger number, so its line goes first and 9 comes after it (1). Compared as text,
    // "9" would be the larger and the sign would flip.
    QTest::newRow("nombres comparés en nombres") << QByteArray("9\tX") << QByteArray("10\tX") << 1;
    QTest::newRow("même mot, nombres différents") << QByteArray("3\tLIT") << QByteArray("4\tLIT") << 1;
    // The written number decides, not the real length: 3 goes before 2 although AB is shorter than
    // ABC.
    QTest::newRow("nombres tels qu'écrits") << QByteArray("3\tAB") << QByteArray("2\tABC") << -1;
    QTest::newRow("ordre alphabétique") << QByteArray("3\tBAL") << QByteArray("3\tBEC") << -1;
    // Words with equal numbers follow byte order, and "?" (0x3F) lies below "E" (0x45).
    QTest::newRow("« ? » avant E") << QByteArray("5\tABCDE") << QByteArray("5\tABCD?") << 1;
    QTest::newRow("préfixe plus petit") << QByteArray("4\tABC") << QByteArray("4\tABCD") << -1;
    QTest::newRow("mot vide après tous les autres") << QByteArray("0\t") << QByteArray("1\tA") << 1;
    QTest::newRow("lignes égales") << QByteArray("4\tCEDE") << QByteArray("4\tCEDE") << 0;
}

void TestLexique::comparer()
{
    QFETCH(QByteArray, ligne1);
    QFETCH(QByteArray, ligne2);
    QFETCH(int, resultat);
    QCOMPARE(ComparerLignes(ligne1, ligne2), resultat);
    // Swapping the lines must exactly negate the result, which a sort relies on; equal lines give
    // 0 both ways.
    QCOMPARE(ComparerLignes(ligne2, ligne1), -resultat);
}

void TestLexique::comparerUneLigneSansNombre()
{
    // The missing number is on the left here and on the right in the next check, so both arguments
    // must be verified.
    QVERIFY_THROWS_EXCEPTION(ErreurLigneLexique, ComparerLignes("CEDE", "4\tCEDE"));
    QVERIFY_THROWS_EXCEPTION(ErreurLigneLexique, ComparerLignes("4\tCEDE", "x\tCEDE"));
}

void TestLexique::decomposer_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<bool>("bienFormee");
    // Says whether "?" may stand among the letters; the two ABC?E rows differ only by this flag.
    QTest::addColumn<bool>("avecInconnu");
    QTest::newRow("ordinaire") << QByteArray("4\tCEDE") << true << true;
    QTest::newRow("mot vide : aucune ligne n'a zéro lettre") << QByteArray("0\t") << false << true;
    QTest::newRow("huit lettres") << QByteArray("8\tABCDEFGH") << true << true;
    QTest::newRow("dix-sept lettres") << QByteArray("17\tANTICONSTITUTION") + "N" << true << true;
    QTest::newRow("« ? » admis") << QByteArray("5\tABC?E") << true << true;
    QTest::newRow("« ? » refusé") << QByteArray("5\tABC?E") << false << false;
    // ">" (0x3E) sits just under "?" (0x3F), so it must stay refused even when "?" is admitted.
    QTest::newRow("« > » après « ? »") << QByteArray("3\t?>A") << false << true;
    // "@" (0x40) lies between "?" and "A": a single range from "?" to "Z" would wrongly let it
    // through.
    QTest::newRow("« @ », juste avant A") << QByteArray("3\tA@B") << false << true;
    QTest::newRow("« [ », juste après Z") << QByteArray("3\tZ[Z") << false << true;
    QTest::newRow("minuscule en dernière place, mot long") << QByteArray("10\tABCDEFGHIj") << false << true;
    // The bad letter is the first one past eight bytes, so a check that covers only the first
    // eight would miss it.
    QTest::newRow("minuscule au neuvième octet") << QByteArray("12\tABCDEFGHiJKL") << false << true;
    // The accented letter takes two bytes, making four in all, so the number agrees and only the
    // bytes themselves can cause the refusal.
    QTest::newRow("octet accentué") << QByteArray("4\tC\xC3\xA9"
                                                  "D")
                                    << false << true;
    QTest::newRow("octet nul") << QByteArray("3\tA\0B", 6) << false << true;
    QTest::newRow("longueur fausse") << QByteArray("3\tABCD") << false << true;
    QTest::newRow("zéro en tête") << QByteArray("04\tCEDE") << false << true;
    // Stricter than IsolerNum, which reads "+7" as 7: here a sign, like a leading zero, makes the
    // line malformed.
    QTest::newRow("signe") << QByteArray("+4\tCEDE") << false << true;
    QTest::newRow("sans tabulation") << QByteArray("4") << false << true;
    // The CR brings the word to four bytes, so the count matches and the refusal must come from
    // the CR itself.
    QTest::newRow("CR restant") << QByteArray("4\tCED\r") << false << true;
    QTest::newRow("hors de 32 bits") << QByteArray("2147483648\tA") << false << true;
    QTest::newRow("onze chiffres") << QByteArray("00000000004\tCEDE") << false << true;
}

void TestLexique::decomposer()
{
    QFETCH(QByteArray, ligne);
    QFETCH(bool, bienFormee);
    QFETCH(bool, avecInconnu);
    LigneDecomposee d;
    QCOMPARE(DecomposerLigne(ligne, avecInconnu, d), bienFormee);
    // The decomposed fields are examined only on success; nothing is required of them after a
    // refusal.
    if (bienFormee) {
        QCOMPARE(d.mot.toByteArray(), IsolerMot(ligne).toByteArray());
        QCOMPARE(d.nombre, qint32(d.mot.size()));
    }
}

void TestLexique::decomposerCommeLaReference()
{
    // Des lignes tirées au hasard autour des bords (chiffres, tabulation, lettres, « ? », voisins de A et Z,
    // longueurs de part et d'autre de huit) : la décomposition rapide dit ce que dit une lecture octet par
    // octet, et range les lignes comme ComparerLignes.
    QRandomGenerator hasard(20261220);
    const QByteArray alphabet = "AZ?@[a0\t ";
    std::vector<QByteArray> bonnes;
    for (int i = 0; i < 20000; ++i) {
        // Gives 0 to 18 bytes, which covers the empty word and lengths on both sides of 8 and 16.
        const int taille = int(hasard.bounded(19));
        QByteArray mot;
        for (int k = 0; k < taille; ++k)
            mot += hasard.bounded(4) == 0 ? alphabet[hasard.bounded(int(alphabet.size()))]
                                          : char('A' + hasard.bounded(26));
        // About one line in ten announces one letter too many, for example 9 for a word of 8, and
        // must be refused.
        const int nombre = hasard.bounded(10) == 0 ? taille + 1 : taille;
        const QByteArray ligne = QByteArray::number(nombre) + '\t' + mot;
        const bool inconnu = hasard.bounded(2) == 0;
        // The expected answer comes from the pieces the line was built from, not from parsing it,
        // so it is independent of the code under test.
        bool attendu = nombre == taille && taille > 0;
        for (const char c : mot)
            attendu = attendu && ((c >= 'A' && c <= 'Z') || (inconnu && c == '?'));
        LigneDecomposee d;
        QVERIFY2(DecomposerLigne(ligne, inconnu, d) == attendu, ligne.constData());
        if (attendu)
            bonnes.push_back(ligne);
    }
    for (std::size_t i = 1; i < bonnes.size(); ++i) {
        LigneDecomposee a, b;
        // Decomposed with "?" admitted, since the list mixes lines accepted under either setting;
        // those without "?" pass both ways.
        DecomposerLigne(bonnes[i - 1], true, a);
        DecomposerLigne(bonnes[i], true, b);
        QCOMPARE(ComparerDecomposees(a, b), ComparerLignes(bonnes[i - 1], bonnes[i]));
        QCOMPARE(ComparerDecomposees(a, a), 0);
    }
}

void TestLexique::blocDUneLongueur_data()
{
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QStringList>("mots");
    QTest::newRow("3 lettres, en tête") << 3 << QStringList{"BAL", "BEC", "RUE"};
    QTest::newRow("2 lettres, après tout le bloc des 3") << 2 << QStringList{"AN", "OR"};
    // A length with no words is an ordinary result: an empty list and no error.
    QTest::newRow("longueur absente") << 7 << QStringList{};
}

void TestLexique::blocDUneLongueur()
{
    QFETCH(int, longueur);
    QFETCH(QStringList, mots);
    ErreurLecture erreur;
    QCOMPARE(Bloc(PetitLexique, longueur, &erreur), mots);
    QVERIFY(!erreur.existe());
}

void TestLexique::lectureArreteeApresLeBloc()
{
    // Une ligne fautive après le bloc des 3 lettres : qui cherche 3 lettres s'arrête avant elle,
    // qui cherche 2 lettres la rencontre et la signale par son numéro.
    const QByteArray fautif = "3\tBAL\r\n3\tBEC\r\n2\tAN\r\nOR\r\n";
    ErreurLecture erreur;
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    QCOMPARE(Bloc(fautif, 3, &erreur), (QStringList{"BAL", "BEC"}));
    QVERIFY(!erreur.existe());
    QCOMPARE(Bloc(fautif, 2, &erreur), QStringList{"AN"});
    QCOMPARE(erreur.ligne, 4);
    QVERIFY2(erreur.texte().startsWith(QStringLiteral("Ligne 4 : « OR »")), qPrintable(erreur.texte()));

    // On arrête aussi quand le traitement le demande.
    QByteArray copie = PetitLexique;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    int vus = 0;
    LireBloc(tampon, 3, [&](QByteArrayView mot) {
        ++vus;
        // Returning false on BAL ends the reading, so the count stays at 1 although the block
        // holds three words.
        return mot != "BAL";
    });
    QCOMPARE(vus, 1);
}

void TestLexique::finsDeLigne_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("CR LF") << PetitLexique;
    QTest::newRow("LF seul") << QByteArray(PetitLexique).replace("\r\n", "\n");
    // Drops the final CR LF, so OR must be delivered at the end of the data without a line end.
    QTest::newRow("dernière ligne sans fin") << PetitLexique.chopped(2);
    QTest::newRow("mélange") << QByteArray("3\tBAL\n3\tBEC\r\n3\tRUE\n2\tAN\r\n2\tOR");
}

void TestLexique::finsDeLigne()
{
    QFETCH(QByteArray, contenu);
    QCOMPARE(Bloc(contenu, 2), (QStringList{"AN", "OR"}));
    QCOMPARE(Bloc(contenu, 3), (QStringList{"BAL", "BEC", "RUE"}));
}

void TestLexique::lignesPlusLonguesQueLeTampon()
{
    QByteArray contenu;
    for (int i = 0; i < 50; ++i)
        contenu += "12\tABCDEFGHIJKL\r\n";
    contenu += "40\t" + QByteArray(40, 'Q') + "\r\n";
    QBuffer tampon(&contenu);
    tampon.open(QIODevice::ReadOnly);
    // The first lines take 17 bytes with their CR LF, so each has to be pieced together from
    // several fillings of the 8-byte buffer.
    LecteurLignes lecteur(tampon, 8); // plus petit qu'une seule ligne
    QByteArrayView ligne;
    int lignes = 0;
    while (lecteur.suivante(ligne)) {
        ++lignes;
        QVERIFY(ligne == "12\tABCDEFGHIJKL" || ligne == "40\t" + QByteArray(40, 'Q'));
    }
    QCOMPARE(lignes, 51);
    QVERIFY(!lecteur.erreur().existe());
    // Line ends count as well: 50 lines of 17 bytes and one of 45 make 895.
    QCOMPARE(lecteur.octetsLus(), qint64(contenu.size()));
}

void TestLexique::ligneDemesureeRefuseeSansEtreLue()
{
    // Soixante millions d'octets dans le bloc de quatre lettres : la recherche s'arrête sur la ligne en
    // cause, sans l'avoir gardée (guère plus que le tampon lu).
    QByteArray contenu = "5\tCHATS\r\n4\t" + QByteArray(60 << 20, 'A') + "\r\n4\tCHAT\r\n";
    QBuffer tampon(&contenu);
    tampon.open(QIODevice::ReadOnly);
    QStringList mots;
    const ErreurLecture erreur = ChercherMasque(
        tampon, "C  T", [&](QByteArrayView mot) { mots << QString::fromLatin1(mot); }, 111);
    QCOMPARE(erreur.ligne, qint64(2));
    QVERIFY2(erreur.raison.contains(QStringLiteral("démesurément longue")), qPrintable(erreur.raison));
    // The position shows how much was consumed: at most 2 MiB of the 60 MiB line.
    QVERIFY(tampon.pos() <= 2 << 20);
    // CHAT comes after the faulty line, so the search ends before reaching it.
    QVERIFY(mots.isEmpty());
}

void TestLexique::remplacementComplet()
{
    QTemporaryDir dossier;
    const QString dir = dossier.path() + "/";
    QFile ancien(CheminLexique(dir));
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write("3\tBAL\r\n");
    // Closing flushes the old content to disk before the replacement begins.
    ancien.close();
    // The callback reports success only if every byte was accepted; a short or failed write makes
    // it return false.
    const QString raison = RemplacerFichier(CheminLexique(dir), CheminTemporaire(dir), [](QIODevice &f) {
        return f.write(PetitLexique) == PetitLexique.size();
    });
    QCOMPARE(raison, QString());
    QCOMPARE(Lire(CheminLexique(dir)), PetitLexique);
    QVERIFY(!QFile::exists(CheminTemporaire(dir)));
    QVERIFY(CheminLexique(dir).endsWith(QStringLiteral("/MotsCroisés.txt")));
    QVERIFY(CheminTemporaire(dir).endsWith(QStringLiteral("/MotsCroisés.tmp")));
}

void TestLexique::remplacementAbandonneLaisseLAncien()
{
    QTemporaryDir dossier;
    const QString dir = dossier.path() + "/";
    QFile ancien(CheminLexique(dir));
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write(PetitLexique);
    ancien.close();
    // L'écriture renonce à mi-chemin.
    QString raison = RemplacerFichier(CheminLexique(dir), CheminTemporaire(dir), [](QIODevice &f) {
        f.write("3\tBAL\r\n");
        return false;
    });
    QVERIFY(!raison.isEmpty());
    QCOMPARE(Lire(CheminLexique(dir)), PetitLexique);
    QVERIFY(!QFile::exists(CheminTemporaire(dir)));
    // Le fichier temporaire ne peut pas être créé.
    raison = RemplacerFichier(CheminLexique(dir), dir + "absent/MotsCroisés.tmp",
                              [](QIODevice &) { return true; });
    // The temporary path lies in a directory that does not exist. The callback would return true,
    // so the failure can only come from creating the file.
    QVERIFY(raison.contains(QStringLiteral("ne peut pas être créé")));
    QCOMPARE(Lire(CheminLexique(dir)), PetitLexique);
}

void TestLexique::lexiqueJamaisAbsentPendantLeRemplacement()
{
    QTemporaryDir dossier;
    const QString dir = dossier.path() + "/";
    const auto ecrire = [](const QByteArray &contenu) {
        // The content is captured by value, so the returned writer stays valid after ecrire has
        // ended.
        return [contenu](QIODevice &f) { return f.write(contenu) == contenu.size(); };
    };
    // The lexicon must exist before the reader starts, or its first attempts would count as
    // misses.
    QCOMPARE(RemplacerFichier(CheminLexique(dir), CheminTemporaire(dir), ecrire(PetitLexique)), QString());

    // Un lecteur ouvre le lexique sans cesse pendant qu'on le remplace : il le trouve toujours, entier.
    std::atomic<bool> fini{false};
    std::atomic<int> manques{0}, lectures{0}, incompletes{0};
    // RUE and VIN have the same length, so a mixed file could not be told by its size; the reader
    // compares the whole content.
    const QByteArray autre = QByteArray(PetitLexique).replace("RUE", "VIN");
    std::thread lecteur([&] {
        while (!fini) {
            QFile f(CheminLexique(dir));
            if (!f.open(QIODevice::ReadOnly)) {
                ++manques;
                continue;
            }
            const QByteArray lu = f.readAll();
            if (lu != PetitLexique && lu != autre)
                ++incompletes;
            ++lectures;
        }
    });
    // Even turns write the variant and odd turns the original, so every replacement really changes
    // the content.
    for (int i = 0; i < 200; ++i)
        QCOMPARE(
            RemplacerFichier(CheminLexique(dir), CheminTemporaire(dir), ecrire(i % 2 ? PetitLexique : autre)),
            QString());
    // Must be set before join, since the reader loops until it sees it; the counters are read once
    // the thread has ended.
    fini = true;
    lecteur.join();
    QCOMPARE(manques.load(), 0);
    QCOMPARE(incompletes.load(), 0);
    // Without at least one completed read, the two zero counts above would prove nothing.
    QVERIFY(lectures.load() > 0);
}

// Supplies a main without an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestLexique)
#include "test_lexique.moc"
