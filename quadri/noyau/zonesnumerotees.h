#pragma once

#include "document.h"

#include <QStringList>
#include <vector>

// La numérotation à l'américaine que lisent les autres programmes : chaque case blanche qui ouvre une zone
// de deux cases ou plus, en ligne ou en colonne, reçoit un numéro, dans l'ordre de lecture.
struct ZoneNumerotee {
    int numero = 0;
    bool horizontale = true;
    int ligne = 0, colonne = 0; // la première case, comptée depuis 0
    int longueur = 0;
};

// Les zones horizontales puis verticales, chacune dans l'ordre de lecture de sa première case.
std::vector<ZoneNumerotee> ZonesNumerotees(const DocumentGrille &document);

// Le numéro que porte chaque case (0 : aucun), ligne après ligne.
std::vector<int> NumerosDesCases(const DocumentGrille &document);

// La définition d'une ligne (ou colonne) partagée entre ses « zones » zones : aux séparateurs d'un
// verbicruciste (« – », faute de tiret « . ») quand leur nombre s'accorde, sinon tout le texte à la première
// zone (voir PartiesPourLesZones).
// Une zone sans texte reçoit une chaîne vide.
QStringList PartagerDefinition(const QString &texte, int zones);

// Le même partage, avec le séparateur qui joint les morceaux (vide quand tout va à la première zone) : de
// quoi montrer le texte tel quel, morceau par morceau.
struct DefinitionPartagee {
    QStringList morceaux;
    QString separateur;
};
DefinitionPartagee DecouperDefinition(const QString &texte, int zones);
