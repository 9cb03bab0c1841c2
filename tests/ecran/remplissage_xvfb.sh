#!/usr/bin/env bash
# Sous un vrai serveur X : « Outils › Remplir la grille… » au clavier, la boîte du délai validée par Entrée, la
# recherche qui se ferme d'elle-même ; la grille reprend alors le clavier : Ctrl+S enregistre la grille remplie,
# Ctrl+Z défait tout le remplissage d'un coup.
# Appel : remplissage_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$dossier"' EXIT
# Deux carrés seulement : « AB / CD » et « AC / BD ».
printf '2\tAB\r\n2\tAC\r\n2\tBD\r\n2\tCD\r\n' > "$dossier/MotsCroisés.txt"
printf 'NbLigs=2\r\nNbCols=2\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\ntempMG=80\r\ntempMH=40\r\n' > "$dossier/carre.qdo"
printf 'ChifLigs=2\r\nChifCols=1\r\n , , , \r\n' >> "$dossier/carre.qdo"

QUADRI_DOSSIER_COMMUN="$dossier/" QT_QPA_PLATFORM=xcb "$quadri" "$dossier/carre.qdo" &
pid=$!
grille=$(attendre_fenetre "Grille carre")
sleep 0.5
xdotool windowfocus --sync "$grille"
xdotool key alt+o
sleep 0.4
xdotool key Return                                   # « Remplir la grille… »
attendre_fenetre "Remplir la grille" >/dev/null
capturer 1-delai
remplie=$(attendre_remplissage "Remplir la grille" "$dossier/carre.qdo" " , , , ")
ligne10() { sed -n 10p "$dossier/carre.qdo" | tr -d '\r'; }
capturer 2-remplie
echo "grille remplie : $remplie"
if [ "$remplie" != "A,B,C,D" ] && [ "$remplie" != "A,C,B,D" ]; then
    echo "la grille n'est pas remplie ; fenêtres ouvertes :" >&2
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$id" >&2; done
    exit 1
fi
xdotool key ctrl+z ctrl+s
defaite=""
for _ in $(seq 1 20); do
    sleep 0.3
    defaite=$(ligne10)
    [ "$defaite" = " , , , " ] && break
done
echo "après Ctrl+Z : « $defaite »"
[ "$defaite" = " , , , " ] || { echo "Ctrl+Z n'a pas défait le remplissage d'un coup" >&2; exit 1; }
