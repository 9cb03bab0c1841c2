#!/usr/bin/env bash
# Sous un vrai serveur X :
# 1. des lettres tapées dans une grille, puis quadri tué (kill -9) sans avoir rien enregistré ; le lancement
#    suivant propose « Récupération », Entrée (« Récupérer ») rend la grille avec ses lettres et son document,
#    Ctrl+S l'y enregistre, et la fermeture ne laisse aucune grille de secours ;
# 2. (root) le dossier des grilles de secours sur un disque plein : après « Récupérer », la grille de secours
#    est toujours là, et après un second kill -9 le lancement suivant la propose encore ;
# 3. un document d'un mégaoctet moins un octet, modifié puis tué : il est rendu entier.
# Appel : secours_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
pid=""
monte=""
trap 'kill -9 $pid 2>/dev/null || true; [ -n "$monte" ] && umount -l "$monte"; rm -rf "$dossier"' EXIT
echouer() { echo "$1" >&2; exit 1; }
tuer() {
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}
# Quadri lancé sur ses arguments : il propose la grille laissée, Entrée la récupère.
recuperer() { # titre de la grille récupérée, arguments de quadri…
    local titre=$1
    shift
    QT_QPA_PLATFORM=xcb "$quadri" "$@" &
    pid=$!
    question=$(attendre_fenetre "Récupération") || echouer "la grille laissée n'est pas proposée"
    xdotool windowactivate --sync "$question" key Return
    grille=$(attendre_fenetre "$titre")
}
fermer() {
    xdotool windowactivate --sync "$grille" key ctrl+q
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && echouer "quadri ne s'est pas fermé (une question inattendue ?)"
    pid=""
    if ls "$XDG_STATE_HOME"/quadri/secours-*.qdo >/dev/null 2>&1; then
        echouer "une grille de secours reste après une fermeture normale"
    fi
}
export XDG_STATE_HOME="$dossier/etat"
export QUADRI_INTERVALLE_SECOURS_MS=1000 # une seconde au lieu de trente
document_grille 4 5 > "$dossier/depart.qdo"
cp "$dossier/depart.qdo" "$dossier/avant.qdo"

