#pragma once

#include "typesgrille.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// La page imprimée se compte en points de l'imprimante, à partir de sa propre résolution : rien de l'écran
// n'y entre. Les longueurs s'écrivent en 1/240 de pouce (à peu près un dixième de millimètre).

// Les deux polices de la page, toutes deux en "Arial", non grasses, noires ; les définitions ont la leur,
// de la taille et de la graisse que porte leur trace.
enum class PoliceImpression { Titre, Corps, Definition };
inline const QString NomPoliceImpression = QStringLiteral("Arial");
constexpr int TaillePoliceTitre = 18;
constexpr int TaillePoliceCorps = 16; // numéros et lettres
inline int TaillePolice(PoliceImpression p)
{
    return p == PoliceImpression::Titre ? TaillePoliceTitre : TaillePoliceCorps;
}

// Couleur du pinceau : remplissage d'un rectangle ou fond d'un texte. Le texte lui-même est toujours noir.
enum class CouleurImpression { Blanc, Noir };

// Ce que représente chaque trace, pour que les essais s'y retrouvent.
enum class NatureTrace {
    Titre,
    NumeroColonne,
    NumeroLigne,
    CaseNoire,
    Lettre,
    Cadre,
    TraitLigne,
    TraitColonne,
    TitreDefinitions,
    LibelleDefinition,
    TexteDefinition
};

// Une trace de la page. Pour un rectangle, zone couvre Left ≤ x < Right et Top ≤ y < Bottom. Pour un texte,
// (zone.Left, zone.Top) est son coin haut gauche et la zone a l'étendue mesurée du texte : son fond.
struct TraceImprimee {
    NatureTrace nature = NatureTrace::Cadre;
    Rectangle zone;
    CouleurImpression couleur = CouleurImpression::Noir;
    QString texte;
    PoliceImpression police = PoliceImpression::Corps;
    double points = 0.0; // taille d'une définition, en points typographiques
    bool gras = false;
    bool renverse = false; // un texte tourné d'un demi-tour dans sa zone (la solution imprimée à l'envers)
    bool EstTexte() const
    {
        return nature == NatureTrace::Titre || nature == NatureTrace::NumeroColonne ||
               nature == NatureTrace::NumeroLigne || nature == NatureTrace::Lettre ||
               nature == NatureTrace::TitreDefinitions || nature == NatureTrace::LibelleDefinition ||
               nature == NatureTrace::TexteDefinition;
    }
};

// Largeur et hauteur d'un texte dans une police, sur l'appareil où l'on imprime.
using MesureImpression = std::function<QSize(PoliceImpression, const QString &)>;

// Ce que la page lit de la grille ; les cases vont ligne après ligne, comme tabCase.
struct GrilleAImprimer {
    std::int32_t NbLigs = 0;
    std::int32_t NbCols = 0;
    std::vector<QString> textes; // GetAfficher de chaque case
    std::vector<bool> noires;    // GetFixe de chaque case
    std::int32_t ChifLigs = EnChiffresArabes;
    std::int32_t ChifCols = EnChiffresArabes;
    QString NomFichier; // chemin du document, vide s'il n'a jamais été enregistré ni ouvert
    // Le titre et l'auteur de la grille, pour les pages à publier (l'impression s'en tient au nom du
    // fichier).
    QString Titre = {};
    QString Auteur = {};
    double CaseMm = 0.0; // la taille des cases choisie pour la page à publier, 0 sans choix
};

// Le facteur d'échelle d'une résolution horizontale : 2,5 × DotPerInch ÷ 600.
double TailleDixiemeMmPour(std::int32_t DotPerInch);

// Les sept longueurs de la page, en points.
struct LongueursImpression {
    std::int32_t mTitre = 0;
    std::int32_t mHImp = 0;
    std::int32_t tCasImp = 0;
    std::int32_t tLGImp = 0;
    std::int32_t tLFImp = 0;
    std::int32_t tGapLigImp = 0;
    std::int32_t tGapColImp = 0;
};
LongueursImpression LongueursPour(std::int32_t DotPerInch);

// Le titre : la partie du chemin après le dernier séparateur, extension comprise.
QString TitreDuDocument(const QString &NomFichier);

// Toute la page : les longueurs, les grandeurs qui en découlent et les traces dans l'ordre où les peindre.
struct MiseEnPage {
    double TailleDixiemeMm = 0.0;
    LongueursImpression l;
    std::int32_t TaillePage = 0;
    std::int32_t tLigImp = 0; // largeur de la grille
    std::int32_t tColImp = 0; // hauteur de la grille
    std::int32_t mGImp = 0;   // bord gauche
    std::int32_t mDImp = 0;   // bord droit
    std::int32_t mBImp = 0;   // bord bas
    std::vector<TraceImprimee> traces;

    // Premier point de l'intérieur blanc de la case de colonne c et de ligne r (comptées à partir de 0).
    QPoint CoinCase(std::int32_t c, std::int32_t r) const;
};

// La page d'une grille, pour une imprimante de résolution horizontale DotPerInch et de largeur imprimable
// TaillePage points ; sans les lettres, la grille est vide avec ses cases noires.
MiseEnPage MettreEnPage(const GrilleAImprimer &grille, bool AvecLeslettres, std::int32_t DotPerInch,
                        std::int32_t TaillePage, const MesureImpression &mesure);

// Les lettres et les numéros d'une grille à une autre taille que sur la page ordinaire : leur taille en
// points typographiques (ils sont alors dans la police des définitions, non grasse) et leur mesure.
struct CorpsALaTaille {
    double points = 0.0;
    std::function<QSize(const QString &)> mesure;
};

// La page d'une grille aux longueurs « l » et, s'il est donné, au corps « corps » ; sinon exactement
// MettreEnPage.
MiseEnPage MettreEnPageAvec(const GrilleAImprimer &grille, bool AvecLeslettres, std::int32_t DotPerInch,
                            std::int32_t TaillePage, const LongueursImpression &l,
                            const MesureImpression &mesure, const CorpsALaTaille *corps);

// La taille d'un texte de la page, en points typographiques.
inline double PointsDe(const TraceImprimee &t)
{
    return t.police == PoliceImpression::Definition ? t.points : TaillePolice(t.police);
}
