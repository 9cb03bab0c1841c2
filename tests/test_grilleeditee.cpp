// La grille en cours d'édition, sans fenêtre : chaque commande par une table de suites de touches, ce
// qu'elle laisse (cases, sens, case active, grille modifiée ou non), puis tout défait et tout refait.
#include "noyau/grilleeditee.h"

#include <QTest>

namespace {
// Une suite de touches : A à Z, « . » noircit, espace vide, < ^ > v les flèches, \t Tab, \b retour
// arrière, 7 un chiffre, \r Entrée ; « @n; » choisit la case n comme un clic.
struct Geste {
    // Selects how valeur is read: a cell number for choisirCase() when true, a key code for
    // toucher() when false.
    bool clic = false;
    std::int32_t valeur = 0;
};

std::vector<Geste> Gestes(const QString &suite)
{
    std::vector<Geste> gestes;
    for (qsizetype i = 0; i < suite.size(); ++i) {
        const QChar c = suite.at(i);
        if (c == QLatin1Char('@')) {
            // For "@12;" this takes the text between the two marks, 12, then moves i onto the
            // semicolon, which the loop's ++i steps over. An @ therefore needs its closing
            // semicolon in the sequence.
            const qsizetype fin = suite.indexOf(QLatin1Char(';'), i);
            gestes.push_back({true, suite.mid(i + 1, fin - i - 1).toInt()});
            i = fin;
            continue;
        }
        // Characters not listed below keep their own code, which suits A to Z, space, tab,
        // backspace and Enter. Lower-case v is the down arrow, so letters are written in capitals.
        std::uint16_t code = c.unicode();
        switch (c.unicode()) {
        case '.': code = 46; break;
        case '<': code = 37; break;
        case '^': code = 38; break;
        case '>': code = 39; break;
        case 'v': code = 40; break;
        case '7': code = 55; break;
        default: break;
        }
        gestes.push_back({false, code});
    }
    return gestes;
}

GrilleEditee Neuve(std::int32_t lignes, std::int32_t colonnes)
{
    GrilleEditee g;
    DocumentGrille d{
        ReglagesDUneGrilleNouvelle(lignes, colonnes), QString(lignes * colonnes, QLatin1Char(' ')), {}, {}};
    // The last argument says the grid matches a saved document, so modifiee() starts out false.
    // enregistreeOuNon() passes false to get the opposite.
    g.commencer(d, {}, true);
    return g;
}

QString Cases(const GrilleEditee &g)
{
    QString s;
    for (std::int32_t n = 0; n < g.nombreDeCases(); ++n)
        s += g.cellule(n).contenu;
    return s;
}

QString Sens(const GrilleEditee &g)
{
    QString s;
    // The string is indexed by sens: 0 left, 1 up, 2 right, 3 down. A change in that numbering
    // would have to be made here as well.
    for (std::int32_t n = 0; n < g.nombreDeCases(); ++n)
        s += QLatin1Char("ghdb"[g.cellule(n).sens]);
    return s;
}

// Kept apart from Cases() because a cell can contain "." without counting as black, as the row
// with a digit typed on a black cell shows.
QString Noires(const GrilleEditee &g)
{
    QString s;
    for (std::int32_t n = 0; n < g.nombreDeCases(); ++n)
        s += g.cellule(n).noire ? QLatin1Char('#') : QLatin1Char('-');
    return s;
}
} // namespace

class TestGrilleEditee : public QObject {
    Q_OBJECT
private slots:
    void suitesDeTouches_data();
    void suitesDeTouches();
    void motEtRemplissage();
    void enregistreeOuNon();
    void sensSeulsNeComptentPas();
    void definitions();
    void definitionsARevoir();
};

