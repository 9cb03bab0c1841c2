// Les notes des mots : le fichier lu (lignes mal faites dites avec leur numéro, jamais perdues), écrit sous
// le verrou, y compris par de vrais programmes « lexique noter » lancés ensemble, la note de l'utilisateur
// qui l'emporte sur celle du dossier commun, les notes rangées comme l'index, et les formes verbales rares
// tirées de la table de conjugaison et du lexique.
#include "fichiersessai.h"
#include "indexessai.h"
#include "notesmots.h"
#include "noyau/conjugaison.h"
#include "noyau/formesrares.h"

#include <QBuffer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <set>

namespace {

// Les mots d'un verbe tels que vocabulon les ajoute.
QStringList FormesDe(const QString &saisie)
{
    QStringList mots;
    // Each line of the analysis carries a field, a tab, then the word; section(…, 1) drops the
    // first field and keeps what follows the tab.
    for (const QString &ligne : AnalyserAjout(saisie).lignes)
        mots << ligne.section(QLatin1Char('\t'), 1);
    return mots;
}

// Tells whether the word's bit is set in the rare forms of its own length. The sets are packed 64
// ranks to an integer, so rank 70 is bit 6 of integer 1 (70 / 64 = 1, 70 % 64 = 6).
bool Rare(const IndexLexique &index, const FormesRares &rares, const QByteArray &mot)
{
    const int rang = RangDuMot(index, mot);
    // The rank test must come first: RangDuMot gives -1 for a word the index does not hold, and
    // that value must never reach the subscript or the shift. Such a word counts as not rare.
    return rang >= 0 && (rares.ensembles[std::size_t(mot.size())][std::size_t(rang / 64)] >> (rang % 64) & 1);
}
} // namespace

// The slots share one object, hence one temporary folder and the files left in it, and they run in
// the order declared here. Most keep to a subfolder of their own, but utilisateurLEmporte and
// bannisParDefautLus write to the same user notes, so the words noted in one must not upset what
// the other expects.
class TestNotesMots : public QObject {
    Q_OBJECT
private slots:
    void init();
    void lecture();
    void ecritureGardeLesLignesMalFaites();
    void utilisateurLEmporte();
    void ecrivainsSimultanes();
    void noterEnLigneDeCommande();
    void rangeesCommeLIndex();
    void formesRares();
    void formesRaresGardeesEnCache();
    void bannisParDefautLus();
    void bannisParDefaut_data();
    void bannisParDefaut();

private:
    // Lives as long as the test object, not one slot: what a slot writes is still there for the
    // next ones, and everything is deleted at the end.
    QTemporaryDir dossier_;
};

// Called by Qt Test before each slot and each data row. It points the user's data folder into the
// temporary one, so that notes written in this process do not land in the real notes of whoever
// runs the tests.
void TestNotesMots::init()
{
    QVERIFY(dossier_.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(dossier_.path() + QStringLiteral("/donnees")));
}

void TestNotesMots::lecture()
{
    const QString chemin = dossier_.filePath(QStringLiteral("preferences.txt"));
    // The sample mixes a byte order mark, both kinds of line ending, a blank line and a last line
    // without an ending. The mark stands in a literal of its own because a hexadecimal escape
    // takes every hex digit that follows: joined to "cote", \xBF would swallow the c.
    Ecrire(chemin, "\xEF\xBB\xBF"
                   "cote\tpreferer\r\n"
                   "SANSTABULATION\n"
                   "\n"
                   "été\tbannir\n"
                   "COTAI\tadorer\n"
                   "MOT DEUX\teviter\n"
                   "1984\tbannir\n"
                   "RIEN\tneutre");
    const LectureNotes lu = LireNotes(chemin);
    QCOMPARE(lu.erreur, QString());
    // Keys are expected in capitals, without accents or spaces: "été" becomes ETE, "MOT DEUX"
    // becomes MOTDEUX. A neutral note is kept as an entry, not treated as no note, since it can
    // lift a note coming from elsewhere.
    const CarteNotes attendues = {
        {"COTE", Note::Preferee}, {"ETE", Note::Bannie}, {"MOTDEUX", Note::Evitee}, {"RIEN", Note::Neutre}};
    QCOMPARE(lu.notes == attendues, true);
    QCOMPARE(lu.fautes.size(), 3);
    QVERIFY2(lu.fautes.at(0).startsWith("preferences.txt, ligne 2 : il manque la tabulation"),
             qPrintable(lu.fautes.at(0)));
    QVERIFY2(lu.fautes.at(1).startsWith("preferences.txt, ligne 5 : « adorer » n'est pas une note"),
             qPrintable(lu.fautes.at(1)));
    QVERIFY2(lu.fautes.at(2).startsWith("preferences.txt, ligne 7 : "), qPrintable(lu.fautes.at(2)));
    // Un fichier absent n'a ni note ni faute ; un dossier à sa place se dit.
    const LectureNotes absent = LireNotes(dossier_.filePath(QStringLiteral("absent.txt")));
    QVERIFY(absent.notes.empty() && absent.fautes.isEmpty() && absent.erreur.isEmpty());
    QVERIFY(QDir().mkpath(dossier_.filePath(QStringLiteral("undossier"))));
    QVERIFY(!LireNotes(dossier_.filePath(QStringLiteral("undossier"))).erreur.isEmpty());
}

