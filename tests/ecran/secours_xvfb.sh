#!/usr/bin/env bash
# Sous un vrai serveur X : des lettres tapées dans une grille, puis quadri tué (kill -9) sans avoir rien
# enregistré ; le lancement suivant propose « Récupération », Entrée (« Récupérer ») rend la grille avec ses
# lettres et son document, Ctrl+S l'y enregistre, et la fermeture ne laisse aucune grille de secours.
# Appel : secours_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
pid=""
trap 'kill -9 $pid 2>/dev/null || true; rm -rf "$dossier"' EXIT
export XDG_STATE_HOME="$dossier/etat"
export QUADRI_INTERVALLE_SECOURS_MS=1000 # une seconde au lieu de trente
document_grille 4 5 > "$dossier/depart.qdo"
cp "$dossier/depart.qdo" "$dossier/avant.qdo"

QT_QPA_PLATFORM=xcb "$quadri" "$dossier/depart.qdo" &
pid=$!
grille=$(attendre_fenetre "Grille depart")
xdotool windowactivate --sync "$grille"
sleep 0.5
xdotool type --delay 80 "abc"
sleep 2.5
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
cmp -s "$dossier/depart.qdo" "$dossier/avant.qdo" || { echo "le document a changé sans Ctrl+S" >&2; exit 1; }
ls "$XDG_STATE_HOME"/quadri/secours-*.qdo >/dev/null || { echo "aucune grille de secours après 2,5 s" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$quadri" &
pid=$!
question=$(attendre_fenetre "Récupération")
capturer 1-recuperation
xdotool windowactivate --sync "$question" key Return
grille=$(attendre_fenetre "Grille depart")
sleep 0.5
capturer 2-grille-recuperee
xdotool windowactivate --sync "$grille" key ctrl+s
sleep 0.8
head -c 400 "$dossier/depart.qdo" | tail -n 1
grep -q $'^A,B,C, , ' "$dossier/depart.qdo" || { echo "la grille récupérée n'a pas ses lettres" >&2; exit 1; }
xdotool windowactivate --sync "$grille" key ctrl+q
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { echo "quadri ne s'est pas fermé (une question inattendue ?)" >&2; exit 1; }
pid=""
if ls "$XDG_STATE_HOME"/quadri/secours-*.qdo >/dev/null 2>&1; then
    echo "une grille de secours reste après une fermeture normale" >&2
    exit 1
fi
echo "grille récupérée après kill -9, enregistrée, et plus de grille de secours"
