#include "ipuzdautrui.h"
#include "noyau/formatipuz.h"
#include "noyau/partiesdefinition.h"
#include "noyau/texteipuz.h"
#include "noyau/zonesnumerotees.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>

namespace {
// Trois lignes, quatre colonnes : lettres, cases noires, cases vides ; lignes en romains, colonnes en
// lettres.
DocumentGrille Exemple()
{
    // The cells read row by row as "CAP.", "O.RE" and "  .Z", where a full stop is a black cell
    // and a space an empty one. Column 2 has no run of two white cells, and the last definition
    // ends with a space: both are details that the standard clues cannot carry and that the tests
    // below rely on.
    return {
        {3, 4, QStringLiteral("Verdana"), 18, 25, 62.5, 31.25, 2, 3},
        QStringLiteral("CAP.O.RE  .Z"),
        {QStringLiteral("Promontoire – Note"), QString(), QStringLiteral("Fin")},
        {QStringLiteral("Élément"), QStringLiteral("a=b, c"), QString(), QStringLiteral("Lettre\nfinale ")}};
}

// Invalid JSON, or JSON that is not an object, gives an empty object here, so a writing error
// shows up in the comparisons that follow.
QJsonObject Json(const QByteArray &contenu)
{
    return QJsonDocument::fromJson(contenu).object();
}

QByteArray EnJson(const QJsonObject &objet)
{
    return QJsonDocument(objet).toJson(QJsonDocument::Compact);
}

// Une grille écrite par un autre programme, numérotée à l'américaine, sans nos réglages.
QJsonObject GrilleDAutrui()
{
    return {{"version", "http://ipuz.org/v2"},
            {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
            {"dimensions", QJsonObject{{"width", 3}, {"height", 2}}},
            {"puzzle", QJsonArray{QJsonArray{1, 2, "#"}, QJsonArray{3, 0, QJsonObject{{"cell", 4}}}}},
            {"solution",
             QJsonArray{QJsonArray{"o", "n", "#"}, QJsonArray{"D", "U", QJsonObject{{"value", "O"}}}}},
            {"clues", QJsonObject{{"Across", QJsonArray{QJsonArray{1, "Négation"}}},
                                  {"Down:Verticalement",
                                   QJsonArray{QJsonObject{{"number", 1}, {"clue", "Od"}},
                                              QJsonObject{{"number", 2}, {"clue", "Un"}},
                                              QJsonObject{{"number", "4"}, {"clue", "Zéro"}}}}}}};
}
// Une ligne « CAR.FUSER.V » : deux zones et une lettre seule, sous une définition de trois parties.
DocumentGrille CarFuser(const QString &definition)
{
    return {{1, 11, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 2, 1},
            QStringLiteral("CAR.FUSER.V"),
            {definition},
            {}};
}

// Une ligne de deux zones d'un autre programme, dont la première définition porte elle-même « – », avec
// du HTML (entité, balise) ; la seconde ligne est toute noire.

// Les définitions d'un sens, numéro → texte.
QMap<int, QString> DefinitionsParNumero(const QByteArray &ipuz, const char *sens)
{
    QMap<int, QString> lues;
    for (const QJsonValue d : Json(ipuz).value("clues").toObject().value(sens).toArray())
        lues.insert(d.toObject().value("number").toInt(), d.toObject().value("clue").toString());
    return lues;
}
} // namespace

class TestIpuz : public QObject {
    Q_OBJECT
private slots:
    void allerRetourSansRienPerdre_data();
    void allerRetourSansRienPerdre();
    void champsExigesParLeFormat();
    void definitionPartageeEntreLesZones_data();
    void definitionPartageeEntreLesZones();
    void grilleDUnAutreProgramme();
    void coordonneesCompteesDepuisZero();
    void lettresEtNumerotationDAutrui();
    void refus_data();
    void refus();
    void partiesEtZones_data();
    void partiesEtZones();
    void desaccordNommeEtChaqueZoneDefinie();
    void decoupageRetenuDUnAllerRetour();
    void decoupagePerimeOublie();
    void texteHtmlLu_data();
    void texteHtmlLu();
    void texteHtmlEcrit();
};

void TestIpuz::allerRetourSansRienPerdre_data()
{
    QTest::addColumn<DocumentGrille>("document");
    QTest::newRow("lettres, noires, vides et définitions") << Exemple();
    QTest::newRow("sans définition") << DocumentGrille{
        {2, 2, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 1, 1}, QStringLiteral("    "), {}, {}};
    // A row without a white cell has no zone to carry a clue, yet its definition must survive. The
    // doubled backslashes put real backslashes in the text: they must not come back as a line
    // break.
    QTest::newRow("toute noire, définitions sur des rangées sans case blanche")
        << DocumentGrille{{1, 2, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 3, 2},
                          QStringLiteral(".."),
                          {QStringLiteral("Nuit")},
                          {QString(), QStringLiteral("Deux\\trois \\n")}};
    DocumentGrille revue = Exemple();
    // Creates one empty entry per row, that is three, which makes the assignment to index 0 valid.
    revue.revoirH = QStringList(revue.reglages.NbLigs);
    revue.revoirH[0] = QStringLiteral("AB.C");
    revue.tailleCaseMm = 8.5;
    QTest::newRow("définition à revoir, taille des cases choisie") << revue;
    // A hundred rows is the largest size accepted; the refusals below show that 101 is too many.
    QTest::newRow("cent lignes d'une colonne")
        << DocumentGrille{{100, 1, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 2, 1},
                          QString(100, QLatin1Char('Z')),
                          QStringList(100, QStringLiteral("« Zèd »")),
                          {QStringLiteral("Que des Z")}};
}

void TestIpuz::allerRetourSansRienPerdre()
{
    QFETCH(DocumentGrille, document);
    DocumentGrille relu;
    // Comparing the two written documents covers in one go whatever EcrireDocument saves. The
    // empty string expected first confirms that the reading succeeded, otherwise relu would not be
    // worth comparing.
    QCOMPARE(LireIpuz(EcrireIpuz(document, QStringLiteral("Essai")), relu), QString());
    // Le document relu s'écrit comme l'original : cases, réglages et définitions, octet pour octet.
    QCOMPARE(EcrireDocument(relu), EcrireDocument(document));
}

void TestIpuz::champsExigesParLeFormat()
{
    const QJsonObject ipuz = Json(EcrireIpuz(Exemple(), QStringLiteral("Grille n° 7")));
    QVERIFY(ipuz.value("version").toString().startsWith("http://ipuz.org/v"));
    QCOMPARE(ipuz.value("kind").toArray(), QJsonArray{"http://ipuz.org/crossword#1"});
    QCOMPARE(ipuz.value("title").toString(), QStringLiteral("Grille n° 7"));
    QCOMPARE(ipuz.value("dimensions").toObject(), (QJsonObject{{"width", 4}, {"height", 3}}));
    const QJsonArray dessin = ipuz.value("puzzle").toArray();
    QCOMPARE(dessin.size(), 3);
    // Chaque case qui ouvre une zone de deux cases ou plus porte son numéro, dans l'ordre de lecture.
    QCOMPARE(dessin.at(0).toArray(), (QJsonArray{1, 0, 2, "#"}));
    QCOMPARE(dessin.at(1).toArray(), (QJsonArray{0, "#", 3, 4}));
    QCOMPARE(dessin.at(2).toArray(), (QJsonArray{5, 0, "#", 0}));
    QCOMPARE(ipuz.value("solution").toArray().at(2).toArray(),
             (QJsonArray{QJsonValue::Null, QJsonValue::Null, "#", "Z"}));
    QCOMPARE(ipuz.value("solution").toArray().at(1).toArray(), (QJsonArray{"O", "#", "R", "E"}));
    // Une définition par zone, à son numéro, avec ses cases (x puis y, depuis 1) ; aucune vide.
    const QJsonArray across = ipuz.value("clues").toObject().value("Across").toArray();
    const QJsonArray down = ipuz.value("clues").toObject().value("Down").toArray();
    QCOMPARE(
        across,
        // Deux parties pour une seule zone : elle reçoit le texte entier, marqué.
        (QJsonArray{QJsonObject{{"number", 1},
                                {"clue", "Promontoire –\u00A0Note (définition de toute la ligne I)"},
                                {"cells", QJsonArray{QJsonArray{1, 1}, QJsonArray{2, 1}, QJsonArray{3, 1}}}},
                    QJsonObject{{"number", 5},
                                {"clue", "Fin"},
                                {"cells", QJsonArray{QJsonArray{1, 3}, QJsonArray{2, 3}}}}}));
    QCOMPARE(
        down,
        (QJsonArray{QJsonObject{{"number", 1},
                                {"clue", "Élément"},
                                {"cells", QJsonArray{QJsonArray{1, 1}, QJsonArray{1, 2}, QJsonArray{1, 3}}}},
                    QJsonObject{{"number", 4},
                                {"clue", "Lettre<br/>finale"},
                                {"cells", QJsonArray{QJsonArray{4, 2}, QJsonArray{4, 3}}}}}));
    // Nos définitions telles quelles, avec les libellés de la grille, dans notre champ.
    const QJsonObject notres = ipuz.value("quadri:definitions").toObject();
    QCOMPARE(notres.value("Horizontalement").toArray().at(2).toObject(),
             (QJsonObject{{"label", "III"}, {"clue", "Fin"}}));
    QCOMPARE(notres.value("Verticalement").toArray().at(1).toObject(),
             (QJsonObject{{"label", "B"}, {"clue", "a=b, c"}}));
    QCOMPARE(notres.value("Verticalement").toArray().at(3).toObject().value("clue").toString(),
             QStringLiteral("Lettre\nfinale "));
    // Sans notre champ, comme chez un autre programme, les définitions se replacent par les cases de leurs
    // zones.
    QJsonObject sans = ipuz;
    sans.remove("quadri:definitions");
    DocumentGrille relu;
    QCOMPARE(LireIpuz(EnJson(sans), relu), QString());
    // Ce qu'un autre programme lit est composé : le tiret y tient au mot qui le suit.
    QCOMPARE(relu.definitionsH, (QStringList{"Promontoire –\u00A0Note", QString(), "Fin"}));
    QCOMPARE(relu.definitionsV, (QStringList{"Élément", QString(), QString(), "Lettre\nfinale"}));
}

// La définition d'une ligne de plusieurs zones se partage à ses séparateurs quand leur nombre s'accorde.
void TestIpuz::definitionPartageeEntreLesZones_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("zones");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("tiret") << "Cap – Note" << 2 << QStringList{"Cap", "Note"};
    QTest::newRow("point") << "Cap. Note. Fin" << 3 << QStringList{"Cap", "Note", "Fin"};
    // Two pieces for three zones: nothing says which zone each belongs to, so the whole text goes
    // to the first and the others stay empty. The list still has one entry per zone.
    QTest::newRow("compte qui ne s'accorde pas") << "Cap. Note" << 3 << QStringList{"Cap. Note", "", ""};
    // With a single zone the dash is part of the sentence and the text is left whole; with none,
    // the result is an empty list even though there is a text.
    QTest::newRow("une zone") << "Cap – Note" << 1 << QStringList{"Cap – Note"};
    QTest::newRow("aucune zone") << "Cap" << 0 << QStringList{};
}

