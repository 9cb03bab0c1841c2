#!/usr/bin/env bash
# Sous un vrai serveur X : Ctrl+Maj+M montre les mots possibles de la zone de la case active ; un clic dans la
# liste lui donne le clavier, Entrée y écrit le premier mot dans la zone et rend le clavier à la grille, où la
# lettre suivante s'écrit ; la grille enregistrée le montre, et le panneau revient au lancement suivant.
# Appel : mots_possibles_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
lexique="$(dirname "$quadri")/lexique"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier_d_essai
printf '3\tAIR\r\n3\tCAR\r\n3\tCOL\r\n3\tCRU\r\n3\tERE\r\n3\tILE\r\n3\tLUE\r\n3\tOUI\r\n3\tRUE\r\n3\tUSE\r\n' \
    > "$dossier/MotsCroisés.txt"
document_grille 3 3 "C, , , , , , , , " > "$dossier/trois.qdo"
export QUADRI_DOSSIER_COMMUN="$dossier/"
# Des réglages à lui : le panneau retenu d'un passage précédent ne serait pas fermé au départ.
export XDG_CONFIG_HOME="$dossier/config"
possibles=$("$lexique" --dossier "$dossier/" possibles "$dossier/trois.qdo" 1 1)

lancer_sur "$dossier/trois.qdo"
# Le raccourci, redonné tant que la fenêtre n'a pas grandi du panneau : sous charge, une touche partie avant
# que la fenêtre ait le clavier se perd.
# La fenêtre d'abord à sa taille, que le gestionnaire de fenêtres peut encore ajuster.
seule=""
while [ "$seule" != "$(taille "$grille")" ]; do seule=$(taille "$grille"); sleep 0.5; done
read -r l h < <(tr x ' ' <<<"$seule")
avec="$((l + 240))x$h"
for _ in 1 2 3; do
    xdotool windowfocus --sync "$grille" key ctrl+shift+m
    attendre_taille "$grille" "$avec" 2>/dev/null && break
done
attendre_taille "$grille" "$avec"
sleep 0.5
read -r l h < <(taille "$grille" | tr x ' ')
capturer 1-panneau
# Sous les lignes de la liste, dans le panneau : la liste prend le clavier, son premier mot reste choisi.
xdotool mousemove --window "$grille" $((l - 120)) $((h - 12)) click 1
sleep 0.3
xdotool key Return
sleep 0.5
xdotool type --delay 80 "s"
sleep 0.3
capturer 2-ecrit
premier=""
for _ in $(seq 1 20); do
    xdotool windowfocus --sync "$grille" key ctrl+s
    sleep 0.3
    premier=$(sed -n 10p "$dossier/trois.qdo" | tr -d '\r' | cut -d, -f1-3 | tr -d ,)
    [ "${premier:0:1}" = S ] && break
done
mot="C${premier:1}"
grep -qx "$mot" <<<"$possibles" ||
    { echo "la zone porte « $premier » : « $mot » n'est pas un mot possible ($possibles)" >&2; exit 1; }

# Au lancement suivant, le panneau est là.
kill $pid; wait $pid 2>/dev/null || true; pid=
lancer_sur "$dossier/trois.qdo"
attendre_taille "$grille" "${l}x${h}"
echo "mots possibles : Entrée écrit « $mot » depuis la liste, S va ensuite à la grille, le panneau est retenu"
