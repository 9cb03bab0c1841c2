// La grille de secours : gardée pendant qu'on travaille, ôtée quand elle n'a plus lieu d'être, proposée au
// lancement qui suit un arrêt brutal.
#include "fichiersessai.h"
#include "grilleessai.h"
#include "noyau/secours.h"

#include <QDir>
#include <QFile>
#include <QUndoStack>

namespace {
QStringList FichiersDeSecours()
{
    return QDir(DossierDeSecours()).entryList({QStringLiteral("secours-*.qdo")}, QDir::Files);
}

QByteArray SeulSecours()
{
    const QStringList fichiers = FichiersDeSecours();
    return fichiers.size() == 1 ? Lire(DossierDeSecours() + QLatin1Char('/') + fichiers.first())
                                : QByteArray();
}

// Ce qu'un quadri tué laisse : une grille de secours sans personne pour tenir son verrou.
void LaisserUneGrille(const DocumentGrille &document, const QString &nomDocument)
{
    QString raison;
    Secours vivant;
    QVERIFY2(vivant.ecrire(document, nomDocument, QDateTime(QDate(2026, 12, 21), QTime(7, 30, 5)), raison),
             qPrintable(raison));
    QVERIFY(QFile::copy(vivant.chemin(), DossierDeSecours() + QStringLiteral("/secours-laissee.qdo")));
}

DocumentGrille DeuxSurDeux(const QString &cases)
{
    DocumentGrille d{ReglagesDUneGrilleNouvelle(2, 2), cases, {QStringLiteral("Une définition"), {}}, {}};
    return d;
}
} // namespace

class TestSecours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QUADRI_INTERVALLE_SECOURS_MS", "40"); }
    void init() { QDir(DossierDeSecours()).removeRecursively(); }
    void gardeeTantQueNonEnregistree();
    void sensSeulsRienAGarder_data();
    void sensSeulsRienAGarder();
    void proposeeAuLancement_data();
    void proposeeAuLancement();
    void illisibleGardeeAPart();
};

void TestSecours::gardeeTantQueNonEnregistree()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 3);
    QTest::qWait(150);
    QVERIFY(FichiersDeSecours().isEmpty()); // une grille neuve n'a rien à garder
    g.taper("AB");
    QTRY_VERIFY(SeulSecours().contains("\r\nA,B, , , , \r\n"));
    QVERIFY(SeulSecours().contains("\r\nSecoursDocument=\r\nSecoursHeure=20"));
    // Son quadri tourne : personne d'autre ne la propose.
    QVERIFY(GrillesLaissees().empty());
    // La définition en train de s'écrire y est, sans sortir de l'écriture.
    g.f->MenuDefinitionLigne()->trigger();
    QTest::keyClicks(g.f->Panneau()->editeur(), "en cours");
    QTRY_VERIFY(SeulSecours().contains("\r\nDefH1=en cours\r\n"));
    QVERIFY(g.f->Panneau()->enEdition());
    QTest::keyClick(g.f->Panneau()->editeur(), Qt::Key_Return);
    // Enregistrée, la grille n'a plus de secours ; modifiée de nouveau, si, avec son document.
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("g.qdo"));
    g.touche(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(FichiersDeSecours().isEmpty());
    g.taper("C");
    QTRY_VERIFY(SeulSecours().contains(("SecoursDocument=" + dossier.filePath("g.qdo")).toUtf8()));
    // Revenue par Annuler à l'état enregistré : plus rien à garder.
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(FichiersDeSecours().isEmpty());
    // Une fermeture normale l'ôte aussi, même quand on renonce à enregistrer.
    g.taper("D");
    QTRY_COMPARE(FichiersDeSecours().size(), 1);
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    QVERIFY(g.f->close());
    QVERIFY(FichiersDeSecours().isEmpty());
}

void TestSecours::sensSeulsRienAGarder_data()
{
    QTest::addColumn<bool>("enregistree"); // « AB » tapé et enregistré d'abord
    QTest::addColumn<QList<int>>("touches");
    QTest::addColumn<bool>("aGarder");
    QTest::newRow("flèches sur une case vide") << false << QList<int>{Qt::Key_Down, Qt::Key_Left} << false;
    QTest::newRow("flèche sur les lettres d'un document, puis Tab")
        << true << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab} << false;
    QTest::newRow("une lettre, elle, est à garder") << false << QList<int>{Qt::Key_Down, Qt::Key_X} << true;
}

