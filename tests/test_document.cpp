/*
 * Checks the text format of a saved grid, both ways: what EcrireDocument writes byte for byte, and
 * what LireDocument takes, completes or refuses. Nearly all the tests start from the same small
 * document, either rebuilt with one change or followed by extra lines. The format has nine setting
 * lines, a tenth for the cells, then optional lines for definitions, title, author and cell size.
 * Reading fills a document given by the caller, whose earlier settings stand in for missing keys,
 * so the state it starts in matters. A refusal is returned as an error with a line number and a
 * reason, and leaves that document as it was.
 */
#include "noyau/document.h"

#include <QBuffer>
#include <QTest>

namespace {
// Two rows of three cells, so six fields on the last line, row after row; the third field, a
// single space, is an empty cell. Many tests replace pieces of this text or count its ten lines,
// so changing it shifts their expected results.
const QByteArray Exemple = "NbLigs=2\r\nNbCols=3\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n"
                           "tempMG=80\r\ntempMH=40\r\nChifLigs=1\r\nChifCols=3\r\nA,., ,B,O,.\r\n";

DocumentGrille DocumentExemple()
{
    // Filled by position, in the order of the nine setting lines: a field inserted among the
    // settings has to be inserted here too.
    return {{2, 3, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 1, 3}, QStringLiteral("A. BO."), {}, {}};
}

// Une grille de la session précédente : ses réglages restent quand une clé manque.
DocumentGrille GrilleDAvant()
{
    // Each setting differs from the one in the example, so a value kept can be told from a value
    // read. The 30 spaces are the 5 × 6 empty cells.
    return {
        {5, 6, QStringLiteral("Verdana"), 18, 25, 60.0, 30.0, 2, 2}, QString(30, QLatin1Char(' ')), {}, {}};
}

// Reals are compared exactly, which suits values that went through text and back. A setting added
// to the structure must be added here, or a difference in it goes unseen.
bool MemesReglages(const ReglagesGrille &a, const ReglagesGrille &b)
{
    return a.NbLigs == b.NbLigs && a.NbCols == b.NbCols && a.NomPolice == b.NomPolice &&
           a.TaillePolice == b.TaillePolice && a.TCas == b.TCas && a.tempMG == b.tempMG &&
           a.tempMH == b.tempMH && a.ChifLigs == b.ChifLigs && a.ChifCols == b.ChifCols;
}
} // namespace

class TestDocument : public QObject {
    Q_OBJECT
private slots:
    void exempleEcritOctetPourOctet();
    void uneSeuleCaseSansVirgule();
    void reelsAvecLeSeparateurDeLaLangue_data();
    void reelsAvecLeSeparateurDeLaLangue();
    void chiffresDUneAutreEcritureRelus();
    void relectureDeLExemple();
    void clesDansUnAutreOrdreEtClesInconnues();
    void cleAbsenteGardeLaValeurDAvant();
    void champsDeCases_data();
    void champsDeCases();
    void finsDeLigneAcceptees_data();
    void finsDeLigneAcceptees();
    void documentsHostiles_data();
    void documentsHostiles();
    void fichierTropGrandPasLu();
    void definitionsAllerRetour_data();
    void definitionsAllerRetour();
    void dixLignesDeLaGrilleSansDefinition();
    void titreEtAuteur();
    void clesDUneVersionAVenirGardees();
    void tailleDiteAvantDEcrire();
};

void TestDocument::exempleEcritOctetPourOctet()
{
    // 80 and 40 have no fraction, so no decimal separator is written and the two languages give
    // the same bytes.
    QCOMPARE(EcrireDocument(DocumentExemple(), QLocale::c()), Exemple);
    QCOMPARE(EcrireDocument(DocumentExemple(), QLocale(QLocale::French, QLocale::France)), Exemple);
}

void TestDocument::uneSeuleCaseSansVirgule()
{
    // The comma stands between cells, not after each one, so a lone cell has none.
    const DocumentGrille d{
        {1, 1, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 1, 1}, QStringLiteral("Q"), {}, {}};
    QVERIFY(EcrireDocument(d).endsWith("ChifCols=1\r\nQ\r\n"));
}

