// La page à publier : chaque taille de grille de 1 × 1 à 100 × 100 et chaque place de la solution donnent
// des pages, dans la page ; l'en-tête qui rapetisse puis passe sur deux lignes ; les informations du PDF ;
// une taille de case trop grande dite ; la commande « lexique exporter » sur le vrai fichier.
#include "exportpdf.h"
#include "noyau/document.h"
#include "noyau/entetepage.h"
#include "noyau/infospdf.h"
#include "peindremiseenpage.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
GrilleAImprimer Grille(std::int32_t NbLigs, std::int32_t NbCols)
{
    GrilleAImprimer g;
    g.NbLigs = NbLigs;
    g.NbCols = NbCols;
    g.ChifLigs = EnChiffresRomains;
    for (std::int32_t i = 0; i < NbLigs * NbCols; ++i) {
        g.noires.push_back(i % 7 == 3);
        g.textes.push_back(QString(QChar('A' + i % 26)));
    }
    return g;
}

// Une seule définition, la première ligne : le cas qui échouait en 30 × 30 avec la solution dessous.
DefinitionsAImprimer UneDefinition()
{
    return {{QStringLiteral("Une définition")}, {}};
}

// Ce qui sort de la page, dit en clair ; vide quand tout y est.
QString HorsDeLaPage(const std::vector<MiseEnPage> &pages, int largeur, int hauteur)
{
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const TraceImprimee &t : pages[p].traces)
            if (t.zone.Left < 0 || t.zone.Top < 0 || t.zone.Right > largeur || t.zone.Bottom > hauteur)
                return QStringLiteral("page %1 : « %2 » en (%3, %4)–(%5, %6)")
                    .arg(p + 1)
                    .arg(t.texte)
                    .arg(t.zone.Left)
                    .arg(t.zone.Top)
                    .arg(t.zone.Right)
                    .arg(t.zone.Bottom);
    return {};
}

// Un programme de poppler-utils sur un fichier, sa sortie ; vide quand il manque.
QString Poppler(const QString &programme, const QStringList &arguments)
{
    const QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty())
        return {};
    QProcess p;
    p.start(chemin, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// À peu près l'Arial : 0,5 em par caractère, 1,15 em de haut, en points de 600 par pouce.
QSize MesureFixe(double points, bool, const QString &texte)
{
    return {int(texte.size() * points * 600 / 72 * 0.5), int(points * 600 / 72 * 1.15)};
}
QSize MesureTitreFixe(PoliceImpression police, const QString &texte)
{
    return MesureFixe(TaillePolice(police), false, texte);
}

const QString TitreLong = QStringLiteral("Le très long titre d'une grille de mots croisés pour l'été");
const QString AuteurLong = QStringLiteral("Marie-Hélène de La Rochefoucauld");
} // namespace

class TestPagePdf : public QObject {
    Q_OBJECT
private slots:
    void chaqueTailleDeGrille_data();
    void chaqueTailleDeGrille();
    void enTeteQuiTient_data();
    void enTeteQuiTient();
    void informationsEtEnTeteDuPdf();
    void tailleDeCaseQuiNeTientPas();
    void exporterEnLigneDeCommande_data();
    void exporterEnLigneDeCommande();
};

void TestPagePdf::chaqueTailleDeGrille_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("sans solution") << int(PlaceSolution::Aucune);
    QTest::newRow("page à part") << int(PlaceSolution::PageAPart);
    QTest::newRow("dessous") << int(PlaceSolution::SousLaGrille);
    QTest::newRow("renversée") << int(PlaceSolution::SousLaGrilleRenversee);
}

// Toutes les grilles carrées de 1 à 100 et des rectangles de chaque forme (étroits, larges, presque
// carrés), mis en page sans peindre, sur la page même du PDF.
void TestPagePdf::chaqueTailleDeGrille()
{
    QFETCH(int, place);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    pdf.setResolution(600);
    MettreEnPageA4(pdf);
    std::vector<std::pair<int, int>> tailles;
    for (int n = 1; n <= 100; ++n)
        tailles.emplace_back(n, n);
    for (int n = 1; n <= 100; n += 9)
        for (const int m : {1, 2, 7, 30, 31, 57, 100})
            if (n != m)
                tailles.emplace_back(n, m);
    for (const auto &[lignes, colonnes] : tailles) {
        const PagesAPublier pages =
            MettreEnPagesAPublier(pdf, Grille(lignes, colonnes), UneDefinition(), PlaceSolution(place));
        const QString nom = QStringLiteral("%1 × %2").arg(lignes).arg(colonnes);
        QVERIFY2(pages.raison.isEmpty(), qPrintable(nom + QStringLiteral(" : ") + pages.raison));
        QVERIFY2(!pages.pages.empty(), qPrintable(nom));
        const QString hors = HorsDeLaPage(pages.pages, pdf.width(), pdf.height());
        QVERIFY2(hors.isEmpty(), qPrintable(nom + QStringLiteral(", ") + hors));
        // La définition est imprimée, et la solution là où on la veut.
        int definitions = 0, lettres = 0;
        for (const MiseEnPage &page : pages.pages)
            for (const TraceImprimee &t : page.traces) {
                definitions +=
                    t.nature == NatureTrace::TexteDefinition && t.texte == QStringLiteral("Une définition");
                lettres += t.nature == NatureTrace::Lettre;
            }
        QVERIFY2(definitions == 1, qPrintable(nom));
        QVERIFY2((lettres > 0) == (PlaceSolution(place) != PlaceSolution::Aucune), qPrintable(nom));
    }
}

