#include "remplissage.h"

#include "croisements.h"
#include "numerotation.h"
#include "rapidesipossible.h"
#include "zonesdelagrille.h"

#include <QElapsedTimer>
#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {
using Ensemble = std::vector<std::uint64_t>;
constexpr std::uint32_t ToutesLesLettres = (1u << IndexLexique::Lettres) - 1;
// Ce que pèse un mot évité, et un mot préféré de plus qu'un neutre, quand on compte les mots qu'une lettre
// laisse.
constexpr double PoidsEvite = 0.01;
constexpr double PoidsPrefere = 20;
// Jusqu'à tant de mots préférés aux longueurs des zones, chacun se pose en tête de la recherche.
constexpr qint64 PreferesAPart = 64;
// Les départs sans privation où un mot préféré qui manque d'essais fait recommencer plutôt que d'être laissé.
constexpr int DepartsPourUnPrefere = 3;

bool UneSeule(std::uint32_t lettres)
{
    return lettres != 0 && (lettres & (lettres - 1)) == 0;
}

int RangDeLettre(std::uint32_t lettre)
{
    return int(qCountTrailingZeroBits(lettre));
}

// Les deux ensembles ont-ils un mot commun ? Par paquets sans sortie anticipée, que le compilateur fait en
// registres larges : la plupart des lettres sans mot se voient seulement au bout de l'ensemble.
inline bool SeCroisent(const std::uint64_t *a, const std::uint64_t *b, int n)
{
    constexpr int Paquet = 16;
    int i = 0;
    for (; i + Paquet <= n; i += Paquet) {
        std::uint64_t commun = 0;
        for (int j = 0; j < Paquet; ++j)
            commun |= a[i + j] & b[i + j];
        if (commun)
            return true;
    }
    std::uint64_t commun = 0;
    for (; i < n; ++i)
        commun |= a[i] & b[i];
    return commun != 0;
}

// Ce qui change en descendant dans la recherche, copié à chaque pas (le retour en arrière n'a rien à
// défaire) : les lettres possibles de chaque case, et pour chaque zone ses mots possibles (un bit par mot),
// leur nombre, les lettres déjà prises en compte à chacune de ses places et son mot quand il est décidé.
struct Etat {
    std::vector<std::uint32_t> lettres;
    std::vector<std::uint64_t> mots;
    std::vector<std::uint32_t> vues;
    std::vector<qint64> comptes;
    std::vector<int> decides;
    // Pour chaque zone, les paquets de 64 mots hors desquels elle n'a plus de mot : les mots vont dans
    // l'ordre alphabétique, et une première lettre posée les resserre d'un coup.
    std::vector<std::int32_t> debuts, fins;
    std::size_t places = 0; // les mots à placer déjà posés
};

// Les trois sortes de mots, dans l'ordre où la recherche les essaie.
enum class Sorte { Neutres, Evites };

class Recherche {
public:
    Recherche(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols, const QString &cases,
              const OptionsRemplissage &options)
        : index_(index)
        , cases_(cases)
        , options_(options)
        , hasard_(options.graine)
    {
        if (options.notes && !options.notes->vide)
            notes_ = options.notes;
        nbCols_ = nbCols;
        zones_ = ZonesDeLaGrille(nbLigs, nbCols, cases);
        zonesDeCase_.assign(std::size_t(nbLigs) * std::size_t(nbCols), {});
        std::size_t mots = 0, vues = 0;
        qint64 preferes = 0; // les mots préférés aux longueurs des zones
        std::vector<bool> longueurVue(IndexLexique::LongueurMax + 1, false);
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            Zone &zone = zones_[z];
            zone.bloc = index.bloc(std::int32_t(zone.cases.size()));
            for (std::size_t p = 0; p < zone.cases.size(); ++p)
                zonesDeCase_[std::size_t(zone.cases[p])].push_back({int(z), int(p)});
            debutMots_.push_back(mots);
            debutVues_.push_back(vues);
            mots += zone.bloc ? std::size_t(zone.bloc->mots64) : 0;
            vues += zone.cases.size();
            if (const NotesIndex::Longueur *l = notes_ ? notes_->de(int(zone.cases.size())) : nullptr;
                l && l->aPreferes && zone.bloc && !longueurVue[zone.cases.size()]) {
                longueurVue[zone.cases.size()] = true;
                for (const std::uint64_t paquet : l->preferes)
                    preferes += qPopulationCount(paquet);
            }
            if (options.caseDeLaZone >= 0 && zone.horizontale == options.zoneHorizontale &&
                std::find(zone.cases.begin(), zone.cases.end(), options.caseDeLaZone) != zone.cases.end())
                seule_ = int(z);
        }
        preferesAPart_ = preferes > 0 && preferes <= PreferesAPart;
        choisirCeQuiSeRemplit();
        depart_.lettres.assign(zonesDeCase_.size(), ToutesLesLettres);
        for (std::size_t k = 0; k < zonesDeCase_.size(); ++k) {
            const QChar c = cases_.at(qsizetype(k));
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                depart_.lettres[k] = 1u << (c.unicode() - 'A');
        }
        // Au départ, les mots faits des seules lettres A à Z.
        depart_.mots.assign(mots, 0);
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            const IndexLexique::Bloc *b = zones_[z].bloc;
            for (int i = 0; b && i < b->nombre; ++i) {
                const QByteArrayView mot = b->mot(i);
                if (std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                    depart_.mots[debutMots_[z] + std::size_t(i / 64)] |= std::uint64_t(1) << (i % 64);
            }
        }
        lisibles_ = depart_.mots;
        for (const QByteArray &mot : options.aPlacer)
            aPlacer_.push_back({int(mot.size()), RangDuMot(index, mot)});
        // Les plus longs d'abord : ils ont le moins de places.
        std::stable_sort(aPlacer_.begin(), aPlacer_.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        for (std::size_t z = 0; notes_ && z < zones_.size(); ++z) {
            const NotesIndex::Longueur *l = notes_->de(int(zones_[z].cases.size()));
            if (!l || l->bannis.empty())
                continue;
            std::uint64_t *m = depart_.mots.data() + debutMots_[z];
            for (int i = 0; i < n64(int(z)); ++i)
                m[i] &= ~l->bannis[std::size_t(i)];
            // Un mot banni qu'on demande de placer est placé : la demande dit le contraire du bannissement.
            for (const auto &[longueur, rang] : aPlacer_)
                if (rang >= 0 && longueur == int(zones_[z].cases.size()))
                    m[rang / 64] |=
                        lisibles_[debutMots_[z] + std::size_t(rang / 64)] & (std::uint64_t(1) << (rang % 64));
        }
        depart_.vues.assign(vues, ToutesLesLettres);
        depart_.comptes.assign(zones_.size(), 0);
        depart_.decides.assign(zones_.size(), -1);
        depart_.debuts.assign(zones_.size(), 0);
        for (std::size_t z = 0; z < zones_.size(); ++z)
            depart_.fins.push_back(n64(int(z)));
        poids_.assign(zones_.size(), 1.0);
        enFile_.assign(zones_.size(), false);
    }

