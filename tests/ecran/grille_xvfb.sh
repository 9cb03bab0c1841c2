#!/usr/bin/env bash
# Sous un vrai serveur X : la fenêtre "Grille" s'ouvre avec ses menus, "Fichier › Nouveau" puis "Ok"
# construit une grille de 20 × 20, la fenêtre garde sa taille quand on tente de l'agrandir, et un mot
# tapé au vrai clavier s'écrit dans les cases, le curseur avançant derrière lui.
# Appel : grille_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"

. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

QT_QPA_PLATFORM=xcb "$quadri" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

grille=$(attendre_fenetre "Grille")
attendre_taille "$grille" "863x541"
capturer 1-demarrage

xdotool mousemove --window "$grille" 28 8 click 1      # menu "Fichier"
sleep 0.5
xdotool mousemove --window "$grille" 55 29 click 1     # "Nouveau"
preferences=$(attendre_fenetre "Préférences")
attendre_taille "$preferences" "317x216"
capturer 2-preferences
xdotool mousemove --window "$preferences" 110 165 click 1   # "Ok"

# À 96 points par pouce : cadre de 629 pixels en (80, 40), fenêtre de 769 × 739.
attendre_taille "$grille" "769x739"
capturer 3-grille
xdotool windowsize "$grille" 1000 900
sleep 0.5
attendre_taille "$grille" "769x739"

# Un mot au clavier : M, O, T dans les cases 0 à 2 (x de 85 à 177), le curseur en case 3 (x de 178 à 207).
# Les rectangles couvrent aussi les numéros des colonnes, identiques avant et après.
lettres_avant=$(sombres_stables "$grille" 85 30 93 70)
curseur_avant=$(sombres "$grille" 178 30 30 70)
xdotool windowfocus --sync "$grille"
xdotool key --delay 80 m o t
sleep 0.5
capturer 4-mot
lettres_apres=$(sombres "$grille" 85 30 93 70)
curseur_apres=$(sombres "$grille" 178 30 30 70)
echo "pixels sombres des cases 0 à 2 : $lettres_avant puis $lettres_apres ; case 3 : $curseur_avant puis $curseur_apres"
[ $((lettres_apres - lettres_avant)) -gt 150 ] || { echo "les lettres tapées ne s'affichent pas" >&2; exit 1; }
[ $((curseur_apres - curseur_avant)) -ge 20 ] || { echo "le curseur n'a pas avancé en case 3" >&2; exit 1; }
