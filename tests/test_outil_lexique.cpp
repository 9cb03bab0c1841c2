/*
 * Runs the built command-line tool and the two desktop programs as real child processes, then
 * checks exit codes, both output streams and the files left on disk. Most tests build a fresh
 * temporary folder holding a small lexicon or grid, start a program on it, and compare the result
 * with text worked out by hand. Cases come mostly from data tables, and the exit code convention
 * runs through them: 0 for success or found, 1 for a valid request with no result, 2 for a refusal
 * or a failed write. No state passes from one test to another, so they can run alone or in any
 * order.
 */
#include "fichiersessai.h"
#include "grillepubliee.h"
#include "noyau/formatipuz.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Result of one finished run. The two streams stay apart because the tests check which of them
// carries a message, for example words on the standard output and their count on the error output.
struct Sortie {
    // -1 lies outside the codes 0, 1 and 2 that the tests expect, so a crashed program cannot be
    // taken for a valid answer.
    int code = -1;
    QString texte;
    QString erreurs;
};

// « entree » arrive sur l'entrée standard de l'outil.
Sortie Lancer(const QStringList &arguments, const QByteArray &entree = {},
              const QString &programme = QStringLiteral(LEXIQUE_PROGRAMME))
{
    QProcess processus;
    processus.start(programme, arguments);
    processus.write(entree);
    // Closing the channel gives the child an end of file. A command that reads its list from the
    // standard input would otherwise wait for more data until the timeout.
    processus.closeWriteChannel();
    processus.waitForFinished(60000);
    // The exit code has a meaning after a normal exit, so a crash is turned into -1 here. Both
    // streams are decoded as UTF-8, the encoding in which the expected French texts are compared.
    return {processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1,
            QString::fromUtf8(processus.readAllStandardOutput()),
            QString::fromUtf8(processus.readAllStandardError())};
}

} // namespace

class TestOutilLexique : public QObject {
    Q_OBJECT
private slots:
    void importerPuisVerifier();
    void verifier_data();
    void verifier();
    void chercher_data();
    void chercher();
    void lexiqueRetoucheALaMain();
    void reponsesRapidesCommeLeProgrammeComplet_data();
    void reponsesRapidesCommeLeProgrammeComplet();
    void conjuguer();
    void erreurs_data();
    void erreurs();
    void journalDUnLexiqueJamaisFusionne();
    void exporter_data();
    void exporter();
    void exporterDesPartiesEnDesaccord_data();
    void exporterDesPartiesEnDesaccord();
    void exporterRefuse_data();
    void exporterRefuse();
    void exporterSansLeProgrammeDExportation();
    void remplir_data();
    void remplir();
    void possiblesEtImpasses_data();
    void possiblesEtImpasses();
    void lignesQuiNeSAccordentPas_data();
    void lignesQuiNeSAccordentPas();
    void aideVersionEtSortiePleine();
    void ligneDeCommande_data();
    void ligneDeCommande();
    void importerDepuisLEntreeStandard();
    void aideDesProgrammesDeBureau_data();
    void aideDesProgrammesDeBureau();
    void programmesDeBureauSansEcran_data();
    void programmesDeBureauSansEcran();
};

void TestOutilLexique::importerPuisVerifier()
{
    QTemporaryDir dossier;
    const QString liste = dossier.filePath("liste.txt");
    // Seven lines that exercise the counters: four give words, the line starting with a digit and
    // the empty one are set aside, and the second CEDE, in capitals, merges with the first. 4 + 2
    // + 1 = 7, the number of lines read.
    Ecrire(liste, "être\ncède\nl'île\n1er\n\nCÈDE\nœuvre\n");
    const Sortie s = Lancer({"--dossier", dossier.path(), "importer", liste});
    QCOMPARE(s.code, 0);
    QVERIFY2(s.texte.contains(QStringLiteral(
                 "lignes écrites : 4 ; mots écartés (mot vide ou caractère inconnu) : 2 (le "
                 "premier pour un caractère, ligne 4 : le caractère U+0031 « 1 » (chiffre) n'a "
                 "pas de place dans un mot.) ; doublons fusionnés : 1 ; lignes lues : 7.")),
             qPrintable(s.texte));
    const QString lexique = dossier.filePath("MotsCroisés.txt");
    // Longest words come first, in alphabetical order within one length, each line being the
    // length, a tab, the word and CR LF. The ligature counts as two letters, so five typed
    // characters give the length 6.
    QCOMPARE(Lire(lexique), QByteArray("6\tOEUVRE\r\n4\tCEDE\r\n4\tETRE\r\n4\tLILE\r\n"));
    // The temporary file must be gone once the import has succeeded.
    QVERIFY(!QFile::exists(dossier.filePath("MotsCroisés.tmp")));

    // Creating a lexicon writes no log; a block appears with the later merge into an existing
    // lexicon.
    QVERIFY(!QFile::exists(dossier.filePath("MotsCroisés.log")));

    // Dans un lexique existant, la liste se fusionne et laisse son bloc au journal.
    Ecrire(liste, "cède\nrue\n");
    // The same list file now holds one known word and one new word, which gives one line already
    // present and one added.
    const Sortie encore = Lancer({"--dossier", dossier.path(), "importer", liste});
    QCOMPARE(encore.code, 0);
    QVERIFY2(encore.texte.contains(QStringLiteral("lignes ajoutées : 1 ; déjà présentes : 1")),
             qPrintable(encore.texte));
    // RUE lands at the end because its length, 3, comes after the block of 4, not because it was
    // added last.
    QCOMPARE(Lire(lexique), QByteArray("6\tOEUVRE\r\n4\tCEDE\r\n4\tETRE\r\n4\tLILE\r\n3\tRUE\r\n"));
    const QByteArray journal = Lire(dossier.filePath("MotsCroisés.log"));
    // The block is a dated header between dashes followed by the added lines. CEDE, already
    // present, must not be listed, since going back on a merge removes what its block names.
    QVERIFY(journal.startsWith("--- ") && journal.endsWith(" ---\r\n3\tRUE\r\n"));
}

void TestOutilLexique::verifier_data()
{
    QTest::addColumn<QString>("mot");
    // 0 means the word is there, 1 that it is absent, so a script can test the answer without
    // reading the text.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("texte");
    QTest::newRow("présent") << "ÊTRE" << 0 << "« ÊTRE » (ETRE) est dans le lexique.";
    QTest::newRow("présent, apostrophe") << "l'île" << 0 << "« l'île » (LILE) est dans le lexique.";
    QTest::newRow("absent") << "cime" << 1 << "« cime » (CIME) n'est pas dans le lexique.";
    // L'apostrophe typographique et les accents tapés en deux temps comptent comme les autres.
    QTest::newRow("apostrophe typographique")
        << "aujourd\u2019hui" << 0 << "« aujourd\u2019hui » (AUJOURDHUI) est dans le lexique.";
    QTest::newRow("accent en deux temps")
        << "ce\u0300de" << 0 << "« ce\u0300de » (CEDE) est dans le lexique.";
    QTest::newRow("espace insécable ôtée")
        << "être\u00a0" << 0 << "« être\u00a0 » (ETRE) est dans le lexique.";
}

void TestOutilLexique::verifier()
{
    QFETCH(QString, mot);
    QFETCH(int, code);
    QFETCH(QString, texte);
    QTemporaryDir dossier;
    // The lines must stay in lexicon order, length 10 before length 4 and alphabetical inside a
    // length; otherwise the tool would add its warning about an unsorted lexicon.
    Ecrire(dossier.filePath("MotsCroisés.txt"), "10\tAUJOURDHUI\r\n4\tCEDE\r\n4\tETRE\r\n4\tLILE\r\n");
    const Sortie s = Lancer({"--dossier", dossier.path(), "verifier", mot});
    QCOMPARE(s.code, code);
    QCOMPARE(s.texte.trimmed(), texte);
}

void TestOutilLexique::chercher_data()
{
    QTest::addColumn<QString>("masque");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("mots");
    QTest::addColumn<QString>("compte");
    // Against C?A?, CHAR, CHAT and CRAN have A in third place; CAPE has P there, and CHAIR has
    // five letters, so both are left out.
    QTest::newRow("points d'interrogation") << "c?a?" << 0 << "CHAR\nCHAT\nCRAN\n"
                                            << "3 mots";
    QTest::newRow("points") << "C.A." << 0 << "CHAR\nCHAT\nCRAN\n"
                            << "3 mots";
    QTest::newRow("lettre accentuée") << "ch?ir" << 0 << "CHAIR\n"
                                      << "1 mot";
    // Finding nothing is code 1, not an error: the output stays empty and the count still appears,
    // in the singular for zero.
    QTest::newRow("rien") << "z???" << 1 << ""
                          << "0 mot";
    // Nettoyés comme le contrôle et l'ajout.
    QTest::newRow("apostrophe, trait d'union, espace") << "c'h-a ?" << 0 << "CHAR\nCHAT\n"
                                                       << "2 mots";
}