void TestIpuz::definitionPartageeEntreLesZones()
{
    QFETCH(QString, texte);
    QFETCH(int, zones);
    QFETCH(QStringList, parts);
    QCOMPARE(PartagerDefinition(texte, zones), parts);
}

void TestIpuz::grilleDUnAutreProgramme()
{
    DocumentGrille lu;
    // No clue here gives its cells, so each is placed through the number drawn in the grid.
    QCOMPARE(LireIpuz(EnJson(GrilleDAutrui()), lu), QString());
    QCOMPARE(lu.cases, QStringLiteral("ON.DUO"));
    // Les définitions se placent par leurs cases numérotées ; deux dans une même colonne se suivent.
    QCOMPARE(lu.definitionsH, (QStringList{"Négation", QString()}));
    // Number 4 is drawn in the third column of the second row, so "Zéro" goes to the third column.
    // Its clue writes the number as a string, the grid as an integer: the two must be recognised
    // as equal.
    QCOMPARE(lu.definitionsV, (QStringList{"Od", "Un", "Zéro"}));
    // Sans nos réglages, ceux d'une grille nouvelle, numérotée à la française.
    QCOMPARE(lu.reglages.NomPolice, QStringLiteral("Arial"));
    QCOMPARE(lu.reglages.ChifLigs, 2);
    QCOMPARE(lu.reglages.ChifCols, 1);
    // La forme JSONP du format se lit aussi.
    DocumentGrille jsonp;
    // The wrapper "ipuz(…);" and the line break after it must be removed before the JSON is
    // parsed.
    QCOMPARE(LireIpuz("ipuz(" + EnJson(GrilleDAutrui()) + ");\n", jsonp), QString());
    QCOMPARE(jsonp.cases, lu.cases);
}

