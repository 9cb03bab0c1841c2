#!/usr/bin/env bash
# Sous un vrai serveur X de 1280 × 1024 : un document de 2 Ko aux réglages démesurés (30 × 30, cases de 200,
# police de 400, marges de 10 000), un de 40 × 25 et un de 100 × 100 s'ouvrent chacun dans une fenêtre qui
# tient entière dans l'écran.
# Appel : demesure_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$dossier"' EXIT
document() { # lignes colonnes case police marge
    printf 'NbLigs=%s\r\nNbCols=%s\r\nNomPolice=Arial\r\nTaillePolice=%s\r\nTCas=%s\r\n' "$1" "$2" "$4" "$3"
    printf 'tempMG=%s\r\ntempMH=%s\r\nChifLigs=1\r\nChifCols=1\r\nA' "$5" "$5"
    for _ in $(seq 2 $(($1 * $2))); do printf ', '; done
    printf '\r\n'
}
document 30 30 200 400 10000 > "$dossier/demesure.qdo"
document 40 25 30 22 80 > "$dossier/haute.qdo"
document 100 100 30 22 80 > "$dossier/cent.qdo"

for nom in demesure haute cent; do
    QT_QPA_PLATFORM=xcb "$quadri" "$dossier/$nom.qdo" &
    pid=$!
    fenetre=$(attendre_fenetre "Grille $nom")
    sleep 1
    capturer "$nom"
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    echo "$nom : fenêtre de ${WIDTH} × ${HEIGHT} en ($X, $Y), $((rss / 1024)) Mo en mémoire"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
        { echo "la fenêtre de « $nom » sort de l'écran" >&2; exit 1; }
    kill $pid
    wait $pid 2>/dev/null || true
    pid=
done
