/*
 * Drives the main window TForm1 without a user and checks what it holds at start-up, after a new
 * grid is accepted, cancelled or replaced, and after attempts to resize it. Cases with scripted
 * dialogs queue the answer in a DialoguesScriptes and then trigger Nouveau, since the window asks
 * for that answer while the trigger is still running. Two cases use DialoguesReels instead and arm
 * a zero-delay timer before the trigger, so that fields and buttons are handled inside the
 * dialog's own event loop. init() deletes the stored settings before each case, which is why 20 ×
 * 20 is the first size proposed.
 */
#include "grilleessai.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
// "Fichier › Nouveau", puis la boîte remplie et validée (ou annulée).
void Nouveau(TForm1 &f, DialoguesScriptes &dialogues, const QString &lignes, const QString &colonnes,
             bool ok = true)
{
    // The answer is queued first, because trigger() runs the command at once and the dialog is
    // asked for within it.
    dialogues.actionsModales.enqueue(RemplirPreferences(lignes, colonnes, 0, 0, ok));
    f.Menus().MenuNouveau->trigger();
}

// Makes a menu comparable in one go: a separator becomes "-" and the mnemonic marker is dropped,
// so "É&dition" comes out as "Édition".
QStringList Libelles(const QList<QAction *> &actions)
{
    QStringList libelles;
    for (QAction *a : actions)
        libelles << (a->isSeparator() ? QStringLiteral("-") : a->text().remove(QLatin1Char('&')));
    return libelles;
}

// The scale is a floating-point number, about 3.7795 pixels per mm at 96 dots per inch, so a tiny
// difference is allowed instead of asking for equality.
bool EstA96ppp(const TForm1 &f)
{
    return qAbs(f.pixelsPerMm() * 25.4 - 96.0) < 1e-9;
}
} // namespace

class TestGrille : public QObject {
    Q_OBJECT
private slots:
    void init();
    void preferencesGardeesDUnLancementALautre();
    void fenetreAuDemarrage();
    void barreDeMenus();
    void premierArgumentSeulement();
    void nouveauOkConstruitUneGrilleBlanche();
    void tailleTenueTantQueLaGrilleExiste();
    void nouveauRemplaceLaGrille();
    void nouveauAnnuleLaisseLaFenetreSansGrille();
    void memeDocumentMemesDimensions();
    void nouveauParLesVraiesBoites();
};

// Chaque essai est un premier lancement : aucun réglage gardé par le précédent.
void TestGrille::init()
{
    QFile::remove(StockageTouches().emplacement());
}

// Par les vraies boîtes : la première fois 20 × 20 en chiffres arabes ; au lancement suivant, la dernière
// grille faite.
void TestGrille::preferencesGardeesDUnLancementALautre()
{
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    QStringList vus;
    // One call stands for one launch: the window is local to the lambda and destroyed at its end,
    // so what the next call reads in the dialog has outlived the window.
    const auto nouveau = [&](const QString &lignes, int chiffrage) {
        TForm1 f(dialogues, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Armed before the trigger, because trigger() does not return until the modal dialog
        // closes; the timer fires in the dialog's event loop, when the dialog is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            auto *f2 = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
            if (!f2)
                return;
            // Read before anything is typed, so the entry holds what the dialog proposed and not
            // what this launch is about to choose.
            vus << f2->txtNbLigs->text() + "×" + f2->txtNbCols->text() + " " + f2->cbChLigs->currentText() +
                       "/" + f2->cbChCols->currentText();
            f2->txtNbLigs->setText(lignes);
            f2->cbChLigs->setCurrentIndex(chiffrage);
            f2->cbChCols->setCurrentIndex(2);
            QTest::keyClick(f2->txtNbLigs, Qt::Key_Return);
        });
        f.Menus().MenuNouveau->trigger();
        QVERIFY(f.Session().grille().existe());
    };
    nouveau("9", 1);
    nouveau("12", 0);
    nouveau("12", 0);
    // Entries lag one launch behind: 9 with index 1 shows up in the second launch as "9×20
    // Chiffres romains/Lettres", 12 with index 0 in the third. The column count stays at 20, and
    // what the third launch enters is not read back.
    QCOMPARE(vus, (QStringList{"20×20 Chiffres arabes/Chiffres arabes", "9×20 Chiffres romains/Lettres",
                               "12×20 Chiffres arabes/Lettres"}));
}