    ResultatRemplissage lancer()
    {
        ResultatRemplissage resultat;
        resultat.cases = cases_;
        chrono_.start();
        if (options_.caseDeLaZone >= 0 && seule_ < 0) {
            resultat.raison = QStringLiteral("la case n'est dans aucune zone de deux cases ou plus");
            return resultat;
        }
        if (!options_.selection.isEmpty() && aFixer_.empty()) {
            resultat.raison = QStringLiteral(
                "la sélection n'a aucune case blanche vide dans une zone de deux cases ou plus");
            return resultat;
        }
        for (std::size_t k = 0; k < zonesDeCase_.size(); ++k)
            if (zonesDeCase_[k].empty() && cases_.at(qsizetype(k)) == QLatin1Char(' ') &&
                (options_.selection.isEmpty() || dansLaSelection(std::int32_t(k))))
                resultat.casesIsolees
                    << PlaceDeCase(std::int32_t(k) / nbCols_ + 1, std::int32_t(k) % nbCols_ + 1,
                                   options_.chifLigs, options_.chifCols);
        // Les mots à placer et les préférés à part valent pour toute la grille, pas pour une partie.
        if (partiel_)
            aPlacer_.clear();
        for (std::size_t i = 0; i < aPlacer_.size(); ++i) {
            const QByteArray &mot = motAPlacer(i);
            if (aPlacer_[i].second < 0) {
                resultat.raison =
                    QStringLiteral("« %1 » n'est pas dans le lexique : il ne peut pas être placé")
                        .arg(QString::fromLatin1(mot));
                return resultat;
            }
            for (std::size_t j = 0; j < i; ++j)
                if (aPlacer_[j] == aPlacer_[i]) {
                    resultat.raison =
                        QStringLiteral("« %1 » est demandé deux fois, et un mot ne sert qu'une fois")
                            .arg(QString::fromLatin1(mot));
                    return resultat;
                }
        }
        std::deque<int> file;
        for (std::size_t z = 0; z < zones_.size(); ++z)
            file.push_back(int(z));
        const Etat avantPropagation = depart_;
        if (!propager(depart_, file)) {
            // Une zone sans aucun mot se dit d'abord. Sinon, une case où les deux zones n'ont aucune lettre
            // en commun dit mieux la cause que la zone où la propagation s'est arrêtée, qui a des mots à elle
            // seule.
            const CroisementsGrille croisements(index_, std::int32_t(zonesDeCase_.size()) / nbCols_, nbCols_,
                                                cases_, notes_, options_.chifLigs, options_.chifCols);
            const QString morte = croisements.uneZoneSansMot() ? QString() : croisements.premiereCaseMorte();
            resultat.raison = morte.isEmpty() ? raisonDeLEchec(depart_, echec_) : morte;
            return resultat;
        }
        for (std::size_t i = 0; i < aPlacer_.size(); ++i)
            if (!aUnePlace(depart_, i)) {
                resultat.raison =
                    QStringLiteral(
                        "« %1 » ne trouve aucune place : aucune zone de %2 cases ne peut le recevoir")
                        .arg(QString::fromLatin1(motAPlacer(i)))
                        .arg(aPlacer_[i].first);
                return resultat;
            }
        ajouterLesPreferes();
        // Des départs de plus en plus longs ; un départ mené jusqu'au bout sans atteindre sa borne a tout vu.
        // Les zones commencent sans leurs mots évités ; après chaque départ manqué, les zones qui ont le plus
        // bloqué les retrouvent, deux fois plus nombreuses à chaque fois.
        relachees_.assign(zones_.size(), !notes_);
        qint64 borne = 200;
        poidsEvite_ = PoidsEvite;
        std::size_t aRelacher = 1;
        for (;;) {
            ++resultat.departs;
            limite_ = noeuds_ + borne;
            horsBorne_ = coupee_ = false;
            Etat etat = depart_;
            bool strict = false;
            while (!sansEvites(etat, strict)) {
                relachees_[std::size_t(echec_)] = true;
                etat = depart_;
            }
            strict_ = strict;
            departsSansPrivation_ += !strict;
            if (chercher(etat)) {
                // La réparation des mots évités refait des zones voisines : pas hors de la partie demandée.
                if (notes_ && !partiel_)
                    ameliorer(etat);
                resultat.issue = ResultatRemplissage::Issue::Remplie;
                resultat.cases = ecrire(etat, resultat);
                break;
            }
            if (arrete_) {
                resultat.issue = arreteParLUtilisateur_ ? ResultatRemplissage::Issue::Arretee
                                                        : ResultatRemplissage::Issue::TempsEcoule;
                break;
            }
            horsBorne_ = horsBorne_ || coupee_;
            if (strict) {
                relacher(horsBorne_ ? aRelacher : zones_.size());
                aRelacher *= 2;
                borne = borne * 3 / 2;
                // Toutes les zones ont retrouvé leurs mots évités : la recherche repart en les comptant comme
                // les autres (ses échecs d'avant, sans eux, ne disent rien de celle-ci) ; ceux qu'elle
                // prendra se réparent ensuite. Sur les grilles ouvertes, cela coupe les recherches sans fin.
                // La borne continue de croître : repartir de petits départs y coûtait autant que la recherche
                // elle-même.
                if (std::all_of(relachees_.begin(), relachees_.end(), [](bool r) { return r; })) {
                    poidsEvite_ = 1.0;
                    poids_.assign(zones_.size(), 1.0);
                }
                continue;
            }
            if (!horsBorne_) {
                resultat.raison = raisonDuRefus(avantPropagation);
                break;
            }
            borne = borne * 3 / 2;
        }
        resultat.noeuds = noeuds_;
        resultat.retours = retours_;
        return resultat;
    }

private:
    std::uint64_t *motsDe(Etat &e, int z) { return e.mots.data() + debutMots_[std::size_t(z)]; }
    int n64(int z) const
    {
        const IndexLexique::Bloc *b = zones_[std::size_t(z)].bloc;
        return b ? b->mots64 : 0;
    }

