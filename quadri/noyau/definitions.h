#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// La place des définitions à côté de la grille, en pixels.
constexpr std::int32_t LargeurPanneauDefinitions = 320;

// Une définition : celle d'une ligne (horizontalement) ou d'une colonne (verticalement), comptée depuis 0.
struct RepereDefinition {
    bool horizontale = true;
    std::int32_t rang = 0;
    bool operator==(const RepereDefinition &autre) const
    {
        return horizontale == autre.horizontale && rang == autre.rang;
    }
};

// La définition d'après (ou d'avant) dans l'ordre de lecture : les lignes, puis les colonnes, puis de
// nouveau la première ligne.
RepereDefinition DefinitionVoisine(RepereDefinition repere, std::int32_t nbLigs, std::int32_t nbCols,
                                   bool suivante);

// Les mots des zones d'une ligne ou d'une colonne tels qu'ils sont dans la grille : les zones de deux cases
// ou plus, séparées d'une espace, un point pour une case vide. « cases » va ligne après ligne : une lettre,
// « . » pour une case noire, une espace pour une case vide.
QString MotsDuRepere(const QString &cases, std::int32_t nbLigs, std::int32_t nbCols, RepereDefinition repere);

// Une définition et les mots de ses zones quand elle a été écrite ou confirmée : quand ils ne sont plus
// ceux de la grille, la définition est à revoir.
struct DefinitionVue {
    QString texte;
    QString mots;
};

// Les mots d'une ligne ou d'une colonne, si sa définition est à revoir, et si elle s'accorde à ses zones.
struct MotsDUneDefinition {
    QString mots;
    bool aRevoir = false;
    // Quand les parties de la définition ne s'accordent pas à ses zones : « 3 parties pour 2 mots ».
    QString desaccord = {};
};

// Vrai quand une définition au moins a un texte.
bool ADesDefinitions(const QStringList &definitionsH, const QStringList &definitionsV);

// Ce que le panneau montre d'une définition : le début d'un texte démesuré (puis « … »), et de quoi couper
// un mot plus long qu'une ligne (une espace sans largeur tous les 30 caractères d'un seul tenant) ; le texte
// lui-même ne change pas.
constexpr qsizetype LongueurMontree = 1000;
QString TexteAMontrer(const QString &texte);
