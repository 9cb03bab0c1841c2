// La page d'une grille avec ses définitions : à côté ou dessous, le texte qui rapetisse avant de passer à une
// autre page, la page d'une grille sans définition inchangée ; puis une vraie page peinte et un vrai PDF.
#include "noyau/miseenpagedefinitions.h"
#include "peindremiseenpage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int Dpi = 600, Largeur = 4800, Hauteur = 6800; // une page A4 imprimable, à 600 points par pouce

QSize MesureFixe(PoliceImpression police, const QString &texte)
{
    return police == PoliceImpression::Titre ? QSize(45 * int(texte.size()), 71)
                                             : QSize(37 * int(texte.size()), 61);
}

// À peu près l'Arial à 600 points par pouce : 4,2 points par caractère et par point de taille, 9,6 de haut.
QSize MesureDefinitionFixe(double points, bool gras, const QString &texte)
{
    return {int(texte.size() * points * (gras ? 4.6 : 4.2)), int(points * 9.6)};
}

GrilleAImprimer Grille(std::int32_t NbLigs, std::int32_t NbCols)
{
    GrilleAImprimer g;
    g.NbLigs = NbLigs;
    g.NbCols = NbCols;
    g.ChifLigs = EnChiffresRomains;
    g.NomFichier = QStringLiteral("/dossier/grille.qdo");
    for (std::int32_t i = 0; i < NbLigs * NbCols; ++i) {
        g.noires.push_back(i % 7 == 3);
        g.textes.push_back(QString(QChar('A' + i % 26)));
    }
    return g;
}

// Une définition par ligne et par colonne, de « mots » mots chacune.
DefinitionsAImprimer Definitions(std::int32_t NbLigs, std::int32_t NbCols, int mots)
{
    const auto texte = [mots](int n) {
        QStringList t;
        for (int m = 0; m < mots; ++m)
            t << QStringLiteral("mot%1").arg(n);
        return t.join(QLatin1Char(' '));
    };
    DefinitionsAImprimer d;
    for (int r = 0; r < NbLigs; ++r)
        d.horizontales << texte(r);
    for (int c = 0; c < NbCols; ++c)
        d.verticales << texte(c);
    return d;
}

PagesImprimees Pages(const GrilleAImprimer &g, const DefinitionsAImprimer &d, bool lettres = false)
{
    return MettreEnPages(g, d, lettres, Dpi, Largeur, Hauteur, MesureFixe, MesureDefinitionFixe);
}

bool EstDefinition(const TraceImprimee &t)
{
    return t.nature == NatureTrace::TitreDefinitions || t.nature == NatureTrace::LibelleDefinition ||
           t.nature == NatureTrace::TexteDefinition;
}

bool MemesTraces(const std::vector<TraceImprimee> &a, const std::vector<TraceImprimee> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].nature != b[i].nature || !(a[i].zone == b[i].zone) || a[i].texte != b[i].texte)
            return false;
    return true;
}

// Les bornes des traces de la grille (sans le titre du document) et des définitions.
Rectangle Bornes(const MiseEnPage &page, bool definitions)
{
    Rectangle b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const TraceImprimee &t : page.traces)
        if (t.nature != NatureTrace::Titre && EstDefinition(t) == definitions) {
            b.Left = std::min(b.Left, t.zone.Left);
            b.Top = std::min(b.Top, t.zone.Top);
            b.Right = std::max(b.Right, t.zone.Right);
            b.Bottom = std::max(b.Bottom, t.zone.Bottom);
        }
    return b;
}

bool Sombre(QRgb p)
{
    return qGray(p) < 128;
}

int Encre(const QImage &image, const QRect &zone)
{
    int n = 0;
    const QRect z = zone.intersected(image.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x)
            n += Sombre(image.pixel(x, y));
    return n;
}
} // namespace