void TestOutilLexique::chercher()
{
    QFETCH(QString, masque);
    QFETCH(int, code);
    QFETCH(QString, mots);
    QFETCH(QString, compte);
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("MotsCroisés.txt"),
           "5\tCHAIR\r\n4\tCAPE\r\n4\tCHAR\r\n4\tCHAT\r\n4\tCRAN\r\n2\tOR\r\n");
    const Sortie s = Lancer({"--dossier", dossier.path(), "chercher", masque});
    QCOMPARE(s.code, code);
    QCOMPARE(s.texte, mots);
    // The count goes to the error stream, so the standard output holds nothing but words and can
    // be piped as it is.
    QCOMPARE(s.erreurs.trimmed(), compte);
    // « compter » : le nombre seul, sur la sortie.
    const Sortie c = Lancer({"--dossier", dossier.path(), "compter", masque});
    QCOMPARE(c.code, code);
    // The part before the first space is the number: "3 mots" gives "3", then the line feed that
    // ends the output.
    QCOMPARE(c.texte, compte.section(QLatin1Char(' '), 0, 0) + QLatin1Char('\n'));
    QCOMPARE(c.erreurs, QString());
}

// Un lexique trié se lit par dichotomie ; retouché à la main (une ligne ajoutée à la fin, hors de son
// bloc), chaque ligne compte et l'outil le dit une fois.
void TestOutilLexique::lexiqueRetoucheALaMain()
{
    QTemporaryDir dossier;
    QByteArray trie;
    // 26 × 26 = 676 words of four letters, then below 676 words of three. The longer length is
    // written first and each block is alphabetical, as a sorted lexicon requires.
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            trie += QByteArray("4\t") + a + b + "ZZ\r\n";
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            trie += QByteArray("3\t") + a + b + "Z\r\n";
    const QString lexique = dossier.filePath("MotsCroisés.txt");
    const QString desordre = QStringLiteral("n'est pas trié (retouché à la main ?) : il a été lu en entier.");
    Ecrire(lexique, trie);
    // First, last and inner words of each block, the places where a binary search with a wrong
    // bound would miss. The empty error output shows that a sorted file raises no warning.
    for (const char *mot : {"AAZZ", "ZZZZ", "MKZZ", "AAZ", "ZZZ", "QRZ"}) {
        const Sortie v = Lancer({"--dossier", dossier.path(), "verifier", mot});
        QVERIFY2(v.code == 0 && v.erreurs.isEmpty(), mot);
    }
    QCOMPARE(Lancer({"--dossier", dossier.path(), "verifier", "CHAT"}).code, 1);
    // The second letter is free and the third is Z in each generated word, so exactly 26 words
    // match, from QAZZ to QZZZ.
    const Sortie bloc = Lancer({"--dossier", dossier.path(), "chercher", "Q??Z"});
    QCOMPARE(bloc.texte.count('\n'), 26);
    QCOMPARE(bloc.erreurs, QStringLiteral("26 mots\n"));

    // A length of 4 after the block of 3 breaks the order. A search confined to the block of 4
    // would miss CHAT.
    Ecrire(lexique, trie + "4\tCHAT\r\n3\tBAC\r\n");
    const Sortie v = Lancer({"--dossier", dossier.path(), "verifier", "chat"});
    QCOMPARE(v.code, 0);
    // Counted rather than merely searched for, since the warning must appear once per run and not
    // once per misplaced line.
    QCOMPARE(v.erreurs.count(desordre), 1);
    // A word still in its place must also be found when the file is read in full.
    QCOMPARE(Lancer({"--dossier", dossier.path(), "verifier", "MKZZ"}).code, 0);
    // The generated words of four letters all have Z in third place, so the mask with A there can
    // match nothing but the appended line.
    const Sortie c = Lancer({"--dossier", dossier.path(), "chercher", "?HA?"});
    QCOMPARE(c.code, 0);
    QCOMPARE(c.texte, QStringLiteral("CHAT\n"));
    QCOMPARE(c.erreurs.count(desordre), 1);
    // The count remains the last line of the error output, after the warning.
    QVERIFY(c.erreurs.endsWith(QStringLiteral("1 mot\n")));
    // BAZ to BZZ give 26 words and the appended BAC makes 27: the count covers the block and the
    // stray line together.
    const Sortie n = Lancer({"--dossier", dossier.path(), "compter", "B??"});
    QCOMPARE(n.texte, QStringLiteral("27\n"));
    QCOMPARE(n.erreurs.count(desordre), 1);
}

// « lexique » répond seul aux questions simples, sans Qt : mot pour mot, octet pour octet, ce que répond le
// programme complet, sur un lexique trié comme sur un lexique retouché, tronqué ou mal formé.
void TestOutilLexique::reponsesRapidesCommeLeProgrammeComplet_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QByteArray trie;
    // First letters run from B to Y, leaving room on both sides: AAZZZ sorts before the first word
    // of the block and ZZZZZ after the last. That makes 24 × 26 = 624 words of five letters, and
    // as many of three below.
    for (char a = 'B'; a <= 'Y'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            trie += QByteArray("5\t") + a + b + "ZZZ\r\n";
    for (char a = 'B'; a <= 'Y'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            trie += QByteArray("3\t") + a + b + "Z\r\n";
    trie += "1\tA\r\n";
    QTest::newRow("trié") << trie;
    // replace works in place, so each variant starts from a copy and leaves the sorted text intact
    // for the next rows.
    QTest::newRow("fins de ligne LF") << QByteArray(trie).replace("\r\n", "\n");
    QTest::newRow("retouché en fin") << trie + "5\tCHATS\r\n3\tBAC\r\n";
    // The disorder is in the middle of the block: ZZZZZ becomes present but out of place, and
    // MAZZZ disappears. Both words are among the questions asked.
    QTest::newRow("retouché au milieu") << QByteArray(trie).replace("5\tMAZZZ\r\n", "5\tZZZZZ\r\n");
    // Forty bytes are the last line, 5 bytes, and the five before it, 7 bytes each. The file then
    // stops after YUZ, and YZZ and A, both asked for, are missing.
    QTest::newRow("tronqué") << trie.left(trie.size() - 40);
    // The line keeps its tab but has no length in front, so it belongs to no block.
    QTest::newRow("ligne sans nombre") << QByteArray(trie).replace("3\tMAZ\r\n", "\tMAZ\r\n");
    QTest::newRow("longueur fausse") << QByteArray(trie).replace("3\tMAZ\r\n", "4\tMAZ\r\n");
    // The file exists and has zero bytes, which differs from an absent lexicon: the questions must
    // still get an answer rather than a crash.
    QTest::newRow("vide") << QByteArray();
    // Une fin de ligne LF après un mot qui finit par CR : la lecture ligne à ligne ôte ce CR.
    QTest::newRow("CR avant LF")
        << QByteArray(trie).replace("\r\n", "\n").replace("5\tMAZZZ\n", "5\tMAZZ\r\n");
    // One byte shorter than its neighbours, this line shifts the following ones, so a reader that
    // computes positions from a fixed line size would fall out of step.
    QTest::newRow("mot plus court que son nombre") << QByteArray(trie).replace("5\tMAZZZ\r\n", "5\tMAZZ\r\n");
    // The altered line still takes 9 bytes, so the spacing of the block looks regular while it
    // really holds two lines, the second without a tab.
    QTest::newRow("saut de ligne dans le mot") << QByteArray(trie).replace("5\tMAZZZ\r\n", "5\tMA\nZZ\r\n");
    // Un bloc lu en plusieurs morceaux.
    QByteArray grand;
    // 24 × 26 × 26 = 16224 lines of 9 bytes, about 146 kB for a single block.
    for (char a = 'B'; a <= 'Y'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c = 'A'; c <= 'Z'; ++c)
                grand += QByteArray("5\t") + a + b + c + "ZZ\r\n";
    QTest::newRow("grand bloc") << grand + "3\tBAZ\r\n";
}

void TestOutilLexique::reponsesRapidesCommeLeProgrammeComplet()
{
    QFETCH(QByteArray, lexique);
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("MotsCroisés.txt"), lexique);
    // The questions aim at the edges: first and last words of both blocks, words just outside
    // them, the words altered in the rows above, lengths with no block, accented letters, and a
    // question mark given to a command that expects a word.
    const QList<QStringList> questions = {
        {"verifier", "bazzz"}, {"verifier", "YZZZZ"}, {"verifier", "AAZZZ"}, {"verifier", "ZZZZZ"},
        {"verifier", "MAZZZ"}, {"verifier", "baz"},   {"verifier", "YZZ"},   {"verifier", "MAZ"},
        {"verifier", "a"},     {"verifier", "chats"}, {"verifier", "bac"},   {"verifier", "abcdef"},
        {"verifier", "été"},   {"verifier", "?"},     {"chercher", "?????"}, {"chercher", "m??"},
        {"compter", "???"},    {"chercher", "?a?zz"}, {"chercher", "c.a.."}, {"compter", "é??"},
        {"chercher", "??"},    {"compter", "?"}};
    for (const QStringList &question : questions) {
        const QStringList arguments = QStringList{"--dossier", dossier.path()} + question;
        const Sortie vite = Lancer(arguments);
        // The same arguments on the same folder, so any difference comes from the program and not
        // from the data.
        const Sortie complet = Lancer(arguments, {}, QStringLiteral(LEXIQUE_COMPLET));
        const QByteArray quoi = question.join(' ').toUtf8();
        // Equality alone would accept two crashes, both reported as -1; requiring a code of at
        // least 0 excludes that.
        QVERIFY2(vite.code == complet.code && vite.code >= 0, quoi);
        QVERIFY2(vite.texte == complet.texte,
                 quoi + "\n" + vite.texte.toUtf8() + "\n" + complet.texte.toUtf8());
        QVERIFY2(vite.erreurs == complet.erreurs,
                 quoi + "\n" + vite.erreurs.toUtf8() + complet.erreurs.toUtf8());
        // Les mots trouvés sont ceux d'une lecture de chaque ligne, dans l'ordre du fichier.
        const QString masque = question.value(1).toUpper();
        // The check below applies to a search that was accepted. It compares the mask with the
        // stored letters one by one, so a mask with an accented capital, which the file never
        // holds, has no place in it.
        if (question.first() != "chercher" || vite.code == 2 || masque.contains(QChar(u'É')))
            continue;
        QString attendus;
        // A deliberately simple line-by-line reading serves as a third opinion: two programs that
        // agree could still share the same mistake.
        for (QByteArray ligne : lexique.split('\n')) {
            // One CR goes with the line ending. A second one would stay in the word and cause its
            // rejection below.
            if (ligne.endsWith('\r'))
                ligne.chop(1);
            const QByteArray mot = ligne.mid(ligne.indexOf('\t') + 1);
            // Une ligne dont le mot ne s'accorde pas à son nombre n'est pas un mot : seulement nommée.
            const int nombre = ligne.left(ligne.indexOf('\t')).toInt();
            // The declared number, the mask and the word must all have the same length. For "4",
            // tab, "MAZ", the number is 4 and the word has 3 letters, so no mask can accept the
            // line.
            bool convient = nombre == masque.size() && mot.size() == nombre && !mot.contains('\r');
            for (int i = 0; convient && i < masque.size(); ++i)
                convient =
                    masque[i] == '?' || masque[i] == '.' || (i < mot.size() && masque[i] == QChar(mot[i]));
            // Without a tab there is no entry: this drops the empty piece after the last line feed
            // and the fragment ZZ left by the word cut in two.
            if (convient && ligne.contains('\t'))
                attendus += QString::fromLatin1(mot) + '\n';
        }
        QVERIFY2(vite.texte == attendus, quoi + "\n" + vite.texte.toUtf8() + "\n" + attendus.toUtf8());
    }
}

