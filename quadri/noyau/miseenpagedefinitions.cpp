#include "miseenpagedefinitions.h"

#include "geometrie.h"
#include "numerotation.h"

#include <algorithm>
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

// Les listes à imprimer : une définition vide ne s'imprime pas, une liste sans définition non plus.
std::vector<Liste> Listes(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions)
{
    std::vector<Liste> listes;
    const auto ajouter = [&](const QString &titre, const QStringList &textes, std::int32_t nombre,
                             std::int32_t style) {
        Liste liste{titre, {}};
        for (std::int32_t rang = 0; rang < nombre && rang < textes.size(); ++rang)
            if (!textes.at(rang).trimmed().isEmpty())
                liste.entrees.push_back(
                    {ConversionChiffre(style, rang + 1) + QLatin1Char('.'), textes.at(rang)});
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
// tient dans un cadre, un titre reste avec la première ligne qui le suit. Faux quand les cadres manquent.
bool Composer(const std::vector<Liste> &listes, const SuiteDeCadres &cadres, std::size_t cadresMax,
              double points, const MesureDefinition &mesure, std::vector<std::vector<TraceImprimee>> &pages)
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

    std::size_t rang = 0;
    std::optional<Cadre> cadre = cadres(rang);
    if (!cadre)
        return false;
    std::int32_t y = cadre->haut;
    const auto suivant = [&]() {
        cadre = cadres(++rang);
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
            // Trop bas dans ce cadre : la définition (et son titre) passe au suivant si elle y tient mieux.
            if (y + hauteur > cadre->bas && y > cadre->haut) {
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

// Les bornes de la grille et de ses numéros, sans le titre du document.
Rectangle BornesDeLaGrille(const MiseEnPage &page)
{
    Rectangle b{page.mGImp, page.l.mHImp, page.mDImp, page.mBImp};
    for (const TraceImprimee &t : page.traces) {
        if (t.nature == NatureTrace::Titre)
            continue;
        b.Left = std::min(b.Left, t.zone.Left);
        b.Top = std::min(b.Top, t.zone.Top);
        b.Right = std::max(b.Right, t.zone.Right);
        b.Bottom = std::max(b.Bottom, t.zone.Bottom);
    }
    return b;
}

// La grille poussée de dx points ; le titre reste au milieu de la page.
MiseEnPage Decaler(MiseEnPage page, std::int32_t dx)
{
    page.mGImp += dx;
    page.mDImp += dx;
    for (TraceImprimee &t : page.traces)
        if (t.nature != NatureTrace::Titre) {
            t.zone.Left += dx;
            t.zone.Right += dx;
        }
    return page;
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

PagesImprimees MettreEnPages(const GrilleAImprimer &grille, const DefinitionsAImprimer &definitions,
                             bool AvecLeslettres, std::int32_t DotPerInch, std::int32_t TaillePage,
                             std::int32_t HauteurPage, const MesureImpression &mesure,
                             const MesureDefinition &mesureDefinition)
{
    PagesImprimees r;
    const MiseEnPage seule = MettreEnPage(grille, AvecLeslettres, DotPerInch, TaillePage, mesure);
    const std::vector<Liste> listes = Listes(grille, definitions);
    if (listes.empty()) {
        r.pages.push_back(seule);
        return r;
    }
    const double k = seule.TailleDixiemeMm;
    const std::int32_t marge = MettreAEchelle(60, k), ecart = MettreAEchelle(120, k),
                       gouttiere = MettreAEchelle(80, k), largeurACoteMin = MettreAEchelle(560, k);
    const std::int32_t bas = HauteurPage - marge;
    const Rectangle bloc = BornesDeLaGrille(seule);

    // À côté : la grille se cale à gauche, une colonne de texte à sa droite, du haut des numéros au bas.
    const std::int32_t dx = std::min(0, marge - bloc.Left);
    const MiseEnPage calee = Decaler(seule, dx);
    const Cadre cote{0, bloc.Right + dx + ecart, bloc.Top, TaillePage - marge - (bloc.Right + dx + ecart),
                     bas};
    // Dessous : la grille reste où elle est, deux colonnes sous elle.
    const std::int32_t largeurColonne = (TaillePage - 2 * marge - gouttiere) / 2;
    const auto colonnes = [&](std::size_t page, std::int32_t haut, std::size_t rang) {
        return Cadre{page, marge + std::int32_t(rang) * (largeurColonne + gouttiere), haut, largeurColonne,
                     bas};
    };

    for (double points = TailleDefinitionsMax; points >= TailleDefinitionsMin - 1e-9;
         points -= PasTailleDefinitions) {
        std::vector<std::vector<TraceImprimee>> pages;
        if (cote.largeur >= largeurACoteMin &&
            Composer(
                listes, [&](std::size_t rang) { return rang == 0 ? std::optional(cote) : std::nullopt; }, 1,
                points, mesureDefinition, pages)) {
            r.pages.push_back(calee);
            Ajouter(r.pages.front(), pages.front());
            r.place = PlaceDefinitions::ACote;
            r.points = points;
            return r;
        }
        pages.clear();
        if (Composer(
                listes,
                [&](std::size_t rang) {
                    return rang < 2 ? std::optional(colonnes(0, bloc.Bottom + ecart, rang)) : std::nullopt;
                },
                2, points, mesureDefinition, pages)) {
            r.pages.push_back(seule);
            if (!pages.empty())
                Ajouter(r.pages.front(), pages.front());
            r.place = PlaceDefinitions::Dessous;
            r.points = points;
            return r;
        }
    }

    // Même la plus petite taille ne tient pas avec la grille : la grille seule, puis les définitions à leur
    // taille habituelle sur autant de pages qu'il faut, deux colonnes par page.
    std::vector<std::vector<TraceImprimee>> pages;
    constexpr std::size_t CadresMax = 2000; // une borne, pour un texte qui ne tiendrait sur aucune page
    const bool compose = Composer(
        listes,
        [&](std::size_t rang) {
            return rang < CadresMax ? std::optional(colonnes(1 + rang / 2, marge, rang % 2)) : std::nullopt;
        },
        CadresMax, TailleDefinitionsMax, mesureDefinition, pages);
    r.pages.push_back(seule);
    for (std::size_t p = 1; compose && p < pages.size(); ++p) {
        MiseEnPage suite;
        suite.TailleDixiemeMm = seule.TailleDixiemeMm;
        suite.l = seule.l;
        suite.TaillePage = TaillePage;
        suite.traces = pages[p];
        r.pages.push_back(suite);
    }
    r.place = PlaceDefinitions::PagesSuivantes;
    r.points = TailleDefinitionsMax;
    r.completes = compose;
    return r;
}