class TestImpressionDefinitions : public QObject {
    Q_OBJECT
private slots:
    void sansDefinitionLaPageEstCelleDAvant_data();
    void sansDefinitionLaPageEstCelleDAvant();
    void placement_data();
    void placement();
    void ordreEtLibelles();
    void coupureDesLignes_data();
    void coupureDesLignes();
    void coupureLineaire();
    void pagePeinte();
    void pdfTreizeSurTreize();
};

void TestImpressionDefinitions::sansDefinitionLaPageEstCelleDAvant_data()
{
    QTest::addColumn<QStringList>("horizontales");
    QTest::newRow("aucune") << QStringList();
    QTest::newRow("vides et blanches") << QStringList{QString(), QStringLiteral("  "), QStringLiteral("\n")};
    QTest::newRow("au-delà de la grille")
        << QStringList{{}, {}, {}, {}, {}, {}, {}, QStringLiteral("hors grille")};
}

void TestImpressionDefinitions::sansDefinitionLaPageEstCelleDAvant()
{
    QFETCH(QStringList, horizontales);
    const GrilleAImprimer g = Grille(5, 6);
    for (const bool lettres : {false, true}) {
        const PagesImprimees p = Pages(g, {horizontales, {}}, lettres);
        QCOMPARE(p.pages.size(), std::size_t(1));
        QCOMPARE(p.place, PlaceDefinitions::Aucune);
        QVERIFY(MemesTraces(p.pages[0].traces, MettreEnPage(g, lettres, Dpi, Largeur, MesureFixe).traces));
    }
}

void TestImpressionDefinitions::placement_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("mots");
    QTest::addColumn<PlaceDefinitions>("place");
    QTest::addColumn<bool>("rapetissees");
    QTest::addColumn<int>("nombreDePages");
    QTest::newRow("13 × 13, courtes : à côté") << 13 << 13 << 4 << PlaceDefinitions::ACote << false << 1;
    QTest::newRow("20 × 20 : pas la place à côté, dessous")
        << 20 << 20 << 2 << PlaceDefinitions::Dessous << true << 1;
    QTest::newRow("10 × 20 : dessous") << 10 << 20 << 2 << PlaceDefinitions::Dessous << false << 1;
    QTest::newRow("13 × 13, longues : plus petites, même page")
        << 13 << 13 << 25 << PlaceDefinitions::Dessous << true << 1;
    QTest::newRow("20 × 20, fleuves : pages suivantes")
        << 20 << 20 << 60 << PlaceDefinitions::PagesSuivantes << false << 4;
}

void TestImpressionDefinitions::placement()
{
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(int, mots);
    QFETCH(PlaceDefinitions, place);
    QFETCH(bool, rapetissees);
    QFETCH(int, nombreDePages);
    const GrilleAImprimer g = Grille(lignes, colonnes);
    const MiseEnPage seule = MettreEnPage(g, true, Dpi, Largeur, MesureFixe);
    const PagesImprimees p = Pages(g, Definitions(lignes, colonnes, mots), true);
    QCOMPARE(p.place, place);
    QVERIFY(p.completes);
    QCOMPARE(int(p.pages.size()), nombreDePages);
    QCOMPARE(p.points < TailleDefinitionsMax, rapetissees);
    QVERIFY(p.points >= TailleDefinitionsMin);

    const Rectangle grille = Bornes(p.pages[0], false);
    const Rectangle texte = Bornes(p.pages[0], true);
    switch (place) {
    case PlaceDefinitions::ACote:
        // La grille se cale à gauche, sa taille et son haut gardés ; le texte commence à son niveau.
        QCOMPARE(grille.Right - grille.Left, Bornes(seule, false).Right - Bornes(seule, false).Left);
        QVERIFY(grille.Left < Bornes(seule, false).Left);
        QCOMPARE(grille.Top, Bornes(seule, false).Top);
        QVERIFY(texte.Left > grille.Right);
        QCOMPARE(texte.Top, grille.Top);
        break;
    case PlaceDefinitions::Dessous:
        // La grille reste exactement où elle était, le texte sous elle.
        QVERIFY(MemesTraces(std::vector<TraceImprimee>(p.pages[0].traces.begin(),
                                                       p.pages[0].traces.begin() + seule.traces.size()),
                            seule.traces));
        QVERIFY(texte.Top > grille.Bottom);
        break;
    default:
        // La grille seule sur sa page, le texte à sa taille habituelle sur les suivantes.
        QVERIFY(MemesTraces(p.pages[0].traces, seule.traces));
        QCOMPARE(p.points, TailleDefinitionsMax);
        break;
    }
    // Tout tient dans la page, et pas une définition ne manque.
    int lignesDeTexte = 0;
    QStringList libelles;
    for (const MiseEnPage &page : p.pages)
        for (const TraceImprimee &t : page.traces) {
            QVERIFY2(t.zone.Left >= 0 && t.zone.Right <= Largeur && t.zone.Top >= 0 &&
                         t.zone.Bottom <= Hauteur,
                     qPrintable(t.texte));
            lignesDeTexte += t.nature == NatureTrace::TexteDefinition;
            if (t.nature == NatureTrace::LibelleDefinition)
                libelles << t.texte;
        }
    QCOMPARE(int(libelles.size()), lignes + colonnes);
    QVERIFY(lignesDeTexte >= lignes + colonnes);
}