// Checks the conjugation command, which takes a verb and a model number joined by a slash and
// prints one lexicon line per form. It needs no lexicon, hence no folder among the arguments.
void TestOutilLexique::conjuguer()
{
    const Sortie s = Lancer({"conjuguer", "jeter/16"});
    QCOMPARE(s.code, 0);
    const QStringList lignes = s.texte.split('\n', Qt::SkipEmptyParts);
    // The number and order of the lines are part of the contract: the infinitive first, the
    // feminine plural participle last.
    QCOMPARE(lignes.size(), 51);
    QCOMPARE(lignes.first(), QStringLiteral("5\tJETER"));
    QCOMPARE(lignes.last(), QStringLiteral("6\tJETEES"));
    const Sortie faux = Lancer({"conjuguer", "jeter/x"});
    QCOMPARE(faux.code, 2);
    QVERIFY(faux.erreurs.contains(QStringLiteral("Le numéro de conjugaison doit être numérique")));

    // Offrir change comme ouvrir sans en prendre les lettres.
    const QStringList offrir = Lancer({"conjuguer", "offrir/23"}).texte.split('\n', Qt::SkipEmptyParts);
    // The participle must follow the model's change of ending while keeping the verb's own start,
    // in its four agreements.
    for (const char *participe : {"6\tOFFERT", "7\tOFFERTE", "7\tOFFERTS", "8\tOFFERTES"})
        QVERIFY2(offrir.contains(QString::fromLatin1(participe)), participe);
    // Searched in the joined text so that no form at all, whatever its length, may carry the
    // letters of the model verb.
    QVERIFY(!offrir.join('\n').contains(QStringLiteral("OUVERT")));
    QVERIFY(Lancer({"conjuguer", "rouvrir/23"}).texte.contains(QStringLiteral("7\tROUVERT\n")));
    // Un verbe qui ne finit pas comme son modèle : sortie 2, le message, aucune ligne.
    const Sortie batir = Lancer({"conjuguer", "bâtir/3"});
    QCOMPARE(batir.code, 2);
    QVERIFY(batir.texte.isEmpty());
    QVERIFY2(batir.erreurs.contains(
                 QStringLiteral("« bâtir » ne se termine pas comme « chanter », le verbe du modèle 3.")),
             qPrintable(batir.erreurs));
    // Sans accent, le même verbe.
    QCOMPARE(Lancer({"conjuguer", "ceder/11"}).texte, Lancer({"conjuguer", "céder/11"}).texte);

    // Les auxiliaires, que vocabulon n'a pas : avoir/1 et être/2, leur participe tel qu'il s'accorde.
    const QStringList avoir = Lancer({"conjuguer", "avoir/1"}).texte.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(avoir.size(), 51);
    for (const char *forme : {"5\tAVOIR", "2\tAI", "5\tEUTES", "4\tAIES", "5\tAYANT", "3\tEUE", "4\tEUES"})
        QVERIFY2(avoir.contains(QString::fromLatin1(forme)), forme);
    const QStringList etre = Lancer({"conjuguer", "Être/2"}).texte.split('\n', Qt::SkipEmptyParts);
    // Three fewer than for avoir, whose participle agrees in gender and number; here the
    // participle has a single form.
    QCOMPARE(etre.size(), 48);
    for (const char *forme : {"4\tETRE", "4\tSUIS", "4\tETES", "5\tFUTES", "5\tSOYEZ", "3\tETE"})
        QVERIFY2(etre.contains(QString::fromLatin1(forme)), forme);
    // The feminine singular is the form to test. ETES could not serve, as it is rightly in the
    // list as a form of the present.
    QVERIFY(!etre.contains(QStringLiteral("4\tETEE")));
    // The models of the two auxiliaries belong to one verb each, so a regular verb asking for
    // model 1 is refused and no line is printed.
    const Sortie autre = Lancer({"conjuguer", "chanter/1"});
    QCOMPARE(autre.code, 2);
    QVERIFY(autre.texte.isEmpty());
    QVERIFY2(autre.erreurs.contains(QStringLiteral("Le modèle 1 est celui de « avoir »")),
             qPrintable(autre.erreurs));
}

// Each row is a request that must end with code 2 and a message naming the cause. The folder is
// empty, so the first row fails for lack of a lexicon.
void TestOutilLexique::erreurs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("sans lexique") << QStringList{"verifier", "mot"} << "Le lexique ne peut pas être lu";
    // The message must repeat the path, so that the user sees which file was looked for.
    QTest::newRow("liste absente") << QStringList{"importer", "/nulle/part/liste.txt"}
                                   << "/nulle/part/liste.txt";
    QTest::newRow("masque avec un chiffre") << QStringList{"chercher", "c1a?"} << "n'est ni une lettre";
    // Ce que « chercher » refuse, « verifier » le refuse aussi, en nommant le caractère.
    QTest::newRow("mot avec un chiffre")
        << QStringList{"verifier", "ab1"} << "le caractère U+0031 « 1 » (chiffre)";
    QTest::newRow("mot sans lettre") << QStringList{"verifier", "-"} << "« - » n'a aucune lettre";
    QTest::newRow("un dossier pour liste")
        << QStringList{"importer", "/"} << "/ : c'est un dossier, non une liste";
    // Two things at once: a value starting with dashes is still taken as the value of the option,
    // and this second folder replaces the one the test puts first, as the path in the message
    // shows.
    QTest::newRow("dossier qui commence par trois tirets")
        << QStringList{"--dossier", "---D", "verifier", "mot"} << "---D/MotsCroisés.txt";
    QTest::newRow("commande inconnue") << QStringList{"effacer", "mot"} << "commande inconnue";
    // The test still passes its folder option, so the case is really that of options without a
    // command.
    QTest::newRow("sans argument") << QStringList{} << "usage";
}

void TestOutilLexique::erreurs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dossier;
    const Sortie s = Lancer(QStringList{"--dossier", dossier.path()} + arguments);
    QCOMPARE(s.code, 2);
    QVERIFY2(s.erreurs.contains(message), qPrintable(s.erreurs));
    // No control character U+0001 may reach the user in a message.
    QVERIFY2(!s.erreurs.contains(QChar(1)), qPrintable(s.erreurs));
}

// Un lexique jamais fusionné n'a pas de journal : aucun en-tête, sortie 1, rien sur la sortie d'erreur.
void TestOutilLexique::journalDUnLexiqueJamaisFusionne()
{
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("MotsCroisés.txt"), "4\tCEDE\r\n");
    const Sortie s = Lancer({"--dossier", dossier.path(), "journal"});
    QCOMPARE(s.code, 1);
    QCOMPARE(s.texte, QString());
    QCOMPARE(s.erreurs, QString());
}

void TestOutilLexique::exporter_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pages"); // 0 : un fichier ipuz, -1 une page web
    QTest::newRow("pdf") << QStringList{"--format", "pdf"} << 1;
    // The full solution takes a page of its own, hence 2 pages, and the options are accepted
    // before the grid as well as after it.
    QTest::newRow("pdf avec la solution, options avant la grille")
        << QStringList{"--solution", "--format", "pdf"} << 2;
    // En petit sous la grille, droite ou à l'envers : sur la même page quand la place le permet.
    QTest::newRow("pdf, la solution dessous") << QStringList{"--format", "pdf", "--solution-dessous"} << 1;
    QTest::newRow("pdf, la solution à l'envers")
        << QStringList{"--solution-renversee", "--format", "pdf"} << 1;
    QTest::newRow("ipuz") << QStringList{"--format", "ipuz"} << 0;
    QTest::newRow("page web avec la solution") << QStringList{"--format", "html", "--solution"} << -1;
}