void TestNotesMots::ecritureGardeLesLignesMalFaites()
{
    const QString dossier = dossier_.path() + QStringLiteral("/notes/");
    // The notes folder does not exist yet, so this first call also checks that Noter creates it.
    // An empty string returned means success.
    QCOMPARE(Noter(dossier, QStringLiteral("preferences.txt"), "COTAI", Note::Bannie, 1000), QString());
    QCOMPARE(Lire(dossier + "preferences.txt"), QByteArray("COTAI\tbannir\n"));
    // Replaces the file by hand with entries out of order and a line that cannot be read, to see
    // what the next two writes make of it.
    Ecrire(dossier + "preferences.txt", "ZOO\teviter\nLIGNE MAL FAITE\nCOTAI\tbannir\n");
    QCOMPARE(Noter(dossier, QStringLiteral("preferences.txt"), "ABC", Note::Preferee, 1000), QString());
    QCOMPARE(Noter(dossier, QStringLiteral("preferences.txt"), "COTAI", Note::Neutre, 1000), QString());
    // Rewriting sorts the entries by word and puts the unreadable line after them, word for word.
    // COTAI set to neutral keeps its line with the new note rather than losing it.
    QCOMPARE(Lire(dossier + "preferences.txt"),
             QByteArray("ABC\tpreferer\nCOTAI\tneutre\nZOO\teviter\nLIGNE MAL FAITE\n"));
    // The temporary file used for writing must not remain once the write is over.
    QVERIFY(!QFile::exists(dossier + "preferences.txt.tmp"));
}

void TestNotesMots::utilisateurLEmporte()
{
    const QString commun = dossier_.path() + QStringLiteral("/commun/");
    QVERIFY(QDir().mkpath(commun));
    // ABC is noted in both files with opposite notes, DEF only here, and the third line has no
    // tab. The merged result must take ABC from the user, keep DEF, and still report the fault of
    // the shared file.
    Ecrire(commun + NomFichierNotesPartagees, "ABC\tbannir\nDEF\tpreferer\nmal\n");
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "ABC", Note::Preferee, 1000), QString());
    const LectureNotes lu = NotesEnVigueur(commun);
    QCOMPARE(lu.notes.at("ABC"), Note::Preferee);
    QCOMPARE(lu.notes.at("DEF"), Note::Preferee);
    QCOMPARE(lu.fautes.size(), 1);
    QVERIFY(lu.fautes.first().contains("ligne 3"));
}