    // Ramène les mots possibles de la zone aux lettres possibles de ses cases, puis les lettres de ses cases
    // aux lettres de ses mots ; les zones qui croisent une case changée vont dans la file. Faux quand la zone
    // n'a plus de mot.
    RAPIDE_SI_POSSIBLE bool reviser(int z, Etat &e, std::deque<int> &file)
    {
        const Zone &zone = zones_[std::size_t(z)];
        // Les paquets de mots de la zone qui peuvent encore en avoir.
        const int de = e.debuts[std::size_t(z)];
        const int n = e.fins[std::size_t(z)] - de;
        std::uint64_t *mots = motsDe(e, z) + de;
        const std::size_t longueur = zone.cases.size();
        for (std::size_t p = 0; p < longueur && n > 0; ++p) {
            const std::uint32_t lettres = e.lettres[std::size_t(zone.cases[p])];
            std::uint32_t &vues = e.vues[debutVues_[std::size_t(z)] + p];
            if (lettres == vues)
                continue;
            // Ôter les mots des lettres perdues, ou garder ceux des lettres restantes : le moins de lettres.
            const std::uint32_t perdues = vues & ~lettres;
            const bool oter = qPopulationCount(perdues) < qPopulationCount(lettres);
            const std::uint32_t choisies = oter ? perdues : lettres;
            const auto ensemble = [&](std::uint32_t lettre) {
                return zone.bloc->ensemble(int(p), RangDeLettre(lettre)) + de;
            };
            if (choisies == 0) {
                if (!oter)
                    std::fill(mots, mots + n, 0);
            } else if (UneSeule(choisies)) {
                // Le cas courant, une lettre posée ou ôtée : sans ensemble de travail.
                const std::uint64_t *l = ensemble(choisies);
                for (int i = 0; i < n; ++i)
                    mots[i] &= oter ? ~l[i] : l[i];
            } else {
                const std::uint64_t *premiere = ensemble(choisies & (~choisies + 1));
                ou_.assign(premiere, premiere + n);
                for (std::uint32_t reste = choisies & (choisies - 1); reste; reste &= reste - 1) {
                    const std::uint64_t *l = ensemble(reste & (~reste + 1));
                    for (int i = 0; i < n; ++i)
                        ou_[std::size_t(i)] |= l[i];
                }
                for (int i = 0; i < n; ++i)
                    mots[i] &= oter ? ~ou_[std::size_t(i)] : ou_[std::size_t(i)];
            }
            vues = lettres;
        }
        qint64 compte = 0;
        for (int i = 0; i < n; ++i)
            compte += qPopulationCount(mots[i]);
        e.comptes[std::size_t(z)] = compte;
        if (compte == 0) {
            poids_[std::size_t(z)] += 1.0;
            echec_ = z;
            return false;
        }
        {
            int premier = 0, dernier = n;
            while (!mots[premier])
                ++premier;
            while (!mots[dernier - 1])
                --dernier;
            e.debuts[std::size_t(z)] = de + premier;
            e.fins[std::size_t(z)] = de + dernier;
        }
        const IndexLexique::Bloc &b = *zone.bloc;
        std::uint32_t possibles[IndexLexique::LongueurMax] = {};
        if (compte <= 256) {
            for (int i = 0; i < n; ++i)
                for (std::uint64_t bits = mots[i]; bits; bits &= bits - 1) {
                    const QByteArrayView mot = b.mot((de + i) * 64 + int(qCountTrailingZeroBits(bits)));
                    for (std::size_t p = 0; p < longueur; ++p)
                        possibles[p] |= 1u << (mot[qsizetype(p)] - 'A');
                }
        } else {
            for (std::size_t p = 0; p < longueur; ++p)
                for (std::uint32_t reste = e.lettres[std::size_t(zone.cases[p])]; reste; reste &= reste - 1) {
                    const int lettre = RangDeLettre(reste & (~reste + 1));
                    const std::uint64_t *l = b.ensemble(int(p), lettre) + de;
                    if (SeCroisent(mots, l, n))
                        possibles[p] |= 1u << lettre;
                }
        }
        for (std::size_t p = 0; p < longueur; ++p) {
            std::uint32_t &lettres = e.lettres[std::size_t(zone.cases[p])];
            const std::uint32_t apres = lettres & possibles[p];
            if (apres == lettres)
                continue;
            lettres = apres;
            e.vues[debutVues_[std::size_t(z)] + p] = apres; // ses mots ont déjà ces lettres
            for (const auto &[autre, place] : zonesDeCase_[std::size_t(zone.cases[p])])
                if (autre != z)
                    enFiler(file, autre);
        }
        // Un seul mot possible : la zone est décidée, et son mot ne peut plus servir ailleurs.
        if (compte == 1 && e.decides[std::size_t(z)] < 0) {
            int mot = -1;
            for (int i = 0; i < n && mot < 0; ++i)
                if (mots[i])
                    mot = (de + i) * 64 + int(qCountTrailingZeroBits(mots[i]));
            e.decides[std::size_t(z)] = mot;
            for (std::size_t autre = 0; autre < zones_.size(); ++autre) {
                if (!uneFois_ || int(autre) == z || zones_[autre].cases.size() != longueur)
                    continue;
                std::uint64_t &bit = motsDe(e, int(autre))[mot / 64];
                const std::uint64_t masque = std::uint64_t(1) << (mot % 64);
                if (bit & masque) {
                    bit &= ~masque;
                    enFiler(file, int(autre));
                }
            }
        }
        return true;
    }

    // Une zone déjà dans la file n'y entre pas une seconde fois : sa révision verra tous les changements.
    void enFiler(std::deque<int> &file, int z)
    {
        if (!enFile_[std::size_t(z)]) {
            enFile_[std::size_t(z)] = true;
            file.push_back(z);
        }
    }

    // Une zone donnée plusieurs fois au départ n'est revue qu'à sa première place dans la file.
    bool propager(Etat &e, std::deque<int> &file)
    {
        for (const int z : file)
            enFile_[std::size_t(z)] = true;
        while (!file.empty()) {
            const int z = file.front();
            file.pop_front();
            if (!enFile_[std::size_t(z)])
                continue;
            enFile_[std::size_t(z)] = false;
            if (!reviser(z, e, file)) {
                for (const int reste : file)
                    enFile_[std::size_t(reste)] = false;
                file.clear();
                return false;
            }
        }
        return true;
    }

    bool interrompre()
    {
        if ((noeuds_ & 63) == 0 && options_.progres)
            options_.progres(noeuds_);
        if (options_.arret && options_.arret->load(std::memory_order_relaxed)) {
            arrete_ = arreteParLUtilisateur_ = true;
            return true;
        }
        if (chrono_.elapsed() > options_.delaiMs) {
            arrete_ = true;
            return true;
        }
        if (noeuds_ >= limite_) {
            horsBorne_ = true;
            return true;
        }
        return false;
    }

