#include "fichierlexique.h"
#include "noyau/conjugaison.h"
#include "noyau/fusion.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const QByteArray Lexique = "6\tJETONS\r\n5\tCHATS\r\n5\tJETER\r\n4\tCHAT\r\n4\tRUES\r\n3\tRUE\r\n";
const QByteArray Entete = "--- 20/12/2026, 21:05 ---";

std::vector<QByteArray> Lignes(const QStringList &l)
{
    std::vector<QByteArray> v;
    for (const QString &s : l)
        v.push_back(s.toUtf8());
    return v;
}

// Un dossier commun temporaire, son lexique et son journal.
struct Dossier {
    QTemporaryDir temporaire;
    QString chemin() const { return temporaire.path() + "/"; }
    explicit Dossier(const QByteArray &lexique = Lexique, const QByteArray &journal = QByteArray())
    {
        ecrire(CheminLexique(chemin()), lexique);
        if (!journal.isNull())
            ecrire(CheminJournal(chemin()), journal);
    }
    static void ecrire(const QString &fichier, const QByteArray &contenu)
    {
        QFile f(fichier);
        f.open(QIODevice::WriteOnly);
        f.write(contenu);
    }
    QByteArray lire(const QString &fichier) const
    {
        QFile f(fichier);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }
    QByteArray lexique() const { return lire(CheminLexique(chemin())); }
    QByteArray journal() const { return lire(CheminJournal(chemin())); }
    ResultatFusion fusionner(QStringList lignes, const QByteArray &entete = Entete)
    {
        std::vector<QByteArray> v = Lignes(lignes);
        trier(v);
        return Fusionner(chemin(), v, entete);
    }
};

// Le dossier ne peut plus recevoir de fichier, même pour root (immuable), le temps d'un test.
struct DossierFige {
    QString chemin;
    bool root = false;
    explicit DossierFige(const QString &dossier)
        : chemin(dossier)
    {
#ifdef Q_OS_UNIX
        root = ::geteuid() == 0;
#endif
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), chemin});
        else
            QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~DossierFige()
    {
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), chemin});
        else
            QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};
} // namespace

class TestFusion : public QObject {
    Q_OBJECT
private slots:
    void tri_data();
    void tri();
    void lignesEnAttente();
    void lignesFautives_data();
    void lignesFautives();
    void entete();
    void fusion_data();
    void fusion();
    void jeterSeizeGardeUnJette();
    void deuxFusionsDansLaMemeMinute();
    void lexiqueVide();
    void echecsLaissentToutIntact_data();
    void echecsLaissentToutIntact();
    void temporaireRestantNeGenePas();
    void listeDesFusions();
    void revenir_data();
    void revenir();
    void fusionApresRetourEcritUnNouveauBloc();
};

void TestFusion::tri_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("triees");
    QTest::newRow("JETTE, JETONS, JETER") << QStringList{"5\tJETTE", "6\tJETONS", "5\tJETER"}
                                          << QStringList{"6\tJETONS", "5\tJETER", "5\tJETTE"};
    QTest::newRow("doublons ôtés") << QStringList{"3\tRUE", "3\tRUE", "2\tOR", "3\tRUE"}
                                   << QStringList{"3\tRUE", "2\tOR"};
    QTest::newRow("nombres en nombres")
        << QStringList{"9\tX", "10\tX", "2\tAB"} << QStringList{"10\tX", "9\tX", "2\tAB"};
    QTest::newRow("« ? » avant A") << QStringList{"2\tAB", "2\t?B"} << QStringList{"2\t?B", "2\tAB"};
    QTest::newRow("une seule ligne") << QStringList{"3\tRUE"} << QStringList{"3\tRUE"};
    QTest::newRow("rien") << QStringList{} << QStringList{};
}

void TestFusion::tri()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, triees);
    std::vector<QByteArray> v = Lignes(lignes);
    trier(v);
    QCOMPARE(v, Lignes(triees));
}

