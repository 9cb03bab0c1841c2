#include "noyau/conjugaison.h"
#include "noyau/tableconjugaison.h"

#include <QTest>

// Chaque verbe sur le modèle tapé : accepté, ou refusé avec le modèle qui le conjugue juste, ou refusé sans
// numéro quand sa fin ne désigne aucun modèle. Les formes attendues (présent je et nous, futur je,
// participe passé) sont celles d'une grammaire ; le modèle accepté ou conseillé doit les générer.
class TestFamillesVerbales : public QObject {
    Q_OBJECT
private slots:
    void verbeSurLeModeleTape_data();
    void verbeSurLeModeleTape();
    void noteQuandLesLignesSontLesMemes_data();
    void noteQuandLesLignesSontLesMemes();
    void sEnAller();
    void sursoir();
    void raire();
};

namespace {
const int Accepte = -1;
const int SansNumero = 0;

QString Verbe(int modele)
{
    return QString::fromUtf8(VerbeDuModele[std::size_t(modele - PremierModele)]);
}
} // namespace

void TestFamillesVerbales::verbeSurLeModeleTape_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<int>("conseil"); // Accepte, SansNumero, ou le modèle nommé
    QTest::addColumn<QByteArrayList>("formes");
    QTest::addColumn<QString>("extrait"); // ce que dit un refus sans numéro
    const auto accepte = [](const char *saisie, const QByteArrayList &formes) {
        QTest::addRow("%s accepté", saisie) << QString::fromUtf8(saisie) << Accepte << formes << QString();
    };
    const auto renvoye = [](const char *saisie, int modele, const QByteArrayList &formes) {
        QTest::addRow("%s vers %d", saisie, modele)
            << QString::fromUtf8(saisie) << modele << formes << QString();
    };
    const auto sansNumero = [](const char *saisie, const char *extrait) {
        QTest::addRow("%s sans numéro", saisie)
            << QString::fromUtf8(saisie) << SansNumero << QByteArrayList() << QString::fromUtf8(extrait);
    };
    // Les verbes justes refusés jusqu'ici.
    accepte("appauvrir/21", {"APPAUVRIS", "APPAUVRISSONS", "APPAUVRIRAI", "APPAUVRI"});
    accepte("jogger/3", {"JOGGE", "JOGGONS", "JOGGERAI", "JOGGE"});
    accepte("décroître/74", {"DECROIS", "DECROISSONS", "DECROITRAI", "DECRU"});
    accepte("décroître/73", {"DECROIS", "DECROISSONS", "DECROITRAI", "DECRU"});
    accepte("raire/92", {"RAIS", "RAYONS", "RAIRAI", "RAIT"});
    // -eler et -eter : la liste de chaque modèle.
    accepte("appeler/16", {"APPELLE", "APPELONS", "APPELLERAI", "APPELE"});
    accepte("rappeler/16", {"RAPPELLE", "RAPPELONS", "RAPPELLERAI", "RAPPELE"});
    accepte("étiqueter/16", {"ETIQUETTE", "ETIQUETONS", "ETIQUETTERAI", "ETIQUETE"});
    accepte("feuilleter/16", {"FEUILLETTE", "FEUILLETONS", "FEUILLETTERAI", "FEUILLETE"});
    accepte("geler/17", {"GELE", "GELONS", "GELERAI", "GELE"});
    accepte("harceler/17", {"HARCELE", "HARCELONS", "HARCELERAI", "HARCELE"});
    accepte("fureter/17", {"FURETE", "FURETONS", "FURETERAI", "FURETE"});
    accepte("haleter/17", {"HALETE", "HALETONS", "HALETERAI", "HALETE"});
    accepte("corseter/17", {"CORSETE", "CORSETONS", "CORSETERAI", "CORSETE"});
    accepte("crocheter/17", {"CROCHETE", "CROCHETONS", "CROCHETERAI", "CROCHETE"});
    renvoye("geler/16", 17, {"GELE", "GELONS", "GELERAI", "GELE"});
    renvoye("celer/16", 17, {"CELE", "CELONS", "CELERAI", "CELE"});
    renvoye("racheter/16", 17, {"RACHETE", "RACHETONS", "RACHETERAI", "RACHETE"});
    renvoye("fureter/16", 17, {"FURETE", "FURETONS", "FURETERAI", "FURETE"});
    // Les accents ôtés, chanter écrit les mêmes lignes qu'acheter : rien de faux n'entre.
    accepte("modeler/3", {"MODELE", "MODELONS", "MODELERAI", "MODELE"});
    accepte("grumeler/3", {"GRUMELE", "GRUMELONS", "GRUMELERAI", "GRUMELE"});
    renvoye("modeler/10", 17, {"MODELE", "MODELONS", "MODELERAI", "MODELE"});
    renvoye("appeler/17", 16, {"APPELLE", "APPELONS", "APPELLERAI", "APPELE"});
    renvoye("appeler/3", 16, {"APPELLE", "APPELONS", "APPELLERAI", "APPELE"});
    renvoye("rejeter/17", 16, {"REJETTE", "REJETONS", "REJETTERAI", "REJETE"});
    // Ni liste ni accent qui tranche : les deux modèles, sans numéro unique.
    sansNumero("grumeler/10", "les deux modèles existent pour -eler : 16 (appeler) ou 17 (geler)");
    sansNumero("pailleter/10", "les deux modèles existent pour -eter : 16 (jeter) ou 17 (acheter)");
    // -éter, -êter, -éler ne sont pas -eter, -eler : plus de renvoi à jeter.
    accepte("arrêter/3", {"ARRETE", "ARRETONS", "ARRETERAI", "ARRETE"});
    accepte("apprêter/3", {"APPRETE", "APPRETONS", "APPRETERAI", "APPRETE"});
    accepte("compléter/11", {"COMPLETE", "COMPLETONS", "COMPLETERAI", "COMPLETE"});
    accepte("révéler/11", {"REVELE", "REVELONS", "REVELERAI", "REVELE"});
    accepte("héler/11", {"HELE", "HELONS", "HELERAI", "HELE"});
    accepte("accréter/11", {"ACCRETE", "ACCRETONS", "ACCRETERAI", "ACCRETE"});
    sansNumero("arrêter/16", "ne vaut que pour les verbes en -eler, -eter");
    sansNumero("apprêter/16", "ne vaut que pour les verbes en -eler, -eter");
    sansNumero("compléter/16", "ne vaut que pour les verbes en -eler, -eter");
    sansNumero("accréter/16", "ne vaut que pour les verbes en -eler, -eter");
    sansNumero("révéler/16", "ne vaut que pour les verbes en -eler, -eter");
    sansNumero("héler/17", "ne vaut que pour les verbes en -eler, -eter");
    sansNumero("compléter/13", "ne vaut que pour les verbes en -écer");
    // Les verbes du 2e groupe qui finissent comme un verbe du 3e.
    accepte("assortir/21", {"ASSORTIS", "ASSORTISSONS", "ASSORTIRAI", "ASSORTI"});
    accepte("répartir/21", {"REPARTIS", "REPARTISSONS", "REPARTIRAI", "REPARTI"});
    accepte("jaillir/21", {"JAILLIS", "JAILLISSONS", "JAILLIRAI", "JAILLI"});
    renvoye("appauvrir/23", 21, {"APPAUVRIS", "APPAUVRISSONS", "APPAUVRIRAI", "APPAUVRI"});
    renvoye("assortir/26", 21, {"ASSORTIS", "ASSORTISSONS", "ASSORTIRAI", "ASSORTI"});
    renvoye("assortir/31", 21, {"ASSORTIS", "ASSORTISSONS", "ASSORTIRAI", "ASSORTI"});
    renvoye("répartir/26", 21, {"REPARTIS", "REPARTISSONS", "REPARTIRAI", "REPARTI"});
    renvoye("jaillir/35", 21, {"JAILLIS", "JAILLISSONS", "JAILLIRAI", "JAILLI"});
    renvoye("jogger/10", 3, {"JOGGE", "JOGGONS", "JOGGERAI", "JOGGE"});
    renvoye("décroître/59", 74, {"DECROIS", "DECROISSONS", "DECROITRAI", "DECRU"});
    // Une fin partagée avec le 2e groupe ne désigne aucun modèle.
    sansNumero("départir/23", "les verbes en -partir ne se conjuguent pas tous de même");
    sansNumero("ressortir/29", "les verbes en -sortir ne se conjuguent pas tous de même");
    renvoye("rejaillir/37", 21, {"REJAILLIS", "REJAILLISSONS", "REJAILLIRAI", "REJAILLI"});
    // Ce qui restait juste le reste : repartir (partir de nouveau) n'est pas répartir.
    accepte("repartir/31", {"REPARS", "REPARTONS", "REPARTIRAI", "REPARTI"});
    accepte("assaillir/35", {"ASSAILLE", "ASSAILLONS", "ASSAILLIRAI", "ASSAILLI"});
    accepte("protéger/15", {"PROTEGE", "PROTEGEONS", "PROTEGERAI", "PROTEGE"});
    renvoye("protéger/11", 15, {"PROTEGE", "PROTEGEONS", "PROTEGERAI", "PROTEGE"});
    sansNumero("ravoir/48", "ne s'emploie qu'à l'infinitif");
}