    // Pose dans « suite » un choix fait sur « e », propage, et cherche plus loin.
    bool essayer(Etat &e, Etat &suite, std::deque<int> &file)
    {
        ++noeuds_;
        if (interrompre())
            return false;
        if (propager(suite, file) && chercher(suite)) {
            e = std::move(suite);
            return true;
        }
        ++retours_;
        return false;
    }

    // Ôte de chaque zone qui n'est pas relâchée ses mots évités (sauf un mot à placer), et propage ; faux
    // quand une zone reste sans mot (« echec_ » la nomme). « strict » : une zone au moins a perdu des mots.
    bool sansEvites(Etat &e, bool &strict)
    {
        strict = false;
        std::deque<int> file;
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            if (relachees_[z] || e.decides[z] >= 0)
                continue;
            const NotesIndex::Longueur *l = notes_->de(int(zones_[z].cases.size()));
            if (!l || !l->aEvites)
                continue;
            std::uint64_t *m = motsDe(e, int(z));
            bool change = false;
            for (int i = 0; i < n64(int(z)); ++i) {
                std::uint64_t garde = ~l->evites[std::size_t(i)];
                for (const auto &[longueur, rang] : aPlacer_)
                    if (longueur == int(zones_[z].cases.size()) && rang / 64 == i)
                        garde |= std::uint64_t(1) << (rang % 64);
                change = change || (m[i] & ~garde);
                m[i] &= garde;
            }
            if (change) {
                strict = true;
                file.push_back(int(z));
            }
        }
        return propager(e, file);
    }

    bool evite(const Etat &e, std::size_t z) const
    {
        return e.decides[z] >= 0 && notes_->note(int(zones_[z].cases.size()), e.decides[z]) == Note::Evitee;
    }

    // Deux tours : le second reprend les mots que le premier n'a pas pu ôter, sur un voisinage plus large et
    // avec plus d'essais. Chaque réparation coûte au plus ce qu'a coûté la recherche (une fois et demie au
    // second tour) : une borne prise sur le total, réparations comprises, croissait d'une réparation à
    // l'autre.
    void ameliorer(Etat &rempli)
    {
        const qint64 recherche = noeuds_;
        ameliorerUnTour(rempli, qMax<qint64>(200, recherche), false);
        if (!arrete_)
            ameliorerUnTour(rempli, qMax<qint64>(200, recherche * 3 / 2), true);
    }

    // Chaque mot évité de la grille remplie, tour à tour : sa zone et celles qui la croisent (« large » :
    // aussi celles qui croisent ces dernières) se vident et se remplissent à nouveau sans mot évité, le reste
    // de la grille ne bougeant pas ; quand cela réussit en peu d'essais, la grille a un mot évité de moins.
    // Le voisinage large sert aux mots longs : les treize lettres d'un mot que croisent treize zones ne se
    // refont pas quand tout ce qui les entoure reste en place.
    void ameliorerUnTour(Etat &rempli, qint64 borne, bool large)
    {
        std::vector<bool> essayee(zones_.size(), false);
        std::vector<bool> garde(zones_.size(), false);
        for (std::size_t v = 0; v < zones_.size(); ++v) {
            for (std::size_t i = 0; i < aPlacer_.size(); ++i)
                garde[v] = garde[v] || (rempli.decides[v] == aPlacer_[i].second &&
                                        int(zones_[v].cases.size()) == aPlacer_[i].first);
            garde[v] =
                garde[v] || (notes_ && rempli.decides[v] >= 0 &&
                             notes_->note(int(zones_[v].cases.size()), rempli.decides[v]) == Note::Preferee);
        }
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            if (essayee[z] || !evite(rempli, z))
                continue;
            essayee[z] = true;
            std::vector<bool> libre(zonesDeCase_.size(), false);
            std::vector<bool> voisine(zones_.size(), false);
            voisine[z] = true;
            const auto ajouterCellesQuiCroisent = [&](std::size_t v) {
                for (const std::int32_t k : zones_[v].cases)
                    for (const auto &[autre, place] : zonesDeCase_[std::size_t(k)])
                        voisine[std::size_t(autre)] = true;
            };
            ajouterCellesQuiCroisent(z);
            if (large) {
                const std::vector<bool> proches = voisine;
                for (std::size_t v = 0; v < zones_.size(); ++v)
                    if (proches[v])
                        ajouterCellesQuiCroisent(v);
            }
            // Les mots à placer et les mots préférés restent où ils sont, lettre à lettre (une zone qui les
            // croise ne libère pas leurs cases) : ôter un mot évité ne vaut pas d'en perdre un que le
            // verbicruciste a demandé.
            for (std::size_t v = 0; v < zones_.size(); ++v)
                if (garde[v])
                    voisine[v] = false;
            if (!voisine[z])
                continue;
            for (std::size_t v = 0; v < zones_.size(); ++v)
                for (const std::int32_t k : zones_[v].cases)
                    libre[std::size_t(k)] = libre[std::size_t(k)] || voisine[v];
            for (std::size_t v = 0; v < zones_.size(); ++v)
                for (const std::int32_t k : zones_[v].cases)
                    libre[std::size_t(k)] = libre[std::size_t(k)] && !garde[v];
            Etat essai = depart_;
            for (std::size_t k = 0; k < libre.size(); ++k)
                if (!libre[k])
                    essai.lettres[k] = rempli.lettres[k];
            essai.places = aPlacer_.size();
            std::deque<int> file;
            // Toute zone qui perd une lettre se refait sans mot évité, sauf celles qui en avaient déjà un.
            for (std::size_t v = 0; v < zones_.size(); ++v) {
                const bool touchee = std::any_of(zones_[v].cases.begin(), zones_[v].cases.end(),
                                                 [&](std::int32_t k) { return libre[std::size_t(k)]; });
                relachees_[v] = !touchee || (!voisine[v] && evite(rempli, v));
                file.push_back(int(v));
            }
            // Les mots évités s'ôtent avant la propagation : une zone qu'elle déciderait garderait le sien.
            bool strict = false;
            if (!sansEvites(essai, strict) || !propager(essai, file))
                continue;
            limite_ = noeuds_ + borne;
            horsBorne_ = false;
            if (chercher(essai)) {
                qint64 avant = 0, apres = 0;
                for (std::size_t v = 0; v < zones_.size(); ++v) {
                    avant += evite(rempli, v);
                    apres += evite(essai, v);
                }
                if (apres < avant)
                    rempli = std::move(essai);
            }
            if (arrete_)
                return;
        }
    }

    // Rend leurs mots évités aux « nombre » zones qui ont le plus bloqué.
    void relacher(std::size_t nombre)
    {
        std::vector<int> strictes;
        for (std::size_t z = 0; z < zones_.size(); ++z)
            if (!relachees_[z])
                strictes.push_back(int(z));
        std::stable_sort(strictes.begin(), strictes.end(),
                         [&](int a, int b) { return poids_[std::size_t(a)] > poids_[std::size_t(b)]; });
        for (std::size_t i = 0; i < strictes.size() && i < nombre; ++i)
            relachees_[std::size_t(strictes[i])] = true;
    }

    // La zone a-t-elle encore, dans « e », le mot à placer de ce rang, ou l'a-t-elle reçu ?
    bool aLeMot(Etat &e, std::size_t z, std::size_t i)
    {
        const auto &[longueur, rang] = aPlacer_[i];
        return int(zones_[z].cases.size()) == longueur &&
               (e.decides[z] == rang ||
                (e.decides[z] < 0 && (motsDe(e, int(z))[rang / 64] >> (rang % 64) & 1)));
    }
    bool aUnePlace(Etat &e, std::size_t i)
    {
        for (std::size_t z = 0; z < zones_.size(); ++z)
            if (aLeMot(e, z, i))
                return true;
        return false;
    }
    const QByteArray &motAPlacer(std::size_t i) const
    {
        for (const QByteArray &mot : options_.aPlacer)
            if (int(mot.size()) == aPlacer_[i].first && RangDuMot(index_, mot) == aPlacer_[i].second)
                return mot;
        return options_.aPlacer.front();
    }

    // Les mots préférés, quand ils sont peu, suivent les mots à placer : chacun s'essaie d'abord dans les
    // zones qui peuvent le prendre, puis la recherche se passe de lui. Essayés une fois, en tête de la
    // recherche, plutôt qu'à chaque zone choisie (où les lettres posées autour les avaient souvent déjà
    // ôtés).
    void ajouterLesPreferes()
    {
        nombreImposes_ = aPlacer_.size();
        if (!preferesAPart_ || partiel_)
            return;
        for (int longueur = 1; longueur <= IndexLexique::LongueurMax; ++longueur) {
            const NotesIndex::Longueur *l = notes_->de(longueur);
            const IndexLexique::Bloc *b = index_.bloc(longueur);
            if (!l || !l->aPreferes || !b)
                continue;
            for (int paquet = 0; paquet < b->mots64; ++paquet)
                for (std::uint64_t bits = l->preferes[std::size_t(paquet)]; bits; bits &= bits - 1) {
                    const std::pair<int, int> mot{longueur, paquet * 64 + int(qCountTrailingZeroBits(bits))};
                    if (std::find(aPlacer_.begin(), aPlacer_.end(), mot) != aPlacer_.end())
                        continue;
                    aPlacer_.push_back(mot);
                    if (!aUnePlace(depart_, aPlacer_.size() - 1))
                        aPlacer_.pop_back();
                }
        }
        std::shuffle(aPlacer_.begin() + qsizetype(nombreImposes_), aPlacer_.end(), hasard_);
    }

    // Le prochain mot à placer, essayé dans chaque zone qui peut le prendre, dans un ordre tiré au hasard.
    // Un mot préféré a au plus la moitié des essais qui restent, puis la recherche continue sans lui
    // (« coupee_ » dit qu'elle n'a pas tout vu).
    bool placer(Etat &e)
    {
        const bool prefere = e.places >= nombreImposes_;
        const int rang = aPlacer_[e.places].second;
        for (std::size_t z = 0; z < zones_.size(); ++z)
            if (e.decides[z] == rang && aLeMot(e, z, e.places)) {
                ++e.places;
                return chercher(e);
            }
        std::vector<int> places;
        for (std::size_t z = 0; z < zones_.size(); ++z)
            if (aLeMot(e, z, e.places))
                places.push_back(int(z));
        std::shuffle(places.begin(), places.end(), hasard_);
        const qint64 limite = limite_;
        if (prefere)
            limite_ = qMin(limite, noeuds_ + qMax<qint64>(1, (limite - noeuds_) / 2));
        for (const int z : places) {
            if (essayerRestreinte(e, z, [&](Etat &suite, std::uint64_t *mots) {
                    std::fill(mots, mots + n64(z), 0);
                    mots[rang / 64] = std::uint64_t(1) << (rang % 64);
                    ++suite.places;
                })) {
                limite_ = limite;
                return true;
            }
            if (arrete_ || horsBorne_)
                break;
        }
        limite_ = limite;
        if (!prefere || arrete_)
            return false;
        // Tant que des zones sont privées de leurs mots évités, un mot préféré qui n'entre pas ne dit rien :
        // il entrera peut-être quand elles les auront retrouvés, et il compte plus qu'un mot évité de moins.
        if (strict_) {
            coupee_ = true;
            return false;
        }
        if (horsBorne_) {
            coupee_ = true;
            // Les premiers départs sans privation lui laissent sa chance ; ensuite, il a trop coûté.
            if (noeuds_ >= limite || departsSansPrivation_ < DepartsPourUnPrefere)
                return false;
            horsBorne_ = false;
        }
        Etat sans = e;
        ++sans.places;
        if (!chercher(sans))
            return false;
        e = std::move(sans);
        return true;
    }

    // Essaie « e » restreint par « restreindre » (la copie, les mots de la zone « z » dans la copie) : vrai
    // quand la recherche aboutit de là.
    template <class Restreindre> bool essayerRestreinte(Etat &e, int z, Restreindre &&restreindre)
    {
        Etat suite = e;
        restreindre(suite, motsDe(suite, z));
        std::deque<int> file{z};
        return essayer(e, suite, file);
    }

    // Les mots de la zone, neutres puis évités, une sorte à la fois ; faux sans rien faire quand la zone n'a
    // qu'une sorte de mots (« scindee » le dit). Les préférés ne s'essaient pas ici, à chaque zone choisie :
    // quelques-uns qui n'allaient nulle part menaient la 7 × 7 ouverte de 0,2 à 12 s. Peu nombreux, ils se
    // placent en tête de la recherche (« ajouterLesPreferes ») ; la note des lettres les fait passer d'abord.
    bool parSortes(Etat &e, int z, bool &scindee)
    {
        scindee = false;
        const NotesIndex::Longueur *l =
            notes_ ? notes_->de(int(zones_[std::size_t(z)].cases.size())) : nullptr;
        if (!l || l->preferes.empty())
            return false;
        const std::uint64_t *mots = motsDe(e, z);
        const int n = n64(z);
        std::uint64_t sortes[2] = {};
        for (int i = e.debuts[std::size_t(z)]; i < e.fins[std::size_t(z)]; ++i) {
            sortes[int(Sorte::Neutres)] |= mots[i] & ~l->evites[std::size_t(i)];
            sortes[int(Sorte::Evites)] |= mots[i] & l->evites[std::size_t(i)];
        }
        if (!sortes[int(Sorte::Neutres)] || !sortes[int(Sorte::Evites)])
            return false;
        scindee = true;
        for (const Sorte sorte : {Sorte::Neutres, Sorte::Evites}) {
            if (essayerRestreinte(e, z, [&](Etat &, std::uint64_t *m) {
                    for (int i = 0; i < n; ++i)
                        m[i] &=
                            sorte == Sorte::Evites ? l->evites[std::size_t(i)] : ~l->evites[std::size_t(i)];
                }))
                return true;
            if (arrete_ || horsBorne_)
                return false;
        }
        return false;
    }

    RAPIDE_SI_POSSIBLE bool chercher(Etat &e)
    {
        if (e.places < aPlacer_.size())
            return placer(e);
        int choisie = -1;
        double meilleure = 0;
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            if (e.decides[z] >= 0 || !aDecider_[z])
                continue;
            // Le moins de mots, rapporté aux échecs que la zone a déjà causés : une zone qui bloque souvent
            // passe d'abord, d'un départ à l'autre.
            const double note = double(e.comptes[z]) / poids_[z];
            if (choisie < 0 || note < meilleure) {
                choisie = int(z);
                meilleure = note;
            }
        }
        if (choisie < 0)
            return fixerUneCase(e);
        bool scindee = false;
        if (notes_ && parSortes(e, choisie, scindee))
            return true;
        if (scindee)
            return false;
        const Zone &zone = zones_[std::size_t(choisie)];
        // On choisit la lettre d'une case de la zone, celle qui en a le moins, en essayant d'abord les
        // lettres qui laissent le plus de mots aux zones qui s'y croisent : une lettre écarte d'un coup tous
        // ses mots, ce qui mesure mieux, sur les grilles ouvertes, qu'essayer les mots un à un.
        const std::optional<std::size_t> caseChoisie = LaMoinsOuverte(e, zone.cases);
        // Toutes les lettres fixées sans que la zone soit décidée : le lexique a ce mot en double.
        if (!caseChoisie)
            return false;
        return essayerLesLettres(e, *caseChoisie);
    }

    // Les zones à décider le sont : chaque case vide de la sélection qui peut encore prendre plusieurs
    // lettres en reçoit une, celle qui en a le moins d'abord, ses zones gardant chacune un mot possible.
    bool fixerUneCase(Etat &e)
    {
        const std::optional<std::size_t> caseChoisie = LaMoinsOuverte(e, aFixer_);
        if (!caseChoisie)
            return true;
        return essayerLesLettres(e, *caseChoisie);
    }

    // Parmi ces cases, celle qui peut encore prendre le moins de lettres (deux au moins) ; rien quand
    // toutes sont fixées.
    static std::optional<std::size_t> LaMoinsOuverte(const Etat &e, const std::vector<std::int32_t> &cases)
    {
        std::optional<std::size_t> choisie;
        int moins = 27;
        for (const std::int32_t k : cases) {
            const int nombre = qPopulationCount(e.lettres[std::size_t(k)]);
            if (nombre > 1 && nombre < moins) {
                moins = nombre;
                choisie = std::size_t(k);
            }
        }
        return choisie;
    }

    // Chaque lettre encore possible de la case, tour à tour, propagée : vrai quand la recherche aboutit.
    bool essayerLesLettres(Etat &e, std::size_t caseChoisie)
    {
        std::vector<std::pair<double, int>> lettres;
        // Un bruit assez large pour que deux graines n'essaient pas les lettres dans le même ordre à chaque
        // profondeur : dix graines donnent des grilles différentes (6 sur 10 sur l'ouverte 7 × 7 avec 1,3).
        std::uniform_real_distribution<double> bruit(1.0, 2.0);
        for (std::uint32_t reste = e.lettres[caseChoisie]; reste; reste &= reste - 1) {
            const int lettre = RangDeLettre(reste & (~reste + 1));
            double note = 1.0;
            for (const auto &[z, place] : zonesDeCase_[caseChoisie]) {
                const std::uint64_t *mots = motsDe(e, z);
                const std::uint64_t *l = zones_[std::size_t(z)].bloc->ensemble(place, lettre);
                const NotesIndex::Longueur *notes =
                    notes_ ? notes_->de(int(zones_[std::size_t(z)].cases.size())) : nullptr;
                qint64 nombre = 0;
                // Une zone qui n'a pas retrouvé ses mots évités n'en a aucun à compter à part.
                if (!notes || ((!notes->aEvites || !relachees_[std::size_t(z)]) && !notes->aPreferes)) {
                    for (int i = e.debuts[std::size_t(z)]; i < e.fins[std::size_t(z)]; ++i)
                        nombre += qPopulationCount(mots[i] & l[i]);
                    note *= double(nombre);
                    continue;
                }
                // Un mot évité compte à peine, un préféré beaucoup : la lettre qui ne laisse à une zone que
                // des mots évités passe après les autres.
                qint64 evites = 0, preferes = 0;
                for (int i = e.debuts[std::size_t(z)]; i < e.fins[std::size_t(z)]; ++i) {
                    const std::uint64_t x = mots[i] & l[i];
                    nombre += qPopulationCount(x);
                    evites += qPopulationCount(x & notes->evites[std::size_t(i)]);
                    if (notes->aPreferes)
                        preferes += qPopulationCount(x & notes->preferes[std::size_t(i)]);
                }
                note *=
                    double(nombre - evites) + poidsEvite_ * double(evites) + PoidsPrefere * double(preferes);
            }
            lettres.push_back({-note * bruit(hasard_), lettre});
        }
        std::sort(lettres.begin(), lettres.end());
        for (const auto &[note, lettre] : lettres) {
            if (note == 0.0)
                break;
            Etat suite = e;
            suite.lettres[caseChoisie] = 1u << lettre;
            std::deque<int> file;
            for (const auto &[z, place] : zonesDeCase_[caseChoisie])
                file.push_back(z);
            if (essayer(e, suite, file))
                return true;
            if (arrete_ || horsBorne_)
                return false;
        }
        return false;
    }

    // La grille d'arrivée : les lettres des zones décidées (de la seule zone demandée, ou de celles de la
    // sélection, le cas échéant), puis celles des cases de la sélection. Les mots évités qu'elle porte vont
    // dans le résultat.
    QString ecrire(const Etat &e, ResultatRemplissage &resultat) const
    {
        QString cases = cases_;
        for (const std::int32_t k : aFixer_)
            if (const std::uint32_t l = e.lettres[std::size_t(k)]; UneSeule(l))
                cases[qsizetype(k)] = QLatin1Char(char('A' + RangDeLettre(l)));
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            if (e.decides[z] < 0 || !aDecider_[z])
                continue;
            const QByteArrayView mot = zones_[z].bloc->mot(e.decides[z]);
            for (std::size_t p = 0; p < zones_[z].cases.size(); ++p)
                cases[qsizetype(zones_[z].cases[p])] = QLatin1Char(mot[qsizetype(p)]);
            ++resultat.mots;
            if (notes_ && notes_->note(int(mot.size()), e.decides[z]) == Note::Evitee)
                resultat.evites << NomDeZone(zones_[z], QString::fromLatin1(mot.toByteArray()),
                                             options_.chifLigs, options_.chifCols);
        }
        return cases;
    }

    // Ce qui se remplit : toutes les zones ; la seule zone demandée ; ou, pour une sélection, les zones qui
    // la touchent sans case vide au-dehors, et ses cases vides.
    void choisirCeQuiSeRemplit()
    {
        partiel_ = seule_ >= 0 || !options_.selection.isEmpty();
        aDecider_.assign(zones_.size(), !partiel_);
        if (seule_ >= 0)
            aDecider_[std::size_t(seule_)] = true;
        if (options_.selection.isEmpty())
            return;
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            bool touche = false, videAuDehors = false;
            for (const std::int32_t k : zones_[z].cases) {
                if (dansLaSelection(k))
                    touche = true;
                else if (!EstUneLettre(cases_.at(k)))
                    videAuDehors = true;
            }
            aDecider_[z] = aDecider_[z] || (touche && !videAuDehors);
        }
        for (std::size_t k = 0; k < zonesDeCase_.size(); ++k)
            if (dansLaSelection(std::int32_t(k)) && cases_.at(qsizetype(k)) == QLatin1Char(' ') &&
                !zonesDeCase_[k].empty())
                aFixer_.push_back(std::int32_t(k));
    }
    bool dansLaSelection(std::int32_t k) const
    {
        return options_.selection.contains(k % nbCols_, k / nbCols_);
    }
    static bool EstUneLettre(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

    // Aucun remplissage, toutes les branches vues. Quand la grille se remplit en laissant un mot servir deux
    // fois, c'est la vraie raison : on la dit avec le mot et ses deux zones.
    QString raisonDuRefus(const Etat &debut)
    {
        // Les mots préférés ajoutés aux mots à placer ne comptent pas : la recherche a pu se passer d'eux.
        const QString aucun =
            nombreImposes_ != 0 ? QStringLiteral("aucun remplissage n'existe avec ces mots placés")
            : !options_.selection.isEmpty()
                ? QStringLiteral("aucun remplissage de la sélection ne laisse un mot possible à chaque zone")
                : QStringLiteral("aucun remplissage n'existe avec ce lexique");
        uneFois_ = false;
        relachees_.assign(zones_.size(), true);
        Etat essai = debut;
        std::deque<int> file;
        for (std::size_t z = 0; z < zones_.size(); ++z)
            file.push_back(int(z));
        limite_ = noeuds_ + qMax<qint64>(2000, noeuds_);
        horsBorne_ = false;
        const bool rempli = propager(essai, file) && chercher(essai);
        uneFois_ = true;
        for (std::size_t a = 0; rempli && a < zones_.size(); ++a)
            for (std::size_t b = a + 1; b < zones_.size(); ++b)
                if (essai.decides[a] >= 0 && zones_[a].cases.size() == zones_[b].cases.size() &&
                    essai.decides[a] == essai.decides[b]) {
                    const QString mot =
                        QString::fromLatin1(zones_[a].bloc->mot(essai.decides[a]).toByteArray());
                    return QStringLiteral("« %1 » irait à la fois à %2 et à %3 : la grille ne se remplit "
                                          "qu'en prenant un mot deux fois, et un mot ne sert qu'une fois")
                        .arg(mot, NomDeZone(zones_[a], mot, options_.chifLigs, options_.chifCols),
                             NomDeZone(zones_[b], mot, options_.chifLigs, options_.chifCols));
                }
        return aucun;
    }

    // Pourquoi la zone n'a plus de mot au départ : aucun ne va à ses lettres, ceux qui iraient sont bannis,
    // ou ils servent déjà ailleurs.
    QString raisonDeLEchec(Etat &e, int z) const
    {
        const Zone &zone = zones_[std::size_t(z)];
        QString masque;
        for (const std::int32_t k : zone.cases)
            masque += UneSeule(e.lettres[std::size_t(k)])
                          ? QChar(char('A' + RangDeLettre(e.lettres[std::size_t(k)])))
                          : QLatin1Char('?');
        const int n = zone.bloc ? zone.bloc->mots64 : 0;
        std::vector<std::uint64_t> possibles(lisibles_.begin() + std::ptrdiff_t(debutMots_[std::size_t(z)]),
                                             lisibles_.begin() + std::ptrdiff_t(debutMots_[std::size_t(z)]) +
                                                 n);
        for (std::size_t p = 0; n > 0 && p < zone.cases.size(); ++p) {
            std::vector<std::uint64_t> lettre(std::size_t(n), 0);
            for (std::uint32_t reste = e.lettres[std::size_t(zone.cases[p])]; reste; reste &= reste - 1) {
                const std::uint64_t *l = zone.bloc->ensemble(int(p), RangDeLettre(reste & (~reste + 1)));
                for (int i = 0; i < n; ++i)
                    lettre[std::size_t(i)] |= l[i];
            }
            for (int i = 0; i < n; ++i)
                possibles[std::size_t(i)] &= lettre[std::size_t(i)];
        }
        QStringList bannis, pris;
        for (int i = 0; i < n; ++i)
            for (std::uint64_t bits = possibles[std::size_t(i)]; bits; bits &= bits - 1) {
                const int rang = i * 64 + int(qCountTrailingZeroBits(bits));
                const QString mot = QString::fromLatin1(zone.bloc->mot(rang).toByteArray());
                const bool banni = notes_ && notes_->note(int(zone.cases.size()), rang) == Note::Bannie;
                QStringList &liste = banni ? bannis : pris;
                if (liste.size() < 3)
                    liste << QStringLiteral("« %1 »").arg(mot);
            }
        const QString nom = NomDeZone(zone, masque, options_.chifLigs, options_.chifCols);
        if (!pris.isEmpty())
            return QStringLiteral("%1 irait à %2, mais sert déjà dans une autre zone, et un mot ne sert "
                                  "qu'une fois")
                .arg(pris.join(QStringLiteral(", ")), nom);
        if (!bannis.isEmpty())
            return QStringLiteral("seuls des mots bannis vont à %1 (%2)")
                .arg(nom, bannis.join(QStringLiteral(", ")));
        return QStringLiteral("aucun mot ne convient à %1").arg(nom);
    }

    const IndexLexique &index_;
    QString cases_;
    OptionsRemplissage options_;
    const NotesIndex *notes_ = nullptr;
    bool preferesAPart_ = false; // peu de mots préférés : chacun se pose d'abord (« ajouterLesPreferes »)
    int departsSansPrivation_ = 0; // les départs où aucune zone n'est privée de ses mots évités
    bool strict_ = false;          // le départ en cours prive des zones de leurs mots évités
    bool coupee_ = false;          // un mot préféré a manqué d'essais : le départ n'a pas tout vu
    std::size_t nombreImposes_ = 0; // les premiers de « aPlacer_ », ceux du verbicruciste ; puis les préférés
    std::vector<std::pair<int, int>> aPlacer_; // longueur, rang dans le bloc (-1 : hors du lexique)
    std::vector<std::uint64_t> lisibles_;      // les mots de lettres A à Z de chaque zone, bannis compris
    std::int32_t nbCols_ = 1;
    int echec_ = 0;               // la dernière zone restée sans mot
    std::vector<bool> relachees_; // les zones qui ont retrouvé leurs mots évités
    std::mt19937 hasard_;
    std::vector<Zone> zones_;
    std::vector<std::vector<std::pair<int, int>>> zonesDeCase_;
    std::vector<std::size_t> debutMots_, debutVues_;
    Etat depart_;
    std::vector<std::uint64_t> ou_;
    std::vector<bool> enFile_;       // les zones qui attendent dans la file de propagation
    double poidsEvite_ = PoidsEvite; // ce que pèse un mot évité dans la note d'une lettre
    std::vector<double> poids_;      // les échecs causés par chaque zone, plus un
    int seule_ = -1;
    bool partiel_ = false;       // une zone seule ou une sélection, le reste de la grille gardé tel quel
    std::vector<bool> aDecider_; // les zones qui deviennent des mots
    std::vector<std::int32_t> aFixer_; // les cases vides de la sélection, qui reçoivent chacune une lettre
    bool uneFois_ = true;              // un mot ne sert qu'une fois
    QElapsedTimer chrono_;
    qint64 noeuds_ = 0, retours_ = 0, limite_ = 0;
    bool arrete_ = false, arreteParLUtilisateur_ = false, horsBorne_ = false;
};
} // namespace

