#!/usr/bin/env bash
# Sous un vrai serveur X, au clavier : le mot AB du verbicruciste en haut d'une grille de 2 × 2 ; Maj+flèches
# sélectionnent la première colonne ; Outils › Remplir la sélection n'écrit que sa case vide (C, seul à laisser
# un mot à la ligne du bas), Ctrl+Z la défait ; Remplir la grille, puis Édition › Effacer le remplissage
# automatique (Ctrl+Maj+Suppr) ne laisse que AB, et Ctrl+Z ramène le remplissage.
# Appel : remplir_selection_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier_d_essai
# Deux carrés seulement : « AB / CD » et « AC / BD ».
printf '2\tAB\r\n2\tAC\r\n2\tBD\r\n2\tCD\r\n' > "$dossier/MotsCroisés.txt"
document_grille 2 2 "A,B, , " > "$dossier/coin.qdo"
export QUADRI_DOSSIER_COMMUN="$dossier/"
lancer_sur "$dossier/coin.qdo"

# De la case active (en haut à gauche) : à droite, en bas, puis à gauche : la première colonne.
xdotool windowfocus --sync "$grille" key shift+Right shift+Down shift+Left
sleep 0.3
capturer 1-selection
# Outils : « Remplir la grille… », « Remplir la zone… », « Remplir la sélection… ».
xdotool key alt+o
sleep 0.4
xdotool key Down Down Return
remplie=$(attendre_remplissage "Remplir la sélection" "$dossier/coin.qdo" "A,B, , ")
capturer 2-selection-remplie
echo "sélection remplie : « $remplie »"
[ "$remplie" = "A,B,C, " ] || { echo "attendu « A,B,C, » : seule la case vide de la sélection" >&2; exit 1; }
xdotool windowfocus --sync "$grille" key ctrl+z
attendre_enregistre "$grille" "$dossier/coin.qdo" "A,B, , "

xdotool key alt+o
sleep 0.4
xdotool key Return
remplie=$(attendre_remplissage "Remplir la grille" "$dossier/coin.qdo" "A,B, , ")
echo "grille remplie : « $remplie »"
[ "$remplie" = "A,B,C,D" ] || { echo "attendu « A,B,C,D »" >&2; exit 1; }
xdotool windowfocus --sync "$grille" key ctrl+shift+Delete
sleep 0.3
capturer 3-remplissage-efface
attendre_enregistre "$grille" "$dossier/coin.qdo" "A,B, , "
xdotool windowfocus --sync "$grille" key ctrl+z
attendre_enregistre "$grille" "$dossier/coin.qdo" "A,B,C,D"
echo "sélection remplie seule, défaite ; remplissage effacé (AB gardé), puis ramené par Ctrl+Z"