// Pour un éditeur qui publie une série de grilles : pas de fenêtre, un fichier par grille.
void TestOutilLexique::exporter()
{
    QFETCH(QStringList, options);
    QFETCH(int, pages);
    QTemporaryDir dossier;
    // The output name has no extension on purpose: the kind of file must follow from the format
    // option alone.
    const QString grille = dossier.filePath("treize.qdo"), sortie = dossier.filePath("sortie");
    Ecrire(grille, EcrireDocument(GrillePubliee()));
    const Sortie s = Lancer(QStringList{"exporter"} + options + QStringList{grille, "--sortie", sortie});
    QCOMPARE(s.code, 0);
    // La ligne I porte deux parties pour trois mots : l'ipuz et la page web le disent, le PDF n'en a que
    // faire (la définition y est imprimée telle quelle).
    if (pages > 0)
        QCOMPARE(s.erreurs, QString());
    else
        QVERIFY2(s.erreurs.startsWith(QStringLiteral("lexique exporter : attention")) &&
                     s.erreurs.contains(QStringLiteral("\n  ligne I : 2 parties pour 3 mots\n")),
                 qPrintable(s.erreurs));
    QVERIFY2(s.texte.startsWith(QStringLiteral("écrit : ") + sortie), qPrintable(s.texte));
    // Exporting reads the grid and must leave its bytes as they were.
    QCOMPARE(Lire(grille), EcrireDocument(GrillePubliee()));
    const QByteArray octets = Lire(sortie);
    if (pages < 0) {
        QVERIFY(octets.startsWith("<!DOCTYPE html>"));
        QVERIFY(octets.contains("Horizontale 13, été = hiver"));
        QVERIFY(octets.contains("\"solution\":\""));
        return;
    }
    if (pages > 0) {
        QVERIFY(octets.startsWith("%PDF-"));
        // The line feed matters in the count: without it, the page tree entry, whose type is
        // /Pages, would be counted as a page too.
        QCOMPARE(octets.count("/Type /Page\n"), pages);
        return;
    }
    DocumentGrille relu;
    QCOMPARE(LireIpuz(octets, relu), QString());
    // Round trip: the ipuz is read back and written as a document, which must equal the original
    // text. Anything lost on the way out or in would show here.
    QCOMPARE(EcrireDocument(relu), EcrireDocument(GrillePubliee()));
}

// In these rows, G stands for a valid grid, M for a malformed one and S for the output. The test
// replaces them, and names starting with "absent", by paths in its folder.
void TestOutilLexique::exporterRefuse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("sans sortie") << QStringList{"G", "--format", "pdf"} << "--sortie FICHIER manque";
    QTest::newRow("format inconnu") << QStringList{"G", "--format", "png", "--sortie", "S"}
                                    << "« pdf », « ipuz » ou « html »";
    QTest::newRow("option inconnue") << QStringList{"G", "--format", "pdf", "--sortie", "S", "--couleur"}
                                     << "« --couleur » n'est pas compris";
    QTest::newRow("solution d'un ipuz")
        << QStringList{"G", "--format", "ipuz", "--solution", "--sortie", "S"} << "ne vaut que pour un PDF";
    QTest::newRow("solution renversée d'un ipuz")
        << QStringList{"G", "--format", "ipuz", "--solution-renversee", "--sortie", "S"}
        << "ne vaut que pour un PDF";
    QTest::newRow("solution dessous d'une page web")
        << QStringList{"G", "--format", "html", "--solution-dessous", "--sortie", "S"}
        << "ne valent que pour un PDF";
    QTest::newRow("page web par-dessus la grille")
        << QStringList{"G", "--format", "html", "--sortie", "G"} << "est la grille elle-même";
    // /dev/full accepts being opened and fails each write for lack of space, which reproduces a
    // full disk without filling one.
    QTest::newRow("page web sur un disque plein")
        << QStringList{"G", "--format", "html", "--sortie", "/dev/full"} << "le disque est plein";
    QTest::newRow("deux places pour la solution")
        << QStringList{"G", "--format", "pdf", "--solution", "--solution-dessous", "--sortie", "S"}
        << "s'excluent";
    QTest::newRow("par-dessus la grille")
        << QStringList{"G", "--format", "ipuz", "--sortie", "G"} << "est la grille elle-même";
    QTest::newRow("grille absente") << QStringList{"absente.qdo", "--format", "pdf", "--sortie", "S"}
                                    << "absente.qdo » : le fichier ou le dossier n'existe pas";
    // The bad line is appended after the document of the sample grid, so the line number in the
    // message depends on the length of that document and changes with it.
    QTest::newRow("grille mal formée") << QStringList{"M", "--format", "pdf", "--sortie", "S"}
                                       << "ce n'est pas une grille valable : Ligne 37";
    QTest::newRow("disque plein") << QStringList{"G", "--format", "pdf", "--sortie", "/dev/full"}
                                  << "le disque est plein";
    QTest::newRow("dossier absent") << QStringList{"G", "--format", "ipuz", "--sortie", "absent/S"}
                                    << "n'a pas pu être écrit";
}

void TestOutilLexique::exporterRefuse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dossier;
    const QByteArray grille = EcrireDocument(GrillePubliee());
    Ecrire(dossier.filePath("G"), grille);
    // A definition for row 99, which the grid does not have, makes an otherwise valid document
    // unacceptable.
    Ecrire(dossier.filePath("M"), grille + "DefH99=hors de la grille\r\n");
    // Options, formats and /dev/full match none of these tests and go through unchanged.
    for (QString &a : arguments)
        if (a == "G" || a == "M" || a == "S" || a.startsWith("absent"))
            a = dossier.filePath(a);
    const Sortie s = Lancer(QStringList{"exporter"} + arguments);
    QCOMPARE(s.code, 2);
    QVERIFY2(s.erreurs.contains(message), qPrintable(s.erreurs));
    QCOMPARE(s.texte, QString());
    // Whatever the refusal, including an attempt to write over the grid, the source keeps its
    // bytes and no output file appears.
    QCOMPARE(Lire(dossier.filePath("G")), grille);
    QVERIFY(!QFile::exists(dossier.filePath("S")));
    // Un appareil reçoit les octets sans être remplacé par un fichier.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

// L'outil ne lie pas Qt, le programme complet que Qt Core ; l'un et l'autre cherchent le programme suivant
// près d'eux-mêmes : copiés seuls ailleurs, ils le disent, sans rien écrire, et une copie de l'exportation
// dans un dossier du PATH n'est jamais lancée.
void TestOutilLexique::exporterSansLeProgrammeDExportation()
{
    // ldd also lists the libraries reached through other libraries, so an indirect dependency on
    // Qt would be seen. The result is empty when the command does not finish.
    const auto bibliotheques = [](const QString &programme) {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {programme});
        return ldd.waitForFinished() ? ldd.readAllStandardOutput() : QByteArray();
    };
    const QByteArray outil = bibliotheques(QStringLiteral(LEXIQUE_PROGRAMME)),
                     complet = bibliotheques(QStringLiteral(LEXIQUE_COMPLET));
    // Requiring libc proves that ldd gave a real list; an empty output would pass the absence
    // check without showing anything. The presence of Qt Core plays the same part for the full
    // program below.
    QVERIFY2(outil.contains("libc.so") && !outil.contains("libQt6"), outil.constData());
    QVERIFY(complet.contains("libQt6Core"));
    QVERIFY2(!complet.contains("libQt6Gui"), complet.constData());

    QTemporaryDir dossier;
    const QString seul = dossier.filePath("lexique");
    QVERIFY(QFile::copy(QStringLiteral(LEXIQUE_PROGRAMME), seul));
    // Seul, l'outil répond encore aux questions simples ; le reste dit ce qui lui manque.
    Ecrire(dossier.filePath("MotsCroisés.txt"), "2\tOR\r\n2\tOU\r\n");
    QCOMPARE(Lancer({"--dossier", dossier.path(), "verifier", "or"}, {}, seul).texte,
             QStringLiteral("« or » (OR) est dans le lexique.\n"));
    // The accent is what separates this question from the one before: plain letters are answered
    // by the tool itself, while this word is passed to the full program, which is not beside the
    // copy.
    const Sortie sansComplet = Lancer({"--dossier", dossier.path(), "verifier", "où"}, {}, seul);
    QCOMPARE(sansComplet.code, 2);
    QVERIFY2(
        sansComplet.erreurs.startsWith(
            QStringLiteral("lexique : le programme « lexique-complet » ne peut pas être lancé depuis « ") +
            dossier.path() + '/'),
        qPrintable(sansComplet.erreurs));
    // From here the second program is in place and the export program alone is lacking, so the
    // failure moves one step further along the chain.
    QVERIFY(QFile::copy(QStringLiteral(LEXIQUE_COMPLET), dossier.filePath("lexique-complet")));
    const QString grille = dossier.filePath("G.qdo"), sortie = dossier.filePath("S.pdf");
    Ecrire(grille, EcrireDocument(GrillePubliee()));
    QDir().mkpath(dossier.filePath("chemin"));
    // The decoy in the PATH is /bin/true, which ends with code 0. Were it launched, the exit code
    // would be 0, so the expected 2 shows that the PATH was not used.
    QVERIFY(QFile::link(QStringLiteral("/bin/true"), dossier.filePath("chemin/lexique-exporter")));
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Placed in front of the existing PATH, the decoy would be the first match of any lookup by
    // name.
    environnement.insert(QStringLiteral("PATH"),
                         dossier.filePath("chemin") + ':' + environnement.value("PATH"));
    processus.setProcessEnvironment(environnement);
    processus.start(seul, {"exporter", grille, "--format", "pdf", "--sortie", sortie});
    QVERIFY(processus.waitForFinished(60000));
    QCOMPARE(processus.exitCode(), 2);
    const QString erreurs = QString::fromUtf8(processus.readAllStandardError());
    QVERIFY2(erreurs.contains(
                 QStringLiteral("le programme « lexique-exporter » ne peut pas être lancé depuis « ") +
                 dossier.path() + '/'),
             qPrintable(erreurs));
    QVERIFY(!QFile::exists(sortie));

    // La page web, elle, ne demande que Qt Core : le programme complet la fait sans l'exportation.
    const QString page = dossier.filePath("S.html");
    // The same process object is started again and keeps the altered environment, so the decoy is
    // still in the PATH during this export.
    processus.start(seul, {"exporter", grille, "--format", "html", "--sortie", page});
    QVERIFY(processus.waitForFinished(60000));
    QCOMPARE(processus.exitCode(), 0);
    QVERIFY(Lire(page).startsWith("<!DOCTYPE html>"));
}

