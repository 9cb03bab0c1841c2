/*
 * Follows words from raw typing to a sorted lexicon and to a lookup in one. Majusculer gives
 * capitals, with ? for a character it has no place for; NettoyerSaisie comes before it to take out
 * spaces, hyphens and apostrophes, and MajusculerSaisieUtf8 must reach the same bytes straight
 * from UTF-8. VerifierMot is tried on a small lexicon written to a temporary folder. An import has
 * a fixed order: LireListeDeMots fills MotsEnMemoire, TrierSansDoublons sorts it and drops
 * repeats, EcrireLexique writes it, and BilanImportation gathers the counts from the first two.
 */
#include "fichierlexique.h"
#include "normalisation.h"
#include "noyau/importation.h"
#include "noyau/triparallele.h"
#include "noyau/verification.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>

class TestNormalisation : public QObject {
    Q_OBJECT
private slots:
    void tables();
    void majusculer_data();
    void majusculer();
    void memeResultatDepuisLUtf8_data();
    void memeResultatDepuisLUtf8();
    void caracteresDUnTexteFrancais_data();
    void caracteresDUnTexteFrancais();
    void verification_data();
    void verification();
    void verificationSansLexiqueOuLexiqueAbime();
    void importationDUneListe();
    void listeDansUnAutreCodage_data();
    void listeDansUnAutreCodage();
    void importNommeLePremierEcarte();
    void triSurPlusieursFilsMemesOctets_data();
    void triSurPlusieursFilsMemesOctets();
};

void TestNormalisation::tables()
{
    // The two tables are read in parallel, character and replacement at the same rank, so their
    // sizes must agree. The set in the third check has 113 members only if no character is listed
    // twice; a repeated one would have two ranks.
    QCOMPARE(alphabet.size(), 113);
    QCOMPARE(majuscule.size(), std::size_t(113));
    QCOMPARE(QSet<QChar>(alphabet.begin(), alphabet.end()).size(), 113);
    // Chaque caractère de la table donne son remplacement, au même rang.
    for (qsizetype i = 0; i < alphabet.size(); ++i)
        QCOMPARE(Majusculer(QString(alphabet.at(i))), QByteArray(majuscule[size_t(i)]));
    // Pins the ranks: 52 to 77 hold these 26 capitals, and the last eight are 105 to 112. A
    // character inserted earlier would shift them even if the replacements were shifted to match.
    QCOMPARE(alphabet.mid(52, 26), QStringLiteral("ÀÁÂÃÄÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ"));
    QCOMPARE(alphabet.right(8), QStringLiteral("ĩŒœŨũŶŷŸ"));
}

void TestNormalisation::majusculer_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QByteArray>("forme");
    QTest::newRow("vide") << "" << QByteArray("");
    // One character may give two letters, so the result can be longer than the word.
    QTest::newRow("œuvre") << "œuvre" << QByteArray("OEUVRE");
    QTest::newRow("Noël") << "Noël" << QByteArray("NOEL");
    QTest::newRow("ÇÀ") << "ÇÀ" << QByteArray("CA");
    QTest::newRow("1er") << "1er" << QByteArray("?ER");
    QTest::newRow("ĩ minuscule connu") << "ĩ" << QByteArray("I");
    QTest::newRow("Ĩ majuscule inconnu") << "Ĩ" << QByteArray("?");
    // Majusculer does not clean: a space, a hyphen or an apostrophe becomes a ? and keeps its
    // place. Taking them out is the job of NettoyerSaisie.
    QTest::newRow("espace") << "pomme de" << QByteArray("POMME?DE");
    QTest::newRow("trait d'union") << "c-à-d" << QByteArray("C?A?D");
    QTest::newRow("apostrophe") << "l'île" << QByteArray("L?ILE");
    // This character takes two UTF-16 units, and each unit gives its own ?, hence two of them
    // after the A.
    QTest::newRow("hors du plan de base") << QString::fromUtf8("a\xF0\x9F\x98\x80") << QByteArray("A??");
    // Nor does it compose accents: the combining accent after the first e is a character of its
    // own and gives a ?, whereas the ready-made é at the end gives E.
    QTest::newRow("accent décomposé") << QString::fromUtf8("e\xCC\x81t\xC3\xA9") << QByteArray("E?TE");
    QTest::newRow("Å, Ø, ß inconnus") << "ÅØß" << QByteArray("???");
    QTest::newRow("ÿ et Ÿ") << "ÿŸ" << QByteArray("YY");
    QTest::newRow("50 unités") << QString(50, QChar(0x00E9)) << QByteArray(50, 'E');
    QTest::newRow("60 unités, en entier") << QString(60, QLatin1Char('a')) << QByteArray(60, 'A');
    // A null character does not end the word; it counts as unknown and the a after it is still
    // read.
    QTest::newRow("caractère nul") << QString(QChar(0)) + "a" << QByteArray("?A");
}

