// La recherche par dichotomie face à la lecture du bloc : sur les lignes de l'entrée remises dans l'ordre du
// lexique, chaque mot de l'entrée (et ses voisins d'une lettre) a la même réponse par les deux chemins, sans
// désordre vu ; sur l'entrée telle quelle, un désordre vu donne la réponse de la lecture de chaque ligne.
#include "fichierlexique.h"
#include "lignelexique.h"
#include "recherchetriee.h"

#include <QByteArrayList>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {
[[noreturn]] void Ecart(const char *quoi)
{
    std::fprintf(stderr, "%s\n", quoi);
    std::abort();
}

// Un fichier en mémoire, ouvert par son descripteur comme le lexique : les lectures à la place voulue y
// passent comme sur le disque.
struct FichierEnMemoire {
    int descripteur = -1;
    QFile fichier;
    explicit FichierEnMemoire(const QByteArray &contenu)
    {
        descripteur = ::memfd_create("lexique", 0);
        if (descripteur < 0 ||
            ::write(descripteur, contenu.constData(), size_t(contenu.size())) != contenu.size())
            Ecart("le fichier en mémoire ne s'écrit pas");
        fichier.open(descripteur, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    }
    ~FichierEnMemoire()
    {
        fichier.close();
        ::close(descripteur);
    }
};

void Confronter(const QByteArray &contenu, const QByteArrayList &mots, bool trie)
{
    FichierEnMemoire f(contenu);
    for (const QByteArray &mot : mots) {
        const ReponseRecherche rapide = ChercherDansLeLexique(f.fichier, mot);
        if (trie) {
            const ReponseRecherche bloc = ChercherDansLeBloc(f.fichier, mot);
            if (rapide.desordre)
                Ecart("un lexique trié est vu en désordre");
            if (rapide.trouve != bloc.trouve || rapide.erreur.texte() != bloc.erreur.texte())
                Ecart("la dichotomie ne répond pas comme la lecture du bloc sur un lexique trié");
        } else if (rapide.desordre) {
            const ReponseRecherche tout = ChercherEnLisantTout(f.fichier, mot);
            if (rapide.trouve != tout.trouve || rapide.erreur.texte() != tout.erreur.texte())
                Ecart("un désordre vu ne donne pas la réponse de la lecture de chaque ligne");
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray entree(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    // Les mots cherchés : ceux des lignes, un peu raccourcis et allongés, et quelques absents des bords.
    QByteArrayList mots{"A", "ZZ", "AAAAAAAAAAAAAA"};
    QByteArrayList lignes;
    for (const QByteArray &brute : entree.split('\n')) {
        const QByteArray ligne = brute.endsWith('\r') ? brute.chopped(1) : brute;
        std::int32_t n = 0;
        if (!IsolerNum(ligne, n))
            continue;
        lignes << ligne;
        const QByteArray mot = IsolerMot(ligne).toByteArray();
        mots << mot << mot + 'A' << mot.chopped(mot.isEmpty() ? 0 : 1);
        if (mots.size() > 60)
            break;
    }
    Confronter(entree, mots, false);
    // Les mêmes lignes dans l'ordre du lexique, sans doublon, chacune suivie de seize voisines d'une lettre
    // de plus (le nombre suivant), pour dépasser la fenêtre lue d'un coup et faire travailler la dichotomie.
    const qsizetype nombreDeLignes = lignes.size();
    for (qsizetype i = 0; i < nombreDeLignes; ++i) {
        std::int32_t n = 0;
        IsolerNum(lignes.at(i), n);
        if (n < INT32_MAX)
            for (char c = 'A'; c <= 'P'; ++c)
                lignes << QByteArray::number(n + 1) + '\t' + IsolerMot(lignes.at(i)).toByteArray() + c;
    }
    std::sort(lignes.begin(), lignes.end(),
              [](const QByteArray &a, const QByteArray &b) { return ComparerLignes(a, b) < 0; });
    lignes.erase(
        std::unique(lignes.begin(), lignes.end(),
                    [](const QByteArray &a, const QByteArray &b) { return ComparerLignes(a, b) == 0; }),
        lignes.end());
    QByteArray trie;
    for (const QByteArray &l : lignes)
        trie += l + "\r\n";
    Confronter(trie, mots, true);
    return 0;
}
