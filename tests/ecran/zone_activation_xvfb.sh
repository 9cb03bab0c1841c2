#!/usr/bin/env bash
# Sous un vrai serveur X : le sens vers le bas posé sur une case vide, une autre fenêtre activée puis la grille
# de nouveau ; « Outils › Remplir la zone… » remplit alors la colonne de la case active, celle du sens actif.
# Appel : zone_activation_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
autre=
trap 'kill $pid 2>/dev/null || true; [ -n "$autre" ] && kill $autre 2>/dev/null || true; rm -rf "$dossier"' EXIT
# Deux carrés seulement : « AB / CD » et « AC / BD ».
printf '2\tAB\r\n2\tAC\r\n2\tBD\r\n2\tCD\r\n' > "$dossier/MotsCroisés.txt"
document_grille 2 2 > "$dossier/carre.qdo"

QUADRI_DOSSIER_COMMUN="$dossier/" QT_QPA_PLATFORM=xcb "$quadri" "$dossier/carre.qdo" &
pid=$!
grille=$(attendre_fenetre "Grille carre")
sleep 0.5
xdotool windowactivate --sync "$grille"
xdotool key Down                                     # sur la case vide : le sens seul tourne
sleep 0.3
xmessage -title "Autre fenêtre" "une autre fenêtre" &
autre=$!
fenetre=$(attendre_fenetre "Autre fenêtre")
xdotool windowactivate --sync "$fenetre"
sleep 0.5
[ "$(xdotool getactivewindow)" = "$fenetre" ] || { echo "l'autre fenêtre n'a pas été activée" >&2; exit 1; }
xdotool windowactivate --sync "$grille"
sleep 0.5
capturer 1-reactivee
xdotool key alt+o
sleep 0.4
xdotool key Down Return                              # « Remplir la zone… »
attendre_fenetre "Remplir la zone" >/dev/null
remplie=$(attendre_remplissage "Remplir la zone" "$dossier/carre.qdo" " , , , ")
capturer 2-remplie
echo "grille après Remplir la zone : « $remplie »"
case "$remplie" in
    "A, ,B, " | "A, ,C, " | "B, ,D, " | "C, ,D, ") ;;
    *) echo "la colonne de la case active n'est pas celle qui a été remplie" >&2; exit 1 ;;
esac
