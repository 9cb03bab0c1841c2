// Les mots possibles d'une zone et les impasses d'une grille, sur de petites grilles dont chaque réponse est
// faite à la main ; puis sur la grille d'un verbicruciste que le remplissage refusait sans dire la vraie
// cause.
#include "indexessai.h"
#include "noyau/croisements.h"
#include "noyau/remplissage.h"

#include <QTest>

namespace {
// « # » noire, « ? » vide, sinon la lettre.
QString Cases(const QStringList &lignes)
{
    return lignes.join(QString())
        .replace(QLatin1Char('#'), QLatin1Char('.'))
        .replace(QLatin1Char('?'), QLatin1Char(' '));
}

// Deux lettres, trois lettres : RI et RA, IFS et ILE ne se croisent qu'à la case 2-2, sur F ou L contre I, A
// ou S.
const QStringList PetitLexique{"RI", "RA", "AS", "OS", "IFS", "ILE"};
const QStringList PetiteGrille{"R?#", "I??"};

QStringList Possibles(const AnalyseDeZone &a)
{
    QStringList mots;
    for (const MotDeLaZone &m : a.mots)
        if (m.possible)
            mots << QString::fromLatin1(m.mot.toByteArray());
    return mots;
}
} // namespace

class TestCroisements : public QObject {
    Q_OBJECT
private slots:
    void motsPossibles_data();
    void motsPossibles();
    void exclusionsEtComptes();
    void impasses_data();
    void impasses();
    void leRemplissageNommeLaCaseMorte();
};

void TestCroisements::motsPossibles_data()
{
    QTest::addColumn<QStringList>("lexique");
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<int>("ligne"); // de la case, comptée de 0
    QTest::addColumn<int>("colonne");
    QTest::addColumn<bool>("horizontale");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("possibles");
    // RI mettrait I en tête de la colonne 2, où aucun mot ne commence par I.
    QTest::newRow("ligne 1") << PetitLexique << PetiteGrille << 0 << 0 << true << "la ligne 1 (R?)"
                             << QStringList{"RA"};
    QTest::newRow("colonne 1, déjà écrite")
        << PetitLexique << PetiteGrille << 0 << 0 << false << "la colonne 1 (RI)" << QStringList{"RI"};
    QTest::newRow("ligne 2, morte") << PetitLexique << PetiteGrille << 1 << 2 << true << "la ligne 2 (I?\?)"
                                    << QStringList{};
    QTest::newRow("colonne 2, morte")
        << PetitLexique << PetiteGrille << 1 << 1 << false << "la colonne 2 (?\?)" << QStringList{};
    // Sans croisement, chaque mot du masque est possible ; un mot qui sert deux fois n'est pas l'affaire des
    // croisements.
    QTest::newRow("seule") << PetitLexique << QStringList{"??"} << 0 << 1 << true << "la ligne 1 (?\?)"
                           << QStringList{"AS", "OS", "RA", "RI"};
    // Une grille ouverte de 2 × 2 : chaque mot doit trouver ses deux colonnes.
    QTest::newRow("carré") << QStringList{"AB", "CD", "AC", "BD", "XY"} << QStringList{"??", "??"} << 0 << 0
                           << true << "la ligne 1 (?\?)" << QStringList{"AB", "AC"};
}

void TestCroisements::motsPossibles()
{
    QFETCH(QStringList, lexique);
    QFETCH(QStringList, grille);
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(bool, horizontale);
    QFETCH(QString, nom);
    QFETCH(QStringList, possibles);
    const IndexLexique index = IndexDe(lexique);
    const int colonnes = int(grille.first().size());
    const CroisementsGrille c(index, int(grille.size()), colonnes, Cases(grille));
    const std::optional<int> z = c.zoneDe(ligne * colonnes + colonne, horizontale);
    QVERIFY(z);
    const AnalyseDeZone a = c.analyser(*z);
    QCOMPARE(a.nom, nom);
    QCOMPARE(Possibles(a), possibles);
    QCOMPARE(a.possibles, qint64(possibles.size()));
}

void TestCroisements::exclusionsEtComptes()
{
    const IndexLexique index = IndexDe(PetitLexique);
    const CroisementsGrille c(index, 2, 3, Cases(PetiteGrille));
    // La ligne 1 : chaque mot de son masque, dans l'ordre du lexique, avec la zone qui l'exclut.
    const AnalyseDeZone ligne = c.analyser(*c.zoneDe(0, true));
    QCOMPARE(ligne.mots.size(), std::size_t(2));
    QCOMPARE(ligne.mots[0].mot.toByteArray(), QByteArray("RA"));
    QVERIFY(ligne.mots[0].possible);
    QCOMPARE(ligne.mots[0].laisses, qint64(1)); // AS seul commence la colonne 2 par A
    QCOMPARE(ligne.mots[1].mot.toByteArray(), QByteArray("RI"));
    QVERIFY(!ligne.mots[1].possible);
    QCOMPARE(c.exclusion(ligne, ligne.mots[1]), QStringLiteral("la colonne 2 (I?)"));
    QCOMPARE(c.exclusion(ligne, ligne.mots[0]), QString());
    // Un mot que rien ne croise ne laisse rien à personne.
    const IndexLexique seul = IndexDe({"AS"});
    const AnalyseDeZone a = CroisementsGrille(seul, 1, 2, Cases({"??"})).analyser(0);
    QCOMPARE(a.mots.size(), std::size_t(1));
    QCOMPARE(a.mots[0].laisses, qint64(-1));
}

void TestCroisements::impasses_data()
{
    QTest::addColumn<QStringList>("lexique");
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QStringList>("impasses");
    QTest::newRow("case morte, et ses deux zones")
        << PetitLexique << PetiteGrille
        << QStringList{
               "la case 2-2 : la colonne 2 (?\?) et la ligne 2 (I?\?) n'ont aucune lettre en commun",
               "la ligne 2 (I?\?) : aucun de ses 2 mots ne laisse un mot à chaque zone qui la croise",
               "la colonne 2 (?\?) : aucun de ses 4 mots ne laisse un mot à chaque zone qui la croise"};
    // Une zone sans aucun mot se dit comme zone, pas par ses cases.
    QTest::newRow("zone sans mot") << PetitLexique << QStringList{"QX"}
                                   << QStringList{"la ligne 1 (QX) : aucun mot du lexique ne lui convient"};
    QTest::newRow("rien de mort") << QStringList{"AB", "CD", "AC", "BD"} << QStringList{"??", "??"}
                                  << QStringList{};
}

void TestCroisements::impasses()
{
    QFETCH(QStringList, lexique);
    QFETCH(QStringList, grille);
    QFETCH(QStringList, impasses);
    const IndexLexique index = IndexDe(lexique);
    QCOMPARE(
        CroisementsGrille(index, int(grille.size()), int(grille.first().size()), Cases(grille)).impasses(),
        impasses);
}

void TestCroisements::leRemplissageNommeLaCaseMorte()
{
    // La ligne 2 et la colonne 2 ont chacune leurs mots ; c'est leur case commune qui n'en a pas.
    const IndexLexique index = IndexDe(PetitLexique);
    const ResultatRemplissage r = Remplir(index, 2, 3, Cases(PetiteGrille));
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
    QCOMPARE(r.raison,
             QStringLiteral(
                 "la case 2-2 : la colonne 2 (?\?) et la ligne 2 (I?\?) n'ont aucune lettre en commun"));
}

QTEST_MAIN(TestCroisements)
#include "test_croisements.moc"