void TestIpuz::coordonneesCompteesDepuisZero()
{
    QJsonObject ipuz = GrilleDAutrui();
    // The x of 0 in the first clue cannot exist when counting from 1. Cell [0, 1] is thus the
    // first column of the second row, where "Duo" is expected, and [2, 1] the third column of that
    // row. Counted from 1, the latter would be column 2 of row 1.
    ipuz["clues"] = QJsonObject{
        {"Across",
         QJsonArray{QJsonObject{{"number", 3}, {"clue", "Duo"}, {"cells", QJsonArray{QJsonArray{0, 1}}}}}},
        {"Down",
         QJsonArray{QJsonObject{{"number", 4}, {"clue", "O"}, {"cells", QJsonArray{QJsonArray{2, 1}}}}}}};
    DocumentGrille lu;
    QCOMPARE(LireIpuz(EnJson(ipuz), lu), QString());
    QCOMPARE(lu.definitionsH, (QStringList{QString(), "Duo"}));
    QCOMPARE(lu.definitionsV, (QStringList{QString(), QString(), "O"}));
}

// Les lettres d'autrui s'écrivent comme dans le lexique (é, È : E) ; une grille de plus de 20 lignes ou de
// 26 colonnes ne passe pas de XX à 21 ni de Z à 27.
void TestIpuz::lettresEtNumerotationDAutrui()
{
    QJsonObject ipuz = GrilleDAutrui();
    ipuz["solution"] = QJsonArray{QJsonArray{"ô", "È", "#"}, QJsonArray{"d", "ü", "Ç"}};
    DocumentGrille lu;
    QCOMPARE(LireIpuz(EnJson(ipuz), lu), QString());
    QCOMPARE(lu.cases, QStringLiteral("OE.DUC"));

    // Makes a grid with no black cell, number or clue, where only the size matters. The settings
    // field is added only when settings are given, because its absence is what makes the file look
    // like that of another program.
    const auto grande = [](int largeur, int hauteur, const QJsonObject &reglages) {
        QJsonArray dessin, solution;
        for (int l = 0; l < hauteur; ++l) {
            QJsonArray ligneDessin, ligneSolution;
            for (int c = 0; c < largeur; ++c) {
                ligneDessin.append(0);
                ligneSolution.append("A");
            }
            dessin.append(ligneDessin);
            solution.append(ligneSolution);
        }
        QJsonObject ipuz{{"version", "http://ipuz.org/v2"},
                         {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
                         {"dimensions", QJsonObject{{"width", largeur}, {"height", hauteur}}},
                         {"puzzle", dessin},
                         {"solution", solution}};
        if (!reglages.isEmpty())
            ipuz["quadri:reglages"] = reglages;
        return EnJson(ipuz);
    };
    DocumentGrille vingtEtUne;
    // Roman numerals, the usual choice for rows, are replaced by Arabic ones at 21 rows. The grid
    // of 20 that follows checks the other side of the limit.
    QCOMPARE(LireIpuz(grande(21, 21, {}), vingtEtUne), QString());
    QCOMPARE(vingtEtUne.reglages.ChifLigs, 1); // en chiffres arabes, de 1 à 21
    QCOMPARE(vingtEtUne.reglages.ChifCols, 1);
    DocumentGrille vingt;
    QCOMPARE(LireIpuz(grande(20, 20, {}), vingt), QString());
    QCOMPARE(vingt.reglages.ChifLigs, 2); // en chiffres romains, de I à XX
    // Nos propres fichiers gardent leurs réglages, comme l'aller-retour l'exige.
    DocumentGrille notre;
    // With 27 columns, beyond the twenty that end at XX, Roman numerals are still kept because the
    // file asks for them: the limit applies to the default choice, not to recorded settings.
    QCOMPARE(LireIpuz(grande(27, 26, QJsonObject{{"ChifLigs", 3}, {"ChifCols", 2}}), notre), QString());
    QCOMPARE(notre.reglages.ChifLigs, 3);
    QCOMPARE(notre.reglages.ChifCols, 2);
}

void TestIpuz::refus_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("raison");
    // Replaces one field of a grid that is otherwise readable, so the refusal can be attributed to
    // that field. The expected reason is a fragment of the message, searched for by refus().
    const auto avec = [](const char *champ, const QJsonValue &valeur) {
        QJsonObject ipuz = GrilleDAutrui();
        ipuz[QLatin1String(champ)] = valeur;
        return EnJson(ipuz);
    };
    QTest::newRow("pas du JSON") << QByteArray("{\"version\": ") << "pas du JSON valable";
    // This is valid JSON but not an object, so it goes past the first refusal and fails on the
    // first required field.
    QTest::newRow("tableau") << QByteArray("[1, 2]") << "champ « version » manque";
    QTest::newRow("sudoku") << avec("kind", QJsonArray{"http://ipuz.org/sudoku#1"})
                            << "pas une grille de mots croisés";
    QTest::newRow("trop large") << avec("dimensions", QJsonObject{{"width", 101}, {"height", 2}})
                                << "101 × 2 cases : quadri en montre au plus 100 × 100";
    QTest::newRow("dimensions absentes") << avec("dimensions", QJsonValue()) << "« dimensions »";
    QTest::newRow("dessin trop court")
        << avec("puzzle", QJsonArray{QJsonArray{1, 2, "#"}}) << "« puzzle » n'a pas 2 lignes de 3 cases";
    // A null cell in the drawing is not part of the grid, unlike 0, which is a white cell without
    // a number. Grids with such holes are refused, and the message gives the position.
    QTest::newRow("case omise") << avec("puzzle",
                                        QJsonArray{QJsonArray{1, 2, QJsonValue::Null}, QJsonArray{3, 0, 4}})
                                << "ligne 1, colonne 3 ne fait pas partie de la grille";
    // Nos propres fichiers : la case se nomme dans la numérotation de la grille.
    {
        // Same refusal, but the recorded settings have Roman rows and lettered columns: the cell
        // at row 2, column 2 must be named II and B, as the user sees it on the grid.
        QJsonObject ipuz = GrilleDAutrui();
        ipuz["quadri:reglages"] = QJsonObject{{"ChifLigs", 2}, {"ChifCols", 3}};
        ipuz["puzzle"] = QJsonArray{QJsonArray{1, 2, "#"}, QJsonArray{3, QJsonValue::Null, 4}};
        QTest::newRow("case omise, lignes en romains, colonnes en lettres")
            << EnJson(ipuz) << "ligne II, colonne B ne fait pas partie de la grille";
    }
    // Une lettre que le lexique n'écrit pas d'une seule capitale de A à Z ne devient pas une autre lettre.
    for (const char *lettre : {"ı", "ſ", "ß", "Œ", "1"})
        QTest::addRow("« %s »", lettre)
            << avec("solution", QJsonArray{QJsonArray{"O", "N", "#"}, QJsonArray{"D", lettre, "O"}})
            << QStringLiteral("ligne 2, colonne 2 porte « %1 »").arg(QString::fromUtf8(lettre));
    // A cell holds a single letter, so "ON" is refused as a whole rather than shortened to its
    // first letter.
    QTest::newRow("rébus de plusieurs lettres")
        << avec("solution", QJsonArray{QJsonArray{"ON", "N", "#"}, QJsonArray{"D", "U", "O"}})
        << "porte « ON »";
    QTest::newRow("sens inconnu") << avec("clues", QJsonObject{{"Diagonal", QJsonArray{QJsonArray{1, "x"}}}})
                                  << "« Diagonal » ne sont ni horizontales";
    // The highest number drawn is 4, so 9 leads nowhere. The clue is quoted in the message instead
    // of being silently dropped.
    QTest::newRow("numéro sans case")
        << avec("clues", QJsonObject{{"Across", QJsonArray{QJsonArray{9, "Perdue"}}}})
        << "« Perdue » (Across) ne désigne aucune case";
    QTest::newRow("réglages hors bornes")
        << avec("quadri:reglages", QJsonObject{{"ChifLigs", 7}}) << "chiffrage des lignes";
}

