// Outils › Remplir la grille dans la vraie fenêtre : la boîte du délai, la recherche à part dans sa fenêtre
// modale qui se ferme d'elle-même, le remplissage en un pas d'Annuler, « Autre solution », la zone seule, le
// refus d'une grille impossible, et une fois par les vraies boîtes.
#include "dossiers.h"
#include "fenetresremplissage.h"
#include "fichierlexique.h"
#include "grilleessai.h"
#include "indexpartage.h"
#include "notesmots.h"

#include <QLineEdit>

#include <QApplication>
#include <QFile>
#include <QSpinBox>
#include <QTimer>

namespace {
// Deux carrés de 2 × 2 seulement : « AB / CD » et « AC / BD ».
const QByteArray Lexique = "2\tAB\r\n2\tAC\r\n2\tBD\r\n2\tCD\r\n";

std::function<int(QDialog &)> Delai(int secondes, QStringList *titres = nullptr)
{
    return [=](QDialog &boite) {
        auto &b = dynamic_cast<BoiteRemplissage &>(boite);
        if (titres)
            *titres << b.windowTitle();
        b.delai->setValue(secondes);
        QTest::mouseClick(b.btOk, Qt::LeftButton);
        return b.result();
    };
}

// La fenêtre de la recherche, par sa vraie boucle modale : elle se ferme quand la recherche a fini.
int Attendre(QDialog &boite)
{
    return dynamic_cast<AttenteRemplissage &>(boite).exec();
}

void Preparer(GrilleEssai &g)
{
    QTRY_VERIFY(g.f->IndexDuLexique()->actuel());
}

// Outils › Mots à placer, la liste tapée puis « Ok ».
void DonnerLesMotsAPlacer(GrilleEssai &g, const QString &mots)
{
    g.dialogues.actionsModales.enqueue([=](QDialog &boite) {
        auto &b = dynamic_cast<BoiteMotsAPlacer &>(boite);
        b.txtMots->setText(mots);
        QTest::mouseClick(b.btOk, Qt::LeftButton);
        return b.result();
    });
    g.f->Menus().MenuMotsAPlacer->trigger();
}
} // namespace

class TestRemplissageFenetre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void remplirPuisAnnuler();
    void autreSolution();
    void zoneSeule();
    void zoneDuSensActifApresActivation_data();
    void zoneDuSensActifApresActivation();
    void grilleImpossible();
    void parLesVraiesBoites();
    void motsAPlacerEtMotsEvites();
    void motsAPlacerBannisRefuses();
    void effacerLeRemplissageAutomatique();
    void remplirLaSelection();
};

