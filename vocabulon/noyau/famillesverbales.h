#pragma once

#include <QString>

// Le refus d'un verbe qu'un modèle conjuguerait de travers, avec le modèle à prendre quand il y en a un :
// un auxiliaire, servir, le verbe d'un autre modèle, un verbe qui n'est pas de la famille du modèle
// (grillager sur chanter, gémir sur dormir). Vide quand le modèle peut convenir : ses propres règles en
// décident. Le verbe est en minuscules.
QString RefusDeLaFamille(const QString &verbe, int modele);

// Ce qu'il faut dire d'un verbe que le modèle accepte hors de son propre modèle, parce qu'il écrit au lexique
// les mêmes lignes (geler sur chanter) ; vide sinon.
QString NoteDeLaFamille(const QString &verbe, int modele);
