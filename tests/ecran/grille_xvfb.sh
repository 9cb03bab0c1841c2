#!/usr/bin/env bash
# Sous un vrai serveur X : la fenêtre "Grille" s'ouvre avec ses menus, "Fichier › Nouveau" puis "Ok"
# construit une grille de 20 × 20 et la fenêtre garde sa taille quand on tente de l'agrandir.
# Appel : grille_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"

attendre_fenetre() { # nom exact -> identifiant
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "fenêtre « $1 » introuvable" >&2
    return 1
}

taille() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }

attendre_taille() { # identifiant taille
    for _ in $(seq 1 50); do
        [ "$(taille "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    echo "taille de la fenêtre : $(taille "$1"), attendu $2" >&2
    return 1
}

capturer() { [ -n "$captures" ] && import -window root "$captures/$1.png" || true; }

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