void TestNormalisation::majusculer()
{
    QFETCH(QString, mot);
    QFETCH(QByteArray, forme);
    QCOMPARE(Majusculer(mot), forme);
}

void TestNormalisation::memeResultatDepuisLUtf8_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("accents") << QByteArray("àâäéèêëîïôöùûüÿç");
    QTest::newRow("ligatures") << QByteArray("Œdème, Æquo");
    QTest::newRow("nettoyage") << QByteArray("aujourd'hui c-à-d  grand-mère");
    QTest::newRow("hors du plan de base") << QByteArray("x\xF0\x9F\x98\x80y");
    QTest::newRow("table entière") << alphabet.toUtf8();
    QTest::newRow("Ĩ et ĩ") << QByteArray("Ĩĩ");
    // Accents tapés en deux temps, sosies de l'apostrophe et du trait d'union, caractères que la composition
    // change (le signe kelvin devient K) : les deux voies s'accordent.
    QTest::newRow("accents en deux temps") << QByteArray("ce\xCC\x80"
                                                         "de E\xCC\x81lan");
    QTest::newRow("Ĩ en deux temps") << QByteArray("I\xCC\x83");
    QTest::newRow("sosies") << QByteArray(
        "l\xE2\x80\x99\xC3\xA9lan aujourd\xCA\xBChui porte\xE2\x80\x90monnaie");
    QTest::newRow("signe kelvin") << QByteArray("\xE2\x84\xAA");
    QTest::newRow("espaces, invisibles, tirets et guillemets d'un texte français")
        << QStringLiteral("é\u00A0t\u202Fé\tà\u00ADla\u200Bfin\u2013\u2014ok\u2018a\u00B4b`c\uFEFF").toUtf8();
}

// Ce qu'un texte français porte dans un mot sans que ce soit une lettre : ôté, jamais un « ? » muet ; ce qui
// reste sans place est nommé.
void TestNormalisation::caracteresDUnTexteFrancais_data()
{
    // refus is a piece of the message expected from RefusDuMot; an empty one means that the word
    // must be accepted.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QString>("refus");
    QTest::newRow("espace insécable") << QStringLiteral("été\u00A0") << QByteArray("ETE") << "";
    QTest::newRow("espace fine insécable") << QStringLiteral("c\u202Fest") << QByteArray("CEST") << "";
    QTest::newRow("tabulation") << QStringLiteral("rue\t") << QByteArray("RUE") << "";
    QTest::newRow("trait d'union conditionnel")
        << QStringLiteral("gram\u00ADmaire") << QByteArray("GRAMMAIRE") << "";
    QTest::newRow("espace sans largeur") << QStringLiteral("mot\u200Bclé") << QByteArray("MOTCLE") << "";
    QTest::newRow("tiret demi-cadratin")
        << QStringLiteral("Saint\u2013Malo") << QByteArray("SAINTMALO") << "";
    QTest::newRow("guillemet simple ouvrant") << QStringLiteral("l\u2018île") << QByteArray("LILE") << "";
    QTest::newRow("accent aigu isolé") << QStringLiteral("l\u00B4eau") << QByteArray("LEAU") << "";
    QTest::newRow("accent grave isolé") << QStringLiteral("l`eau") << QByteArray("LEAU") << "";
    // Nothing is left after cleaning, so there is no ? to report and the reason speaks of missing
    // letters instead. QCOMPARE takes a null and an empty QByteArray as equal, so either result
    // passes.
    QTest::newRow("un tiret seul") << QStringLiteral("-") << QByteArray() << "« - » n'a aucune lettre";
    QTest::newRow("une espace seule") << QStringLiteral(" ") << QByteArray() << "n'a aucune lettre";
    QTest::newRow("une apostrophe seule") << QStringLiteral("'") << QByteArray() << "« ' » n'a aucune lettre";
    // Unlike a space or a hyphen, this letter is not dropped: the form keeps a ? in its place, and
    // the message names the character by its code point.
    QTest::newRow("eszett") << QStringLiteral("straße") << QByteArray("STRA?E")
                            << "le caractère U+00DF « ß » (eszett) n'a pas de place dans un mot.";
    QTest::newRow("chiffre") << QStringLiteral("ab1") << QByteArray("AB?")
                             << "le caractère U+0031 « 1 » (chiffre) n'a pas de place dans un mot.";
}

