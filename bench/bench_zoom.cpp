// Le zoom d'une grille de 100 × 100 toute écrite, dans la fenêtre : de la touche (Ctrl++ ou Ctrl+−) à la
// grille repeinte, d'un bout des paliers à l'autre et retour ; et les lettres dessinées que la vue garde,
// qui ne doivent pas grossir d'un niveau à l'autre. Face au seuil qu'un utilisateur remarque.
// Appel : bench_zoom [ALLERS_RETOURS]   (par défaut 5)
#include "dialoguesscriptes.h"
#include "grille.h"
#include "noyau/document.h"
#include "outilsbench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
void Vider()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir temporaire;
    if (!temporaire.isValid())
        return 2;
    // Les réglages de la mesure ne sont pas ceux de l'utilisateur.
    qputenv("HOME", temporaire.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", temporaire.filePath(QStringLiteral("config")).toUtf8());
    QDir().mkpath(temporaire.filePath(QStringLiteral("commun")));
    qputenv("QUADRI_DOSSIER_COMMUN", temporaire.filePath(QStringLiteral("commun/")).toUtf8());
    QApplication application(argc, argv);
    const int tours = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    const int cote = 100;
    QString cases;
    for (int n = 0; n < cote * cote; ++n)
        cases += n % 7 == 6 ? QLatin1Char('.') : QChar(QLatin1Char('A').unicode() + n % 26);
    const QString document = temporaire.filePath(QStringLiteral("grille100.qdo"));
    {
        QFile f(document);
        const QByteArray contenu = EcrireDocument({ReglagesDUneGrilleNouvelle(cote, cote), cases, {}, {}});
        if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size() || !f.flush())
            return 2;
    }
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {document});
    f.show();
    QElapsedTimer attente;
    attente.start();
    while (!f.Session().grille().existe() && attente.elapsed() < 20000)
        QCoreApplication::processEvents();
    if (!f.Session().grille().existe())
        return 2;
    (void)QTest::qWaitForWindowExposed(&f);
    Vider();

    std::vector<double> durees;
    qsizetype lettresAuPlus = 0;
    for (int t = 0; t < tours; ++t)
        for (const Qt::Key cle : {Qt::Key_Plus, Qt::Key_Minus})
            for (std::size_t p = 0; p + 1 < PaliersZoom.size(); ++p) {
                QElapsedTimer chrono;
                chrono.start();
                QTest::keyClick(&f, cle, Qt::ControlModifier);
                f.Panel1()->repaint();
                Vider();
                durees.push_back(double(chrono.nsecsElapsed()) / 1e6);
                lettresAuPlus = std::max(lettresAuPlus, f.Panel1()->lettresGardees());
            }
    std::sort(durees.begin(), durees.end());
    std::printf("plateforme %s, grille de %d × %d, %zu changements de zoom (%d allers-retours)\n",
                qPrintable(QApplication::platformName()), cote, cote, durees.size(), tours);
    LigneAbsolue("  changement de zoom, médiane", durees[durees.size() / 2], 100);
    LigneAbsolue("  changement de zoom, 90e centile", durees[durees.size() * 9 / 10], 100);
    LigneAbsolue("  changement de zoom, le plus lent", durees.back(), 200);
    std::printf("  lettres dessinées gardées par la vue, au plus : %lld (26 capitales)\n",
                static_cast<long long>(lettresAuPlus));
    return lettresAuPlus <= 26 ? 0 : 1;
}