void TestFusion::lignesEnAttente()
{
    QCOMPARE(LignesEnAttente(QStringLiteral("3\tRUE\n2\tOR\n")), Lignes({"3\tRUE", "2\tOR"}));
    QCOMPARE(LignesEnAttente(QStringLiteral("3\tRUE\n\n2\tOR")), Lignes({"3\tRUE", "", "2\tOR"}));
    QVERIFY(LignesEnAttente(QString()).empty());
}

void TestFusion::lignesFautives_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("numero");
    QTest::newRow("ligne vide") << QStringList{"3\tRUE", ""} << 2;
    QTest::newRow("sans tabulation") << QStringList{"RUE"} << 1;
    QTest::newRow("nombre absent") << QStringList{"3\tRUE", "2\tOR", "x\tOR"} << 3;
    QTest::newRow("nombre seul") << QStringList{"3"} << 1;
}

void TestFusion::lignesFautives()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, numero);
    const QString erreur = VerifierLignes(Lignes(lignes));
    QVERIFY2(erreur.startsWith(QStringLiteral("Ligne %1 de la liste").arg(numero)), qPrintable(erreur));
    QVERIFY(VerifierLignes(Lignes({"3\tRUE", "0\t"})).isEmpty());
}

void TestFusion::entete()
{
    const QByteArray e = EnteteDuJournal(QDateTime(QDate(2024, 10, 2), QTime(14, 5, 59)));
    // Les séparateurs sont ceux du système : « / » et « : » en français comme dans la locale C.
    const QString langue = QLocale::system().name();
    if (langue == QLatin1String("C") || langue.startsWith(QLatin1String("fr")))
        QCOMPARE(e, QByteArray("--- 02/10/2024, 14:05 ---"));
    QCOMPARE(e.size(), QByteArray("--- 02/10/2024, 14:05 ---").size());
    QVERIFY(e.startsWith("--- 02") && e.endsWith("05 ---") && e.contains("2024, 14"));
}

void TestFusion::fusion_data()
{
    QTest::addColumn<QStringList>("nouvelles");
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QByteArray>("bloc");
    QTest::newRow("tout est déjà là") << QStringList{"4\tCHAT", "3\tRUE"} << Lexique << QByteArray();
    QTest::newRow("plus long que tout : en tête")
        << QStringList{"8\tCHATIERE"} << "8\tCHATIERE\r\n" + Lexique << QByteArray("8\tCHATIERE\r\n");
    QTest::newRow("après la dernière ligne") << QStringList{"3\tRUT"} << Lexique + "3\tRUT\r\n"
                                             << QByteArray("3\tRUT\r\n");
    QTest::newRow("égale à la dernière ligne") << QStringList{"3\tRUE"} << Lexique << QByteArray();
    QTest::newRow("juste avant la dernière ligne")
        << QStringList{"3\tRUA"} << QByteArray(Lexique).replace("3\tRUE", "3\tRUA\r\n3\tRUE")
        << QByteArray("3\tRUA\r\n");
    QTest::newRow("au milieu, triées d'abord")
        << QStringList{"5\tJETTE", "4\tCHAS", "5\tCHATS"}
        << QByteArray(
               "6\tJETONS\r\n5\tCHATS\r\n5\tJETER\r\n5\tJETTE\r\n4\tCHAS\r\n4\tCHAT\r\n4\tRUES\r\n3\tRUE\r\n")
        << QByteArray("5\tJETTE\r\n4\tCHAS\r\n");
}

