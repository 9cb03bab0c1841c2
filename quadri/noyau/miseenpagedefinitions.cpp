#include "miseenpagedefinitions.h"

#include "geometrie.h"
#include "grilleajustee.h"
#include "numerotation.h"
#include "typographie.h"

#include <algorithm>
#include <cmath>
#include <optional>

TraceImprimee TexteDefinition(NatureTrace nature, const QString &texte, std::int32_t x, std::int32_t y,
                              QSize taille, double points, bool gras)
{
    TraceImprimee t{nature,
                    {x, y, x + taille.width(), y + taille.height()},
                    CouleurImpression::Blanc,
                    texte,
                    PoliceImpression::Definition};
    t.points = points;
    t.gras = gras;
    return t;
}

namespace {
struct Entree {
    QString libelle;
    QString texte;
};

struct Liste {
    QString titre;
    std::vector<Entree> entrees;
};

// Les listes à imprimer, leur texte composé à la française : une définition vide ne s'imprime pas, une
// liste sans définition non plus.
std::vector<Liste> Listes(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions)
{
    std::vector<Liste> listes;
    const auto ajouter = [&](const QString &titre, const QStringList &textes, std::int32_t nombre,
                             std::int32_t style) {
        Liste liste{titre, {}};
        for (std::int32_t rang = 0; rang < nombre && rang < textes.size(); ++rang)
            if (!textes.at(rang).trimmed().isEmpty())
                liste.entrees.push_back(
                    {ConversionChiffre(style, rang + 1) + QLatin1Char('.'), Typographier(textes.at(rang))});
        if (!liste.entrees.empty())
            listes.push_back(liste);
    };
    ajouter(QStringLiteral("HORIZONTALEMENT"), definitions.horizontales, grille.NbLigs, grille.ChifLigs);
    ajouter(QStringLiteral("VERTICALEMENT"), definitions.verticales, grille.NbCols, grille.ChifCols);
    return listes;
}

// Une colonne de texte sur une page : les définitions y coulent de haut en bas.
struct Cadre {
    std::size_t page = 0;
    std::int32_t x = 0;
    std::int32_t haut = 0;
    std::int32_t largeur = 0;
    std::int32_t bas = 0;
};
// Le cadre de rang donné, ou rien quand il n'y en a plus.
using SuiteDeCadres = std::function<std::optional<Cadre>(std::size_t rang)>;

// Fait couler les listes dans les cadres, page par page. Une définition reste d'un seul tenant quand elle
// tient dans un cadre, un titre reste avec la première définition qui le suit, la dernière d'une liste avec
// l'avant-dernière. Faux quand les cadres manquent ; avec « sansVeuve », faux aussi quand la dernière
// définition d'une liste se retrouve seule en tête d'un cadre (des cadres plus hauts l'éviteraient).
bool Composer(const std::vector<Liste> &listes, const SuiteDeCadres &cadres, std::size_t cadresMax,
              double points, const MesureDefinition &mesure, std::vector<std::vector<TraceImprimee>> &pages,
              bool sansVeuve = false)
{
    const double pointsTitre = points + 1.0;
    const std::int32_t hLigne = mesure(points, false, QStringLiteral("Ég")).height();
    const std::int32_t hTitre = mesure(pointsTitre, true, QStringLiteral("HV")).height();
    const std::int32_t espace = mesure(points, false, QStringLiteral(" ")).width();
    const std::int32_t entreDefinitions = hLigne / 4, entreListes = hLigne;
    std::int32_t largeurLibelles = 0;
    for (const Liste &liste : listes)
        for (const Entree &e : liste.entrees)
            largeurLibelles = std::max(largeurLibelles, mesure(points, true, e.libelle).width());
    largeurLibelles += 2 * espace;

    // Un cadre trop bas pour un titre et sa première ligne (sous une grille qui remplit presque la page) ne
    // reçoit rien : le texte passe au suivant plutôt que de n'aller nulle part.
    const std::int32_t hauteurUtile = hTitre + hLigne / 3 + hLigne;
    const auto utile = [&](const std::optional<Cadre> &c) { return !c || c->bas - c->haut >= hauteurUtile; };
    std::size_t rang = 0;
    std::optional<Cadre> cadre = cadres(rang);
    while (!utile(cadre))
        cadre = cadres(++rang);
    if (!cadre)
        return false;
    std::int32_t y = cadre->haut;
    const auto suivant = [&]() {
        do
            cadre = cadres(++rang);
        while (!utile(cadre));
        if (cadre)
            y = cadre->haut;
        return cadre.has_value();
    };
    const auto poser = [&](TraceImprimee trace) {
        if (pages.size() <= cadre->page)
            pages.resize(cadre->page + 1);
        pages[cadre->page].push_back(std::move(trace));
    };
    const auto largeurTexte = [&] { return std::max<std::int32_t>(1, cadre->largeur - largeurLibelles); };
    const auto largeurDe = [&](const QString &t) { return mesure(points, false, t).width(); };
    // Ce que les cadres qui restent peuvent recevoir de lignes, au plus : une définition plus longue ne tient
    // pas, et n'a pas à être coupée jusqu'au bout pour le savoir (chaque taille essayée la couperait en
    // entier).
    const auto lignesPossibles = [&] {
        return qsizetype(cadresMax - std::min(rang, cadresMax)) *
               qsizetype(cadre->bas / std::max(1, hLigne) + 1);
    };

    for (std::size_t l = 0; l < listes.size(); ++l) {
        const Liste &liste = listes[l];
        if (l > 0 && y > cadre->haut)
            y += entreListes;
        for (std::size_t n = 0; n < liste.entrees.size(); ++n) {
            const Entree &e = liste.entrees[n];
            const bool avecTitre = n == 0;
            const std::int32_t tete = avecTitre ? hTitre + hLigne / 3 : 0;
            QStringList lignes = CouperEnLignes(e.texte, largeurTexte(), largeurDe, lignesPossibles());
            std::int32_t hauteur = tete + std::int32_t(lignes.size()) * hLigne;
            // L'avant-dernière définition d'une liste emmène la dernière : celle-ci ne reste pas seule en
            // tête du cadre suivant (au-dessus du titre d'après), quand les deux tiennent dans ce cadre-là.
            bool emmener = false;
            if (n + 2 == liste.entrees.size() && y + hauteur <= cadre->bas && y > cadre->haut) {
                const std::int32_t deux =
                    hauteur + entreDefinitions +
                    std::int32_t(CouperEnLignes(liste.entrees[n + 1].texte, largeurTexte(), largeurDe,
                                                lignesPossibles())
                                     .size()) *
                        hLigne;
                const std::optional<Cadre> apres = cadres(rang + 1);
                emmener = y + deux > cadre->bas && apres && apres->haut + deux <= apres->bas;
            }
            // Trop bas dans ce cadre : la définition (et son titre) passe au suivant si elle y tient mieux.
            if ((emmener || y + hauteur > cadre->bas) && y > cadre->haut) {
                if (sansVeuve && n > 0 && n + 1 == liste.entrees.size())
                    return false;
                if (!suivant())
                    return false;
                lignes = CouperEnLignes(e.texte, largeurTexte(), largeurDe, lignesPossibles());
                hauteur = tete + std::int32_t(lignes.size()) * hLigne;
            }
            if (y + tete + hLigne > cadre->bas)
                return false; // pas même une ligne dans un cadre neuf
            if (avecTitre) {
                poser(TexteDefinition(NatureTrace::TitreDefinitions, liste.titre, cadre->x, y,
                                      mesure(pointsTitre, true, liste.titre), pointsTitre, true));
                y += tete;
            }
            const QSize libelle = mesure(points, true, e.libelle);
            poser(TexteDefinition(NatureTrace::LibelleDefinition, e.libelle,
                                  cadre->x + largeurLibelles - espace - libelle.width(), y, libelle, points,
                                  true));
            // Une définition plus haute qu'un cadre entier continue dans le suivant, ligne à ligne.
            for (const QString &ligne : lignes) {
                if (y + hLigne > cadre->bas && !suivant())
                    return false;
                poser(TexteDefinition(NatureTrace::TexteDefinition, ligne, cadre->x + largeurLibelles, y,
                                      mesure(points, false, ligne), points, false));
                y += hLigne;
            }
            y += entreDefinitions;
        }
    }
    return true;
}

void Ajouter(MiseEnPage &page, const std::vector<TraceImprimee> &traces)
{
    page.traces.insert(page.traces.end(), traces.begin(), traces.end());
}
} // namespace