lancer_sur "$dossier/depart.qdo"
xdotool type --delay 80 "abc"
sleep 2.5
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
cmp -s "$dossier/depart.qdo" "$dossier/avant.qdo" || { echo "le document a changé sans Ctrl+S" >&2; exit 1; }
ls "$XDG_STATE_HOME"/quadri/secours-*.qdo >/dev/null || { echo "aucune grille de secours après 2,5 s" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$quadri" &
pid=$!
question=$(attendre_fenetre "Récupération")
capturer 1-recuperation
xdotool windowactivate --sync "$question" key Return
grille=$(attendre_fenetre "Grille depart")
sleep 0.5
capturer 2-grille-recuperee
xdotool windowactivate --sync "$grille" key ctrl+s
sleep 0.8
head -c 400 "$dossier/depart.qdo" | tail -n 1
grep -q $'^A,B,C, , ' "$dossier/depart.qdo" || { echo "la grille récupérée n'a pas ses lettres" >&2; exit 1; }
xdotool windowactivate --sync "$grille" key ctrl+q
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { echo "quadri ne s'est pas fermé (une question inattendue ?)" >&2; exit 1; }
pid=""
if ls "$XDG_STATE_HOME"/quadri/secours-*.qdo >/dev/null 2>&1; then
    echo "une grille de secours reste après une fermeture normale" >&2
    exit 1
fi
echo "1. grille récupérée après kill -9, enregistrée, et plus de grille de secours"

# 2. Le dossier des grilles de secours sur un disque plein.
if [ "$(id -u)" = 0 ]; then
    export XDG_STATE_HOME="$dossier/etat-plein"
    mkdir -p "$XDG_STATE_HOME/quadri"
    mount -t tmpfs -o size=256k tmpfs "$XDG_STATE_HOME/quadri"
    monte="$XDG_STATE_HOME/quadri"
    document_grille 4 5 > "$dossier/plein.qdo"
    lancer_sur "$dossier/plein.qdo"
    xdotool type --delay 80 "abc"
    sleep 2.5
    tuer
    cat /dev/zero > "$monte/plein" 2>/dev/null || true
    [ "$(df --output=avail "$monte" | tail -n 1 | tr -d ' ')" = 0 ] || echouer "le disque n'est pas plein"
    laissee=$(ls "$monte"/secours-*.qdo) || echouer "aucune grille de secours avant le disque plein"
    cp "$laissee" "$dossier/laissee-avant"
    # Le dossier plein est dit au lancement, puis la grille proposée.
    QT_QPA_PLATFORM=xcb "$quadri" &
    pid=$!
    boite=$(attendre_fenetre "Erreur") || echouer "le dossier plein n'est pas dit au lancement"
    capturer 3-dossier-plein
    xdotool windowactivate --sync "$boite" key Return
    question=$(attendre_fenetre "Récupération") || echouer "la grille laissée sur le disque plein n'est pas proposée"
    xdotool windowactivate --sync "$question" key Return
    grille=$(attendre_fenetre "Grille plein")
    xdotool windowactivate --sync "$grille"
    sleep 0.3
    xdotool type --delay 80 "d"
    sleep 2.5
    capturer 4-recuperee-disque-plein
    xdotool search --onlyvisible --name "^Erreur\$" >/dev/null 2>&1 && echouer "l'échec d'écriture est dit une seconde fois"
    [ "$(ls "$monte"/secours-*.qdo)" = "$laissee" ] || echouer "la grille de secours a changé : $(ls "$monte")"
    cmp -s "$laissee" "$dossier/laissee-avant" || echouer "la grille de secours a été touchée"
    tuer
    boite_puis_recuperer() {
        QT_QPA_PLATFORM=xcb "$quadri" &
        pid=$!
        boite=$(attendre_fenetre "Erreur") || echouer "le dossier plein n'est pas dit au second lancement"
        xdotool windowactivate --sync "$boite" key Return
        question=$(attendre_fenetre "Récupération") || echouer "après le second kill -9, la grille est perdue"
        xdotool windowactivate --sync "$question" key Return
        grille=$(attendre_fenetre "Grille plein")
    }
    boite_puis_recuperer
    xdotool windowactivate --sync "$grille" key ctrl+s
    sleep 0.8
    grep -q $'^A,B,C, , ' "$dossier/plein.qdo" || echouer "la grille récupérée deux fois n'a pas ses lettres"
    fermer
    umount -l "$monte"
    monte=""
    echo "2. disque plein : la grille de secours reste après « Récupérer », et un second kill -9 ne la perd pas"
else
    echo "2. disque plein : non essayé (monter un disque en mémoire demande d'être root)"
fi

# 3. Un document d'un mégaoctet moins un octet (le titre le remplit), modifié puis tué.
export XDG_STATE_HOME="$dossier/etat-gros"
gros() { # cases
    document_grille 4 5 "$1"
    local debut=$(( 10#$(document_grille 4 5 "$1" | wc -c) ))
    printf 'Titre=%s\r\n' "$(head -c $(( 1048575 - debut - 8 )) /dev/zero | tr '\0' m)"
}
reste=' , , , , , , , , , , , , , , , , '
gros " , , ,$reste" > "$dossier/gros.qdo"
gros "A,B,C,$reste" > "$dossier/gros-attendu.qdo"
[ "$(wc -c < "$dossier/gros.qdo")" = 1048575 ] || echouer "le document ne fait pas 1 048 575 octets"
lancer_sur "$dossier/gros.qdo"
xdotool type --delay 80 "abc"
sleep 2.5
tuer
recuperer "Grille gros"
xdotool windowactivate --sync "$grille" key ctrl+s
sleep 1
cmp -s "$dossier/gros.qdo" "$dossier/gros-attendu.qdo" || echouer "le document d'un mégaoctet n'est pas rendu entier"
fermer
echo "3. document d'un mégaoctet moins un octet : rendu entier après kill -9"
