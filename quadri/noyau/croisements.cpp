#include "croisements.h"

#include "numerotation.h"
#include "rapidesipossible.h"

#include <QtAlgorithms>

CroisementsGrille::CroisementsGrille(const IndexLexique &index, std::int32_t nbLigs, std::int32_t nbCols,
                                     const QString &cases, const NotesIndex *notes, std::int32_t chifLigs,
                                     std::int32_t chifCols)
    : index_(index)
    , nbCols_(nbCols)
    , cases_(cases)
    , notes_(notes)
    , chifLigs_(chifLigs)
    , chifCols_(chifCols)
    , zones_(ZonesDeLaGrille(nbLigs, nbCols, cases))
{
    zonesDeCase_.assign(std::size_t(nbLigs) * std::size_t(nbCols), {-1, -1});
    for (std::size_t z = 0; z < zones_.size(); ++z) {
        zones_[z].bloc = index.bloc(int(zones_[z].cases.size()));
        for (const std::int32_t k : zones_[z].cases)
            zonesDeCase_[std::size_t(k)][zones_[z].horizontale ? 0 : 1] = int(z);
    }
    mots_.resize(zones_.size());
    comptes_.resize(zones_.size());
    for (std::size_t z = 0; z < zones_.size(); ++z)
        comptes_[z].resize(zones_[z].cases.size());
}

std::optional<int> CroisementsGrille::zoneDe(std::int32_t k, bool horizontale) const
{
    if (k < 0 || std::size_t(k) >= zonesDeCase_.size())
        return std::nullopt;
    const int z = zonesDeCase_[std::size_t(k)][horizontale ? 0 : 1];
    return z >= 0 ? std::optional<int>(z) : std::nullopt;
}

int CroisementsGrille::placeDans(int z, std::int32_t k) const
{
    const std::vector<std::int32_t> &c = zones_[std::size_t(z)].cases;
    return int(std::find(c.begin(), c.end(), k) - c.begin());
}

QString CroisementsGrille::masque(int z) const
{
    QString m;
    for (const std::int32_t k : zones_[std::size_t(z)].cases) {
        const QChar c = cases_.at(k);
        m += c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? c : QLatin1Char('?');
    }
    return m;
}

// « la ligne II (I?) », « la colonne 2 (R??) » : la rangée et le masque disent la zone.
QString CroisementsGrille::nomCourt(int z, const QString &masque) const
{
    const Zone &zone = zones_[std::size_t(z)];
    return zone.horizontale
               ? QStringLiteral("la ligne %1 (%2)").arg(ConversionChiffre(chifLigs_, zone.ligne + 1), masque)
               : QStringLiteral("la colonne %1 (%2)")
                     .arg(ConversionChiffre(chifCols_, zone.colonne + 1), masque);
}

