#!/usr/bin/env bash
# Sous un vrai serveur X : la souris tirée de la case 1-1 à la case 2-2 sélectionne ces quatre cases ;
# Maj+Suppr (Édition › Effacer la sélection) vide leurs lettres et garde leur case noire ; Ctrl+Z les rend.
# Appel : selection_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier_d_essai
document_grille 2 3 "A,.,B,C,D,E" > "$dossier/lettres.qdo"
export QUADRI_DOSSIER_COMMUN="$dossier/"
lancer_sur "$dossier/lettres.qdo"


# Dans la fenêtre, sous la barre de menus (environ 24 pixels) : le cadre à (80, 40), des cases de 30 pixels
# séparées d'un trait ; le milieu de la case 1-1, un point entre les deux, puis le milieu de la case 2-2.
xdotool mousemove --window "$grille" 96 80 mousedown 1
sleep 0.2
xdotool mousemove --window "$grille" 110 95
sleep 0.2
xdotool mousemove --window "$grille" 127 111
sleep 0.2
xdotool mouseup 1
sleep 0.3
capturer 1-selection
xdotool windowfocus --sync "$grille" key shift+Delete
sleep 0.3
capturer 2-effacee
attendre_enregistre "$grille" "$dossier/lettres.qdo" " ,.,B, , ,E"
xdotool windowfocus --sync "$grille" key ctrl+z
sleep 0.3
attendre_enregistre "$grille" "$dossier/lettres.qdo" "A,.,B,C,D,E"
echo "sélection tirée, effacée (noire gardée), puis rendue par Ctrl+Z"