namespace {
// Au-delà, le bilan compte les préférés sans place au lieu de les nommer tous.
constexpr int PreferesNommes = 20;

// Les mots préférés qui ne sont pas dans la grille remplie, chacun avec sa raison quand on la connaît : pas
// de zone de sa longueur, ou absent du lexique (d'après les notes données) ; sinon le remplissage ne l'a pas
// placé, faute de place ou parce qu'il coûtait trop.
QStringList PreferesAbsents(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols,
                            const QString &cases, const NotesIndex &notes, const CarteNotes *carte)
{
    std::set<QString> places;
    std::set<int> longueurs;
    for (const Zone &z : ZonesDeLaGrille(nbLigs, nbCols, cases)) {
        QString mot;
        for (const std::int32_t k : z.cases)
            mot += cases.at(k);
        places.insert(mot);
        longueurs.insert(int(z.cases.size()));
    }
    QStringList absents;
    for (const int l : longueurs) {
        const NotesIndex::Longueur *n = notes.de(l);
        const IndexLexique::Bloc *b = index.bloc(l);
        if (!n || !n->aPreferes || !b)
            continue;
        for (std::size_t i = 0; i < n->preferes.size(); ++i)
            for (std::uint64_t bits = n->preferes[i]; bits; bits &= bits - 1) {
                const int rang = int(i) * 64 + int(qCountTrailingZeroBits(bits));
                if (rang >= b->nombre)
                    break;
                const QString mot = QString::fromLatin1(b->mot(rang).toByteArray());
                if (!places.count(mot))
                    absents << mot;
            }
    }
    if (carte)
        for (const auto &[mot, note] : *carte) {
            if (note != Note::Preferee)
                continue;
            if (!longueurs.count(int(mot.size())))
                absents << QStringLiteral("%1 (aucune zone de %2 lettres)")
                               .arg(QString::fromLatin1(mot))
                               .arg(mot.size());
            else if (RangDuMot(index, mot) < 0)
                absents << QStringLiteral("%1 (absent du lexique)").arg(QString::fromLatin1(mot));
        }
    if (absents.size() > PreferesNommes) {
        const qsizetype autres = absents.size() - PreferesNommes;
        absents = absents.first(PreferesNommes);
        absents << QStringLiteral("et %1 autres").arg(autres);
    }
    return absents;
}
} // namespace