void TestImpressionDefinitions::ordreEtLibelles()
{
    GrilleAImprimer g = Grille(3, 4);
    g.ChifCols = EnLettres;
    DefinitionsAImprimer d{{QStringLiteral("Un"), QString(), QStringLiteral("Trois")},
                           {QString(), QStringLiteral("Bé"), QString(), QStringLiteral("Dé")}};
    const PagesImprimees p = Pages(g, d);
    QStringList lu;
    for (const TraceImprimee &t : p.pages[0].traces)
        if (EstDefinition(t))
            lu << QStringLiteral("%1%2").arg(t.gras ? QStringLiteral("*") : QString(), t.texte);
    // Une définition vide ne laisse pas de numéro seul.
    QCOMPARE(lu, (QStringList{"*HORIZONTALEMENT", "*I.", "Un", "*III.", "Trois", "*VERTICALEMENT", "*B.",
                              "Bé", "*D.", "Dé"}));
    // Les numéros alignés à droite, les textes à gauche, chacun sur sa propre ligne.
    const auto trace = [&](const QString &texte) {
        for (const TraceImprimee &t : p.pages[0].traces)
            if (t.texte == texte)
                return t.zone;
        return Rectangle();
    };
    QCOMPARE(trace("I.").Right, trace("III.").Right);
    QCOMPARE(trace("Un").Left, trace("Trois").Left);
    QVERIFY(trace("I.").Right < trace("Un").Left);
    QCOMPARE(trace("I.").Top, trace("Un").Top);
    QVERIFY(trace("Trois").Top > trace("Un").Bottom - 1);
}

void TestImpressionDefinitions::coupureDesLignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeur"); // en caractères, chacun d'une unité
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("aux espaces") << "un deux trois" << 8 << QStringList{"un deux", "trois"};
    QTest::newRow("espaces en trop") << "  un   deux  " << 20 << QStringList{"un deux"};
    QTest::newRow("saut de ligne de l'auteur") << "un\ndeux trois" << 20 << QStringList{"un", "deux trois"};
    QTest::newRow("mot plus long qu'une ligne")
        << "anticonstitutionnel" << 8 << QStringList{"anticons", "titution", "nel"};
    QTest::newRow("l'insécable ne coupe pas")
        << QStringLiteral("Quoi\u00a0? Rien") << 6 << QStringList{QStringLiteral("Quoi\u00a0?"), "Rien"};
    QTest::newRow("vide") << "" << 5 << QStringList();
    QTest::newRow("largeur d'un caractère") << "abc" << 0 << QStringList{"a", "b", "c"};
}

