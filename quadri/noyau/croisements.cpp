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

const std::vector<std::uint64_t> &CroisementsGrille::mots(int z) const
{
    std::optional<std::vector<std::uint64_t>> &m = mots_[std::size_t(z)];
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
    IndexLexique::Intersection(*zone.bloc, lettres, *m);
    const NotesIndex::Longueur *notes = notes_ ? notes_->de(zone.bloc->longueur) : nullptr;
    // Un mot fait d'un autre caractère que A à Z n'entre dans aucune case : seul un bloc qui en a se revoit.
    signed char &horsAZ = horsAZ_[std::size_t(zone.bloc->longueur)];
    if (horsAZ < 0) {
        const std::vector<char> &toutes = zone.bloc->lettres;
        horsAZ = std::any_of(toutes.begin(), toutes.end(), [](char c) { return c < 'A' || c > 'Z'; });
    }
    for (int i = 0; i < zone.bloc->mots64; ++i) {
        std::uint64_t &paquet = (*m)[std::size_t(i)];
        if (notes && std::size_t(i) < notes->bannis.size())
            paquet &= ~notes->bannis[std::size_t(i)];
        for (std::uint64_t bits = horsAZ ? paquet : 0; bits; bits &= bits - 1) {
            const int rang = i * 64 + int(qCountTrailingZeroBits(bits));
            const QByteArrayView mot = zone.bloc->mot(rang);
            if (!std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                paquet &= ~(std::uint64_t(1) << (rang % 64));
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
    const std::vector<std::uint64_t> &m = mots(z);
    const IndexLexique::Bloc *b = zones_[std::size_t(z)].bloc;
    for (int l = 0; b && !m.empty() && l < IndexLexique::Lettres; ++l) {
        const std::uint64_t *e = b->ensemble(place, l);
        qint64 n = 0;
        for (int i = 0; i < b->mots64; ++i)
            n += qPopulationCount(m[std::size_t(i)] & e[i]);
        (*c)[std::size_t(l)] = n;
    }
    return *c;
}

AnalyseDeZone CroisementsGrille::analyser(int z) const
{
    AnalyseDeZone a;
    a.zone = z;
    const Zone &zone = zones_[std::size_t(z)];
    a.masque = masque(z);
    a.nom = nomCourt(z, a.masque);
    const std::vector<std::uint64_t> &m = mots(z);
    // Pour chaque place, la zone qui la croise et la place de la case dans celle-ci.
    std::vector<std::pair<int, int>> croisees;
    for (const std::int32_t k : zone.cases) {
        const std::optional<int> c = zoneDe(k, !zone.horizontale);
        croisees.push_back(c ? std::pair(*c, placeDans(*c, k)) : std::pair(-1, -1));
    }
    for (int i = 0; zone.bloc && i < int(m.size()); ++i)
        for (std::uint64_t bits = m[std::size_t(i)]; bits; bits &= bits - 1) {
            const int rang = i * 64 + int(qCountTrailingZeroBits(bits));
            MotDeLaZone mot;
            mot.mot = zone.bloc->mot(rang);
            for (std::size_t p = 0; p < croisees.size(); ++p) {
                const auto [c, q] = croisees[p];
                if (c < 0)
                    continue;
                const qint64 n = comptes(c, q)[std::size_t(mot.mot.at(qsizetype(p)) - 'A')];
                mot.laisses = mot.laisses < 0 ? n : std::min(mot.laisses, n);
                if (n == 0 && mot.possible) {
                    mot.possible = false;
                    mot.zoneQuiExclut = c;
                    mot.placeQuiExclut = int(p);
                }
            }
            a.possibles += mot.possible;
            a.mots.push_back(std::move(mot));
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

QString CroisementsGrille::caseMorte(std::int32_t k) const
{
    const std::optional<int> h = zoneDe(k, true), v = zoneDe(k, false);
    if (!h || !v || cases_.at(k) != QLatin1Char(' '))
        return {};
    const Comptes &ch = comptes(*h, placeDans(*h, k)), &cv = comptes(*v, placeDans(*v, k));
    for (int l = 0; l < IndexLexique::Lettres; ++l)
        if (ch[std::size_t(l)] > 0 && cv[std::size_t(l)] > 0)
            return {};
    // Une zone sans aucun mot n'est pas l'affaire de la case : elle se dit comme zone.
    const auto vide = [](const Comptes &c) {
        return std::all_of(c.begin(), c.end(), [](qint64 n) { return n == 0; });
    };
    if (vide(ch) || vide(cv))
        return {};
    return QStringLiteral("la case %1-%2 : %3 et %4 n'ont aucune lettre en commun")
        .arg(ConversionChiffre(chifLigs_, k / nbCols_ + 1), ConversionChiffre(chifCols_, k % nbCols_ + 1),
             nomCourt(*v, masque(*v)), nomCourt(*h, masque(*h)));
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
        const std::vector<std::uint64_t> &m = mots(z);
        if (std::all_of(m.begin(), m.end(), [](std::uint64_t p) { return p == 0; }))
            return true;
    }
    return false;
}

std::vector<std::int32_t> CroisementsGrille::casesMortes() const
{
    std::vector<std::int32_t> mortes;
    for (std::int32_t k = 0; std::size_t(k) < zonesDeCase_.size(); ++k)
        if (!caseMorte(k).isEmpty())
            mortes.push_back(k);
    return mortes;
}

std::vector<int> CroisementsGrille::zonesSansPossible() const
{
    std::vector<int> sans;
    for (int z = 0; z < int(zones_.size()); ++z)
        if (analyser(z).possibles == 0)
            sans.push_back(z);
    return sans;
}

QStringList CroisementsGrille::impasses() const
{
    QStringList liste;
    for (const std::int32_t k : casesMortes())
        liste << caseMorte(k);
    for (const int z : zonesSansPossible())
        liste << zoneSansMot(analyser(z));
    return liste;
}

QString CroisementsGrille::zoneSansMot(const AnalyseDeZone &a) const
{
    if (a.mots.empty())
        return QStringLiteral("%1 : aucun mot du lexique ne lui convient").arg(a.nom);
    if (a.mots.size() == 1)
        return QStringLiteral("%1 : son seul mot ne laisse pas un mot à chaque zone qui la croise")
            .arg(a.nom);
    return QStringLiteral("%1 : aucun de ses %2 mots ne laisse un mot à chaque zone qui la croise")
        .arg(a.nom)
        .arg(a.mots.size());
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
