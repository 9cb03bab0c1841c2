// Le remplissage automatique : des grilles remplies vérifiées zone par zone contre le lexique (chaque zone un
// mot, aucun deux fois, lettres et cases noires posées gardées), les grilles impossibles refusées avec leur
// zone, l'arrêt et le délai, le remplissage d'une seule zone.
#include "noyau/importation.h"
#include "noyau/remplissage.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <atomic>
#include <set>

namespace {
const QString ListeDeDebian = QStringLiteral("/usr/share/dict/french");

// Le lexique fait d'une liste de mots en capitales, trié comme le fichier.
IndexLexique IndexDe(const QStringList &mots)
{
    std::set<std::pair<int, QByteArray>> tries;
    for (const QString &m : mots)
        tries.insert({-int(m.size()), m.toLatin1()});
    QByteArray lexique;
    for (const auto &[moins, mot] : tries)
        lexique += QByteArray::number(-moins) + '\t' + mot + "\r\n";
    QBuffer tampon(&lexique);
    tampon.open(QIODevice::ReadOnly);
    IndexLexique index;
    QString raison;
    index.construire(tampon, 111, raison);
    return index;
}

// Le lexique par défaut, fait une fois de la liste de Debian comme le fait l'importation.
const IndexLexique *IndexFrancais()
{
    static const IndexLexique index = [] {
        IndexLexique fait;
        QFile liste(ListeDeDebian);
        if (!liste.open(QIODevice::ReadOnly))
            return fait;
        MotsEnMemoire mots;
        BilanImportation bilan;
        QString raison;
        LireListeDeMots(liste, mots, bilan, raison);
        TrierSansDoublons(mots, bilan);
        QByteArray lexique;
        QBuffer tampon(&lexique);
        tampon.open(QIODevice::WriteOnly);
        EcrireLexique(tampon, mots);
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
    return QStringList(n, QString(n, QLatin1Char('?')));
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
};

void TestRemplissage::grillesRemplies_data()
{
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<std::uint32_t>("graine");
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
    if (!index)
        QSKIP("la liste de mots de Debian (wfrench) manque");
    const QString cases = Cases(grille);
    const int lignes = int(grille.size()), colonnes = int(grille.first().size());
    OptionsRemplissage options;
    options.graine = graine;
    options.delaiMs = 60000;
    const ResultatRemplissage r = Remplir(*index, lignes, colonnes, cases, options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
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
    QTest::newRow("aucun mot en QX")
        << QStringList{"QX???", "?????", "?????"}
        << "aucun mot ne convient à la zone horizontale de la ligne 1, colonnes 1 à 5 (QX?\?\?)";
    QTest::newRow("colonne sans mot")
        << QStringList{"?", "?", "Q", "W"} << "la zone verticale de la colonne 1, lignes 1 à 4 (?\?QW)";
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
    QCOMPARE(r.cases, cases);
}

// AB et BA : la grille 2 × 2 « AB / BA » demanderait deux fois chaque mot ; la recherche le voit et le dit.
void TestRemplissage::motJamaisDeuxFois()
{
    const IndexLexique deux = IndexDe({"AB", "BA"});
    const ResultatRemplissage r = Remplir(deux, 2, 2, QStringLiteral("    "));
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
    QCOMPARE(r.raison, QStringLiteral("aucun remplissage n'existe avec ce lexique"));
    // Avec AB, CD, AC et BD, un seul remplissage : « AB / CD », colonnes AC et BD.
    const IndexLexique quatre = IndexDe({"AB", "CD", "AC", "BD"});
    const ResultatRemplissage q = Remplir(quatre, 2, 2, QStringLiteral("    "));
    QCOMPARE(q.issue, ResultatRemplissage::Issue::Remplie);
    QVERIFY(q.cases == QStringLiteral("ABCD") || q.cases == QStringLiteral("ACBD"));
    QCOMPARE(VerifierRemplissage(quatre, 2, 2, q.cases), QString());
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
    options.delaiMs = 50;
    QElapsedTimer chrono;
    chrono.start();
    ResultatRemplissage r = Remplir(*index, 10, 10, cases, options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::TempsEcoule);
    QCOMPARE(r.cases, cases);
    QVERIFY(chrono.elapsed() < 5000);
    std::atomic_bool arret{false};
    options.delaiMs = 60000;
    options.arret = &arret;
    qint64 vus = 0;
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
    const QString cases = Cases({"?????", "A????", "R????", "T????", "E????"});
    OptionsRemplissage options;
    options.caseDeLaZone = 3; // la première ligne, par sa quatrième case
    options.zoneHorizontale = true;
    const ResultatRemplissage r = Remplir(*index, 5, 5, cases, options);
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Remplie);
    // Seule la première ligne change ; sa première lettre fait un mot avec ARTE dans la première colonne.
    QCOMPARE(r.cases.mid(5), cases.mid(5));
    QVERIFY(!r.cases.left(5).contains(QLatin1Char(' ')));
    const QByteArray colonne = (QString(r.cases.at(0)) + "ARTE").toLatin1();
    QVERIFY(index->compter(colonne) > 0);
    QCOMPARE(Remplir(*index, 5, 5, Cases({"##???", "#####", "?????", "?????", "?????"}),
                     OptionsRemplissage{1, 1000, 5, true, nullptr, {}, nullptr, {}})
                 .raison,
             QStringLiteral("la case n'est dans aucune zone de deux cases ou plus"));
}

QTEST_GUILESS_MAIN(TestRemplissage)
#include "test_remplissage.moc"