void TestNormalisation::caracteresDUnTexteFrancais()
{
    QFETCH(QString, saisie);
    QFETCH(QByteArray, mot);
    QFETCH(QString, refus);
    QCOMPARE(Majusculer(NettoyerSaisie(saisie)), mot);
    QByteArray direct;
    MajusculerSaisieUtf8(saisie.toUtf8(), direct);
    QCOMPARE(direct, mot);
    // The two cases need different checks: contains("") is true for any text, so an unexpected
    // refusal would go unnoticed without the comparison with an empty string.
    if (refus.isEmpty())
        QCOMPARE(RefusDuMot(saisie), QString());
    else
        QVERIFY2(RefusDuMot(saisie).contains(refus), qPrintable(RefusDuMot(saisie)));
}

void TestNormalisation::memeResultatDepuisLUtf8()
{
    QFETCH(QByteArray, utf8);
    // The buffer starts with text to show that MajusculerSaisieUtf8 appends to it and leaves what
    // was there.
    QByteArray direct = "deja:";
    MajusculerSaisieUtf8(utf8, direct);
    QCOMPARE(direct, "deja:" + Majusculer(NettoyerSaisie(QString::fromUtf8(utf8))));
}

namespace {
// Un petit lexique : un mot de 9 lettres, des mots de 4, un de 3 rangé sous un faux nombre, un de 3.
const QByteArray Fixture = "9\tMAGNIFIER\r\n4\tCEDE\r\n4\tETRE\r\n4\tLILE\r\n4\tRUE\r\n3\tETE\r\n2\tOR\r\n";
} // namespace

void TestNormalisation::verification_data()
{
    // The answers depend on the lexicon in Fixture, where lines go from the longest words to the
    // shortest and each starts with a length.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("trouve");
    QTest::newRow("l'île") << "l'île" << true;
    QTest::newRow("être avec accent") << "Être" << true;
    QTest::newRow("cède") << "cède" << true;
    QTest::newRow("absent") << "cime" << false;
    // RUE is in the lexicon but filed under 4. The word has three letters, so it must not be found
    // there.
    QTest::newRow("mauvais nombre de longueur") << "rue" << false;
    QTest::newRow("plus long que tout") << "anticonstitutionnellement" << false;
    QTest::newRow("seulement des espaces, tirets, apostrophes : pas un mot") << " -' " << false;
    QTest::newRow("été et une espace insécable") << QStringLiteral("été\u00a0") << true;
    QTest::newRow("l‘île, guillemet simple") << QStringLiteral("l\u2018île") << true;
    // OR is the last line, so the search has to reach the very end of the file.
    QTest::newRow("bloc en fin de fichier") << "or" << true;
    QTest::newRow("cède, accent tapé en deux temps") << "ce\u0300de" << true;
    QTest::newRow("l’île, apostrophe typographique") << "l\u2019île" << true;
}

