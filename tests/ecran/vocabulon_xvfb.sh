#!/usr/bin/env bash
# Sous un vrai serveur X : « Aide › Maintenance du lexique » ouvre vocabulon, et la grille ne se fige pas.
# Couverte par la fenêtre de vocabulon puis découverte, elle se repeint (ses lettres se voient de nouveau) ;
# elle refuse la saisie tant que vocabulon est ouvert, puis la reprend quand il est fermé.
# Appel : vocabulon_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

commun=$(mktemp -d)
printf '4\tCAPE\r\n3\tRUE\r\n' > "$commun/MotsCroisés.txt"
trap 'kill $pid 2>/dev/null || true; pkill -f "$(dirname "$quadri")/vocabulon" 2>/dev/null || true; rm -rf "$commun"' EXIT
QUADRI_DOSSIER_COMMUN="$commun/" QT_QPA_PLATFORM=xcb "$quadri" &
pid=$!

grille=$(attendre_fenetre "Grille")
nouvelle_grille "$grille"
xdotool windowfocus --sync "$grille"
xdotool key --delay 80 m o t
sleep 0.5
lettres=$(sombres_stables "$grille" 85 30 93 70)
case3=$(sombres "$grille" 178 30 30 70)

xdotool mousemove --window "$grille" 231 8 click 1     # menu "Aide"
sleep 0.5
xdotool mousemove --window "$grille" 281 74 click 1    # "Maintenance du lexique"
vocabulon=$(attendre_fenetre "Form1")
# vocabulon couvre la grille, puis s'en va sur le côté.
xdotool windowmove --sync "$vocabulon" 250 130
sleep 0.5
capturer 1-grille-couverte
xdotool windowmove --sync "$vocabulon" 640 360
sleep 1
capturer 2-grille-decouverte
apres=$(sombres "$grille" 85 30 93 70)
echo "pixels sombres des cases 0 à 2 : $lettres avant vocabulon, $apres une fois la grille découverte"
[ "$apres" -eq "$lettres" ] || { echo "la grille ne s'est pas repeinte pendant que vocabulon est ouvert" >&2; exit 1; }

# Pendant ce temps, la grille ne prend aucune touche.
xdotool windowactivate --sync "$grille"
xdotool key x
sleep 0.5
[ "$(sombres "$grille" 178 30 30 70)" -eq "$case3" ] || { echo "la grille a pris une touche" >&2; exit 1; }

# vocabulon fermé, la saisie reprend.
xdotool windowactivate --sync "$vocabulon"
xdotool key alt+F4
for _ in $(seq 1 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null)" ] && break
    sleep 0.1
done
sleep 0.5
xdotool windowactivate --sync "$grille"
xdotool key x
sleep 0.5
capturer 3-saisie-reprise
[ $(( $(sombres "$grille" 178 30 30 70) - case3 )) -gt 30 ] || { echo "la saisie ne reprend pas" >&2; exit 1; }
echo "grille repeinte pendant vocabulon, saisie refusée puis reprise"
