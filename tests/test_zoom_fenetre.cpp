// Affichage › Zoom dans la vraie fenêtre : les touches et la molette, les bornes, le niveau gardé d'une
// fenêtre à la suivante, un clic et une lettre sur une grille agrandie, les numéros qui suivent, et ce qui
// sort de la fenêtre (page imprimée, PDF, document, ipuz, page web) identique à tous les niveaux.
#include "choixexportpdf.h"
#include "grilleessai.h"
#include "noyau/document.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {
// Une fenêtre dont les réglages vont dans un fichier à elle, avec une grille neuve.
struct FenetreZoom {
    DialoguesScriptes dialogues;
    std::unique_ptr<TForm1> f;

    FenetreZoom(const QString &reglages, int lignes = 10, int colonnes = 10, int chiffrage = 0)
        : f(std::make_unique<TForm1>(dialogues, QStringList(), StockageTouches(reglages)))
    {
        f->show();
        (void)QTest::qWaitForWindowExposed(f.get());
        dialogues.actionsModales.enqueue(
            RemplirPreferences(QString::number(lignes), QString::number(colonnes), chiffrage, chiffrage));
        f->Menus().MenuNouveau->trigger();
    }
    const GrilleEditee &grille() const { return f->Session().grille(); }
    QString contenu() const { return grille().document().cases; }
    void molette(QWidget *cible, int huitiemes, Qt::KeyboardModifiers touches = Qt::ControlModifier)
    {
        const QPointF ici(cible->width() / 2.0, cible->height() / 2.0);
        QWheelEvent roue(ici, cible->mapToGlobal(ici), QPoint(), QPoint(0, huitiemes), Qt::NoButton, touches,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(cible, &roue);
    }
};

void Peindre()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Les points sombres d'une image : leur rectangle (vide s'il n'y en a pas).
QRect Encre(const QImage &image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Un PDF sans ce qui change d'une seconde à l'autre : sa date et son identifiant.
QByteArray SansDate(QByteArray pdf)
{
    static const QRegularExpression volatil(
        QStringLiteral("/(CreationDate|ModDate) ?\\([^)]*\\)|/ID ?\\[[^]]*\\]"));
    return QString::fromLatin1(pdf).remove(volatil).toLatin1();
}

QByteArray Lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestZoomFenetre : public QObject {
    Q_OBJECT
private slots:
    void init();
    void touches_data();
    void touches();
    void molette();
    void gardeDUneFenetreALaSuivante();
    void clicEtLettreAgrandis_data();
    void clicEtLettreAgrandis();
    void numerosDansLesMarges_data();
    void numerosDansLesMarges();
    void grandeGrilleDefileEtLettresBornees();
    void pageEtExportsInchanges();

private:
    std::unique_ptr<QTemporaryDir> dossier_;
    QString reglages_;
};

void TestZoomFenetre::init()
{
    dossier_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier_->isValid());
    reglages_ = dossier_->filePath(QStringLiteral("Quadri.ini"));
}

void TestZoomFenetre::touches_data()
{
    QTest::addColumn<int>("depart"); // choisi au menu
    QTest::addColumn<int>("cle");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("appuis");
    QTest::addColumn<int>("attendu");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl++") << 100 << int(Qt::Key_Plus) << ctrl << 1 << 110;
    QTest::newRow("Ctrl+= (le + sans Maj)") << 100 << int(Qt::Key_Equal) << ctrl << 2 << 125;
    QTest::newRow("Ctrl+Maj+=") << 100 << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << 1 << 110;
    QTest::newRow("Ctrl++ du pavé") << 100 << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << 1 << 110;
    QTest::newRow("Ctrl+−") << 100 << int(Qt::Key_Minus) << ctrl << 1 << 90;
    QTest::newRow("Ctrl+− du pavé") << 100 << int(Qt::Key_Minus) << int(ctrl | Qt::KeypadModifier) << 3 << 67;
    QTest::newRow("Ctrl+0") << 200 << int(Qt::Key_0) << ctrl << 1 << 100;
    QTest::newRow("Ctrl+à, le 0 français") << 250 << int(Qt::Key_Agrave) << ctrl << 1 << 100;
    QTest::newRow("borne haute") << 250 << int(Qt::Key_Plus) << ctrl << 5 << 300;
    QTest::newRow("borne basse") << 67 << int(Qt::Key_Minus) << ctrl << 5 << 50;
}

// Chaque touche change le niveau, la case et le menu, et ne touche ni aux cases, ni à la case active, ni à
// l'historique ; une lettre tapée ensuite s'écrit comme d'habitude.
void TestZoomFenetre::touches()
{
    QFETCH(int, depart);
    QFETCH(int, cle);
    QFETCH(int, modificateurs);
    QFETCH(int, appuis);
    QFETCH(int, attendu);
    FenetreZoom z(reglages_);
    const std::size_t palier =
        std::size_t(std::find(PaliersZoom.begin(), PaliersZoom.end(), depart) - PaliersZoom.begin());
    z.f->Menus().MenuPaliersZoom[palier]->trigger();
    QCOMPARE(z.f->Zoom(), depart);
    const QString avant = z.contenu();
    for (int i = 0; i < appuis; ++i)
        QTest::keyClick(z.f.get(), Qt::Key(cle), Qt::KeyboardModifiers(modificateurs));
    QCOMPARE(z.f->Zoom(), attendu);
    QCOMPARE(z.f->Geo().tCasEcran, std::max(1, MettreAEchelle(30, attendu / 100.0)));
    QCOMPARE(z.f->Panel1()->cote(), z.f->Geo().tCasEcran);
    QCOMPARE(z.f->Menus().MenuZoom->title(), QStringLiteral("&Zoom : %1\u00A0%").arg(attendu));
    for (std::size_t i = 0; i < PaliersZoom.size(); ++i)
        QCOMPARE(z.f->Menus().MenuPaliersZoom[i]->isChecked(), PaliersZoom[i] == attendu);
    QCOMPARE(z.f->Menus().MenuZoomAvant->isEnabled(), attendu < 300);
    QCOMPARE(z.f->Menus().MenuZoomArriere->isEnabled(), attendu > 50);
    QCOMPARE(z.contenu(), avant);
    QCOMPARE(z.grille().caseActive(), 0);
    QVERIFY(!z.f->Session().historique().peutAnnuler());
    QCOMPARE(ReglagesPoste(reglages_).zoom(), attendu);
    QTest::keyClicks(z.f.get(), "OK");
    QCOMPARE(z.contenu().left(3), QStringLiteral("OK "));
    QCOMPARE(z.grille().caseActive(), 2);
}

// Ctrl et la molette, sur les cases comme sur les numéros : un palier par cran, des demi-crans qui
// s'additionnent, aucun au-delà des bornes ; sans Ctrl, rien ne change.
void TestZoomFenetre::molette()
{
    FenetreZoom z(reglages_);
    VueGrille *vue = z.f->Panel1();
    z.molette(vue, 120);
    QCOMPARE(z.f->Zoom(), 110);
    z.molette(vue, 60);
    QCOMPARE(z.f->Zoom(), 110);
    z.molette(vue, 60);
    QCOMPARE(z.f->Zoom(), 125);
    z.molette(vue, -360);
    QCOMPARE(z.f->Zoom(), 90);
    z.molette(vue, 120, Qt::NoModifier);
    QCOMPARE(z.f->Zoom(), 90);
    z.molette(vue->parentWidget(), 120); // la surface des numéros autour des cases
    QCOMPARE(z.f->Zoom(), 100);
    for (int i = 0; i < 20; ++i)
        z.molette(z.f->Panel1(), 120);
    QCOMPARE(z.f->Zoom(), 300);
    QCOMPARE(z.f->Geo().tCasEcran, 90);
    for (int i = 0; i < 20; ++i)
        z.molette(z.f->Panel1(), -120);
    QCOMPARE(z.f->Zoom(), 50);
    QCOMPARE(z.f->Geo().tCasEcran, 15);
    // Ctrl enfoncée, la molette, Ctrl relâchée : Ctrl n'était pas seule, la case active ne bouge pas.
    QTest::keyPress(z.f.get(), Qt::Key_Control);
    z.molette(z.f->Panel1(), 120);
    QTest::keyRelease(z.f.get(), Qt::Key_Control);
    QCOMPARE(z.f->Zoom(), 67);
    QCOMPARE(z.grille().caseActive(), 0);
    QCOMPARE(z.contenu(), QString(100, QLatin1Char(' ')));
}

// Le niveau revient avec la fenêtre suivante, avant même sa première grille ; abîmé à la main, il revient
// à 100 %.
void TestZoomFenetre::gardeDUneFenetreALaSuivante()
{
    {
        FenetreZoom z(reglages_);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(z.f.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(z.f->Zoom(), 150);
    }
    {
        DialoguesScriptes dialogues;
        TForm1 f(dialogues, {}, StockageTouches(reglages_));
        QCOMPARE(f.Zoom(), 150);
        QCOMPARE(f.Menus().MenuZoom->title(), QStringLiteral("&Zoom : 150\u00A0%"));
    }
    {
        FenetreZoom z(reglages_);
        QCOMPARE(z.f->Zoom(), 150);
        QCOMPARE(z.f->Geo().tCasEcran, 45);
        QVERIFY(z.dialogues.erreurs.isEmpty());
    }
    {
        QSettings abime(reglages_, QSettings::IniFormat);
        abime.setValue(QStringLiteral("Poste/Zoom"), QStringLiteral("cent"));
    }
    FenetreZoom z(reglages_);
    QCOMPARE(z.f->Zoom(), 100);
    QCOMPARE(z.f->Geo().tCasEcran, 30);
}

void TestZoomFenetre::clicEtLettreAgrandis_data()
{
    QTest::addColumn<int>("pourcent");
    QTest::newRow("50 %") << 50;
    QTest::newRow("67 %") << 67;
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
}

// Un clic au coin, au milieu ou au bord d'une case agrandie la rend active ; entre deux cases, le trait
// n'est à aucune. La lettre tapée s'y peint centrée, à la taille de la case, sans toucher ses bords.
void TestZoomFenetre::clicEtLettreAgrandis()
{
    QFETCH(int, pourcent);
    FenetreZoom z(reglages_);
    z.f->ChoisirZoom(pourcent);
    VueGrille *vue = z.f->Panel1();
    const int n = 3 * 10 + 7;
    const QRect carre = vue->rectCase(n);
    QCOMPARE(carre.size(), QSize(z.f->Geo().tCasEcran, z.f->Geo().tCasEcran));
    QCOMPARE(carre.topLeft(), QPoint(z.f->Geo().xCase(7), z.f->Geo().yCase(3)));
    for (const QPoint p : {carre.topLeft(), carre.center(), carre.bottomRight()}) {
        QCOMPARE(vue->caseEn(p), std::optional<std::int32_t>(n));
        QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(z.grille().caseActive(), n);
    }
    QCOMPARE(vue->caseEn(carre.topRight() + QPoint(1, 0)), std::nullopt);
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectCase(n - 1).center());
    QCOMPARE(z.grille().caseActive(), n - 1);
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, carre.center());
    // W, la plus large des capitales.
    QTest::keyClick(z.f.get(), Qt::Key_W);
    QCOMPARE(z.grille().cellule(n).contenu, QLatin1Char('W'));
    Peindre();
    // Ce que la vue peint vraiment à l'écran, pas seulement l'image de la case.
    const QImage ecran = vue->grab(carre).toImage();
    const QRect m = Encre(ecran);
    QVERIFY(!m.isEmpty());
    const int cote = carre.width();
    // Centrée à deux points près, dans la case, et qui en occupe une bonne part.
    QVERIFY2(std::abs((m.left() + m.right()) - (cote - 1)) <= 4 * ecran.devicePixelRatio(),
             qPrintable(QStringLiteral("%1..%2 dans %3").arg(m.left()).arg(m.right()).arg(cote)));
    QVERIFY2(m.left() > 0 && m.right() < cote - 1 && m.top() > 0 && m.bottom() < cote - 1,
             qPrintable(QStringLiteral("%1,%2 %3×%4 dans %5")
                            .arg(m.left())
                            .arg(m.top())
                            .arg(m.width())
                            .arg(m.height())
                            .arg(cote)));
    QVERIFY2(m.height() >= cote / 2 && m.height() <= cote, qPrintable(QString::number(m.height())));
}

