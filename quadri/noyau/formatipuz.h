#pragma once

#include "document.h"

#include <QByteArray>
#include <QString>

// Le format ouvert d'échange des grilles (JSON) : les cases noires « # », la solution lettre par lettre,
// les définitions des lignes en « Across » et des colonnes en « Down », chacune avec son libellé de la
// grille et ses cases. Les réglages propres à quadri (police, cases, marges, numérotation) voyagent dans
// un champ à part que les autres programmes ignorent : nos grilles font l'aller et retour sans rien perdre.

// Un fichier de ce format reste de taille raisonnable même pour une grande grille définie.
constexpr qint64 TailleMaxIpuz = 16 << 20;

QByteArray EcrireIpuz(const DocumentGrille &document, const QString &titre);

// Lit un fichier de ce format. Les réglages que le fichier ne porte pas sont ceux d'une grille nouvelle,
// lignes en chiffres romains et colonnes en chiffres arabes, à la française. Rend la raison d'un refus,
// vide quand la grille est lue ; en cas de refus, « document » n'est pas touché.
QString LireIpuz(const QByteArray &contenu, DocumentGrille &document);