void TestFusion::fusion()
{
    QFETCH(QStringList, nouvelles);
    QFETCH(QByteArray, lexique);
    QFETCH(QByteArray, bloc);
    Dossier d(Lexique, "--- 01/01/2026, 10:00 ---\r\n2\tOR\r\n");
    const ResultatFusion r = d.fusionner(nouvelles);
    QCOMPARE(r.erreur, QString());
    QCOMPARE(d.lexique(), lexique);
    QCOMPARE(d.journal(), "--- 01/01/2026, 10:00 ---\r\n2\tOR\r\n" + Entete + "\r\n" + bloc);
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::jeterSeizeGardeUnJette()
{
    const ResultatAjout jeter = AnalyserAjout(QStringLiteral("jeter/16"));
    QCOMPARE(jeter.lignes.count(QStringLiteral("5\tJETTE")), 5);
    Dossier d(Lexique);
    const ResultatFusion r = d.fusionner(jeter.lignes);
    QCOMPARE(r.erreur, QString());
    QCOMPARE(d.lexique().count("5\tJETTE\r\n"), 1);
    QCOMPARE(d.journal().count("5\tJETTE\r\n"), 1);
    // JETER et JETONS étaient déjà là : ni réécrits, ni notés.
    QCOMPARE(d.lexique().count("5\tJETER\r\n"), 1);
    QVERIFY(!d.journal().contains("5\tJETER\r\n"));
}

void TestFusion::deuxFusionsDansLaMemeMinute()
{
    Dossier d;
    QCOMPARE(d.fusionner({"3\tRUT"}).erreur, QString());
    QCOMPARE(d.fusionner({"3\tRUA"}).erreur, QString());
    QCOMPARE(d.journal(), Entete + "\r\n3\tRUT\r\n" + Entete + "\r\n3\tRUA\r\n");
}

void TestFusion::lexiqueVide()
{
    Dossier d("");
    QCOMPARE(d.fusionner({"3\tRUE", "4\tCHAT"}).erreur, QString());
    QCOMPARE(d.lexique(), QByteArray("4\tCHAT\r\n3\tRUE\r\n"));
    QCOMPARE(d.journal(), Entete + "\r\n4\tCHAT\r\n3\tRUE\r\n");
}

void TestFusion::echecsLaissentToutIntact_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier en lecture seule") << "fige";
    QTest::newRow("lexique absent") << "absent";
    QTest::newRow("ligne du lexique mal formée") << "mal forme";
}