void TestRemplissageFenetre::initTestCase()
{
    QFile f(CheminLexique(GetCommonPath()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Lexique);
    // Les notes d'un passage d'avant ne changent rien aux autres essais.
    QFile::remove(DossierNotesUtilisateur() + NomFichierNotes);
}

void TestRemplissageFenetre::remplirPuisAnnuler()
{
    GrilleEssai g(2, 2);
    Preparer(g);
    QStringList titres;
    g.dialogues.actionsModales.enqueue(Delai(5, &titres));
    g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuRemplirGrille->trigger();
    QCOMPARE(titres, QStringList{"Remplir la grille"});
    const QString rempli = g.contenu(0, 3);
    QVERIFY2(rempli == "ABCD" || rempli == "ACBD", qPrintable(rempli));
    QVERIFY(g.f->Session().grille().modifiee());
    QVERIFY(g.dialogues.messages.isEmpty());
    // Un seul pas d'Annuler pour toute la grille.
    g.f->Menus().MenuAnnulerSaisie->trigger();
    QCOMPARE(g.contenu(0, 3), QStringLiteral("    "));
    g.f->Menus().MenuRetablir->trigger();
    QCOMPARE(g.contenu(0, 3), rempli);
    // Annuler la boîte du délai ne cherche rien.
    g.dialogues.actionsModales.enqueue(
        [](QDialog &b) { return dynamic_cast<BoiteRemplissage &>(b).result(); });
    g.f->Menus().MenuRemplirGrille->trigger();
    QVERIFY(g.dialogues.actionsModales.isEmpty());
    QCOMPARE(g.contenu(0, 3), rempli);
}

void TestRemplissageFenetre::autreSolution()
{
    GrilleEssai g(2, 2);
    Preparer(g);
    g.dialogues.actionsModales.enqueue(Delai(5));
    g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuRemplirGrille->trigger();
    const QString premier = g.contenu(0, 3);
    for (int i = 0; i < 8; ++i)
        g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuAutreSolution->trigger();
    const QString second = g.contenu(0, 3);
    QVERIFY(second == "ABCD" || second == "ACBD");
    QVERIFY(second != premier);
    // Deux remplissages seulement : une troisième demande ne redonne pas le premier, elle le dit.
    for (int i = 0; i < 8; ++i)
        g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuAutreSolution->trigger();
    QCOMPARE(g.contenu(0, 3), second);
    QCOMPARE(g.dialogues.messages.value(0),
             QStringLiteral("Aucun autre remplissage trouvé. La grille ne change pas."));
    g.dialogues.messages.clear();
    // L'autre solution est un pas à elle : Annuler rend la première.
    g.f->Menus().MenuAnnulerSaisie->trigger();
    QCOMPARE(g.contenu(0, 3), premier);
    // Une grille retouchée depuis n'a plus d'« autre solution ».
    g.cliquer(0);
    g.taper("C");
    g.dialogues.actionsModales.clear();
    g.f->Menus().MenuAutreSolution->trigger();
    QCOMPARE(g.contenu(0, 0), QStringLiteral("C"));
}

// Le « A » du verbicruciste, puis le remplissage : Édition › Effacer le remplissage automatique ne laisse que
// le « A », d'un pas que Ctrl+Z défait ; une lettre du remplissage retapée telle quelle reste ensuite.
void TestRemplissageFenetre::effacerLeRemplissageAutomatique()
{
    GrilleEssai g(2, 2);
    Preparer(g);
    QAction *effacer = g.f->Menus().MenuEffacerRemplissage;
    g.taper("A");
    QVERIFY(!effacer->isEnabled());
    g.dialogues.actionsModales.enqueue(Delai(5));
    g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuRemplirGrille->trigger();
    const QString rempli = g.contenu(0, 3);
    QVERIFY2(rempli == "ABCD" || rempli == "ACBD", qPrintable(rempli));
    QVERIFY(effacer->isEnabled());
    effacer->trigger();
    QCOMPARE(g.contenu(0, 3), QStringLiteral("A   "));
    QVERIFY(!effacer->isEnabled());
    // La fenêtre de la recherche fermée, la grille reprend l'avant-plan ; Ctrl+Z, une vraie touche.
    g.f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.f.get()));
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.contenu(0, 3), rempli);
    QVERIFY(effacer->isEnabled());
    // La deuxième lettre retapée, la même : elle est au verbicruciste.
    g.cliquer(1);
    g.taper(rempli.mid(1, 1).toLatin1().constData());
    QCOMPARE(g.contenu(0, 3), rempli);
    effacer->trigger();
    QCOMPARE(g.contenu(0, 3), rempli.left(2) + QStringLiteral("  "));
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.contenu(0, 3), rempli);
    QVERIFY(effacer->isEnabled());
}

// Maj+flèche droite sélectionne la première ligne (de vraies touches) ; Outils › Remplir la sélection n'écrit
// qu'elle, AB ou AC ; « Autre solution » donne l'autre, de la même sélection même quand elle a changé
// depuis ; chacun est un pas que Ctrl+Z défait. Sans sélection la commande est grisée ; une grille où la
// sélection ne peut pas se remplir est refusée sans rien changer.
void TestRemplissageFenetre::remplirLaSelection()
{
    GrilleEssai g(2, 2);
    Preparer(g);
    QAction *remplir = g.f->Menus().MenuRemplirSelection;
    QVERIFY(!remplir->isEnabled());
    g.touche(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(g.f->Session().selection(), QRect(0, 0, 2, 1));
    QVERIFY(remplir->isEnabled());
    QStringList titres;
    g.dialogues.actionsModales.enqueue(Delai(5, &titres));
    g.dialogues.actionsModales.enqueue(Attendre);
    remplir->trigger();
    QCOMPARE(titres, QStringList{"Remplir la sélection"});
    const QString premier = g.contenu(0, 1);
    QVERIFY2(premier == "AB" || premier == "AC", qPrintable(premier));
    QCOMPARE(g.contenu(2, 3), QStringLiteral("  "));
    QVERIFY(g.dialogues.messages.isEmpty());
    // La sélection change ; « Autre solution » reprend celle du remplissage.
    g.touche(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(g.f->Session().selection(), QRect(0, 0, 2, 2));
    for (int i = 0; i < 8; ++i)
        g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuAutreSolution->trigger();
    g.dialogues.actionsModales.clear(); // les tirages qui n'ont pas servi
    const QString second = g.contenu(0, 1);
    QVERIFY2((second == "AB" || second == "AC") && second != premier, qPrintable(second));
    QCOMPARE(g.contenu(2, 3), QStringLiteral("  "));
    g.f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.f.get()));
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.contenu(0, 3), premier + QStringLiteral("  "));
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.contenu(0, 3), QStringLiteral("    "));
    // Un Q en bas à droite : sa ligne et sa colonne n'ont aucun mot, la sélection du haut ne se remplit pas.
    g.touche(Qt::Key_Escape);
    QVERIFY(!remplir->isEnabled());
    g.cliquer(3);
    g.taper("Q");
    g.cliquer(0);
    g.touche(Qt::Key_Right, Qt::ShiftModifier);
    g.dialogues.actionsModales.enqueue(Delai(5));
    g.dialogues.actionsModales.enqueue(Attendre);
    remplir->trigger();
    QCOMPARE(g.contenu(0, 3), QStringLiteral("   Q"));
    QCOMPARE(g.dialogues.messages.size(), 1);
    QVERIFY2(g.dialogues.messages.first().startsWith(QStringLiteral("Aucun remplissage possible : ")) &&
                 g.dialogues.messages.first().contains(QStringLiteral("?Q")) &&
                 g.dialogues.messages.first().endsWith(QStringLiteral("La grille ne change pas.")),
             qPrintable(g.dialogues.messages.first()));
}

