// Le remplissage automatique : des grilles remplies vérifiées zone par zone contre le lexique (chaque zone un
// mot, aucun deux fois, lettres et cases noires posées gardées), les grilles impossibles refusées avec leur
// zone, l'arrêt et le délai, le remplissage d'une seule zone.
#include "indexessai.h"
#include "noyau/formesrares.h"
#include "noyau/importation.h"
#include "noyau/remplissage.h"
#include "noyau/zonesdelagrille.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <set>

namespace {
// The tests that call IndexFrancais skip themselves when this file can't be read. The others build
// small lexicons in memory and don't depend on it.
const QString ListeDeDebian = QStringLiteral("/usr/share/dict/french");

// Le lexique par défaut, fait une fois de la liste de Debian comme le fait l'importation.
const IndexLexique *IndexFrancais()
{
    // A function-local static: the lambda runs on the first call and later tests share the same
    // index, so the long list is imported once per run. A failed load is kept too and is not tried
    // again.
    static const IndexLexique index = [] {
        IndexLexique fait;
        QFile liste(ListeDeDebian);
        // An unreadable list gives back an index that was never built. The emptiness test below
        // turns it into a null pointer, which callers must check before dereferencing.
        if (!liste.open(QIODevice::ReadOnly))
            return fait;
        MotsEnMemoire mots;
        BilanImportation bilan;
        QString raison;
        LireListeDeMots(liste, mots, bilan, raison);
        // Sorting and removing duplicates comes between reading and writing, so the lexicon text
        // that the index is built from is already ordered.
        TrierSansDoublons(mots, bilan);
        QByteArray lexique;
        QBuffer tampon(&lexique);
        tampon.open(QIODevice::WriteOnly);
        EcrireLexique(tampon, mots);
        // The buffer was opened for writing only. Closing it and opening it for reading puts the
        // position back at the start, so construire reads the lexicon text from its first byte.
        tampon.close();
        tampon.open(QIODevice::ReadOnly);
        fait.construire(tampon, 111, raison);
        return fait;
    }();
    return index.vide() ? nullptr : &index;
}

// Une grille écrite en lignes : « # » noire, « ? » vide, sinon la lettre.
QString Cases(const QStringList &lignes)
{
    return lignes.join(QString())
        .replace(QLatin1Char('#'), QLatin1Char('.'))
        .replace(QLatin1Char('?'), QLatin1Char(' '));
}

QStringList Ouverte(int n)
{
    // These are question marks, not the spaces Remplir expects, so the result has to go through
    // Cases first.
    return QStringList(n, QString(n, QLatin1Char('?')));
}

// Les mots de la grille remplie : ceux de ses zones de deux cases ou plus, en lignes puis en colonnes.
QStringList MotsDe(const QString &cases, int lignes, int colonnes)
{
    QStringList mots;
    // The first pass reads rows and the second reads columns, swapping the two bounds. For "ABCD"
    // in 2 × 2 the list is AB, CD, AC, BD.
    for (int sens = 0; sens < 2; ++sens)
        for (int r = 0; r < (sens ? colonnes : lignes); ++r)
            for (const QString &mot : [&] {
                     QString rangee;
                     for (int i = 0; i < (sens ? lignes : colonnes); ++i)
                         rangee += sens ? cases.at(i * colonnes + r) : cases.at(r * colonnes + i);
                     // The list is returned by value, so the range loop keeps it alive until its
                     // end. Neighbouring black cells yield empty pieces and a lone white cell
                     // yields a single letter; the length test below drops both.
                     return rangee.split(QLatin1Char('.'));
                 }())
                if (mot.size() >= 2)
                    mots << mot;
    return mots;
}
} // namespace

Q_DECLARE_METATYPE(QStringList)

class TestRemplissage : public QObject {
    Q_OBJECT
private slots:
    void grillesRemplies_data();
    void grillesRemplies();
    void grillesImpossibles_data();
    void grillesImpossibles();
    void motJamaisDeuxFois();
    void arretEtDelai();
    void uneSeuleZone();
    void selonLesNotes_data();
    void selonLesNotes();
    void bannisJamais();
    void preferesSansPlaceNommes();
    void motsAPlacer_data();
    void motsAPlacer();
    void motsAPlacerApresLaReparation();
    void motDejaPris();
    void caseIsolee();
    void uneSelection_data();
    void uneSelection();
    void uneSelectionAuPetitLexique();
};

