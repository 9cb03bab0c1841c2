#include "famillesverbales.h"

#include "normalisation.h"
#include "tableconjugaison.h"

#include <QByteArrayList>
#include <QList>
#include <QStringList>

namespace {
// Les fins de verbe auxquelles un modèle se limite, comparées en lettres du lexique (ni accent ni casse) ;
// « ^ » : le verbe entier. Une famille « exclusive » prend ses verbes à tout modèle dont la terminaison
// est plus courte (grillager n'est pas un chanter) ; les autres n'en prennent aucun, parce que des verbes
// d'un autre modèle partagent leur fin (répartir et assortir suivent finir, bénir aussi ; jaillir aussi).
struct Famille {
    int modele;
    const char *fins;
    bool exclusive;
};

const Famille Familles[] = {
    {6, "ayer", true},
    {7, "oyer|uyer|ayer", true},
    {8, "éer", true},
    {9, "cer", true},
    {10, "ger", true},
    {13, "écer", false},
    {14, "iescer", false},
    {15, "éger", false},
    {16, "eler|eter", false},
    {17, "eler|eter", false},
    {18, "ecer", false},
    {19, "envoyer", true},
    {20, "^aller", true},
    {22, "haïr", true},
    {23, "vrir|frir", true},
    {24, "fuir", true},
    {25, "dormir", true},
    {26, "mentir|sentir|repentir", true},
    {26, "partir|sortir", false},
    {27, "quérir", true},
    {28, "venir|tenir", true},
    {29, "cueillir", true},
    {30, "mourir", true},
    {31, "mentir|sentir|repentir", true},
    {31, "partir|sortir", false},
    {32, "vêtir", true},
    {33, "courir", true},
    {34, "^faillir", true},
    {35, "aillir", false},
    {35, "ssaillir|défaillir", true},
    {36, "bouillir", true},
    {37, "^saillir", true},
    {38, "^ouïr", true},
    {39, "cevoir", true},
    {40, "devoir", true},
    {41, "^mouvoir", true},
    {42, "mouvoir", true},
    {43, "vouloir", true},
    {44, "^pouvoir", true},
    {45, "^savoir|^resavoir", true},
    {46, "valoir", true},
    {47, "prévaloir", true},
    {48, "voir", true},
    {49, "prévoir", true},
    {50, "pourvoir", true},
    {51, "asseoir", true},
    {52, "surseoir", true},
    {53, "seoir", true},
    {54, "pleuvoir", true},
    {55, "^falloir", true},
    {56, "échoir", true},
    {57, "déchoir", true},
    {58, "choir", true},
    {59, "dre", true},
    {60, "mpre", true},
    {61, "prendre", true},
    {62, "indre", true},
    {63, "attre", true},
    {64, "mettre", true},
    {65, "moudre", true},
    {66, "coudre", true},
    {67, "soudre", true},
    {68, "résoudre", true},
    {69, "suivre", true},
    {70, "vivre", true},
    {71, "aître", true},
    {72, "^naître|^renaître", true},
    {73, "croître", true},
    {74, "accroître", true},
    {75, "rire", true},
    {76, "clure", true},
    {77, "nuire|luire", true},
    {78, "uire", true},
    {79, "crire", true},
    {80, "suffire|circoncire", true},
    {81, "confire", true},
    {82, "^dire|^redire", true},
    {83, "contredire|dédire|interdire|médire|prédire", true},
    {84, "maudire", true},
    {85, "bruire", true},
    {86, "lire", true},
    {87, "croire", true},
    {88, "boire", true},
    {89, "faire", true},
    {90, "plaire", true},
    {91, "^taire", true},
    {92, "traire|braire", true},
    {93, "clore", true},
    {94, "vaincre", true},
    {95, "frire", true},
};

QString NomDuModele(int modele)
{
    return QString::fromUtf8(VerbeDuModele[std::size_t(modele - PremierModele)]);
}

QList<const Famille *> FamillesDu(int modele)
{
    QList<const Famille *> familles;
    for (const Famille &f : Familles)
        if (f.modele == modele)
            familles << &f;
    return familles;
}

// La plus longue fin de la famille que le verbe porte (le verbe entier pour « ^ »), 0 s'il n'en porte
// aucune.
qsizetype Portee(const QByteArray &lettres, const Famille &famille)
{
    qsizetype meilleure = 0;
    for (const QByteArray &fin : QByteArray(famille.fins).split('|')) {
        const bool entier = fin.startsWith('^');
        const QByteArray attendue = Majusculer(QString::fromUtf8(entier ? fin.mid(1) : fin));
        if (entier ? lettres == attendue : lettres.endsWith(attendue))
            meilleure = qMax(meilleure, attendue.size());
    }
    return meilleure;
}

// La terminaison du motif de l'infinitif, ses marques ôtées : ce que le modèle demande au moins.
QByteArray FinDuMotif(int modele)
{
    const QString motif = QString::fromUtf8(conjug[std::size_t(modele - PremierModele)][0]);
    const qsizetype marque = qMax(motif.indexOf(QLatin1Char(')')), motif.indexOf(QLatin1Char(']')));
    return Majusculer(motif.mid(marque + 1));
}

// Le modèle dont la famille porte la plus longue fin du verbe, 0 sans aucun ; à égalité, le premier.
int MeilleurModele(const QByteArray &lettres, int sauf, bool exclusifsSeulement, qsizetype auDela)
{
    int meilleur = 0;
    qsizetype portee = auDela;
    for (const Famille &f : Familles) {
        if (f.modele == sauf || (exclusifsSeulement && !f.exclusive))
            continue;
        if (const qsizetype p = Portee(lettres, f); p > portee) {
            portee = p;
            meilleur = f.modele;
        }
    }
    return meilleur;
}

QString CommeLeModele(const QString &verbe, int modele)
{
    return QStringLiteral("« %1 » se conjugue comme « %2 » : modèle %3.")
        .arg(verbe, NomDuModele(modele))
        .arg(modele);
}

// « les verbes en -dre », « « naître » et « renaître » » : à qui le modèle s'applique.
QString FinsLisibles(const QList<const Famille *> &familles)
{
    QStringList fins, verbes;
    for (const Famille *f : familles)
        for (const QString &fin : QString::fromUtf8(f->fins).split(QLatin1Char('|')))
            if (fin.startsWith(QLatin1Char('^')))
                verbes << QStringLiteral("« %1 »").arg(fin.mid(1));
            else
                fins << QStringLiteral("-%1").arg(fin);
    QStringList parties;
    if (!fins.isEmpty())
        parties << QStringLiteral("les verbes en ") + fins.join(QStringLiteral(", "));
    if (!verbes.isEmpty())
        parties << verbes.join(QStringLiteral(", "));
    return parties.join(QStringLiteral(" et "));
}
} // namespace

