// Le zoom de la grille sans fenêtre : ses paliers et leurs bornes, le réglage relu, les crans de la molette,
// les touches qui le demandent et la géométrie de l'écran qu'il agrandit.
#include "noyau/geometrie.h"
#include "noyau/reglagesposte.h"
#include "noyau/zoom.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<CommandeZoom>)

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void paliers_data();
    void paliers();
    void reglageLu_data();
    void reglageLu();
    void reglageGardeEtRelu();
    void cransDeLaMolette();
    void touches_data();
    void touches();
    void geometrieAgrandie_data();
    void geometrieAgrandie();
};

void TestZoom::paliers_data()
{
    QTest::addColumn<int>("depuis");
    QTest::addColumn<int>("suivant");
    QTest::addColumn<int>("precedent");
    QTest::newRow("100") << 100 << 110 << 90;
    QTest::newRow("borne basse") << 50 << 67 << 50;
    QTest::newRow("borne haute") << 300 << 300 << 250;
    QTest::newRow("67") << 67 << 75 << 50;
    QTest::newRow("250") << 250 << 300 << 200;
    // Un niveau entre deux paliers va à l'un ou l'autre, jamais sur place.
    QTest::newRow("entre 110 et 125") << 120 << 125 << 110;
}

void TestZoom::paliers()
{
    QFETCH(int, depuis);
    QFETCH(int, suivant);
    QFETCH(int, precedent);
    QCOMPARE(ZoomSuivant(depuis), suivant);
    QCOMPARE(ZoomPrecedent(depuis), precedent);
    QCOMPARE(ZoomApres(CommandeZoom::Avant, depuis), suivant);
    QCOMPARE(ZoomApres(CommandeZoom::Arriere, depuis), precedent);
    QCOMPARE(ZoomApres(CommandeZoom::TailleReelle, depuis), 100);
    // Vingt crans de chaque côté s'arrêtent aux bornes.
    QCOMPARE(ZoomDePas(depuis, 20), 300);
    QCOMPARE(ZoomDePas(depuis, -20), 50);
    QCOMPARE(ZoomDePas(100, 3), 150);
    QCOMPARE(ZoomDePas(100, -2), 75);
}

void TestZoom::reglageLu_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("niveau");
    QTest::newRow("palier") << "150" << 150;
    QTest::newRow("borne basse") << "50" << 50;
    QTest::newRow("borne haute") << "300" << 300;
    QTest::newRow("espaces") << " 200 " << 200;
    QTest::newRow("vide") << "" << 100;
    QTest::newRow("abîmé") << "15O" << 100;
    QTest::newRow("décimal") << "1.5" << 100;
    QTest::newRow("sous la borne") << "49" << 100;
    QTest::newRow("au-dessus") << "301" << 100;
    QTest::newRow("négatif") << "-150" << 100;
    QTest::newRow("énorme") << "99999999999" << 100;
    // Entre deux paliers : le plus proche ; à égale distance, le plus petit.
    QTest::newRow("entre, plus près de 125") << "120" << 125;
    QTest::newRow("à égale distance") << "80" << 75;
    QTest::newRow("près de 300") << "290" << 300;
}

void TestZoom::reglageLu()
{
    QFETCH(QString, texte);
    QFETCH(int, niveau);
    QCOMPARE(ZoomLu(texte), niveau);
}