void TestNormalisation::verification()
{
    QFETCH(QString, saisie);
    QFETCH(bool, trouve);
    QTemporaryDir dossier;
    const QString dir = dossier.path() + "/";
    QFile f(CheminLexique(dir));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Fixture);
    // Closing writes out what QFile still holds in its buffer; VerifierMot opens the file for
    // itself afterwards.
    f.close();
    const ResultatVerification r = VerifierMot(dir, saisie);
    // A word that is absent or refused is an ordinary answer. echec is kept for a lexicon that
    // cannot be used, as the next test shows.
    QVERIFY(!r.echec());
    QCOMPARE(r.trouve, trouve);

    // Ce qui n'est pas un mot n'est pas cherché : la raison le dit.
    QCOMPARE(r.refus.isEmpty(), trouve || !saisie.contains(QLatin1Char('-')));
}

void TestNormalisation::verificationSansLexiqueOuLexiqueAbime()
{
    QTemporaryDir dossier;
    const QString dir = dossier.path() + "/";
    // The folder is still empty: a missing lexicon must be reported as a failure, not as a word
    // that was not found.
    ResultatVerification r = VerifierMot(dir, QStringLiteral("cède"));
    QVERIFY(r.echec());
    QVERIFY(!r.trouve);
    QFile f(CheminLexique(dir));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The second line has neither length nor tab. The word sought is the one on that line, and the
    // reason must give the line number.
    f.write("4\tCEDE\r\nETRE\r\n");
    f.close();
    r = VerifierMot(dir, QStringLiteral("être"));
    QVERIFY(r.echec());
    QVERIFY2(r.raison.contains(QStringLiteral("Ligne 2")), qPrintable(r.raison));
}

void TestNormalisation::importationDUneListe()
{
    // Mixes the two line endings, starts with a UTF-8 byte order mark and has no newline at the
    // end. The literal is cut after \x99 because the next letter, e, is a hexadecimal digit and
    // would be read as part of the escape.
    QByteArray liste = "\xEF\xBB\xBF"
                       "élan\r\nÉlan\r\naujourd'hui\r\n1er\r\n\r\nc-à-d\r\nNoël\r\nzèbre\nœuvre\nCAD\n"
                       "l\xE2\x80\x99"
                       "e\xCC\x81lan";
    QBuffer entree(&liste);
    entree.open(QIODevice::ReadOnly);
    MotsEnMemoire mots;
    BilanImportation bilan;
    QString raison;
    qint64 dernierePosition = 0;
    QVERIFY(LireListeDeMots(entree, mots, bilan, raison, [&](qint64 lus) { dernierePosition = lus; }));
    // Has to come between reading and writing: it puts the longest words first, then sorts by
    // letters, and it is what counts the repeats. Of 11 lines, 2 are set aside and 2 are repeats,
    // which leaves the 7 lines expected below.
    TrierSansDoublons(mots, bilan);
    QByteArray ecrit;
    QBuffer sortie(&ecrit);
    sortie.open(QIODevice::WriteOnly);
    QVERIFY(EcrireLexique(sortie, mots));
    // « l’élan », apostrophe typographique et accent en deux temps, entre comme « l'élan ».
    QCOMPARE(ecrit, QByteArray("10\tAUJOURDHUI\r\n6\tOEUVRE\r\n5\tLELAN\r\n5\tZEBRE\r\n4\tELAN\r\n4\tNOEL\r\n"
                               "3\tCAD\r\n"));
    QCOMPARE(bilan.lus, 11);
    QCOMPARE(bilan.ecartes, 2);  // « 1er » et la ligne vide
    QCOMPARE(bilan.doublons, 2); // « Élan » et « CAD » après « c-à-d »
    // The last progress report must equal the full size in bytes, byte order mark included, even
    // though the final line has no newline.
    QCOMPARE(dernierePosition, qint64(liste.size()));
}