void TestZoomFenetre::numerosDansLesMarges_data()
{
    QTest::addColumn<int>("pourcent");
    for (const int p : PaliersZoom)
        QTest::newRow(qPrintable(QString::number(p))) << p;
}

// Les numéros (romains, les plus larges) grandissent avec les cases, restent dans leurs marges et face à
// leur ligne ou leur colonne.
void TestZoomFenetre::numerosDansLesMarges()
{
    QFETCH(int, pourcent);
    FenetreZoom z(reglages_, 20, 20, 1);
    z.f->ChoisirZoom(pourcent);
    const GeometrieGrille &g = z.f->Geo();
    const PlacementEtiquettes &e = z.f->Etiquettes();
    QCOMPARE(int(e.colonnes.size()), 20);
    // Chaque numéro de colonne commence à gauche du milieu de sa colonne, après celui de la précédente.
    for (std::size_t k = 0; k < e.colonnes.size(); ++k) {
        const Etiquette &c = e.colonnes[k];
        const int centre = g.mG + g.xCase(int(k)) + g.tCasEcran / 2;
        QVERIFY(c.y >= 0 && c.x <= centre && c.x >= centre - g.tCasEcran - g.tLF);
    }
    QVERIFY(e.RectHoriz.Bottom <= g.mH + 1);
    for (const Etiquette &l : e.lignes)
        QVERIFY2(l.x >= 0, qPrintable(l.texte + QStringLiteral(" à %1").arg(l.x)));
    // La police suit : deux fois plus grande à 200 % qu'à 100 %.
    if (pourcent >= 100)
        QCOMPARE(TForm1::PoliceEtiquettes(g.reduction).pointSize(), int(15 * g.tCasEcran / 30.0 + 0.5));
}