QString RefusDeLaFamille(const QString &verbe, int modele)
{
    const QByteArray lettres = Majusculer(verbe);
    // Les auxiliaires n'ont pas de ligne dans la table de vocabulon (ses numéros commencent à 3) : l'outil
    // « lexique » donne leurs formes sous les numéros 1 et 2.
    if (lettres == "AVOIR" || lettres == "ETRE")
        return QStringLiteral(
                   "« %1 », verbe auxiliaire, n'a pas de modèle dans la table de vocabulon : ses formes "
                   "(%2) se tapent une à une, ou « lexique conjuguer %1/%3 » les donne toutes.")
            .arg(verbe, lettres == "ETRE" ? QStringLiteral("suis, es, est, sommes, été…")
                                          : QStringLiteral("ai, as, a, avons, eu…"))
            .arg(lettres == "ETRE" ? 2 : 1);
    // Servir et ses composés (non asservir, qui suit finir) n'ont pas de ligne dans la table : ceux de dormir
    // et de partir s'en approchent, sur une autre consonne.
    if (lettres == "SERVIR" || lettres == "DESSERVIR" || lettres == "RESSERVIR")
        return QStringLiteral(
                   "« %1 » n'a pas de modèle dans la table : il se conjugue comme « dormir » (25) et "
                   "« partir » (31), mais sur « v » (je sers, nous servons, servi, servie) ; tapez ses "
                   "formes une à une.")
            .arg(verbe);
    if (lettres == Majusculer(NomDuModele(modele)))
        return {};
    for (int m = PremierModele; m <= DernierModeleTape; ++m)
        if (m != modele && lettres == Majusculer(NomDuModele(m)))
            return QStringLiteral("« %1 » est le verbe du modèle %2 : il se conjugue sur ce modèle-là.")
                .arg(verbe)
                .arg(m);
    // Un verbe qui ne finit même pas comme le motif : le modèle le dit lui-même.
    const QByteArray finDuMotif = FinDuMotif(modele);
    if (!lettres.endsWith(finDuMotif))
        return {};
    const QList<const Famille *> familles = FamillesDu(modele);
    qsizetype portee = familles.isEmpty() ? finDuMotif.size() : 0;
    for (const Famille *f : familles)
        portee = qMax(portee, Portee(lettres, *f));
    if (portee == 0) {
        if (const int autre = MeilleurModele(lettres, modele, false, 0))
            return CommeLeModele(verbe, autre);
        return QStringLiteral("Le modèle %1 (« %2 ») ne vaut que pour %3 : « %4 » ne se conjugue pas ainsi.")
            .arg(modele)
            .arg(NomDuModele(modele), FinsLisibles(familles), verbe);
    }
    // Une famille plus précise réclame le verbe (craindre n'est pas un rendre, lancer pas un chanter) : le
    // modèle le plus précis de toutes est nommé.
    if (MeilleurModele(lettres, modele, true, portee) != 0)
        return CommeLeModele(verbe, MeilleurModele(lettres, modele, false, portee));
    return {};
}
