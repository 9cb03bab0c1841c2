// Les exports de la fenêtre de la grille : le PDF (solution en option), le format ipuz aller et retour,
// l'import qui refuse sans rien perdre.
#include "choixexportpdf.h"
#include "disqueplein.h"
#include "fenetreproprietes.h"
#include "fichiersessai.h"
#include "grilleessai.h"
#include "grillepubliee.h"
#include "ipuzdautrui.h"
#include "noyau/formatipuz.h"
#include "noyau/pageweb.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Le texte des pages d'un PDF, vide quand pdftotext manque.
QString TexteDuPdf(const QString &pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess lecteur;
    lecteur.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    lecteur.waitForFinished(60000);
    return QString::fromUtf8(lecteur.readAllStandardOutput());
}

// Ouvre la grille publiée, enregistrée sous « nom » dans le dossier.
void OuvrirGrillePubliee(GrilleEssai &g, const QTemporaryDir &dossier, const QString &nom)
{
    Ecrire(dossier.filePath(nom), EcrireDocument(GrillePubliee()));
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath(nom));
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
}

// Une réponse à la question, puis le fichier où écrire : l'export par son menu.
void ExporterParLeMenu(GrilleEssai &g, QAction *menu, Dialogues::Reponse reponse, const QString &fichier)
{
    g.dialogues.reponses.enqueue(reponse);
    g.dialogues.nomsDeFichiers.enqueue(fichier);
    menu->trigger();
}
} // namespace

class TestExports : public QObject {
    Q_OBJECT
private slots:
    void pdfDeLaGrilleEtDeSesDefinitions_data();
    void pdfDeLaGrilleEtDeSesDefinitions();
    void pdfAbandonneOuImpossible();
    void pdfParLesVraiesBoites();
    void ipuzAllerEtRetourParLaFenetre();
    void ipuzDAutruiImporteEnregistreExporte();
    void pageWebParLaFenetre_data();
    void pageWebParLaFenetre();
    void importRefuseGardeLaGrille();
    void solutionEnPetitALEnvers();
    void proprietesDeLaGrille();
    void proprietesParLaVraieBoite();
    void boiteRetenueEtPageCompleteALApercu();
};

void TestExports::pdfDeLaGrilleEtDeSesDefinitions_data()
{
    QTest::addColumn<int>("solution");
    QTest::addColumn<int>("pages");
    QTest::newRow("sans la solution") << 0 << 1;
    QTest::newRow("avec la solution") << 1 << 2;
}

void TestExports::pdfDeLaGrilleEtDeSesDefinitions()
{
    QFETCH(int, solution);
    QFETCH(int, pages);
    QTemporaryDir dossier;
    GrilleEssai g(2, 2);
    OuvrirGrillePubliee(g, dossier, "treize.qdo");
    const QString pdf = dossier.filePath("publiée.pdf");
    g.dialogues.actionsModales.enqueue(ChoisirPourLePdf(solution));
    g.dialogues.nomsDeFichiers.enqueue(pdf);
    g.f->Menus().MenuExporterPdf->trigger();

    // Une seule boîte, aucune question à la suite.
    QVERIFY(g.dialogues.questions.isEmpty());
    // La boîte propose le nom du document, à côté de lui.
    QCOMPARE(g.dialogues.boitesDeFichiers.last(),
             QStringLiteral("Exporter en PDF|.pdf|Documents PDF|*.pdf|") + dossier.filePath("treize.pdf"));
    QVERIFY(g.dialogues.erreurs.isEmpty());
    // Le pied de la fenêtre dit ce qui est écrit, et où, sans changer la taille de la fenêtre.
    QVERIFY(g.f->AnnonceDEcriture() && g.f->AnnonceDEcriture()->isVisible());
    QCOMPARE(g.f->AnnonceDEcriture()->text(), QStringLiteral("Le PDF est écrit : ") + pdf);
    QVERIFY(g.f->rect().contains(g.f->AnnonceDEcriture()->geometry()));
    const QByteArray octets = Lire(pdf);
    QVERIFY(octets.startsWith("%PDF-"));
    QCOMPARE(octets.count("/Type /Page\n"), pages);
    QVERIFY(octets.contains("/Title (\xfe\xff") || octets.contains("treize"));
    QVERIFY(!g.f->Session().grille().modifiee());

    const QString texte = TexteDuPdf(pdf);
    if (texte.isEmpty())
        QSKIP("pdftotext (poppler-utils) absent : le texte n'est pas relu");
    const QStringList feuilles = texte.split(QLatin1Char('\f'));
    // La première page : la grille vide et les deux listes entières ; la solution, seule, sur la seconde.
    for (const QString &attendu :
         {QStringLiteral("HORIZONTALEMENT"), QStringLiteral("XIII."),
          QStringLiteral("Horizontale 13, été = hiver"), QStringLiteral("VERTICALEMENT"),
          QStringLiteral("13."), QStringLiteral("Verticale 13 : île, « mer »")})
        QVERIFY2(feuilles.first().contains(attendu), qPrintable(attendu));
    QVERIFY(!feuilles.first().contains(QStringLiteral("A B C")));
    if (pages == 2) {
        QVERIFY(feuilles.at(1).contains(QStringLiteral("A B C")));
        QVERIFY(feuilles.at(1).contains(QStringLiteral("Solution – treize")));
        QVERIFY(!feuilles.at(1).contains(QStringLiteral("HORIZONTALEMENT")));
    }
}

