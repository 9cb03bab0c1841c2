#include "remplissage.h"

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

bool UneSeule(std::uint32_t lettres)
{
    return lettres != 0 && (lettres & (lettres - 1)) == 0;
}

int RangDeLettre(std::uint32_t lettre)
{
    return int(qCountTrailingZeroBits(lettre));
}

// Une zone de deux cases ou plus : ses cases dans l'ordre de lecture.
struct Zone {
    bool horizontale = true;
    std::int32_t ligne = 0, colonne = 0;
    std::vector<std::int32_t> cases;
    const IndexLexique::Bloc *bloc = nullptr;
};

QString NomDeZone(const Zone &z, const QString &masque)
{
    const std::int32_t fin = (z.horizontale ? z.colonne : z.ligne) + std::int32_t(z.cases.size());
    return z.horizontale ? QStringLiteral("la zone horizontale de la ligne %1, colonnes %2 à %3 (%4)")
                               .arg(z.ligne + 1)
                               .arg(z.colonne + 1)
                               .arg(fin)
                               .arg(masque)
                         : QStringLiteral("la zone verticale de la colonne %1, lignes %2 à %3 (%4)")
                               .arg(z.colonne + 1)
                               .arg(z.ligne + 1)
                               .arg(fin)
                               .arg(masque);
}

std::vector<Zone> ZonesDeLaGrille(std::int32_t nbLigs, std::int32_t nbCols, const QString &cases)
{
    std::vector<Zone> zones;
    const auto noire = [&](std::int32_t l, std::int32_t c) {
        return cases.at(l * nbCols + c) == QLatin1Char('.');
    };
    for (int sens = 0; sens < 2; ++sens) {
        const bool horizontale = sens == 0;
        const std::int32_t rangees = horizontale ? nbLigs : nbCols, longueur = horizontale ? nbCols : nbLigs;
        for (std::int32_t r = 0; r < rangees; ++r) {
            for (std::int32_t i = 0; i < longueur;) {
                const auto caseEn = [&](std::int32_t k) {
                    return horizontale ? r * nbCols + k : k * nbCols + r;
                };
                const auto estNoire = [&](std::int32_t k) { return horizontale ? noire(r, k) : noire(k, r); };
                if (estNoire(i)) {
                    ++i;
                    continue;
                }
                Zone z{horizontale, horizontale ? r : i, horizontale ? i : r, {}, nullptr};
                for (; i < longueur && !estNoire(i); ++i)
                    z.cases.push_back(caseEn(i));
                if (z.cases.size() >= 2)
                    zones.push_back(std::move(z));
            }
        }
    }
    return zones;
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
};

