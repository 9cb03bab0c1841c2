#include "croiser.h"

#include "chargement.h"
#include "commandes.h"
#include "noyau/croisements.h"
#include "noyau/numerotation.h"

#include <cstdio>

namespace {
// Les longueurs des zones de la grille, les seules que les croisements lisent ; « case » et « horizontale » :
// seulement celles de la zone de cette case et des zones qui la croisent.
std::vector<bool> LongueursDesZones(const DocumentGrille &document, std::int32_t k = -1,
                                    bool horizontale = true)
{
    const ReglagesGrille &r = document.reglages;
    const std::vector<Zone> zones = ZonesDeLaGrille(r.NbLigs, r.NbCols, document.cases);
    std::vector<bool> longueurs(IndexLexique::LongueurMax + 1, false);
    std::vector<std::int32_t> cases;
    for (const Zone &z : zones)
        if (k >= 0 && z.horizontale == horizontale &&
            std::find(z.cases.begin(), z.cases.end(), k) != z.cases.end())
            cases = z.cases;
    for (const Zone &z : zones) {
        const bool touche = k < 0 || std::any_of(z.cases.begin(), z.cases.end(), [&](std::int32_t c) {
                                return std::find(cases.begin(), cases.end(), c) != cases.end();
                            });
        if (touche && z.cases.size() < longueurs.size())
            longueurs[z.cases.size()] = true;
    }
    return longueurs;
}

// Un numéro de ligne ou de colonne compté de 1, en chiffres ; 0 s'il ne se lit pas ou sort de la grille.
std::int32_t Rang(const QString &texte, std::int32_t plafond)
{
    bool lu = false;
    const int n = texte.toInt(&lu);
    return lu && n >= 1 && n <= plafond ? n : 0;
}
} // namespace

int CommandePossibles(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                      QTextStream &erreurs)
{
    GrilleEtLexique g;
    // Seules comptent les longueurs de la zone et des zones qui la croisent ; la case n'est lue qu'après.
    const auto longueurs = [&](const DocumentGrille &d) {
        const ReglagesGrille &r = d.reglages;
        const std::int32_t l = Rang(demande.arguments.value(1), r.NbLigs),
                           c = Rang(demande.arguments.value(2), r.NbCols);
        if (!l || !c)
            return std::vector<bool>(IndexLexique::LongueurMax + 1, false);
        const std::int32_t k = (l - 1) * r.NbCols + (c - 1);
        std::vector<bool> ensemble = LongueursDesZones(d, k, demande.sens != QLatin1String("vertical"));
        if (demande.sens.isEmpty() &&
            std::none_of(ensemble.begin(), ensemble.end(), [](bool b) { return b; }))
            ensemble = LongueursDesZones(d, k, false);
        return ensemble;
    };
    if (!ChargerGrilleEtLexique(dossierCommun, QStringLiteral("lexique possibles"),
                                demande.arguments.value(0), {true, false, longueurs, false}, g, erreurs))
        return SortieErreur;
    const ReglagesGrille &r = g.document.reglages;
    const std::int32_t ligne = Rang(demande.arguments.value(1), r.NbLigs),
                       colonne = Rang(demande.arguments.value(2), r.NbCols);
    if (!ligne || !colonne) {
        erreurs << "lexique possibles : la case « " << demande.arguments.value(1) << " "
                << demande.arguments.value(2) << " » n'est pas dans la grille (" << r.NbLigs << " lignes, "
                << r.NbCols << " colonnes, comptées de 1)\n";
        return SortieErreur;
    }
    const CroisementsGrille croisements(g.index, r.NbLigs, r.NbCols, g.document.cases, &g.notes, r.ChifLigs,
                                        r.ChifCols);
    const std::int32_t k = (ligne - 1) * r.NbCols + (colonne - 1);
    // Sans sens demandé, la ligne d'abord, la colonne quand la case n'a pas de zone horizontale.
    std::optional<int> z = croisements.zoneDe(k, demande.sens != QLatin1String("vertical"));
    if (!z && demande.sens.isEmpty())
        z = croisements.zoneDe(k, false);
    if (!z) {
        erreurs << "lexique possibles : la case " << PlaceDeCase(ligne, colonne, r.ChifLigs, r.ChifCols)
                << (g.document.cases.at(k) == QLatin1Char('.')
                        ? " est noire"
                        : " n'est dans aucune zone de deux cases ou plus")
                << (demande.sens.isEmpty() ? "" : " dans ce sens") << "\n";
        return SortieErreur;
    }
    const AnalyseDeZone a = croisements.analyser(*z);
    // Les lignes d'un seul tenant : des dizaines de milliers de mots une à une coûteraient plus que
    // l'analyse.
    QByteArray lignes;
    for (const MotDeLaZone &m : a.mots) {
        if (m.possible)
            lignes.append(m.mot).append('\n');
        else if (demande.tous)
            lignes.append(m.mot)
                .append(" (exclu : ")
                .append(croisements.exclusion(a, m).toUtf8())
                .append(" n'aurait plus aucun mot)\n");
    }
    // En octets tels quels : ce sont des capitales et de l'UTF-8 ; l'écriture se vérifie à la sortie.
    sortie.flush();
    std::fwrite(lignes.constData(), 1, std::size_t(lignes.size()), stdout);
    if (a.possibles > 0)
        return SortieOui;
    // La case de la zone où ses deux zones n'ont rien en commun, sinon la zone elle-même.
    const QString cause = croisements.causeSansMot(a);
    erreurs << "lexique possibles : aucun mot possible, " << cause << "\n";
    return SortieNon;
}

int CommandeImpasses(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                     QTextStream &erreurs)
{
    GrilleEtLexique g;
    if (!ChargerGrilleEtLexique(dossierCommun, QStringLiteral("lexique impasses"), demande.arguments.value(0),
                                {true, false, [](const DocumentGrille &d) { return LongueursDesZones(d); }},
                                g, erreurs))
        return SortieErreur;
    const ReglagesGrille &r = g.document.reglages;
    const QStringList impasses =
        CroisementsGrille(g.index, r.NbLigs, r.NbCols, g.document.cases, &g.notes, r.ChifLigs, r.ChifCols)
            .impasses();
    for (const QString &impasse : impasses)
        sortie << impasse << '\n';
    return impasses.isEmpty() ? SortieOui : SortieNon;
}