void TestIpuz::refus()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, raison);
    // Starts from a filled document: with an empty one, a refusal that had erased the content
    // would go unnoticed in the last comparison.
    DocumentGrille document = Exemple();
    const QString lue = LireIpuz(contenu, document);
    QVERIFY2(lue.contains(raison), qPrintable(lue));
    // Un refus ne touche pas au document.
    QCOMPARE(EcrireDocument(document), EcrireDocument(Exemple()));
}

// No window or font is needed here, so the test runs without a graphical application.
QTEST_GUILESS_MAIN(TestIpuz)
#include "test_ipuz.moc"

// Les parties d'une définition vont aux zones de sa ligne dans l'ordre, quand leur nombre s'accorde.
void TestIpuz::partiesEtZones_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("zones");
    QTest::addColumn<QStringList>("retenues");
    QTest::addColumn<bool>("accord");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QStringList>("parties");
    const QString trois = QStringLiteral("Autocar. – Jaillir en crépitant. – Cinq romain.");
    QTest::newRow("trois parties pour deux mots")
        << trois << 2 << QStringList() << false << 3 << QStringList{trois};
    QTest::newRow("trois parties pour trois mots")
        << trois << 3 << QStringList() << true << 3
        << QStringList{"Autocar.", "Jaillir en crépitant.", "Cinq romain."};
    QTest::newRow("trois parties composées, tiret insécable")
        << QStringLiteral("Autocar. –\u00A0Jaillir en crépitant.\u202F–\u00A0Cinq romain.") << 3
        << QStringList() << true << 3 << QStringList{"Autocar.", "Jaillir en crépitant.", "Cinq romain."};
    QTest::newRow("une seule partie pour deux mots")
        << "Négation" << 2 << QStringList() << false << 1 << QStringList{"Négation"};
    QTest::newRow("deux phrases pour deux mots")
        << "Cap. Note" << 2 << QStringList() << true << 2 << QStringList{"Cap", "Note"};
    QTest::newRow("deux phrases pour un mot")
        << "Cap. Note" << 1 << QStringList() << true << 1 << QStringList{"Cap. Note"};
    QTest::newRow("deux parties pour un mot")
        << "Cap – Note" << 1 << QStringList() << false << 2 << QStringList{"Cap – Note"};
    QTest::newRow("une définition sans mot")
        << "Nuit" << 0 << QStringList() << false << 1 << QStringList{"Nuit"};
    QTest::newRow("pas de définition") << "  " << 2 << QStringList() << true << 0 << QStringList{"", ""};
    QTest::newRow("découpage retenu, un tiret dans une partie")
        << "Pomme – de terre – Voie" << 2 << QStringList{"Pomme – de terre", "Voie"} << true << 2
        << QStringList{"Pomme – de terre", "Voie"};
    QTest::newRow("découpage retenu, une partie qui porte un tiret")
        << "Pomme – de terre" << 1 << QStringList{"Pomme – de terre"} << true << 1
        << QStringList{"Pomme – de terre"};
    QTest::newRow("découpage retenu pour un autre texte : les tirets décident")
        << "Pomme – de terre – Rue" << 2 << QStringList{"Pomme – de terre", "Voie"} << false << 3
        << QStringList{"Pomme – de terre – Rue"};
}