void TestRemplissage::grillesRemplies_data()
{
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<std::uint32_t>("graine");
    // Three seeds over three shapes give nine rows. The last shape is 6 × 9, so a mix-up between
    // rows and columns would show there while the square grids could hide it.
    for (std::uint32_t graine : {1u, 2u, 3u}) {
        QTest::addRow("5 × 5 ouverte, graine %u", graine) << Ouverte(5) << graine;
        QTest::addRow("losange 9 × 9, graine %u", graine)
            << QStringList{"###???###", "##?????##", "#???????#", "?????????", "?????????",
                           "?????????", "#???????#", "##?????##", "###???###"}
            << graine;
        QTest::addRow("noires et lettres posées, graine %u", graine)
            << QStringList{"M?????#??", "??#?????#", "???#?????", "#??????#?", "?????????", "??#??E??#"}
            << graine;
    }
}

void TestRemplissage::grillesRemplies()
{
    QFETCH(QStringList, grille);
    QFETCH(std::uint32_t, graine);
    const IndexLexique *index = IndexFrancais();
    // QSKIP leaves the test function, so the pointer is not null from here on.
    if (!index)
        QSKIP("la liste de mots de Debian (wfrench) manque");
    const QString cases = Cases(grille);
    const int lignes = int(grille.size()), colonnes = int(grille.first().size());
    OptionsRemplissage options;
    options.graine = graine;
    // A generous limit, so that a slow machine doesn't turn a fillable grid into TempsEcoule.
    options.delaiMs = 60000;
    const ResultatRemplissage r = Remplir(*index, lignes, colonnes, cases, options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
    // An empty string means no objection; otherwise the text names the fault. This check sees only
    // the final cells, so it can't tell whether the given ones were kept: the loop below compares
    // them with the input.
    QCOMPARE(VerifierRemplissage(*index, lignes, colonnes, r.cases), QString());
    for (qsizetype k = 0; k < cases.size(); ++k) {
        if (cases.at(k) != QLatin1Char(' '))
            QCOMPARE(r.cases.at(k), cases.at(k)); // noires et lettres posées restent
        else
            QVERIFY(r.cases.at(k) >= QLatin1Char('A') && r.cases.at(k) <= QLatin1Char('Z'));
    }
}

void TestRemplissage::grillesImpossibles_data()
{
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QString>("raison");
    // ABCDE is the only five-letter word in the test lexicon and doesn't start with QX. The
    // backslashes in the expected text keep two question marks and a parenthesis from forming a
    // trigraph; the string itself holds plain question marks.
    QTest::newRow("aucun mot en QX")
        << QStringList{"QX???", "?????", "?????"}
        << "aucun mot ne convient à la zone horizontale de la ligne 1, colonnes 1 à 5 (QX?\?\?)";
    QTest::newRow("colonne sans mot")
        << QStringList{"?", "?", "Q", "W"} << "la zone verticale de la colonne 1, lignes 1 à 4 (?\?QW)";
    // The longest word in the test lexicon has five letters, so none can fill 101 cells. Only the
    // end of the zone's description is checked.
    QTest::newRow("trop longue") << QStringList{QString(101, QLatin1Char('?'))} << "colonnes 1 à 101";
}

void TestRemplissage::grillesImpossibles()
{
    QFETCH(QStringList, grille);
    QFETCH(QString, raison);
    const IndexLexique index = IndexDe({"ABCDE", "ABCD", "AB", "BA", "QUOI", "KIWI", "OUI"});
    const QString cases = Cases(grille);
    QElapsedTimer chrono;
    chrono.start();
    const ResultatRemplissage r = Remplir(index, int(grille.size()), int(grille.first().size()), cases);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
    QVERIFY2(r.raison.contains(raison), qPrintable(r.raison));
    // A refusal hands back the grid as it was given, with no half-filled cells.
    QCOMPARE(r.cases, cases);
}

// AB et BA : la grille 2 × 2 « AB / BA » demanderait deux fois chaque mot ; la recherche le voit, et le refus
// le dit avec le mot et ses deux zones plutôt qu'« aucun remplissage ».
void TestRemplissage::motJamaisDeuxFois()
{
    const IndexLexique deux = IndexDe({"AB", "BA"});
    const ResultatRemplissage r = Remplir(deux, 2, 2, QStringLiteral("    "));
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
    // Either word and either direction are accepted, because the search order decides which clash
    // is reported. The anchors still pin the whole sentence.
    const QRegularExpression raison(QStringLiteral(
        "^« (AB|BA) » irait à la fois à la zone (horizontale|verticale) .* et à la zone .* : la "
        "grille ne se remplit qu'en prenant un mot deux fois, et un mot ne sert qu'une fois$"));
    QVERIFY2(raison.match(r.raison).hasMatch(), qPrintable(r.raison));
    QCOMPARE(r.cases, QStringLiteral("    "));
    // Avec AB, CD, AC et BD, un seul remplissage : « AB / CD », colonnes AC et BD.
    const IndexLexique quatre = IndexDe({"AB", "CD", "AC", "BD"});
    const ResultatRemplissage q = Remplir(quatre, 2, 2, QStringLiteral("    "));
    QCOMPARE(q.issue, ResultatRemplissage::Issue::Remplie);
    // ACBD is the same square transposed: rows AC and BD, columns AB and CD. Both use the four
    // words once, so the test accepts either.
    QVERIFY(q.cases == QStringLiteral("ABCD") || q.cases == QStringLiteral("ACBD"));
    QCOMPARE(VerifierRemplissage(quatre, 2, 2, q.cases), QString());
    // Here the checker is given wrong grids. ABAB repeats AB in both rows, and ABDC has DC as its
    // second row, which the lexicon lacks.
    QVERIFY(VerifierRemplissage(quatre, 2, 2, QStringLiteral("ABAB")).contains("« AB » sert deux fois"));
    QVERIFY(VerifierRemplissage(quatre, 2, 2, QStringLiteral("ABDC"))
                .contains("« DC » (la zone horizontale de la ligne 2"));
}

void TestRemplissage::arretEtDelai()
{
    const IndexLexique *index = IndexFrancais();
    if (!index)
        QSKIP("la liste de mots de Debian (wfrench) manque");
    const QString cases = Cases(Ouverte(10));
    OptionsRemplissage options;
    // Fifty milliseconds are meant to run out before an open 10 × 10 is solved. The elapsed-time
    // bound further down is much looser, to tolerate slow machines while still catching a limit
    // that is ignored.
    options.delaiMs = 50;
    QElapsedTimer chrono;
    chrono.start();
    ResultatRemplissage r = Remplir(*index, 10, 10, cases, options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::TempsEcoule);
    QCOMPARE(r.cases, cases);
    QVERIFY(chrono.elapsed() < 5000);
    std::atomic_bool arret{false};
    // The limit is raised again so that the stop flag, not the clock, ends the second run. The
    // options hold only a pointer to the flag, so it must outlive the call.
    options.delaiMs = 60000;
    options.arret = &arret;
    qint64 vus = 0;
    // The callback raises the flag from inside the search once 128 nodes are reported. The check
    // on vus afterwards proves that the callback ran up to that threshold, so the stop came from
    // here.
    options.progres = [&](qint64 noeuds) {
        vus = noeuds;
        if (noeuds >= 128)
            arret = true;
    };
    r = Remplir(*index, 10, 10, cases, options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Arretee);
    QVERIFY(vus >= 128);
    QCOMPARE(r.cases, cases);
}

void TestRemplissage::uneSeuleZone()
{
    const IndexLexique *index = IndexFrancais();
    if (!index)
        QSKIP("la liste de mots de Debian (wfrench) manque");
    // The first column reads ?ARTE, so the word chosen for the first row must also begin with a
    // letter that completes that column.
    const QString cases = Cases({"?????", "A????", "R????", "T????", "E????"});
    OptionsRemplissage options;
    options.caseDeLaZone = 3; // la première ligne, par sa quatrième case
    options.zoneHorizontale = true;
    const ResultatRemplissage r = Remplir(*index, 5, 5, cases, options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
    // Seule la première ligne change ; sa première lettre fait un mot avec ARTE dans la première colonne.
    QCOMPARE(r.cases.mid(5), cases.mid(5));
    QVERIFY(!r.cases.left(5).contains(QLatin1Char(' ')));
    // Rebuilds the crossing word from the new first letter and looks it up in the index as bytes.
    // This shows that filling one zone still respects the words that cross it.
    const QByteArray colonne = (QString(r.cases.at(0)) + "ARTE").toLatin1();
    QVERIFY(index->compter(colonne) > 0);
    // Cell 5 is the first of the second row, which is entirely black. The options are initialised
    // by position, so adding or moving a field in that structure changes what these values mean.
    QCOMPARE(Remplir(*index, 5, 5, Cases({"##???", "#####", "?????", "?????", "?????"}),
                     OptionsRemplissage{1, 1000, 5, true, nullptr, {}, nullptr, {}})
                 .raison,
             QStringLiteral("la case n'est dans aucune zone de deux cases ou plus"));
}

// Lets QVariant carry this type, which addColumn and QFETCH rely on. It has to come before their
// first use with CarteNotes.
Q_DECLARE_METATYPE(CarteNotes)

void TestRemplissage::selonLesNotes_data()
{
    QTest::addColumn<QStringList>("lexique");
    QTest::addColumn<CarteNotes>("notes");
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QString>("attendu"); // les cases remplies, ou un morceau de la raison du refus
    QTest::addColumn<QStringList>("evites");
    const QStringList carre{"AB", "CD", "AC", "BD"};
    // Only CD matches C?, and it is banned. The refusal must blame the ban rather than say that no
    // word fits.
    QTest::newRow("le seul mot qui va est banni")
        << QStringList{"CD", "AB"} << CarteNotes{{"CD", Note::Bannie}} << QStringList{"C?"}
        << "seuls des mots bannis vont à la zone horizontale de la ligne 1, colonnes 1 à 2 (C?)"
        << QStringList{};
    // Without CD, the only grid whose letters agree is AB over BD, whose columns are again AB and
    // BD. Words do fit but would serve twice, hence the reason expected here.
    QTest::newRow("le seul remplissage prend un mot banni")
        << carre << CarteNotes{{"CD", Note::Bannie}} << Ouverte(2) << "mais sert déjà dans une autre zone"
        << QStringList{};
    // Both fillings of the square need CD, so an avoided word is used when nothing else works, and
    // reported. The expected cells stay empty because either orientation is valid.
    QTest::newRow("le seul remplissage prend un mot évité, et le dit")
        << carre << CarteNotes{{"CD", Note::Evitee}} << Ouverte(2) << "" << QStringList{"CD"};
    // Two of the three words are avoided, so XYZ, which has no note, must win whatever the seed.
    QTest::newRow("un mot évité cède la place à un autre")
        << QStringList{"ABC", "XYZ", "KLM"} << CarteNotes{{"ABC", Note::Evitee}, {"KLM", Note::Evitee}}
        << QStringList{"???"} << "XYZ" << QStringList{};
    QTest::newRow("un mot préféré passe d'abord")
        << QStringList{"ABC", "XYZ", "KLM", "RST"} << CarteNotes{{"KLM", Note::Preferee}}
        << QStringList{"???"} << "KLM" << QStringList{};
    QTest::newRow("un mot banni laisse l'autre")
        << QStringList{"ABC", "XYZ"} << CarteNotes{{"XYZ", Note::Bannie}} << QStringList{"???"} << "ABC"
        << QStringList{};
}

void TestRemplissage::selonLesNotes()
{
    QFETCH(QStringList, lexique);
    QFETCH(CarteNotes, notes);
    QFETCH(QStringList, grille);
    QFETCH(QString, attendu);
    QFETCH(QStringList, evites);
    const IndexLexique index = IndexDe(lexique);
    const NotesIndex rangees = RangerLesNotes(index, notes);
    const int lignes = int(grille.size()), colonnes = int(grille.first().size());
    // Repeating over six seeds makes a lucky pick unlikely: one word drawn evenly out of three
    // would come up six times in a row once in 729 tries.
    for (std::uint32_t graine = 1; graine <= 6; ++graine) {
        OptionsRemplissage options;
        options.graine = graine;
        // The options keep the address of the ranked notes, so they must live until Remplir
        // returns. They were arranged for this index and go with it.
        options.notes = &rangees;
        const ResultatRemplissage r = Remplir(index, lignes, colonnes, Cases(grille), options);
        // A space in the expected text marks a refusal message. New rows must respect this: a
        // refusal fragment needs a space, and expected cells can't contain one. An empty text
        // means that any valid filling will do.
        const bool refus = attendu.contains(QLatin1Char(' '));
        QCOMPARE(r.issue,
                 refus ? ResultatRemplissage::Issue::Impossible : ResultatRemplissage::Issue::Remplie);
        if (refus) {
            QVERIFY2(r.raison.contains(attendu), qPrintable(r.raison));
            continue;
        }
        if (!attendu.isEmpty())
            QCOMPARE(r.cases, attendu);
        QCOMPARE(VerifierRemplissage(index, lignes, colonnes, r.cases), QString());
        // QCOMPARE leaves the function on a mismatch, so the sizes are equal before the loop below
        // indexes both lists.
        QCOMPARE(r.evites.size(), evites.size());
        for (int i = 0; i < evites.size(); ++i)
            QVERIFY2(r.evites.at(i).endsWith(QStringLiteral("(%1)").arg(evites.at(i))),
                     qPrintable(r.evites.at(i)));
        // The result counts one word per zone of two cells or more: four for the 2 × 2 square, one
        // for a single row of three.
        QCOMPARE(r.mots, int(MotsDe(r.cases, lignes, colonnes).size()));
    }
}

// Deux mots préférés pour une seule zone : celui qui n'y est pas est nommé ; un préféré déjà dans la grille
// ne l'est pas ; celui qu'aucune zone ne peut prendre, ou que le lexique n'a pas, l'est avec sa raison quand
// les notes données sont là.
void TestRemplissage::preferesSansPlaceNommes()
{
    const IndexLexique index = IndexDe({"ABC", "XYZ", "KLM", "ABCD"});
    const NotesIndex notes =
        RangerLesNotes(index, {{"ABC", Note::Preferee}, {"KLM", Note::Preferee}, {"ABCD", Note::Preferee}});
    for (std::uint32_t graine = 1; graine <= 4; ++graine) {
        OptionsRemplissage options;
        options.graine = graine;
        options.notes = &notes;
        const ResultatRemplissage r = Remplir(index, 1, 3, Cases({"???"}), options);
        QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
        QVERIFY2(r.cases == QStringLiteral("ABC") || r.cases == QStringLiteral("KLM"), qPrintable(r.cases));
        QCOMPARE(r.preferesAbsents, QStringList{r.cases == QStringLiteral("ABC") ? QStringLiteral("KLM")
                                                                                 : QStringLiteral("ABC")});
    }
    OptionsRemplissage options;
    options.notes = &notes;
    QCOMPARE(Remplir(index, 1, 3, Cases({"KLM"}), options).preferesAbsents, QStringList{"ABC"});
    const CarteNotes carte{{"ABC", Note::Preferee},
                           {"KLM", Note::Preferee},
                           {"ABCD", Note::Preferee},
                           {"QQQ", Note::Preferee},
                           {"XYZ", Note::Evitee}};
    options.carte = &carte;
    QCOMPARE(Remplir(index, 1, 3, Cases({"KLM"}), options).preferesAbsents,
             (QStringList{"ABC", "ABCD (aucune zone de 4 lettres)", "QQQ (absent du lexique)"}));
    // Au-delà de vingt, le bilan compte le reste.
    CarteNotes beaucoup;
    for (char a = 'A'; a < 'A' + 25; ++a)
        beaucoup[QByteArray(3, a)] = Note::Preferee;
    options.carte = &beaucoup;
    const QStringList dits = Remplir(index, 1, 3, Cases({"???"}), options).preferesAbsents;
    QCOMPARE(dits.size(), 21);
    QCOMPARE(dits.last(), QStringLiteral("et %1 autres").arg(25 + 1 - 20));
    // Sans notes, rien à dire.
    QCOMPARE(Remplir(index, 1, 3, Cases({"???"})).preferesAbsents, QStringList());
}

// Chaque mot d'un premier remplissage banni : le suivant n'en reprend aucun.
void TestRemplissage::bannisJamais()
{
    const IndexLexique *index = IndexFrancais();
    if (!index)
        QSKIP("la liste de mots de Debian (wfrench) manque");
    const QString cases = Cases(Ouverte(5));
    CarteNotes notes;
    for (std::uint32_t graine = 1; graine <= 3; ++graine) {
        // Done again in each round because the map has grown since the previous one; notes
        // arranged earlier would miss the latest bans.
        const NotesIndex rangees = RangerLesNotes(*index, notes);
        OptionsRemplissage options;
        options.graine = graine;
        options.notes = &rangees;
        const ResultatRemplissage r = Remplir(*index, 5, 5, cases, options);
        QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
        for (const QString &mot : MotsDe(r.cases, 5, 5)) {
            // The word is looked up before being banned, and banned at once. A repeat from an
            // earlier grid fails here, and so does a word used twice in the same grid.
            QVERIFY2(notes.count(mot.toLatin1()) == 0, qPrintable(mot));
            notes[mot.toLatin1()] = Note::Bannie;
        }
    }
    // An open 5 × 5 has five rows and five columns, so ten words per grid, and three grids without
    // a repeat make thirty.
    QCOMPARE(int(notes.size()), 30);
}

void TestRemplissage::motsAPlacer_data()
{
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QStringList>("aPlacer");
    QTest::addColumn<QString>("refus");
    QTest::newRow("deux mots dans une 5 × 5") << Ouverte(5) << QStringList{"TABLE", "OCEAN"} << "";
    // CONSTITUTION has twelve letters, and this grid has a single zone of that length: column 5,
    // from row 1 down to the black cell on row 13. The search has to find that place and fill
    // everything around it.
    QTest::newRow("un mot long dans la 13 × 13 à la française")
        << QStringList{"?????????#???", "???#?????????", "??????#??????", "?????#???#???", "???#???????#?",
                       "#??????#?????", "???#???#???#?", "?????#???????", "?#???????#???", "???#???#?????",
                       "??????#??????", "?????????#???", "????#????????"}
        << QStringList{"CONSTITUTION"} << "";
    QTest::newRow("hors du lexique") << Ouverte(5) << QStringList{"QWXYZ"}
                                     << "« QWXYZ » n'est pas dans le lexique : il ne peut pas être placé";
    QTest::newRow("aucune zone de sa longueur")
        << Ouverte(4) << QStringList{"TABLE"} << "« TABLE » ne trouve aucune place : aucune zone de 5 cases";
    // The two zones have the right length, but TABLE doesn't end in Z or start with Y. The black
    // row in between leaves no vertical zone.
    QTest::newRow("contre les lettres posées") << QStringList{"????Z", "#####", "Y????"}
                                               << QStringList{"TABLE"} << "« TABLE » ne trouve aucune place";
    QTest::newRow("deux fois le même")
        << Ouverte(5) << QStringList{"TABLE", "TABLE"} << "« TABLE » est demandé deux fois";
}

void TestRemplissage::motsAPlacer()
{
    QFETCH(QStringList, grille);
    QFETCH(QStringList, aPlacer);
    QFETCH(QString, refus);
    const IndexLexique *index = IndexFrancais();
    if (!index)
        QSKIP("la liste de mots de Debian (wfrench) manque");
    const int lignes = int(grille.size()), colonnes = int(grille.first().size());
    OptionsRemplissage options;
    options.delaiMs = 60000;
    for (const QString &mot : aPlacer)
        options.aPlacer.push_back(mot.toLatin1());
    const ResultatRemplissage r = Remplir(*index, lignes, colonnes, Cases(grille), options);
    if (!refus.isEmpty()) {
        QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
        QVERIFY2(r.raison.contains(refus), qPrintable(r.raison));
        // Rows that expect a refusal stop here, so the small-square check at the end runs only for
        // the rows that get filled.
        return;
    }
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
    QCOMPARE(VerifierRemplissage(*index, lignes, colonnes, r.cases), QString());
    const QStringList mots = MotsDe(r.cases, lignes, colonnes);
    for (const QString &mot : aPlacer)
        QVERIFY2(mots.contains(mot), qPrintable(mots.join(' ')));
    // Chacun a sa place, mais les deux remplissages du petit carré n'en prennent qu'un.
    const IndexLexique carre = IndexDe({"AB", "CD", "AC", "BD", "EF", "GH", "EG", "FH"});
    OptionsRemplissage place;
    // AB belongs to the square AB / CD and EF to EF / GH, or to their transposes. Putting both in
    // one grid would need columns AE and BF, which the lexicon lacks, so each word has a place
    // alone but not with the other.
    place.aPlacer = {"AB", "EF"};
    QCOMPARE(Remplir(carre, 2, 2, QStringLiteral("    "), place).raison,
             QStringLiteral("aucun remplissage n'existe avec ces mots placés"));
}

// Avec les formes rares évitées, comme par défaut, la réparation refait des zones après le remplissage : une
// zone qui croise un mot à placer ne libère pas ses cases (sur ces graines, le mot disparaissait).
void TestRemplissage::motsAPlacerApresLaReparation()
{
    const IndexLexique *index = IndexFrancais();
    if (!index)
        QSKIP("la liste de mots de Debian (wfrench) manque");
    // No word has a personal note here; the third argument brings in the sets of rare forms. The
    // same notes serve the three seeds because the index doesn't change.
    const NotesIndex notes = RangerLesNotes(*index, {}, TrouverFormesRares(*index).ensembles);
    for (std::uint32_t graine = 1; graine <= 3; ++graine) {
        OptionsRemplissage options;
        options.graine = graine;
        options.notes = &notes;
        options.delaiMs = 60000;
        // RENETTE has seven letters and the grid is an open 7 × 7, so any row or column has the
        // right length. Its absence from the result would mean it was lost on the way, not that it
        // lacked room.
        options.aPlacer = {"RENETTE"};
        const ResultatRemplissage r = Remplir(*index, 7, 7, Cases(Ouverte(7)), options);
        QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
        const QStringList mots = MotsDe(r.cases, 7, 7);
        QVERIFY2(mots.contains(QStringLiteral("RENETTE")), qPrintable(mots.join(' ')));
    }
}

// « AB » posé deux fois : le refus dit que le mot sert déjà, non qu'aucun mot ne va.
void TestRemplissage::motDejaPris()
{
    const IndexLexique index = IndexDe({"AB", "AA", "BB"});
    // The grid comes already full: AB in both rows, AA and BB in the columns. AA and BB are in the
    // lexicon, so the repeated AB is the only reason to refuse. The expected text leaves out the
    // row number, since either row may be named.
    const ResultatRemplissage r = Remplir(index, 2, 2, QStringLiteral("ABAB"));
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
    QVERIFY2(r.raison.contains("« AB » irait à la zone horizontale de la ligne") &&
                 r.raison.contains("sert déjà dans une autre zone, et un mot ne sert qu'une fois"),
             qPrintable(r.raison));
}

// Une case blanche seule entre des noires n'est d'aucune zone : le résultat la nomme.
void TestRemplissage::caseIsolee()
{
    const IndexLexique index = IndexDe({"AB", "BA"});
    const ResultatRemplissage r = Remplir(index, 2, 3, Cases({"??#", "##?"}));
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
    // The position is counted from 1. The two white cells of the first row have no vertical zone
    // either, but they belong to a horizontal one and are not listed.
    QCOMPARE(r.casesIsolees, QStringList{"ligne 2, colonne 3"});
    // The same cell with a letter already in it is not reported: only an isolated cell left empty
    // is.
    QCOMPARE(Remplir(index, 2, 3, Cases({"??#", "##A"})).casesIsolees, QStringList{});
}

Q_DECLARE_METATYPE(QRect)

void TestRemplissage::uneSelection_data()
{
    // La grille, le rectangle (colonne, ligne, largeur, hauteur) et, vrai, la grille d'abord remplie tout
    // entière puis vidée dans le rectangle : un coin à refaire dans une grille finie.
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<bool>("finieAutour");
    QTest::addColumn<std::uint32_t>("graine");
    for (std::uint32_t graine : {1u, 2u}) {
        QTest::addRow("coin 3 × 3 d'une 7 × 7 vide, graine %u", graine)
            << Ouverte(7) << QRect(0, 0, 3, 3) << false << graine;
        QTest::addRow("une ligne entière, graine %u", graine)
            << Ouverte(5) << QRect(0, 2, 5, 1) << false << graine;
        QTest::addRow("coin à refaire d'une 6 × 6 finie, graine %u", graine)
            << Ouverte(6) << QRect(3, 3, 3, 3) << true << graine;
        QTest::addRow("milieu à refaire d'une 6 × 6 finie, graine %u", graine)
            << Ouverte(6) << QRect(1, 2, 4, 2) << true << graine;
        QTest::addRow("noires et lettres posées, graine %u", graine)
            << QStringList{"M?????#??", "??#?????#", "???#?????", "#??????#?", "?????????", "??#??E??#"}
            << QRect(1, 1, 5, 3) << false << graine;
    }
}

// Hors du rectangle, rien ne change ; dedans, chaque case vide d'une zone reçoit une lettre et les lettres
// posées restent ; une zone qui le touche sans case vide au-dehors est un mot, aucun deux fois ; une zone
// qui a encore une case vide au-dehors garde au moins un mot.
void TestRemplissage::uneSelection()
{
    QFETCH(QStringList, grille);
    QFETCH(QRect, selection);
    QFETCH(bool, finieAutour);
    QFETCH(std::uint32_t, graine);
    const IndexLexique *index = IndexFrancais();
    if (!index)
        QSKIP("la liste de mots de Debian (wfrench) manque");
    const int lignes = int(grille.size()), colonnes = int(grille.first().size());
    QString depart = Cases(grille);
    const auto dedans = [&](int k) { return selection.contains(k % colonnes, k / colonnes); };
    if (finieAutour) {
        OptionsRemplissage toute;
        toute.delaiMs = 20000;
        const ResultatRemplissage r = Remplir(*index, lignes, colonnes, depart, toute);
        QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
        depart = r.cases;
        for (int k = 0; k < depart.size(); ++k)
            if (dedans(k) && depart.at(k) != QLatin1Char('.'))
                depart[k] = QLatin1Char(' ');
    }
    OptionsRemplissage options;
    options.graine = graine;
    options.delaiMs = 20000;
    options.selection = selection;
    const ResultatRemplissage r = Remplir(*index, lignes, colonnes, depart, options);
    QVERIFY2(r.issue == ResultatRemplissage::Issue::Remplie, qPrintable(r.raison));
    for (int k = 0; k < depart.size(); ++k) {
        if (!dedans(k) || depart.at(k) != QLatin1Char(' '))
            QCOMPARE(r.cases.at(k), depart.at(k));
        else
            QVERIFY2(r.cases.at(k) >= QLatin1Char('A') && r.cases.at(k) <= QLatin1Char('Z'),
                     qPrintable(QStringLiteral("case %1 restée vide").arg(k)));
    }
    std::set<QString> vus;
    int mots = 0;
    for (const Zone &z : ZonesDeLaGrille(lignes, colonnes, r.cases)) {
        QString masque;
        bool touche = false;
        for (const std::int32_t k : z.cases) {
            masque += r.cases.at(k);
            touche = touche || dedans(k);
        }
        if (!touche)
            continue;
        const QByteArray m = masque.toLatin1();
        QVERIFY2(index->compter(m) > 0, qPrintable(QStringLiteral("« %1 » sans mot").arg(masque)));
        if (!masque.contains(QLatin1Char(' '))) {
            ++mots;
            QVERIFY2(vus.insert(masque).second, qPrintable(QStringLiteral("« %1 » deux fois").arg(masque)));
        }
    }
    // Les zones toutes dans la grille finie, ou la ligne entière, sont devenues des mots.
    if (finieAutour || selection.width() == colonnes)
        QVERIFY(mots > 0);
    if (finieAutour)
        QCOMPARE(VerifierRemplissage(*index, lignes, colonnes, r.cases), QString());
}

// Au lexique des deux carrés « AB / CD » et « AC / BD » : la première ligne seule devient AB ou AC (BD et CD
// laisseraient la première colonne sans mot), la seconde reste vide ; une case que rien ne peut croiser hors
// du rectangle le fait refuser en la nommant ; sans case vide, rien à remplir.
void TestRemplissage::uneSelectionAuPetitLexique()
{
    const IndexLexique index = IndexDe({"AB", "AC", "BD", "CD"});
    OptionsRemplissage options;
    options.selection = QRect(0, 0, 2, 1);
    std::set<QString> premieres;
    for (std::uint32_t graine = 1; graine <= 12; ++graine) {
        options.graine = graine;
        const ResultatRemplissage r = Remplir(index, 2, 2, Cases({"??", "??"}), options);
        QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
        QCOMPARE(r.cases.mid(2), QStringLiteral("  "));
        premieres.insert(r.cases.left(2));
    }
    QCOMPARE(premieres, (std::set<QString>{"AB", "AC"}));
    // La première ligne pleine, la seconde vide : le mot de la ligne du bas n'est pas demandé.
    options.selection = QRect(0, 1, 2, 1);
    ResultatRemplissage r = Remplir(index, 2, 2, Cases({"AB", "??"}), options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
    QCOMPARE(r.cases, QStringLiteral("ABCD"));
    // « Q » hors du rectangle : sa colonne n'a aucun mot, la sélection ne se remplit pas.
    options.selection = QRect(0, 0, 2, 1);
    r = Remplir(index, 2, 2, Cases({"??", "?Q"}), options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
    QVERIFY2(r.raison.contains(QStringLiteral("?Q")), qPrintable(r.raison));
    QCOMPARE(r.cases, Cases({"??", "?Q"}));
    r = Remplir(index, 2, 2, Cases({"AB", "??"}), options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
    QCOMPARE(r.raison,
             QStringLiteral("la sélection n'a aucune case blanche vide dans une zone de deux cases ou plus"));
}

// This main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestRemplissage)
#include "test_remplissage.moc"
