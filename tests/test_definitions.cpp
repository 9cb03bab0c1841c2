// Les définitions dans la fenêtre de la grille : le panneau, caché d'abord, l'écriture d'une définition sans
// qu'aucune touche n'aille à la grille, l'historique, le surlignage qui suit la case active.
#include "fichiersessai.h"
#include "grilleessai.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {
const QByteArray Exemple = "NbLigs=2\r\nNbCols=3\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n"
                           "tempMG=80\r\ntempMH=40\r\nChifLigs=2\r\nChifCols=3\r\nA,., ,B,O,.\r\n";

EditeurDefinition *Editeur(GrilleEssai &g)
{
    return g.f->Panneau()->editeur();
}

// Écrit dans la zone de la définition ouverte, touche après touche.
void Ecrire(GrilleEssai &g, const QString &texte)
{
    QVERIFY(Editeur(g)->isVisible());
    QVERIFY(Editeur(g)->hasFocus());
    for (const QChar c : texte) {
        if (c.unicode() < 128) {
            QTest::keyClick(Editeur(g), char(c.unicode()));
            continue;
        }
        // Une lettre accentuée arrive comme d'un clavier français : une touche sans code Qt, son texte.
        QTest::sendKeyEvent(QTest::Press, Editeur(g), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Editeur(g), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Touche(GrilleEssai &g, Qt::Key cle, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::keyClick(Editeur(g), cle, mod);
}

bool Surlignee(GrilleEssai &g, RepereDefinition repere)
{
    const LigneDefinition *l = g.f->Panneau()->ligne(repere);
    return l && l->palette().color(QPalette::Window) == g.f->Panneau()->palette().color(QPalette::Highlight);
}
} // namespace

class TestDefinitions : public QObject {
    Q_OBJECT
private slots:
    void panneauCacheLaFenetreGardeSaTaille();
    void ecrireAuClavierSansToucherLaGrille();
    void echapAbandonneTabPasseALaVoisine();
    void toucheDeLaGrillePendantLEcriture_data();
    void toucheDeLaGrillePendantLEcriture();
    void clicSurUneLigneEtSurLaGrille();
    void enregistrerPendantLEcriture();
    void menuOuvertEtFermePendantLEcriture_data();
    void menuOuvertEtFermePendantLEcriture();
    void documentAvecDefinitionsLesMontre();
    void definitionDemesureeDansLePanneau();
    void grilleQuiNeTientPlusACoteDuPanneau();
    void imprimeesAvecLaGrille();
    void motsDesZonesEtDefinitionsARevoir();
    void partiesEnDesaccordAvecLesZones();
};

void TestDefinitions::panneauCacheLaFenetreGardeSaTaille()
{
    GrilleEssai g(5, 7);
    const QSize seule(g.f->Geo().LargeurFrame, g.f->Geo().HauteurFrame);
    QVERIFY(g.f->Panneau()->isHidden());
    QCOMPARE(g.f->size(), seule);

    g.touche(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(g.f->Panneau()->isVisible());
    QVERIFY(g.f->Menus().MenuDefinitions->isChecked());
    QCOMPARE(g.f->size(), seule + QSize(LargeurPanneauDefinitions, 0));
    // La grille garde sa place et ses cases, le panneau se met à sa droite.
    QCOMPARE(g.f->findChild<ZoneDessin *>()->width(), seule.width());
    QCOMPARE(g.f->Panneau()->x(), seule.width());
    QCOMPARE(g.f->Panneau()->ligne({true, 4})->accessibleName(), QStringLiteral("Horizontalement 5"));
    QCOMPARE(g.f->Panneau()->ligne({false, 6})->accessibleName(), QStringLiteral("Verticalement 7"));

    g.touche(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(g.f->Panneau()->isHidden());
    QCOMPARE(g.f->size(), seule);
}

void TestDefinitions::ecrireAuClavierSansToucherLaGrille()
{
    GrilleEssai g(3, 4, 1, 2); // lignes en chiffres romains, colonnes en lettres
    g.cliquer(6);              // ligne II, colonne C
    g.touche(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(g.f->Panneau()->isVisible());
    QCOMPARE(g.f->Panneau()->repereEdite().value(), (RepereDefinition{true, 1}));
    Ecrire(g, QStringLiteral("Île d'été – <b>pas du gras</b>"));
    Touche(g, Qt::Key_Return, Qt::ShiftModifier);
    Ecrire(g, QStringLiteral("suite"));
    Touche(g, Qt::Key_Return);
    QCOMPARE(g.f->Session().grille().definitionsH().at(1),
             QStringLiteral("Île d'été – <b>pas du gras</b>\nsuite"));
    QVERIFY(!g.f->Panneau()->enEdition());
    QVERIFY(g.f->hasFocus());
    QCOMPARE(g.contenu(0, 11), QString(12, QLatin1Char(' ')));
    QVERIFY(g.f->Session().grille().modifiee());
    // Le texte se lit tel qu'il est écrit, jamais comme une mise en forme.
    const QLabel *texte = g.f->Panneau()->ligne({true, 1})->texte();
    QCOMPARE(texte->textFormat(), Qt::PlainText);
    QCOMPARE(texte->text(), g.f->Session().grille().definitionsH().at(1));

    // La colonne de la case active, puis un pas d'historique par définition.
    g.touche(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(g.f->Panneau()->repereEdite().value(), (RepereDefinition{false, 2}));
    Ecrire(g, QStringLiteral("Colonne C"));
    Touche(g, Qt::Key_Enter);
    QCOMPARE(g.f->Session().grille().definitionsV().at(2), QStringLiteral("Colonne C"));
    QCOMPARE(g.f->Session().historique().nombre(), 2);
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.f->Session().grille().definitionsV().at(2), QString());
    QCOMPARE(g.f->Panneau()->ligne({false, 2})->texte()->text(), QString());
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.f->Session().grille().definitionsH().at(1), QString());
    QVERIFY(!g.f->Session().grille().modifiee());
    g.touche(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(g.f->Session().grille().definitionsH().at(1),
             QStringLiteral("Île d'été – <b>pas du gras</b>\nsuite"));
    QVERIFY(g.f->Session().grille().modifiee());
    // La grille reprend le clavier.
    g.taper("AB");
    QCOMPARE(g.contenu(6, 7), QStringLiteral("AB"));
}

void TestDefinitions::echapAbandonneTabPasseALaVoisine()
{
    GrilleEssai g(2, 2);
    g.f->Menus().MenuDefinitionLigne->trigger();
    Ecrire(g, QStringLiteral("oublié"));
    Touche(g, Qt::Key_Escape);
    QCOMPARE(g.f->Session().grille().definitionsH(), QStringList(2));
    QCOMPARE(g.f->Session().historique().nombre(), 0);
    QVERIFY(!g.f->Panneau()->enEdition());

    // Tab garde et passe à la suivante : les lignes, les colonnes, puis de nouveau la première ligne.
    g.f->Menus().MenuDefinitionLigne->trigger();
    const QList<RepereDefinition> ordre = {{true, 1}, {false, 0}, {false, 1}, {true, 0}};
    for (const RepereDefinition &suivante : ordre) {
        Ecrire(g, QStringLiteral("x"));
        Touche(g, Qt::Key_Tab);
        QCOMPARE(g.f->Panneau()->repereEdite().value(), suivante);
    }
    QCOMPARE(g.f->Session().grille().definitionsH(), (QStringList{"x", "x"}));
    QCOMPARE(g.f->Session().grille().definitionsV(), (QStringList{"x", "x"}));
    // Maj+Tab revient en arrière ; une définition laissée telle quelle ne fait pas de pas d'historique.
    Touche(g, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(g.f->Panneau()->repereEdite().value(), (RepereDefinition{false, 1}));
    QCOMPARE(Editeur(g)->toPlainText(), QStringLiteral("x"));
    Touche(g, Qt::Key_Escape);
    QCOMPARE(g.f->Session().historique().nombre(), 4);
}

void TestDefinitions::toucheDeLaGrillePendantLEcriture_data()
{
    QTest::addColumn<int>("cle");
    QTest::newRow("Inser, qui ouvre l'aide") << int(Qt::Key_Insert);
    QTest::newRow("Suppr, qui noircit une case") << int(Qt::Key_Delete);
    QTest::newRow("Espace") << int(Qt::Key_Space);
    QTest::newRow("point") << int(Qt::Key_Period);
    QTest::newRow("retour arrière") << int(Qt::Key_Backspace);
    QTest::newRow("flèche") << int(Qt::Key_Down);
    QTest::newRow("touche sans usage") << int(Qt::Key_F5);
}

void TestDefinitions::toucheDeLaGrillePendantLEcriture()
{
    QFETCH(int, cle);
    GrilleEssai g(3, 3);
    g.taper("AB");
    const QString avant = g.contenu(0, 8);
    const int active = g.f->Session().grille().caseActive();
    g.f->Menus().MenuDefinitionColonne->trigger();
    Ecrire(g, QStringLiteral("mot"));
    Touche(g, Qt::Key(cle));
    QVERIFY(g.f->Panneau()->enEdition());
    // Rien n'arrive à la grille : ni case changée, ni case active déplacée, ni boîte ouverte.
    QCOMPARE(g.contenu(0, 8), avant);
    QCOMPARE(g.f->Session().grille().caseActive(), active);
    QCOMPARE(g.c(active).GetOrientation(), flDroite);
    QVERIFY(g.dialogues.messages.isEmpty());
    QCOMPARE(g.dialogues.actionsModales.size(), 0);
}

void TestDefinitions::clicSurUneLigneEtSurLaGrille()
{
    GrilleEssai g(3, 3);
    g.f->AfficherDefinitions(true);
    QVERIFY(Surlignee(g, {true, 0}) && Surlignee(g, {false, 0}) && !Surlignee(g, {true, 1}));
    QTest::mouseClick(g.f->Panneau()->ligne({false, 2})->texte(), Qt::LeftButton);
    QCOMPARE(g.f->Panneau()->repereEdite().value(), (RepereDefinition{false, 2}));
    Ecrire(g, QStringLiteral("par la souris"));
    // Un clic sur une case garde la définition et rend le clavier à la grille.
    g.cliquer(5);
    QCOMPARE(g.f->Session().grille().definitionsV().at(2), QStringLiteral("par la souris"));
    QVERIFY(!g.f->Panneau()->enEdition());
    QVERIFY(Surlignee(g, {true, 1}) && Surlignee(g, {false, 2}));
    QVERIFY(!Surlignee(g, {true, 0}) && !Surlignee(g, {false, 0}));
    g.taper("Z");
    QCOMPARE(g.c(5).GetAfficher(), QStringLiteral("Z"));
}

void TestDefinitions::enregistrerPendantLEcriture()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 3);
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("defs.qdo"));
    g.f->Menus().MenuDefinitionLigne->trigger();
    Ecrire(g, QStringLiteral("  bord, et = "));
    // Ctrl+S depuis la zone : la définition en cours est enregistrée avec la grille, et l'écriture continue.
    const QString grille = g.contenu(0, 5);
    Touche(g, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(Lire(dossier.filePath("defs.qdo")).endsWith("\r\nDefH1=\\s bord, et =\\s\r\n"));
    QVERIFY(!g.f->Session().grille().modifiee());
    QVERIFY(g.f->Panneau()->enEdition());
    // Les touches suivantes vont toujours à la définition, jamais aux cases.
    Ecrire(g, QStringLiteral("XYZ"));
    Touche(g, Qt::Key_Return);
    QVERIFY(!g.f->Panneau()->enEdition());
    QCOMPARE(g.contenu(0, 5), grille);
    QCOMPARE(g.f->Session().grille().definitionsH().at(0), QStringLiteral("  bord, et = XYZ"));
    QVERIFY(g.f->Session().grille().modifiee());
    // Un second enregistrement, puis une commande qui la prend encore (l'export), puis Annuler depuis le
    // menu : la zone d'écriture revient au texte d'avant.
    g.f->Menus().MenuDefinitionLigne->trigger();
    Ecrire(g, QStringLiteral("!"));
    emit g.f->Menus().MenuEdition->aboutToShow();
    QCOMPARE(g.f->Session().grille().definitionsH().at(0), QStringLiteral("  bord, et = XYZ!"));
    g.f->Menus().MenuAnnulerSaisie->trigger();
    QVERIFY(g.f->Panneau()->enEdition());
    QCOMPARE(Editeur(g)->toPlainText(), QStringLiteral("  bord, et = XYZ"));
    QCOMPARE(g.f->Session().grille().definitionsH().at(0), QStringLiteral("  bord, et = XYZ"));
}

void TestDefinitions::menuOuvertEtFermePendantLEcriture_data()
{
    QTest::addColumn<bool>("parLaSouris");
    QTest::newRow("Alt+F, Échap, Échap") << false;
    QTest::newRow("clic sur « Fichier », Échap, Échap") << true;
}

// Chaque touche va à la définition jusqu'à Entrée ou Échap dans la zone d'écriture : un menu ouvert puis
// refermé au clavier ne la termine pas, et les lettres suivantes ne vont pas aux cases.
void TestDefinitions::menuOuvertEtFermePendantLEcriture()
{
    QFETCH(bool, parLaSouris);
    GrilleEssai g(1, 4);
    g.taper("LENT");
    g.cliquer(1);
    g.f->Menus().MenuDefinitionLigne->trigger();
    Ecrire(g, QStringLiteral("Lent"));
    // Les touches suivantes arrivent par la fenêtre, comme du système : au menu ouvert, à ce qui a le
    // clavier.
    QWindow *fenetre = g.f->windowHandle();
    if (parLaSouris) {
        QMenuBar *barre = g.f->menuBar();
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier,
                          barre->actionGeometry(g.f->Menus().MenuFichier->menuAction()).center());
    } else {
        QTest::keyClick(fenetre, Qt::Key_F, Qt::AltModifier);
    }
    QTRY_COMPARE(QApplication::activePopupWidget(), g.f->Menus().MenuFichier);
    QTest::keyClick(fenetre, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(g.f->Panneau()->enEdition());
    QTest::keyClick(fenetre, Qt::Key_Escape);
    QVERIFY(g.f->Panneau()->enEdition());
    for (const char c : {'e', 'u', 'r'})
        QTest::keyClick(fenetre, c);
    QCOMPARE(g.contenu(0, 3), QStringLiteral("LENT"));
    QCOMPARE(g.f->Session().grille().caseActive(), 1);
    QVERIFY(g.f->Panneau()->enEdition());
    QCOMPARE(g.f->Panneau()->texteEnCours(), QStringLiteral("Lenteur"));
    QTest::keyClick(fenetre, Qt::Key_Return);
    QVERIFY(!g.f->Panneau()->enEdition());
    QCOMPARE(g.f->Session().grille().definitionsH().at(0), QStringLiteral("Lenteur"));
    // La grille a repris le clavier.
    QTest::keyClick(fenetre, Qt::Key_X);
    QCOMPARE(g.contenu(0, 3), QStringLiteral("LXNT"));
}

void TestDefinitions::documentAvecDefinitionsLesMontre()
{
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("defs.qdo"), Exemple + "DefH2=Deuxième ligne\r\nDefV3=Colonne C\r\n");
    Ecrire(dossier.filePath("sans.qdo"), Exemple);
    GrilleEssai g(2, 2);
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("sans.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.f->Panneau()->isHidden());
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("defs.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.f->Panneau()->isVisible());
    QCOMPARE(g.f->size(),
             QSize(g.f->Geo().LargeurFrame + LargeurPanneauDefinitions, g.f->Geo().HauteurFrame));
    // Les libellés suivent la numérotation de la grille : chiffres romains, lettres.
    const LigneDefinition *ligne = g.f->Panneau()->ligne({true, 1});
    QCOMPARE(ligne->findChild<QLabel *>(QStringLiteral("libelle"))->text(), QStringLiteral("II"));
    QCOMPARE(ligne->texte()->text(), QStringLiteral("Deuxième ligne"));
    const LigneDefinition *colonne = g.f->Panneau()->ligne({false, 2});
    QCOMPARE(colonne->findChild<QLabel *>(QStringLiteral("libelle"))->text(), QStringLiteral("C"));
    QCOMPARE(colonne->texte()->text(), QStringLiteral("Colonne C"));
    // Une grille neuve n'a plus rien des définitions d'avant.
    g.dialogues.actionsModales.enqueue(RemplirPreferences("4", "4"));
    g.f->Menus().MenuNouveau->trigger();
    QCOMPARE(g.f->Panneau()->ligne({true, 1})->texte()->text(), QString());
    QCOMPARE(g.f->Session().grille().definitionsH(), QStringList(4));
}

// Une définition démesurée, d'un seul tenant : le panneau en montre le début, coupé à sa largeur, sans
// s'élargir ; la définition elle-même reste entière.
void TestDefinitions::definitionDemesureeDansLePanneau()
{
    QTemporaryDir dossier;
    const QByteArray longue(60000, 'x');
    Ecrire(dossier.filePath("longue.qdo"), Exemple + "DefH1=" + longue + "\r\nDefV1=court\r\n");
    GrilleEssai g(2, 2);
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("longue.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    QCOMPARE(g.f->Session().grille().definitionsH().first(), QString::fromLatin1(longue));
    QCOMPARE(g.f->Panneau()->width(), LargeurPanneauDefinitions);
    const QLabel *texte = g.f->Panneau()->ligne({true, 0})->texte();
    QVERIFY(texte->text().size() < 1100);
    QVERIFY(texte->text().endsWith(QStringLiteral(" …")));
    QVERIFY(texte->width() <= LargeurPanneauDefinitions);
    QCOMPARE(QString(texte->text()).remove(QChar(0x200B)).chopped(2), QString::fromLatin1(longue.left(1000)));
    // Les textes ordinaires se montrent tels quels.
    QCOMPARE(TexteAMontrer(QStringLiteral("Île d'été")), QStringLiteral("Île d'été"));
    QCOMPARE(g.f->Panneau()->ligne({false, 0})->texte()->text(), QStringLiteral("court"));
}

void TestDefinitions::grilleQuiNeTientPlusACoteDuPanneau()
{
    // Assez de colonnes pour tenir seule à l'écran, pas à côté du panneau : les cases rapetissent, le contenu
    // reste.
    const int largeur = QGuiApplication::primaryScreen()->availableGeometry().width() - 8;
    int colonnes = 20;
    while (CalculerGeometrie({10, colonnes + 1, 30, 80.0, 40.0}, PixelsParMmReference).LargeurFrame <=
           largeur)
        ++colonnes;
    QVERIFY(CalculerGeometrie({10, colonnes, 30, 80.0, 40.0}, PixelsParMmReference).LargeurFrame >
            largeur - LargeurPanneauDefinitions);
    QTemporaryDir dossier;
    QByteArray document = "NbLigs=10\r\nNbCols=" + QByteArray::number(colonnes) +
                          "\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\ntempMG=80\r\ntempMH=40\r\n"
                          "ChifLigs=1\r\nChifCols=1\r\nM,O,T,S,.\r\n";
    Ecrire(dossier.filePath("large.qdo"), document);
    GrilleEssai g(2, 2);
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("large.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    QCOMPARE(g.f->Geo().reduction, 1.0);
    g.cliquer(7);
    const int caseAvant = g.f->Geo().tCasEcran;
    g.f->AfficherDefinitions(true);
    QVERIFY(g.f->Geo().tCasEcran < caseAvant);
    QVERIFY(g.f->width() <= g.f->screen()->availableGeometry().width());
    QCOMPARE(g.contenu(0, 4), QStringLiteral("MOTS."));
    QVERIFY(g.c(4).GetFixe());
    QCOMPARE(g.f->Session().grille().caseActive(), 7);
    g.taper("A");
    QCOMPARE(g.c(7).GetAfficher(), QStringLiteral("A"));
    g.f->AfficherDefinitions(false);
    QCOMPARE(g.f->Geo().tCasEcran, caseAvant);
    QCOMPARE(g.f->size(), QSize(g.f->Geo().LargeurFrame, g.f->Geo().HauteurFrame));
}

// Les deux impressions portent les définitions sur la page de la grille.
void TestDefinitions::imprimeesAvecLaGrille()
{
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("defs.qdo"), Exemple + "DefH1=Ligne une – Île\r\nDefV3=Colonne trois\r\n");
    GrilleEssai g(2, 2);
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("defs.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    for (QAction *commande : {g.f->Menus().MenuGrilleVide, g.f->Menus().MenuGrilleComplete}) {
        const QString pdf = dossier.filePath(commande->text() + ".pdf");
        g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
            auto &pdl = dynamic_cast<QPrintDialog &>(boite);
            pdl.printer()->setOutputFormat(QPrinter::PdfFormat);
            pdl.printer()->setOutputFileName(pdf);
            return ResultatOk;
        });
        commande->trigger();
        QVERIFY(g.dialogues.erreurs.isEmpty());
        QCOMPARE(Lire(pdf).count("/Type /Page\n"), 1);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) absent : le texte n'est pas relu");
        QProcess lecteur;
        lecteur.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(lecteur.waitForFinished(60000));
        const QString texte = QString::fromUtf8(lecteur.readAllStandardOutput());
        for (const char *attendu :
             {"HORIZONTALEMENT", "I.", "Ligne une – Île", "VERTICALEMENT", "C.", "Colonne trois"})
            QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
    }
}

// Sous chaque définition, les mots de ses zones tels que la grille les porte ; une lettre tapée qui les
// change la marque « à revoir », et le menu de la ligne la garde pour les nouveaux mots, d'un pas de
// l'historique.
void TestDefinitions::motsDesZonesEtDefinitionsARevoir()
{
    GrilleEssai g(2, 3);
    g.cliquer(0);
    g.touche(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    Ecrire(g, QStringLiteral("Première ligne"));
    Touche(g, Qt::Key_Return);
    LigneDefinition *ligne = g.f->Panneau()->ligne({true, 0});
    QCOMPARE(ligne->mots()->text(), QStringLiteral("..."));
    QVERIFY(!ligne->aRevoir());
    g.cliquer(0);
    g.taper("ROI");
    QCOMPARE(ligne->mots()->text(), QStringLiteral("ROI — à revoir"));
    QVERIFY(ligne->aRevoir());
    QVERIFY(ligne->accessibleName().endsWith(QStringLiteral("à revoir")));
    QCOMPARE(g.f->Panneau()->ligne({false, 0})->mots()->text(), QStringLiteral("R."));
    // Le menu de la ligne, par le vrai chemin du menu surgissant.
    const int pas = g.f->Session().historique().nombre();
    QTimer::singleShot(0, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && !menu->actions().isEmpty() && menu->actions().first()->isEnabled())
            menu->actions().first()->trigger();
        if (menu)
            menu->close();
    });
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), ligne->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ligne, &clic);
    QCOMPARE(ligne->mots()->text(), QStringLiteral("ROI"));
    QCOMPARE(g.f->Session().historique().nombre(), pas + 1);
    // Le menu fermé, la fenêtre reprend la main ; Ctrl+Z défait la confirmation seule.
    g.f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.f.get()));
    g.cliquer(0);
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(ligne->aRevoir());
    QCOMPARE(g.f->Session().grille().definitionsH().at(0), QStringLiteral("Première ligne"));
}