QStringList CouperEnLignes(const QString &texte, std::int32_t largeur,
                           const std::function<std::int32_t(const QString &)> &largeurDe, qsizetype lignesMax)
{
    QStringList lignes;
    const auto assez = [&] { return lignesMax >= 0 && lignes.size() > lignesMax; };
    const auto pousser = [&](const QString &ligne) {
        // Un mot plus long que la ligne se coupe où il faut, au moins un caractère par ligne. Chaque
        // morceau se cherche en doublant puis en coupant en deux, sans jamais mesurer le reste du mot : une
        // définition de 100 000 caractères d'un seul tenant se coupe en un temps proportionnel à sa longueur.
        const auto tient = [&](qsizetype debut, qsizetype n) {
            return largeurDe(ligne.mid(debut, n)) <= largeur;
        };
        qsizetype debut = 0;
        while (debut < ligne.size() && !assez()) {
            const qsizetype reste = ligne.size() - debut;
            qsizetype bon = 1, essai = 2; // bon tient toujours (un caractère au moins)
            while (essai <= reste && tient(debut, essai)) {
                bon = essai;
                essai *= 2;
            }
            qsizetype trop =
                std::min(essai, reste + 1); // le premier nombre qui ne tient pas, ou le reste + 1
            while (trop - bon > 1) {
                const qsizetype milieu = bon + (trop - bon) / 2;
                (tient(debut, milieu) ? bon : trop) = milieu;
            }
            lignes << ligne.mid(debut, bon);
            debut += bon;
        }
    };
    for (const QString &paragraphe : texte.split(QLatin1Char('\n'))) {
        if (assez())
            break;
        QString ligne;
        for (const QString &mot : paragraphe.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (assez())
                return lignes;
            const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
            if (ligne.isEmpty() || largeurDe(essai) <= largeur) {
                ligne = essai;
                continue;
            }
            pousser(ligne);
            ligne = mot;
        }
        if (!ligne.isEmpty())
            pousser(ligne);
    }
    return lignes;
}