void TestFamillesVerbales::verbeSurLeModeleTape()
{
    QFETCH(QString, saisie);
    QFETCH(int, conseil);
    QFETCH(QByteArrayList, formes);
    QFETCH(QString, extrait);
    const QString verbe = saisie.section('/', 0, 0);
    const ResultatAjout r = AnalyserAjout(saisie);
    int modele = saisie.section('/', 1).toInt();
    if (conseil == Accepte) {
        QVERIFY2(r.message.isEmpty() && !r.lignes.isEmpty(), qPrintable(r.message));
    } else if (conseil == SansNumero) {
        QVERIFY(r.lignes.isEmpty());
        QVERIFY2(r.message.contains(extrait), qPrintable(r.message));
        // Aucun modèle conseillé.
        QVERIFY2(!r.message.contains(QStringLiteral("se conjugue comme")), qPrintable(r.message));
        return;
    } else {
        QVERIFY(r.lignes.isEmpty());
        QCOMPARE(r.message, QStringLiteral("« %1 » se conjugue comme « %2 » : modèle %3.")
                                .arg(verbe, Verbe(conseil))
                                .arg(conseil));
        modele = conseil;
    }
    // Le modèle accepté ou conseillé donne les formes de la grammaire, et les ajoute.
    static const int cellules[] = {1, 4, 19, 47};
    QCOMPARE(formes.size(), int(std::size(cellules)));
    const ResultatAjout surLeModele = AnalyserAjout(verbe + '/' + QString::number(modele));
    QVERIFY2(surLeModele.message.isEmpty(), qPrintable(surLeModele.message));
    for (int i = 0; i < formes.size(); ++i) {
        QCOMPARE(FormeNormalisee(verbe, modele, cellules[i]), formes.at(i));
        QVERIFY(surLeModele.lignes.contains(QString::number(formes.at(i).size()) + '\t' +
                                            QString::fromLatin1(formes.at(i))));
    }
}