// De vrais programmes lancés ensemble, chacun sa note : aucune ne se perd, tour après tour.
void TestNotesMots::ecrivainsSimultanes()
{
    // A data folder apart from the one set by init, handed to the child programs through their
    // environment; this process keeps its own setting.
    const QString donnees = dossier_.path() + QStringLiteral("/course");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), donnees);
    constexpr int Tours = 8, Ecrivains = 8;
    // Grows from round to round and is never emptied, so a round that loses a word written in an
    // earlier one fails too. By the end it holds 8 × 8 = 64 words.
    std::set<QByteArray> attendus;
    for (int tour = 0; tour < Tours; ++tour) {
        std::vector<std::unique_ptr<QProcess>> ecrivains;
        for (int i = 0; i < Ecrivains; ++i) {
            // One distinct word per writer, made of letters alone: round 2, writer 5 gives MOTCF.
            const QByteArray mot = "MOT" + QByteArray(1, char('A' + tour)) + QByteArray(1, char('A' + i));
            attendus.insert(mot);
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            // start() does not wait for the program to end, so the eight writers of a round
            // overlap. Waiting here instead of in the next loop would run them one after the other
            // and test nothing of the lock.
            p->start(QStringLiteral(LEXIQUE_PROGRAMME),
                     {QStringLiteral("--dossier"), dossier_.path(), QStringLiteral("noter"),
                      QString::fromLatin1(mot),
                      i % 2 ? QStringLiteral("bannir") : QStringLiteral("preferer")});
            ecrivains.push_back(std::move(p));
        }
        for (auto &p : ecrivains) {
            QVERIFY(p->waitForFinished(30000));
            QCOMPARE(p->exitCode(), 0);
        }
        // Read by its full path, because this process's own user folder is elsewhere. The absence
        // of faults shows that no line was left half written, and the equality of the sets that no
        // word was lost or added.
        const LectureNotes lu = LireNotes(donnees + QStringLiteral("/quadri/preferences.txt"));
        QVERIFY(lu.fautes.isEmpty());
        std::set<QByteArray> notes;
        for (const auto &[mot, note] : lu.notes)
            notes.insert(mot);
        QCOMPARE(notes == attendus, true);
    }
}

void TestNotesMots::noterEnLigneDeCommande()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dossier_.path() + QStringLiteral("/cli"));
    // Runs the program once and returns its exit code for the caller to compare. QVERIFY cannot be
    // used inside, as it leaves with a bare return and this lambda returns an int.
    const auto lancer = [&](const QStringList &arguments, QByteArray *sortie = nullptr,
                            QByteArray *erreurs = nullptr) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LEXIQUE_PROGRAMME),
                QStringList{QStringLiteral("--dossier"), dossier_.path()} + arguments);
        p.waitForFinished(30000);
        if (sortie)
            *sortie = p.readAllStandardOutput();
        if (erreurs)
            *erreurs = p.readAllStandardError();
        return p.exitCode();
    };
    QByteArray sortie, erreurs;
    // Exit code 1 means there is no note to list. This holds because neither the user folder
    // chosen above nor the shared folder has a notes file yet; the call must stay ahead of the
    // ones that write.
    QCOMPARE(lancer({"notes"}), 1);
    QCOMPARE(lancer({"noter", "côté", "eviter"}, &sortie), 0);
    QCOMPARE(sortie, QByteArray("COTE\teviter\n"));
    // An unknown note is a usage error, code 2, distinct from the 1 of an empty list.
    QCOMPARE(lancer({"noter", "ZOO", "adorer"}, nullptr, &erreurs), 2);
    QVERIFY(erreurs.contains("n'est pas une note"));
    // With --partage the note goes to the shared folder given by --dossier. The listing then
    // merges both files, while the last check finds ZOO alone in the shared one: COTE stayed with
    // the user.
    QCOMPARE(lancer({"noter", "ZOO", "bannir", "--partage"}), 0);
    QCOMPARE(lancer({"notes"}, &sortie), 0);
    QCOMPARE(sortie, QByteArray("COTE\teviter\nZOO\tbannir\n"));
    QCOMPARE(Lire(dossier_.filePath(QString::fromUtf8(NomFichierNotesPartagees))),
             QByteArray("ZOO\tbannir\n"));
}