// The value written and the value read back have separate columns because they can differ: 2/3
// keeps fifteen digits on the way out and returns as 0.666666666666667.
void TestDocument::reelsAvecLeSeparateurDeLaLangue_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QByteArray>("ecrit");
    QTest::addColumn<double>("relu");
    const QLocale fr(QLocale::French, QLocale::France);
    QTest::newRow("français, fraction") << fr << 80.5 << QByteArray("tempMG=80,5\r\n") << 80.5;
    QTest::newRow("anglais, fraction")
        << QLocale(QLocale::English) << 80.5 << QByteArray("tempMG=80.5\r\n") << 80.5;
    QTest::newRow("français, milliers sans espace")
        << fr << 1234.0 << QByteArray("tempMG=1234\r\n") << 1234.0;
    QTest::newRow("quinze chiffres au plus")
        << QLocale::c() << (2.0 / 3.0) << QByteArray("tempMG=0.666666666666667\r\n") << 0.666666666666667;
    // Les chiffres restent ceux de l'ASCII sous les langues qui en écrivent d'autres.
    const QLocale arabe(QLocale::Arabic, QLocale::Egypt), persan(QLocale::Persian, QLocale::Iran);
    QTest::newRow("arabe, entier") << arabe << 80.0 << QByteArray("tempMG=80\r\n") << 80.0;
    QTest::newRow("persan, entier") << persan << 10000.0 << QByteArray("tempMG=10000\r\n") << 10000.0;
    // The expected bytes are built from the separator the locale itself gives, rather than from a
    // character fixed here.
    QTest::newRow("arabe, fraction : séparateur de la langue")
        << arabe << 80.5 << (QByteArray("tempMG=80") + arabe.decimalPoint().toUtf8() + "5\r\n") << 80.5;
}

void TestDocument::reelsAvecLeSeparateurDeLaLangue()
{
    QFETCH(QLocale, locale);
    QFETCH(double, valeur);
    QFETCH(QByteArray, ecrit);
    QFETCH(double, relu);
    DocumentGrille d = DocumentExemple();
    d.reglages.tempMG = valeur;
    const QByteArray contenu = EcrireDocument(d, locale);
    QVERIFY2(contenu.contains(ecrit), contenu.constData());
    DocumentGrille lu;
    // The same locale reads what it wrote, its own separator included.
    QVERIFY(!LireDocument(contenu, lu, locale).existe());
    QCOMPARE(lu.reglages.tempMG, relu);
    // Un point décimal venu d'une autre machine se lit aussi.
    QVERIFY(!LireDocument(QByteArray(contenu).replace("80,5", "80.5"), lu, locale).existe());
    QCOMPARE(lu.reglages.tempMG, relu);
    // Et le document se relit sous toute autre langue.
    for (const QLocale &ailleurs :
         {QLocale::c(), QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran)}) {
        // A new document at each turn, so that a value read under the previous language cannot
        // pass for this one.
        DocumentGrille autre;
        const ErreurDocument e = LireDocument(contenu, autre, ailleurs);
        QVERIFY2(!e.existe(), qPrintable(ailleurs.name() + " : " + e.texte()));
        QCOMPARE(autre.reglages.tempMG, relu);
    }
    // Hors du séparateur décimal de la langue, les lignes des réglages ne portent que de l'ASCII.
    const QByteArray reglages =
        contenu.left(contenu.indexOf("ChifLigs")).replace(locale.decimalPoint().toUtf8(), ".");
    for (const char c : reglages)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
}

void TestDocument::chiffresDUneAutreEcritureRelus()
{
    // Un document écrit avant que les chiffres ne soient ceux de l'ASCII, sous une langue aux chiffres
    // persans : il se relit partout.
    const QByteArray ancien = QByteArray(Exemple).replace("tempMG=80", "tempMG=\xDB\xB8\xDB\xB0");
    for (const QLocale &langue : {QLocale::c(), QLocale(QLocale::Persian, QLocale::Iran)}) {
        DocumentGrille lu;
        QVERIFY(!LireDocument(ancien, lu, langue).existe());
        QCOMPARE(lu.reglages.tempMG, 80.0);
    }
}