void TestGrille::fenetreAuDemarrage()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Grille"));
    QCOMPARE(f.size(), QSize(863, 541));
    QCOMPARE(f.Panel1()->geometry(), QRect(22, 13, 39, 33));
    QVERIFY(!f.Session().grille().existe());
    QVERIFY(f.tabCase().empty());
    QVERIFY(f.LigneCommande().isEmpty());
    QVERIFY(f.DossierApplication().endsWith(QLatin1Char('/')));
    QVERIFY(f.pixelsPerMm() > 0);
    // Sans grille, la fenêtre se redimensionne librement.
    f.resize(500, 400);
    QCOMPARE(f.size(), QSize(500, 400));
}

void TestGrille::barreDeMenus()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    QCOMPARE(Libelles(f.menuBar()->actions()),
             (QStringList{"Fichier", "Édition", "Affichage", "Outils", "Aide"}));
    QCOMPARE(Libelles(f.Menus().MenuFichier->actions()),
             (QStringList{"Nouveau", "Ouvrir", "Documents récents", "Enregistrer", "Enregsitrer sous",
                          "Imprimer", "Aperçu avant impression", "-", "Exporter en PDF…",
                          "Exporter en page web…", "Exporter au format ipuz…", "Importer un fichier ipuz…",
                          "Propriétés de la grille…", "-", "Quitter"}));
    QCOMPARE(Libelles(f.Menus().MenuImprimer->actions()),
             (QStringList{"Grille vide et cases noires", "Grille complétée", "Page complète, comme le PDF"}));
    QCOMPARE(Libelles(f.Menus().MenuApercu->actions()),
             (QStringList{"Grille vide et cases noires", "Grille complétée", "Page complète, comme le PDF"}));
    QCOMPARE(Libelles(f.Menus().MenuEdition->actions()),
             (QStringList{"Annuler", "Rétablir", "Effacer la sélection", "Effacer le remplissage automatique",
                          "-", "Définition de la ligne…", "Définition de la colonne…"}));
    QCOMPARE(Libelles(f.Menus().MenuAffichage->actions()),
             (QStringList{"Définitions", "Comptes des zones", "Zones sans mot en rouge", "Mots possibles",
                          QStringLiteral("Zoom : 100\u00A0%")}));
    QCOMPARE(Libelles(f.Menus().MenuAide->actions()),
             (QStringList{"À propos et aide", "Paramétrer le clavier", "Maintenance du lexique"}));
    // Alt et une lettre ouvrent chaque menu.
    QCOMPARE(f.Menus().MenuFichier->title(), QStringLiteral("&Fichier"));
    // title() keeps the marker that Libelles removes. The four letters F, D, A and H must stay
    // distinct: Affichage uses H because A already opens Aide.
    QCOMPARE(f.Menus().MenuEdition->title(), QStringLiteral("É&dition"));
    QCOMPARE(f.Menus().MenuAide->title(), QStringLiteral("&Aide"));
    QCOMPARE(f.Menus().MenuAffichage->title(), QStringLiteral("Affic&hage"));
    // Les commandes qui ont besoin d'une grille ne font rien sans elle, et surtout pas planter.
    for (QAction *a :
         {f.Menus().MenuEnregistrer, f.Menus().MenuEnregsitrerSous, f.Menus().MenuGrilleVide,
          f.Menus().MenuGrilleComplete, f.Menus().MenuApercuVide, f.Menus().MenuApercuComplete,
          f.Menus().MenuPageComplete, f.Menus().MenuApercuPageComplete, f.Menus().MenuAnnulerSaisie,
          f.Menus().MenuRetablir, f.Menus().MenuDefinitionLigne, f.Menus().MenuDefinitionColonne,
          f.Menus().MenuEffacerSelection, f.Menus().MenuEffacerRemplissage, f.Menus().MenuRemplirSelection})
        a->trigger();
    QVERIFY(!f.Session().grille().existe());
    QVERIFY(dialogues.messages.isEmpty() && dialogues.erreurs.isEmpty());
}

void TestGrille::premierArgumentSeulement()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {"/tmp/a.qdo", "/tmp/b.qdo"});
    QCOMPARE(f.LigneCommande(), QStringLiteral("/tmp/a.qdo"));
}