void TestExports::pdfAbandonneOuImpossible()
{
    QTemporaryDir dossier;
    GrilleEssai g(3, 3);
    // Annuler à la boîte : pas de boîte de fichier, rien d'écrit.
    g.f->Menus().MenuExporterPdf->trigger();
    QVERIFY(g.dialogues.boitesDeFichiers.isEmpty());
    // Un dossier qui n'existe pas : l'échec se dit, aucun fichier ne traîne.
    const QString absent = dossier.filePath("absent/grille.pdf");
    g.dialogues.actionsModales.enqueue(ChoisirPourLePdf(0));
    g.dialogues.nomsDeFichiers.enqueue(absent);
    g.f->Menus().MenuExporterPdf->trigger();
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    QVERIFY2(g.dialogues.erreurs.first().contains(QStringLiteral("Le PDF n'a pas pu être écrit")),
             qPrintable(g.dialogues.erreurs.first()));
    // Un échec ne s'annonce pas comme écrit.
    QVERIFY(!g.f->AnnonceDEcriture() || !g.f->AnnonceDEcriture()->isVisible());
    QVERIFY(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Plus de place en cours d'écriture : le PDF d'avant reste entier, et rien ne traîne à côté.
    Ecrire(dossier.filePath("ancien.pdf"), "ancien");
    g.dialogues.actionsModales.enqueue(ChoisirPourLePdf(0));
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("ancien.pdf"));
    {
        const DisqueLimite limite(512);
        g.f->Menus().MenuExporterPdf->trigger();
    }
    QCOMPARE(g.dialogues.erreurs.size(), 2);
    QCOMPARE(Lire(dossier.filePath("ancien.pdf")), QByteArray("ancien"));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"ancien.pdf"});
}

// Les vraies boîtes : la question, puis la boîte de fichier qui propose le nom du document et demande avant
// de remplacer un PDF qui existe.
void TestExports::pdfParLesVraiesBoites()
{
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("vraie.qdo"), EcrireDocument(GrillePubliee()));
    Ecrire(dossier.filePath("vraie.pdf"), "à remplacer");
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    TForm1 f(dialogues, {dossier.filePath("vraie.qdo")});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_VERIFY(f.Session().grille().existe());
    QStringList vus;
    QTimer::singleShot(0, [&] {
        auto *question = qobject_cast<BoiteExportPdf *>(QApplication::activeModalWidget());
        if (!question)
            return;
        vus << question->windowTitle();
        QTimer::singleShot(0, [&] {
            auto *boite = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!boite)
                return;
            vus << QFileInfo(boite->selectedFiles().value(0)).fileName();
            QTimer::singleShot(0, [&] {
                auto *remplacer = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!remplacer)
                    return;
                vus << QStringLiteral("remplacer ?");
                remplacer->button(QMessageBox::Yes)->click();
            });
            QMetaObject::invokeMethod(boite, "accept", Qt::DirectConnection);
        });
        // La solution dessous, d'un clic, puis « Exporter… ».
        QTest::mouseClick(question->rbSolution[2], Qt::LeftButton);
        vus << QString::number(question->choix().solution);
        question->btOk->click();
    });
    f.Menus().MenuExporterPdf->trigger();
    QCOMPARE(vus, (QStringList{QStringLiteral("Exporter en PDF"), QStringLiteral("2"),
                               QStringLiteral("vraie.pdf"), QStringLiteral("remplacer ?")}));
    QVERIFY(Lire(dossier.filePath("vraie.pdf")).startsWith("%PDF-"));
}