void TestGrilleEditee::suitesDeTouches_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<QString>("suite");
    QTest::addColumn<QString>("cases");
    QTest::addColumn<QString>("sens");   // g h d b par case
    QTest::addColumn<QString>("noires"); // # compte comme noire
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("modifiee");
    // Sur une grille de 3 × 4.
    QTest::newRow("lettres qui avancent") << 3 << 4 << "MOT"
                                          << "MOT         "
                                          << "dddddddddddd"
                                          << "------------" << 3 << true;
    QTest::newRow("au bord, le curseur reste") << 3 << 4 << "@2;ABC"
                                               << "  AC        "
                                               << "dddddddddddd"
                                               << "------------" << 3 << true;
    QTest::newRow("noire, vide") << 3 << 4 << "A. B"
                                 << "A. B        "
                                 << "dddddddddddd"
                                 << "-#----------" << 3 << true;
    QTest::newRow("flèche sur une case vide : le sens seul") << 3 << 4 << "@5;v"
                                                             << "            "
                                                             << "dddddbdddddd"
                                                             << "------------" << 5 << false;
    QTest::newRow("flèche sur une lettre : le sens suit, le curseur avance") << 3 << 4 << "A@0;v"
                                                                             << "A           "
                                                                             << "bdddbddddddd"
                                                                             << "------------" << 4 << true;
    QTest::newRow("vers le bas, les lettres descendent") << 3 << 4 << "@1;vXYZ"
                                                         << " X   Y   Z  "
                                                         << "dbdddbdddbdd"
                                                         << "------------" << 9 << true;
    QTest::newRow("vers la gauche") << 3 << 4 << "@3;<AB"
                                    << "  BA        "
                                    << "dgggdddddddd"
                                    << "------------" << 1 << true;
    QTest::newRow("retour arrière sur une lettre") << 3 << 4 << "AB\b\b"
                                                   << "            "
                                                   << "dddddddddddd"
                                                   << "------------" << 0 << false;
    QTest::newRow("retour arrière ne recule pas sur une noire") << 3 << 4 << ".\b"
                                                                << ".           "
                                                                << "dddddddddddd"
                                                                << "#-----------" << 1 << true;
    QTest::newRow("tabulation") << 3 << 4 << "@5;\t"
                                << "            "
                                << "dddddddddddd"
                                << "------------" << 8 << false;
    QTest::newRow("tabulation vers le bas") << 3 << 4 << "@5;v\t"
                                            << "            "
                                            << "ddbddbdddddd"
                                            << "------------" << 2 << false;
    QTest::newRow("un chiffre sur une noire : peinte, plus noire") << 3 << 4 << ".@0;7"
                                                                   << ".           "
                                                                   << "dddddddddddd"
                                                                   << "------------" << 1 << true;
    QTest::newRow("puis retour arrière la vide") << 3 << 4 << ".@0;7\b"
                                                 << "            "
                                                 << "dddddddddddd"
                                                 << "------------" << 0 << false;
    QTest::newRow("Entrée et un chiffre : rien à enregistrer") << 3 << 4 << "\r7"
                                                               << "            "
                                                               << "dddddddddddd"
                                                               << "------------" << 2 << false;
    QTest::newRow("une flèche de plus tourne encore") << 3 << 4 << "@6;<^"
                                                      << "            "
                                                      << "ddddddhddddd"
                                                      << "------------" << 6 << false;
    QTest::newRow("écrire puis effacer : comme enregistrée") << 3 << 4 << "A\b"
                                                             << "            "
                                                             << "dddddddddddd"
                                                             << "------------" << 0 << false;
    QTest::newRow("une case seule") << 1 << 1 << "AB.\b"
                                    << "."
                                    << "d"
                                    << "#" << 0 << true;
}

void TestGrilleEditee::suitesDeTouches()
{
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(QString, suite);
    QFETCH(QString, cases);
    QFETCH(QString, sens);
    QFETCH(QString, noires);
    QFETCH(int, active);
    QFETCH(bool, modifiee);
    GrilleEditee g = Neuve(lignes, colonnes);
    const QString casesAvant = Cases(g), sensAvant = Sens(g);
    std::vector<Modification> historique;
    for (const Geste &geste : Gestes(suite)) {
        const Modification m =
            geste.clic ? g.choisirCase(geste.valeur) : g.toucher(std::uint16_t(geste.valeur));
        // A pure cursor move has no changed cells but must be kept, or undo could not bring the
        // active cell back. Keys with no effect at all are left out.
        if (!m.vide() || m.caseActiveAvant != m.caseActiveApres)
            historique.push_back(m);
    }
    QCOMPARE(Cases(g), cases);
    QCOMPARE(Sens(g), sens);
    QCOMPARE(Noires(g), noires);
    QCOMPARE(g.caseActive(), active);
    QCOMPARE(g.modifiee(), modifiee);
    // Taken before undoing, to check after the redo that the text to be saved is also identical,
    // not just the cells read one by one.
    const QString document = g.document().cases;

    // Tout défait, la grille revient telle qu'enregistrée ; tout refait, telle qu'à la fin.
    for (auto m = historique.rbegin(); m != historique.rend(); ++m)
        g.appliquer(*m, false);
    QCOMPARE(Cases(g), casesAvant);
    QCOMPARE(Sens(g), sensAvant);
    QCOMPARE(g.caseActive(), 0);
    QVERIFY(!g.modifiee());
    // Redo replays the history from oldest to newest, the reverse of the undo above; each step
    // relies on the state left by the one before it.
    for (const Modification &m : historique)
        g.appliquer(m, true);
    QCOMPARE(Cases(g), cases);
    QCOMPARE(Sens(g), sens);
    QCOMPARE(g.caseActive(), active);
    QCOMPARE(g.modifiee(), modifiee);
    QCOMPARE(g.document().cases, document);
}

