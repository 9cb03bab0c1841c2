#!/usr/bin/env bash
# Lance un essai sous le serveur X virtuel avec un gestionnaire de fenêtres, comme sur un vrai bureau :
# c'est lui qui active les fenêtres et fait respecter leur taille.
# Appel (sous xvfb-run) : sous_x.sh ESSAI.sh ARGUMENTS…
set -euo pipefail
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# Le gestionnaire s'annonce avant d'avoir dit tout ce qu'il sait faire : on attend qu'il sache activer une
# fenêtre, sans quoi « xdotool windowactivate » échoue.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW' && break
    sleep 0.1
done
bash "$@"