void TestExports::ipuzAllerEtRetourParLaFenetre()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 2);
    OuvrirGrillePubliee(g, dossier, "treize.qdo");
    const QByteArray avant = EcrireDocument(g.f->Session().grille().document());
    const QString ipuz = dossier.filePath("treize.ipuz");
    g.dialogues.nomsDeFichiers.enqueue(ipuz);
    g.f->Menus().MenuExporterIpuz->trigger();
    QCOMPARE(g.dialogues.boitesDeFichiers.last(),
             QStringLiteral("Exporter au format ipuz|.ipuz|Fichiers ipuz|*.ipuz|") + ipuz);
    QVERIFY(g.dialogues.erreurs.isEmpty());
    QCOMPARE(g.f->AnnonceDEcriture()->text(), QStringLiteral("Le fichier ipuz est écrit : ") + ipuz);
    DocumentGrille lu;
    QCOMPARE(LireIpuz(Lire(ipuz), lu), QString());

    // Une autre grille, puis l'import : la grille revient entière, nouvelle, à enregistrer.
    g.dialogues.actionsModales.enqueue(RemplirPreferences("4", "4"));
    g.f->Menus().MenuNouveau->trigger();
    g.taper("AB");
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.nomsDeFichiers.enqueue(ipuz);
    g.f->Menus().MenuImporterIpuz->trigger();
    QCOMPARE(g.dialogues.questions.last().section(QLatin1Char('|'), 0, 0),
             QStringLiteral("Grille non sauvegardée"));
    QVERIFY(g.dialogues.erreurs.isEmpty());
    QCOMPARE(EcrireDocument(g.f->Session().grille().document()), avant);
    QVERIFY(g.f->Session().grille().nomDocument().isEmpty());
    // Elle n'est encore dans aucun document : la légende n'en nomme aucun.
    QCOMPARE(g.f->windowTitle(), QStringLiteral("Grille"));
    QVERIFY(g.f->Session().grille().modifiee());
    QVERIFY(g.f->Panneau()->isVisible());
    QVERIFY(!g.f->Session().historique().peutAnnuler());
    // Une lettre puis Annuler ramène la grille importée, qui n'est toujours dans aucun document : quitter
    // demande.
    g.taper("Z");
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(EcrireDocument(g.f->Session().grille().document()), avant);
    QVERIFY(g.f->Session().grille().modifiee());
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Annuler);
    QVERIFY(!g.f->close());
    QCOMPARE(g.dialogues.questions.last().section(QLatin1Char('|'), 0, 0),
             QStringLiteral("Grille non sauvegardée"));
}

