#include "noyau/conjugaison.h"

#include <QTest>

class TestConjugaison : public QObject {
    Q_OBJECT
private slots:
    void jeter();
    void ceder();
    void assoirEtSaSecondeConjugaison();
    void mourir();
    void motsSimples_data();
    void motsSimples();
    void messages_data();
    void messages();
    void verbeQuiNeVaPasAuModele_data();
    void verbeQuiNeVaPasAuModele();
    void particularites();
};

void TestConjugaison::jeter()
{
    const ResultatAjout r = AnalyserAjout(QStringLiteral("jeter/16"));
    QVERIFY(r.message.isEmpty());
    QCOMPARE(r.lignes.mid(0, 7), (QStringList{"5\tJETER", "5\tJETTE", "6\tJETTES", "5\tJETTE", "6\tJETONS",
                                              "5\tJETEZ", "7\tJETTENT"}));
    QCOMPARE(r.lignes.last(), QStringLiteral("6\tJETEES"));
    QCOMPARE(r.lignes.size(), 51);
    // Les espaces autour de la barre s'en vont d'abord.
    QCOMPARE(AnalyserAjout(QStringLiteral(" jeter / 16 ")).lignes, r.lignes);
}

void TestConjugaison::ceder()
{
    const ResultatAjout r = AnalyserAjout(QStringLiteral("céder/11"));
    QCOMPARE(r.lignes.mid(0, 2), (QStringList{"5\tCEDER", "4\tCEDE"}));
    QCOMPARE(FormeNormalisee(QStringLiteral("accréter"), 11, 1), QByteArray("ACCRETE"));
    QCOMPARE(FormeNormalisee(QStringLiteral("accréter"), 11, 19), QByteArray("ACCRETERAI"));
}

void TestConjugaison::assoirEtSaSecondeConjugaison()
{
    const ResultatAjout r = AnalyserAjout(QStringLiteral("assoir/51"));
    QVERIFY(r.message.isEmpty());
    QCOMPARE(r.lignes.mid(0, 5),
             (QStringList{"7\tASSEOIR", "7\tASSIEDS", "7\tASSIEDS", "6\tASSIED", "8\tASSEYONS"}));
    // Le modèle 51 n'a pas de case vide : 51 lignes, puis la seconde conjugaison (96) avec son propre
    // infinitif.
    QCOMPARE(r.lignes.mid(51, 5),
             (QStringList{"6\tASSOIR", "6\tASSOIS", "6\tASSOIS", "6\tASSOIT", "8\tASSOYONS"}));
    // Le 96 n'a ni passé simple, ni subjonctif imparfait, ni participe passé.
    QCOMPARE(r.lignes.size(), 51 + 1 + 50 - 16);
    QCOMPARE(AnalyserAjout(QStringLiteral("asseoir/51")).lignes, r.lignes);
}

void TestConjugaison::mourir()
{
    const ResultatAjout r = AnalyserAjout(QStringLiteral("mourir/30"));
    QCOMPARE(r.lignes.at(1), QStringLiteral("5\tMEURS"));
    QCOMPARE(r.lignes.at(4), QStringLiteral("7\tMOURONS"));
    QCOMPARE(FormeNormalisee(QStringLiteral("mourir"), 30, 47), QByteArray("MORT"));
}

void TestConjugaison::motsSimples_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("trait d'union") << "porte-monnaie"
                                   << "12\tPORTEMONNAIE";
    QTest::newRow("apostrophe") << "aujourd'hui"
                                << "10\tAUJOURDHUI";
    QTest::newRow("apostrophe typographique gardée") << "aujourd\u2019hui"
                                                     << "11\tAUJOURD?HUI";
    QTest::newRow("rien que des séparateurs") << " - ' "
                                              << "0\t";
    QTest::newRow("ligature") << "œuvre"
                              << "6\tOEUVRE";
}

void TestConjugaison::motsSimples()
{
    QFETCH(QString, saisie);
    QFETCH(QString, ligne);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY(r.message.isEmpty());
    QCOMPARE(r.lignes, QStringList{ligne});
}

void TestConjugaison::messages_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("message");
    const QString numerique = QStringLiteral("Le numéro de conjugaison doit être numérique");
    const QString bornes = QStringLiteral("Le numéro de conjugaison doit être compris entre 3 et 95");
    QTest::newRow("jeter/2") << "jeter/2" << bornes;
    QTest::newRow("jeter/96") << "jeter/96" << bornes;
    QTest::newRow("jeter/") << "jeter/" << numerique;
    QTest::newRow("jeter/x") << "jeter/x" << numerique;
    QTest::newRow("a/b/3") << "a/b/3" << numerique;
}

void TestConjugaison::messages()
{
    QFETCH(QString, saisie);
    QFETCH(QString, message);
    const ResultatAjout r = AnalyserAjout(saisie);
    QCOMPARE(r.message, message);
    QVERIFY(r.lignes.isEmpty());
}

void TestConjugaison::verbeQuiNeVaPasAuModele_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::newRow("voyelle absente : chanter/11") << "chanter/11";
    QTest::newRow("plus court que la terminaison") << "r/59";
    QTest::newRow("rien devant la lettre doublée") << "er/16";
}

void TestConjugaison::verbeQuiNeVaPasAuModele()
{
    QFETCH(QString, saisie);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY(r.lignes.isEmpty());
    QVERIFY2(r.message.contains(QStringLiteral("ne se conjugue pas sur le modèle")), qPrintable(r.message));
}

void TestConjugaison::particularites()
{
    // Le modèle 6 écrit son infinitif deux fois, une par conjugaison.
    QCOMPARE(AnalyserAjout(QStringLiteral("payer/6")).lignes.count(QStringLiteral("5\tPAYER")), 2);
    // Cellule vide du modèle 32 : le radical nu, « il vêt ».
    QCOMPARE(AnalyserAjout(QStringLiteral("vêtir/32")).lignes.at(3), QStringLiteral("3\tVET"));
    // Le verbe n'est pas comparé au modèle : le radical se coupe au nombre de lettres.
    QCOMPARE(AnalyserAjout(QStringLiteral("finir/3")).lignes.mid(0, 2), (QStringList{"5\tFINIR", "4\tFINE"}));
    QVERIFY(AnalyserAjout(QString()).lignes.isEmpty());
}

QTEST_APPLESS_MAIN(TestConjugaison)
#include "test_conjugaison.moc"
