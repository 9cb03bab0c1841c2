// La page web d'une grille, telle que le générateur l'écrit : ce qu'elle montre, ce qu'elle tait.
#include "noyau/pageweb.h"
#include "noyau/typesgrille.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// 4 × 5 : « SEL.A » / « ORNE. » / « .ILOT » / « BASES ».
DocumentGrille Petite(std::int32_t chifLigs = EnChiffresRomains, std::int32_t chifCols = EnChiffresArabes)
{
    // Cells are stored row by row, five to a row: the character at row r, column c (from 0) is at
    // 5 * r + c, so the dots at 3, 9 and 10 are the three black cells. Definitions are matched to
    // rows and columns by position: the empty third entry keeps "Fondements" on the fourth row,
    // and columns 4 and 5 simply have no entry. Title and author stay at their defaults.
    DocumentGrille d{{4, 5, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, chifLigs, chifCols},
                     QStringLiteral("SEL.AORNE..ILOTBASES"),
                     {QStringLiteral("Il relève – Seule"),
                      QStringLiteral("Rivière normande"),
                      {},
                      QStringLiteral("Fondements")},
                     {QStringLiteral("Première"), {}, QStringLiteral("Troisième")}};
    return d;
}

QString Texte(const QByteArray &page)
{
    return QString::fromUtf8(page);
}

// Returns the text of the first capture group for each match, in page order, so the pattern must
// contain a group. Without a match the list is empty, and value(0) at the call sites then gives an
// empty string instead of reading out of range.
QStringList Captures(const QString &texte, const QString &motif)
{
    QStringList trouves;
    for (const QRegularExpressionMatch &m : QRegularExpression(motif).globalMatch(texte))
        trouves << m.captured(1);
    return trouves;
}
} // namespace

// Qt Test finds the cases through the private slots. A slot named with the suffix _data fills a
// table first, then the slot of the same name runs once per row of it.
class TestPageWeb : public QObject {
    Q_OBJECT
private slots:
    void structure();
    void numerotation_data();
    void numerotation();
    void definitionsPartagees();
    void solutionIllisible();
    void sansSolutionRienDesLettres();
    void echappement_data();
    void echappement();
    void titreParDefaut();
};

void TestPageWeb::structure()
{
    const QString page = Texte(PageWeb(Petite(), QStringLiteral("petite"), true));
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"fr\">")));
    QVERIFY(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QCOMPARE(page.count(QStringLiteral("role=\"grid\"")), 1);
    // Four rows of cells plus the one holding the column numbers; the 20 cells counted next
    // include the black ones.
    QCOMPARE(page.count(QStringLiteral("role=\"row\"")), 5);
    QCOMPARE(page.count(QStringLiteral("role=\"gridcell\"")), 20);
    QCOMPARE(page.count(QStringLiteral("class=\"noire\"")), 3);
    // Une seule case attend Tab ; les autres se prennent au clic ou aux flèches.
    QCOMPARE(page.count(QStringLiteral("tabindex=\"0\"")), 1);
    QVERIFY(page.contains(QStringLiteral("aria-label=\"ligne I, colonne 1 : vide\"")));
    QVERIFY(page.contains(QStringLiteral("aria-label=\"ligne I, colonne 4 : case noire\"")));
    QVERIFY(page.contains(QStringLiteral("<h2 id=\"titre-h\">HORIZONTALEMENT</h2>")));
    QVERIFY(page.contains(QStringLiteral("<h2 id=\"titre-v\">VERTICALEMENT</h2>")));
    for (const char *commande : {"verifier", "reveler-case", "reveler-zone", "reveler-grille"})
        QVERIFY(
            page.contains(QStringLiteral("<button type=\"button\" id=\"%1\">").arg(QLatin1String(commande))));
    // Rien à aller chercher : ni adresse, ni ressource à côté.
    for (const char *appel : {"http:", "https:", "url(", " src=", " href=", "@import"})
        QVERIFY2(!page.contains(QLatin1String(appel)), appel);
    QVERIFY(page.contains(QStringLiteral("default-src 'none'")));
}

void TestPageWeb::numerotation_data()
{
    // QFETCH must ask for exactly the type declared here, hence the int(...) casts around the
    // numbering constants in the rows below.
    QTest::addColumn<int>("chifLigs");
    QTest::addColumn<int>("chifCols");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("colonnes");
    QTest::newRow("à la française") << int(EnChiffresRomains) << int(EnChiffresArabes)
                                    << QStringList{"I", "II", "III", "IV"}
                                    << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("lettres et romains")
        << int(EnLettres) << int(EnChiffresRomains) << QStringList{"A", "B", "C", "D"}
        << QStringList{"I", "II", "III", "IV", "V"};
    QTest::newRow("arabes partout") << int(EnChiffresArabes) << int(EnChiffresArabes)
                                    << QStringList{"1", "2", "3", "4"}
                                    << QStringList{"1", "2", "3", "4", "5"};
}