// Un ipuz d'un autre programme dont une définition porte « – » : importé, enregistré, rouvert puis exporté
// par la fenêtre, chaque définition revient à sa zone, et le panneau n'y voit aucun désaccord.
void TestExports::ipuzDAutruiImporteEnregistreExporte()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 2);
    const QJsonObject autrui = DeuxZonesDAutrui();
    const QString ipuz = dossier.filePath("autrui.ipuz");
    Ecrire(ipuz, QJsonDocument(autrui).toJson());
    g.dialogues.nomsDeFichiers.enqueue(ipuz);
    g.f->Menus().MenuImporterIpuz->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    const QString qdo = dossier.filePath("autrui.qdo");
    g.dialogues.nomsDeFichiers.enqueue(qdo);
    g.f->Menus().MenuEnregistrer->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    const QByteArray enregistre = Lire(qdo);
    QVERIFY(enregistre.contains("\r\nDefH1=Pomme – de terre – Voie & passage\r\n"));
    QVERIFY(enregistre.contains("\r\nPartiesH1=16,14\r\n"));

    g.dialogues.actionsModales.enqueue(RemplirPreferences("4", "4"));
    g.f->Menus().MenuNouveau->trigger();
    g.dialogues.nomsDeFichiers.enqueue(qdo);
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    if (!g.f->Panneau()->isVisible())
        g.f->Menus().MenuDefinitions->trigger();
    QCOMPARE(g.f->Panneau()->ligne({true, 0})->mots()->text(), QStringLiteral("OS RUE"));
    QVERIFY(g.f->Panneau()->ligne({true, 0})->desaccord().isEmpty());
    const QString sortie = dossier.filePath("sortie.ipuz");
    g.dialogues.nomsDeFichiers.enqueue(sortie);
    g.f->Menus().MenuExporterIpuz->trigger();
    QVERIFY(g.dialogues.messages.isEmpty());
    QStringList across;
    for (const QJsonValue d :
         QJsonDocument::fromJson(Lire(sortie)).object().value("clues").toObject().value("Across").toArray())
        across << QString::number(d.toObject().value("number").toInt()) + QLatin1Char(' ') +
                      d.toObject().value("clue").toString();
    QCOMPARE(across, (QStringList{QStringLiteral("1 Pomme –\u00A0de terre"), "2 Voie &amp; passage"}));
}

void TestExports::pageWebParLaFenetre_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("ecrite");
    QTest::newRow("avec la solution") << int(Dialogues::Reponse::Oui) << true;
    QTest::newRow("sans la solution") << int(Dialogues::Reponse::Non) << true;
    QTest::newRow("abandonnée") << int(Dialogues::Reponse::Annuler) << false;
}

// La page de la grille affichée, avec ou sans solution selon la réponse, écrite d'un coup et annoncée.
void TestExports::pageWebParLaFenetre()
{
    QFETCH(int, reponse);
    QFETCH(bool, ecrite);
    QTemporaryDir dossier;
    GrilleEssai g(2, 2);
    OuvrirGrillePubliee(g, dossier, "treize.qdo");
    const QString page = dossier.filePath("treize.html");
    ExporterParLeMenu(g, g.f->Menus().MenuExporterPageWeb, Dialogues::Reponse(reponse), page);
    QCOMPARE(g.dialogues.questions.last().section(QLatin1Char('|'), 0, 0),
             QStringLiteral("Exporter en page web"));
    QVERIFY(g.dialogues.erreurs.isEmpty());
    QCOMPARE(QFile::exists(page), ecrite);
    if (!ecrite)
        return;
    QCOMPARE(g.dialogues.boitesDeFichiers.last(),
             QStringLiteral("Exporter en page web|.html|Pages web|*.html|") + page);
    const bool avecSolution = reponse == int(Dialogues::Reponse::Oui);
    QCOMPARE(Lire(page), PageWeb(g.f->Session().grille().document(), QStringLiteral("treize"), avecSolution));
    QCOMPARE(Lire(page).contains("id=\"verifier\""), avecSolution);
    QCOMPARE(g.f->AnnonceDEcriture()->text(), QStringLiteral("La page web est écrite : ") + page);
}