void TestNotesMots::rangeesCommeLIndex()
{
    const IndexLexique index = IndexDe({"ABC", "ABD", "XYZ", "AB", "ZZ"});
    // Ranks are counted from 0 within one length: ABC 0, ABD 1, XYZ 2, while AB and ZZ have their
    // own 0 and 1. A word that is not in the index gives -1.
    QCOMPARE(RangDuMot(index, "ABD"), 1);
    QCOMPARE(RangDuMot(index, "ABE"), -1);
    // ABD évité par défaut ; la note « neutre » le rend ordinaire, XYZ banni, ZZ préféré, un mot hors du
    // lexique ignoré.
    EnsemblesParLongueur parDefaut(IndexLexique::LongueurMax + 1);
    // Bits 1 and 2 are set, so XYZ is avoided by default as well as ABD. Both carry an explicit
    // note, which replaces the default: neutral for one, banned for the other.
    parDefaut[3] = {0b110};
    const NotesIndex notes = RangerLesNotes(
        index, {{"ABD", Note::Neutre}, {"XYZ", Note::Bannie}, {"ZZ", Note::Preferee}, {"QQQ", Note::Bannie}},
        parDefaut);
    QCOMPARE(notes.note(3, 0), Note::Neutre);
    QCOMPARE(notes.note(3, 1), Note::Neutre);
    QCOMPARE(notes.note(3, 2), Note::Bannie);
    QCOMPARE(notes.note(2, 1), Note::Preferee);
    QCOMPARE(notes.note(2, 0), Note::Neutre);
    QVERIFY(!notes.vide);
    // With neither notes nor default sets, the result says it is empty.
    QVERIFY(RangerLesNotes(index, {}).vide);
}

// Un verbe entier du lexique : ses passés simples et subjonctifs imparfaits sont rares, sauf ceux qu'un autre
// temps donne aussi (finis : présent et passé simple) ; un mot sans verbe ne l'est jamais.
void TestNotesMots::formesRares()
{
    QStringList mots = FormesDe(QStringLiteral("chanter/3")) + FormesDe(QStringLiteral("finir/21"));
    // Two words that belong to neither verb; the first has the look of a conjugated form, so an
    // ending alone must not be enough to call a word rare.
    mots << QStringLiteral("CHANTAIX") << QStringLiteral("ARBRE");
    const IndexLexique index = IndexDe(mots);
    const FormesRares rares = TrouverFormesRares(index);
    QCOMPARE(rares.verbes, 2);
    for (const char *rare : {"CHANTAI", "CHANTAS", "CHANTA", "CHANTAMES", "CHANTERENT", "CHANTASSE",
                             "CHANTASSIONS", "FINIMES", "FINIRENT"})
        QVERIFY2(Rare(index, rares, rare), rare);
    // FINISSIONS est aussi un imparfait, FINIS un présent, FINIT un présent, FINISSE un subjonctif présent.
    for (const char *courant : {"CHANTAIS", "CHANTE", "CHANTER", "CHANTANT", "FINIS", "FINIT", "FINISSE",
                                "FINISSENT", "FINISSIONS", "CHANTAIX", "ARBRE"})
        QVERIFY2(!Rare(index, rares, courant), courant);
}