// Une grille de 100 × 100 défile à tous les niveaux ; d'un niveau à l'autre, la vue ne garde de lettres
// dessinées que pour la case du moment.
void TestZoomFenetre::grandeGrilleDefileEtLettresBornees()
{
    // Une grille de 100 × 100 ne se fait pas par « Nouveau » : elle s'ouvre.
    const QString chemin = dossier_->filePath(QStringLiteral("grande.qdo"));
    {
        QFile f(chemin);
        const QByteArray octets = EcrireDocument(
            {ReglagesDUneGrilleNouvelle(100, 100), QString(100 * 100, QLatin1Char(' ')), {}, {}});
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.flush());
    }
    FenetreZoom z(reglages_);
    z.dialogues.nomsDeFichiers.enqueue(chemin);
    z.f->Menus().MenuOuvrir->trigger();
    QCOMPARE(z.grille().nombreDeCases(), 100 * 100);
    QTest::keyClicks(z.f.get(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    Peindre();
    for (int tour = 0; tour < 3; ++tour)
        for (const int p : PaliersZoom) {
            z.f->ChoisirZoom(p);
            Peindre();
            QVERIFY(z.f->Panel1()->lettresGardees() <= 26);
            QCOMPARE(z.f->Panel1()->cote(), z.f->Geo().tCasEcran);
        }
    QVERIFY(z.f->findChild<QScrollArea *>(QStringLiteral("defilement")));
    QVERIFY(z.f->width() <= 1920 && z.f->height() <= 1200);
    QCOMPARE(z.contenu().left(27), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ "));
}

// Le zoom ne va ni dans le document ni dans ce qui se publie : la page imprimée, le PDF exporté, l'ipuz et
// la page web sont les mêmes, octet pour octet, à 100 % et à 200 %.
void TestZoomFenetre::pageEtExportsInchanges()
{
    QMap<QString, QByteArray> sorties[2];
    for (const int niveau : {0, 1}) {
        FenetreZoom z(reglages_, 7, 9);
        z.f->ChoisirZoom(niveau == 0 ? 100 : 200);
        QTest::keyClicks(z.f.get(), "ZOOM");
        QTest::keyClick(z.f.get(), Qt::Key_Delete);
        QTest::keyClicks(z.f.get(), "ECRAN");
        const QString ici = dossier_->filePath(QString::number(niveau));
        QVERIFY(QDir().mkpath(ici));
        const QString pdf = ici + QStringLiteral("/page.pdf");
        z.dialogues.actionsModales.enqueue([&](QDialog &boite) {
            auto &pdl = dynamic_cast<QPrintDialog &>(boite);
            pdl.printer()->setOutputFormat(QPrinter::PdfFormat);
            pdl.printer()->setOutputFileName(pdf);
            return ResultatOk;
        });
        z.f->Menus().MenuGrilleComplete->trigger();
        z.dialogues.actionsModales.enqueue(ChoisirPourLePdf(1));
        z.dialogues.nomsDeFichiers.enqueue(ici + QStringLiteral("/export.pdf"));
        z.f->Menus().MenuExporterPdf->trigger();
        z.dialogues.nomsDeFichiers.enqueue(ici + QStringLiteral("/grille.ipuz"));
        z.f->Menus().MenuExporterIpuz->trigger();
        z.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
        z.dialogues.nomsDeFichiers.enqueue(ici + QStringLiteral("/grille.html"));
        z.f->Menus().MenuExporterPageWeb->trigger();
        z.dialogues.nomsDeFichiers.enqueue(ici + QStringLiteral("/grille.qdo"));
        z.f->Menus().MenuEnregsitrerSous->trigger();
        QVERIFY2(z.dialogues.erreurs.isEmpty(), qPrintable(z.dialogues.erreurs.join(QLatin1Char('\n'))));
        for (const QString &nom :
             {QStringLiteral("page.pdf"), QStringLiteral("export.pdf"), QStringLiteral("grille.ipuz"),
              QStringLiteral("grille.html"), QStringLiteral("grille.qdo")}) {
            const QByteArray octets = Lire(ici + QLatin1Char('/') + nom);
            QVERIFY2(!octets.isEmpty(), qPrintable(nom));
            sorties[niveau][nom] = nom.endsWith(QStringLiteral(".pdf")) ? SansDate(octets) : octets;
        }
        QVERIFY(!Lire(ici + QStringLiteral("/grille.qdo")).contains("200"));
    }
    for (auto i = sorties[0].cbegin(); i != sorties[0].cend(); ++i)
        QVERIFY2(i.value() == sorties[1].value(i.key()), qPrintable(i.key()));
}

QTEST_MAIN(TestZoomFenetre)
#include "test_zoom_fenetre.moc"
