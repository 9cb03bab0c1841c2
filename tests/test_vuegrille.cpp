// La vue de la grille : une touche ne repeint que ce qu'elle change, et la flèche d'un instant suit une
// horloge que l'essai avance lui-même.
#include "grilleessai.h"
#include "vuegrille.h"

#include <QTest>

class TestVueGrille : public QObject {
    Q_OBJECT
private slots:
    void uneToucheNeRepeintQueSesCases_data();
    void uneToucheNeRepeintQueSesCases();
    void laFlecheSuitLHorloge();
    void doubleClicTourneLeSens();
    void selectionTireeEtEffacee();
    void selectionAuClavier();
};

namespace {
void Peindre()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

void TestVueGrille::uneToucheNeRepeintQueSesCases_data()
{
    QTest::addColumn<int>("cle");
    QTest::addColumn<int>("auPlus"); // cases repeintes, la case 5 de la ligne 5 étant active
    // Une lettre : sa case et la suivante, qui prend le curseur ; la zone ne change pas.
    QTest::newRow("lettre") << int(Qt::Key_A) << 2;
    // Le sens tourne : la zone de la ligne (20 cases) cède la place à celle de la colonne (20 cases).
    QTest::newRow("flèche bas") << int(Qt::Key_Down) << 40;
    // Une case noire coupe la zone : les cases qui la quittent se repeignent, sans plus.
    QTest::newRow("case noire") << int(Qt::Key_Delete) << 2 + 5;
}

void TestVueGrille::uneToucheNeRepeintQueSesCases()
{
    QFETCH(int, cle);
    QFETCH(int, auPlus);
    GrilleEssai g(20, 20);
    QVERIFY(QTest::qWaitForWindowExposed(g.f.get()));
    g.cliquer(5 * 20 + 5);
    Peindre();
    const std::int64_t avant = g.f->Panel1()->casesPeintes();
    g.touche(Qt::Key(cle));
    Peindre();
    const std::int64_t peintes = g.f->Panel1()->casesPeintes() - avant;
    QVERIFY2(peintes >= 1 && peintes <= auPlus, qPrintable(QString::number(peintes)));
}

void TestVueGrille::laFlecheSuitLHorloge()
{
    GrilleEssai g(5, 5);
    VueGrille &vue = *g.f->Panel1();
    std::int64_t t = 1000;
    vue.etat().choisirHorloge([&] { return t; });
    g.touche(Qt::Key_Down);
    QVERIFY(vue.etat().fleche(0).has_value());
    QVERIFY(!vue.etat().curseurMontre(0));
    // Une seconde flèche à mi-chemin garde l'échéance de la première.
    t += 700;
    g.touche(Qt::Key_Left);
    QCOMPARE(vue.etat().tempsRestant(0), std::int64_t(800));
    QCOMPARE(*vue.etat().fleche(0), flGauche);
    t += 799;
    vue.echoirFleches();
    QVERIFY(vue.etat().fleche(0).has_value());
    t += 1;
    vue.echoirFleches();
    // La case vide revient avec son curseur.
    QVERIFY(!vue.etat().fleche(0).has_value());
    QVERIFY(vue.etat().curseurMontre(0));
    QVERIFY(g.curseurAuMilieu(0));
}

// Un double clic rend la case active, comme tout appui, puis tourne son sens de la ligne à la colonne et
// retour ; la case ne bouge pas, même écrite, et Ctrl+Z défait le tour.
void TestVueGrille::doubleClicTourneLeSens()
{
    GrilleEssai g(5, 5);
    g.taper("A");
    const QPoint dans = g.c(0).Geometrie().center();
    QTest::mouseDClick(g.f->Panel1(), Qt::LeftButton, {}, dans);
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
    QCOMPARE(g.c(0).GetOrientation(), flBas);
    QVERIFY(g.f->Panel1()->etat().fleche(0).has_value());
    QTest::mouseDClick(g.f->Panel1(), Qt::LeftButton, {}, dans);
    QCOMPARE(g.c(0).GetOrientation(), flDroite);
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
    QCOMPARE(g.contenu(0, 1), QStringLiteral("A "));
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.c(0).GetOrientation(), flBas);
    // Une autre case : le premier appui la rend active, le double clic tourne la sienne.
    QTest::mouseDClick(g.f->Panel1(), Qt::LeftButton, {}, g.c(12).Geometrie().center());
    QCOMPARE(g.f->Session().grille().caseActive(), 12);
    QCOMPARE(g.c(12).GetOrientation(), flBas);
}