// Le réglage passe par le fichier de l'utilisateur, à côté des autres, et une valeur écrite à la main
// hors des bornes se relit 100 %.
void TestZoom::reglageGardeEtRelu()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("Quadri.ini"));
    const ReglagesPoste poste(fichier);
    QCOMPARE(poste.zoom(), 100);
    QString erreur;
    QVERIFY(poste.garderZoom(175, erreur));
    QCOMPARE(ReglagesPoste(fichier).zoom(), 175);
    {
        QSettings abime(fichier, QSettings::IniFormat);
        abime.setValue(QStringLiteral("Poste/Zoom"), QStringLiteral("3000"));
    }
    QCOMPARE(ReglagesPoste(fichier).zoom(), 100);
    {
        QSettings abime(fichier, QSettings::IniFormat);
        abime.setValue(QStringLiteral("Poste/Zoom"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    }
    QCOMPARE(ReglagesPoste(fichier).zoom(), 100);
}

void TestZoom::cransDeLaMolette()
{
    MoletteZoom m;
    QCOMPARE(m.tourner(120), 1);
    QCOMPARE(m.tourner(-240), -2);
    QCOMPARE(m.tourner(360), 3);
    // Un pavé tactile : de petits bouts qui finissent par faire un cran.
    QCOMPARE(m.tourner(50), 0);
    QCOMPARE(m.tourner(50), 0);
    QCOMPARE(m.tourner(50), 1);
    // Le reste (30) ne compte plus quand le sens change.
    QCOMPARE(m.tourner(-100), 0);
    QCOMPARE(m.tourner(-20), -1);
    QCOMPARE(m.tourner(0), 0);
}

void TestZoom::touches_data()
{
    QTest::addColumn<int>("cle");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<std::optional<CommandeZoom>>("commande");
    const int ctrl = Qt::ControlModifier;
    const auto avant = std::optional<CommandeZoom>(CommandeZoom::Avant);
    const auto arriere = std::optional<CommandeZoom>(CommandeZoom::Arriere);
    const auto reelle = std::optional<CommandeZoom>(CommandeZoom::TailleReelle);
    const auto rien = std::optional<CommandeZoom>();
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << avant;
    QTest::newRow("Ctrl+Maj+=") << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << avant;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << avant;
    QTest::newRow("Ctrl++ du pavé") << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << avant;
    QTest::newRow("Ctrl+−") << int(Qt::Key_Minus) << ctrl << arriere;
    QTest::newRow("Ctrl+− du pavé") << int(Qt::Key_Minus) << int(ctrl | Qt::KeypadModifier) << arriere;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << reelle;
    QTest::newRow("Ctrl+à (0 français)") << int(Qt::Key_Agrave) << ctrl << reelle;
    QTest::newRow("+ seul") << int(Qt::Key_Plus) << 0 << rien;
    QTest::newRow("0 seul") << int(Qt::Key_0) << 0 << rien;
    QTest::newRow("Maj+0") << int(Qt::Key_0) << int(Qt::ShiftModifier) << rien;
    QTest::newRow("AltGr (Ctrl+Alt)+0") << int(Qt::Key_0) << int(ctrl | Qt::AltModifier) << rien;
    QTest::newRow("Ctrl+A écrit A") << int(Qt::Key_A) << ctrl << rien;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << rien;
}

void TestZoom::touches()
{
    QFETCH(int, cle);
    QFETCH(int, modificateurs);
    QFETCH(std::optional<CommandeZoom>, commande);
    QCOMPARE(ToucheDeZoom(cle, Qt::KeyboardModifiers(modificateurs)), commande);
}

void TestZoom::geometrieAgrandie_data()
{
    QTest::addColumn<int>("pourcent");
    // tCasEcran, tLG, tLF, mG, mH, videDroite, videBas
    QTest::addColumn<QList<int>>("longueurs");
    QTest::newRow("100 %") << 100 << QList<int>{30, 5, 1, 80, 40, 60, 70};
    QTest::newRow("200 %") << 200 << QList<int>{60, 10, 2, 160, 80, 60, 70};
    QTest::newRow("50 %") << 50 << QList<int>{15, 3, 1, 40, 20, 60, 70};
    QTest::newRow("300 %") << 300 << QList<int>{90, 15, 3, 240, 120, 60, 70};
    QTest::newRow("67 %") << 67 << QList<int>{20, 3, 1, 54, 27, 60, 70};
}

// Une grille de 20 × 20 à 96 ppp : les cases, les traits et les marges des numéros suivent le zoom, le vide
// sous la grille reste ; le cadre se recompte, la flèche du coin loge dans la marge.
void TestZoom::geometrieAgrandie()
{
    QFETCH(int, pourcent);
    QFETCH(QList<int>, longueurs);
    const DonneesGrille d{20, 20, 30, 80.0, 40.0};
    const GeometrieGrille base = AjusterGeometrie(d, PixelsParMmReference, 1900, 1150);
    QCOMPARE(base.reduction, 1.0);
    const GeometrieGrille g = ZoomerGeometrie(base, d, pourcent);
    QCOMPARE((QList<int>{g.tCasEcran, g.tLG, g.tLF, g.mG, g.mH, g.videDroite, g.videBas}), longueurs);
    QCOMPARE(g.tLig, 19 * g.tLF + 2 * g.tLG + 20 * g.tCasEcran);
    QCOMPARE(g.LargeurFrame, g.mG + g.tLig + g.videDroite);
    QCOMPARE(g.HauteurFrame, g.mH + g.tCol + g.videBas);
    QCOMPARE(g.xCase(19) + g.tCasEcran + g.tLG, g.tLig);
    QCOMPARE(g.RectFleche.Right, g.mG);
    QCOMPARE(g.RectFleche.Bottom, g.mH);
    QVERIFY(g.RectFleche.Left >= 0 && g.RectFleche.Top >= 0);
    QCOMPARE(g.reduction, g.tCasEcran / 30.0);

    // Une grille rapetissée pour tenir part de sa taille tenue : 200 % double la case qu'on voit.
    const DonneesGrille grande{60, 60, 30, 80.0, 40.0};
    const GeometrieGrille tenue = AjusterGeometrie(grande, PixelsParMmReference, 1900, 1150);
    QVERIFY(tenue.reduction < 1.0);
    const GeometrieGrille zoomee = ZoomerGeometrie(tenue, grande, pourcent);
    QCOMPARE(zoomee.tCasEcran, std::max(1, MettreAEchelle(tenue.tCasEcran, pourcent / 100.0)));
    QCOMPARE(zoomee.reduction, zoomee.tCasEcran / 30.0);
}

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
