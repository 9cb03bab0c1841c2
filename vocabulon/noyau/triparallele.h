#pragma once

// Le tri d'un grand tableau sur tous les cœurs : des morceaux triés chacun d'un trait, puis fusionnés deux à
// deux, chaque passe de fusion coupée en parts égales. Le résultat est celui d'un tri ordinaire par le même
// ordre ; seuls les éléments équivalents peuvent s'y trouver dans un autre ordre.

#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Sous ce nombre d'éléments, lancer des fils coûte plus que le tri ne gagne.
constexpr std::size_t SeuilTriParallele = 50000;

// Les fils d'un tri de « n » éléments : un seul sous le seuil, sinon un par cœur disponible, chacun avec
// au moins la moitié du seuil à trier.
inline int FilsPourTrier(std::size_t n)
{
    if (n < SeuilTriParallele)
        return 1;
    const std::size_t parTaille = n / (SeuilTriParallele / 2);
    return int(
        std::max<std::size_t>(1, std::min<std::size_t>(std::size_t(QThread::idealThreadCount()), parTaille)));
}

namespace detail {
// Combien des « k » premiers éléments de la fusion de a et b viennent de a, quand la fusion prend a d'abord
// à égalité (comme std::merge) : chaque part d'une fusion partagée se fait alors seule.
template <class T, class Avant>
std::ptrdiff_t PartDeA(std::ptrdiff_t k, const T *a, std::ptrdiff_t na, const T *b, std::ptrdiff_t nb,
                       Avant &avant)
{
    std::ptrdiff_t bas = std::max<std::ptrdiff_t>(0, k - nb), haut = std::min(k, na);
    while (bas < haut) {
        const std::ptrdiff_t i = bas + (haut - bas) / 2, j = k - i;
        // a[i] passe avant b[j - 1] : il en faut davantage de a.
        if (!avant(b[j - 1], a[i]))
            bas = i + 1;
        else
            haut = i;
    }
    return bas;
}

// La sortie [debut, fin) de la fusion deux à deux des morceaux de « source » bornés par « bornes » ; le
// dernier morceau d'un nombre impair, sans pair, est recopié.
template <class T, class Avant>
void FusionnerPart(const T *source, T *cible, const std::vector<std::size_t> &bornes, std::size_t debut,
                   std::size_t fin, Avant &avant)
{
    for (std::size_t m = 0; m + 1 < bornes.size(); m += 2) {
        const std::size_t bas = bornes[m], milieu = bornes[m + 1];
        const std::size_t haut = m + 2 < bornes.size() ? bornes[m + 2] : milieu;
        if (haut <= debut || bas >= fin)
            continue;
        const std::ptrdiff_t k0 = std::ptrdiff_t(std::max(bas, debut) - bas);
        const std::ptrdiff_t k1 = std::ptrdiff_t(std::min(haut, fin) - bas);
        const T *a = source + bas, *b = source + milieu;
        const std::ptrdiff_t na = std::ptrdiff_t(milieu - bas), nb = std::ptrdiff_t(haut - milieu);
        const std::ptrdiff_t i0 = PartDeA(k0, a, na, b, nb, avant);
        const std::ptrdiff_t i1 = PartDeA(k1, a, na, b, nb, avant);
        std::merge(a + i0, a + i1, b + (k0 - i0), b + (k1 - i1), cible + bas + k0, avant);
    }
}
} // namespace detail

// Trie « v » selon « avant » sur « fils » fils, le fil appelant compris ; un seul fil, ou trop peu
// d'éléments, et c'est std::sort. Le travail est pris tâche par tâche : un fil que le système lance tard
// n'en retarde aucun autre, et le fil appelant finit seul au besoin.
template <class T, class Avant> void TrierEnParallele(std::vector<T> &v, Avant avant, int fils)
{
    const std::size_t n = v.size();
    const std::size_t parts = std::size_t(fils) * 2;
    if (fils <= 1 || n < 2 * parts) {
        std::sort(v.begin(), v.end(), avant);
        return;
    }
    const auto borne = [&](std::size_t i) { return n * i / parts; };
    // Les bornes des morceaux triés à chaque passe : d'abord « parts », puis deux fois moins à chaque fusion.
    std::vector<std::vector<std::size_t>> bornes(1);
    for (std::size_t i = 0; i <= parts; ++i)
        bornes[0].push_back(borne(i));
    while (bornes.back().size() > 2) {
        std::vector<std::size_t> apres;
        for (std::size_t i = 0; i < bornes.back().size(); i += 2)
            apres.push_back(bornes.back()[i]);
        if (apres.back() != n)
            apres.push_back(n);
        bornes.push_back(std::move(apres));
    }
    // Passe 0 : les tris ; puis une passe par fusion ; une dernière recopie si le résultat est au tampon.
    const std::size_t fusions = bornes.size() - 1;
    const std::size_t passes = 1 + fusions + fusions % 2;
    // Le tampon n'est pas mis à zéro d'un seul fil : chaque tri prépare la part qu'il écrira.
    std::allocator<T> allocateur;
    T *const tampon = allocateur.allocate(n);

    std::atomic<std::size_t> prochaine{0};
    std::vector<std::size_t> faites(passes, 0);
    std::mutex mutex;
    std::condition_variable passeFinie;
    const auto travailler = [&] {
        for (;;) {
            const std::size_t tache = prochaine.fetch_add(1);
            const std::size_t passe = tache / parts, part = tache % parts;
            if (passe >= passes)
                return;
            // Une fusion ne lit les morceaux qu'une fois la passe précédente finie en entier.
            if (passe > 0) {
                std::unique_lock<std::mutex> verrou(mutex);
                passeFinie.wait(verrou, [&] { return faites[passe - 1] == parts; });
            }
            const std::size_t debut = borne(part), fin = borne(part + 1);
            T *const source = passe % 2 == 1 ? v.data() : tampon;
            T *const cible = passe % 2 == 1 ? tampon : v.data();
            if (passe == 0) {
                std::uninitialized_default_construct(tampon + debut, tampon + fin);
                std::sort(v.begin() + std::ptrdiff_t(debut), v.begin() + std::ptrdiff_t(fin), avant);
            } else if (passe <= fusions) {
                detail::FusionnerPart<T>(source, cible, bornes[passe - 1], debut, fin, avant);
            } else {
                std::copy(source + debut, source + fin, cible + debut);
            }
            std::lock_guard<std::mutex> verrou(mutex);
            if (++faites[passe] == parts)
                passeFinie.notify_all();
        }
    };
    std::vector<std::thread> autres;
    autres.reserve(std::size_t(fils - 1));
    for (int f = 1; f < fils; ++f) {
        try {
            autres.emplace_back(travailler);
        } catch (const std::system_error &) {
            // Plus de fil à avoir (limite du système) : ceux qui tournent, et l'appelant, font tout.
            break;
        }
    }
    travailler();
    for (std::thread &t : autres)
        t.join();
    std::destroy(tampon, tampon + n);
    allocateur.deallocate(tampon, n);
}
