#pragma once

#include "options.h"

#include "noyau/document.h"

#include <QByteArray>
#include <QFileInfo>
#include <QTextStream>
#include <functional>

// Ce qu'un format fait d'une grille lue : le contenu du fichier, ou rien et la raison.
using FaireExport =
    std::function<QByteArray(const DocumentGrille &document, const QFileInfo &grille, QString &raison)>;

// « exporter » quel que soit le format : la grille lue, l'export fait, écrit d'un seul coup à la sortie
// (jamais par-dessus la grille elle-même). Rend 0, ou 2 en cas d'erreur, rien n'étant alors écrit.
int ExporterLaGrille(const DemandeLexique &demande, QTextStream &sortie, QTextStream &erreurs,
                     const FaireExport &faire);

// La page web ne demande que Qt Core : « lexique » la fait lui-même, sans passer la main.
int CommandeExporterPageWeb(const DemandeLexique &demande, QTextStream &sortie, QTextStream &erreurs);
QByteArray PageWebDeLaGrille(const DocumentGrille &document, const QFileInfo &grille, bool avecSolution);
