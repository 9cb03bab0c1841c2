// La saisie dans la fenêtre de grille, sur des grilles de 30 × 30 et de 100 × 100 : l'ouverture du document
// jusqu'à la grille peinte, puis chaque touche, de l'événement à l'image peinte, et ce qu'elle a repeint ;
// enfin la mémoire d'un vrai quadri qui montre la grille. Face aux seuils qu'un utilisateur remarque.
// Appel : bench_saisie [NOMBRE_DE_TOUCHES]   (par défaut 400)
#include "dialoguesscriptes.h"
#include "grille.h"
#include "noyau/document.h"
#include "outilsbench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>

namespace {
// Ce que chaque touche fait peindre dans le cadre de la grille : combien de peintures, quelle surface.
class CompteurDePeintures : public QObject {
public:
    explicit CompteurDePeintures(const QWidget *cadre)
        : cadre_(cadre)
    {
    }
    qint64 peintures = 0;
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint && objet->isWidgetType()) {
            auto *w = static_cast<QWidget *>(objet);
            if (w == cadre_ || cadre_->isAncestorOf(w)) {
                ++peintures;
                for (const QRect &r : static_cast<QPaintEvent *>(evenement)->region())
                    pixels += qint64(r.width()) * r.height();
            }
        }
        return false;
    }

private:
    const QWidget *cadre_;
};

QString EcrireGrille(const QTemporaryDir &dossier, int cote)
{
    const QString chemin = dossier.filePath(QStringLiteral("grille%1.qdo").arg(cote));
    QFile f(chemin);
    const QByteArray contenu = EcrireDocument(
        {ReglagesDUneGrilleNouvelle(cote, cote), QString(cote * cote, QLatin1Char(' ')), {}, {}});
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size() || !f.flush())
        return {};
    return chemin;
}

void Vider()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

double Centile(std::vector<double> durees, double c)
{
    std::sort(durees.begin(), durees.end());
    return durees[std::min(durees.size() - 1, std::size_t(double(durees.size()) * c))];
}

// Le pic de mémoire résidente d'un vrai quadri qui montre la grille, lu une fois la grille ouverte. Ses
// grilles de secours à lui : celles des mesures d'avant lui feraient poser une question au lancement.
long MemoireDeQuadri(const QString &document, const QTemporaryDir &dossier)
{
    QProcess quadri;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("XDG_STATE_HOME"), dossier.filePath(QStringLiteral("etat")));
    quadri.setProcessEnvironment(environnement);
    quadri.setProgram(QStringLiteral(QUADRI_PROGRAMME));
    quadri.setArguments({document});
    quadri.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    quadri.start();
    if (!quadri.waitForStarted(10000))
        return -1;
    long kio = -1;
    // Le document s'ouvre à la première activation : la mémoire se stabilise ensuite.
    for (int i = 0; i < 30; ++i) {
        QThread::msleep(100);
        QFile statut(QStringLiteral("/proc/%1/status").arg(quadri.processId()));
        if (!statut.open(QIODevice::ReadOnly))
            break;
        for (const QByteArray &ligne : statut.readAll().split('\n'))
            if (ligne.startsWith("VmHWM:"))
                kio = std::max(kio, ligne.mid(6).trimmed().split(' ').first().toLong());
    }
    quadri.kill();
    quadri.waitForFinished(5000);
    return kio;
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir temporaire;
    IsolerLaFenetre(temporaire);
    // Un dossier commun qui existe : sinon quadri le dit dans une boîte, qui attendrait quelqu'un.
    QDir().mkpath(temporaire.filePath(QStringLiteral("commun")));
    qputenv("QUADRI_DOSSIER_COMMUN", temporaire.filePath(QStringLiteral("commun/")).toUtf8());
    QApplication application(argc, argv);
    const int touches = argc > 1 ? std::max(10, QByteArray(argv[1]).toInt()) : 400;
    std::printf("plateforme %s, %d touches par grille\n\n", qPrintable(QApplication::platformName()),
                touches);

    for (const int cote : {30, 100}) {
        const QString document = EcrireGrille(temporaire, cote);
        if (document.isEmpty())
            return 2;
        DialoguesScriptes dialogues;
        QElapsedTimer chrono;
        chrono.start();
        TForm1 f(dialogues, {document});
        f.show();
        while (!f.Session().grille().existe() && chrono.elapsed() < 20000)
            QCoreApplication::processEvents();
        Vider();
        const double ouverture = double(chrono.nsecsElapsed()) / 1e6;
        if (!f.Session().grille().existe())
            return 2;
        (void)QTest::qWaitForWindowExposed(&f);
        Vider();

        CompteurDePeintures compteur(f.Panel1());
        application.installEventFilter(&compteur);
        // Des lettres le long des lignes, un changement de sens de temps en temps.
        std::vector<double> durees;
        for (int i = 0; i < touches; ++i) {
            const Qt::Key cle =
                i % 25 == 24 ? (i % 50 == 49 ? Qt::Key_Right : Qt::Key_Down) : Qt::Key(Qt::Key_A + i % 26);
            QElapsedTimer t;
            t.start();
            QTest::keyClick(&f, cle);
            Vider();
            durees.push_back(double(t.nsecsElapsed()) / 1e6);
            // BENCH_DETAIL=1 : ce que chaque touche a fait peindre, depuis la première.
            if (qEnvironmentVariableIsSet("BENCH_DETAIL"))
                std::printf("%d %lld %lld\n", i, compteur.peintures, compteur.pixels);
        }
        application.removeEventFilter(&compteur);
        const double cellule = double(f.Geo().tCasEcran) * f.Geo().tCasEcran;
        double somme = 0;
        for (const double d : durees)
            somme += d;
        char titre[80];
        std::printf("grille de %d × %d (cases de %d pixels)\n", cote, cote, f.Geo().tCasEcran);
        std::snprintf(titre, sizeof titre, "  ouverture jusqu'à la grille peinte");
        LigneAbsolue(titre, ouverture, 100);
        std::snprintf(titre, sizeof titre, "  une touche, médiane");
        LigneAbsolue(titre, Centile(durees, 0.5), cote >= 100 ? 2 : 2);
        std::printf("  une touche, 9 sur 10 sous %.2f ms ; %.0f touches par seconde\n", Centile(durees, 0.9),
                    1000.0 * touches / somme);
        std::printf("  par touche : %.1f peintures, %.1f cases de surface repeinte (la grille en a %d)\n\n",
                    double(compteur.peintures) / touches, double(compteur.pixels) / cellule / touches,
                    cote * cote);
    }

    QTemporaryDir dossierMemoire;
    const QString grande = EcrireGrille(dossierMemoire, 100);
    const long kio = MemoireDeQuadri(grande, dossierMemoire);
    std::printf(
        "quadri avec la grille de 100 × 100 ouverte : %.0f Mio au plus résidents (cible ≤ 100 Mio)%s\n",
        double(kio) / 1024.0, kio >= 0 && kio <= 100 * 1024 ? "" : "  ← au-dessus");
    return 0;
}