ResultatRemplissage Remplir(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols,
                            const QString &cases, const OptionsRemplissage &options)
{
    if (nbLigs < 1 || nbCols < 1 || cases.size() != qsizetype(nbLigs) * nbCols) {
        ResultatRemplissage r;
        r.cases = cases;
        r.raison = QStringLiteral("la grille n'a pas autant de cases que ses dimensions le disent");
        return r;
    }
    ResultatRemplissage r = Recherche(index, nbLigs, nbCols, cases, options).lancer();
    if (r.issue == ResultatRemplissage::Issue::Remplie && options.notes)
        r.preferesAbsents = PreferesAbsents(index, nbLigs, nbCols, r.cases, *options.notes, options.carte);
    return r;
}

QString VerifierRemplissage(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols,
                            const QString &cases)
{
    std::set<QString> vus;
    for (const Zone &z : ZonesDeLaGrille(nbLigs, nbCols, cases)) {
        QString mot;
        for (const std::int32_t k : z.cases)
            mot += cases.at(k);
        const QByteArray m = mot.toLatin1();
        if (mot.contains(QLatin1Char(' ')) || !index.couvreLesMots(m) || index.compter(m) < 1)
            return QStringLiteral("« %1 » (%2) n'est pas un mot du lexique").arg(mot, NomDeZone(z, mot));
        if (!vus.insert(mot).second)
            return QStringLiteral("« %1 » sert deux fois (%2)").arg(mot, NomDeZone(z, mot));
    }
    return {};
}
