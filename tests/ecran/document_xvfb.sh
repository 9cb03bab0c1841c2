#!/usr/bin/env bash
# Sous un vrai serveur X : « quadri grille.qdo » ouvre le document dès le départ, et une seule fois ;
# revenir à la fenêtre après être passé dans une autre ne le rouvre pas (le fichier changé entre-temps
# ne s'affiche pas, et aucune question n'est posée).
# Appel : document_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$dossier"' EXIT

# 15 lignes de 10 colonnes, une lettre dans la première case.
document() {
    printf 'NbLigs=15\r\nNbCols=10\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n'
    printf 'tempMG=80\r\ntempMH=40\r\nChifLigs=2\r\nChifCols=3\r\n'
    printf '%s' "$1"; for _ in $(seq 2 150); do printf ', '; done; printf '\r\n'
}
document W > "$dossier/depart.qdo"

QT_QPA_PLATFORM=xcb "$quadri" "$dossier/depart.qdo" "$dossier/ignore.qdo" &
pids+=($!)
grille=$(attendre_fenetre "Grille depart")
attendre_taille "$grille" "459x584"   # 15 × 10 à 96 points par pouce
avant=$(sombres_stables "$grille" 85 40 31 60)
capturer 1-document-ouvert

# Le fichier change sur le disque ; on passe dans une autre fenêtre puis on revient.
document I > "$dossier/depart.qdo"
QT_QPA_PLATFORM=xcb "$quadri" &
pids+=($!)
autre=$(attendre_fenetre "Grille")
xdotool windowmove --sync "$autre" 700 500   # à l'écart, pour ne pas cacher la grille
xdotool windowactivate --sync "$autre"
sleep 0.3
xdotool windowactivate --sync "$grille"
sleep 0.5
apres=$(sombres_stables "$grille" 85 40 31 60)
capturer 2-apres-retour
echo "pixels sombres de la première case : $avant à l'ouverture, $apres après le retour dans la fenêtre"
[ "$apres" -eq "$avant" ] || { echo "le document a été rouvert au retour dans la fenêtre" >&2; exit 1; }
[ -z "$(xdotool search --name 'Grille non sauvegardée' 2>/dev/null)" ] || { echo "question inattendue" >&2; exit 1; }
[ -n "$(xdotool search --name '^Grille depart$')" ] || { echo "la légende a changé" >&2; exit 1; }