void TestNormalisation::listeDansUnAutreCodage_data()
{
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QString>("refus"); // vide : la liste est lue
    const QString utf8 = QStringLiteral("élan\nzèbre\nrue\nœuvre\n");
    // The return type matters: encode gives a lazy object that refers to encodeur, and the
    // conversion to QByteArray must take place before encodeur is destroyed.
    const auto encoder = [&](QStringConverter::Encoding codage) -> QByteArray {
        QStringEncoder encodeur(codage, QStringConverter::Flag::WriteBom);
        return encodeur.encode(utf8);
    };
    QTest::newRow("UTF-16 petit-boutiste") << encoder(QStringConverter::Utf16LE) << "en UTF-16";
    QTest::newRow("UTF-16 gros-boutiste") << encoder(QStringConverter::Utf16BE) << "en UTF-16";
    QTest::newRow("UTF-32") << encoder(QStringConverter::Utf32LE) << "en UTF-32";
    // mid(2) cuts off the two-byte mark, so the refusal has to come from the bytes of the lines
    // themselves.
    QTest::newRow("UTF-16 sans marque") << encoder(QStringConverter::Utf16LE).mid(2) << "n'est pas en UTF-8";
    // Three words, but rue is plain ASCII and proves nothing either way, hence 2 out of 2. The
    // word œuvre is left out of this list because Latin-1 has no œ.
    QTest::newRow("Latin-1") << QStringLiteral("élan\nzèbre\nrue\n").toLatin1()
                             << "n'est pas en UTF-8 : 2 des 2 lignes qui portent des caractères hors ASCII "
                                "n'en sont pas (la première : ligne 1)";
    // Une ligne abîmée parmi des mots accentués en UTF-8 : écartée, le reste entre.
    QTest::newRow("UTF-8 et une ligne abîmée") << (utf8.toUtf8() + "d\xE9j\xE0\n") << "";
    // With no accented line there is nothing to speak against UTF-8, so the list must be accepted.
    QTest::newRow("ASCII seul") << QByteArray("rue\nmer\n") << "";
}

// Une liste dans un autre codage est refusée, rien n'en est gardé ; elle ne devient pas un lexique vide.
void TestNormalisation::listeDansUnAutreCodage()
{
    QFETCH(QByteArray, liste);
    QFETCH(QString, refus);
    QBuffer entree(&liste);
    entree.open(QIODevice::ReadOnly);
    MotsEnMemoire mots;
    BilanImportation bilan;
    QString raison;
    // The return value must be true exactly when no refusal is expected. For accepted lists the
    // check on raison that follows is met by any text, since refus is empty.
    QCOMPARE(LireListeDeMots(entree, mots, bilan, raison), refus.isEmpty());
    QVERIFY2(raison.contains(refus), qPrintable(raison));
    if (refus.isEmpty())
        QVERIFY(mots.taille() >= 2);
}

// Un mot écarté pour un caractère sans place est nommé, avec sa ligne : l'import ne perd rien sans le dire.
void TestNormalisation::importNommeLePremierEcarte()
{
    QByteArray liste = QStringLiteral("été\u00a0\nstraße\n-\nœuvre\nfjørd\n").toUtf8();
    QBuffer entree(&liste);
    entree.open(QIODevice::ReadOnly);
    MotsEnMemoire mots;
    BilanImportation bilan;
    QString raison;
    QVERIFY(LireListeDeMots(entree, mots, bilan, raison));
    QCOMPARE(mots.taille(), qsizetype(2)); // ETE, OEUVRE
    QCOMPARE(bilan.ecartes, qint64(3));
    QCOMPARE(
        bilan.DetailDesEcartes(),
        QStringLiteral(" (le premier pour un caractère, ligne 2 : le caractère U+00DF « ß » (eszett) n'a pas "
                       "de place dans un mot.)"));
}

void TestNormalisation::triSurPlusieursFilsMemesOctets_data()
{
    QTest::addColumn<int>("fils");
    QTest::newRow("2 fils") << 2;
    QTest::newRow("3 fils, un morceau sans pair") << 3;
    QTest::newRow("7 fils") << 7;
    QTest::newRow("16 fils") << 16;
    QTest::newRow("selon les cœurs") << 0;
}

