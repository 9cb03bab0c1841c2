#pragma once

#include "document.h"

#include <QByteArray>
#include <QString>

// La grille à résoudre dans un navigateur : un seul fichier HTML5 en français, en UTF-8, styles et script
// dedans, qui ne demande rien au réseau. La grille est numérotée comme le document la numérote, les
// définitions suivent sous HORIZONTALEMENT et VERTICALEMENT. « titreParDefaut » (le nom du document)
// sert quand la grille n'a pas de titre. Avec la solution, la page peut vérifier et révéler les lettres ;
// la solution y est chiffrée en chiffres seuls, si bien qu'aucun mot ne s'y lit. Sans elle, la page n'en
// porte aucune trace.
QByteArray PageWeb(const DocumentGrille &document, const QString &titreParDefaut, bool avecSolution);

// Le texte sûr dans une page HTML, entre balises comme entre guillemets d'un attribut.
QString EchapperHtml(const QString &texte);