void TestIpuz::partiesEtZones()
{
    QFETCH(QString, texte);
    QFETCH(int, zones);
    QFETCH(QStringList, retenues);
    QFETCH(bool, accord);
    QFETCH(int, nombre);
    QFETCH(QStringList, parties);
    const PartiesDeDefinition p = PartiesPourLesZones(texte, zones, retenues);
    QCOMPARE(p.accord, accord);
    QCOMPARE(p.nombre, nombre);
    QCOMPARE(p.parties, parties);
}

// Trois parties sur deux zones : l'export le dit et nomme la ligne ; chaque zone numérotée a sa définition,
// le texte entier marqué.
void TestIpuz::desaccordNommeEtChaqueZoneDefinie()
{
    const DocumentGrille grille = CarFuser(QStringLiteral("Autocar. – Jaillir en crépitant. – Cinq romain."));
    QCOMPARE(DesaccordsDesDefinitions(grille), QStringList{"ligne I : 3 parties pour 2 mots"});
    const QByteArray ipuz = EcrireIpuz(grille, QStringLiteral("Essai"));
    // Composé pour l'échange : le tiret tient aux mots qui le suivent.
    const QString entier = QStringLiteral(
        "Autocar. –\u00A0Jaillir en crépitant. –\u00A0Cinq romain. (définition de toute la ligne I)");
    QCOMPARE(DefinitionsParNumero(ipuz, "Across"), (QMap<int, QString>{{1, entier}, {2, entier}}));
    // Chaque numéro du dessin a sa définition.
    for (const QJsonValue ligne : Json(ipuz).value("puzzle").toArray())
        for (const QJsonValue numero : ligne.toArray())
            if (numero.isDouble() && numero.toInt() > 0)
                QVERIFY(DefinitionsParNumero(ipuz, "Across").contains(numero.toInt()));
    // Relue sans notre champ, la définition revient une seule fois, sans sa marque.
    QJsonObject sans = Json(ipuz);
    sans.remove("quadri:definitions");
    DocumentGrille relue;
    QCOMPARE(LireIpuz(EnJson(sans), relue), QString());
    // Composée, elle se découpe comme celle qui a été tapée.
    QCOMPARE(relue.definitionsH,
             QStringList{QStringLiteral("Autocar. –\u00A0Jaillir en crépitant. –\u00A0Cinq romain.")});
    QCOMPARE(DesaccordsDesDefinitions(relue), QStringList{"ligne I : 3 parties pour 2 mots"});
    // Deux parties pour deux mots : d'accord, chacune à sa zone, rien à dire.
    const DocumentGrille juste = CarFuser(QStringLiteral("Autocar. – Jaillir en crépitant."));
    QVERIFY(DesaccordsDesDefinitions(juste).isEmpty());
    QCOMPARE(DefinitionsParNumero(EcrireIpuz(juste, QString()), "Across"),
             (QMap<int, QString>{{1, "Autocar."}, {2, "Jaillir en crépitant."}}));
}