void TestOutilLexique::remplir_data()
{
    // Each row describes a 2 × 2 grid. Cells are given row by row, separated by commas, with a
    // space for an empty cell and a dot for a black one.
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QString>("cases"); // 2 × 2
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    // Several results can be right, so accepted outputs are separated by a vertical bar and the
    // test requires one of them. Black cells are printed as #.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("erreurs");
    // Four words that fill the square in two ways: AB over CD, with columns AC and BD, or AC over
    // BD, with columns AB and CD. Each filling uses every word once.
    const QByteArray carre = "2\tAB\r\n2\tAC\r\n2\tBD\r\n2\tCD\r\n";
    QTest::newRow("remplie") << carre << " , , , " << QStringList{"--graine", "7"} << 0 << "AB\nCD\n|AC\nBD\n"
                             << "rempli : ";
    QTest::newRow("lettre posée gardée") << carre << " , , ,D" << QStringList{} << 0 << "AB\nCD\n"
                                         << "rempli : ";
    // The single white column already reads AC, so nothing is left to fill, and this counts as a
    // success.
    QTest::newRow("case noire") << carre << "A,.,C,." << QStringList{} << 0 << "A#\nC#\n"
                                << "rempli : ";
    // AB over BA also gives the columns AB and BA, so each word would serve twice. The refusal
    // names that rule rather than claiming that no word fits.
    QTest::newRow("chaque mot deux fois")
        << QByteArray("2\tAB\r\n2\tBA\r\n") << " , , , " << QStringList{} << 1 << ""
        << "la grille ne se remplit qu'en prenant un mot deux fois, et un mot ne sert qu'une fois";
    // The first row already reads DD, which is not in the lexicon, so the failure can be pinned to
    // that zone.
    QTest::newRow("zone sans mot")
        << carre << "D,D, , " << QStringList{} << 1 << ""
        << "impossible, aucun mot ne convient à la zone horizontale de la ligne I, colonnes 1 à 2";
    QTest::newRow("graine illisible") << carre << " , , , " << QStringList{"--graine", "x"} << 2 << ""
                                      << "--graine attend un entier positif";
    QTest::newRow("délai nul") << carre << " , , , " << QStringList{"--delai", "0"} << 2 << ""
                               << "--delai attend un nombre de secondes plus grand que 0 et d'au plus 86400";
    QTest::newRow("les mots évités dits") << carre << " , , , " << QStringList{} << 0 << "AB\nCD\n|AC\nBD\n"
                                          << "aucun mot évité sur 4";
    QTest::newRow("sans les notes") << carre << " , , , " << QStringList{"--sans-preferences"} << 0
                                    << "AB\nCD\n|AC\nBD\n"
                                    << "rempli : ";
    // The second row stays empty, but its columns still count: the first row can be AB or AC, as a
    // column can start with A, B or C. BD and CD would need a column starting with D.
    QTest::newRow("rectangle : la première ligne seule")
        << carre << " , , , " << QStringList{"--rectangle", "1,1,1,2"} << 0 << "AB\n  \n|AC\n  \n"
        << "rempli : ";
    // Corners in reverse order give the same rectangle, here the first column. Its A is kept, and
    // B or C completes a word of the lexicon.
    QTest::newRow("rectangle donné à rebours")
        << carre << "A, , , " << QStringList{"--rectangle", "2,1,1,1"} << 0 << "A \nB \n|A \nC \n"
        << "rempli : ";
    QTest::newRow("rectangle sans case vide")
        << carre << "A,B, , " << QStringList{"--rectangle", "1,1,1,2"} << 1 << ""
        << "impossible, la sélection n'a aucune case blanche vide dans une zone de deux cases ou plus";
    // The third row does not exist in a grid of two. The request is wrong in itself, hence code 2,
    // while a rectangle with nothing to fill gives 1.
    QTest::newRow("rectangle hors de la grille")
        << carre << " , , , " << QStringList{"--rectangle", "1,1,3,1"} << 2 << ""
        << "le rectangle sort de la grille, qui a 2 lignes et 2 colonnes";
    QTest::newRow("rectangle illisible")
        << carre << " , , , " << QStringList{"--rectangle", "1,1,0,2"} << 2 << ""
        << "--rectangle attend quatre nombres à partir de 1 : L1,C1,L2,C2";
    QTest::newRow("rectangle et mots à placer")
        << carre << " , , , " << QStringList{"--rectangle", "1,1,1,2", "--placer", "ab"} << 2 << ""
        << "--placer et --rectangle s'excluent";
    // CD is the second row of one filling and the second column of the other, so both results
    // respect the request.
    QTest::newRow("mot placé") << carre << " , , , " << QStringList{"--placer", "cd"} << 0
                               << "AB\nCD\n|AC\nBD\n"
                               << "rempli : ";
    // One word outside the lexicon is enough to refuse the whole request, although AB could be
    // placed.
    QTest::newRow("mot à placer hors du lexique")
        << carre << " , , , " << QStringList{"--placer", "ab,zz"} << 1 << ""
        << "impossible, « ZZ » n'est pas dans le lexique : il ne peut pas être placé";
    // All cells are filled, yet AB stands in both rows. The rule of one use per word applies to
    // words already in the grid as well.
    QTest::newRow("mot déjà pris") << QByteArray("2\tAB\r\n2\tAA\r\n2\tBB\r\n") << "A,B,A,B" << QStringList{}
                                   << 1 << ""
                                   << "« AB » irait à la zone horizontale de la ligne";
    // The two white cells touch only black ones, so no zone of two cells contains them. The run
    // succeeds, leaves them empty and names them.
    QTest::newRow("cases isolées")
        << carre << " ,.,., " << QStringList{} << 0 << " #\n# \n"
        << "zones remplies, mais 2 cases blanches restent vides, hors de toute zone de "
           "deux cases ou plus : ligne I, colonne 1 ; ligne II, colonne 2";
}

void TestOutilLexique::possiblesEtImpasses_data()
{
    QTest::addColumn<QStringList>("arguments"); // après la grille
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("erreurs");
    // La grille « R?# / I?? » : RI et RA, IFS et ILE ne se croisent qu'à la case 2-2, sans lettre commune.
    const QString morte =
        "la case 2-2 : la colonne 2 (?\?) et la ligne 2 (I?\?) n'ont aucune lettre en commun";
    QTest::newRow("possibles") << QStringList{"possibles", "@", "1", "1"} << 0 << "RA\n"
                               << "";
    // With this option the rejected word is shown too, along with the zone that would be left
    // without a word.
    QTest::newRow("tous, avec la zone qui exclut")
        << QStringList{"possibles", "@", "1", "2", "--tous"} << 0
        << "RA\nRI (exclu : la colonne 2 (I?) n'aurait plus aucun mot)\n"
        << "";
    // Column 1 already reads RI. A zone that is full answers with its own word instead of an empty
    // list.
    QTest::newRow("colonne déjà écrite")
        << QStringList{"possibles", "@", "1", "1", "--sens", "vertical"} << 0 << "RI\n"
        << "";
    // Words of two letters end in S, A or I, while IFS and ILE have F or L as second letter: no
    // letter suits both at the crossing.
    QTest::newRow("aucun possible, la case nommée")
        << QStringList{"possibles", "@", "2", "2", "--sens", "vertical"} << 1 << ""
        << "aucun mot possible, " + morte;
    QTest::newRow("case noire") << QStringList{"possibles", "@", "1", "3"} << 2 << ""
                                << "colonne 3 est noire";
    QTest::newRow("hors de la grille") << QStringList{"possibles", "@", "3", "1"} << 2 << ""
                                       << "n'est pas dans la grille (2 lignes, 3 colonnes";
    QTest::newRow("sens inconnu") << QStringList{"possibles", "@", "1", "1", "--sens", "biais"} << 2 << ""
                                  << "--sens attend « horizontal » ou « vertical »";
    QTest::newRow("case manquante") << QStringList{"possibles", "@", "1"} << 2 << ""
                                    << "« possibles » attend la grille, la ligne et la colonne de la case";
    // An impasse gives code 1, like a search without result. The escaped question marks in the
    // expected text keep the sequence of two question marks and a bracket from being read as a
    // trigraph.
    QTest::newRow("impasses")
        << QStringList{"impasses", "@"} << 1
        << morte + "\nla ligne 2 (I?\?) : aucun de ses 2 mots ne laisse un mot à chaque zone qui la croise\n"
                   "la colonne 2 (?\?) : aucun de ses 4 mots ne laisse un mot à chaque zone qui la croise\n"
        << "";
    QTest::newRow("--tous pour impasses") << QStringList{"impasses", "@", "--tous"} << 2 << ""
                                          << "l'option --tous ne vaut que pour « possibles »";
    // Le remplissage nomme la case et ses deux zones, non la zone où sa recherche s'est arrêtée.
    QTest::newRow("remplir") << QStringList{"remplir", "@"} << 1 << ""
                             << "impossible, " + morte;
}