void TestImpressionDefinitions::coupureDesLignes()
{
    QFETCH(QString, texte);
    QFETCH(int, largeur);
    QFETCH(QStringList, lignes);
    QCOMPARE(CouperEnLignes(texte, largeur, [](const QString &t) { return std::int32_t(t.size()); }), lignes);
}

// Une définition de 120 000 caractères d'un seul tenant (ou faite de mots de mille) : la coupure ne mesure
// jamais le reste du mot, si bien que le total mesuré reste proportionnel au texte (le mesurer en entier à
// chaque ligne en faisait des centaines de millions de caractères, et des minutes d'attente).
void TestImpressionDefinitions::coupureLineaire()
{
    for (const qsizetype ecart : {qsizetype(0), qsizetype(997)}) {
        const qsizetype longueur = 120000;
        QString texte(longueur, QLatin1Char('x'));
        qsizetype espaces = 0;
        for (qsizetype i = ecart; ecart > 0 && i < texte.size(); i += ecart, ++espaces)
            texte[i] = QLatin1Char(' ');
        qint64 mesures = 0;
        const QStringList lignes = CouperEnLignes(texte, 60, [&](const QString &t) {
            mesures += t.size();
            return std::int32_t(t.size());
        });
        QCOMPARE(lignes.join(QString()).size(), longueur - espaces);
        QVERIFY2(mesures < 40 * longueur, qPrintable(QString::number(mesures)));
    }
}

// Une vraie page, peinte à 300 points par pouce : chaque définition y laisse son encre, dans sa zone.
void TestImpressionDefinitions::pagePeinte()
{
    QImage image(2480, 3508, QImage::Format_RGB32); // A4
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    const GrilleAImprimer g = Grille(13, 13);
    const PagesImprimees p = MettreEnPagesSur(image, g, Definitions(13, 13, 5), false);
    QCOMPARE(p.place, PlaceDefinitions::ACote);
    QCOMPARE(p.pages.size(), std::size_t(1));
    QPainter peintre(&image);
    PeindreMiseEnPage(peintre, p.pages[0]);
    peintre.end();
    int textes = 0;
    for (const TraceImprimee &t : p.pages[0].traces)
        if (EstDefinition(t)) {
            ++textes;
            const QRect zone(t.zone.Left, t.zone.Top, t.zone.Right - t.zone.Left, t.zone.Bottom - t.zone.Top);
            QVERIFY2(Encre(image, zone.adjusted(-2, -2, 2, 2)) > 0, qPrintable(t.texte));
        }
    QVERIFY(textes > 26 * 2);
    // Rien entre la grille et le texte.
    const Rectangle grille = Bornes(p.pages[0], false), texte = Bornes(p.pages[0], true);
    QCOMPARE(Encre(image, QRect(grille.Right + 2, grille.Top, texte.Left - grille.Right - 4, 500)), 0);
}

// Treize sur treize et vingt-six définitions dans un vrai PDF : une page, le texte lisible par un lecteur.
void TestImpressionDefinitions::pdfTreizeSurTreize()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("grille.pdf"));
    QPdfWriter pdf(chemin);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const GrilleAImprimer g = Grille(13, 13);
    DefinitionsAImprimer d = Definitions(13, 13, 3);
    d.horizontales[0] = QStringLiteral("Île d'été – Œuvre");
    const PagesImprimees p = MettreEnPagesSur(pdf, g, d, false);
    QVERIFY(ImprimerPages(pdf, p.pages));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(fichier.readAll())
                 .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))),
             1);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) absent : le texte n'est pas relu");
    QProcess lecteur;
    lecteur.start(pdftotext, {chemin, QStringLiteral("-")});
    QVERIFY(lecteur.waitForFinished(60000));
    const QString texte = QString::fromUtf8(lecteur.readAllStandardOutput());
    for (const char *attendu : {"HORIZONTALEMENT", "VERTICALEMENT", "XIII.", "Île d'été – Œuvre", "mot12"})
        QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
}

QTEST_MAIN(TestImpressionDefinitions)
#include "test_impression_definitions.moc"