// Les numéros de la grille et ceux des définitions sont ceux du document.
void TestPageWeb::numerotation()
{
    QFETCH(int, chifLigs);
    QFETCH(int, chifCols);
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, colonnes);
    const QString page = Texte(PageWeb(Petite(chifLigs, chifCols), {}, false));
    // Comparing whole lists checks order and count as well as text, so a missing, extra or swapped
    // header fails.
    QCOMPARE(Captures(page, QStringLiteral("<th role=\"rowheader\" scope=\"row\">([^<]*)</th>")), lignes);
    QCOMPARE(Captures(page, QStringLiteral("<th role=\"columnheader\" scope=\"col\">([^<]*)</th>")),
             colonnes);
    // Seules les rangées définies sont listées, chacune à son numéro.
    QCOMPARE(
        Captures(page, QStringLiteral(
                           "<b id=\"th\\d+\"><span class=\"lecteur\">Horizontalement </span>([^<]*)\\.</b>")),
        (QStringList{lignes[0], lignes[1], lignes[3]}));
    // Column 2 has an empty definition and columns 4 and 5 have none, so in the first data row
    // only "1" and "3" are expected: numbers are not closed up. The parentheses around the
    // QStringList keep the preprocessor from splitting it at its comma.
    QCOMPARE(
        Captures(page, QStringLiteral(
                           "<b id=\"tv\\d+\"><span class=\"lecteur\">Verticalement </span>([^<]*)\\.</b>")),
        (QStringList{colonnes[0], colonnes[2]}));
}

// « Il relève – Seule » sur la ligne « SEL.A » : un morceau par zone ; « A », seule, n'en a pas, et la
// définition va toute à SEL.
void TestPageWeb::definitionsPartagees()
{
    const QString page = Texte(PageWeb(Petite(), {}, false));
    // The id reads as row 0, piece 0, and data-case is the index of the first cell of the zone.
    // The space after the dash is expected as a no-break space.
    QVERIFY(
        page.contains(QStringLiteral("<button type=\"button\" class=\"texte\" id=\"dh0-0\" data-case=\"0\" "
                                     "data-sens=\"h\">Il relève –\u00A0Seule</button>")));
    // The pattern stops at the first >, so only the opening tag of cell 1 is examined and an
    // attribute of a neighbouring cell cannot satisfy the check.
    const QString caseE = Captures(page, QStringLiteral("(<td id=\"c1\"[^>]*>)")).value(0);
    QVERIFY2(caseE.contains(QStringLiteral("data-dh=\"dh0-0\"")), qPrintable(caseE));
    // La case A de la première ligne est seule dans sa ligne : aucune définition horizontale.
    const QString caseA = Captures(page, QStringLiteral("(<td id=\"c4\"[^>]*>)")).value(0);
    QVERIFY2(!caseA.contains(QStringLiteral("data-dh")), qPrintable(caseA));
    // La colonne 1 (S, O, ., B) : « Première » va à sa première zone, SO.
    QVERIFY(page.contains(QStringLiteral("id=\"dv0-0\" data-case=\"0\" data-sens=\"v\">Première</button>")));

    // Counterpart with two zones of two letters, SE at cell 0 and AB at cell 3: each now takes its
    // own piece of the definition. NbLigs drops to 1 along with the string, which must hold rows
    // times columns, here 1 × 5.
    DocumentGrille deux = Petite();
    deux.reglages.NbLigs = 1;
    deux.cases = QStringLiteral("SE.AB");
    deux.definitionsH = QStringList{QStringLiteral("Pronom – Avant C")};
    const QString partagee = Texte(PageWeb(deux, {}, false));
    QVERIFY(partagee.contains(
        QStringLiteral("id=\"dh0-0\" data-case=\"0\" data-sens=\"h\">Pronom</button> –\u00A0")));
    QVERIFY(
        partagee.contains(QStringLiteral("id=\"dh0-1\" data-case=\"3\" data-sens=\"h\">Avant C</button>")));
    // Cell 4 is the B of AB, so it must point to the row number th0 and to the second piece dh0-1,
    // not to the first.
    const QString caseB = Captures(partagee, QStringLiteral("(<td id=\"c4\"[^>]*>)")).value(0);
    QVERIFY2(caseB.contains(QStringLiteral("aria-describedby=\"th0 dh0-1\"")), qPrintable(caseB));
}

// Aucun mot de la solution ne se lit dans la source, même en minuscules.
void TestPageWeb::solutionIllisible()
{
    const QString page = Texte(PageWeb(Petite(), {}, true));
    // The last three words are read downwards, in columns 2, 3 and 4.
    for (const QString mot : {"SEL", "ORNE", "ILOT", "BASES", "ERIA", "LNLS", "EOE"}) {
        QVERIFY2(!page.contains(mot), qPrintable(mot));
        // Three-letter words are only looked for in capitals, since a run as short as "sel" can
        // occur in ordinary markup or script, as in "select".
        QVERIFY2(mot.size() < 4 || !page.contains(mot, Qt::CaseInsensitive), qPrintable(mot));
    }
    // Two digits per cell, black cells included, make 40 characters. If the field were absent the
    // capture would be empty and the size comparison would fail.
    const QString solution = Captures(page, QStringLiteral("\"solution\":\"([^\"]*)\"")).value(0);
    QCOMPARE(solution.size(), 2 * 20);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+$")).match(solution).hasMatch());
}