// Les mots possibles d'une case et les impasses d'une grille, processus entiers ; la grille n'est pas
// touchée.
void TestOutilLexique::possiblesEtImpasses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, texte);
    QFETCH(QString, erreurs);
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("MotsCroisés.txt"), "3\tIFS\r\n3\tILE\r\n2\tAS\r\n2\tOS\r\n2\tRA\r\n2\tRI\r\n");
    const QByteArray grille = "NbLigs=2\r\nNbCols=3\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n"
                              "tempMG=80\r\ntempMH=40\r\nChifLigs=1\r\nChifCols=1\r\nR, ,.,I, , \r\n";
    Ecrire(dossier.filePath("g.qdo"), grille);
    // In each row of this table the second argument is the @ that stands for the grid, so it can
    // be replaced by position.
    arguments.replace(1, dossier.filePath("g.qdo"));
    const Sortie s = Lancer(QStringList{"--dossier", dossier.path()} + arguments);
    QCOMPARE(s.code, code);
    // The output is compared in full, the errors by content; an empty expectation for the errors
    // therefore checks nothing.
    QCOMPARE(s.texte, texte);
    QVERIFY2(s.erreurs.contains(erreurs), qPrintable(s.erreurs));
    QCOMPARE(Lire(dossier.filePath("g.qdo")), grille);
}

void TestOutilLexique::lignesQuiNeSAccordentPas_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QStringList>("arguments"); // « @ » : la grille d'une ligne de cinq cases vides
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("erreurs"); // chacune dans la sortie d'erreur
    // The order of the lengths is correct, so the fault is found by comparing number and word, not
    // by the check on sorting.
    const QByteArray latinz = "5\tLATINZ\r\n4\tCHAT\r\n";
    const QString ligne1 =
        "ligne 1 : « 5<TAB>LATINZ » : le nombre 5 ne s'accorde pas avec le mot, de 6 lettres ; "
        "la ligne est écartée.";
    const QString cr = "un retour chariot (CR) au milieu de la ligne (fins de ligne CR CR LF ou CR seul ?)";
    // Taking five letters as the number says would give LATIN, which would fit the five empty
    // cells. The line must be dropped instead of cut.
    QTest::newRow("remplir : LATIN n'est pas un mot")
        << latinz << QStringList{"remplir", "@"} << 1 << ""
        << QStringList{ligne1, "impossible, aucun mot ne convient"};
    // A bad line does not condemn its block: the next word of the same length is still used.
    QTest::newRow("remplir : le bon mot du bloc")
        << QByteArray("5\tLATINZ\r\n5\tMOTUS\r\n") << QStringList{"remplir", "@"} << 0 << "MOTUS\n"
        << QStringList{ligne1, "rempli : "};
    // One CR goes with the line ending and the other stays in the word. Both lines are named, and
    // the grid finds no word at all.
    QTest::newRow("remplir : fins de ligne CR CR LF")
        << QByteArray("5\tLATIN\r\r\n5\tMOTUS\r\r\n") << QStringList{"remplir", "@"} << 1 << ""
        << QStringList{"ligne 1 : « 5<TAB>LATIN<CR> » : " + cr, "ligne 2 : « 5<TAB>MOTUS<CR> » : " + cr};
    // Without a line feed the whole file is one line, so a single message shows both words with
    // the CR between them.
    QTest::newRow("remplir : fins de ligne CR seul")
        << QByteArray("5\tLATIN\r5\tMOTUS\r") << QStringList{"remplir", "@"} << 1 << ""
        << QStringList{"ligne 1 : « 5<TAB>LATIN<CR>5<TAB>MOTUS » : " + cr};
    QTest::newRow("possibles") << latinz << QStringList{"possibles", "@", "1", "1"} << 1 << ""
                               << QStringList{ligne1};
    QTest::newRow("chercher") << latinz << QStringList{"chercher", "latin"} << 1 << ""
                              << QStringList{ligne1, "0 mot"};
    // The lengths 4, 5, 4 force a full reading, so this row covers the same rejection by the other
    // way of reading the file.
    QTest::newRow("chercher, lexique en désordre")
        << QByteArray("4\tCHAT\r\n5\tLATINZ\r\n4\tRIEN\r\n") << QStringList{"chercher", "l????"} << 1 << ""
        << QStringList{"ligne 2 : « 5<TAB>LATINZ »", "0 mot"};
    QTest::newRow("chercher, fins de ligne CR seul")
        << QByteArray("5\tLATIN\r5\tMOTUS\r") << QStringList{"chercher", "....."} << 1 << ""
        << QStringList{"ligne 1 : « 5<TAB>LATIN<CR>5<TAB>MOTUS » : " + cr, "0 mot"};
    // A count of zero is still printed, while the code says that nothing was found.
    QTest::newRow("compter") << latinz << QStringList{"compter", "....."} << 1 << "0\n"
                             << QStringList{ligne1};
    QTest::newRow("verifier") << latinz << QStringList{"verifier", "latin"} << 1
                              << "« latin » (LATIN) n'est pas dans le lexique.\n"
                              << QStringList{ligne1};
    // The bad line is reported although the answer is positive: the message is a remark on the
    // lexicon and does not change the code.
    QTest::newRow("verifier, sain à côté")
        << QByteArray("5\tMOTUS\r\n4\tCHAT\r\n4\tCHATS\r\n") << QStringList{"verifier", "chat"} << 0
        << "« chat » (CHAT) est dans le lexique.\n"
        << QStringList{"ligne 3 : « 4<TAB>CHATS » : le nombre 4 ne s'accorde pas avec le mot, de 5 lettres"};
}

// Une ligne dont le mot ne s'accorde pas à son nombre, ou qui porte un CR en son milieu : nommée avec son
// numéro, jamais prise pour un mot (ni remplie, ni comptée, ni proposée).
void TestOutilLexique::lignesQuiNeSAccordentPas()
{
    QFETCH(QByteArray, lexique);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, texte);
    QFETCH(QStringList, erreurs);
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("MotsCroisés.txt"), lexique);
    const QByteArray grille = "NbLigs=1\r\nNbCols=5\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n"
                              "tempMG=80\r\ntempMH=40\r\nChifLigs=1\r\nChifCols=1\r\n , , , , \r\n";
    Ecrire(dossier.filePath("g.qdo"), grille);
    // The rows that search or check words have no grid, so the argument is replaced just where the
    // @ stands.
    if (arguments.size() > 1 && arguments.at(1) == "@")
        arguments.replace(1, dossier.filePath("g.qdo"));
    const Sortie s = Lancer(QStringList{"--dossier", dossier.path()} + arguments);
    QCOMPARE(s.code, code);
    QCOMPARE(s.texte, texte);
    for (const QString &erreur : erreurs)
        QVERIFY2(s.erreurs.contains(erreur), qPrintable(s.erreurs));
    // After a failure, the errors may explain the dropped lines but must not also announce a
    // filled grid.
    QVERIFY2(code == 0 || !s.erreurs.contains("rempli :"), qPrintable(s.erreurs));
    QCOMPARE(Lire(dossier.filePath("g.qdo")), grille);
}

// Le remplissage en ligne de commande : la grille en lignes de texte, le document rempli écrit à part, la
// grille d'entrée intacte.
void TestOutilLexique::remplir()
{
    QFETCH(QByteArray, lexique);
    QFETCH(QString, cases);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, texte);
    QFETCH(QString, erreurs);
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("MotsCroisés.txt"), lexique);
    // The document carries settings and a definition besides the cells, so the test can see
    // whether filling preserves what it has no reason to change.
    const QByteArray grille =
        "NbLigs=2\r\nNbCols=2\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\ntempMG=80\r\n"
        "tempMH=40\r\nChifLigs=2\r\nChifCols=1\r\n" +
        cases.toLatin1() + "\r\nDefH1=Première\r\n";
    Ecrire(dossier.filePath("g.qdo"), grille);
    const Sortie s = Lancer(QStringList{"--dossier", dossier.path(), "remplir", dossier.filePath("g.qdo")} +
                            options + QStringList{"--sortie", dossier.filePath("r.qdo")});
    QCOMPARE(s.code, code);
    QVERIFY2(s.erreurs.contains(erreurs), qPrintable(s.erreurs));
    QCOMPARE(Lire(dossier.filePath("g.qdo")), grille);
    // A failed filling prints no grid and creates no output document.
    if (code != 0) {
        QCOMPARE(s.texte, QString());
        QVERIFY(!QFile::exists(dossier.filePath("r.qdo")));
        return;
    }
    QVERIFY2(texte.split('|').contains(s.texte), qPrintable(s.texte));
    // Le document rempli : les mêmes réglages et définitions, les cases de la sortie.
    QString rangees = s.texte;
    // The printed grid is turned back into document form: line feeds go and # becomes a dot, so
    // "AB", "CD" becomes "ABCD", then "A,B,C,D". Cells left empty stay as spaces.
    rangees.remove('\n').replace('#', '.');
    QByteArray attendu = grille;
    QStringList champs;
    for (const QChar c : rangees)
        champs << QString(c);
    // Replacing the cells in the original text states the rule exactly: nothing else in the
    // document may differ, not even the line endings.
    attendu.replace(cases.toLatin1(), champs.join(',').toLatin1());
    QCOMPARE(Lire(dossier.filePath("r.qdo")), attendu);
}