void TestFusion::echecsLaissentToutIntact()
{
    QFETCH(QString, cas);
    const QByteArray journal = Entete + "\r\n2\tOR\r\n";
    Dossier d(cas == "mal forme" ? QByteArray("5\tCHATS\r\nCHAT\r\n3\tRUE\r\n") : Lexique, journal);
    if (cas == "absent")
        QFile::remove(CheminLexique(d.chemin()));
    const QByteArray avant = d.lexique();
    ResultatFusion r;
    {
        std::unique_ptr<DossierFige> fige;
        if (cas == "fige")
            fige = std::make_unique<DossierFige>(d.temporaire.path());
        r = d.fusionner({"3\tRUT", "8\tCHATIERE"});
    }
    QVERIFY(!r.erreur.isEmpty());
    QVERIFY(r.ajoutees.empty());
    QCOMPARE(d.lexique(), avant);
    QCOMPARE(d.journal(), journal);
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::temporaireRestantNeGenePas()
{
    Dossier d;
    Dossier::ecrire(CheminTemporaire(d.chemin()),
                    "reste d'un échec ancien, bien plus long que le nouveau contenu\r\n");
    QCOMPARE(d.fusionner({"3\tRUT"}).erreur, QString());
    QCOMPARE(d.lexique(), Lexique + "3\tRUT\r\n");
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::listeDesFusions()
{
    const QByteArray journal = "ligne perdue\r\n--- 01/01/2026, 10:00 ---\r\n2\tOR\r\n" + Entete +
                               "\r\n3\tRUT\r\n" + Entete + "\r\n3\tRUA\r\n--- 02/01/2026, 09:00 ---\r\n";
    Dossier d(Lexique, journal);
    QStringList entetes;
    QString erreur;
    QVERIFY(EntetesDuJournal(d.chemin(), entetes, erreur));
    QCOMPARE(entetes,
             (QStringList{"--- 01/01/2026, 10:00 ---", Entete, Entete, "--- 02/01/2026, 09:00 ---"}));
    std::vector<QByteArray> lignes;
    QVERIFY(LignesDuBloc(d.chemin(), Entete, lignes, erreur));
    QCOMPARE(lignes, Lignes({"3\tRUT", "3\tRUA"}));
    QVERIFY(LignesDuBloc(d.chemin(), "--- 02/01/2026, 09:00 ---", lignes, erreur));
    QVERIFY(lignes.empty());

    Dossier sansJournal;
    QVERIFY(!EntetesDuJournal(sansJournal.chemin(), entetes, erreur));
    QVERIFY(erreur.contains(QStringLiteral("MotsCroisés.log")));
}

void TestFusion::revenir_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QByteArray>("lexiqueApres");
    QTest::addColumn<QByteArray>("journalApres");

    const QByteArray autre = "--- 01/01/2026, 10:00 ---\r\n2\tOR\r\n";
    QTest::newRow("un bloc") << Lexique + "3\tRUT\r\n"
                             << autre + Entete + "\r\n3\tRUT\r\n"
                             << QStringList{"3\tRUT"} << Lexique << autre;
    QTest::newRow("bloc vide") << Lexique << autre + Entete + "\r\n" << QStringList{} << Lexique << autre;
    QTest::newRow("deux blocs de la même minute, retirés ensemble")
        << QByteArray("5\tCHATS\r\n4\tCHAT\r\n3\tRUA\r\n3\tRUE\r\n3\tRUT\r\n")
        << Entete + "\r\n3\tRUA\r\n3\tRUT\r\n" + autre + Entete + "\r\n5\tCHATS\r\n"
        << QStringList{"3\tRUA", "3\tRUT", "5\tCHATS"}
        // Un seul passage : CHATS vient avant RUA dans le lexique, il n'est plus rencontré.
        << QByteArray("5\tCHATS\r\n4\tCHAT\r\n3\tRUE\r\n") << autre;
    QTest::newRow("mot retiré à la main : le passage s'arrête")
        << QByteArray("5\tCHATS\r\n4\tCHAT\r\n3\tRUE\r\n")
        << Entete + "\r\n5\tCHATS\r\n4\tCHAS\r\n4\tCHAT\r\n"
        << QStringList{"5\tCHATS", "4\tCHAS", "4\tCHAT"} << QByteArray("4\tCHAT\r\n3\tRUE\r\n")
        << QByteArray();
    QTest::newRow("lignes avant le premier en-tête perdues")
        << Lexique + "3\tRUT\r\n"
        << "bribe\r\n" + autre + Entete + "\r\n3\tRUT\r\n"
        << QStringList{"3\tRUT"} << Lexique << autre;
}

void TestFusion::revenir()
{
    QFETCH(QByteArray, lexique);
    QFETCH(QByteArray, journal);
    QFETCH(QStringList, memo);
    QFETCH(QByteArray, lexiqueApres);
    QFETCH(QByteArray, journalApres);
    Dossier d(lexique, journal);
    const ResultatRetour r = Revenir(d.chemin(), Lignes(memo), Entete);
    QCOMPARE(r.erreur, QString());
    QCOMPARE(r.message, QString());
    QCOMPARE(d.lexique(), lexiqueApres);
    QCOMPARE(d.journal(), journalApres);
    QVERIFY(!QFile::exists(CheminTemporaire(d.chemin())));
}

void TestFusion::fusionApresRetourEcritUnNouveauBloc()
{
    Dossier d;
    const QStringList memo{"3\tRUT", "8\tCHATIERE"};
    QCOMPARE(d.fusionner(memo).erreur, QString());
    std::vector<QByteArray> lignes;
    QString erreur;
    QVERIFY(LignesDuBloc(d.chemin(), Entete, lignes, erreur));
    QCOMPARE(Revenir(d.chemin(), lignes, Entete).erreur, QString());
    QCOMPARE(d.lexique(), Lexique);
    QCOMPARE(d.journal(), QByteArray());
    const QByteArray autreMinute = "--- 20/12/2026, 21:06 ---";
    QCOMPARE(d.fusionner(memo, autreMinute).erreur, QString());
    QCOMPARE(d.journal(), autreMinute + "\r\n8\tCHATIERE\r\n3\tRUT\r\n");

    // Sans lexique, le retour ne touche à rien.
    const QByteArray journal = d.journal();
    QFile::remove(CheminLexique(d.chemin()));
    QVERIFY(!Revenir(d.chemin(), lignes, autreMinute).erreur.isEmpty());
    QCOMPARE(d.journal(), journal);
}

QTEST_APPLESS_MAIN(TestFusion)
#include "test_fusion.moc"