void TestRemplissageFenetre::zoneSeule()
{
    GrilleEssai g(2, 2);
    Preparer(g);
    QStringList titres;
    g.dialogues.actionsModales.enqueue(Delai(5, &titres));
    g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuRemplirZone->trigger();
    QCOMPARE(titres, QStringList{"Remplir la zone"});
    const QString ligne = g.contenu(0, 1);
    QVERIFY2(ligne == "AB" || ligne == "AC", qPrintable(ligne));
    QCOMPARE(g.contenu(2, 3), QStringLiteral("  "));
}

void TestRemplissageFenetre::zoneDuSensActifApresActivation_data()
{
    QTest::addColumn<bool>("autreFenetre"); // une vraie autre fenêtre activée, ou les seuls événements
    QTest::newRow("événements de désactivation et d'activation") << false;
    QTest::newRow("une autre fenêtre activée, puis la grille") << true;
}

// Le sens vers le bas posé sur une case vide ; la fenêtre quitte l'avant-plan et y revient : la zone remplie
// est la colonne, celle du sens actif.
void TestRemplissageFenetre::zoneDuSensActifApresActivation()
{
    QFETCH(bool, autreFenetre);
    GrilleEssai g(2, 2);
    Preparer(g);
    g.touche(Qt::Key_Down);
    QCOMPARE(g.f->Session().grille().caseActive(), 0);
    QCOMPARE(g.f->Session().grille().sensActif(), flBas);
    if (autreFenetre) {
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        g.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g.f.get()));
    } else {
        QEvent quitte(QEvent::WindowDeactivate);
        QApplication::sendEvent(g.f.get(), &quitte);
        QEvent revient(QEvent::WindowActivate);
        QApplication::sendEvent(g.f.get(), &revient);
    }
    QCOMPARE(g.f->Session().grille().sensActif(), flBas);
    QStringList titres;
    g.dialogues.actionsModales.enqueue(Delai(5, &titres));
    g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuRemplirZone->trigger();
    QCOMPARE(titres, QStringList{"Remplir la zone"});
    const QString colonne = g.contenu(0, 0) + g.contenu(2, 2);
    QVERIFY2(QStringList({"AB", "AC", "BD", "CD"}).contains(colonne), qPrintable(colonne));
    QCOMPARE(g.contenu(1, 1) + g.contenu(3, 3), QStringLiteral("  "));
}

void TestRemplissageFenetre::grilleImpossible()
{
    GrilleEssai g(2, 2);
    Preparer(g);
    g.taper("Q");
    g.dialogues.actionsModales.enqueue(Delai(5));
    g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuRemplirGrille->trigger();
    QCOMPARE(g.dialogues.messages.size(), 1);
    QVERIFY2(g.dialogues.messages.first().startsWith(
                 QStringLiteral("Aucun remplissage possible : aucun mot ne convient à la zone")),
             qPrintable(g.dialogues.messages.first()));
    QVERIFY(g.dialogues.messages.first().endsWith(QStringLiteral("La grille ne change pas.")));
    QCOMPARE(g.contenu(0, 3), QStringLiteral("Q   "));
}

