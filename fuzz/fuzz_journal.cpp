// Le lecteur du journal dont se sert le retour arrière : tout journal se lit sans sortir des tampons,
// et chaque ligne qui suit un en-tête appartient au bloc de cet en-tête.
#include "fichierlexique.h"
#include "noyau/fusion.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Un seul dossier pour tout le passage : en créer un par entrée coûterait plus que la lecture.
const QString &Dossier()
{
    static QTemporaryDir dossier;
    static const QString chemin = dossier.path() + QLatin1Char('/');
    return chemin;
}

[[noreturn]] void Ecart(const char *quoi)
{
    std::fprintf(stderr, "%s\n", quoi);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    {
        QFile journal(CheminJournal(Dossier()));
        if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            journal.write(contenu) != contenu.size())
            Ecart("écriture du journal impossible");
    }
    QStringList entetes;
    QString erreur;
    if (!EntetesDuJournal(Dossier(), entetes, erreur))
        return 0;

    // Ce qu'on attend, compté par une lecture à part : les lignes de chaque en-tête.
    QBuffer source;
    source.setData(contenu);
    source.open(QIODevice::ReadOnly);
    LecteurLignes lecteur(source, 16);
    QByteArrayView ligne;
    QHash<QByteArray, qsizetype> attendues;
    qsizetype nombreDEntetes = 0;
    QByteArray courant;
    bool dedans = false;
    while (lecteur.suivante(ligne)) {
        // La marque d'ordre des octets qui ouvre le journal n'est pas du premier en-tête.
        if (lecteur.numero() == 1)
            ligne = SansMarqueDOrdre(ligne);
        if (ligne.startsWith("---")) {
            ++nombreDEntetes;
            courant = ligne.toByteArray();
            attendues[courant] += 0;
            dedans = true;
        } else if (dedans) {
            ++attendues[courant];
        }
    }
    if (nombreDEntetes != entetes.size())
        Ecart("EntetesDuJournal ne compte pas tous les en-têtes");

    QSet<QString> vus;
    for (const QString &entete : entetes) {
        if (vus.contains(entete) || vus.size() >= 8)
            continue;
        vus.insert(entete);
        const QByteArray octets = entete.toUtf8();
        std::vector<QByteArray> lignes;
        if (!LignesDuBloc(Dossier(), octets, lignes, erreur))
            Ecart("LignesDuBloc échoue là où EntetesDuJournal a lu");
        for (const QByteArray &l : lignes)
            if (l.startsWith("---") || l.contains('\n'))
                Ecart("LignesDuBloc rend un en-tête ou une fin de ligne");
        // Un en-tête qui n'est pas de l'UTF-8 valable ne se retrouve pas par son texte : rien à comparer.
        if (attendues.contains(octets) && qsizetype(lignes.size()) != attendues.value(octets))
            Ecart("LignesDuBloc ne rend pas toutes les lignes des blocs de l'en-tête");
    }
    // Un en-tête que l'entrée ne porte pas (le fuzzeur sait recopier les chaînes qu'il voit comparées).
    const QByteArray absent = "--- absent ---\x01";
    std::vector<QByteArray> aucune;
    if (contenu.contains(absent))
        return 0;
    if (!LignesDuBloc(Dossier(), absent, aucune, erreur) || !aucune.empty())
        Ecart("un en-tête absent du journal donne des lignes");
    return 0;
}
