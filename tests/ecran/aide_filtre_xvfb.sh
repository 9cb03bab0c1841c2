#!/usr/bin/env bash
# Sous un vrai serveur X : Inser ouvre « Aide Lexique » ; Ctrl+F, quelques lettres, ↓ entre dans la liste et
# Entrée y écrit le premier mot gardé ; puis, de nouveau, des lettres qui ne laissent qu'un mot, et Entrée
# depuis le filtre l'écrit.
# Appel : aide_filtre_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier_d_essai
printf '3\tCAP\r\n3\tCAR\r\n3\tCOL\r\n3\tCRU\r\n' > "$dossier/MotsCroisés.txt"
document_grille 2 3 > "$dossier/trois.qdo"
export QUADRI_DOSSIER_COMMUN="$dossier/"
lancer_sur "$dossier/trois.qdo"

# Une aide à la fois, et le clavier à elle avant la moindre lettre.
aide_ouverte() {
    xdotool windowfocus --sync "$grille"
    xdotool key Insert
    local aide
    aide=$(attendre_fenetre "Aide Lexique")
    xdotool windowactivate --sync "$aide"
    sleep 0.5
    xdotool key ctrl+f
    sleep 0.2
}

aide_ouverte
xdotool type --delay 80 "a"
sleep 0.3
capturer 1-filtre
xdotool key Down
sleep 0.2
xdotool key Return
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Aide Lexique$' 2>/dev/null)" ] ||
    { echo "Entrée sur le mot de la liste ne ferme pas « Aide Lexique »" >&2; exit 1; }
attendre_enregistre "$grille" "$dossier/trois.qdo" "C,A,P, , , "

# La ligne 2 : « ol » ne laisse que COL, qu'Entrée écrit depuis le filtre.
xdotool windowfocus --sync "$grille" key Tab
sleep 0.2
aide_ouverte
xdotool type --delay 80 "ol"
sleep 0.3
xdotool key Return
sleep 0.5
capturer 2-ecrit
attendre_enregistre "$grille" "$dossier/trois.qdo" "C,A,P,C,O,L"
echo "filtre ↓ Entrée : CAP ; filtre à un mot, Entrée : COL"