void TestGrilleEditee::motEtRemplissage()
{
    GrilleEditee g = Neuve(2, 4);
    g.toucher(46); // 0 noire, la case active passe en 1
    // Covers row 0 from column 1 to column 3, the three cells to the right of the black one, which
    // is exactly the room SEL needs.
    const BornesZone zone{0, 1, 0, 3};
    const Modification mot = g.placerMot(QStringLiteral("SEL"), zone);
    QCOMPARE(Cases(g), QStringLiteral(".SEL    "));
    QCOMPARE(mot.cases.size(), std::size_t(3));
    // Unlike typing, placing a word leaves the cursor where it was.
    QCOMPARE(g.caseActive(), 1);
    // Le remplissage passe les noires, les « . » et les cases déjà justes.
    const Modification rempli = g.remplir(QStringLiteral("XSAL.BCD"));
    QCOMPARE(Cases(g), QStringLiteral(".SAL BCD"));
    // Of the eight characters, X meets the black cell, S and L are already there, and the full
    // stop is passed over. That leaves A, B, C and D, and undo has just those four to restore.
    QCOMPARE(rempli.cases.size(), std::size_t(4));
    g.appliquer(rempli, false);
    QCOMPARE(Cases(g), QStringLiteral(".SEL    "));
    QVERIFY(g.cellule(0).noire);
    QCOMPARE(g.document().cases, QStringLiteral(".SEL    "));
}

void TestGrilleEditee::enregistreeOuNon()
{
    // Importée (ou récupérée) : pas dans un document, même ramenée par Annuler à son état de départ.
    GrilleEditee g;
    DocumentGrille d{ReglagesDUneGrilleNouvelle(2, 2), QStringLiteral("AB.C"), {}, {}};
    g.commencer(d, {}, false);
    QVERIFY(g.modifiee());
    const Modification m = g.toucher('Z');
    g.appliquer(m, false);
    QCOMPARE(g.document().cases, QStringLiteral("AB.C"));
    QVERIFY(g.modifiee());
    // Enregistrée, puis éloignée et ramenée.
    // Le nom vient avec l'enregistrement, pas avant.
    QVERIFY(g.nomDocument().isEmpty());
    g.marquerEnregistree(QStringLiteral("/g.qdo"));
    QVERIFY(!g.modifiee());
    const Modification n = g.toucher('Y');
    QVERIFY(g.modifiee());
    g.appliquer(n, false);
    QVERIFY(!g.modifiee());
    QCOMPARE(g.nomDocument(), QStringLiteral("/g.qdo"));
    // Sans grille, rien ne se passe.
    g.abandonner();
    QVERIFY(!g.existe());
    QVERIFY(!g.modifiee());
    QVERIFY(g.toucher('A').vide());
}

// Aucun document ne garde les sens d'écriture : les tourner ne laisse rien à enregistrer ; une lettre, si.
void TestGrilleEditee::sensSeulsNeComptentPas()
{
    GrilleEditee g;
    g.commencer({ReglagesDUneGrilleNouvelle(2, 2), QStringLiteral("AB.C"), {}, {}}, QStringLiteral("/g.qdo"),
                true);
    const Modification bas = g.toucher(40); // sur le A : le sens tourne, le curseur descend sur la noire
    const Modification gauche = g.toucher(37);
    QVERIFY(!bas.vide() && !gauche.vide());
    QCOMPARE(Sens(g), QStringLiteral("bdgd"));
    QVERIFY(!g.modifiee());
    const Modification lettre = g.toucher('Z');
    QVERIFY(g.modifiee());
    g.appliquer(lettre, false);
    QVERIFY(!g.modifiee());
    // Défaire et refaire les sens marchent comme avant, sans rien laisser à enregistrer.
    g.appliquer(gauche, false);
    g.appliquer(bas, false);
    QCOMPARE(Sens(g), QStringLiteral("dddd"));
    g.appliquer(bas, true);
    QCOMPARE(Sens(g), QStringLiteral("bdbd"));
    QVERIFY(!g.modifiee());
    QCOMPARE(g.document().cases, QStringLiteral("AB.C"));
}

