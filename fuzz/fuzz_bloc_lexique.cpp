// Le lecteur des blocs du lexique et les fonctions de ligne : toute suite d'octets se lit sans sortir
// des tampons, et l'ordre des lignes est antisymétrique.
#include "fichierlexique.h"
#include "lignelexique.h"
#include "recherchemasque.h"

#include <QBuffer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Ecart(const char *quoi)
{
    std::fprintf(stderr, "%s\n", quoi);
    std::abort();
}

// Un tampon minuscule force le lecteur à recoller les lignes coupées et à s'agrandir.
void LireToutesLesLignes(const QByteArray &contenu, qsizetype tailleTampon)
{
    QBuffer source;
    source.setData(contenu);
    source.open(QIODevice::ReadOnly);
    LecteurLignes lecteur(source, tailleTampon);
    QByteArrayView ligne;
    qint64 octets = 0;
    while (lecteur.suivante(ligne)) {
        if (ligne.contains('\n'))
            Ecart("une ligne rendue contient une fin de ligne");
        octets += ligne.size();
    }
    if (octets > contenu.size() || lecteur.octetsLus() != contenu.size())
        Ecart("le lecteur n'a pas lu exactement le fichier");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille < 2)
        return 0;
    // Le premier octet règle le tampon et la longueur cherchée ; le reste est le lexique.
    const unsigned reglage = donnees[0];
    const QByteArray contenu(reinterpret_cast<const char *>(donnees + 1), qsizetype(taille - 1));
    LireToutesLesLignes(contenu, 1 + (reglage & 7));

    // Le masque : la première ligne, le lexique : ce qui suit.
    const qsizetype saut = contenu.indexOf('\n');
    const QByteArray masque = saut < 0 ? contenu.left(8) : contenu.left(saut);
    QBuffer lexique;
    lexique.setData(contenu);
    lexique.open(QIODevice::ReadOnly);
    qint64 trouves = 0;
    (void)ChercherMasque(lexique, masque, [&](QByteArrayView mot) {
        if (!MotConvientAuMasque(mot, masque, masque.size() - masque.count(' ')))
            Ecart("ChercherMasque rend un mot qui ne convient pas");
        ++trouves;
    });
    lexique.seek(0);
    std::int32_t vus = 0;
    (void)LireBloc(lexique, std::int32_t(reglage >> 3), [&](QByteArrayView) { return ++vus < 1000; });

    // Deux lignes tirées de l'entrée : IsolerNum, IsolerMot et l'ordre entre elles.
    const QByteArray premiere = saut < 0 ? contenu : contenu.left(saut);
    const qsizetype finSeconde = saut < 0 ? -1 : contenu.indexOf('\n', saut + 1);
    const QByteArray seconde =
        saut < 0 ? QByteArray() : contenu.mid(saut + 1, finSeconde < 0 ? -1 : finSeconde - saut - 1);
    for (const QByteArray &l : {premiere, seconde}) {
        std::int32_t n = 0;
        (void)IsolerNum(l, n);
        const QByteArrayView mot = IsolerMot(l);
        if (mot.size() > l.size() || (mot.size() < l.size() && l.at(l.size() - mot.size() - 1) != '\t'))
            Ecart("IsolerMot ne rend pas ce qui suit la tabulation");
        std::int32_t rapide = 0, sur = 0;
        if (LireLongueur(l, rapide) != IsolerNum(l, sur) || (IsolerNum(l, sur) && rapide != sur))
            Ecart("LireLongueur et IsolerNum ne lisent pas le même nombre");
        LigneDecomposee d;
        if (DecomposerLigne(l, true, d) &&
            (!IsolerNum(l, sur) || sur != d.nombre || d.mot != mot || d.nombre != d.mot.size()))
            Ecart("DecomposerLigne ne lit pas ce que lisent IsolerNum et IsolerMot");
    }
    LigneDecomposee a, b;
    if (DecomposerLigne(premiere, true, a) && DecomposerLigne(seconde, true, b) &&
        ComparerDecomposees(a, b) != ComparerLignes(premiere, seconde))
        Ecart("ComparerDecomposees ne range pas comme ComparerLignes");
    try {
        const std::int32_t ab = ComparerLignes(premiere, seconde);
        const std::int32_t ba = ComparerLignes(seconde, premiere);
        if (ab != -ba || ab < -1 || ab > 1)
            Ecart("ComparerLignes n'est pas antisymétrique");
        if (ComparerLignes(premiere, premiere) != 0)
            Ecart("une ligne n'est pas égale à elle-même");
    } catch (const ErreurLigneLexique &) {
        // Attendu : une ligne sans nombre ne se compare pas.
    }
    return 0;
}