void TestPagePdf::enTeteQuiTient_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("auteur");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<double>("plusGrand"); // le corps le plus grand qui convienne
    QTest::addColumn<double>("plusPetit");
    // 4800 points de large, moins deux marges de 150 : 4500, soit 60 caractères à 18 points, 90 à 12.
    QTest::newRow("court, au corps du titre")
        << QStringLiteral("Été") << QStringLiteral("Léa") << 1 << 18.0 << 18.0;
    QTest::newRow("titre seul") << QStringLiteral("Un titre") << QString() << 1 << 18.0 << 18.0;
    QTest::newRow("long, plus petit") << TitreLong << QStringLiteral("Léa") << 1 << 17.0 << 16.5;
    QTest::newRow("plus long, plus petit encore")
        << TitreLong << QStringLiteral("Marie Durand") << 1 << 15.0 << 12.0;
    QTest::newRow("trop long, deux lignes")
        << TitreLong + QStringLiteral(" et de l'hiver") << AuteurLong << 2 << 11.5 << 9.0;
    QTest::newRow("démesuré, coupé à la plus petite taille")
        << QString(400, QLatin1Char('M')) << AuteurLong << 5 << 9.0 << 9.0;
}

void TestPagePdf::enTeteQuiTient()
{
    QFETCH(QString, titre);
    QFETCH(QString, auteur);
    QFETCH(int, lignes);
    QFETCH(double, plusGrand);
    QFETCH(double, plusPetit);
    MiseEnPage page = MettreEnPage(Grille(13, 13), false, 600, 4800, MesureTitreFixe);
    const std::int32_t hautGrille = page.l.mHImp;
    PoserEnTete(page, titre, auteur, LargeurDEnTete(page), MesureTitreFixe, MesureFixe);
    std::vector<TraceImprimee> entete;
    for (const TraceImprimee &t : page.traces)
        if (t.nature == NatureTrace::Titre)
            entete.push_back(t);
    QCOMPARE(int(entete.size()), lignes);
    QString lu;
    for (const TraceImprimee &t : entete) {
        QVERIFY(PointsDe(t) <= plusGrand && PointsDe(t) >= plusPetit);
        QVERIFY2(
            t.zone.Left >= 150 && t.zone.Right <= 4800 - 150,
            qPrintable(QStringLiteral("%1 %2 %3").arg(t.zone.Left).arg(t.zone.Right).arg(t.texte.size())));
        QVERIFY(t.zone.Top >= 0 && t.zone.Bottom < hautGrille);
        lu += t.texte;
    }
    // Rien ne se perd : le titre et l'auteur sont là, lettre à lettre (sauf au-delà du haut de la page).
    if (lignes <= 2)
        QVERIFY(lu.contains(titre) && lu.contains(auteur));
    // Les lignes se suivent de haut en bas sans se chevaucher.
    for (std::size_t i = 1; i < entete.size(); ++i)
        QVERIFY(entete[i].zone.Top >= entete[i - 1].zone.Bottom);
}

