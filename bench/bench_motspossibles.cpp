// La frappe dans une grille française de 15 × 15 quand le panneau des mots possibles et le rouge des
// impasses sont montrés : ce que chaque touche coûte au fil de l'interface (de l'événement à l'image
// peinte), face à la même frappe sans eux, puis le temps qu'il faut au panneau pour montrer la réponse à la
// touche ; sur le lexique de la liste et sur un lexique seize fois plus gros.
// Appel : bench_motspossibles [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
#include "calculenfond.h"
#include "dialoguesscriptes.h"
#include "grille.h"
#include "indexpartage.h"
#include "listeseizefois.h"
#include "noyau/document.h"
#include "outilsbench.h"
#include "panneaumotspossibles.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {
const QStringList Grille15 = {"CREPE#SUCRE##--", "I--#-#-#-------", "T--#----#--###-", "R-----#--#-----",
                              "O-#-----------#", "N---------##---", "#------------##", "-#-----------#-",
                              "##-------------", "---##----------", "#-----------#-#", "-----#--#------",
                              "-###--#----#---", "-------#-#-#---", "--##---------#-"};

double Centile(std::vector<double> durees, double c)
{
    std::sort(durees.begin(), durees.end());
    return durees[std::min(durees.size() - 1, std::size_t(double(durees.size()) * c))];
}

void Vider()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct Mesures {
    std::vector<double> touche, reponse;
};

// Des lettres, des flèches qui tournent le sens, des retours : ce que fait un verbicruciste qui cherche.
Mesures Frapper(TForm1 &f, bool attendreLaReponse, int touches)
{
    static const Qt::Key suite[] = {Qt::Key_A, Qt::Key_R,     Qt::Key_Down, Qt::Key_E,   Qt::Key_Backspace,
                                    Qt::Key_S, Qt::Key_Right, Qt::Key_T,    Qt::Key_Tab, Qt::Key_O};
    Mesures m;
    for (int i = 0; i < touches; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        QTest::keyClick(&f, suite[i % std::size(suite)]);
        Vider();
        m.touche.push_back(double(chrono.nsecsElapsed()) / 1e6);
        if (!attendreLaReponse)
            continue;
        const ModeleMotsPossibles &modele = f.MotsPossibles()->modele();
        while ((!modele.reponse() || modele.reponse()->numero != f.Calcul()->derniere()) &&
               chrono.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        m.reponse.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    return m;
}

bool Mesurer(const char *nom, const QString &dossier, const QString &document, int touches, double cible)
{
    qputenv("QUADRI_DOSSIER_COMMUN", dossier.toUtf8());
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {document});
    f.show();
    QElapsedTimer attente;
    attente.start();
    while ((!f.Session().grille().existe() || !f.IndexDuLexique()->actuel()) && attente.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!f.IndexDuLexique()->actuel())
        return false;
    (void)QTest::qWaitForWindowExposed(&f);
    f.AfficherMotsPossibles(false);
    Vider();
    const Mesures sans = Frapper(f, false, touches);
    f.Menus().MenuZonesSansMot->setChecked(true);
    f.AfficherMotsPossibles(true);
    Frapper(f, true, 5); // le premier calcul range les notes et les formes rares
    const Mesures avec = Frapper(f, true, touches);
    char titre[160];
    std::snprintf(titre, sizeof titre, "%s : touche sans le panneau, médiane", nom);
    LigneAbsolue(titre, Centile(sans.touche, 0.5), 16);
    std::snprintf(titre, sizeof titre, "%s : touche avec le panneau, médiane", nom);
    LigneAbsolue(titre, Centile(avec.touche, 0.5), 16);
    std::snprintf(titre, sizeof titre, "%s : touche avec le panneau, 95 %%", nom);
    LigneAbsolue(titre, Centile(avec.touche, 0.95), 50);
    std::snprintf(titre, sizeof titre, "%s : de la touche au panneau, médiane", nom);
    LigneAbsolue(titre, Centile(avec.reponse, 0.5), cible);
    std::snprintf(titre, sizeof titre, "%s : de la touche au panneau, 95 %%", nom);
    LigneAbsolue(titre, Centile(avec.reponse, 0.95), cible * 2);
    f.AfficherMotsPossibles(false);
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir temporaire;
    IsolerLaFenetre(temporaire);
    QString liste;
    const QString dossier = PreparerLexique(argc, argv, temporaire, liste);
    const QString seize = temporaire.filePath(QStringLiteral("seize/"));
    QDir().mkpath(seize);
    if (dossier.isEmpty() ||
        !EcrireListeSeizeFois(liste, temporaire.filePath(QStringLiteral("liste16.txt"))) ||
        !ConstruireLexique(temporaire.filePath(QStringLiteral("liste16.txt")), seize))
        return 2;
    const QString document = temporaire.filePath(QStringLiteral("g15.qdo"));
    const DocumentGrille grille{ReglagesDUneGrilleNouvelle(15, 15),
                                Grille15.join(QString())
                                    .replace(QLatin1Char('#'), QLatin1Char('.'))
                                    .replace(QLatin1Char('-'), QLatin1Char(' ')),
                                {},
                                {}};
    QFile f(document);
    const QByteArray contenu = EcrireDocument(grille);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size() || !f.flush())
        return 2;
    f.close();
    // Pas d'argument pour Qt : la liste de mots est le nôtre.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const int touches = 200;
    std::printf("plateforme %s, grille de 15 × 15, %d touches\n\n", qPrintable(QApplication::platformName()),
                touches);
    if (!Mesurer("lexique ×1", dossier, document, touches, 30) ||
        !Mesurer("lexique ×16", seize, document, touches, 100))
        return 2;
    return 0;
}