// Le bouton gauche tiré de la case 1-1 à la case 2-3 sélectionne ce rectangle, que la vue teinte ;
// Édition › Effacer la sélection vide ses lettres et garde sa case noire, d'un pas que Ctrl+Z défait ; un
// simple clic ôte la sélection.
void TestVueGrille::selectionTireeEtEffacee()
{
    GrilleEssai g(4, 5);
    QVERIFY(QTest::qWaitForWindowExposed(g.f.get()));
    g.taper("ABCDE");
    g.touche(Qt::Key_Tab);
    g.taper("FG");
    g.touche(Qt::Key_Delete);
    g.taper("HI");
    QCOMPARE(g.contenu(0, 9), QStringLiteral("ABCDEFG.HI"));
    QVERIFY(!g.f->Menus().MenuEffacerSelection->isEnabled());
    VueGrille *vue = g.f->Panel1();
    // Un clic qui tremble dans sa case ne sélectionne rien.
    QTest::mousePress(vue, Qt::LeftButton, {}, g.c(0).Geometrie().center());
    QTest::mouseMove(vue, g.c(0).Geometrie().center() + QPoint(2, 1));
    QTest::mouseRelease(vue, Qt::LeftButton, {}, g.c(0).Geometrie().center());
    QVERIFY(g.f->Session().selection().isEmpty());
    QTest::mousePress(vue, Qt::LeftButton, {}, g.c(0).Geometrie().center());
    QTest::mouseMove(vue, g.c(3).Geometrie().center());
    QTest::mouseMove(vue, g.c(7).Geometrie().center());
    QTest::mouseRelease(vue, Qt::LeftButton, {}, g.c(7).Geometrie().center());
    QCOMPARE(g.f->Session().selection(), QRect(0, 0, 3, 2));
    QVERIFY(g.f->Menus().MenuEffacerSelection->isEnabled());
    // La teinte de la sélection se voit sur les cases, pas au-delà.
    const QImage ecran = vue->grab().toImage();
    const QPoint dedans = g.c(6).Geometrie().topLeft() + QPoint(3, 3),
                 dehors = g.c(9).Geometrie().topLeft() + QPoint(3, 3);
    QVERIFY(ecran.pixelColor(dedans) != QColor(Qt::white));
    QCOMPARE(ecran.pixelColor(dehors), QColor(Qt::white));
    g.f->Menus().MenuEffacerSelection->trigger();
    QCOMPARE(g.contenu(0, 9), QStringLiteral("   DE   HI").replace(7, 1, QLatin1Char('.')));
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.contenu(0, 9), QStringLiteral("ABCDEFG.HI"));
    g.cliquer(12);
    QVERIFY(g.f->Session().selection().isEmpty());
    QVERIFY(!g.f->Menus().MenuEffacerSelection->isEnabled());
}

// Maj+flèches, de vraies touches : la sélection part de la case active et s'étend, teinte sur les cases,
// sans que ni la case active ni une lettre ne bouge ; Échap l'oublie sans rien d'autre ; après un trait à la
// souris, Maj+flèche part de son arrivée ; Maj+Suppr l'efface.
void TestVueGrille::selectionAuClavier()
{
    GrilleEssai g(4, 5);
    QVERIFY(QTest::qWaitForWindowExposed(g.f.get()));
    g.taper("ABCDE");
    g.touche(Qt::Key_Tab);
    g.taper("FGHIJ");
    g.cliquer(1);
    const QString avant = g.contenu(0, 19);
    g.touche(Qt::Key_Right, Qt::ShiftModifier);
    g.touche(Qt::Key_Down, Qt::ShiftModifier);
    g.touche(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(g.f->Session().selection(), QRect(1, 0, 3, 2));
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    QCOMPARE(g.contenu(0, 19), avant);
    QVERIFY(g.f->Menus().MenuEffacerSelection->isEnabled());
    Peindre();
    const QImage ecran = g.f->Panel1()->grab().toImage();
    QVERIFY(ecran.pixelColor(g.c(8).Geometrie().topLeft() + QPoint(3, 3)) != QColor(Qt::white));
    QCOMPARE(ecran.pixelColor(g.c(12).Geometrie().topLeft() + QPoint(3, 3)), QColor(Qt::white));
    g.touche(Qt::Key_Escape);
    QVERIFY(g.f->Session().selection().isEmpty());
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    QVERIFY(!g.f->Menus().MenuEffacerSelection->isEnabled());
    // Sans sélection, Échap reste la touche sans rôle qui avance d'une case.
    g.touche(Qt::Key_Escape);
    QCOMPARE(g.f->Session().grille().caseActive(), 2);
    // Un trait de la case 0 à la case 6, puis Maj+flèche gauche : de l'arrivée, une colonne de moins.
    VueGrille *vue = g.f->Panel1();
    QTest::mousePress(vue, Qt::LeftButton, {}, g.c(0).Geometrie().center());
    QTest::mouseMove(vue, g.c(6).Geometrie().center());
    QTest::mouseRelease(vue, Qt::LeftButton, {}, g.c(6).Geometrie().center());
    QCOMPARE(g.f->Session().selection(), QRect(0, 0, 2, 2));
    g.touche(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(g.f->Session().selection(), QRect(0, 0, 1, 2));
    g.touche(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(g.contenu(0, 6), QStringLiteral(" BCDE G"));
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
}

QTEST_MAIN(TestVueGrille)
#include "test_vuegrille.moc"
