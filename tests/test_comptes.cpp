// Les comptes des zones de la case active : le texte de la ligne, puis la ligne sous une vraie grille, mise à
// jour à chaque touche, égale au compte de la lecture du lexique.
#include "calquezones.h"
#include "dossiers.h"
#include "fichierlexique.h"
#include "grilleessai.h"
#include "indexpartage.h"
#include "notesmots.h"
#include "noyau/comptes.h"
#include "noyau/document.h"
#include "recherchemasque.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>

namespace {
const QByteArray Lexique =
    "5\tCHAIR\r\n4\tCAPE\r\n4\tCHAR\r\n4\tCHAT\r\n4\tCRAN\r\n3\tHUE\r\n3\tRUE\r\n2\tOR\r\n";

qint64 ParLaLecture(const QString &masque)
{
    QFile lexique;
    QString raison;
    OuvrirLexique(lexique, GetCommonPath(), raison);
    qint64 n = 0;
    ChercherMasque(lexique, masque.toLatin1(), [&](QByteArrayView) { ++n; });
    return n;
}
} // namespace

class TestComptes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void texteDeLaLigne_data();
    void texteDeLaLigne();
    void ligneSousLaGrille();
    void zonesSansMot_data();
    void zonesSansMot();
    void zonesSansMotEnRouge();
    void ligneAJourApresOuvrir();
    void bannisNonComptes();
};