// Une longue liste mêlée, accentuée, pleine de doublons et de mots de plus de huit lettres au même début :
// partagé entre fils, le tri écrit le même lexique, octet pour octet, avec le même bilan, qu'un seul fil.
void TestNormalisation::triSurPlusieursFilsMemesOctets()
{
    QFETCH(int, fils);
    // Words are built from the base-13 digits of i, lowest first, with a long common beginning
    // when i is a multiple of 3. So 14 gives rara, and 15 gives anticonstituçora.
    const QStringList syllabes = {"é", "ra", "ço", "ble", "œu", "an", "ti", "ï", "ment", "à", "ê", "s", "ü"};
    QStringList lignes;
    for (int i = 0; i < 40000; ++i) {
        QString mot = i % 3 ? QString() : QStringLiteral("anticonstitu");
        for (int k = i; k > 0 || mot.isEmpty(); k /= int(syllabes.size()))
            mot += syllabes.at(k % syllabes.size());
        lignes << mot;
        // Les mêmes mots autrement écrits : en capitales, coupés d'un trait d'union.
        if (i % 2 == 0)
            lignes << mot.toUpper();
        if (i % 5 == 0)
            lignes << mot.left(1) + QLatin1Char('-') + mot.mid(1);
    }
    // The seed is fixed so that a failure can be reproduced with the same list.
    std::mt19937 hasard(20261221);
    std::shuffle(lignes.begin(), lignes.end(), hasard);
    // The loop makes 40000 words, 20000 capital copies and 8000 hyphenated ones, 68000 lines in
    // all. If SeuilTriParallele were raised beyond that, the test would stop here instead of
    // comparing on a list under the threshold.
    QVERIFY(lignes.size() > qsizetype(SeuilTriParallele));
    QTemporaryDir dossier;
    QFile liste(dossier.filePath(QStringLiteral("liste.txt")));
    QVERIFY(liste.open(QIODevice::WriteOnly));
    liste.write(lignes.join(QLatin1Char('\n')).toUtf8());
    liste.close();

    // Runs the whole import with n threads and returns the bytes written. Each call reads the file
    // again into its own MotsEnMemoire, so no run starts from words already sorted by another.
    const auto importer = [&](int n, BilanImportation &bilan, qsizetype &distincts) {
        QFile entree(liste.fileName());
        entree.open(QIODevice::ReadOnly);
        MotsEnMemoire mots;
        QString raison;
        LireListeDeMots(entree, mots, bilan, raison);
        // Counts the distinct forms before TrierSansDoublons removes the repeats, which gives a
        // figure that does not depend on the sort being tested.
        QSet<QByteArray> formes;
        for (const auto &e : mots.entrees)
            formes.insert(mots.mot(e).toByteArray());
        distincts = formes.size();
        TrierSansDoublons(mots, bilan, n);
        QByteArray ecrit;
        QBuffer sortie(&ecrit);
        sortie.open(QIODevice::WriteOnly);
        EcrireLexique(sortie, mots);
        return ecrit;
    };
    BilanImportation seul, partage;
    qsizetype distincts = 0;
    // The single-thread result serves as the reference. It is itself checked at the end, since two
    // runs could agree on the same wrong output.
    const QByteArray attendu = importer(1, seul, distincts);
    QCOMPARE(importer(fils, partage, distincts), attendu);
    QCOMPARE(partage.doublons, seul.doublons);
    QCOMPARE(partage.ecartes, seul.ecartes);
    // Makes sure that the list really is full of repeats; the capital and hyphenated copies alone
    // account for 28000.
    QVERIFY(seul.doublons > 10000);
    // Le lexique d'un seul fil est bien celui attendu : chaque forme une fois, dans l'ordre strict.
    const QList<QByteArray> ecrites = attendu.split('\n');
    // The text ends with a newline, so split leaves an empty last piece that is not a word; the
    // loop below stops short of it too. chopped(1) takes off the carriage return, and a result
    // strictly below zero rules out equal neighbours as well as wrong order.
    QCOMPARE(ecrites.size() - 1, distincts);
    for (qsizetype i = 1; i + 1 < ecrites.size(); ++i)
        QVERIFY(ComparerLignes(ecrites[i - 1].chopped(1), ecrites[i].chopped(1)) < 0);
}

QTEST_APPLESS_MAIN(TestNormalisation)
#include "test_normalisation.moc"
