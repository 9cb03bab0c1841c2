#pragma once

#include "document.h"

#include <QString>
#include <QStringList>

// La définition d'une ligne (ou d'une colonne) est faite de parties séparées par « – », une par zone de la
// ligne, dans l'ordre. Faute de tiret, des phrases (« . ») en tiennent lieu quand leur nombre s'accorde.
extern const QString SeparateurDeParties;

// Ce qu'une définition donne aux zones de sa ligne.
struct PartiesDeDefinition {
    // D'accord : une partie par zone (vides pour une définition vide) ; sinon le seul texte entier.
    QStringList parties;
    QString separateur; // ce qui joint les parties dans le texte ; vide quand il n'y a qu'un morceau
    int nombre = 0;     // les parties que le texte porte
    bool accord = true; // autant de parties que de zones (ou pas de définition du tout)
};

// « retenues » : le découpage d'un fichier importé, qui vaut tant que ses parties, jointes de « – », font
// encore le texte ; sans lui, les parties se lisent aux séparateurs.
PartiesDeDefinition PartiesPourLesZones(const QString &texte, int zones, const QStringList &retenues = {});

// Vrai quand ces parties, jointes de « – », font ce texte : le découpage retenu vaut encore.
bool DecoupageValable(const QString &texte, const QStringList &parties);

// « 3 parties pour 2 mots », « 1 partie pour aucun mot ».
QString DesaccordEnClair(int parties, int mots);

// Chaque ligne et colonne dont la définition ne s'accorde pas à ses zones, nommée comme la grille la
// numérote : « ligne III : 3 parties pour 2 mots ».
QStringList DesaccordsDesDefinitions(const DocumentGrille &document);