void TestDocument::relectureDeLExemple()
{
    // Starts from a larger grid: the settings must all be replaced, and the 30 cells must shrink
    // to 6.
    DocumentGrille relu = GrilleDAvant();
    QBuffer tampon;
    tampon.setData(Exemple);
    tampon.open(QIODevice::ReadOnly);
    // The overload that reads from a device, where most of the other tests pass the bytes
    // directly.
    QVERIFY(!LireDocument(tampon, relu).existe());
    QVERIFY(MemesReglages(relu.reglages, DocumentExemple().reglages));
    QCOMPARE(relu.cases, QStringLiteral("A. BO."));
    QCOMPARE(EcrireDocument(relu), Exemple);
}

void TestDocument::clesDansUnAutreOrdreEtClesInconnues()
{
    // The nine settings may come in any order, as long as they all stand before the line of the
    // cells.
    const QByteArray desordre = "ChifCols=3\r\nTCas=30\r\nNbCols=3\r\nNomPolice=Arial\r\nNbLigs=2\r\n"
                                "tempMH=40\r\nChifLigs=1\r\ntempMG=80\r\nTaillePolice=22\r\nA,., ,B,O,.\r\n";
    DocumentGrille relu = GrilleDAvant();
    QVERIFY(!LireDocument(desordre, relu).existe());
    QVERIFY(MemesReglages(relu.reglages, DocumentExemple().reglages));
    QCOMPARE(relu.cases, QStringLiteral("A. BO."));

    // Une clé inconnue compte parmi les neuf lignes : la dixième reste celle des cases,
    // et le réglage qu'elle remplace garde la valeur de la grille d'avant. Une clé répétée garde la dernière.
    const QByteArray inconnue = "NbLigs=2\r\nNbCols=3\r\nPolice=Times\r\nTaillePolice=22\r\nTCas=30\r\n"
                                "tempMG=80\r\ntempMH=40\r\nChifLigs=1\r\nChifLigs=3\r\nAB,C\r\n";
    relu = GrilleDAvant();
    QVERIFY(!LireDocument(inconnue, relu).existe());
    QCOMPARE(relu.reglages.NomPolice, QStringLiteral("Verdana"));
    QCOMPARE(relu.reglages.ChifLigs, 3);
    QCOMPARE(relu.reglages.ChifCols, 2);
    QCOMPARE(relu.cases, QStringLiteral("AC    "));
}

void TestDocument::cleAbsenteGardeLaValeurDAvant()
{
    // The empty third line still counts among the nine; if it were skipped, the line of the cells
    // would be taken for a setting.
    const QByteArray sansPolice = "NbLigs=2\r\nNbCols=3\r\n\r\nTaillePolice=22\r\nTCas=30\r\n"
                                  "tempMG=80\r\ntempMH=40\r\nChifLigs=1\r\nChifCols=3\r\n.,.,.,.,.,.\r\n";
    DocumentGrille relu = GrilleDAvant();
    QVERIFY(!LireDocument(sansPolice, relu).existe());
    QCOMPARE(relu.reglages.NomPolice, QStringLiteral("Verdana"));
    QCOMPARE(relu.cases, QStringLiteral("......"));
}

void TestDocument::champsDeCases_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("cases");
    QTest::newRow("champs en trop ignorés") << QByteArray("A,B,C,D,E,F,G,H") << "ABCDEF";
    QTest::newRow("champs manquants : cases vides") << QByteArray("A,B") << "AB    ";
    QTest::newRow("champ vide : case vide") << QByteArray("A,,C,.,E,F") << "A C.EF";
    // The rest of a field is ignored: AZ gives A, .X a point, and a space followed by Y an empty
    // cell.
    QTest::newRow("premier caractère seulement") << QByteArray("AZ,.X, Y,B,O,.") << "A. BO.";
    // A character that cannot stand in a cell empties it without having the document refused; only
    // O and the point remain here.
    QTest::newRow("minuscules et chiffres : vides") << QByteArray("a,7,é,?,O,.") << "    O.";
    QTest::newRow("ligne des cases absente") << QByteArray() << "      ";
}

void TestDocument::champsDeCases()
{
    QFETCH(QByteArray, ligne);
    QFETCH(QString, cases);
    // Cuts the example just before its cells, after the line end of the ninth setting, so that
    // each row supplies the tenth line itself.
    QByteArray contenu = Exemple.left(Exemple.indexOf("A,., ,B"));
    contenu += ligne;
    DocumentGrille relu;
    QVERIFY(!LireDocument(contenu, relu).existe());
    QCOMPARE(relu.cases, cases);
}