void TestOutilLexique::aideVersionEtSortiePleine()
{
    for (const char *aide : {"-h", "--help"}) {
        const Sortie s = Lancer({aide});
        QCOMPARE(s.code, 0);
        QVERIFY(s.texte.startsWith(QStringLiteral("usage : lexique")));
        QCOMPARE(s.erreurs, QString());
    }
    const Sortie version = Lancer({"--version"});
    QCOMPARE(version.code, 0);
    QVERIFY2(version.texte.startsWith(QStringLiteral("lexique (Quadri) ")), qPrintable(version.texte));
    // Une sortie qui ne s'écrit pas est un échec, même quand la commande a trouvé.
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("MotsCroisés.txt"), "2\tOR\r\n2\tOU\r\n");
    // OR is in the lexicon and the mask O? matches both words, so each command would end with 0 if
    // its output could be written. Code 2 therefore comes from the failed write.
    for (const char *commande : {"chercher", "compter", "verifier"}) {
        QProcess processus;
        processus.setStandardOutputFile(QStringLiteral("/dev/full"));
        processus.start(QStringLiteral(LEXIQUE_PROGRAMME),
                        {"--dossier", dossier.path(), commande,
                         QString::fromLatin1(commande) == "verifier" ? "or" : "o?"});
        QVERIFY(processus.waitForFinished(60000));
        QCOMPARE(processus.exitCode(), 2);
        QVERIFY(QString::fromUtf8(processus.readAllStandardError())
                    .contains(QStringLiteral("la sortie n'a pas pu être écrite : le disque est plein")));
    }
    // Une sortie fermée ne passe pas au premier fichier ouvert : la réponse échoue, dite comme telle.
    QProcess ferme;
    // The shell closes its standard output, then replaces itself with the tool, which starts with
    // that descriptor closed. The program and the folder are passed as $0 and $1, so spaces in
    // their paths need no quoting.
    ferme.start(QStringLiteral("/bin/sh"), {"-c", "exec >&-; exec \"$0\" --dossier \"$1\" verifier or",
                                            QStringLiteral(LEXIQUE_PROGRAMME), dossier.path()});
    QVERIFY(ferme.waitForFinished(60000));
    QCOMPARE(ferme.exitCode(), 2);
    QVERIFY(QString::fromUtf8(ferme.readAllStandardError())
                .contains(QStringLiteral("la sortie n'a pas pu être écrite : la sortie est fermée")));
}

void TestOutilLexique::ligneDeCommande_data()
{
    // « D » tient lieu du dossier du lexique d'essai.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("texte");   // le début de la sortie
    QTest::addColumn<QString>("erreurs"); // une partie des erreurs
    const QString present = QStringLiteral("« cède » (CEDE) est dans le lexique.");
    QTest::newRow("dossier après la commande")
        << QStringList{"verifier", "cède", "--dossier", "D"} << 0 << present << "";
    QTest::newRow("dossier entre les deux")
        << QStringList{"verifier", "--dossier", "D", "cède"} << 0 << present << "";
    QTest::newRow("--dossier=") << QStringList{"--dossier=D", "verifier", "cède"} << 0 << present << "";
    // After the double dash, what follows is a word even with a leading dash, which is then
    // stripped like other punctuation.
    QTest::newRow("-- puis un mot à tiret")
        << QStringList{"--dossier", "D", "verifier", "--", "-or"} << 0 << "« -or » (OR) est dans"
        << "";
    // Help takes precedence over the command: no folder is given here, yet the run succeeds.
    QTest::newRow("aide après la commande")
        << QStringList{"verifier", "cède", "--help"} << 0 << "usage : lexique"
        << "";
    // Un en-tête du journal commence par des tirets sans être une option.
    QTest::newRow("en-tête après la commande")
        << QStringList{"revenir", "--- 01/01/2020, 10:00 ---", "--dossier", "D"} << 0
        << "Retour en arrière terminé : 1 mot retiré du lexique."
        << "";
    // An empty name is refused outright instead of being taken for some default folder.
    QTest::newRow("dossier vide") << QStringList{"--dossier", "", "verifier", "cède"} << 2 << ""
                                  << "--dossier attend le nom d'un dossier, non un nom vide";
    QTest::newRow("dossier= vide") << QStringList{"verifier", "cède", "--dossier="} << 2 << ""
                                   << "non un nom vide";
    QTest::newRow("dossier sans valeur") << QStringList{"verifier", "cède", "--dossier"} << 2 << ""
                                         << "l'option --dossier attend une valeur";
    QTest::newRow("option inconnue") << QStringList{"--dossier", "D", "verifier", "cède", "-x"} << 2 << ""
                                     << "« -x » n'est pas compris";
    // The option exists, but for another command, and the message says which one instead of
    // calling it unknown.
    QTest::newRow("option d'une autre commande")
        << QStringList{"--dossier", "D", "chercher", "c??e", "--solution"} << 2 << ""
        << "l'option --solution ne vaut que pour « exporter »";
    QTest::newRow("valeur d'un drapeau") << QStringList{"exporter", "G", "--solution=oui"} << 2 << ""
                                         << "l'option --solution ne prend pas de valeur";
    QTest::newRow("argument de trop") << QStringList{"--dossier", "D", "verifier", "cède", "rue"} << 2 << ""
                                      << "« rue » n'est pas compris";
    QTest::newRow("argument manquant") << QStringList{"--dossier", "D", "verifier"} << 2 << ""
                                       << "l'argument de « verifier » manque";
    QTest::newRow("attente illisible")
        << QStringList{"--dossier", "D", "--attente", "bientôt", "journal"} << 2 << ""
        << "--attente attend un nombre entier";
}

// Les options avant, entre ou après la commande, « --dossier=DOSSIER », « -- » ; chaque refus dit ce qui ne
// va pas, sort avec 2 et n'écrit rien sur la sortie.
void TestOutilLexique::ligneDeCommande()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, texte);
    QFETCH(QString, erreurs);
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("MotsCroisés.txt"), "4\tCEDE\r\n3\tRUE\r\n2\tOR\r\n");
    // The log holds one block with RUE, also present in the lexicon, so the row that goes back on
    // this header has exactly one word to remove.
    Ecrire(dossier.filePath("MotsCroisés.log"), "--- 01/01/2020, 10:00 ---\r\n3\tRUE\r\n");
    // Replaces a D that is the whole argument or that ends it after an equals sign. The option
    // with nothing after the equals sign is left as it is, since its emptiness is what the row
    // tests.
    for (QString &a : arguments)
        a.replace(QRegularExpression("^D$|(?<==)D$"), dossier.path());
    const Sortie s = Lancer(arguments);
    QCOMPARE(s.code, code);
    // A refusal must leave the standard output empty, so that a script reading it never takes an
    // error for a result.
    QVERIFY2(code == 2 ? s.texte.isEmpty() : s.texte.startsWith(texte), qPrintable(s.texte));
    QVERIFY2(s.erreurs.contains(erreurs), qPrintable(s.erreurs));
    if (code == 2)
        QVERIFY2(s.erreurs.contains(QStringLiteral("l'usage : lexique --help")), qPrintable(s.erreurs));
}

