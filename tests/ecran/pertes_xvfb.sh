#!/usr/bin/env bash
# Sous un vrai serveur X, les chemins qui perdaient une grille, par les vraies boîtes :
# 1. une grille importée, une lettre, Ctrl+Z, Ctrl+Q : quadri demande avant de quitter ;
# 2. Ctrl+S pendant qu'on écrit une définition : elle est enregistrée, l'écriture continue et les touches
#    suivantes vont à la définition, jamais aux cases ;
# 3. Enregistrer sous le nom d'un autre document : quadri demande, « Non » (par défaut) rouvre la boîte, et le
#    document reste octet pour octet.
# Appel : pertes_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
lexique="$(dirname "$quadri")/lexique"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

dossier=$(mktemp -d)
pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$dossier"' EXIT
document() { document_grille 4 5 "$1"; } # les cases de la ligne de cases
vide=' , , , , , , , , , , , , , , , , , , , '
echouer() { echo "$1" >&2; exit 1; }
lancer() {
    QT_QPA_PLATFORM=xcb "$quadri" "$@" &
    pid=$!
}
# Tué, quadri laisse sa grille de secours : le lancement suivant part sans elle.
export XDG_STATE_HOME="$dossier/etat"
arreter() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
    rm -rf "$XDG_STATE_HOME"
}
# La fenêtre visible de ce titre qui n'est pas « sauf » (une boîte de même titre que la précédente).
attendre_autre() { # titre, identifiant à écarter
    for _ in $(seq 1 100); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [ "$id" != "$2" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    echo "fenêtre « $1 » introuvable" >&2
    return 1
}
attendre_disparition() { # identifiant
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    echo "la fenêtre $1 ne se ferme pas" >&2
    return 1
}

# 1. Importer, une lettre, Annuler, Quitter.
document "A,B,.,C,D, , , , , , , , , , , , , , , " > "$dossier/source.qdo"
"$lexique" exporter "$dossier/source.qdo" --format ipuz --sortie "$dossier/importee.ipuz" >/dev/null
lancer
grille=$(attendre_fenetre "Grille")
xdotool windowactivate --sync "$grille"
sleep 0.3
# Fichier › Importer un fichier ipuz… : l'avant-dernière commande du menu (Haut depuis la première revient
# à la dernière).
xdotool key alt+f
sleep 0.4
xdotool key --delay 80 Up Up Return
boite=$(attendre_fenetre "Importer un fichier ipuz")
sleep 0.3
xdotool type --delay 20 "$dossier/importee.ipuz"
xdotool key Return
attendre_disparition "$boite"
# La grille importée n'est encore dans aucun document : la légende n'en nomme aucun.
grille=$(attendre_fenetre "Grille")
xdotool windowactivate --sync "$grille"
sleep 0.3
xdotool key --delay 100 x ctrl+z ctrl+q
question=$(attendre_fenetre "Grille non sauvegardée") || echouer "quadri a quitté sans demander : la grille importée était perdue"
capturer 1-import-annule-quitter
xdotool windowactivate --sync "$question" key Escape
sleep 0.5
kill -0 "$pid" 2>/dev/null || echouer "quadri s'est fermé malgré « Annuler »"
arreter
echo "1. grille importée, lettre, Ctrl+Z, Ctrl+Q : la question est posée"

# 2. Ctrl+S pendant l'écriture d'une définition.
document "$vide" > "$dossier/defs.qdo"
lancer "$dossier/defs.qdo"
grille=$(attendre_fenetre "Grille defs")
xdotool windowactivate --sync "$grille"
sleep 0.3
xdotool key ctrl+shift+h
sleep 0.4
xdotool type --delay 60 "abc"
xdotool key ctrl+s
sleep 0.6
grep -q $'^DefH1=abc\r$' "$dossier/defs.qdo" || echouer "Ctrl+S n'a pas enregistré la définition en cours"
xdotool type --delay 60 "XYZ"
xdotool key Return
sleep 0.2
xdotool key ctrl+s
sleep 0.6
capturer 2-definition-apres-ctrl-s
tail -n 2 "$dossier/defs.qdo"
grep -q $'^DefH1=abcXYZ\r$' "$dossier/defs.qdo" || echouer "les touches après Ctrl+S ne sont pas allées à la définition"
grep -q "^$vide"$'\r$' "$dossier/defs.qdo" || echouer "les touches après Ctrl+S ont écrit dans les cases"
arreter
echo "2. Ctrl+S pendant une définition : enregistrée, l'écriture continue, les cases intactes"

# 3. Enregistrer sous le nom d'un autre document.
document "$vide" > "$dossier/a.qdo"
document "M,O,T, , , , , , , , , , , , , , , , , " > "$dossier/autre.qdo"
cp "$dossier/autre.qdo" "$dossier/autre-avant.qdo"
lancer "$dossier/a.qdo"
grille=$(attendre_fenetre "Grille a")
xdotool windowactivate --sync "$grille"
sleep 0.3
xdotool key z ctrl+shift+s
boite=$(attendre_fenetre "Enregistrer sous")
sleep 0.3
xdotool type --delay 20 "$dossier/autre.qdo"
xdotool key Return
attendre_disparition "$boite"
question=$(attendre_autre "Enregistrer sous" "$boite") || echouer "aucune question avant de remplacer « autre.qdo »"
capturer 3-remplacer
xdotool windowactivate --sync "$question" key Return # « Non », le bouton par défaut
attendre_disparition "$question"
rouverte=$(attendre_autre "Enregistrer sous" "$question") || echouer "« Non » n'a pas rouvert la boîte"
xdotool windowactivate --sync "$rouverte" key Escape
sleep 0.5
cmp -s "$dossier/autre.qdo" "$dossier/autre-avant.qdo" || echouer "« autre.qdo » a changé malgré « Non »"
grep -q "^$vide"$'\r$' "$dossier/a.qdo" || echouer "« a.qdo » a changé sans être enregistré"
arreter
echo "3. Enregistrer sous un document existant : la question est posée, « Non » le laisse intact"