// Sans la solution, deux grilles de même forme aux lettres différentes donnent la même page.
void TestPageWeb::sansSolutionRienDesLettres()
{
    DocumentGrille autre = Petite();
    // The dots stay at 3, 9 and 10 and the definitions are unchanged, so the letters are the only
    // difference between the two grids.
    autre.cases = QStringLiteral("XYZ.QWVUT..KJHGFDSAP");
    const QByteArray page = PageWeb(Petite(), {}, false);
    QCOMPARE(PageWeb(autre, {}, false), page);
    QVERIFY(!page.contains("\"solution\""));
    QVERIFY(!page.contains("id=\"verifier\""));
    // Counter-check: with the solution included, the same change of letters must alter the page.
    QVERIFY(PageWeb(autre, {}, true) != PageWeb(Petite(), {}, true));
}

void TestPageWeb::echappement_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("balise") << QStringLiteral("</script><script>alert(1)</script>")
                            << QStringLiteral("&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;");
    QTest::newRow("esperluette") << QStringLiteral("Pierre & Fils") << QStringLiteral("Pierre &amp; Fils");
    // L'apostrophe d'un mot devient ’ ; celle qui suit un chiffre reste droite, et s'échappe.
    QTest::newRow("guillemets") << QStringLiteral("dit \"oui\" et 'non', 5'")
                                << QStringLiteral("dit &quot;oui&quot; et ‘non’, 5&#39;");
    QTest::newRow("commentaire") << QStringLiteral("<!--@DONNEES-->")
                                 << QStringLiteral("&lt;!--@DONNEES--&gt;");
    // QStringLiteral takes its length from the array, so the embedded null does not cut the text
    // at "b"; both control characters must vanish and leave "abc".
    QTest::newRow("caractère de commande") << QStringLiteral("a\u0001b\u0000c") << QStringLiteral("abc");
}

// Un titre, un auteur ou une définition ne changent jamais la page autour d'eux.
void TestPageWeb::echappement()
{
    QFETCH(QString, texte);
    QFETCH(QString, ecrit);
    DocumentGrille d = Petite();
    d.titre = texte;
    d.auteur = texte;
    // Row 2 (ORNE) and column 1 (SO first) each give the text to one button. None of the test
    // texts contains the « – » that separates pieces, so each is expected whole.
    d.definitionsH[1] = texte;
    d.definitionsV[0] = texte;
    const QString page = Texte(PageWeb(d, {}, true));
    // Two is the page's own number of script elements; the "balise" row would raise it if its tags
    // got through unescaped.
    QCOMPARE(page.count(QStringLiteral("<script")), 2);
    QCOMPARE(page.count(QStringLiteral("</script>")), 2);
    QCOMPARE(page.count(QStringLiteral("<!--@")), 0);
    QVERIFY(page.contains(QStringLiteral("<h1>%1</h1>").arg(ecrit)));
    QVERIFY(page.contains(QStringLiteral("<p class=\"auteur\">%1</p>").arg(ecrit)));
    // Title and author hold the same text here, and arg() replaces both occurrences of %1.
    QVERIFY(page.contains(QStringLiteral("<title>%1 — %1</title>").arg(ecrit)));
    QVERIFY(page.contains(QStringLiteral("data-sens=\"h\">%1</button>").arg(ecrit)));
    QVERIFY(page.contains(QStringLiteral("data-sens=\"v\">%1</button>").arg(ecrit)));
    QVERIFY(page.contains(QStringLiteral("\"solution\":\"")));
}

void TestPageWeb::titreParDefaut()
{
    // Checks the order of preference for the heading: the document's title, then the name passed
    // to PageWeb, then a generic wording. Without an author the paragraph is left out altogether
    // rather than written empty.
    DocumentGrille d = Petite();
    QVERIFY(
        Texte(PageWeb(d, QStringLiteral("Mots n° 3"), false)).contains(QStringLiteral("<h1>Mots n° 3</h1>")));
    QVERIFY(Texte(PageWeb(d, {}, false)).contains(QStringLiteral("<h1>Grille de mots croisés</h1>")));
    QVERIFY(!Texte(PageWeb(d, {}, false)).contains(QStringLiteral("class=\"auteur\"")));
    d.titre = QStringLiteral("Cassetête");
    QVERIFY(
        Texte(PageWeb(d, QStringLiteral("Mots n° 3"), false)).contains(QStringLiteral("<h1>Cassetête</h1>")));
}

// Runs the cases under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPageWeb)
#include "test_pageweb.moc"
