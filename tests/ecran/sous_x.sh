#!/usr/bin/env bash
# Lance un essai sous le serveur X virtuel avec un gestionnaire de fenêtres, comme sur un vrai bureau :
# c'est lui qui active les fenêtres et fait respecter leur taille.
# Appel (sous xvfb-run) : sous_x.sh ESSAI.sh ARGUMENTS…
set -euo pipefail
wm=
trap '[ -n "$wm" ] && kill $wm 2>/dev/null || true' EXIT
# Le gestionnaire s'annonce avant d'avoir dit tout ce qu'il sait faire : on attend qu'il sache activer une
# fenêtre, sans quoi « xdotool windowactivate » échoue. Sous charge, il lui arrive de ne pas réussir à se
# connecter : il se relance, et l'essai ne part jamais sans lui (il échouerait plus loin, sans dire pourquoi).
pret=
for _ in $(seq 1 300); do
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
        openbox >/dev/null 2>&1 &
        wm=$!
    fi
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW'; then
        pret=1
        break
    fi
    sleep 0.1
done
[ -n "$pret" ] || { echo "le gestionnaire de fenêtres n'a pas démarré" >&2; exit 1; }
bash "$@"