void TestGrille::nouveauOkConstruitUneGrilleBlanche()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    Nouveau(f, dialogues, "20", "20");

    QVERIFY(f.Session().grille().existe());
    QCOMPARE(f.Session().grille().nbLigs(), 20);
    QCOMPARE(f.Session().grille().nbCols(), 20);
    QCOMPARE(f.OldNbLigs(), 20);
    QCOMPARE(f.OldNbCols(), 20);
    QCOMPARE(f.Session().grille().reglages().ChifLigs, EnChiffresArabes);
    QCOMPARE(f.Session().grille().reglages().ChifCols, EnChiffresArabes);
    QCOMPARE(f.Session().grille().reglages().NomPolice, QStringLiteral("Arial"));
    QCOMPARE(f.Session().grille().reglages().TaillePolice, 22);
    QCOMPARE(f.Session().grille().reglages().TCas, 30);
    QCOMPARE(f.Session().grille().reglages().tempMG, 80.0);
    QCOMPARE(f.Session().grille().reglages().tempMH, 40.0);
    QCOMPARE(f.Session().grille().caseActive(), 0);
    QCOMPARE(f.OrienActuelle(), flDroite);
    QVERIFY(!f.Session().grille().modifiee());
    QVERIFY(f.Session().grille().nomDocument().isEmpty());
    QCOMPARE(f.windowTitle(), QStringLiteral("Grille"));

    const GeometrieGrille &g = f.Geo();
    QCOMPARE(f.tabCase().size(), std::size_t(400));
    for (int n = 0; n < 400; ++n) {
        // Cells are numbered row by row from 0: cell n stands in column n % 20 and row n / 20, so
        // cell 21 is the second cell of the second row.
        const TCase &c = *f.tabCase()[n];
        QCOMPARE(c.NumeroDeCase(), n);
        // Le cadre seul peint ses cases : un clic en son point se rapporte à la case.
        QCOMPARE(f.Panel1()->caseEn(c.Geometrie().center()), std::optional<std::int32_t>(n));
        QCOMPARE(c.Geometrie(), QRect(g.xCase(n % 20), g.yCase(n / 20), g.tCasEcran, g.tCasEcran));
        QCOMPARE(c.GetAfficher(), QStringLiteral(" "));
        QCOMPARE(c.GetOrientation(), flDroite);
        // Cell 0 is left out because the cursor blackens its centre; the check after the loop
        // covers it.
        if (n > 0)
            QCOMPARE(c.Image().pixel(g.tCasEcran / 2, g.tCasEcran / 2), qRgb(255, 255, 255));
    }
    // Le curseur attend dans la première case.
    QCOMPARE(f.tabCase()[0]->Image().pixel(g.tCasEcran / 2, g.tCasEcran / 2), qRgb(0, 0, 0));

    // tLig is the length of a row and serves as the width, tCol the length of a column and serves
    // as the height.
    QCOMPARE(f.Panel1()->geometry(), QRect(g.mG, g.mH, g.tLig, g.tCol));
    QCOMPARE(f.size(), QSize(g.LargeurFrame, g.HauteurFrame));
    // The pixel figures below hold only at 96 dots per inch. On another screen the test ends here
    // as skipped, after the relations to the geometry have been checked.
    if (!EstA96ppp(f))
        QSKIP("écran de test à une autre résolution que 96 ppp : chiffres vérifiés par la géométrie seule");
    // 629 = 20 cells of 30 + 19 lines of 1 + 2 borders of 5. The window adds 80 on the left and 60
    // on the right for 769, 40 above and 70 below for 739.
    QCOMPARE(f.Panel1()->geometry(), QRect(80, 40, 629, 629));
    QCOMPARE(f.size(), QSize(769, 739));
    // Column 1, row 1: 5 of border + 30 of the first cell + 1 of line = 36 in both directions.
    QCOMPARE(f.tabCase()[21]->Geometrie(), QRect(36, 36, 30, 30));
}

void TestGrille::tailleTenueTantQueLaGrilleExiste()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    Nouveau(f, dialogues, "15", "10");
    const QSize tenue(f.Geo().LargeurFrame, f.Geo().HauteurFrame);
    QCOMPARE(f.size(), tenue);
    f.resize(1000, 900);
    QCOMPARE(f.size(), tenue);
    f.resize(200, 100);
    QCOMPARE(f.size(), tenue);
    QCOMPARE(f.minimumSize(), tenue);
    QCOMPARE(f.maximumSize(), tenue);
    // Un redimensionnement venu du système de fenêtres, comme quand on tire un bord, est annulé.
    f.windowHandle()->resize(1000, 900);
    // The window system delivers its resize later, through the event loop, so the check is
    // repeated until it holds or times out, for the widget and then for its native window.
    QTRY_COMPARE(f.size(), tenue);
    QTRY_COMPARE(f.windowHandle()->size(), tenue);
    // Width: 10 × 30 + 9 + 10 = 319, plus 140 of side margins = 459. Height: 15 × 30 + 14 + 10 =
    // 474, plus 110 = 584.
    if (EstA96ppp(f))
        QCOMPARE(tenue, QSize(459, 584));
}