void TestExports::importRefuseGardeLaGrille()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 2);
    g.taper("OK");
    const QByteArray avant = EcrireDocument(g.f->Session().grille().document());
    const QString ipuz = dossier.filePath("i-sans-point.ipuz");
    QByteArray contenu = EcrireIpuz(GrillePubliee(), QStringLiteral("I sans point"));
    contenu.replace("\"A\"", "\"\xc4\xb1\""); // un ı dans la solution
    Ecrire(ipuz, contenu);
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.nomsDeFichiers.enqueue(ipuz);
    g.f->Menus().MenuImporterIpuz->trigger();
    QCOMPARE(g.dialogues.erreurs.size(), 1);
    QVERIFY2(
        g.dialogues.erreurs.first().contains(QStringLiteral("porte « ı » : une grille de quadri n'a que des "
                                                            "lettres de A à Z")),
        qPrintable(g.dialogues.erreurs.first()));
    QCOMPARE(EcrireDocument(g.f->Session().grille().document()), avant);
    QVERIFY(g.f->Session().grille().modifiee());
    // Un dossier au lieu d'un fichier.
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.nomsDeFichiers.enqueue(dossier.path());
    g.f->Menus().MenuImporterIpuz->trigger();
    QCOMPARE(g.dialogues.erreurs.size(), 2);
    QVERIFY(g.dialogues.erreurs.last().contains(QStringLiteral("C'est un dossier.")));
    QCOMPARE(EcrireDocument(g.f->Session().grille().document()), avant);
    // Une définition de 1,2 Mo : la grille ne pourrait pas être rouverte une fois enregistrée.
    DocumentGrille enorme = GrillePubliee();
    enorme.definitionsH[0] = QString(1200000, QLatin1Char('m'));
    Ecrire(ipuz, EcrireIpuz(enorme, QStringLiteral("Énorme")));
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.nomsDeFichiers.enqueue(ipuz);
    g.f->Menus().MenuImporterIpuz->trigger();
    QCOMPARE(g.dialogues.erreurs.size(), 3);
    QVERIFY2(g.dialogues.erreurs.last().contains(QStringLiteral("Ses définitions sont trop longues : le "
                                                                "document ferait")),
             qPrintable(g.dialogues.erreurs.last().left(300)));
    QCOMPARE(EcrireDocument(g.f->Session().grille().document()), avant);
}

// La solution en petit, à l'envers, sous la grille, sur la même page.
void TestExports::solutionEnPetitALEnvers()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 2);
    OuvrirGrillePubliee(g, dossier, "treize.qdo");
    const QString pdf = dossier.filePath("renversee.pdf");
    g.dialogues.actionsModales.enqueue(ChoisirPourLePdf(3));
    g.dialogues.nomsDeFichiers.enqueue(pdf);
    g.f->Menus().MenuExporterPdf->trigger();
    QVERIFY(g.dialogues.questions.isEmpty());
    QVERIFY(g.dialogues.erreurs.isEmpty());
    const QByteArray octets = Lire(pdf);
    QVERIFY(octets.startsWith("%PDF-"));
    QCOMPARE(octets.count("/Type /Page\n"), 1);
    const QString texte = TexteDuPdf(pdf);
    if (texte.isEmpty())
        QSKIP("pdftotext (poppler-utils) absent : le texte n'est pas relu");
    QVERIFY(texte.contains(QStringLiteral("Solution")));
    QVERIFY(texte.contains(QStringLiteral("HORIZONTALEMENT")));
}