namespace {
// Les tailles de case essayées, de la plus grande à la plus petite : celle que le verbicruciste a choisie, ou
// de CaseMaxMm à CaseMinMm par demi-millimètre ; jamais plus que ce que la page peut recevoir.
std::vector<std::int32_t> TaillesEssayees(std::int32_t plusGrande, std::int32_t DotPerInch, double caseMm)
{
    if (caseMm > 0)
        return {std::min(plusGrande, PointsPourMm(caseMm, DotPerInch))};
    std::vector<std::int32_t> tailles;
    for (double mm = CaseMaxMm; mm >= CaseMinMm - 1e-9; mm -= 0.5) {
        const std::int32_t t = std::min(plusGrande, PointsPourMm(mm, DotPerInch));
        if (tailles.empty() || t < tailles.back())
            tailles.push_back(t);
    }
    return tailles;
}
} // namespace

PagesImprimees MettreEnPages(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                             bool AvecLeslettres, std::int32_t DotPerInch, std::int32_t TaillePage,
                             std::int32_t HauteurPage, const MesureImpression &mesure,
                             const MesureDefinition &mesureDefinition, double caseMm, double solutionSous)
{
    PagesImprimees r;
    if (caseMm <= 0)
        caseMm = grille.CaseMm;
    const MiseEnPage seule = MettreEnPage(grille, AvecLeslettres, DotPerInch, TaillePage, mesure);
    const std::vector<Liste> listes = Listes(grille, definitions);
    const double k = seule.TailleDixiemeMm;
    const std::int32_t marge = MettreAEchelle(60, k), ecart = MettreAEchelle(120, k),
                       gouttiere = MettreAEchelle(80, k), largeurACoteMin = MettreAEchelle(560, k);
    const std::int32_t bas = HauteurPage - marge;
    const auto tientDansLaPage = [&](const Rectangle &b) {
        return b.Right - b.Left <= TaillePage - 2 * marge && b.Bottom <= bas;
    };
    // Sans définition ni taille choisie, la page ordinaire, tant que la grille y tient.
    if (listes.empty() && caseMm <= 0 && tientDansLaPage(BornesDeLaGrille(seule)) &&
        BornesDeLaGrille(seule).Left >= 0) {
        r.pages.push_back(seule);
        return r;
    }
    const auto aLaTaille = [&](std::int32_t tCasImp) {
        return MettreEnPageALaTaille(grille, AvecLeslettres, DotPerInch, TaillePage, tCasImp, mesure,
                                     mesureDefinition);
    };
    // La plus grande case que la page reçoive, numéros compris : cherchée par dichotomie (la place prise
    // croît avec la case).
    std::int32_t petite = 1, grande = PointsPourMm(std::max(CaseMaxMm, caseMm), DotPerInch);
    if (tientDansLaPage(BornesDeLaGrille(aLaTaille(grande))))
        petite = grande;
    while (grande - petite > 1) {
        const std::int32_t milieu = (petite + grande) / 2;
        (tientDansLaPage(BornesDeLaGrille(aLaTaille(milieu))) ? petite : grande) = milieu;
    }
    const std::vector<std::int32_t> tailles = TaillesEssayees(petite, DotPerInch, caseMm);

    // La grille au milieu de la page ; calée à gauche (à la marge) quand les définitions vont à côté.
    const auto centree = [&](const MiseEnPage &page) {
        const Rectangle b = BornesDeLaGrille(page);
        return Decaler(page, std::max(marge - b.Left, (TaillePage - (b.Right - b.Left)) / 2 - b.Left));
    };
    const auto calee = [&](const MiseEnPage &page) {
        return Decaler(page, marge - BornesDeLaGrille(page).Left);
    };
    if (listes.empty()) {
        r.pages.push_back(centree(aLaTaille(tailles.front())));
        r.tCasImp = tailles.front();
        return r;
    }

    // Les définitions coulent à côté de la grille, jusqu'à son bas, puis sur deux colonnes sous elle, puis
    // sur les pages suivantes, deux colonnes par page.
    const std::int32_t largeurColonne = (TaillePage - 2 * marge - gouttiere) / 2;
    const auto colonne = [&](std::size_t page, std::int32_t haut, std::size_t rang) {
        return Cadre{page, marge + std::int32_t(rang % 2) * (largeurColonne + gouttiere), haut,
                     largeurColonne, bas};
    };
    struct Essai {
        MiseEnPage page;
        std::vector<Cadre> premiere; // les cadres de la première page
        std::int32_t bas = 0;        // où ils s'arrêtent, la place de la solution réduite gardée dessous
    };
    const std::int32_t hIntitule = mesureDefinition(10.0, true, QStringLiteral("Solution")).height();
    const auto preparer = [&](std::int32_t tCasImp) {
        const MiseEnPage brute = aLaTaille(tCasImp);
        const Rectangle b = BornesDeLaGrille(calee(brute));
        Essai e;
        const std::int32_t xCote = b.Right + ecart;
        const bool aCote = TaillePage - marge - xCote >= largeurACoteMin;
        e.page = aCote ? calee(brute) : centree(brute);
        const Rectangle grilleSurLaPage = BornesDeLaGrille(e.page);
        // La solution réduite, si elle est demandée, sous tout le reste : sa grille, son intitulé, ses
        // blancs.
        const std::int32_t reserve =
            solutionSous > 0
                ? std::int32_t(std::ceil(solutionSous * (grilleSurLaPage.Bottom - grilleSurLaPage.Top))) +
                      2 * tCasImp + hIntitule
                : 0;
        e.bas = bas - reserve;
        if (grilleSurLaPage.Bottom > e.bas)
            return e; // pas de place pour la solution sous cette grille
        if (aCote)
            e.premiere.push_back(
                {0, xCote, grilleSurLaPage.Top, TaillePage - marge - xCote, grilleSurLaPage.Bottom});
        if (grilleSurLaPage.Bottom + ecart < e.bas)
            for (std::size_t rang = 0; rang < 2; ++rang) {
                e.premiere.push_back(colonne(0, grilleSurLaPage.Bottom + ecart, rang));
                e.premiere.back().bas = e.bas;
            }
        return e;
    };
    const auto finir = [&](Essai &e, std::vector<std::vector<TraceImprimee>> &pages, double points,
                           std::int32_t tCasImp) {
        const Rectangle g = BornesDeLaGrille(e.page);
        // Les numéros de la grille à la mesure du texte retenu : plus petits, ils restent dans leur place.
        ReduireLesNumeros(e.page, RapportNumerosDefinitions * points, mesureDefinition);
        r.pages.push_back(std::move(e.page));
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (p > 0) {
                MiseEnPage suite;
                suite.TailleDixiemeMm = seule.TailleDixiemeMm;
                suite.l = seule.l;
                suite.TaillePage = TaillePage;
                r.pages.push_back(suite);
            }
            Ajouter(r.pages[p], pages[p]);
        }
        // À côté : un texte posé à droite de la grille.
        bool aCote = false;
        for (const TraceImprimee &t : r.pages.front().traces)
            aCote = aCote || (t.nature == NatureTrace::LibelleDefinition && t.zone.Left > g.Right);
        r.place = r.pages.size() > 1 ? PlaceDefinitions::PagesSuivantes
                  : aCote            ? PlaceDefinitions::ACote
                                     : PlaceDefinitions::Dessous;
        r.points = points;
        r.tCasImp = tCasImp;
    };

    // D'abord tout sur la première page : le texte le plus grand, puis la grille la plus grande.
    std::vector<Essai> essais;
    for (const std::int32_t t : tailles)
        essais.push_back(preparer(t));
    for (double points = TailleDefinitionsMax; points >= TailleDefinitionsMin - 1e-9;
         points -= PasTailleDefinitions)
        for (std::size_t i = 0; i < tailles.size(); ++i) {
            Essai &e = essais[i];
            if (e.premiere.empty())
                continue;
            std::vector<std::vector<TraceImprimee>> pages;
            const auto composer = [&](const std::vector<Cadre> &cadres, bool sansVeuve) {
                pages.clear();
                return Composer(
                    listes,
                    [&](std::size_t rang) {
                        return rang < cadres.size() ? std::optional(cadres[rang]) : std::nullopt;
                    },
                    cadres.size(), points, mesureDefinition, pages, sansVeuve);
            };
            if (!composer(e.premiere, false))
                continue;
            // Les deux colonnes sous la grille à la même hauteur : la plus petite où tout tient encore.
            if (e.premiere.size() >= 2) {
                const std::int32_t haut = e.premiere.back().haut;
                const auto jusqua = [&](std::int32_t hauteur) {
                    std::vector<Cadre> cadres = e.premiere;
                    for (std::size_t c = cadres.size() - 2; c < cadres.size(); ++c)
                        cadres[c].bas = haut + hauteur;
                    return cadres;
                };
                // Plus basses, elles ne laissent pas une définition seule en tête de la seconde, si la
                // pleine hauteur ne l'y laisse pas non plus.
                std::int32_t tropBas = 0, assez = e.bas - haut;
                const bool sansVeuve = composer(jusqua(assez), true);
                while (assez - tropBas > 1 + assez / 64)
                    (composer(jusqua((tropBas + assez) / 2), sansVeuve) ? assez : tropBas) =
                        (tropBas + assez) / 2;
                composer(jusqua(assez), sansVeuve);
            }
            finir(e, pages, points, tailles[i]);
            return r;
        }

    // Trop de texte pour une page : la grille à la plus petite des tailles essayées, le texte à sa taille
    // habituelle, qui continue sur autant de pages qu'il faut.
    Essai &e = essais.back();
    std::vector<std::vector<TraceImprimee>> pages;
    constexpr std::size_t CadresMax = 2000; // une borne, pour un texte qui ne tiendrait sur aucune page
    const std::size_t avant = e.premiere.size();
    const bool compose = Composer(
        listes,
        [&](std::size_t rang) {
            if (rang < avant)
                return std::optional(e.premiere[rang]);
            const std::size_t suite = rang - avant;
            return suite < CadresMax ? std::optional(colonne(1 + suite / 2, marge, suite)) : std::nullopt;
        },
        CadresMax, TailleDefinitionsMax, mesureDefinition, pages);
    if (pages.empty())
        pages.resize(1);
    finir(e, pages, TailleDefinitionsMax, tailles.back());
    r.completes = compose;
    if (r.pages.size() > 1)
        r.place = PlaceDefinitions::PagesSuivantes;
    return r;
}