// Le vrai PDF d'une grille au titre de 58 caractères et à l'auteur de 32 : ses informations, et chaque mot
// de son en-tête dans la page, tels que poppler les lit.
void TestPagePdf::informationsEtEnTeteDuPdf()
{
    GrilleAImprimer g = Grille(13, 13);
    g.NomFichier = QStringLiteral("/dossier/été.qdo");
    g.Titre = TitreLong;
    g.Auteur = AuteurLong;
    QString raison;
    const QByteArray octets = PdfDeLaGrille(g, UneDefinition(), PlaceSolution::PageAPart, "été", raison);
    QVERIFY2(!octets.isEmpty(), qPrintable(raison));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("page.pdf");
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size());
    f.close();
    const QString infos = Poppler(QStringLiteral("pdfinfo"), {chemin});
    if (infos.isEmpty())
        QSKIP("pdfinfo (poppler-utils) absent");
    QVERIFY2(!infos.contains(QStringLiteral("Syntax Error")), qPrintable(infos));
    for (const QString &ligne : {QStringLiteral("Title:\\s+") + QRegularExpression::escape(TitreLong),
                                 QStringLiteral("Author:\\s+") + QRegularExpression::escape(AuteurLong),
                                 QStringLiteral("Subject:\\s+Mots croisés"),
                                 QStringLiteral("Creator:\\s+Quadri"), QStringLiteral("Pages:\\s+2")})
        QVERIFY2(
            infos.contains(QRegularExpression(QStringLiteral("(^|\\n)") + ligne + QStringLiteral("\\n"))),
            qPrintable(ligne + QStringLiteral("\n") + infos));

    const QString boites = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), chemin, "-"});
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpression mot(QStringLiteral(
        "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">"
        "([^<]*)</word>"));
    const QRegularExpressionMatch dimensions = page.match(boites);
    QVERIFY(dimensions.hasMatch());
    const double largeur = dimensions.captured(1).toDouble(), hauteur = dimensions.captured(2).toDouble();
    QStringList vus;
    for (auto m = mot.globalMatch(boites); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        QVERIFY2(w.captured(1).toDouble() >= 0 && w.captured(3).toDouble() <= largeur &&
                     w.captured(2).toDouble() >= 0 && w.captured(4).toDouble() <= hauteur,
                 qPrintable(w.captured(0)));
        vus << w.captured(5);
    }
    // Sur chaque page : le titre entier, composé (l’été), l'auteur entier ; la solution le dit.
    for (const QString &m : {QStringLiteral("Rochefoucauld"), QStringLiteral("l’été"),
                             QStringLiteral("Marie-Hélène"), QStringLiteral("Solution")})
        QVERIFY2(vus.contains(m), qPrintable(m));
    QCOMPARE(vus.count(QStringLiteral("Rochefoucauld")), 2);
}

void TestPagePdf::tailleDeCaseQuiNeTientPas()
{
    QString raison, avertissement;
    // 20 mm × 13 colonnes ne tiennent pas dans 190 mm : le PDF se fait, et le dit.
    QVERIFY(!PdfDeLaGrille(Grille(13, 13), UneDefinition(), PlaceSolution::Aucune, "g", raison, 20.0,
                           &avertissement)
                 .isEmpty());
    QVERIFY2(avertissement.startsWith(
                 QStringLiteral("des cases de 20 mm ne tiennent pas sur la page : elles font ")),
             qPrintable(avertissement));
    // 8 mm tiennent : rien à dire.
    QVERIFY(!PdfDeLaGrille(Grille(13, 13), UneDefinition(), PlaceSolution::Aucune, "g", raison, 8.0,
                           &avertissement)
                 .isEmpty());
    QVERIFY2(avertissement.isEmpty(), qPrintable(avertissement));
}

void TestPagePdf::exporterEnLigneDeCommande_data()
{
    QTest::addColumn<int>("cote");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("avertissement");
    for (const int cote : {29, 30, 31})
        for (const QString &option :
             {QStringLiteral("--solution-dessous"), QStringLiteral("--solution-renversee")})
            QTest::addRow("%d × %d %s", cote, cote, qPrintable(option))
                << cote << QStringList{option} << QString();
    QTest::newRow("--taille-case 30 sur 13 × 13")
        << 13 << QStringList{"--taille-case", "30"}
        << "attention, des cases de 30 mm ne tiennent pas sur la page";
}

// La vraie commande sur un vrai fichier : sortie 0, un PDF, l'avertissement sur la sortie d'erreur.
void TestPagePdf::exporterEnLigneDeCommande()
{
    QFETCH(int, cote);
    QFETCH(QStringList, options);
    QFETCH(QString, avertissement);
    QTemporaryDir dossier;
    DocumentGrille document{{cote, cote, QStringLiteral("Arial"), 22, 30, 80.0, 40.0, 2, 1}, {}, {}, {}};
    document.cases = QString(cote * cote, QLatin1Char('A'));
    document.definitionsH << QStringLiteral("Une définition");
    const QString grille = dossier.filePath("g.qdo"), sortie = dossier.filePath("g.pdf");
    QFile f(grille);
    const QByteArray contenu = EcrireDocument(document);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size());
    f.close();
    QProcess lexique;
    lexique.start(QStringLiteral(LEXIQUE_PROGRAMME),
                  QStringList{"exporter", grille, "--format", "pdf", "--sortie", sortie} + options);
    QVERIFY(lexique.waitForFinished(60000));
    const QString erreurs = QString::fromUtf8(lexique.readAllStandardError());
    QCOMPARE(lexique.exitCode(), 0);
    QVERIFY2(avertissement.isEmpty() ? erreurs.isEmpty() : erreurs.contains(avertissement),
             qPrintable(erreurs));
    QFile pdf(sortie);
    QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");
}

QTEST_MAIN(TestPagePdf)
#include "test_pagepdf.moc"