// Fichier › Propriétés de la grille… : le titre et l'auteur entrent dans le document d'un pas de
// l'historique, et les pages à publier les portent.
void TestExports::proprietesDeLaGrille()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 2);
    OuvrirGrillePubliee(g, dossier, "treize.qdo");
    const QByteArray avant = EcrireDocument(g.f->Session().grille().document());
    QVERIFY(!avant.contains("Titre="));
    QString tailleLue;
    g.dialogues.actionsModales.enqueue([&tailleLue](QDialog &boite) {
        auto &f = dynamic_cast<FenetreProprietes &>(boite);
        tailleLue = f.edTailleCase->text();
        f.edTitre->setText(QStringLiteral("  Cassetête n° 1 "));
        f.edAuteur->setText(QStringLiteral("Anne Onyme"));
        f.edTailleCase->setValue(8);
        QTest::mouseClick(f.btOk, Qt::LeftButton);
        return f.result();
    });
    g.f->Menus().MenuProprietes->trigger();
    QCOMPARE(tailleLue, QStringLiteral("automatique"));
    const DocumentGrille apres = g.f->Session().grille().document();
    QCOMPARE(apres.titre, QStringLiteral("Cassetête n° 1"));
    QCOMPARE(apres.auteur, QStringLiteral("Anne Onyme"));
    QVERIFY(g.f->Session().grille().modifiee());
    QVERIFY(EcrireDocument(apres).endsWith("Titre=Cassetête n° 1\r\nAuteur=Anne Onyme\r\nTailleCase=8\r\n"));
    // Un pas de l'historique, qui ramène le document octet pour octet.
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(EcrireDocument(g.f->Session().grille().document()), avant);
    QVERIFY(!g.f->Session().grille().modifiee());
    g.touche(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(g.f->Session().grille().document().titre, QStringLiteral("Cassetête n° 1"));
    // Annuler la boîte ne change rien.
    g.dialogues.actionsModales.enqueue([](QDialog &boite) {
        auto &f = dynamic_cast<FenetreProprietes &>(boite);
        f.edTitre->setText(QStringLiteral("Autre"));
        QTest::mouseClick(f.btAnnuler, Qt::LeftButton);
        return f.result();
    });
    g.f->Menus().MenuProprietes->trigger();
    QCOMPARE(g.f->Session().grille().document().titre, QStringLiteral("Cassetête n° 1"));

    // L'ipuz porte le titre et l'auteur, et notre lecteur les rend.
    const QString ipuz = dossier.filePath("treize.ipuz");
    g.dialogues.nomsDeFichiers.enqueue(ipuz);
    g.f->Menus().MenuExporterIpuz->trigger();
    const QJsonObject json = QJsonDocument::fromJson(Lire(ipuz)).object();
    QCOMPARE(json.value("title").toString(), QStringLiteral("Cassetête n° 1"));
    QCOMPARE(json.value("author").toString(), QStringLiteral("Anne Onyme"));
    DocumentGrille relu;
    QCOMPARE(LireIpuz(Lire(ipuz), relu), QString());
    QCOMPARE(EcrireDocument(relu), EcrireDocument(g.f->Session().grille().document()));

    // La page du PDF porte le titre et l'auteur au lieu du nom du fichier ; la solution de même.
    const QString pdf = dossier.filePath("treize.pdf");
    g.dialogues.actionsModales.enqueue(ChoisirPourLePdf(1));
    g.dialogues.nomsDeFichiers.enqueue(pdf);
    g.f->Menus().MenuExporterPdf->trigger();
    const QString texte = TexteDuPdf(pdf);
    if (texte.isEmpty())
        QSKIP("pdftotext (poppler-utils) absent : le texte n'est pas relu");
    const QStringList feuilles = texte.split(QLatin1Char('\f'));
    QVERIFY2(feuilles.first().contains(QStringLiteral("Cassetête n° 1 — Anne Onyme")),
             qPrintable(feuilles.first()));
    QVERIFY(!feuilles.first().contains(QStringLiteral("treize.qdo")));
    QVERIFY(feuilles.at(1).contains(QStringLiteral("Solution – Cassetête n° 1 — Anne Onyme")));
}

// La vraie boîte, modale : ses deux zones, Ok, et le titre entre dans la grille.
void TestExports::proprietesParLaVraieBoite()
{
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("vraie.qdo"), EcrireDocument(GrillePubliee()));
    DialoguesReels dialogues(QStringLiteral("Quadri"));
    TForm1 f(dialogues, {dossier.filePath("vraie.qdo")});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_VERIFY(f.Session().grille().existe());
    bool vue = false;
    QTimer::singleShot(0, [&] {
        auto *boite = qobject_cast<FenetreProprietes *>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue = boite->windowTitle() == QStringLiteral("Propriétés de la grille");
        QTest::keyClicks(boite->edTitre, QStringLiteral("Grille du dimanche"));
        boite->edAuteur->setFocus();
        QTest::keyClicks(boite->edAuteur, QStringLiteral("Zoe Martin"));
        QTest::keyClick(boite, Qt::Key_Return);
    });
    f.Menus().MenuProprietes->trigger();
    QVERIFY(vue);
    QCOMPARE(f.Session().grille().document().titre, QStringLiteral("Grille du dimanche"));
    QCOMPARE(f.Session().grille().document().auteur, QStringLiteral("Zoe Martin"));
    QVERIFY(f.Session().grille().modifiee());
}

