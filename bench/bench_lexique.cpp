// Le contrôle d'un mot de 2 lettres (son bloc est en fin de fichier) face à « grep -c » sur le même lexique,
// et la création du lexique face à « LC_ALL=C sort -u » de la même liste.
// Appel : bench_lexique [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
#include "noyau/verification.h"
#include "outilsbench.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir temporaire;
    QString liste;
    const QString dossier = PreparerLexique(argc, argv, temporaire, liste);
    if (dossier.isEmpty())
        return 2;

    // Création du lexique : notre import entier (lecture, normalisation, tri, écriture sûre).
    const double import = Mediane([&] { ConstruireLexique(liste, dossier); });
    const double tri = Mediane([&] {
        Commande(QStringLiteral("sort"), {QStringLiteral("-u"), liste}, true);
    });

    const QString lexique = CheminLexique(dossier);
    QFile lu(lexique);
    lu.open(QIODevice::ReadOnly);
    qint64 lignes = 0;
    LecteurLignes lecteur(lu);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne))
        ++lignes;
    std::printf("lexique de %lld lignes, %lld octets, fait de %s\n\n", lignes, lecteur.octetsLus(),
                qPrintable(liste));

    // Un mot de 2 lettres absent : tout son bloc, le dernier du fichier, est lu.
    const double controle = Mediane([&] { VerifierMot(dossier, QStringLiteral("qq")); });
    const double controleOutil = Mediane([&] {
        Commande(QStringLiteral(LEXIQUE_PROGRAMME),
                 {QStringLiteral("--dossier"), dossier, QStringLiteral("verifier"), QStringLiteral("qq")});
    });
    const double grep = Mediane([&] {
        Commande(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("^2\t"), lexique},
                 "/dev/null");
    });

    Ligne("contrôle d'un mot de 2 lettres", controle, "grep -c '^2<TAB>' lexique", grep, 1.0);
    Ligne("  le même par l'outil « lexique verifier »", controleOutil, "grep -c '^2<TAB>' lexique", grep,
          1.0);
    Ligne("création du lexique depuis la liste", import, "LC_ALL=C sort -u liste", tri, 2.0);
    std::printf("\n(médianes de %d exécutions)\n", Repetitions);
    return 0;
}