// Le cache relu donne les mêmes formes que le calcul ; retouché (ses lignes dans un autre ordre, un mot qui
// n'est pas au lexique), il est refait, et donne encore les mêmes ; un lexique changé le fait refaire.
void TestNotesMots::formesRaresGardeesEnCache()
{
    // Moves the cache into the temporary folder before anything asks for its path, so the real
    // cache is neither read nor overwritten.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dossier_.path() + QStringLiteral("/cache")));
    const QStringList mots = FormesDe(QStringLiteral("chanter/3")) + FormesDe(QStringLiteral("finir/21"));
    const IndexLexique index = IndexDe(mots);
    const QString lexique = dossier_.filePath(QStringLiteral("MotsCroisés.txt"));
    // The content need not be a lexicon: the words come from the index passed beside it, and this
    // file serves for the fingerprint.
    Ecrire(lexique, "le fichier dont le cache garde l'empreinte\n");
    const FormesRares calculees = TrouverFormesRares(index);
    // Without at least one rare form, the comparisons below could succeed between empty sets.
    QVERIFY(calculees.nombre > 0);
    // No cache exists yet, so this call computes the forms and writes the file that is read just
    // after.
    const FormesRares premiere = FormesRaresDuLexique(index, lexique);
    QCOMPARE(premiere.ensembles, calculees.ensembles);
    QFile cache(CheminCacheFormesRares());
    QVERIFY(cache.open(QIODevice::ReadOnly));
    // The file ends with a line break, so split leaves an empty last element. With N words the
    // list holds the fingerprint, N words, the "fin" line and that empty string: N + 3. The "fin"
    // line is therefore the last but one.
    QList<QByteArray> lignes = cache.readAll().split('\n');
    cache.close();
    // L'empreinte, les mots, le compte et l'empreinte des mots, la fin de la dernière ligne.
    QCOMPARE(lignes.size(), calculees.nombre + 3);
    QVERIFY(lignes.at(lignes.size() - 2).startsWith("fin " + QByteArray::number(calculees.nombre) + ' '));
    // The first line stays in place, so the fingerprint still matches the lexicon and the damage
    // lies in the body alone. After the reversal come the empty string, then the inserted ZZZZZ,
    // then the "fin" line, then the words backwards.
    std::reverse(lignes.begin() + 1, lignes.end());
    lignes.insert(2, "ZZZZZ");
    Ecrire(CheminCacheFormesRares(), lignes.join('\n'));
    const FormesRares relue = FormesRaresDuLexique(index, lexique);
    QCOMPARE(relue.ensembles, calculees.ensembles);
    QCOMPARE(relue.nombre, calculees.nombre);
    // Un lexique récrit : l'empreinte ne va plus, les formes sont refaites et le cache avec.
    Ecrire(CheminCacheFormesRares(), lignes.first() + "\nCHANTER\n");
    // The cache just written has the old fingerprint and a single word. Were it accepted for the
    // new content, CHANTER would come back as the only form instead of the computed sets.
    Ecrire(lexique, "un autre contenu, d'une autre taille\n");
    QCOMPARE(FormesRaresDuLexique(index, lexique).ensembles, calculees.ensembles);
    QVERIFY(cache.open(QIODevice::ReadOnly));
    // The first line on disk must differ from the old fingerprint, which proves the file was
    // rewritten and not merely ignored.
    QVERIFY(!cache.readLine().startsWith(lignes.first()));
}

// La liste livrée : lue depuis le programme, sous les notes partagées et sous celles de l'utilisateur.
void TestNotesMots::bannisParDefautLus()
{
    const CarteNotes &bannis = NotesParDefaut();
    QVERIFY(bannis.size() > 40);
    for (const QByteArray mot : {"NEGRE", "NEGRO", "PUTE", "PEDE", "YOUPIN", "ENCULE"}) {
        QVERIFY2(bannis.count(mot), mot.constData());
        QCOMPARE(bannis.at(mot), Note::Bannie);
    }
    // Des mots courants à double sens restent libres.
    for (const QByteArray mot : {"PEDALE", "TAPETTE", "RATON", "BRIDE", "MONGOL", "BATARD"})
        QVERIFY2(!bannis.count(mot), mot.constData());
    // Blank lines and those starting with # are skipped, with or without a space after the sign;
    // spaces around a word are trimmed, accents and case levelled.
    QCOMPARE(LireBannisParDefaut("# rien\n\n  nègre \nCôté\n#PUTE\n"),
             (CarteNotes{{"COTE", Note::Bannie}, {"NEGRE", Note::Bannie}}));
    const QString commun = dossier_.path() + QStringLiteral("/defaut/");
    QVERIFY(QDir().mkpath(commun));
    QCOMPARE(NotesEnVigueur(commun).notes.at("PUTE"), Note::Bannie);
    // A second argument of false leaves the shipped list out, and nothing else here notes that
    // word.
    QVERIFY(!NotesEnVigueur(commun, false).notes.count("PUTE"));
    // From here three layers are stacked. One word is lifted by the shared file; the other is
    // lifted there, then banned again by the user, whose note wins; a third, noted in no file,
    // keeps the ban of the shipped list.
    Ecrire(commun + NomFichierNotesPartagees, "PUTE\tneutre\nNEGRE\tneutre\n");
    QCOMPARE(NotesEnVigueur(commun).notes.at("PUTE"), Note::Neutre);
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "NEGRE", Note::Bannie, 1000), QString());
    QCOMPARE(NotesEnVigueur(commun).notes.at("NEGRE"), Note::Bannie);
    QCOMPARE(NotesEnVigueur(commun).notes.at("SALOPE"), Note::Bannie);
    // Words are levelled before the lookup and given back in that form. The first is neutral
    // through the shared file, "pote" has no note, and the last repeats the third without its
    // capital, so two words remain out of five.
    QCOMPARE(BannisParmi({"pute", "négre", "salope", "pote", "Salope"}, NotesEnVigueur(commun).notes),
             (QStringList{"NEGRE", "SALOPE"}));
}

