#!/usr/bin/env bash
# Sous un vrai serveur X : Ctrl++ (Ctrl+Maj+= d'un clavier us), Ctrl+=, Ctrl+−, Ctrl et la molette, puis
# Ctrl+0 changent le zoom de la fenêtre active (elle grandit, puis revient à sa taille), le niveau est gardé
# dans les réglages, et aucune de ces touches n'écrit ni ne déplace rien dans la grille.
# Appel : zoom_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier_d_essai
document_grille 3 4 > "$dossier/zoom.qdo"
export QUADRI_DOSSIER_COMMUN="$dossier/"
reglages="${XDG_CONFIG_HOME:-$HOME/.config}/Quadri/Quadri.ini"
rm -f "$reglages"
lancer_sur "$dossier/zoom.qdo"
normale=$(taille "$grille")

# Le niveau gardé dans les réglages, une fois la touche prise.
attendre_zoom() { # niveau
    for _ in $(seq 1 50); do
        grep -qx "Zoom=$1" "$reglages" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "zoom gardé : $(grep Zoom= "$reglages" 2>/dev/null || echo aucun), attendu $1" >&2
    exit 1
}

xdotool windowfocus --sync "$grille" key ctrl+plus
attendre_zoom 110
xdotool windowfocus --sync "$grille" key ctrl+equal
attendre_zoom 125
xdotool windowfocus --sync "$grille" key ctrl+plus ctrl+plus ctrl+plus
attendre_zoom 200
sleep 0.5
capturer 1-zoom-200
[ "$(taille "$grille")" != "$normale" ] || { echo "la fenêtre n'a pas grandi à 200 %" >&2; exit 1; }
xdotool windowfocus --sync "$grille" key ctrl+minus
attendre_zoom 175
# Ctrl tenue, la molette sur les cases : un cran vers soi, un palier plus bas.
xdotool mousemove --window "$grille" 100 80
xdotool keydown ctrl click 5 keyup ctrl
attendre_zoom 150
xdotool windowfocus --sync "$grille" key ctrl+0
attendre_zoom 100
attendre_taille "$grille" "$normale"
xdotool windowfocus --sync "$grille" key ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus
attendre_zoom 50
sleep 0.5
capturer 2-zoom-50
xdotool windowfocus --sync "$grille" key ctrl+0
attendre_zoom 100
# Rien n'a été écrit ni déplacé : la première lettre tapée va à la première case.
xdotool windowfocus --sync "$grille" key z o o m
attendre_enregistre "$grille" "$dossier/zoom.qdo" "Z,O,O,M, , , , , , , , "
echo "zoom par Ctrl++, Ctrl+=, Ctrl+−, Ctrl+molette et Ctrl+0, gardé, sans rien écrire dans la grille"
