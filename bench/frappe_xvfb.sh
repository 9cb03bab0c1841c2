#!/usr/bin/env bash
# Sous un vrai serveur X (Xvfb et openbox) : une grille de 100 × 100 ouverte dans quadri, des lettres tapées
# comme d'un clavier et leur temps jusqu'aux pixels (bench_frappe_x), puis la mémoire résidente de quadri.
# Appel : frappe_xvfb.sh CHEMIN_DE_QUADRI CHEMIN_DE_BENCH_FRAPPE_X [NOMBRE_DE_TOUCHES]
set -euo pipefail
quadri="$1"
frappe="$2"
touches="${3:-60}"
dossier=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; kill $xvfb $wm 2>/dev/null; rm -rf "$dossier"' EXIT
export HOME="$dossier/home" XDG_CONFIG_HOME="$dossier/config" XDG_STATE_HOME="$dossier/etat"
export QUADRI_DOSSIER_COMMUN="$dossier/commun/" XDG_RUNTIME_DIR="$dossier/runtime" DISPLAY=:$((90 + RANDOM % 100))
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$QUADRI_DOSSIER_COMMUN"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
Xvfb "$DISPLAY" -screen 0 1920x1200x24 -noreset >/dev/null 2>&1 &
xvfb=$!
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
{
    printf 'NbLigs=100\r\nNbCols=100\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n'
    printf 'tempMG=80\r\ntempMH=40\r\nChifLigs=1\r\nChifCols=1\r\n '
    for _ in $(seq 2 10000); do printf ', '; done
    printf '\r\n'
} > "$dossier/cent.qdo"
QT_QPA_PLATFORM=xcb "$quadri" "$dossier/cent.qdo" &
pid=$!
fenetre=
for _ in $(seq 1 100); do
    fenetre=$(xdotool search --onlyvisible --name "^Grille cent$" 2>/dev/null | head -n 1) && [ -n "$fenetre" ] && break
    sleep 0.1
done
[ -n "$fenetre" ] || { echo "la fenêtre de quadri n'est pas venue" >&2; exit 1; }
xdotool windowactivate --sync "$fenetre"
sleep 1
"$frappe" "$fenetre" "$touches"
echo "quadri, la grille de 100 × 100 ouverte et $touches lettres tapées : $(grep VmHWM /proc/$pid/status | awk '{printf "%.0f Mio au plus résidents", $2 / 1024}')"