class Recherche {
public:
    Recherche(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols, const QString &cases,
              const OptionsRemplissage &options)
        : cases_(cases)
        , options_(options)
        , hasard_(options.graine)
    {
        zones_ = ZonesDeLaGrille(nbLigs, nbCols, cases);
        zonesDeCase_.assign(std::size_t(nbLigs) * std::size_t(nbCols), {});
        std::size_t mots = 0, vues = 0;
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            Zone &zone = zones_[z];
            zone.bloc = index.bloc(std::int32_t(zone.cases.size()));
            for (std::size_t p = 0; p < zone.cases.size(); ++p)
                zonesDeCase_[std::size_t(zone.cases[p])].push_back({int(z), int(p)});
            debutMots_.push_back(mots);
            debutVues_.push_back(vues);
            mots += zone.bloc ? std::size_t(zone.bloc->mots64) : 0;
            vues += zone.cases.size();
            if (options.caseDeLaZone >= 0 && zone.horizontale == options.zoneHorizontale &&
                std::find(zone.cases.begin(), zone.cases.end(), options.caseDeLaZone) != zone.cases.end())
                seule_ = int(z);
        }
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
        depart_.vues.assign(vues, ToutesLesLettres);
        depart_.comptes.assign(zones_.size(), 0);
        depart_.decides.assign(zones_.size(), -1);
        poids_.assign(zones_.size(), 1.0);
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
        std::deque<int> file;
        for (std::size_t z = 0; z < zones_.size(); ++z)
            file.push_back(int(z));
        if (!propager(depart_, file)) {
            resultat.raison = raison_;
            return resultat;
        }
        // Des départs de plus en plus longs ; un départ mené jusqu'au bout sans atteindre sa borne a tout vu.
        qint64 borne = 200;
        for (;;) {
            ++resultat.departs;
            limite_ = noeuds_ + borne;
            horsBorne_ = false;
            Etat etat = depart_;
            if (chercher(etat)) {
                resultat.issue = ResultatRemplissage::Issue::Remplie;
                resultat.cases = ecrire(etat);
                break;
            }
            if (arrete_) {
                resultat.issue = arreteParLUtilisateur_ ? ResultatRemplissage::Issue::Arretee
                                                        : ResultatRemplissage::Issue::TempsEcoule;
                break;
            }
            if (!horsBorne_) {
                resultat.raison = QStringLiteral("aucun remplissage n'existe avec ce lexique");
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
    bool reviser(int z, Etat &e, std::deque<int> &file)
    {
        const Zone &zone = zones_[std::size_t(z)];
        const int n = n64(z);
        std::uint64_t *mots = motsDe(e, z);
        const std::size_t longueur = zone.cases.size();
        for (std::size_t p = 0; p < longueur && n > 0; ++p) {
            const std::uint32_t lettres = e.lettres[std::size_t(zone.cases[p])];
            std::uint32_t &vues = e.vues[debutVues_[std::size_t(z)] + p];
            if (lettres == vues)
                continue;
            // Ôter les mots des lettres perdues, ou garder ceux des lettres restantes : le moins de lettres.
            const std::uint32_t perdues = vues & ~lettres;
            const bool oter = qPopulationCount(perdues) < qPopulationCount(lettres);
            ou_.assign(std::size_t(n), 0);
            for (std::uint32_t reste = oter ? perdues : lettres; reste; reste &= reste - 1) {
                const std::uint64_t *l = zone.bloc->ensemble(int(p), RangDeLettre(reste & (~reste + 1)));
                for (int i = 0; i < n; ++i)
                    ou_[std::size_t(i)] |= l[i];
            }
            for (int i = 0; i < n; ++i)
                mots[i] &= oter ? ~ou_[std::size_t(i)] : ou_[std::size_t(i)];
            vues = lettres;
        }
        qint64 compte = 0;
        for (int i = 0; i < n; ++i)
            compte += qPopulationCount(mots[i]);
        e.comptes[std::size_t(z)] = compte;
        if (compte == 0) {
            poids_[std::size_t(z)] += 1.0;
            QString masque;
            for (const std::int32_t k : zone.cases)
                masque += UneSeule(e.lettres[std::size_t(k)])
                              ? QChar(char('A' + RangDeLettre(e.lettres[std::size_t(k)])))
                              : QLatin1Char('?');
            raison_ = QStringLiteral("aucun mot ne convient à %1").arg(NomDeZone(zone, masque));
            return false;
        }
        const IndexLexique::Bloc &b = *zone.bloc;
        std::uint32_t possibles[IndexLexique::LongueurMax] = {};
        if (compte <= 256) {
            for (int i = 0; i < n; ++i)
                for (std::uint64_t bits = mots[i]; bits; bits &= bits - 1) {
                    const QByteArrayView mot = b.mot(i * 64 + int(qCountTrailingZeroBits(bits)));
                    for (std::size_t p = 0; p < longueur; ++p)
                        possibles[p] |= 1u << (mot[qsizetype(p)] - 'A');
                }
        } else {
            for (std::size_t p = 0; p < longueur; ++p)
                for (std::uint32_t reste = e.lettres[std::size_t(zone.cases[p])]; reste; reste &= reste - 1) {
                    const int lettre = RangDeLettre(reste & (~reste + 1));
                    const std::uint64_t *l = b.ensemble(int(p), lettre);
                    for (int i = 0; i < n; ++i)
                        if (mots[i] & l[i]) {
                            possibles[p] |= 1u << lettre;
                            break;
                        }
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
                    file.push_back(autre);
        }
        // Un seul mot possible : la zone est décidée, et son mot ne peut plus servir ailleurs.
        if (compte == 1 && e.decides[std::size_t(z)] < 0) {
            int mot = -1;
            for (int i = 0; i < n && mot < 0; ++i)
                if (mots[i])
                    mot = i * 64 + int(qCountTrailingZeroBits(mots[i]));
            e.decides[std::size_t(z)] = mot;
            for (std::size_t autre = 0; autre < zones_.size(); ++autre) {
                if (int(autre) == z || zones_[autre].cases.size() != longueur)
                    continue;
                std::uint64_t &bit = motsDe(e, int(autre))[mot / 64];
                const std::uint64_t masque = std::uint64_t(1) << (mot % 64);
                if (bit & masque) {
                    bit &= ~masque;
                    file.push_back(int(autre));
                }
            }
        }
        return true;
    }

    bool propager(Etat &e, std::deque<int> &file)
    {
        while (!file.empty()) {
            const int z = file.front();
            file.pop_front();
            if (!reviser(z, e, file))
                return false;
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

    bool chercher(Etat &e)
    {
        int choisie = -1;
        double meilleure = 0;
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            if (e.decides[z] >= 0 || (seule_ >= 0 && int(z) != seule_))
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
            return true;
        const Zone &zone = zones_[std::size_t(choisie)];
        // On choisit la lettre d'une case de la zone, celle qui en a le moins, en essayant d'abord les
        // lettres qui laissent le plus de mots aux zones qui s'y croisent : une lettre écarte d'un coup tous
        // ses mots, ce qui mesure mieux, sur les grilles ouvertes, qu'essayer les mots un à un.
        std::size_t caseChoisie = 0;
        int moins = 27;
        for (const std::int32_t k : zone.cases) {
            const int nombre = qPopulationCount(e.lettres[std::size_t(k)]);
            if (nombre > 1 && nombre < moins) {
                moins = nombre;
                caseChoisie = std::size_t(k);
            }
        }
        // Toutes les lettres fixées sans que la zone soit décidée : le lexique a ce mot en double.
        if (moins == 27)
            return false;
        std::vector<std::pair<double, int>> lettres;
        std::uniform_real_distribution<double> bruit(1.0, 1.3);
        for (std::uint32_t reste = e.lettres[caseChoisie]; reste; reste &= reste - 1) {
            const int lettre = RangDeLettre(reste & (~reste + 1));
            double note = 1.0;
            for (const auto &[z, place] : zonesDeCase_[caseChoisie]) {
                const std::uint64_t *mots = motsDe(e, z);
                const std::uint64_t *l = zones_[std::size_t(z)].bloc->ensemble(place, lettre);
                qint64 nombre = 0;
                for (int i = 0; i < n64(z); ++i)
                    nombre += qPopulationCount(mots[i] & l[i]);
                note *= double(nombre);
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

    // La grille d'arrivée : les lettres des zones décidées (de la seule zone demandée, le cas échéant).
    QString ecrire(const Etat &e) const
    {
        QString cases = cases_;
        for (std::size_t z = 0; z < zones_.size(); ++z) {
            if (e.decides[z] < 0 || (seule_ >= 0 && int(z) != seule_))
                continue;
            const QByteArrayView mot = zones_[z].bloc->mot(e.decides[z]);
            for (std::size_t p = 0; p < zones_[z].cases.size(); ++p)
                cases[qsizetype(zones_[z].cases[p])] = QLatin1Char(mot[qsizetype(p)]);
        }
        return cases;
    }

    QString cases_;
    OptionsRemplissage options_;
    std::mt19937 hasard_;
    std::vector<Zone> zones_;
    std::vector<std::vector<std::pair<int, int>>> zonesDeCase_;
    std::vector<std::size_t> debutMots_, debutVues_;
    Etat depart_;
    std::vector<std::uint64_t> ou_;
    std::vector<double> poids_; // les échecs causés par chaque zone, plus un
    int seule_ = -1;
    QElapsedTimer chrono_;
    qint64 noeuds_ = 0, retours_ = 0, limite_ = 0;
    bool arrete_ = false, arreteParLUtilisateur_ = false, horsBorne_ = false;
    QString raison_;
};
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
    return Recherche(index, nbLigs, nbCols, cases, options).lancer();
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
        if (mot.contains(QLatin1Char(' ')) || !index.couvre(m) || index.compter(m) < 1)
            return QStringLiteral("« %1 » (%2) n'est pas un mot du lexique").arg(mot, NomDeZone(z, mot));
        if (!vus.insert(mot).second)
            return QStringLiteral("« %1 » sert deux fois (%2)").arg(mot, NomDeZone(z, mot));
    }
    return {};
}
