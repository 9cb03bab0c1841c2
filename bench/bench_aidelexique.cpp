// La recherche d'un masque dans le lexique face à « grep -c » sur le même fichier : un masque de 10 espaces
// (le plus gros bloc) et un masque de 2 lettres (le bloc de la fin du fichier) ; puis la fenêtre d'aide
// entière, de son activation à la liste remplie du bloc des 10 lettres. Appel : bench_aidelexique
// [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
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
    const QString lexique = CheminLexique(dossier);
    const QByteArray dix(10, ' ');
    std::printf("lexique fait de %s : %lld mots de 10 lettres, %lld de 2 lettres\n\n", qPrintable(liste),
                Chercher(dossier, dix), Chercher(dossier, "  "));

    const double grepDix = GrepCompte(QStringLiteral("^10\t"), lexique);
    const double grepDeux = GrepCompte(QStringLiteral("^2\t"), lexique);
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

    Ligne("recherche d'un masque de 10 espaces", scanDix, "grep -c '^10<TAB>' lexique", grepDix, 1.0);
    Ligne("recherche d'un masque de 2 lettres", scanDeux, "grep -c '^2<TAB>' lexique", grepDeux, 1.0);
    Ligne("fenêtre d'aide, liste des 10 lettres remplie", fenetre, "grep -c '^10<TAB>' lexique", grepDix,
          3.0);
    std::printf("\n(médianes de %d exécutions)\n", Repetitions);
    return 0;
}
