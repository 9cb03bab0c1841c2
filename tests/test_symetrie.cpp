// Outils › Symétrie des cases noires, dans la vraie fenêtre : la case noire posée ou ôtée à la touche l'est
// aussi chez sa partenaire, d'un seul pas d'Annuler, et le choix se retrouve au lancement suivant.
#include "grilleessai.h"

Q_DECLARE_METATYPE(Symetrie)

namespace {
QList<int> Noires(GrilleEssai &g)
{
    QList<int> noires;
    for (int n = 0; n < int(g.f->tabCase().size()); ++n)
        if (g.c(n).GetFixe())
            noires << n;
    return noires;
}
} // namespace

class TestSymetrie : public QObject {
    Q_OBJECT
private slots:
    void poserEtOter_data();
    void poserEtOter();
    void lettreSurUneNoire();
    void gardeeDUnLancementALautre();
};

void TestSymetrie::poserEtOter_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<Symetrie>("symetrie");
    QTest::addColumn<int>("ligne"); // la case posée, comptée de 0
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QList<int>>("noires");
    const auto c = [](int cols, int l, int k) { return l * cols + k; };
    // La ligne 2, colonne 3 d'une 9 × 9 (comptées de 1) a pour partenaire la ligne 8, colonne 7.
    QTest::newRow("9×9 centrale (2, 3)")
        << 9 << 9 << Symetrie::Centrale << 1 << 2 << QList<int>{c(9, 1, 2), c(9, 7, 6)};
    QTest::newRow("9×9 centrale, centre") << 9 << 9 << Symetrie::Centrale << 4 << 4 << QList<int>{40};
    QTest::newRow("9×9 centrale, coin") << 9 << 9 << Symetrie::Centrale << 0 << 0 << QList<int>{0, 80};
    QTest::newRow("10×10 centrale (5, 4)")
        << 10 << 10 << Symetrie::Centrale << 5 << 4 << QList<int>{c(10, 4, 5), c(10, 5, 4)};
    QTest::newRow("15×10 centrale (3, 2)")
        << 15 << 10 << Symetrie::Centrale << 3 << 2 << QList<int>{c(10, 3, 2), c(10, 11, 7)};
    QTest::newRow("9×9 miroir (2, 1)")
        << 9 << 9 << Symetrie::MiroirGaucheDroite << 2 << 1 << QList<int>{c(9, 2, 1), c(9, 2, 7)};
    QTest::newRow("9×9 miroir, colonne du milieu")
        << 9 << 9 << Symetrie::MiroirGaucheDroite << 3 << 4 << QList<int>{c(9, 3, 4)};
    QTest::newRow("10×8 miroir (5, 0)")
        << 10 << 8 << Symetrie::MiroirGaucheDroite << 5 << 0 << QList<int>{c(8, 5, 0), c(8, 5, 7)};
    QTest::newRow("1×1 centrale") << 1 << 1 << Symetrie::Centrale << 0 << 0 << QList<int>{0};
    QTest::newRow("9×9 sans symétrie") << 9 << 9 << Symetrie::Aucune << 1 << 2 << QList<int>{c(9, 1, 2)};
}

void TestSymetrie::poserEtOter()
{
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(Symetrie, symetrie);
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(QList<int>, noires);
    GrilleEssai g(lignes, colonnes);
    g.f->Menus().MenuSymetrie[std::size_t(symetrie)]->trigger();
    const int n = ligne * colonnes + colonne;
    g.cliquer(n);
    g.touche(Qt::Key_Delete);
    QCOMPARE(Noires(g), noires);
    QCOMPARE(g.f->Session().historique().nombre(), 1);

    // Un seul Ctrl+Z ôte les deux ; Ctrl+Y les remet.
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Noires(g), QList<int>{});
    QVERIFY(!g.f->Session().grille().modifiee());
    g.touche(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Noires(g), noires);

    // L'espace sur la case noire la vide, et sa partenaire avec elle, d'un pas encore.
    g.cliquer(n);
    g.touche(Qt::Key_Space);
    QCOMPARE(Noires(g), QList<int>{});
    QCOMPARE(g.c(noires.last()).GetAfficher(), QStringLiteral(" "));
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Noires(g), noires);
}

void TestSymetrie::lettreSurUneNoire()
{
    GrilleEssai g(9, 9);
    g.f->Menus().MenuSymetrie[std::size_t(Symetrie::Centrale)]->trigger();
    g.cliquer(10);
    g.touche(Qt::Key_Delete);
    // Une lettre tapée sur la partenaire noire ôte le noir des deux.
    g.cliquer(70);
    QCOMPARE(g.c(70).GetFixe(), true);
    g.touche(Qt::Key_A);
    QCOMPARE(g.c(70).GetAfficher(), QStringLiteral("A"));
    QCOMPARE(Noires(g), QList<int>{});
    // Sans symétrie, la partenaire ne bouge plus.
    g.f->Menus().MenuSymetrie[std::size_t(Symetrie::Aucune)]->trigger();
    g.cliquer(10);
    g.touche(Qt::Key_Delete);
    QCOMPARE(Noires(g), QList<int>{10});
    QCOMPARE(g.c(70).GetAfficher(), QStringLiteral("A"));
}

void TestSymetrie::gardeeDUnLancementALautre()
{
    {
        GrilleEssai g(9, 9);
        QVERIFY(g.f->Menus().MenuSymetrie[std::size_t(Symetrie::Aucune)]->isChecked());
        g.f->Menus().MenuSymetrie[std::size_t(Symetrie::MiroirGaucheDroite)]->trigger();
    }
    GrilleEssai g(9, 9);
    QVERIFY(g.f->Menus().MenuSymetrie[std::size_t(Symetrie::MiroirGaucheDroite)]->isChecked());
    QVERIFY(!g.f->Menus().MenuSymetrie[std::size_t(Symetrie::Aucune)]->isChecked());
    g.cliquer(0);
    g.touche(Qt::Key_Delete);
    QCOMPARE(Noires(g), (QList<int>{0, 8}));
    g.f->Menus().MenuSymetrie[std::size_t(Symetrie::Aucune)]->trigger();
}

QTEST_MAIN(TestSymetrie)
#include "test_symetrie.moc"
