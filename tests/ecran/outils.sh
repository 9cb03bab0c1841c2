# Outils communs aux essais sous un vrai serveur X (à sourcer).

# Sous charge, le gestionnaire de fenêtres ne répond pas toujours à temps à une demande d'activation (xdotool
# croit alors qu'il ne sait pas activer) : la demande se refait. Une chaîne qui suit l'activation (« key … »)
# ne part qu'une fois la fenêtre active, elle ne se double donc pas.
xdotool() {
    if [ "${1:-}" = windowactivate ]; then
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            command xdotool "$@" 2>/dev/null && return 0
            sleep 0.3
        done
        # Toujours refusée : la fenêtre est montée et reçoit le clavier sans passer par le gestionnaire.
        shift
        local cible
        for cible in "$@"; do [[ "$cible" =~ ^[0-9]+$ ]] && break; done
        command xdotool windowraise "$cible" 2>/dev/null || true
        command xdotool windowfocus "$@"
        return
    fi
    command xdotool "$@"
}

# Le cadre que le gestionnaire de fenêtres met autour d'une fenêtre (gauche droite haut bas), une fois qu'il
# l'a posé : sous charge, il y met le temps.
cadre() { # identifiant
    local extents
    # Une machine chargée (toute la suite d'essais à la fois) fait attendre le gestionnaire de fenêtres.
    for _ in $(seq 1 300); do
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null || true)
        [[ "$extents" == *=* ]] && { sed 's/.*= //; s/,//g' <<<"$extents"; return 0; }
        sleep 0.1
    done
    echo "le gestionnaire de fenêtres n'a pas posé de cadre autour de $1" >&2
    return 1
}

attendre_fenetre() { # nom exact -> identifiant
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "fenêtre « $1 » introuvable" >&2
    return 1
}

taille() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }

attendre_taille() { # identifiant taille
    for _ in $(seq 1 50); do
        [ "$(taille "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    echo "taille de la fenêtre : $(taille "$1"), attendu $2" >&2
    return 1
}

# Nombre de pixels sombres dans un rectangle de la fenêtre (x y largeur hauteur).
sombres() {
    import -window "$1" png:- | convert - -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray \
        -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

# Les pixels sombres d'une zone une fois la fenêtre peinte : deux relevés de suite égaux, la zone pas toute
# noire (une fenêtre tout juste montrée, pas encore peinte, l'est sur une machine chargée).
sombres_stables() { # identifiant x y largeur hauteur
    local avant=-1 maintenant
    for _ in $(seq 1 40); do
        maintenant=$(sombres "$@")
        if [ "$maintenant" -eq "$avant" ] && [ "$maintenant" -lt $(( $4 * $5 )) ]; then
            echo "$maintenant"
            return 0
        fi
        avant=$maintenant
        sleep 0.25
    done
    echo "$maintenant"
}

capturer() { [ -n "$captures" ] && import -window root "$captures/$1.png" || true; }


# « Fichier › Nouveau » puis « Ok » : une grille de 20 × 20 (769 × 739 à 96 points par pouce).
nouvelle_grille() { # identifiant de la fenêtre « Grille »
    xdotool mousemove --window "$1" 28 8 click 1      # menu "Fichier"
    sleep 0.5
    xdotool mousemove --window "$1" 55 29 click 1     # "Nouveau"
    local preferences
    preferences=$(attendre_fenetre "Préférences")
    xdotool mousemove --window "$preferences" 110 165 click 1   # "Ok"
    attendre_taille "$1" "769x739"
}

# quadri sur un document, sa fenêtre « Grille NOM » attendue puis activée : pose pid et grille (son
# identifiant). DOCUMENT
lancer_sur() {
    QT_QPA_PLATFORM=xcb "$quadri" "$1" &
    pid=$!
    grille=$(attendre_fenetre "Grille $(basename "$1" .qdo)")
    xdotool windowactivate --sync "$grille"
    sleep 0.5
}

# Après « Remplir la grille… » ou « Remplir la zone… » : Entrée sur la boîte du délai (« Remplir » est le
# bouton par défaut) tant qu'elle est là, car un programme lent peut ne pas l'avoir prête à la première
# touche ; puis la recherche, qui se ferme d'elle-même ; puis Ctrl+S jusqu'à ce que le document change.
# Écrit les cases enregistrées (la 10e ligne du document). TITRE_DE_LA_BOITE DOCUMENT CASES_AVANT
attendre_remplissage() {
    local boite remplie="" ligne
    for _ in $(seq 1 60); do
        if boite=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$boite" ]; then
            xdotool windowfocus --sync "$boite" key Return 2>/dev/null || true
            sleep 1
            continue
        fi
        sleep 0.3
        xdotool search --onlyvisible --name "^Remplissage en cours$" >/dev/null 2>&1 && continue
        xdotool key ctrl+s
        sleep 0.3
        ligne=$(sed -n 10p "$2" | tr -d '\r')
        remplie=$ligne
        [ "$remplie" != "$3" ] && break
    done
    printf '%s' "$remplie"
}

# Ctrl+S dans la fenêtre de grille jusqu'à ce que le document porte ces cases (sa 10e ligne) ; sinon l'essai
# échoue en disant ce qu'il porte. IDENTIFIANT DOCUMENT CASES
attendre_enregistre() {
    local vu=""
    for _ in $(seq 1 20); do
        xdotool windowfocus --sync "$1" key ctrl+s
        sleep 0.3
        vu=$(sed -n 10p "$2" | tr -d '\r')
        [ "$vu" = "$3" ] && return 0
    done
    echo "la grille enregistrée est « $vu », attendu « $3 »" >&2
    exit 1
}

# Un dossier à l'essai, effacé à la fin avec le quadri lancé (pid) : pose « dossier » et « pid ».
dossier_d_essai() {
    dossier=$(mktemp -d)
    pid=
    trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$dossier"' EXIT
}

# Un document de grille sur la sortie : LIGNES COLONNES [CASES] (séparées par des virgules, vides par défaut),
# lignes en chiffres romains, colonnes en chiffres arabes ; des définitions peuvent suivre.
document_grille() {
    local lignes=$1 colonnes=$2 cases=${3:-}
    if [ -z "$cases" ]; then
        cases=' '
        for _ in $(seq 2 $((lignes * colonnes))); do cases+=', '; done
    fi
    printf 'NbLigs=%s\r\nNbCols=%s\r\nNomPolice=Arial\r\nTaillePolice=22\r\nTCas=30\r\n' "$lignes" "$colonnes"
    printf 'tempMG=80\r\ntempMH=40\r\nChifLigs=2\r\nChifCols=1\r\n%s\r\n' "$cases"
}
