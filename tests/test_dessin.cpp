/*
 * Renders the main window, grabs its central widget as an image and reads the pixels back to check
 * where the labels and the corner arrow land. Encre returns the bounds of the dark ink in a zone,
 * while RougePres looks for the red of the arrow at a point. Expected positions are either fixed
 * figures that hold at 96 dots per inch or values read from the window's own geometry. Dialogs are
 * scripted, so an answer must be queued before the menu that needs it is triggered.
 */
#include "grilleessai.h"

#include <QFontMetrics>

namespace {
const QRgb Rouge = qRgb(255, 0, 0);

// RGB32 makes pixel() return an opaque value, which can be compared directly with the result of
// qRgb.
QImage Capture(TForm1 &f)
{
    return f.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Sombre(QRgb p)
{
    // Pure red has a qGray of 255 × 11 / 32 = 87, so it counts as dark too: a zone given to Encre
    // must stay clear of the red arrow.
    return qGray(p) < 100;
}

// Bornes de l'encre sombre dans un rectangle de l'image.
QRect Encre(const QImage &image, const QRect &zone)
{
    // A null rectangle united with another gives the other, so the first dark pixel starts the
    // bounds. With no dark pixel the result stays null and isValid() is false.
    QRect r;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (Sombre(image.pixel(x, y)))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Accepts red one pixel above or below y, but not to either side.
bool RougePres(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        if (image.pixel(x, y + dy) == Rouge)
            return true;
    return false;
}

bool A96ppp(const TForm1 &f)
{
    return qAbs(f.pixelsPerMm() * 25.4 - 96.0) < 1e-9;
}
} // namespace

class TestDessin : public QObject {
    Q_OBJECT
private slots:
    void sansGrilleRienNEstDessine();
    void numerosEtFlecheA96ppp();
    void flecheDuCoinSuitLaCaseActive();
    void bordGaucheDesNumerosParLePlusLarge();
    void grilleAbandonneeEffaceLesNumeros();
};

void TestDessin::sansGrilleRienNEstDessine()
{
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QImage image = Capture(f);
    // The bottom right corner serves as the background sample, and is itself checked against
    // MyColor first.
    const QRgb fond = image.pixel(image.width() - 1, image.height() - 1);
    QCOMPARE(fond, f.MyColor().rgb());
    // Tout est du fond, hors du cadre laissé à sa place d'origine.
    const QRect cadre = f.Panel1()->geometry();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!cadre.contains(x, y) && image.pixel(x, y) != fond)
                QFAIL(qPrintable(QStringLiteral("pixel dessiné en (%1, %2)").arg(x).arg(y)));
}

void TestDessin::numerosEtFlecheA96ppp()
{
    GrilleEssai g;
    if (!A96ppp(*g.f))
        QSKIP("écran de test à une autre résolution que 96 ppp");
    const QImage image = Capture(*g.f);
    const int h = QFontMetrics(TForm1::PoliceEtiquettes(), g.f->centralWidget()).height();

    for (int k : {1, 9, 10, 20}) {
        // Le numéro de la colonne k, centré en x = 100 + 31 (k − 1), son bas au-dessus du cadre.
        const int centre = 100 + 31 * (k - 1);
        const QRect encre = Encre(image, QRect(centre - 15, 39 - h, 31, h));
        QVERIFY2(encre.isValid(), qPrintable(QString::number(k)));
        QVERIFY2(qAbs((encre.left() + encre.right()) / 2.0 - centre) <= 1.5, qPrintable(QString::number(k)));
        QVERIFY(encre.bottom() <= 39);
        // Le numéro de la ligne k, calé à droite en x = 77, centré en y = 60 + 31 (k − 1).
        const int milieu = 60 + 31 * (k - 1);
        // The zone runs from x = 30 to x = 79, past the expected edge at 77, so that a number set
        // too far right is caught.
        const QRect ligne = Encre(image, QRect(30, milieu - 15, 50, 31));
        QVERIFY2(ligne.right() <= 77 && ligne.right() >= 74, qPrintable(QString::number(ligne.right())));
        QVERIFY(qAbs((ligne.top() + ligne.bottom()) / 2.0 - milieu) <= 3);
    }
    // La flèche du coin, vers la droite : tige de (52, 25) à (78, 25), barbes vers (70, 20) et (70, 30).
    for (int x = 52; x <= 78; ++x)
        QVERIFY2(RougePres(image, x, 25), qPrintable(QString::number(x)));
    QVERIFY(RougePres(image, 70, 20));
    QVERIFY(RougePres(image, 70, 30));
    QVERIFY(!RougePres(image, 65, 14));
}

void TestDessin::flecheDuCoinSuitLaCaseActive()
{
    GrilleEssai g;
    const Rectangle coin = g.f->Geo().RectFleche;
    const int milieuX = (coin.Left + coin.Right) / 2;
    const int milieuY = (coin.Top + coin.Bottom) / 2;
    g.touche(Qt::Key_Down);
    QImage image = Capture(*g.f);
    QCOMPARE(g.f->OrienActuelle(), flBas);
    // The two probes tell the directions apart: a downward stem crosses the middle of the top
    // edge, a rightward stem the middle of the left edge.
    QVERIFY(RougePres(image, milieuX, coin.Top + 5));
    // L'ancienne flèche a disparu.
    QVERIFY(!RougePres(image, coin.Left + 4, milieuY));

    g.cliquer(7);
    image = Capture(*g.f);
    QCOMPARE(g.f->OrienActuelle(), flDroite);
    QVERIFY(RougePres(image, coin.Left + 4, milieuY));
    QVERIFY(!RougePres(image, milieuX, coin.Top + 5));
}

void TestDessin::bordGaucheDesNumerosParLePlusLarge()
{
    GrilleEssai g(15, 10, 1, 2); // lignes en chiffres romains, colonnes en lettres
    Capture(*g.f);
    const QFontMetrics mesure(TForm1::PoliceEtiquettes(), g.f->centralWidget());
    int plusLarge = 0;
    for (int k = 1; k <= 15; ++k)
        plusLarge = std::max(plusLarge, mesure.horizontalAdvance(g.f->Etiquettes().lignes[k - 1].texte));
    // The widest label is not the last one: XV closes the list, but a longer numeral comes before
    // it. Measuring only the last label would put the left edge too far right.
    QVERIFY(plusLarge > mesure.horizontalAdvance(QStringLiteral("XV")));
    QCOMPARE(g.f->RectVerti().Left, g.f->Geo().mG - plusLarge - g.f->Geo().tGapLig - 1);
    QCOMPARE(g.f->Etiquettes().colonnes.back().texte, QStringLiteral("J"));
    QCOMPARE(g.f->Etiquettes().lignes[3].texte, QStringLiteral("IV"));
}

void TestDessin::grilleAbandonneeEffaceLesNumeros()
{
    GrilleEssai g;
    // A copy, taken while the grid exists, so that the same area can be searched again once the
    // grid is gone.
    const Rectangle zone = g.f->RectHoriz();
    QVERIFY(Encre(Capture(*g.f), QRect(zone.Left, zone.Top, zone.Right - zone.Left, zone.Bottom - zone.Top))
                .isValid());
    g.dialogues.actionsModales.enqueue([](QDialog &) { return ResultatAnnuler; });
    g.f->Menus().MenuNouveau->trigger();
    QVERIFY(!Encre(Capture(*g.f), QRect(zone.Left, zone.Top, zone.Right - zone.Left, zone.Bottom - zone.Top))
                 .isValid());
}

QTEST_MAIN(TestDessin)
#include "test_dessin.moc"