void TestFamillesVerbales::noteQuandLesLignesSontLesMemes_data()
{
    // Accepté hors de son modèle parce que les lignes du lexique sont les mêmes : une note le dit, et les
    // lignes sont bien celles du modèle juste.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<int>("juste"); // 0 : pas de note
    QTest::addColumn<QString>("note");
    QTest::newRow("geler/3") << "geler/3" << 17 << "« geler » se conjugue comme « acheter » (modèle 17)";
    QTest::newRow("modeler/5") << "modeler/5" << 17
                               << "« modeler » se conjugue comme « acheter » (modèle 17)";
    QTest::newRow("appauvrir/22") << "appauvrir/22" << 21
                                  << "« appauvrir » se conjugue comme « finir » (modèle 21)";
    QTest::newRow("grumeler/3") << "grumeler/3" << 17
                                << "les deux modèles existent pour -eler : 16 (appeler) ou 17 (geler)";
    QTest::newRow("geler/17") << "geler/17" << 0 << QString();
    QTest::newRow("appeler/16") << "appeler/16" << 0 << QString();
    QTest::newRow("grumeler/16") << "grumeler/16" << 0 << QString();
    QTest::newRow("chanter/3") << "chanter/3" << 0 << QString();
    QTest::newRow("décroître/73") << "décroître/73" << 0 << QString();
}

