#pragma once

#include "document.h"

#include <QByteArray>
#include <QString>

// Le format ouvert d'échange des grilles (JSON) : les cases noires « # », la solution lettre par lettre, les
// cases qui ouvrent une zone numérotées à l'américaine, et une définition « Across » ou « Down » par zone, à
// son numéro, avec ses cases (la définition d'une ligne partagée entre ses zones). Nos définitions par ligne
// et par colonne, avec leurs libellés, et les réglages propres à quadri (police, cases, marges,
// numérotation) voyagent dans des champs à part que les autres programmes ignorent : nos grilles font
// l'aller et retour sans rien perdre.

// Un fichier de ce format reste de taille raisonnable même pour une grande grille définie.
constexpr qint64 TailleMaxIpuz = 16 << 20;

QByteArray EcrireIpuz(const DocumentGrille &document, const QString &titre);

// Lit un fichier de ce format. Les réglages que le fichier ne porte pas sont ceux d'une grille nouvelle,
// lignes en chiffres romains et colonnes en chiffres arabes, à la française. Rend la raison d'un refus,
// vide quand la grille est lue ; en cas de refus, « document » n'est pas touché.
QString LireIpuz(const QByteArray &contenu, DocumentGrille &document);