void TestComptes::initTestCase()
{
    QFile f(CheminLexique(GetCommonPath()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Lexique);
}

void TestComptes::texteDeLaLigne_data()
{
    QTest::addColumn<QString>("cases"); // 3 × 4, « . » noire
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("texte");
    QTest::newRow("deux zones") << "C A B   .E  " << 0
                                << "Horizontal : C?A? — 1 204 mots · Vertical : CB — 1 mot";
    QTest::newRow("zone d'une case") << "C.AB    ...." << 0
                                     << "Horizontal : C — case seule · Vertical : C? — 0 mot";
    QTest::newRow("case noire") << "C.AB    ...." << 1 << "Case noire";
}

void TestComptes::texteDeLaLigne()
{
    QFETCH(QString, cases);
    QFETCH(int, active);
    QFETCH(QString, texte);
    ContenuGrille grille{3, 4, {}, {}};
    for (const QChar c : cases) {
        grille.noires.push_back(c == QLatin1Char('.'));
        grille.textes.push_back(QString(c));
    }
    const auto compter = [](const QString &masque) -> qint64 {
        return masque == QLatin1String("C A ") ? 1204 : masque == QLatin1String("CB") ? 1 : 0;
    };
    QCOMPARE(TexteDesComptes(ZonesDeLaCaseActive(grille, active), compter),
             QString(texte).replace(QStringLiteral("1 204"), QLocale(QLocale::French).toString(1204)));
    // Un compte pas encore connu se dit comme tel.
    QVERIFY(TexteDesComptes(ZonesDeLaCaseActive(grille, 0), [](const QString &) {
                return qint64(-1);
            }).contains("— …"));
}

void TestComptes::ligneSousLaGrille()
{
    GrilleEssai g(3, 4);
    const QSize seule = g.f->size();
    QVERIFY(g.f->LigneDesComptes()->isHidden());
    g.touche(Qt::Key_K, Qt::ControlModifier);
    QVERIFY(g.f->Menus().MenuComptes->isChecked());
    // Une grille étroite met les comptes sur deux lignes : la fenêtre grandit d'autant, et tout se lit.
    const QLabel *ligne = g.f->LigneDesComptes();
    QVERIFY(ligne->height() > HauteurLigneDesComptes);
    QCOMPARE(g.f->size(), seule + QSize(0, ligne->height()));
    QTRY_VERIFY(g.f->IndexDuLexique()->actuel());
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : ???? — 4 mots · Vertical : ??? — 2 mots"));
    // Chaque touche met la ligne à jour, au compte près de la lecture du fichier.
    g.taper("CH");
    QCOMPARE(ParLaLecture("CH  "), 2);
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : CH?? — 2 mots · Vertical : ??? — 2 mots"));
    // Un clic sur une autre case la suit aussi.
    g.cliquer(5);
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : ???? — 4 mots · Vertical : H?? — 1 mot"));
    QVERIFY(ligne->heightForWidth(ligne->width()) <= ligne->height());
    const int hauteur = ligne->height();
    g.taper("U");
    QCOMPARE(ligne->height(), hauteur);
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : ?U?? — 0 mot · Vertical : ??? — 2 mots"));
    // Annuler aussi.
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : ???? — 4 mots · Vertical : H?? — 1 mot"));
    // Une grille large : une seule ligne suffit.
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    g.dialogues.actionsModales.enqueue(RemplirPreferences("5", "20"));
    g.f->Menus().MenuNouveau->trigger();
    // Une ligne de la police que la ligne prend vraiment (elle dépend des polices de la machine).
    const int uneLigne = std::max(HauteurLigneDesComptes, ligne->fontMetrics().height() + 6);
    QVERIFY(uneLigne < hauteur);
    QCOMPARE(ligne->height(), uneLigne);
    QCOMPARE(g.f->size(), QSize(g.f->Geo().LargeurFrame, g.f->Geo().HauteurFrame + uneLigne));
    // Cachée, la fenêtre revient à la taille de la grille seule.
    g.f->Menus().MenuComptes->trigger();
    QVERIFY(g.f->LigneDesComptes()->isHidden());
    QCOMPARE(g.f->size(), QSize(g.f->Geo().LargeurFrame, g.f->Geo().HauteurFrame));
}

void TestComptes::zonesSansMot_data()
{
    QTest::addColumn<QString>("cases"); // 3 × 4, « . » noire
    QTest::addColumn<QString>("marquees");
    // Le lexique de l'essai : seuls les masques où figure un Q n'ont aucun mot.
    QTest::newRow("aucune") << "    "
                               "    "
                               "    "
                            << "............";
    QTest::newRow("une ligne, deux colonnes") << "QQ  "
                                                 "    "
                                                 "    "
                                              << "XXXX"
                                                 "XX.."
                                                 "XX..";
    QTest::newRow("zone d'une case libre") << "Q.  "
                                              "...."
                                              "    "
                                           << "....."
                                              "..."
                                              "....";
    QTest::newRow("coupée par une noire") << "AB.Q"
                                             "  . "
                                             "  . "
                                          << "...X"
                                             "...X"
                                             "...X";
}

void TestComptes::zonesSansMot()
{
    QFETCH(QString, cases);
    QFETCH(QString, marquees);
    ContenuGrille grille{3, 4, {}, {}};
    for (const QChar c : cases) {
        grille.noires.push_back(c == QLatin1Char('.'));
        grille.textes.push_back(QString(c));
    }
    QString vues;
    for (const bool m : CasesDesZonesSansMot(grille, [](const QString &masque) -> qint64 {
             return masque.contains(QLatin1Char('Q')) ? 0 : 5;
         }))
        vues += m ? QLatin1Char('X') : QLatin1Char('.');
    QCOMPARE(vues, marquees);
    // Un compte inconnu ne marque rien.
    for (const bool m : CasesDesZonesSansMot(grille, [](const QString &) { return qint64(-1); }))
        QVERIFY(!m);
}

void TestComptes::zonesSansMotEnRouge()
{
    GrilleEssai g(3, 4);
    g.f->Menus().MenuZonesSansMot->trigger();
    QTRY_VERIFY(g.f->IndexDuLexique()->actuel());
    QTRY_VERIFY(g.f->Calque()->isVisible());
    QVERIFY(g.f->Calque()->marquees().empty());
    // « QH » : plus aucun mot de quatre lettres en QH??, ni de trois en Q?? ; « ?H? » a HUE.
    g.taper("QH");
    std::vector<QRect> attendues;
    for (const int n : {0, 1, 2, 3, 4, 8})
        attendues.push_back(g.c(n).Geometrie());
    QCOMPARE(g.f->Calque()->marquees(), attendues);
    // Le calque laisse les clics aux cases.
    g.cliquer(5);
    QCOMPARE(g.f->Session().grille().caseActive(), 5);
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(g.f->Calque()->marquees().empty());
    g.f->Menus().MenuZonesSansMot->trigger();
    QVERIFY(g.f->Calque()->isHidden());
}

// Juste après Fichier › Ouvrir, la ligne des comptes dit les zones de la grille ouverte, sans attendre un
// clic.
void TestComptes::ligneAJourApresOuvrir()
{
    QTemporaryDir dossier;
    const QString grille = dossier.filePath(QStringLiteral("ch.qdo"));
    DocumentGrille document{ReglagesDUneGrilleNouvelle(3, 4), QStringLiteral("CH  A       "), {}, {}};
    QFile f(grille);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(EcrireDocument(document));
    f.close();
    GrilleEssai g(3, 4);
    g.touche(Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(g.f->IndexDuLexique()->actuel());
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : ???? — 4 mots · Vertical : ??? — 2 mots"));
    g.dialogues.nomsDeFichiers.enqueue(grille);
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY(g.dialogues.erreurs.isEmpty());
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : CH?? — 2 mots · Vertical : CA? — %1")
                 .arg(ParLaLecture("CA ") > 1 ? QStringLiteral("%1 mots").arg(ParLaLecture("CA "))
                                              : QStringLiteral("%1 mot").arg(ParLaLecture("CA "))));
}

// Un mot banni ne compte pas : le remplissage ne le prendra jamais.
void TestComptes::bannisNonComptes()
{
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "CHAT", Note::Bannie, 1000), QString());
    const std::unique_ptr<void, void (*)(void *)> effacer(
        this, [](void *) { QFile::remove(DossierNotesUtilisateur() + NomFichierNotes); });
    GrilleEssai g(3, 4);
    g.touche(Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(g.f->IndexDuLexique()->actuel());
    g.taper("CH");
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : CH?? — 1 mot · Vertical : ??? — 2 mots"));
    QCOMPARE(Noter(DossierNotesUtilisateur(), NomFichierNotes, "CHAT", Note::Neutre, 1000), QString());
    g.taper("A");
    QCOMPARE(g.f->LigneDesComptes()->text(),
             QStringLiteral("Horizontal : CHA? — 2 mots · Vertical : ??? — 2 mots"));
}

QTEST_MAIN(TestComptes)
#include "test_comptes.moc"
