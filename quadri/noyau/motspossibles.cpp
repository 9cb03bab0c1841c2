/*
 * Turns a grid and its active cell into the words that fit there, and into the cells that block
 * the whole grid. CalculerCroisements takes its verdicts from CroisementsGrille, gives each word
 * the mark of its note and sorts by it. One zone is worked out first and can go out through
 * motsPrets before the grid-wide search. A calculation given up midway returns what it has, with
 * impassesCalculees still false.
 */
#include "motspossibles.h"

#include <algorithm>

QString TexteDeMarque(MarqueMot marque)
{
    switch (marque) {
    case MarqueMot::Preferee: return QStringLiteral("préféré");
    case MarqueMot::Evitee: return QStringLiteral("évité");
    case MarqueMot::FormeRare: return QStringLiteral("forme rare");
    case MarqueMot::Bannie: return QStringLiteral("banni");
    case MarqueMot::Aucune: break;
    }
    return {};
}

namespace {

MarqueMot MarqueDe(const DemandeCroisements &d, const IndexLexique::Bloc &bloc, QByteArrayView mot)
{
    if (!d.notes)
        return MarqueMot::Aucune;
    // The word must be a view into bloc.lettres itself, as its rank comes from the pointer
    // distance: 30 bytes in, with words of 5 letters, is rank 6. A view on a copy would give a
    // meaningless rank.
    const int rang = int((mot.data() - bloc.lettres.data()) / bloc.longueur);
    switch (d.notes->note(bloc.longueur, rang)) {
    case Note::Preferee: return MarqueMot::Preferee;
    case Note::Bannie: return MarqueMot::Bannie;
    case Note::Evitee: {
        // Évité sans note donnée : c'est la règle des formes rares qui l'évite.
        const bool donnee = d.carte && d.carte->count(mot.toByteArray());
        return donnee ? MarqueMot::Evitee : MarqueMot::FormeRare;
    }
    case Note::Neutre: break;
    }
    return MarqueMot::Aucune;
}

int RangDeMarque(MarqueMot m)
{
    return m == MarqueMot::Preferee ? 0 : m == MarqueMot::Aucune ? 1 : 2;
}

} // namespace

ReponseCroisements CalculerCroisements(const DemandeCroisements &d, const std::function<bool()> &abandon,
                                       const std::function<void(const ReponseCroisements &)> &motsPrets)
{
    ReponseCroisements r;
    // The product is widened before multiplying, so large dimensions don't overflow an int; a 10
    // by 10 grid needs exactly 100 characters.
    if (!d.index || d.nbLigs <= 0 || d.nbCols <= 0 || d.cases.size() != qsizetype(d.nbLigs) * d.nbCols)
        return r;
    const CroisementsGrille croisements(*d.index, d.nbLigs, d.nbCols, d.cases, d.notes.get(), d.chifLigs,
                                        d.chifCols);
    const std::optional<int> z =
        d.motsVoulus ? croisements.zoneDe(d.caseActive, d.horizontale) : std::nullopt;
    if (z) {
        const AnalyseDeZone analyse = croisements.analyser(*z);
        const Zone &zone = croisements.zones()[std::size_t(*z)];
        r.zoneTrouvee = true;
        r.nomZone = analyse.nom;
        r.casesDeLaZone = zone.cases;
        r.convenants = qint64(analyse.mots.size());
        for (const MotDeLaZone &m : analyse.mots) {
            if (!m.possible && !d.tousLesMots)
                continue;
            MotPropose p;
            p.mot = QString::fromLatin1(m.mot);
            p.possible = m.possible;
            p.laisses = m.laisses;
            p.marque = zone.bloc ? MarqueDe(d, *zone.bloc, m.mot) : MarqueMot::Aucune;
            // Reached only when tousLesMots is set, since the test above has already dropped
            // impossible words otherwise.
            if (!m.possible)
                p.exclusion = croisements.exclusion(analyse, m);
            // This copy must come before the move below, which empties p.
            if (d.tousLesMots)
                r.tous.push_back(p);
            if (m.possible)
                r.mots.push_back(std::move(p));
        }
        // Le plus utile d'abord : les préférés, les mots qui laissent le plus aux croisements ; l'ordre du
        // lexique départage.
        std::stable_sort(r.mots.begin(), r.mots.end(), [](const MotPropose &a, const MotPropose &b) {
            if (RangDeMarque(a.marque) != RangDeMarque(b.marque))
                return RangDeMarque(a.marque) < RangDeMarque(b.marque);
            return a.laisses > b.laisses;
        });
        if (analyse.possibles == 0)
            r.impasseDeLaZone = croisements.causeSansMot(analyse);
    }
    // The std::function is tested before it is called, because the default one is empty and
    // calling it would throw.
    if (!d.impassesVoulues || (abandon && abandon()))
        return r;
    if (motsPrets && d.motsVoulus)
        motsPrets(r);
    r.casesMortes = croisements.casesMortes();
    if (abandon && abandon())
        return r;
    // One flag per cell, so a cell shared by two blocked zones is listed once, and the list comes
    // out in increasing order.
    std::vector<bool> marquees(std::size_t(d.nbLigs) * std::size_t(d.nbCols), false);
    for (const int sans : croisements.zonesSansPossible())
        for (const std::int32_t k : croisements.zones()[std::size_t(sans)].cases)
            marquees[std::size_t(k)] = true;
    for (std::size_t k = 0; k < marquees.size(); ++k)
        if (marquees[k])
            r.casesSansPossible.push_back(std::int32_t(k));
    r.impassesCalculees = true;
    return r;
}