// De vrais programmes « lexique » sur une grille d'une ligne de quatre cases : la liste livrée agit sur le
// remplissage, les mots possibles et les mots à placer, et une note des fichiers la lève.
void TestNotesMots::bannisParDefaut_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QByteArray>("partagees");
    QTest::addColumn<QByteArray>("siennes");
    QTest::addColumn<QStringList>("arguments"); // « @ » : la grille
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");  // contenue dans la sortie ; vide : rien n'y sort
    QTest::addColumn<QString>("erreurs"); // contenue dans la sortie d'erreur
    // Two tiny lexicons of four-letter words that fit the single row: in the first the banned word
    // is the only choice, in the second there is another.
    const QByteArray seul = "4\tPUTE\r\n", deux = "4\tPOTE\r\n4\tPUTE\r\n";
    const QByteArray leve = "PUTE\tneutre\n";
    // Exit code 1 and nothing on standard output: the grid cannot be filled, and the message must
    // name the word that would have fitted. The question marks are escaped because two of them
    // before a closing parenthesis form a trigraph.
    QTest::newRow("seul mot banni : refusé, le bannissement nommé")
        << seul << QByteArray() << QByteArray() << QStringList{"remplir", "@"} << 1 << ""
        << "impossible, seuls des mots bannis vont à la zone horizontale de la ligne 1, colonnes 1 à 4 "
           "(?\?\?\?) (« PUTE »)";
    QTest::newRow("levé par les notes partagées")
        << seul << leve << QByteArray() << QStringList{"remplir", "@"} << 0 << "PUTE\n"
        << "rempli : ";
    QTest::newRow("levé par l'utilisateur")
        << seul << QByteArray() << leve << QStringList{"remplir", "@"} << 0 << "PUTE\n"
        << "rempli : ";
    QTest::newRow("banni de nouveau par l'utilisateur, au-dessus du partage")
        << seul << leve << QByteArray("PUTE\tbannir\n") << QStringList{"remplir", "@"} << 1 << ""
        << "seuls des mots bannis vont à";
    QTest::newRow("sans les notes") << seul << QByteArray() << QByteArray()
                                    << QStringList{"remplir", "@", "--sans-preferences"} << 0 << "PUTE\n"
                                    << "rempli : ";
    // Changing the seed must not change the outcome, since a single word is left once the banned
    // one is set aside.
    for (const char *graine : {"1", "2", "3"})
        QTest::addRow("l'autre mot, graine %s", graine)
            << deux << QByteArray() << QByteArray() << QStringList{"remplir", "@", "--graine", graine} << 0
            << "POTE\n"
            << "rempli : ";
    // Asking to place a banned word is refused as a bad request, code 2, and not as a grid without
    // solution, code 1.
    QTest::newRow("banni à placer : refusé, nommé")
        << deux << QByteArray() << QByteArray() << QStringList{"remplir", "@", "--placer", "pote,pute"} << 2
        << ""
        << "« PUTE » est banni et ne se place pas";
    QTest::newRow("banni à placer, sans les notes")
        << deux << QByteArray() << QByteArray()
        << QStringList{"remplir", "@", "--placer", "pute", "--sans-preferences"} << 0 << "PUTE\n"
        << "rempli : ";
    // The other word would fill the row too, so finding this one in the output shows that the
    // placement was honoured.
    QTest::newRow("banni à placer, levé")
        << deux << leve << QByteArray() << QStringList{"remplir", "@", "--placer", "pute"} << 0 << "PUTE\n"
        << "rempli : ";
    QTest::newRow("mots possibles sans le banni")
        << deux << QByteArray() << QByteArray() << QStringList{"possibles", "@", "1", "1"} << 0 << "POTE\n"
        << "";
    QTest::newRow("mots possibles, levé")
        << deux << QByteArray() << leve << QStringList{"possibles", "@", "1", "1"} << 0 << "POTE\nPUTE\n"
        << "";
    // The expected text starts with a line break so that it matches whole lines; the test adds one
    // before the output for that reason.
    QTest::newRow("notes --defaut") << seul << QByteArray() << QByteArray()
                                    << QStringList{"notes", "--defaut"} << 0
                                    << "\nPUTE\tbannir\nPUTES\tbannir\n"
                                    << "";
    // A lifted word stays in the list with its new note and a third column saying who lifted it.
    // The plural remains banned: a note applies to the exact word alone.
    QTest::newRow("notes --defaut, levé par les notes partagées")
        << seul << leve << QByteArray() << QStringList{"notes", "--defaut"} << 0
        << "\nPUTE\tneutre\tnoté par les notes partagées\nPUTES\tbannir\n"
        << "";
    // When both files lift the word, the user is the one named, in line with the order of the
    // layers.
    QTest::newRow("notes --defaut, levé par l'utilisateur")
        << seul << leve << leve << QStringList{"notes", "--defaut"} << 0
        << "\nPUTE\tneutre\tnoté par l'utilisateur\n"
        << "";
    QTest::newRow("notes seules : les fichiers, sans la liste livrée")
        << seul << QByteArray() << QByteArray() << QStringList{"notes"} << 1 << ""
        << "";
}