void TestFamillesVerbales::noteQuandLesLignesSontLesMemes()
{
    QFETCH(QString, saisie);
    QFETCH(int, juste);
    QFETCH(QString, note);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    if (juste == 0) {
        QVERIFY2(r.remarque.isEmpty(), qPrintable(r.remarque));
        return;
    }
    QVERIFY2(r.remarque.contains(note), qPrintable(r.remarque));
    QStringList lignes = r.lignes,
                attendues = AnalyserAjout(saisie.section('/', 0, 0) + '/' + QString::number(juste)).lignes;
    lignes.sort();
    lignes.removeDuplicates();
    attendues.sort();
    attendues.removeDuplicates();
    QCOMPARE(lignes, attendues);
}

void TestFamillesVerbales::sEnAller()
{
    for (const QString &saisie : {QStringLiteral("s'en aller/20"), QStringLiteral("s\u2019en aller/20")}) {
        const ResultatAjout r = AnalyserAjout(saisie);
        QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
        QCOMPARE(r.lignes, AnalyserAjout(QStringLiteral("aller/20")).lignes);
        QVERIFY2(!r.remarque.contains(QStringLiteral("enaller")), qPrintable(r.remarque));
        QVERIFY2(r.remarque.contains(QStringLiteral("« aller »")), qPrintable(r.remarque));
    }
    // « s'enfuir » n'a que le pronom « s' ».
    QCOMPARE(AnalyserAjout(QStringLiteral("s'enfuir/24")).lignes,
             AnalyserAjout(QStringLiteral("enfuir/24")).lignes);
}

void TestFamillesVerbales::sursoir()
{
    // Les deux graphies de l'infinitif entrent, une fois chacune, avec les formes de surseoir.
    for (const QString &saisie : {QStringLiteral("surseoir/52"), QStringLiteral("sursoir/52")}) {
        const QStringList lignes = AnalyserAjout(saisie).lignes;
        QCOMPARE(lignes.count(QStringLiteral("8\tSURSEOIR")), 1);
        QCOMPARE(lignes.count(QStringLiteral("7\tSURSOIR")), 1);
        QVERIFY(lignes.contains(QStringLiteral("7\tSURSOIS")));
        QVERIFY(lignes.contains(QStringLiteral("10\tSURSEOIRAI")));
    }
}

void TestFamillesVerbales::raire()
{
    // Raire (bramer) se conjugue comme extraire : sans passé simple ni subjonctif imparfait.
    const QStringList lignes = AnalyserAjout(QStringLiteral("raire/92")).lignes;
    QCOMPARE(lignes.first(), QStringLiteral("5\tRAIRE"));
    for (const char *forme : {"RAIT", "RAIENT", "RAYAIT", "RAIRA", "RAIE", "RAYANT", "RAITE"})
        QVERIFY2(lignes.contains(QString::number(qstrlen(forme)) + '\t' + QString::fromLatin1(forme)), forme);
    QCOMPARE(lignes.size(), AnalyserAjout(QStringLiteral("extraire/92")).lignes.size());
}

QTEST_APPLESS_MAIN(TestFamillesVerbales)
#include "test_famillesverbales.moc"