QTEST_MAIN(TestDefinitions)
#include "test_definitions.moc"

// Trois parties pour deux mots : le panneau le montre sous la ligne, le lecteur d'écran le dit, l'ipuz et la
// page web écrits par la fenêtre le rappellent en nommant la ligne ; deux parties pour deux mots l'effacent.
void TestDefinitions::partiesEnDesaccordAvecLesZones()
{
    QTemporaryDir dossier;
    GrilleEssai g(1, 11);
    g.cliquer(0);
    g.taper("CAR");
    g.touche(Qt::Key_Period);
    g.taper("FUSER");
    g.touche(Qt::Key_Period);
    g.taper("V");
    g.cliquer(0);
    g.touche(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    Ecrire(g, QStringLiteral("Autocar. – Jaillir en crépitant. – Cinq romain."));
    Touche(g, Qt::Key_Return);
    LigneDefinition *ligne = g.f->Panneau()->ligne({true, 0});
    QCOMPARE(ligne->mots()->text(), QStringLiteral("CAR FUSER — 3 parties pour 2 mots"));
    QCOMPARE(ligne->desaccord(), QStringLiteral("3 parties pour 2 mots"));
    QVERIFY(ligne->accessibleName().endsWith(QStringLiteral(", 3 parties pour 2 mots")));
    QCOMPARE(ligne->mots()->palette().color(QPalette::WindowText), QColor(0xa0, 0x40, 0x00));

    const QString ipuz = dossier.filePath("car.ipuz");
    g.dialogues.nomsDeFichiers.enqueue(ipuz);
    g.f->Menus().MenuExporterIpuz->trigger();
    QVERIFY2(g.dialogues.erreurs.isEmpty(), qPrintable(g.dialogues.erreurs.join("\n")));
    QVERIFY(QFileInfo::exists(ipuz));
    QCOMPARE(g.dialogues.messages.size(), 1);
    QVERIFY2(g.dialogues.messages.last().startsWith(QStringLiteral("Le fichier ipuz est écrit, mais")) &&
                 g.dialogues.messages.last().endsWith(QStringLiteral("\n\nligne 1 : 3 parties pour 2 mots")),
             qPrintable(g.dialogues.messages.last()));
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("car.html"));
    g.f->Menus().MenuExporterPageWeb->trigger();
    QCOMPARE(g.dialogues.messages.size(), 2);
    QVERIFY2(g.dialogues.messages.last().startsWith(QStringLiteral("La page web est écrite, mais")),
             qPrintable(g.dialogues.messages.last()));

    // Deux parties pour deux mots : plus de marque, et l'export n'a rien à dire.
    g.touche(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    Touche(g, Qt::Key_A, Qt::ControlModifier);
    Ecrire(g, QStringLiteral("Autocar – Jaillir en crépitant"));
    Touche(g, Qt::Key_Return);
    QCOMPARE(ligne->mots()->text(), QStringLiteral("CAR FUSER"));
    QVERIFY(ligne->desaccord().isEmpty());
    QVERIFY(!ligne->accessibleName().contains(QStringLiteral("parties")));
    g.dialogues.nomsDeFichiers.enqueue(ipuz);
    g.f->Menus().MenuExporterIpuz->trigger();
    QCOMPARE(g.dialogues.messages.size(), 2);
}
