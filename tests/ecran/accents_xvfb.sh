#!/usr/bin/env bash
# Sous un vrai serveur X, avec un clavier français : « école », « ça » et « cœur » tapés dans la grille
# s'écrivent ECOLE, CA et COEUR (œ en deux cases), puis Ctrl+S les enregistre. Puis ^ e, ¨ i et AltGr+o :
# ni la touche morte ni AltGr n'avancent, E, I, O (ø) et OE (œ) s'écrivent sans case vide.
# Appel : accents_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$dossier"' EXIT
document_grille 1 15 > "$dossier/accents.qdo"

# Le clavier français : é, ç et à ont leur touche ; œ, qui n'en a pas, est donné par son nom de touche.
setxkbmap fr
lancer_sur "$dossier/accents.qdo"
xdotool type --delay 100 "école"
xdotool key --delay 100 Delete
xdotool type --delay 100 "ça"
xdotool key --delay 100 Delete c oe u r
sleep 0.3
xdotool key ctrl+s
sleep 0.8
capturer 1-accents
ligne=$(sed -n 10p "$dossier/accents.qdo" | tr -d '\r')
echo "cases : $ligne"
[ "$ligne" = "E,C,O,L,E,.,C,A,.,C,O,E,U,R, " ] || { echo "les lettres accentuées ne sont pas écrites comme attendu" >&2; exit 1; }

# Les demi-touches, comme le serveur les donne : ^ puis e (Qt::Key_Dead_Circumflex sans texte, puis « e »),
# ¨ puis i (Maj+^), AltGr+o (Qt::Key_AltGr puis « ø » sur le clavier de base, « œ » sur la disposition
# « oss »). Aucune ne fait avancer la case active : « tête » s'écrit T E T E, sans case vide.
kill $pid
wait $pid 2>/dev/null || true
document_grille 1 15 > "$dossier/demi.qdo"
lancer_sur "$dossier/demi.qdo"
xdotool key --delay 100 t dead_circumflex e t e Delete dead_diaeresis i Delete
xdotool keydown ISO_Level3_Shift key o keyup ISO_Level3_Shift
xdotool key --delay 100 Delete
setxkbmap fr oss
sleep 0.5
xdotool keydown ISO_Level3_Shift key o keyup ISO_Level3_Shift
sleep 0.3
setxkbmap fr
sleep 0.5
xdotool key --delay 100 ctrl+s
sleep 0.8
capturer 2-demi-touches
ligne=$(sed -n 10p "$dossier/demi.qdo" | tr -d '\r')
echo "cases : $ligne"
[ "$ligne" = "T,E,T,E,.,I,.,O,.,O,E, , , , " ] || { echo "une touche morte ou AltGr a déplacé la case active" >&2; exit 1; }