void TestRemplissageFenetre::parLesVraiesBoites()
{
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTimer::singleShot(0, [&] {
        auto *preferences = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
        if (!preferences)
            return;
        preferences->txtNbLigs->setText("2");
        preferences->txtNbCols->setText("2");
        QTest::mouseClick(preferences->btOk, Qt::LeftButton);
    });
    f.Menus().MenuNouveau->trigger();
    QVERIFY(f.Session().grille().existe());
    QTRY_VERIFY(f.IndexDuLexique()->actuel());
    QStringList vus;
    QTimer::singleShot(0, [&] {
        auto *boite = qobject_cast<BoiteRemplissage *>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vus << boite->windowTitle();
        QTest::mouseClick(boite->btOk, Qt::LeftButton);
    });
    f.Menus().MenuRemplirGrille->trigger();
    QCOMPARE(vus, QStringList{"Remplir la grille"});
    QString rempli;
    for (const auto &c : f.tabCase())
        rempli += c->GetAfficher();
    QVERIFY2(rempli == "ABCD" || rempli == "ACBD", qPrintable(rempli));
}

// Un mot évité que les deux remplissages prennent : la grille se remplit et le dit ; un mot à placer hors du
// lexique est refusé par son nom, un mot du lexique est placé.
void TestRemplissageFenetre::motsAPlacerEtMotsEvites()
{
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "CD", Note::Evitee, 1000), QString());
    const std::unique_ptr<void, void (*)(void *)> effacer(
        this, [](void *) { QFile::remove(DossierNotesUtilisateur() + NomFichierNotes); });
    GrilleEssai g(2, 2);
    Preparer(g);
    const auto placer = [&](const QString &mots) { DonnerLesMotsAPlacer(g, mots); };
    placer(QStringLiteral("ef"));
    QCOMPARE(g.f->Session().remplissage().motsAPlacer, QStringList{"ef"});
    g.dialogues.actionsModales.enqueue(Delai(5));
    g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuRemplirGrille->trigger();
    QCOMPARE(
        g.dialogues.messages,
        QStringList{"Aucun remplissage possible : « EF » n'est pas dans le lexique : il ne peut pas être "
                    "placé. La grille ne change pas."});
    g.dialogues.messages.clear();
    placer(QStringLiteral("ab, bd"));
    g.dialogues.actionsModales.enqueue(Delai(5));
    g.dialogues.actionsModales.enqueue(Attendre);
    g.f->Menus().MenuRemplirGrille->trigger();
    const QString rempli = g.contenu(0, 3);
    QVERIFY2(rempli == "ABCD" || rempli == "ACBD", qPrintable(rempli));
    QCOMPARE(g.dialogues.messages.size(), 1);
    QVERIFY2(
        g.dialogues.messages.first().startsWith(QStringLiteral("Un mot évité faute d'autre : la zone ")) &&
            g.dialogues.messages.first().endsWith(QStringLiteral("(CD).")),
        qPrintable(g.dialogues.messages.first()));
}

// Outils › Mots à placer refuse un mot banni, de la liste livrée ou des notes, par un message qui le nomme ;
// la liste d'avant reste. Une note qui lève le bannissement le laisse passer.
void TestRemplissageFenetre::motsAPlacerBannisRefuses()
{
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "AB", Note::Bannie, 1000), QString());
    const std::unique_ptr<void, void (*)(void *)> effacer(
        this, [](void *) { QFile::remove(DossierNotesUtilisateur() + NomFichierNotes); });
    GrilleEssai g(2, 2);
    Preparer(g);
    const auto placer = [&](const QString &mots) { DonnerLesMotsAPlacer(g, mots); };
    placer(QStringLiteral("cd"));
    QCOMPARE(g.f->Session().remplissage().motsAPlacer, QStringList{"cd"});
    QCOMPARE(g.dialogues.messages, QStringList());
    placer(QStringLiteral("bd, nègre"));
    QCOMPARE(g.f->Session().remplissage().motsAPlacer, QStringList{"cd"});
    QCOMPARE(g.dialogues.messages,
             QStringList{"Mots à placer refusés : « NEGRE » est banni et ne se place pas ; « lexique noter "
                         "NEGRE neutre » lève le bannissement. La liste ne change pas."});
    g.dialogues.messages.clear();
    placer(QStringLiteral("ab, Pute"));
    QCOMPARE(g.f->Session().remplissage().motsAPlacer, QStringList{"cd"});
    QCOMPARE(g.dialogues.messages.size(), 1);
    QVERIFY2(g.dialogues.messages.first().startsWith(
                 QStringLiteral("Mots à placer refusés : « AB », « PUTE » sont bannis")),
             qPrintable(g.dialogues.messages.first()));
    g.dialogues.messages.clear();
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "NEGRE", Note::Neutre, 1000), QString());
    placer(QStringLiteral("bd, nègre"));
    QCOMPARE(g.f->Session().remplissage().motsAPlacer, (QStringList{"bd", "nègre"}));
    QCOMPARE(g.dialogues.messages, QStringList());
}

QTEST_MAIN(TestRemplissageFenetre)
#include "test_remplissage_fenetre.moc"
