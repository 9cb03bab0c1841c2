#!/usr/bin/env bash
# Sous un vrai serveur X : un document qui a ses définitions ouvre le panneau à côté de la grille ; Ctrl+D le
# cache et la fenêtre revient à la taille de la grille seule. Ctrl+Maj+V ouvre la définition de la colonne,
# le texte tapé (accents compris) y va et pas dans la grille ; Entrée la garde et la grille reprend le clavier ;
# Ctrl+S enregistre le tout. Un menu ouvert puis refermé au clavier pendant l'écriture laisse la définition en
# cours.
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

# Un menu ouvert puis refermé pendant qu'une définition s'écrit ne la termine pas : Alt+F, Échap, Échap, puis
# un clic sur « Fichier », Échap, Échap ; les lettres tapées après chacun vont à la définition de la ligne I,
# jamais aux cases, jusqu'à Entrée. La grille reprend alors le clavier (l'Échap tapé plus haut dans la grille
# l'a fait avancer d'une case : X et Y suivent une case vide).
xdotool key ctrl+shift+h
sleep 0.3
xdotool type --delay 80 " le"
xdotool key alt+f
sleep 0.5
capturer 3-menu-ouvert
xdotool key Escape
sleep 0.3
xdotool key Escape
sleep 0.3
xdotool type --delay 80 "nt"
xdotool mousemove --window "$grille" 28 8 click 1   # menu « Fichier »
sleep 0.5
xdotool key Escape
sleep 0.3
xdotool key Escape
sleep 0.3
xdotool type --delay 80 "eur"
xdotool key Return
sleep 0.2
xdotool type --delay 80 "xy"
xdotool key ctrl+s
sleep 0.8
capturer 4-menu-referme
contenu=$(cat "$dossier/defs.qdo")
printf '%s\n' "$contenu" | grep -E '^(DefH1|Z,U)' || true
printf '%s' "$contenu" | grep -q $'^DefH1=Première lenteur\r$' || { echo "la définition a perdu des lettres après le menu" >&2; exit 1; }
printf '%s' "$contenu" | grep -q $'^Z,U, ,X,Y, , ' || { echo "des lettres de la définition sont allées aux cases" >&2; exit 1; }