void TestDocument::finsDeLigneAcceptees_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("CR LF") << Exemple;
    QTest::newRow("LF seul") << QByteArray(Exemple).replace("\r\n", "\n");
    // Removes the final CR and LF.
    QTest::newRow("dernière ligne sans fin") << Exemple.chopped(2);
}

void TestDocument::finsDeLigneAcceptees()
{
    QFETCH(QByteArray, contenu);
    DocumentGrille relu;
    QVERIFY(!LireDocument(contenu, relu).existe());
    // Whatever line ends were read, CR LF is what gets written.
    QCOMPARE(EcrireDocument(relu), Exemple);
}

void TestDocument::documentsHostiles_data()
{
    QTest::addColumn<QByteArray>("contenu");
    // Lines are counted from 1; 0 means that the refusal is tied to no line, for example because a
    // required setting did not appear.
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("raison"); // début du message

    const auto avec = [](const QByteArray &ancien, const QByteArray &nouveau) {
        return QByteArray(Exemple).replace(ancien, nouveau);
    };
    QTest::newRow("lignes immenses") << avec("NbLigs=2", "NbLigs=100000000") << 1 << "Le nombre de lignes";
    QTest::newRow("lignes négatives") << avec("NbLigs=2", "NbLigs=-3") << 1 << "Le nombre de lignes";
    QTest::newRow("zéro colonne") << avec("NbCols=3", "NbCols=0") << 2 << "Le nombre de colonnes";
    // One more than 100, to test just past the limit.
    QTest::newRow("101 colonnes") << avec("NbCols=3", "NbCols=101") << 2 << "Le nombre de colonnes";
    QTest::newRow("entier hors de 32 bits")
        << avec("NbLigs=2", "NbLigs=99999999999") << 1 << "« 99999999999 »";
    QTest::newRow("style 9") << avec("ChifLigs=1", "ChifLigs=9") << 8 << "Le chiffrage des lignes";
    QTest::newRow("style 0") << avec("ChifCols=3", "ChifCols=0") << 9 << "Le chiffrage des colonnes";
    QTest::newRow("cases de taille nulle") << avec("TCas=30", "TCas=0") << 5 << "La taille des cases";
    QTest::newRow("cases immenses") << avec("TCas=30", "TCas=50000") << 5 << "La taille des cases";
    QTest::newRow("police négative") << avec("TaillePolice=22", "TaillePolice=-1") << 4
                                     << "La taille de la police";
    QTest::newRow("marge démesurée") << avec("tempMG=80", "tempMG=1e300") << 6 << "La marge gauche";
    QTest::newRow("marge pas un nombre") << avec("tempMH=40", "tempMH=nan") << 7 << "La marge du haut";
    QTest::newRow("marge négative") << avec("tempMH=40", "tempMH=-5") << 7 << "La marge du haut";
    QTest::newRow("sans signe égal") << avec("NbCols=3", "NbCols 3") << 0 << "Le nombre de colonnes";
    QTest::newRow("clé sans signe égal") << avec("NbCols=3", "NbCols") << 2 << "la clé « NbCols »";
    QTest::newRow("valeur vide") << avec("NbLigs=2", "NbLigs=") << 1 << "«  » n'est pas";
    QTest::newRow("valeur pas un nombre") << avec("TCas=30", "TCas=trente") << 5 << "« trente »";
    QTest::newRow("fichier vide") << QByteArray() << 0 << "Le fichier est vide";
    // The third line falls among the nine settings, so A,B is not read as cells. The font size,
    // still 0, is the first missing setting reported.
    QTest::newRow("ligne des cases tronquée, réglages absents")
        << QByteArray("NbLigs=2\r\nNbCols=3\r\nA,B") << 0 << "La taille de la police";
    QByteArray binaire;
    // 37 is odd, so the 512 steps go through all 256 byte values twice, line ends and zero bytes
    // included.
    for (int i = 0; i < 512; ++i)
        binaire += char((i * 37) % 256);
    QTest::newRow("octets quelconques") << binaire << 0 << "Le nombre de lignes";
    // Les lignes d'après la grille : une définition de travers est refusée par son numéro de ligne.
    const auto suivi = [](const QByteArray &lignes) { return Exemple + lignes; };
    QTest::newRow("définition sans signe égal")
        << suivi("DefH1 Mot\r\n") << 11 << "la ligne n'a pas de signe";
    QTest::newRow("ligne au-delà de la grille")
        << suivi("DefH3=x\r\n") << 11 << "« DefH3 » ne désigne aucune ligne";
    // Definitions are numbered from 1, so 0 is as wrong as a number past the last column.
    QTest::newRow("colonne zéro") << suivi("DefV0=x\r\n") << 11 << "« DefV0 » ne désigne aucune colonne";
    QTest::newRow("définition en Latin-1")
        << suivi("DefH1=Th\xe9\r\n") << 11 << "la définition « DefH1 » n'est pas écrite en UTF-8";
    QTest::newRow("Latin-1 au milieu")
        << suivi("DefV3=caf\xe9 cr\xe8me\r\n") << 11 << "la définition « DefV3 » n'est pas écrite en UTF-8";
    QTest::newRow("suite inconnue") << suivi("DefH1=a\\qb\r\n") << 11
                                    << "la définition « DefH1 » est mal écrite";
    QTest::newRow("barre finale") << suivi("DefH1=fin\\\r\n") << 11 << "la définition « DefH1 »";
    QTest::newRow("UTF-8 invalide") << suivi("DefV2=\xff\xfe\r\n") << 11 << "la définition « DefV2 »";
    QTest::newRow("après une ligne vide") << suivi("\r\nDefH1=bon\r\nDefV9=x") << 13 << "« DefV9 »";
}