// Aucun document ne garde les sens d'écriture : les tourner n'écrit pas de grille de secours et ne fait pas
// poser la question des modifications à la fermeture.
void TestSecours::sensSeulsRienAGarder()
{
    QFETCH(bool, enregistree);
    QFETCH(QList<int>, touches);
    QFETCH(bool, aGarder);
    QTemporaryDir dossier;
    GrilleEssai g(3, 3);
    if (enregistree) {
        g.taper("AB");
        g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("g.qdo"));
        g.f->MenuEnregistrer()->trigger();
        QVERIFY(!g.f->Modifications());
        g.cliquer(0);
    }
    for (const int touche : touches)
        g.touche(Qt::Key(touche));
    QVERIFY(g.f->Grille().sensActif() != flDroite); // le sens a bien tourné
    QCOMPARE(g.f->Modifications(), aGarder);
    if (aGarder)
        QTRY_COMPARE(FichiersDeSecours().size(), 1);
    QTest::qWait(200); // cinq intervalles de la grille de secours
    QCOMPARE(FichiersDeSecours().size(), aGarder ? 1 : 0);
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Annuler);
    QCOMPARE(g.f->close(), !aGarder);
    QCOMPARE(g.dialogues.questions.size(), aGarder ? 1 : 0);
}

void TestSecours::proposeeAuLancement_data()
{
    QTest::addColumn<bool>("recuperer");
    QTest::addColumn<QString>("nomDocument");
    QTest::newRow("récupérer une grille enregistrée") << true << "/un/dossier/cassetete.qdo";
    QTest::newRow("récupérer une grille jamais enregistrée") << true << "";
    QTest::newRow("abandonner") << false << "/un/dossier/cassetete.qdo";
}

void TestSecours::proposeeAuLancement()
{
    QFETCH(bool, recuperer);
    QFETCH(QString, nomDocument);
    LaisserUneGrille(DeuxSurDeux(QStringLiteral("QU.I")), nomDocument);
    QCOMPARE(FichiersDeSecours(), QStringList{QStringLiteral("secours-laissee.qdo")});

    DialoguesScriptes dialogues;
    dialogues.reponses.enqueue(recuperer ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(dialogues.questions.size(), 1);
    const QString question = dialogues.questions.first();
    QVERIFY2(question.startsWith(QStringLiteral("Récupération|Quadri s'est arrêté sans avoir été fermé. ")),
             qPrintable(question));
    QVERIFY(question.contains(nomDocument.isEmpty() ? QStringLiteral("Une grille jamais enregistrée")
                                                    : QStringLiteral("La grille « cassetete.qdo »")));
    QVERIFY(question.contains(QStringLiteral("le 21 décembre 2026 à 07:30:05")));
    QVERIFY(question.endsWith(QStringLiteral("|Récupérer/Abandonner")));
    QVERIFY(!FichiersDeSecours().contains(QStringLiteral("secours-laissee.qdo")));
    if (!recuperer) {
        QVERIFY(!f.TableauCree());
        QVERIFY(FichiersDeSecours().isEmpty());
        return;
    }
    QVERIFY(f.TableauCree());
    QCOMPARE(f.DocumentAffiche().cases, QStringLiteral("QU.I"));
    QCOMPARE(f.DefinitionsH().first(), QStringLiteral("Une définition"));
    QCOMPARE(f.NomFichier(), nomDocument);
    QCOMPARE(f.windowTitle(),
             nomDocument.isEmpty() ? QStringLiteral("Grille") : QStringLiteral("Grille cassetete"));
    // Récupérée, elle n'est enregistrée nulle part tant qu'on ne l'enregistre pas, même après Annuler.
    QVERIFY(f.Modifications());
    QVERIFY(!EcrireDocument(f.DocumentAffiche()).contains("Secours"));
    // Ce quadri-ci la garde désormais, sous son propre nom.
    QCOMPARE(FichiersDeSecours().size(), 1);
    QVERIFY(SeulSecours().contains("\r\nQ,U,.,I\r\n"));
    dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    QVERIFY(f.close());
}

void TestSecours::illisibleGardeeAPart()
{
    QVERIFY(QDir().mkpath(DossierDeSecours()));
    Ecrire(DossierDeSecours() + QStringLiteral("/secours-abimee.qdo"), "pas une grille\r\n");
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(dialogues.erreurs.size(), 1);
    QVERIFY2(dialogues.erreurs.first().contains(QStringLiteral("Une grille de secours ne se relit pas")),
             qPrintable(dialogues.erreurs.first()));
    QVERIFY(dialogues.questions.isEmpty());
    QVERIFY(QFile::exists(DossierDeSecours() + QStringLiteral("/secours-abimee.qdo.illisible")));
    QVERIFY(FichiersDeSecours().isEmpty());
}

QTEST_MAIN(TestSecours)
#include "test_secours.moc"
