// L'aide du lexique dans la fenêtre de grille, où elle se passe : la lecture d'un masque de 10 espaces (le
// plus gros bloc) et d'un masque de 2 lettres (le bloc de la fin du fichier), puis la fenêtre d'aide
// entière, de son activation à la liste remplie du bloc des 10 lettres, chacune face à la durée qu'un
// utilisateur ne remarque pas. Les comparaisons avec grep, processus entiers, sont dans bench_lexique.
// Appel : bench_aidelexique [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
#include "appellexique.h"
#include "dialogues.h"
#include "outilsbench.h"
#include "recherchemasque.h"

#include <QApplication>
#include <QListView>
#include <QTemporaryDir>

namespace {
qint64 Chercher(const QString &dossier, const QByteArray &masque)
{
    QFile lexique;
    QString raison;
    OuvrirLexique(lexique, dossier, raison);
    qint64 trouves = 0;
    ChercherMasque(lexique, masque, [&](QByteArrayView) { ++trouves; });
    return trouves;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir temporaire;
    QString liste;
    const QString dossier = PreparerLexique(argc, argv, temporaire, liste);
    if (dossier.isEmpty())
        return 2;
    const QByteArray dix(10, ' ');
    std::printf("lexique fait de %s : %lld mots de 10 lettres, %lld de 2 lettres\n\n", qPrintable(liste),
                Chercher(dossier, dix), Chercher(dossier, "  "));

    const double scanDix = Mediane([&] { Chercher(dossier, dix); });
    const double scanDeux = Mediane([&] { Chercher(dossier, "  "); });

    DialoguesReels dialogues(QStringLiteral("Quadri"));
    const double fenetre = Mediane([&] {
        TForm3 f3(nullptr, dialogues);
        f3.setMasque(QString(10, QLatin1Char(' ')));
        f3.setDossierU(dossier);
        f3.FormActivate();
        f3.lstLexique->doItemsLayout();
    });

    // Sous 50 ms, une touche paraît répondre sur-le-champ ; sous 100 ms, une fenêtre s'ouvre sans attente.
    LigneAbsolue("recherche d'un masque de 10 espaces", scanDix, 50.0);
    LigneAbsolue("recherche d'un masque de 2 lettres", scanDeux, 50.0);
    LigneAbsolue("fenêtre d'aide, liste des 10 lettres remplie", fenetre, 100.0);
    std::printf("\n(médianes de %d exécutions)\n", Repetitions);
    return 0;
}