void TestDocument::documentsHostiles()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, ligne);
    QFETCH(QString, raison);
    // Sans grille d'avant : tout réglage absent vaut zéro.
    DocumentGrille document;
    // Reading is done into an empty document, which the last checks expect to find still empty.
    const ErreurDocument erreur = LireDocument(contenu, document);
    QVERIFY(erreur.existe());
    QCOMPARE(erreur.ligne, ligne);
    QVERIFY2(erreur.raison.startsWith(raison), qPrintable(erreur.raison));
    QVERIFY(erreur.texte().contains(erreur.raison));
    // Rien n'est pris d'un document refusé.
    QVERIFY(MemesReglages(document.reglages, ReglagesGrille()));
    QVERIFY(document.cases.isEmpty());
}

void TestDocument::fichierTropGrandPasLu()
{
    QByteArray enorme = Exemple;
    enorme += QByteArray(TailleMaxDocument, 'A');
    // The buffer works on the array itself, which must outlive it.
    QBuffer tampon(&enorme);
    tampon.open(QIODevice::ReadOnly);
    DocumentGrille document;
    const ErreurDocument erreur = LireDocument(tampon, document);
    QVERIFY(erreur.raison.startsWith(QStringLiteral("Le fichier est trop grand")));
    // Reading stops one byte past the limit: enough to know that the file is too large without
    // loading the rest.
    QCOMPARE(tampon.pos(), TailleMaxDocument + 1);
}

void TestDocument::definitionsAllerRetour_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("accents et tiret") << QStringLiteral("Île de beauté – Œuvre d'été");
    QTest::newRow("égal et virgule") << QStringLiteral("A=B, C=D,");
    QTest::newRow("fins de ligne") << QStringLiteral("un\ndeux\r\ntrois\r");
    QTest::newRow("espaces en bord") << QStringLiteral("  au large  ");
    QTest::newRow("une espace seule") << QStringLiteral(" ");
    // The text already looks like escape sequences, so its backslashes must be escaped too, or \n
    // would come back as a line end.
    QTest::newRow("barres obliques") << QStringLiteral("C:\\n\\s\\\\");
    QTest::newRow("hors du plan de base") << QStringLiteral("Sourire 😀, fin");
    // If the line end were written as it is, the rest would become a line of its own, and be
    // refused, since the grid has only two rows.
    QTest::newRow("clé dans le texte") << QStringLiteral("\nDefH9=piège");
}

