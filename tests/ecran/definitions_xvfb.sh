#!/usr/bin/env bash
# Sous un vrai serveur X : un document qui a ses définitions ouvre le panneau à côté de la grille ; Ctrl+D le
# cache et la fenêtre revient à la taille de la grille seule. Ctrl+Maj+V ouvre la définition de la colonne,
# le texte tapé (accents compris) y va et pas dans la grille ; Entrée la garde et la grille reprend le clavier ;
# Ctrl+S enregistre le tout.
# Appel : definitions_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$dossier"' EXIT
{
    document_grille 4 5
    printf 'DefH1=Première\r\n'
} > "$dossier/defs.qdo"

# Un clavier français : é, è, à ont leur touche. Une lettre hors de la carte obligerait xdotool à remapper une
# touche le temps de la frapper, ce qui perd parfois la lettre quand la machine est chargée.
setxkbmap fr
QT_QPA_PLATFORM=xcb "$quadri" "$dossier/defs.qdo" &
pid=$!
grille=$(attendre_fenetre "Grille defs")
sleep 1
capturer 1-panneau-ouvert
avec=$(taille "$grille")
xdotool windowfocus --sync "$grille"
xdotool key ctrl+d
sleep 0.5
sans=$(taille "$grille")
echo "fenêtre : $avec avec le panneau, $sans sans lui"
[ $(( ${avec%x*} - ${sans%x*} )) -eq 320 ] && [ "${avec#*x}" = "${sans#*x}" ] \
    || { echo "le panneau ne prend pas exactement sa place" >&2; exit 1; }
xdotool key ctrl+d
attendre_taille "$grille" "$avec"

xdotool key ctrl+shift+v
sleep 0.3
xdotool type --delay 60 "Fort d'été à Sète"
xdotool key Return
sleep 0.2
xdotool type --delay 80 "zu"
xdotool key Escape ctrl+s
sleep 0.8
capturer 2-definition-ecrite
contenu=$(cat "$dossier/defs.qdo")
printf '%s\n' "$contenu" | tail -n 3
printf '%s' "$contenu" | grep -q $'^DefH1=Première\r$' || { echo "la définition de la ligne I est perdue" >&2; exit 1; }
printf '%s' "$contenu" | grep -q $'^DefV1=Fort d\'été à Sète\r$' || { echo "la définition tapée n'est pas enregistrée" >&2; exit 1; }
printf '%s' "$contenu" | grep -q $'^Z,U, , ' || { echo "la grille n'a pas repris le clavier" >&2; exit 1; }