void TestNotesMots::bannisParDefaut()
{
    QFETCH(QByteArray, lexique);
    QFETCH(QByteArray, partagees);
    QFETCH(QByteArray, siennes);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, erreurs);
    // A new folder for each row, so that no notes or lexicon pass from one case to the next.
    QTemporaryDir commun;
    QVERIFY(commun.isValid());
    const QString donnees = commun.filePath(QStringLiteral("donnees"));
    Ecrire(commun.filePath(QStringLiteral("MotsCroisés.txt")), lexique);
    // Empty notes mean no file at all, not an empty file: those rows run the program with the file
    // absent.
    if (!partagees.isEmpty())
        Ecrire(commun.filePath(QString::fromUtf8(NomFichierNotesPartagees)), partagees);
    if (!siennes.isEmpty()) {
        QVERIFY(QDir().mkpath(donnees + QStringLiteral("/quadri")));
        Ecrire(donnees + QStringLiteral("/quadri/preferences.txt"), siennes);
    }
    const QString grille = commun.filePath(QStringLiteral("g.qdo"));
    // One row of four empty cells, the length of the words in both lexicons.
    Ecrire(grille, "NbLigs=1\r\nNbCols=4\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\ntempMG=80\r\n"
                   "tempMH=40\r\nChifLigs=1\r\nChifCols=1\r\n , , , \r\n");
    // The anchors limit the replacement to an argument that is exactly "@"; the path could not be
    // written in the table, as the folder is created for each row.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^@$")), grille);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), donnees);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LEXIQUE_PROGRAMME),
            QStringList{QStringLiteral("--dossier"), commun.path()} + arguments);
    QVERIFY(p.waitForFinished(30000));
    const QString texte = QString::fromUtf8(p.readAllStandardOutput());
    const QString fautes = QString::fromUtf8(p.readAllStandardError());
    // The exit status is checked along with the code, because the code means nothing after a
    // crash.
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == code, qPrintable(fautes));
    // An empty expectation demands an output that is truly empty. contains() could not check it,
    // since it finds an empty string in any text.
    if (sortie.isEmpty())
        QCOMPARE(texte, QString());
    else
        QVERIFY2(("\n" + texte).contains(sortie), qPrintable(texte));
    // Here an empty expectation accepts whatever went to standard error.
    QVERIFY2(fautes.contains(erreurs), qPrintable(fautes));
}

// No graphical application is created: files and child processes need only the core one, so these
// tests run without a display.
QTEST_GUILESS_MAIN(TestNotesMots)
#include "test_notesmots.moc"