void TestDocument::definitionsAllerRetour()
{
    QFETCH(QString, texte);
    DocumentGrille d = DocumentExemple();
    // The text goes once in a row and once in a column. The second row is empty and writes no
    // line, which leaves DefH1, DefV2 and DefV3: 10 + 3 = 13 lines.
    d.definitionsH = {texte, {}};
    d.definitionsV = {{}, QStringLiteral("Deuxième"), texte};
    const QByteArray ecrit = EcrireDocument(d);
    // Chaque définition tient sur sa ligne : trois lignes après les dix, pas une de plus.
    QCOMPARE(ecrit.count("\r\n"), 13);
    QVERIFY(ecrit.endsWith("\r\n"));

    DocumentGrille relu = GrilleDAvant();
    const ErreurDocument erreur = LireDocument(ecrit + "Titre=une clé à venir\r\n", relu);
    QVERIFY2(!erreur.existe(), qPrintable(erreur.texte()));
    QCOMPARE(relu.cases, d.cases);
    QCOMPARE(relu.definitionsH, d.definitionsH);
    QCOMPARE(relu.definitionsV, d.definitionsV);
    // The added line is already where a title is written, after the definitions, so writing again
    // gives the same bytes.
    QCOMPARE(EcrireDocument(relu), ecrit + "Titre=une clé à venir\r\n");
}

// Les lignes d'une version à venir, même proches d'une définition (« DefHint », « DefV »), même hors
// UTF-8, passent par cette version sans changer d'un octet ; un document qui les porte se relit pareil.
void TestDocument::clesDUneVersionAVenirGardees()
{
    // DefHint and DefV have no number after the prefix, so they are kept as unknown lines, not
    // refused as bad definitions. The empty line is the one thing dropped.
    const QByteArray avenir = "DefHint=une aide\r\nDefH1=Première\r\nDefV=rien\r\nZoom=1,5\xff\r\n\r\n"
                              "DefV2=Deux\r\n";
    DocumentGrille relu;
    const ErreurDocument erreur = LireDocument(Exemple + avenir, relu);
    QVERIFY2(!erreur.existe(), qPrintable(erreur.texte()));
    QCOMPARE(relu.definitionsH, QStringList({QStringLiteral("Première"), QString()}));
    QCOMPARE(relu.definitionsV, QStringList({QString(), QStringLiteral("Deux"), QString()}));
    QCOMPARE(relu.lignesInconnues,
             QList<QByteArray>({"DefHint=une aide", "DefV=rien", QByteArray("Zoom=1,5\xff")}));
    const QByteArray ecrit = EcrireDocument(relu);
    // Known lines come first, then the unknown ones in the order they were read.
    QCOMPARE(ecrit,
             Exemple + "DefH1=Première\r\nDefV2=Deux\r\nDefHint=une aide\r\nDefV=rien\r\nZoom=1,5\xff\r\n");
    DocumentGrille encore;
    QVERIFY(!LireDocument(ecrit, encore).existe());
    // The reordering happens once: a second pass changes nothing more.
    QCOMPARE(EcrireDocument(encore), ecrit);
}

// Ce que l'écriture ferait de plus grand que ce que la lecture accepte est dit avant d'écrire : une
// définition de 1,2 Mo ne donne jamais un document qu'on ne rouvre pas.
void TestDocument::tailleDiteAvantDEcrire()
{
    // The limit itself is accepted, one byte more is refused, and the message gives the size as
    // French writes it.
    QVERIFY(RefusDeLaTaille(TailleMaxDocument).isEmpty());
    QVERIFY(RefusDeLaTaille(TailleMaxDocument + 1)
                .contains(QLocale(QLocale::French).toString(TailleMaxDocument + 1)));
    DocumentGrille d = DocumentExemple();
    d.definitionsH = {QString(1200000, QLatin1Char('m')), {}};
    const QByteArray ecrit = EcrireDocument(d);
    // The size check and the reader must agree, on both sides of the limit.
    QVERIFY(!RefusDeLaTaille(ecrit.size()).isEmpty());
    DocumentGrille relu;
    QVERIFY(LireDocument(ecrit, relu).existe());
    // The line adds DefH1= and its CR LF, 8 bytes, to a text where each m takes one. With 10 bytes
    // left aside, the document ends 2 bytes under the limit.
    d.definitionsH = {QString(TailleMaxDocument - Exemple.size() - 10, QLatin1Char('m')), {}};
    const QByteArray juste = EcrireDocument(d);
    QVERIFY(RefusDeLaTaille(juste.size()).isEmpty());
    QVERIFY(!LireDocument(juste, relu).existe());
}