// Les définitions d'un autre programme gardent leurs zones à travers import, enregistrement et export,
// même quand l'une d'elles porte « – » ; le .qdo montre à qui ne connaît pas le découpage la même
// définition qu'avant.
void TestIpuz::decoupageRetenuDUnAllerRetour()
{
    DocumentGrille importee;
    QCOMPARE(LireIpuz(EnJson(DeuxZonesDAutrui()), importee), QString());
    QCOMPARE(importee.definitionsH.at(0), QStringLiteral("Pomme – de terre – Voie & passage"));
    QVERIFY(DesaccordsDesDefinitions(importee).isEmpty());
    const QByteArray qdo = EcrireDocument(importee);
    QVERIFY2(qdo.contains("\r\nDefH1=Pomme – de terre – Voie & passage\r\n"), qdo.constData());
    QVERIFY2(qdo.contains("\r\nPartiesH1=16,14\r\n"), qdo.constData());
    DocumentGrille enregistree;
    QVERIFY(!LireDocument(qdo, enregistree).existe());
    QCOMPARE(enregistree.partiesH.at(0), (QStringList{"Pomme – de terre", "Voie & passage"}));
    const QByteArray exportee = EcrireIpuz(enregistree, QStringLiteral("Essai"));
    // Les mêmes définitions sur les mêmes numéros, composées : le tiret tient à « de terre ».
    QCOMPARE(DefinitionsParNumero(exportee, "Across"),
             (QMap<int, QString>{{1, QStringLiteral("Pomme –\u00A0de terre")}, {2, "Voie &amp; passage"}}));
    // Notre propre ipuz garde aussi le découpage.
    DocumentGrille relue;
    QCOMPARE(LireIpuz(exportee, relue), QString());
    QCOMPARE(relue.partiesH, enregistree.partiesH);
    QCOMPARE(EcrireDocument(relue), qdo);
}

