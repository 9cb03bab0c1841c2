// Les croisements d'une grille française de 15 × 15 : les mots possibles d'une zone (la plus lourde, treize
// cases vides, et une zone ordinaire) et les impasses de la grille entière, dans le programme, sur le lexique
// de la liste et sur un lexique seize fois plus gros, face aux seuils qu'un verbicruciste remarque ; puis
// « lexique possibles », processus entier, face à « lexique chercher » du masque de la même zone.
// Appel : bench_croisements [LISTE_DE_MOTS]   (par défaut /usr/share/dict/french)
#include "listeseizefois.h"
#include "noyau/croisements.h"
#include "noyau/document.h"
#include "outilsbench.h"
#include "processus.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
// Une grille de 15 × 15 au dessin des grilles françaises : CRÊPE et SUCRE en ligne I, CITRON en colonne 1
// (« # » noire, « - » vide).
const QStringList Grille15 = {"CREPE#SUCRE##--", "I--#-#-#-------", "T--#----#--###-", "R-----#--#-----",
                              "O-#-----------#", "N---------##---", "#------------##", "-#-----------#-",
                              "##-------------", "---##----------", "#-----------#-#", "-----#--#------",
                              "-###--#----#---", "-------#-#-#---", "--##---------#-"};

QString Cases()
{
    return Grille15.join(QString())
        .replace(QLatin1Char('#'), QLatin1Char('.'))
        .replace(QLatin1Char('-'), QLatin1Char(' '));
}

bool IndexDuDossier(const QString &dossier, IndexLexique &index)
{
    QFile lexique(CheminLexique(dossier));
    QString raison;
    return lexique.open(QIODevice::ReadOnly) &&
           index.construire(lexique, IndexLexique::LongueurMaxLigne, raison);
}

void Mesurer(const char *lexique, const IndexLexique &index)
{
    const QString cases = Cases();
    const CroisementsGrille repere(index, 15, 15, cases);
    const int lourde = *repere.zoneDe(8 * 15 + 5, true); // ligne IX, colonnes 3 à 15 : treize cases vides
    const int ordinaire = *repere.zoneDe(1 * 15 + 4, false); // colonne 5, des lettres posées la croisent
    char titre[96];
    std::snprintf(titre, sizeof titre, "%s : une zone de treize cases vides", lexique);
    LigneAbsolue(titre, Mediane([&] { CroisementsGrille(index, 15, 15, cases).analyser(lourde); }),
                 std::strstr(lexique, "16") ? 100 : 30);
    std::snprintf(titre, sizeof titre, "%s : une zone ordinaire", lexique);
    LigneAbsolue(titre, Mediane([&] { CroisementsGrille(index, 15, 15, cases).analyser(ordinaire); }),
                 std::strstr(lexique, "16") ? 100 : 30);
    std::snprintf(titre, sizeof titre, "%s : les impasses de la grille", lexique);
    LigneAbsolue(titre, Mediane([&] { CroisementsGrille(index, 15, 15, cases).impasses(); }), 100);
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir temporaire;
    QString liste;
    const QString dossier = PreparerLexique(argc, argv, temporaire, liste);
    const QString seize = temporaire.filePath(QStringLiteral("seize/"));
    QDir().mkpath(seize);
    IndexLexique index, index16;
    if (dossier.isEmpty() ||
        !EcrireListeSeizeFois(liste, temporaire.filePath(QStringLiteral("liste16.txt"))) ||
        !ConstruireLexique(temporaire.filePath(QStringLiteral("liste16.txt")), seize) ||
        !IndexDuDossier(dossier, index) || !IndexDuDossier(seize, index16))
        return 2;
    std::printf("lexique de %lld mots fait de %s, et de %lld mots (16 fois)\n\n", index.nombreDeMots(),
                qPrintable(liste), index16.nombreDeMots());
    Mesurer("lexique ×1", index);
    Mesurer("lexique ×16", index16);

    // La grille en document, et l'outil tel qu'un verbicruciste le lance.
    DocumentGrille document{ReglagesDUneGrilleNouvelle(15, 15), Cases(), {}, {}};
    const QString grille = temporaire.filePath(QStringLiteral("g15.qdo"));
    QFile f(grille);
    const QByteArray contenu = EcrireDocument(document);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size() || !f.flush())
        return 2;
    f.close();
    std::printf("\n");
    const QStringList base{QStringLiteral(LEXIQUE_PROGRAMME), QStringLiteral("--dossier"), dossier};
    const CroisementsGrille repere(index, 15, 15, Cases());
    const struct {
        const char *quoi;
        int ligne, colonne;
        bool horizontale;
    } zones[] = {{"possibles, zone de treize cases vides", 9, 6, true},
                 {"possibles, zone ordinaire", 2, 5, false}};
    for (const auto &z : zones) {
        const QString masque =
            repere.analyser(*repere.zoneDe((z.ligne - 1) * 15 + z.colonne - 1, z.horizontale)).masque;
        const PaireMesuree p = Apparier(
            {base + QStringList{"possibles", grille, QString::number(z.ligne), QString::number(z.colonne),
                                "--sens", z.horizontale ? "horizontal" : "vertical"},
             {}},
            {base + QStringList{"chercher", masque}, {}}, 15);
        LignePaire(z.quoi, p, qPrintable("lexique chercher " + masque), 5.0);
    }
    return 0;
}