// « - » lit la liste sur l'entrée standard ; une liste en UTF-16 y est refusée avant que rien ne soit écrit.
void TestOutilLexique::importerDepuisLEntreeStandard()
{
    QTemporaryDir dossier;
    const QString lexique = dossier.filePath("MotsCroisés.txt");
    // The byte order mark at the head of the data is written on purpose, since it announces UTF-16
    // to the reader.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray enUtf16 = utf16.encode(QStringLiteral("être\ncède\n"));
    const Sortie refusee = Lancer({"importer", "-", "--dossier", dossier.path()}, enUtf16);
    QCOMPARE(refusee.code, 2);
    QVERIFY2(refusee.erreurs.contains(QStringLiteral("l'entrée standard : la liste est en UTF-16")),
             qPrintable(refusee.erreurs));
    // The folder listing must be empty, which excludes a partial lexicon, a log or a temporary
    // file, and not merely the final file.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());

    // Une liste qui ne donne aucun mot ne crée rien, et le dit.
    for (const QByteArray &sansMot : {QByteArray(), QByteArray("\n  \n"), QByteArray("-\n'\n1\n")}) {
        const Sortie vide = Lancer({"importer", "-", "--dossier", dossier.path()}, sansMot);
        QCOMPARE(vide.code, 2);
        QVERIFY2(vide.erreurs.contains(QStringLiteral("ne donne aucun mot")), qPrintable(vide.erreurs));
        QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
    }
    QProcess ferme;
    // The null device gives an end of file at once. An empty input must be refused like a list
    // without words, and must not block.
    ferme.setStandardInputFile(QProcess::nullDevice());
    ferme.start(QStringLiteral(LEXIQUE_PROGRAMME), {"--dossier", dossier.path(), "importer", "-"});
    QVERIFY(ferme.waitForFinished(60000));
    QCOMPARE(ferme.exitCode(), 2);
    QVERIFY(!QFile::exists(lexique));

    const Sortie s = Lancer({"importer", "-", "--dossier", dossier.path()}, "être\ncède\n");
    QCOMPARE(s.code, 0);
    QVERIFY2(s.texte.contains(QStringLiteral("lignes écrites : 2")), qPrintable(s.texte));
    QCOMPARE(Lire(lexique), QByteArray("4\tCEDE\r\n4\tETRE\r\n"));
    // Un fichier redirigé sur l'entrée standard vaut un tube.
    Ecrire(dossier.filePath("liste.txt"), "rue\n");
    QProcess processus;
    processus.setStandardInputFile(dossier.filePath("liste.txt"));
    processus.start(QStringLiteral(LEXIQUE_PROGRAMME), {"--dossier", dossier.path(), "importer", "-"});
    QVERIFY(processus.waitForFinished(60000));
    QCOMPARE(processus.exitCode(), 0);
    // This second import merges into the lexicon made by the first, so the order of the two runs
    // matters: CEDE and ETRE come from the earlier one.
    QCOMPARE(Lire(lexique), QByteArray("4\tCEDE\r\n4\tETRE\r\n3\tRUE\r\n"));
}

namespace {
// L'environnement de qui n'a ni écran X ni Wayland, ni plateforme demandée.
QProcessEnvironment EnvironnementSansEcran()
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The platform variable goes as well: set to offscreen by a build machine, it would let the
    // programs start without a screen and void these tests.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environnement.remove(QString::fromLatin1(variable));
    return environnement;
}
} // namespace

void TestOutilLexique::aideDesProgrammesDeBureau_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("debut");
    QTest::newRow("quadri --help") << QUADRI_PROGRAMME << "--help"
                                   << "usage : quadri [DOCUMENT.qdo]";
    QTest::newRow("quadri -h") << QUADRI_PROGRAMME << "-h"
                               << "usage : quadri";
    QTest::newRow("quadri --version") << QUADRI_PROGRAMME << "--version"
                                      << "quadri (Quadri) ";
    QTest::newRow("vocabulon --help") << VOCABULON_PROGRAMME << "--help"
                                      << "usage : vocabulon";
    QTest::newRow("vocabulon --version") << VOCABULON_PROGRAMME << "--version"
                                         << "vocabulon (Quadri) ";
}

// L'usage et la version s'écrivent dans le terminal et le programme s'arrête, sans écran ni fenêtre.
void TestOutilLexique::aideDesProgrammesDeBureau()
{
    QFETCH(QString, programme);
    QFETCH(QString, option);
    QFETCH(QString, debut);
    QProcess processus;
    QProcessEnvironment environnement = EnvironnementSansEcran();
    processus.setProcessEnvironment(environnement);
    // Started without a display, so an answer that came after the opening of a window system could
    // not succeed.
    processus.start(programme, {option});
    QVERIFY(processus.waitForFinished(60000));
    QCOMPARE(processus.exitCode(), 0);
    QVERIFY(QString::fromUtf8(processus.readAllStandardOutput()).startsWith(debut));
    // Nothing may reach the error output, which also excludes warnings from Qt itself.
    QCOMPARE(processus.readAllStandardError(), QByteArray());
}

void TestOutilLexique::programmesDeBureauSansEcran_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("ecran"); // DISPLAY, vide : aucun
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("dits");
    // Two fragments expected whenever no display can be reached: the cause and a command that gets
    // round it.
    const QStringList session = {QStringLiteral("il faut une session graphique"),
                                 QStringLiteral("xvfb-run ")};
    for (const char *programme : {QUADRI_PROGRAMME, VOCABULON_PROGRAMME}) {
        const QString nom = QFileInfo(QString::fromUtf8(programme)).fileName();
        QTest::addRow("%s sans écran", qPrintable(nom)) << programme << QStringList() << "" << 1 << session;
        // This time a display is named, but it is one where no server is expected to answer. The
        // message must be the same as with none.
        QTest::addRow("%s, écran injoignable", qPrintable(nom))
            << programme << QStringList() << ":987" << 1 << session;
        // Code 2 rather than 1, although there is no display either: the arguments are checked
        // before the screen.
        QTest::addRow("%s --bogus", qPrintable(nom))
            << programme << QStringList{"--bogus"} << "" << 2
            << QStringList{QStringLiteral("« --bogus » n'est pas compris"), nom + QStringLiteral(" --help")};
    }
    QTest::newRow("quadri document sans écran")
        << QUADRI_PROGRAMME << QStringList{"grille.qdo"} << "" << 1 << session;
    // After the double dash the name with a leading dash is a document, so the run goes on to the
    // missing display and ends with 1.
    QTest::newRow("quadri -- -document sans écran")
        << QUADRI_PROGRAMME << QStringList{"--", "-grille.qdo"} << "" << 1 << session;
    // The style option and its value belong to Qt and must be let through; the unknown option
    // after them is the one to name.
    QTest::newRow("quadri -x après une option de Qt")
        << QUADRI_PROGRAMME << QStringList{"-style", "fusion", "-x"} << "" << 2
        << QStringList{QStringLiteral("« -x » n'est pas compris")};
}

// Sans écran, les programmes de bureau le disent en français et sortent avec le code 1 (et non l'arrêt de
// Qt, en anglais, code 134) ; une option inconnue est refusée avant tout, avec le chemin de l'usage.
void TestOutilLexique::programmesDeBureauSansEcran()
{
    QFETCH(QString, programme);
    QFETCH(QStringList, arguments);
    QFETCH(QString, ecran);
    QFETCH(int, code);
    QFETCH(QStringList, dits);
    QProcess processus;
    QProcessEnvironment environnement = EnvironnementSansEcran();
    // An empty value means that the variable stays unset, not that it is set to an empty text.
    if (!ecran.isEmpty())
        environnement.insert(QStringLiteral("DISPLAY"), ecran);
    processus.setProcessEnvironment(environnement);
    processus.start(programme, arguments);
    QVERIFY(processus.waitForFinished(60000));
    // When Qt finds no usable platform it aborts, which would show here as a crash and not as a
    // normal exit.
    QCOMPARE(processus.exitStatus(), QProcess::NormalExit);
    QCOMPARE(processus.exitCode(), code);
    const QString erreurs = QString::fromUtf8(processus.readAllStandardError());
    for (const QString &dit : dits)
        QVERIFY2(erreurs.contains(dit), qPrintable(erreurs));
    // This word belongs to Qt's own English message about its platform plugins, which must not
    // appear beside the French one.
    QVERIFY2(!erreurs.contains(QStringLiteral("Reinstalling")), qPrintable(erreurs));
    QCOMPARE(processus.readAllStandardOutput(), QByteArray());
}

// No application object is created: the programs tested are child processes, and the blocking
// waits of QProcess work without an event loop.
QTEST_APPLESS_MAIN(TestOutilLexique)
// Trois parties sur deux mots : l'ipuz et la page web sont écrits (sortie 0), l'avertissement nomme la ligne
// ; dans l'ipuz, chaque zone numérotée a sa définition.
void TestOutilLexique::exporterDesPartiesEnDesaccord_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("ipuz") << "ipuz";
    QTest::newRow("page web") << "html";
}

void TestOutilLexique::exporterDesPartiesEnDesaccord()
{
    QFETCH(QString, format);
    QTemporaryDir dossier;
    const QString grille = dossier.filePath("car.qdo"), sortie = dossier.filePath("sortie");
    // One row of 11 cells: CAR, a black cell, FUSER, a black cell, V. The lone V is no zone of two
    // cells, so there are two words for the three parts of the definition.
    Ecrire(grille, EcrireDocument({{1, 11, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 2, 1},
                                   QStringLiteral("CAR.FUSER.V"),
                                   {QStringLiteral("Autocar. – Jaillir en crépitant. – Cinq romain.")},
                                   {}}));
    const Sortie s = Lancer({"exporter", grille, "--format", format, "--sortie", sortie});
    QCOMPARE(s.code, 0);
    QVERIFY2(s.erreurs.endsWith(QStringLiteral(" :\n  ligne I : 3 parties pour 2 mots\n")),
             qPrintable(s.erreurs));
    // Both formats must give the warning; the clues are examined in the ipuz alone, the one
    // written as JSON.
    if (format != QLatin1String("ipuz"))
        return;
    const QJsonArray across =
        QJsonDocument::fromJson(Lire(sortie)).object().value("clues").toObject().value("Across").toArray();
    // One clue per numbered zone, whatever the number of parts in the definition.
    QCOMPARE(across.size(), 2);
    // Both clues start with the first two parts together: when parts and words do not match in
    // number, the text is not shared out between the words. A no-break space is expected after the
    // dash.
    for (const QJsonValue d : across)
        QVERIFY(d.toObject().value("clue").toString().startsWith(QStringLiteral("Autocar. –\u00A0Jaillir")));
}

#include "test_outil_lexique.moc"