// Une définition changée depuis (par un programme qui ignore le découpage) ne le garde pas : les tirets
// redécident, et le découpage périmé n'est plus écrit.
void TestIpuz::decoupagePerimeOublie()
{
    DocumentGrille importee;
    QCOMPARE(LireIpuz(EnJson(DeuxZonesDAutrui()), importee), QString());
    QByteArray qdo = EcrireDocument(importee);
    qdo.replace("DefH1=Pomme – de terre – Voie & passage", "DefH1=Pomme – de terre – Rue");
    DocumentGrille changee;
    QVERIFY(!LireDocument(qdo, changee).existe());
    QCOMPARE(changee.partiesH.at(0), QStringList());
    QCOMPARE(DesaccordsDesDefinitions(changee), QStringList{"ligne I : 3 parties pour 2 mots"});
    QVERIFY(!EcrireDocument(changee).contains("PartiesH1"));
    // Des longueurs qui ne tombent pas sur les tirets ne valent rien non plus.
    qdo = EcrireDocument(importee).replace("PartiesH1=16,14", "PartiesH1=15,15");
    QVERIFY(!LireDocument(qdo, changee).existe());
    QCOMPARE(changee.partiesH.at(0), QStringList());
}

// Le texte d'un ipuz est du HTML : entités et balises se lisent comme le verbicruciste les voit.
void TestIpuz::texteHtmlLu_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("texte");
    QTest::newRow("entités nommées") << "Tom &amp; Jerry &lt;3 &gt; &quot;x&quot;"
                                     << "Tom & Jerry <3 > \"x\"";
    QTest::newRow("entités numériques") << "Caf&#233; &#x153;uf"
                                        << "Café œuf";
    QTest::newRow("accents nommés") << "&Eacute;t&eacute; &laquo;&nbsp;chaud&nbsp;&raquo;"
                                    << "Été «\u00a0chaud\u00a0»";
    QTest::newRow("balises ôtées") << "<i>Sic</i> et <b>gras</B>"
                                   << "Sic et gras";
    QTest::newRow("fin de ligne") << "Une<br/>deux<BR>trois<br />"
                                  << "Une\ndeux\ntrois\n";
    QTest::newRow("ni balise ni entité") << "a < b & c; 3<4 &bidule; &#0;"
                                         << "a < b & c; 3<4 &bidule; &#0;";
    QTest::newRow("entité double") << "&amp;amp;"
                                   << "&amp;";
}