// La boîte s'ouvre sur le choix d'avant ; une taille de case trop grande s'y dit, puis au pied de la
// fenêtre ; l'aperçu « Page complète, comme le PDF » peint la page du PDF, « Titre — Auteur » en tête.
void TestExports::boiteRetenueEtPageCompleteALApercu()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 2);
    DocumentGrille document = GrillePubliee();
    document.titre = QStringLiteral("Les îles");
    document.auteur = QStringLiteral("Anne Onyme");
    Ecrire(dossier.filePath("iles.qdo"), EcrireDocument(document));
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("iles.qdo"));
    g.f->Menus().MenuOuvrir->trigger();
    g.dialogues.actionsModales.enqueue(ChoisirPourLePdf(3, 30.0));
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("iles.pdf"));
    g.f->Menus().MenuExporterPdf->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    QVERIFY2(g.f->AnnonceDEcriture()->text().contains(
                 QStringLiteral("des cases de 30 mm ne tiennent pas sur la page : elles font ")),
             qPrintable(g.f->AnnonceDEcriture()->text()));
    // La fois suivante, la boîte montre le même choix, et dit que 30 mm ne tiennent pas.
    bool vu = false;
    g.dialogues.actionsModales.enqueue([&](QDialog &fenetre) {
        auto &boite = dynamic_cast<BoiteExportPdf &>(fenetre);
        vu = boite.rbSolution[3]->isChecked() && boite.edTailleCase->value() == 30.0 &&
             !boite.lbTropGrande->isHidden() &&
             boite.lbTropGrande->text().startsWith(
                 QStringLiteral("Des cases de 30,0 mm ne tiennent pas sur la page"));
        return ResultatAnnuler;
    });
    g.f->Menus().MenuExporterPdf->trigger();
    QVERIFY(vu);

    // L'aperçu, peint dans un fichier par la même connexion que l'écran de l'aperçu.
    const QString apercu = dossier.filePath("apercu.pdf");
    g.dialogues.actionsModales.enqueue([&](QDialog &fenetre) {
        auto &boite = dynamic_cast<QPrintPreviewDialog &>(fenetre);
        QPrinter *imprimante = boite.printer();
        imprimante->setOutputFormat(QPrinter::PdfFormat);
        imprimante->setOutputFileName(apercu);
        emit boite.paintRequested(imprimante);
        return ResultatAnnuler;
    });
    g.f->Menus().MenuApercuPageComplete->trigger();
    const QString texte = TexteDuPdf(apercu);
    if (texte.isEmpty())
        QSKIP("pdftotext (poppler-utils) absent : le texte n'est pas relu");
    QVERIFY2(texte.contains(QStringLiteral("Les îles — Anne Onyme")), qPrintable(texte));
    QVERIFY(!texte.contains(QStringLiteral("iles.qdo")));
    // La solution renversée et les définitions, sur autant de pages que le PDF.
    QVERIFY(texte.contains(QStringLiteral("HORIZONTALEMENT")) && texte.contains(QStringLiteral("Solution")));
    QCOMPARE(Lire(apercu).count("/Type /Page\n"), Lire(dossier.filePath("iles.pdf")).count("/Type /Page\n"));
    QCOMPARE(texte.count(QLatin1Char('\f')),
             TexteDuPdf(dossier.filePath("iles.pdf")).count(QLatin1Char('\f')));
    // Les deux autres articles gardent le nom du fichier en titre.
    const QString vide = dossier.filePath("vide.pdf");
    g.dialogues.actionsModales.enqueue([&](QDialog &fenetre) {
        auto &boite = dynamic_cast<QPrintPreviewDialog &>(fenetre);
        boite.printer()->setOutputFormat(QPrinter::PdfFormat);
        boite.printer()->setOutputFileName(vide);
        emit boite.paintRequested(boite.printer());
        return ResultatAnnuler;
    });
    g.f->Menus().MenuApercuVide->trigger();
    QVERIFY(TexteDuPdf(vide).contains(QStringLiteral("iles.qdo")));
}

QTEST_MAIN(TestExports)
#include "test_exports.moc"
