// La case active et sa zone, telles qu'on les voit dans la fenêtre : par-dessus les cases, jamais dans
// leurs images (que la page imprimée ne lit pas non plus).
#include "calquezones.h"
#include "grilleessai.h"

#include <QAccessible>

namespace {
// Les touches, écrites comme on les tape : une lettre, « # » Suppr (case noire), « v » flèche bas,
// « > » flèche droite, « < » retour arrière.
void Taper(GrilleEssai &g, const QString &touches)
{
    for (const QChar t : touches) {
        if (t == QLatin1Char('#'))
            g.touche(Qt::Key_Delete);
        else if (t == QLatin1Char('v'))
            g.touche(Qt::Key_Down);
        else if (t == QLatin1Char('>'))
            g.touche(Qt::Key_Right);
        else if (t == QLatin1Char('<'))
            g.touche(Qt::Key_Backspace);
        else
            g.touche(Qt::Key(Qt::Key_A + (t.unicode() - 'A')));
    }
}

// Le milieu du bord haut de la case, où passe le cadre, et un point du blanc de la case hors de la lettre.
QPoint SurLeCadre(const QRect &c)
{
    return QPoint(c.center().x(), c.top());
}
QPoint DansLeBlanc(const QRect &c)
{
    return c.topLeft() + QPoint(c.width() / 4, c.height() - 5);
}
} // namespace

class TestCaseActive : public QObject {
    Q_OBJECT
private slots:
    void caseEtZoneVisibles_data();
    void caseEtZoneVisibles();
    void suitAnnulerEtClic();
    void rienSansGrille();
    void lecteurDEcran();
};

void TestCaseActive::caseEtZoneVisibles_data()
{
    QTest::addColumn<QString>("touches");
    QTest::addColumn<int>("active");
    QTest::addColumn<QList<int>>("zone");
    // Sur une grille de 9 × 9.
    QTest::newRow("mot tapé") << "MOT" << 3 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("zone bornée par une noire") << "AB#" << 3 << QList<int>{3, 4, 5, 6, 7, 8};
    QTest::newRow("vers le bas") << "vAB" << 18 << QList<int>{0, 9, 18, 27, 36, 45, 54, 63, 72};
    QTest::newRow("sur une lettre") << "MOT<" << 2 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Noire en dernière colonne : la case active reste sur elle, sans zone.
    QTest::newRow("sur une case noire") << "ABCDEFGH#" << 8 << QList<int>{};
    QTest::newRow("noires de part et d'autre") << "A#B#" << 4 << QList<int>{4, 5, 6, 7, 8};
}

void TestCaseActive::caseEtZoneVisibles()
{
    QFETCH(QString, touches);
    QFETCH(int, active);
    QFETCH(QList<int>, zone);
    GrilleEssai g(9, 9);
    Taper(g, touches);
    QCOMPARE(g.f->Session().grille().caseActive(), active);

    const QImage ecran = g.f->Panel1()->grab().toImage();
    const QColor cadre = CalqueCaseActive::couleurCadre();
    const QRect place = g.c(active).Geometrie();
    QCOMPARE(ecran.pixelColor(SurLeCadre(place)), cadre);
    // Le cadre se voit aussi au bord gauche et en bas, sur le blanc comme sur le noir.
    QCOMPARE(ecran.pixelColor(QPoint(place.left(), place.center().y())), cadre);
    QCOMPARE(ecran.pixelColor(QPoint(place.center().x(), place.bottom())), cadre);
    for (int n = 0; n < 81; ++n) {
        if (n == active || !g.c(n).GetAfficher().trimmed().isEmpty())
            continue;
        const QColor vu = ecran.pixelColor(DansLeBlanc(g.c(n).Geometrie()));
        const bool teinte = vu != QColor(255, 255, 255);
        QVERIFY2(teinte == zone.contains(n),
                 qPrintable(QStringLiteral("case %1 : %2").arg(n).arg(vu.name())));
        if (teinte)
            QVERIFY(vu.blue() > vu.red());
    }
    // Les images des cases, elles, ne portent ni cadre ni teinte.
    const QImage &image = g.c(zone.isEmpty() ? 0 : zone.last()).Image();
    QVERIFY(image.pixelColor(QPoint(2, 2)) == QColor(255, 255, 255) ||
            image.pixelColor(QPoint(2, 2)) == QColor(0, 0, 0));
}

void TestCaseActive::suitAnnulerEtClic()
{
    GrilleEssai g(9, 9);
    g.taper("AB");
    g.cliquer(40);
    QCOMPARE(g.f->CalqueActive()->active(), g.c(40).Geometrie());
    QCOMPARE(int(g.f->CalqueActive()->zone().size()), 9);
    QCOMPARE(g.f->CalqueActive()->zone().front(), g.c(36).Geometrie());
    g.touche(Qt::Key_Delete);
    QCOMPARE(g.f->CalqueActive()->active(), g.c(41).Geometrie());
    QCOMPARE(g.f->CalqueActive()->zone().front(), g.c(41).Geometrie());
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.f->Session().grille().caseActive(), 40);
    QCOMPARE(g.f->CalqueActive()->active(), g.c(40).Geometrie());
    QCOMPARE(g.f->CalqueActive()->zone().front(), g.c(36).Geometrie());
}

void TestCaseActive::rienSansGrille()
{
    GrilleEssai g(9, 9);
    g.taper("AB");
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.actionsModales.enqueue(RemplirPreferences("5", "5", 0, 0, false));
    g.f->Menus().MenuNouveau->trigger();
    QVERIFY(!g.f->Session().grille().existe());
    QVERIFY(g.f->CalqueActive()->zone().empty());
    QVERIFY(g.f->CalqueActive()->active().isEmpty());
    // La place de l'ancienne grille n'est plus que la couleur de la fenêtre.
    const QImage fenetre = g.f->grab().toImage();
    const QPoint ancienneGrille = g.f->centralWidget()->mapTo(g.f.get(), QPoint(200, 200));
    QCOMPARE(fenetre.pixelColor(ancienneGrille), g.f->palette().color(QPalette::Window));
}

// Ce qu'un lecteur d'écran dit d'une case suit ce qu'elle montre, dans la numérotation de la grille.
void TestCaseActive::lecteurDEcran()
{
    GrilleEssai g(9, 9, 1, 2); // lignes en chiffres romains, colonnes en lettres
    const auto dit = [&](int n) {
        return QAccessible::queryAccessibleInterface(g.f->Panel1())->child(n)->text(QAccessible::Name);
    };
    QCOMPARE(dit(0), QStringLiteral("Ligne I, colonne A : vide, vers la droite"));
    g.taper("M");
    g.touche(Qt::Key_Delete);
    g.touche(Qt::Key_Down);
    QCOMPARE(dit(0), QStringLiteral("Ligne I, colonne A : M, vers la droite"));
    QCOMPARE(dit(1), QStringLiteral("Ligne I, colonne B : case noire"));
    QCOMPARE(dit(2), QStringLiteral("Ligne I, colonne C : vide, vers le bas"));
    g.cliquer(80);
    QCOMPARE(dit(80), QStringLiteral("Ligne IX, colonne I : vide, vers la droite"));
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(dit(2), QStringLiteral("Ligne I, colonne C : vide, vers la droite"));
}

QTEST_MAIN(TestCaseActive)
#include "test_caseactive.moc"