void TestDocument::dixLignesDeLaGrilleSansDefinition()
{
    DocumentGrille d = DocumentExemple();
    d.definitionsH = {QStringLiteral("Première"), QStringLiteral("Seconde\nsur deux lignes")};
    d.definitionsV = {QStringLiteral("Une"), {}, QStringLiteral("Trois")};
    const QByteArray avec = EcrireDocument(d);
    QVERIFY(avec.startsWith(Exemple));
    // The line end inside the second definition is written as a backslash and an n, so each
    // definition stays on one line. The empty second column writes nothing.
    QCOMPARE(avec.mid(Exemple.size()),
             QByteArray("DefH1=Première\r\nDefH2=Seconde\\nsur deux lignes\r\nDefV1=Une\r\nDefV3=Trois\r\n"));
    // Des définitions vides ou sans grille en face n'écrivent rien : le document est celui d'avant.
    d.definitionsH = {{}, {}, QStringLiteral("hors de la grille")};
    d.definitionsV = {{}};
    QCOMPARE(EcrireDocument(d), Exemple);

    DocumentGrille relu;
    QVERIFY(!LireDocument(Exemple, relu).existe());
    // After reading, each list has one entry per row or column, empty when the document gives
    // none, so callers can index it by position.
    QCOMPARE(relu.definitionsH, QStringList(2));
    QCOMPARE(relu.definitionsV, QStringList(3));
}

// Le titre et l'auteur suivent les définitions, échappés comme elles ; sans eux, le document ne change pas
// d'un octet ; un texte mal écrit est refusé avec sa ligne.
void TestDocument::titreEtAuteur()
{
    DocumentGrille d = DocumentExemple();
    d.definitionsH = {QStringLiteral("Première")};
    const QByteArray sans = EcrireDocument(d);
    d.titre = QStringLiteral("Cassetête n° 7\nhiver");
    d.auteur = QStringLiteral(" Anne Onyme");
    const QByteArray avec = EcrireDocument(d);
    // The title comes before the author. Its line end becomes \n, and the space that opens the
    // author's name becomes \s, so that it is not lost at the edge of the value.
    QCOMPARE(avec, sans + "Titre=Cassetête n° 7\\nhiver\r\nAuteur=\\sAnne Onyme\r\n");
    DocumentGrille relu;
    QVERIFY(!LireDocument(avec, relu).existe());
    QCOMPARE(relu.titre, d.titre);
    QCOMPARE(relu.auteur, d.auteur);
    QCOMPARE(EcrireDocument(relu), avec);
    d.titre.clear();
    d.auteur.clear();
    QCOMPARE(EcrireDocument(d), sans);
    // Un titre d'un Latin-1 ou une suite qui n'en est pas une.
    for (const QByteArray &mauvais : {QByteArray("Titre=\xe9t\xe9\r\n"), QByteArray("Auteur=a\\qb\r\n")}) {
        DocumentGrille refuse = DocumentExemple();
        const ErreurDocument erreur = LireDocument(sans + mauvais, refuse);
        QVERIFY(erreur.existe());
        // Ten lines for the grid and one definition come first, so the bad line is the twelfth.
        QCOMPARE(erreur.ligne, 12);
        QVERIFY2(erreur.texte().contains(QStringLiteral("est mal écrit")), qPrintable(erreur.texte()));
    }
    // La taille des cases choisie pour la page à publier, en millimètres, relue telle quelle ; hors de 2 à 30
    // ou illisible, refusée avec sa ligne.
    d.tailleCaseMm = 7.5;
    QCOMPARE(EcrireDocument(d), sans + "TailleCase=7.5\r\n");
    DocumentGrille relu2;
    QVERIFY(!LireDocument(sans + "TailleCase=7.5\r\n", relu2).existe());
    QCOMPARE(relu2.tailleCaseMm, 7.5);
    // One value just under the range, one just over, a word, and nan, which a range test made of
    // plain comparisons could let through.
    for (const QByteArray &mauvais : {QByteArray("TailleCase=1\r\n"), QByteArray("TailleCase=31\r\n"),
                                      QByteArray("TailleCase=sept\r\n"), QByteArray("TailleCase=nan\r\n")}) {
        DocumentGrille refuse = DocumentExemple();
        const ErreurDocument erreur = LireDocument(sans + mauvais, refuse);
        QVERIFY2(erreur.existe() && erreur.ligne == 12, mauvais.constData());
    }
}

QTEST_APPLESS_MAIN(TestDocument)
#include "test_document.moc"
