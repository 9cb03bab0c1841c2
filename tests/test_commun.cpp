#include "application.h"
#include "dialoguesscriptes.h"
#include "dossiers.h"
#include "erreurs.h"

#include <QTest>
#include <QTimer>

class TestCommun : public QObject {
    Q_OBJECT
public:
    explicit TestCommun(DialoguesScriptes &dialogues)
        : dialogues_(dialogues)
    {
    }

private slots:
    void separateurFinal_data();
    void separateurFinal();
    void exceptionRapporteeEtProgrammeContinue();

private:
    DialoguesScriptes &dialogues_;
};

void TestCommun::separateurFinal_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("sans séparateur") << "/var/lib/quadri"
                                     << "/var/lib/quadri/";
    QTest::newRow("avec séparateur") << "/var/lib/quadri/"
                                     << "/var/lib/quadri/";
    QTest::newRow("racine") << "/"
                            << "/";
}

void TestCommun::separateurFinal()
{
    QFETCH(QString, dossier);
    QFETCH(QString, attendu);
    QCOMPARE(AvecSeparateurFinal(dossier), attendu);
}

void TestCommun::exceptionRapporteeEtProgrammeContinue()
{
    dialogues_.erreurs.clear();
    QTimer::singleShot(0, [] {
        throw ErreurFichier(QStringLiteral("/tmp/grille.qdo"), QStringLiteral("Permission non accordée"));
    });
    QTRY_COMPARE(dialogues_.erreurs.size(), 1);
    QCOMPARE(dialogues_.erreurs.first(),
             QStringLiteral("Fichier « /tmp/grille.qdo » :\nPermission non accordée"));

    // La boucle d'événements tourne toujours.
    bool encoreVivant = false;
    QTimer::singleShot(0, [&] { encoreVivant = true; });
    QTRY_VERIFY(encoreVivant);
}

int main(int argc, char *argv[])
{
    DialoguesScriptes dialogues;
    Application application(argc, argv, dialogues);
    TestCommun test(dialogues);
    return QTest::qExec(&test, argc, argv);
}

#include "test_commun.moc"