void TestGrilleEditee::definitions()
{
    GrilleEditee g = Neuve(2, 3);
    // One entry per row, present from the start even when empty, so an index below the row count
    // can be read directly.
    QCOMPARE(g.definitionsH(), QStringList(2));
    const std::optional<DefinitionVue> avant = g.changerDefinition({true, 1}, QStringLiteral("Seconde"));
    QVERIFY(avant && avant->texte.isEmpty());
    QVERIFY(g.modifiee());
    // The same text for unchanged words is not a change, so nothing is returned and there is
    // nothing to undo.
    QVERIFY(!g.changerDefinition({true, 1}, QStringLiteral("Seconde")));
    // Columns are counted from 0 and the grid has three, so 3 is just past the end and is refused.
    QVERIFY(!g.changerDefinition({false, 3}, QStringLiteral("hors de la grille")));
    QCOMPARE(g.document().definitionsH.at(1), QStringLiteral("Seconde"));
    // Puts back the value changerDefinition() returned, which also brings the grid back to its
    // saved state.
    g.remettreDefinition({true, 1}, *avant);
    QVERIFY(!g.modifiee());
    // Les lignes d'une version à venir restent au document.
    DocumentGrille d = g.document();
    d.lignesInconnues = {"Titre=X"};
    g.commencer(d, QStringLiteral("/a.qdo"), true);
    QCOMPARE(g.document().lignesInconnues, QList<QByteArray>{"Titre=X"});
}

// Une définition écrite pour les mots de ses zones est à revoir dès qu'ils changent (une lettre, un
// remplissage), et ne l'est plus quand ils reviennent, quand elle est réécrite ou confirmée ; le document le
// garde, et un document sans définition à revoir n'en porte aucune trace.
void TestGrilleEditee::definitionsARevoir()
{
    const auto document = [](const QString &cases) {
        DocumentGrille d{ReglagesDUneGrilleNouvelle(2, 3), cases, {}, {}};
        return d;
    };
    GrilleEditee g;
    g.commencer(document(QStringLiteral("AB.C E")), QStringLiteral("/a.qdo"), true);
    // The six characters make two rows, "AB." and "C E". An empty cell inside a zone is written as
    // a full stop, hence C.E for the second row, and B. for column 1.
    QCOMPARE(g.motsDesZones({true, 0}), QStringLiteral("AB"));
    QCOMPARE(g.motsDesZones({true, 1}), QStringLiteral("C.E"));
    QCOMPARE(g.motsDesZones({false, 1}), QStringLiteral("B."));
    QCOMPARE(g.motsDesZones({false, 2}), QString()); // une case noire puis une seule case : pas de mot
    g.changerDefinition({true, 1}, QStringLiteral("Une ligne"));
    // Written while the words still match, so it carries no Revoir line. It also serves as the
    // sound base to which the bad line is added at the end.
    const QByteArray ecrit = EcrireDocument(g.document());
    QVERIFY(!ecrit.contains("Revoir"));
    QVERIFY(!g.aRevoir({true, 1}));
    const Modification remplissage = g.remplir(QStringLiteral("AB.CDE"));
    QVERIFY(g.aRevoir({true, 1}));
    QVERIFY(!g.aRevoir({true, 0})); // sans définition, rien à revoir
    // The line keeps the words the definition was written for, C.E, not the new CDE. Its number
    // counts from 1, so row index 1 becomes H2.
    QVERIFY(EcrireDocument(g.document()).endsWith("RevoirH2=C.E\r\n"));
    // Le document relu garde la définition à revoir.
    GrilleEditee relue;
    relue.commencer(g.document(), QStringLiteral("/a.qdo"), true);
    QVERIFY(relue.aRevoir({true, 1}));
    // A definition still to be looked at again is part of the document, so reopening with one does
    // not count as a modification.
    QVERIFY(!relue.modifiee());
    // Confirmée (le même texte redit), elle ne l'est plus, d'un changement qu'on peut défaire.
    const std::optional<DefinitionVue> avant =
        relue.changerDefinition({true, 1}, QStringLiteral("Une ligne"));
    // Repeating the text returns a value here, though definitions() gets nothing for the same
    // move, because the words have changed since the definition was written.
    QVERIFY(avant);
    QCOMPARE(avant->mots, QStringLiteral("C.E"));
    QVERIFY(!relue.aRevoir({true, 1}));
    QVERIFY(relue.modifiee());
    QCOMPARE(EcrireDocument(relue.document()), EcrireDocument(g.document()).replace("RevoirH2=C.E\r\n", ""));
    // Restores the old words along with the text, so the definition is once more to be looked at
    // again.
    relue.remettreDefinition({true, 1}, *avant);
    QVERIFY(relue.aRevoir({true, 1}));
    QVERIFY(!relue.modifiee());
    // Les mots d'avant revenus (le remplissage défait), plus rien à revoir.
    g.appliquer(remplissage, false);
    QVERIFY(!g.aRevoir({true, 1}));
    // Un mot à revoir mal écrit est refusé avec sa ligne, comme une définition.
    DocumentGrille refuse;
    // The added line names row 9 in a grid of two rows; existe() is true on the returned error,
    // meaning the reading was refused.
    QVERIFY(LireDocument(ecrit + "RevoirH9=AB\r\n", refuse).existe());
}

// No application object is created: these tests exercise the grid without a window or an event
// loop.
QTEST_APPLESS_MAIN(TestGrilleEditee)
#include "test_grilleeditee.moc"