const CroisementsGrille::MotsDuMasque &CroisementsGrille::mots(int z) const
{
    std::optional<MotsDuMasque> &m = mots_[std::size_t(z)];
    if (m)
        return *m;
    m.emplace();
    const Zone &zone = zones_[std::size_t(z)];
    if (!zone.bloc || zone.bloc->nombre == 0)
        return *m;
    QByteArray lettres;
    for (const std::int32_t k : zone.cases) {
        const QChar c = cases_.at(k);
        lettres += c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? char(c.unicode()) : ' ';
    }
    IndexLexique::Intersection(*zone.bloc, lettres, m->bits);
    const NotesIndex::Longueur *notes = notes_ ? notes_->de(zone.bloc->longueur) : nullptr;
    // Un mot fait d'un autre caractère que A à Z n'entre dans aucune case : seul un bloc qui en a se revoit.
    signed char &horsAZ = horsAZ_[std::size_t(zone.bloc->longueur)];
    if (horsAZ < 0) {
        const std::vector<char> &toutes = zone.bloc->lettres;
        horsAZ = std::any_of(toutes.begin(), toutes.end(), [](char c) { return c < 'A' || c > 'Z'; });
    }
    for (int i = 0; i < zone.bloc->mots64; ++i) {
        std::uint64_t &paquet = m->bits[std::size_t(i)];
        if (notes && std::size_t(i) < notes->bannis.size())
            paquet &= ~notes->bannis[std::size_t(i)];
        for (std::uint64_t bits = horsAZ ? paquet : 0; bits; bits &= bits - 1) {
            const int rang = i * 64 + int(qCountTrailingZeroBits(bits));
            const QByteArrayView mot = zone.bloc->mot(rang);
            if (!std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                paquet &= ~(std::uint64_t(1) << (rang % 64));
        }
        if (paquet) {
            m->paquets.push_back(i);
            m->nombre += qPopulationCount(paquet);
        }
    }
    return *m;
}

RAPIDE_SI_POSSIBLE const CroisementsGrille::Comptes &CroisementsGrille::comptes(int z, int place) const
{
    std::optional<Comptes> &c = comptes_[std::size_t(z)][std::size_t(place)];
    if (c)
        return *c;
    c.emplace();
    c->fill(0);
    const MotsDuMasque &m = mots(z);
    const IndexLexique::Bloc *b = zones_[std::size_t(z)].bloc;
    if (!b || m.nombre == 0)
        return *c;
    const std::size_t paquets = m.paquets.size();
    // Peu de mots par paquet (une zone qui a déjà des lettres), ou un bloc sans ensembles : mot à mot, chacun
    // sa lettre. Sinon, une intersection par lettre, sur les seuls paquets qui ont des mots.
    if (!b->avecEnsembles || m.nombre < 8 * qint64(paquets)) {
        const char *lettres = b->lettres.data() + place;
        for (const int i : m.paquets)
            for (std::uint64_t bits = m.bits[std::size_t(i)]; bits; bits &= bits - 1) {
                const std::size_t rang = std::size_t(i) * 64 + qCountTrailingZeroBits(bits);
                ++(*c)[std::size_t(lettres[rang * std::size_t(b->longueur)] - 'A')];
            }
    } else if (paquets == std::size_t(b->mots64)) {
        for (int l = 0; l < IndexLexique::Lettres; ++l) {
            const std::uint64_t *e = b->ensemble(place, l);
            qint64 n = 0;
            for (int i = 0; i < b->mots64; ++i)
                n += qPopulationCount(m.bits[std::size_t(i)] & e[i]);
            (*c)[std::size_t(l)] = n;
        }
    } else {
        for (int l = 0; l < IndexLexique::Lettres; ++l) {
            const std::uint64_t *e = b->ensemble(place, l);
            qint64 n = 0;
            for (const int i : m.paquets)
                n += qPopulationCount(m.bits[std::size_t(i)] & e[i]);
            (*c)[std::size_t(l)] = n;
        }
    }
    return *c;
}

namespace {
// Les lettres dont le compte n'est pas nul, un bit par lettre.
std::uint32_t Presentes(const std::array<qint64, IndexLexique::Lettres> &comptes)
{
    std::uint32_t lettres = 0;
    for (int l = 0; l < IndexLexique::Lettres; ++l)
        if (comptes[std::size_t(l)] > 0)
            lettres |= std::uint32_t(1) << l;
    return lettres;
}
} // namespace

RAPIDE_SI_POSSIBLE bool CroisementsGrille::unMotPossible(int z) const
{
    const MotsDuMasque &m = mots(z);
    if (m.nombre == 0)
        return false;
    const Zone &zone = zones_[std::size_t(z)];
    const IndexLexique::Bloc &b = *zone.bloc;
    // Les places où les mots de la zone portent une lettre que la zone qui croise ne laisse pas.
    struct Contrainte {
        int place;
        std::uint32_t bonnes, mauvaises;
    };
    std::vector<Contrainte> contraintes;
    for (int p = 0; p < int(zone.cases.size()); ++p) {
        const std::int32_t k = zone.cases[std::size_t(p)];
        const std::optional<int> croisee = zoneDe(k, !zone.horizontale);
        if (!croisee)
            continue;
        const std::uint32_t laissees = Presentes(comptes(*croisee, placeDans(*croisee, k)));
        const std::uint32_t portees = Presentes(comptes(z, p));
        const std::uint32_t bonnes = portees & laissees, mauvaises = portees & ~laissees;
        if (bonnes == 0)
            return false;
        if (mauvaises != 0)
            contraintes.push_back({p, bonnes, mauvaises});
    }
    if (!b.avecEnsembles) {
        for (const int i : m.paquets)
            for (std::uint64_t bits = m.bits[std::size_t(i)]; bits; bits &= bits - 1) {
                const char *mot = b.mot(i * 64 + int(qCountTrailingZeroBits(bits))).data();
                if (std::all_of(contraintes.begin(), contraintes.end(),
                                [&](const Contrainte &c) { return c.bonnes >> (mot[c.place] - 'A') & 1; }))
                    return true;
            }
        return false;
    }
    // Par contrainte, les ensembles des lettres qui la font tomber, ou de celles qui passent quand elles
    // sont moins nombreuses.
    struct Ensembles {
        std::vector<const std::uint64_t *> ensembles;
        bool bonnes; // un mot doit être dans l'un d'eux
    };
    std::vector<Ensembles> parContrainte;
    for (const Contrainte &c : contraintes) {
        Ensembles e;
        e.bonnes = qPopulationCount(c.bonnes) < qPopulationCount(c.mauvaises);
        for (std::uint32_t l = e.bonnes ? c.bonnes : c.mauvaises; l; l &= l - 1)
            e.ensembles.push_back(b.ensemble(c.place, int(qCountTrailingZeroBits(l))));
        parContrainte.push_back(std::move(e));
    }
    for (const int i : m.paquets) {
        std::uint64_t x = m.bits[std::size_t(i)];
        for (std::size_t j = 0; x && j < parContrainte.size(); ++j) {
            std::uint64_t u = 0;
            for (const std::uint64_t *e : parContrainte[j].ensembles)
                u |= e[i];
            x &= parContrainte[j].bonnes ? u : ~u;
        }
        if (x)
            return true;
    }
    return false;
}

AnalyseDeZone CroisementsGrille::analyser(int z) const
{
    AnalyseDeZone a;
    a.zone = z;
    const Zone &zone = zones_[std::size_t(z)];
    a.masque = masque(z);
    a.nom = nomCourt(z, a.masque);
    const MotsDuMasque &m = mots(z);
    if (!zone.bloc)
        return a;
    // Pour chaque place croisée : la zone qui la croise et les comptes de ses lettres à cette case.
    struct Croisee {
        int place, zone;
        const qint64 *comptes;
    };
    std::vector<Croisee> croisees;
    for (int p = 0; p < int(zone.cases.size()); ++p) {
        const std::int32_t k = zone.cases[std::size_t(p)];
        if (const std::optional<int> c = zoneDe(k, !zone.horizontale))
            croisees.push_back({p, *c, comptes(*c, placeDans(*c, k)).data()});
    }
    a.mots.reserve(std::size_t(m.nombre));
    for (const int i : m.paquets)
        for (std::uint64_t bits = m.bits[std::size_t(i)]; bits; bits &= bits - 1) {
            const int rang = i * 64 + int(qCountTrailingZeroBits(bits));
            MotDeLaZone &mot = a.mots.emplace_back();
            mot.mot = zone.bloc->mot(rang);
            const char *lettres = mot.mot.data();
            for (const Croisee &c : croisees) {
                const qint64 n = c.comptes[lettres[c.place] - 'A'];
                mot.laisses = mot.laisses < 0 ? n : std::min(mot.laisses, n);
                if (n == 0 && mot.possible) {
                    mot.possible = false;
                    mot.zoneQuiExclut = c.zone;
                    mot.placeQuiExclut = c.place;
                }
            }
            a.possibles += mot.possible;
        }
    return a;
}

QString CroisementsGrille::exclusion(const AnalyseDeZone &analyse, const MotDeLaZone &mot) const
{
    if (mot.possible || mot.zoneQuiExclut < 0 || analyse.zone < 0)
        return {};
    const std::int32_t k = zones_[std::size_t(analyse.zone)].cases[std::size_t(mot.placeQuiExclut)];
    QString croise = masque(mot.zoneQuiExclut);
    croise[placeDans(mot.zoneQuiExclut, k)] = QLatin1Char(mot.mot.at(mot.placeQuiExclut));
    return nomCourt(mot.zoneQuiExclut, croise);
}

bool CroisementsGrille::estMorte(std::int32_t k) const
{
    const std::optional<int> h = zoneDe(k, true), v = zoneDe(k, false);
    if (!h || !v || cases_.at(k) != QLatin1Char(' '))
        return false;
    const Comptes &ch = comptes(*h, placeDans(*h, k)), &cv = comptes(*v, placeDans(*v, k));
    for (int l = 0; l < IndexLexique::Lettres; ++l)
        if (ch[std::size_t(l)] > 0 && cv[std::size_t(l)] > 0)
            return false;
    // Une zone sans aucun mot n'est pas l'affaire de la case : elle se dit comme zone.
    return mots(*h).nombre > 0 && mots(*v).nombre > 0;
}

QString CroisementsGrille::caseMorte(std::int32_t k) const
{
    if (!estMorte(k))
        return {};
    const int h = *zoneDe(k, true), v = *zoneDe(k, false);
    return QStringLiteral("la case %1-%2 : %3 et %4 n'ont aucune lettre en commun")
        .arg(ConversionChiffre(chifLigs_, k / nbCols_ + 1), ConversionChiffre(chifCols_, k % nbCols_ + 1),
             nomCourt(v, masque(v)), nomCourt(h, masque(h)));
}

QString CroisementsGrille::premiereCaseMorte() const
{
    for (std::int32_t k = 0; std::size_t(k) < zonesDeCase_.size(); ++k)
        if (QString morte = caseMorte(k); !morte.isEmpty())
            return morte;
    return {};
}

bool CroisementsGrille::uneZoneSansMot() const
{
    for (int z = 0; z < int(zones_.size()); ++z) {
        if (mots(z).nombre == 0)
            return true;
    }
    return false;
}

std::vector<std::int32_t> CroisementsGrille::casesMortes() const
{
    std::vector<std::int32_t> mortes;
    for (std::int32_t k = 0; std::size_t(k) < zonesDeCase_.size(); ++k)
        if (estMorte(k))
            mortes.push_back(k);
    return mortes;
}

std::vector<int> CroisementsGrille::zonesSansPossible() const
{
    std::vector<int> sans;
    for (int z = 0; z < int(zones_.size()); ++z)
        if (!unMotPossible(z))
            sans.push_back(z);
    return sans;
}

QStringList CroisementsGrille::impasses() const
{
    QStringList liste;
    for (const std::int32_t k : casesMortes())
        liste << caseMorte(k);
    for (const int z : zonesSansPossible())
        liste << SansMot(nomCourt(z, masque(z)), mots(z).nombre);
    return liste;
}

QString CroisementsGrille::SansMot(const QString &nom, qint64 nombre)
{
    if (nombre == 0)
        return QStringLiteral("%1 : aucun mot du lexique ne lui convient").arg(nom);
    if (nombre == 1)
        return QStringLiteral("%1 : son seul mot ne laisse pas un mot à chaque zone qui la croise").arg(nom);
    return QStringLiteral("%1 : aucun de ses %2 mots ne laisse un mot à chaque zone qui la croise")
        .arg(nom)
        .arg(nombre);
}

QString CroisementsGrille::zoneSansMot(const AnalyseDeZone &a) const
{
    return SansMot(a.nom, qint64(a.mots.size()));
}

QString CroisementsGrille::causeSansMot(const AnalyseDeZone &a) const
{
    if (a.zone < 0)
        return {};
    for (const std::int32_t k : zones_[std::size_t(a.zone)].cases)
        if (QString morte = caseMorte(k); !morte.isEmpty())
            return morte;
    return zoneSansMot(a);
}