void TestIpuz::texteHtmlLu()
{
    QFETCH(QString, html);
    QFETCH(QString, texte);
    QCOMPARE(TexteDuHtmlIpuz(html), texte);
    // Ce qu'on lit s'écrit de façon à se relire à l'identique.
    QCOMPARE(TexteDuHtmlIpuz(HtmlIpuzDuTexte(texte)), texte);
}

// À l'écriture, « & », « < », « > » deviennent des entités et la fin de ligne « <br/> », titre et auteur
// compris ; notre champ garde le texte tel quel.
void TestIpuz::texteHtmlEcrit()
{
    DocumentGrille grille = CarFuser(QStringLiteral("Car <bus> & co – Jaillir\nen crépitant"));
    grille.titre = QStringLiteral("Jeux & <cie>");
    grille.auteur = QStringLiteral("A & B");
    const QJsonObject ipuz = Json(EcrireIpuz(grille, QString()));
    QCOMPARE(ipuz.value("title").toString(), QStringLiteral("Jeux &amp; &lt;cie&gt;"));
    QCOMPARE(ipuz.value("author").toString(), QStringLiteral("A &amp; B"));
    QCOMPARE(DefinitionsParNumero(EnJson(ipuz), "Across"),
             (QMap<int, QString>{{1, "Car &lt;bus&gt; &amp; co"}, {2, "Jaillir<br/>en crépitant"}}));
    QCOMPARE(ipuz.value("quadri:definitions")
                 .toObject()
                 .value("Horizontalement")
                 .toArray()
                 .at(0)
                 .toObject()
                 .value("clue")
                 .toString(),
             grille.definitionsH.at(0));
    // Sans notre champ, le texte revient tel qu'écrit.
    QJsonObject sans = ipuz;
    sans.remove("quadri:definitions");
    DocumentGrille relue;
    QCOMPARE(LireIpuz(EnJson(sans), relue), QString());
    QCOMPARE(relue.definitionsH, grille.definitionsH);
}
