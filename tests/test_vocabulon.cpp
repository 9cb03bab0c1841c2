#include "dialoguesscriptes.h"
#include "dossiers.h"
#include "feuilletravail.h"

#include <QTest>

class TestVocabulon : public QObject {
    Q_OBJECT
private slots:
    void fenetreEtDossierCommun();
};

void TestVocabulon::fenetreEtDossierCommun()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues);
    QCOMPARE(f.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(f.size(), QSize(685, 628));
    // Le même dossier que l'éditeur de grilles : le même lexique.
    QCOMPARE(f.DossierCommun, GetCommonPath());
    QCOMPARE(f.DossierCommun, AvecSeparateurFinal(qEnvironmentVariable(VariableDossierCommun)));
    QVERIFY(dialogues.erreurs.isEmpty());
}

QTEST_MAIN(TestVocabulon)
#include "test_vocabulon.moc"