void TestGrille::nouveauRemplaceLaGrille()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    Nouveau(f, dialogues, "20", "20");
    // Une lettre dans la case 5 : la grille est à enregistrer, et l'on renonce à l'enregistrer.
    f.tabCase()[5]->AddChar(65);
    QCOMPARE(f.tabCase()[5]->GetAfficher(), QStringLiteral("A"));
    QVERIFY(f.Session().grille().modifiee());
    dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    // Returning ResultatAnnuler when the fields are not the original ones leaves the window
    // without a grid, so the checks after the trigger fail instead of passing from a wrong start.
    dialogues.actionsModales.enqueue([](QDialog &boite) {
        auto &f2 = dynamic_cast<TForm2 &>(boite);
        // La boîte rouvre toujours avec son contenu d'origine.
        if (f2.txtNbLigs->text() != "20" || f2.cbChLigs->currentIndex() != 0)
            return ResultatAnnuler;
        f2.txtNbLigs->setText("15");
        f2.txtNbCols->setText("10");
        f2.cbChLigs->setCurrentText("Chiffres romains");
        f2.cbChCols->setCurrentText("Lettres");
        QTest::mouseClick(f2.btOk, Qt::LeftButton);
        return f2.result();
    });
    f.Menus().MenuNouveau->trigger();

    QVERIFY(f.Session().grille().existe());
    QCOMPARE(f.tabCase().size(), std::size_t(150));
    QCOMPARE(f.OldNbLigs(), 15);
    QCOMPARE(f.OldNbCols(), 10);
    QCOMPARE(f.Session().grille().reglages().ChifLigs, EnChiffresRomains);
    QCOMPARE(f.Session().grille().reglages().ChifCols, EnLettres);
    // Cell 5 exists in both grids, so a blank here shows that the letter A was not carried over.
    QCOMPARE(f.tabCase()[5]->GetAfficher(), QStringLiteral(" "));
    QCOMPARE(f.Panel1()->nombreDeCases(), 150);
    QCOMPARE(f.size(), QSize(f.Geo().LargeurFrame, f.Geo().HauteurFrame));
}

void TestGrille::nouveauAnnuleLaisseLaFenetreSansGrille()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    Nouveau(f, dialogues, "20", "20");
    // The first grid is unmodified, so no answer about saving is queued. Cancelling does not bring
    // it back: the window ends up with no grid.
    Nouveau(f, dialogues, "12", "12", false);

    QVERIFY(!f.Session().grille().existe());
    QVERIFY(!f.Validation());
    QVERIFY(f.tabCase().empty());
    QCOMPARE(f.Panel1()->nombreDeCases(), 0);
    // The fixed minimum and maximum size of the former grid must have been lifted for this size to
    // be accepted.
    f.resize(600, 500);
    QCOMPARE(f.size(), QSize(600, 500));
}

void TestGrille::memeDocumentMemesDimensions()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    Nouveau(f, dialogues, "15", "10");
    const QRect cadre = f.Panel1()->geometry();
    const QSize fenetre = f.size();
    // Building again from the same settings must not shift them: cell size and margins have to
    // come back as the 30, 80.0 and 40.0 of a new grid.
    f.CreerGrille();
    QCOMPARE(f.Session().grille().reglages().TCas, 30);
    QCOMPARE(f.Session().grille().reglages().tempMG, 80.0);
    QCOMPARE(f.Session().grille().reglages().tempMH, 40.0);
    QCOMPARE(f.Panel1()->geometry(), cadre);
    QCOMPARE(f.size(), fenetre);
}

void TestGrille::nouveauParLesVraiesBoites()
{
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QStringList vus;

    // Un refus d'abord : la boîte de message se ferme, "Préférences" reste ouverte.
    QTimer::singleShot(0, [&] {
        auto *f2 = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
        if (!f2)
            return;
        vus << f2->windowTitle();
        f2->txtNbLigs->setText("abc");
        // Nested for the same reason as the outer timer: the click on OK does not return while the
        // message box is open, so the step that closes it must already be waiting.
        QTimer::singleShot(0, [&] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!boite)
                return;
            vus << boite->text();
            boite->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(f2->btOk, Qt::LeftButton);
        // Reached once the message box is closed, so visibility tells whether the refusal kept the
        // dialog open.
        vus << (f2->isVisible() ? "toujours ouverte" : "fermée");
        f2->txtNbLigs->setText("12");
        QTest::mouseClick(f2->btOk, Qt::LeftButton);
    });
    f.Menus().MenuNouveau->trigger();

    QCOMPARE(vus, (QStringList{"Préférences", "NbLigs erronée", "toujours ouverte"}));
    QVERIFY(f.Session().grille().existe());
    QCOMPARE(f.Session().grille().nbLigs(), 12);
    // Only the row count was typed; the 20 columns proposed at a first launch stay, hence 12 × 20
    // = 240.
    QCOMPARE(f.tabCase().size(), std::size_t(240));
}

QTEST_MAIN(TestGrille)
#include "test_grille.moc"
