#!/usr/bin/env bash
# Sous un vrai serveur X, avec un clavier français : « école », « ça » et « cœur » tapés dans la grille
# s'écrivent ECOLE, CA et COEUR (œ en deux cases), puis Ctrl+S les enregistre.
# Appel : accents_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$dossier"' EXIT
document_grille 1 15 > "$dossier/accents.qdo"

# Le clavier français : é, ç et à ont leur touche ; œ, qui n'en a pas, est donné par son nom de touche.
setxkbmap fr
QT_QPA_PLATFORM=xcb "$quadri" "$dossier/accents.qdo" &
pid=$!
grille=$(attendre_fenetre "Grille accents")
xdotool windowactivate --sync "$grille"
sleep 0.5
xdotool type --delay 100 "école"
xdotool key --delay 100 Delete
xdotool type --delay 100 "ça"
xdotool key --delay 100 Delete c oe u r
sleep 0.3
xdotool key ctrl+s
sleep 0.8
capturer 1-accents
ligne=$(sed -n 10p "$dossier/accents.qdo" | tr -d '\r')
echo "cases : $ligne"
[ "$ligne" = "E,C,O,L,E,.,C,A,.,C,O,E,U,R, " ] || { echo "les lettres accentuées ne sont pas écrites comme attendu" >&2; exit 1; }
