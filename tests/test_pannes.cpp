// Pannes du disque pendant les écritures du lexique : un disque plein (fichiers limités en taille) ne
// perd rien, et l'échec est dit.
#include "disqueplein.h"
#include "fichierlexique.h"
#include "fichiersessai.h"
#include "noyau/fusion.h"
#include "verroutenu.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Une écriture courte (disque plein) laisse QFile sans erreur : la raison montrée est « Unknown error ».
const QByteArray Entete = "--- 20/12/2026, 21:05 ---";

// Un lexique trié de « n » lignes de huit lettres.
QByteArray GrandLexique(int n)
{
    QByteArray s;
    for (int i = 0; i < n; ++i) {
        QByteArray mot(8, 'A');
        for (int k = 7, v = i; k >= 0; --k, v /= 26)
            mot[k] = char('A' + v % 26);
        s += "8\t" + mot + "\r\n";
    }
    return s;
}

} // namespace

class TestPannes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void disquePleinPendantLeNouveauLexique();
    void disquePleinPendantLeJournal();
    void disquePleinPendantLeRetour();
    void disquePleinPourRemplacerFichier();

private:
    std::unique_ptr<QTemporaryDir> dossier;
    QString chemin() const { return dossier->path() + QLatin1Char('/'); }
};

void TestPannes::init()
{
#ifndef Q_OS_UNIX
    QSKIP("la limite de taille des fichiers est propre à POSIX");
#endif
    dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier->isValid());
}

void TestPannes::disquePleinPendantLeNouveauLexique()
{
#ifdef Q_OS_UNIX
    // Le nouveau lexique dépasse la limite : l'ancien et le journal ne bougent pas.
    const QByteArray lexique = GrandLexique(20000); // 240 000 octets
    const QByteArray journal = Entete + "\r\n2\tOR\r\n";
    Ecrire(CheminLexique(chemin()), lexique);
    Ecrire(CheminJournal(chemin()), journal);
    std::vector<QByteArray> lignes{"9\tABCDEFGHI", "1\tA"};
    ResultatFusion r;
    {
        DisqueLimite limite(64 * 1024);
        r = Fusionner(VerrouTenu(chemin()), lignes, "--- 21/12/2026, 08:00 ---");
    }
    qInfo("message : %s", qPrintable(r.erreur));
    QVERIFY(!r.erreur.isEmpty());
    QVERIFY(!r.erreur.contains(QStringLiteral("Unknown error")));
    QVERIFY(r.erreur.contains(QStringLiteral("MotsCroisés.tmp")));
    QVERIFY(r.ajoutees.empty());
    QVERIFY(Lire(CheminLexique(chemin())) == lexique);
    QCOMPARE(Lire(CheminJournal(chemin())), journal);
    QVERIFY(!QFile::exists(CheminTemporaire(chemin())));
#endif
}

void TestPannes::disquePleinPendantLeJournal()
{
#ifdef Q_OS_UNIX
    // Le nouveau lexique tient, le journal déjà au bord de la limite ne reçoit pas son bloc : rien ne change.
    const QByteArray lexique = "5\tCHATS\r\n4\tCHAT\r\n3\tRUE\r\n";
    QByteArray journal = Entete + "\r\n" + GrandLexique(6000); // 72 000 octets
    Ecrire(CheminLexique(chemin()), lexique);
    Ecrire(CheminJournal(chemin()), journal);
    std::vector<QByteArray> lignes{"5\tJETER", "3\tRUT"};
    ResultatFusion r;
    {
        DisqueLimite limite(journal.size() + 10);
        r = Fusionner(VerrouTenu(chemin()), lignes, "--- 21/12/2026, 08:00 ---");
    }
    qInfo("message : %s", qPrintable(r.erreur));
    QVERIFY(!r.erreur.isEmpty());
    QVERIFY(!r.erreur.contains(QStringLiteral("Unknown error")));
    QVERIFY(r.erreur.contains(QStringLiteral("journal")));
    QVERIFY(r.ajoutees.empty());
    QCOMPARE(Lire(CheminLexique(chemin())), lexique);
    QVERIFY(Lire(CheminJournal(chemin())) == journal);
    QVERIFY(!QFile::exists(CheminTemporaire(chemin())));
#endif
}

void TestPannes::disquePleinPendantLeRetour()
{
#ifdef Q_OS_UNIX
    // Le lexique sans le bloc ne peut pas être écrit : lexique et journal restent tels quels.
    QByteArray lexique = GrandLexique(20000);
    lexique += "1\tZ\r\n";
    const QByteArray journal = Entete + "\r\n1\tZ\r\n";
    Ecrire(CheminLexique(chemin()), lexique);
    Ecrire(CheminJournal(chemin()), journal);
    ResultatRetour r;
    {
        DisqueLimite limite(64 * 1024);
        r = Revenir(VerrouTenu(chemin()), {"1\tZ"}, Entete);
    }
    qInfo("erreur : %s ; message : %s", qPrintable(r.erreur), qPrintable(r.message));
    QVERIFY(!r.erreur.isEmpty());
    QVERIFY(!r.erreur.contains(QStringLiteral("Unknown error")));
    QVERIFY(Lire(CheminLexique(chemin())) == lexique);
    QCOMPARE(Lire(CheminJournal(chemin())), journal);
    QVERIFY(!QFile::exists(CheminTemporaire(chemin())));
#endif
}

void TestPannes::disquePleinPourRemplacerFichier()
{
#ifdef Q_OS_UNIX
    // La cible garde son contenu ; le temporaire à moitié écrit disparaît.
    const QString cible = chemin() + QStringLiteral("cible.txt");
    const QString temporaire = chemin() + QStringLiteral("cible.tmp");
    Ecrire(cible, "ancien\r\n");
    QString raison;
    {
        DisqueLimite limite(4096);
        raison = RemplacerFichier(cible, temporaire, [](QIODevice &sortie) {
            const QByteArray bloc(1000, 'x');
            bool ok = true;
            for (int i = 0; i < 10; ++i)
                ok = sortie.write(bloc) == bloc.size() && ok;
            return ok;
        });
    }
    qInfo("raison : %s", qPrintable(raison));
    QVERIFY(!raison.isEmpty());
    QVERIFY(!raison.contains(QStringLiteral("Unknown error")));
    QCOMPARE(Lire(cible), QByteArray("ancien\r\n"));
    QVERIFY(!QFile::exists(temporaire));
#endif
}

QTEST_APPLESS_MAIN(TestPannes)
#include "test_pannes.moc"
