#!/usr/bin/env bash
# Sous un vrai serveur X de 1280 × 1024 : un document de 2 Ko aux réglages démesurés (30 × 30, cases de 200,
# police de 400, marges de 10 000), un de 40 × 25 et un de 100 × 100 s'ouvrent chacun dans une fenêtre qui
# tient entière dans l'écran.
# Appel : demesure_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier_d_essai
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
    sleep 1.5
    capturer "$nom"
    # La fenêtre et le cadre que le gestionnaire de fenêtres met autour (bord, barre de titre).
    infos=$(xwininfo -id "$fenetre")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$infos")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$infos")
    L=$(sed -n 's/.*Width: *//p' <<<"$infos")
    H=$(sed -n 's/.*Height: *//p' <<<"$infos")
    read -r bg bd bh bb < <(cadre "$fenetre")
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    echo "$nom : fenêtre de $L × $H en ($X, $Y), cadre de ($((X - bg)), $((Y - bh))) à ($((X + L + bd)), $((Y + H + bb))), $((rss / 1024)) Mo en mémoire"
    [ $((X - bg)) -ge 0 ] && [ $((Y - bh)) -ge 0 ] && [ $((X + L + bd)) -le 1280 ] && [ $((Y + H + bb)) -le 1024 ] ||
        { echo "la fenêtre de « $nom » sort de l'écran" >&2; exit 1; }
    kill $pid
    wait $pid 2>/dev/null || true
    pid=
done
