#!/usr/bin/env bash
# Rejoue la mise en route du README sur une Debian 12 neuve : un arbre debootstrap minimal (git et
# ca-certificates seuls en plus), le projet cloné dedans, puis la commande du README en root, sans rien des
# paquets, de la langue ni des polices de cette machine.
#
# Appel (en root) : machine-neuve.sh [tests|lancer] [COMMIT]
#   tests  (par défaut) : bash scripts/tester.sh ; la ligne de résumé de CTest s'écrit en dernier ;
#   lancer : bash scripts/lancer.sh sous un Xvfb de cette machine ; vérifie que la fenêtre « Grille » paraît,
#            qu'une grille se crée et que l'aide du lexique s'ouvre, et en garde une capture d'écran
#            (QUADRI_CAPTURE, par défaut /var/tmp/quadri-machine-neuve.png).
# COMMIT : HEAD par défaut (ce qui n'est pas validé n'est pas essayé).
# QUADRI_MACHINE_NEUVE : le dossier de travail (par défaut dans /var/tmp) ; QUADRI_GARDER_ARBRE=1 l'y laisse.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-tests}"
commit="${2:-HEAD}"
case "$mode" in
    tests | lancer) ;;
    *) echo "usage : machine-neuve.sh [tests|lancer] [COMMIT]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
    echo "machine-neuve.sh doit tourner en root (debootstrap, chroot et montages)" >&2
    exit 2
fi
sha=$(git -C "$racine" rev-parse --verify "$commit^{commit}")
debut=$(date +%s)

# Les outils de cette machine qui font l'arbre et, pour « lancer », le regardent de l'extérieur.
outils=(debootstrap)
[ "$mode" = lancer ] && outils+=(xvfb xdotool x11-utils openbox imagemagick)
manquants=()
for p in "${outils[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${manquants[@]}"
fi

# Le miroir Debian que nomment les sources d'apt de cette machine (format deb822 ou lignes « deb »).
miroir_debian() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function fin() {
                if (types ~ /(^|[ \t])deb([ \t]|$)/ && (" " suites " ") ~ /[ \t]bookworm[ \t]/ && uris != "") {
                    split(uris, u, /[ \t]+/); print u[1]; exit
                }
                types = ""; suites = ""; uris = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { fin(); next }
            { champ = tolower($1); valeur = $0; sub(/^[^:]*:[ \t]*/, "", valeur) }
            champ == "types:" { types = valeur }
            champ == "suites:" { suites = valeur }
            champ == "uris:" { uris = valeur }
            END { fin() }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" {
                 i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                 if ($(i + 1) == "bookworm") { print $i; exit }
             }' "$f"
    done
}
miroir=$(miroir_debian | head -n 1)
if [ -z "$miroir" ]; then
    echo "aucune source « deb … bookworm » dans /etc/apt : pas de miroir Debian pour l'arbre neuf" >&2
    exit 2
fi

travail=$(realpath "$(mktemp -d "${QUADRI_MACHINE_NEUVE:-/var/tmp}/quadri-neuve.XXXXXX")")
arbre="$travail/arbre"
journal="$travail/journal.txt"
montes=()
xvfb=""
resume="" # la ligne de résumé de CTest, écrite en tout dernier

# Tout ce qui tourne encore dans l'arbre, puis les montages à rebours ; l'arbre n'est ôté que s'il ne porte
# plus aucun montage (sinon rm suivrait /dev de la machine).
nettoyer() {
    local statut=$? p i
    set +e
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$arbre" ] && kill -KILL "${p#/proc/}" 2>/dev/null
    done
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    sleep 0.5
    for ((i = ${#montes[@]} - 1; i >= 0; i--)); do
        umount "${montes[i]}" 2>/dev/null || umount -l "${montes[i]}"
    done
    if findmnt -rn -o TARGET | grep -q "^$arbre"; then
        echo "des montages restent sous $arbre : l'arbre est laissé en place" >&2
    elif [ "${QUADRI_GARDER_ARBRE:-0}" = 1 ]; then
        echo "arbre gardé : $arbre"
    else
        rm -rf --one-file-system "$travail"
    fi
    [ -n "$resume" ] && echo "$resume"
    exit "$statut"
}
trap nettoyer EXIT
trap 'exit 130' INT TERM

monter() { # DESTINATION, puis les arguments de mount
    local destination="$arbre/$1"
    shift
    mkdir -p "$destination"
    mount "$@" "$destination"
    montes+=("$destination")
}

echo "machine neuve : debootstrap --variant=minbase bookworm depuis $miroir"
debootstrap --variant=minbase --include=git,ca-certificates bookworm "$arbre" "$miroir" >"$travail/debootstrap.txt" 2>&1 ||
    { tail -n 20 "$travail/debootstrap.txt" >&2; exit 1; }
echo "machine neuve : clone de $sha"
git clone --quiet --no-hardlinks "$racine" "$arbre/root/quadri"
git -C "$arbre/root/quadri" -c advice.detachedHead=false checkout --quiet --detach "$sha"

monter proc -t proc proc
monter sys -t sysfs sysfs
monter dev --bind /dev
monter dev/pts --bind /dev/pts
monter dev/shm -t tmpfs -o mode=1777 tmpfs
monter tmp -t tmpfs -o mode=1777 tmpfs

# Dans l'arbre : l'environnement d'une connexion root neuve, langue POSIX comprise.
dans_l_arbre() { # COMMANDE [VARIABLE=VALEUR…]
    local commande="$1"
    shift
    env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
        chroot "$arbre" /bin/bash -c "cd /root/quadri && $commande"
}

if [ "$mode" = tests ]; then
    echo "machine neuve : bash scripts/tester.sh"
    statut=0
    dans_l_arbre "bash scripts/tester.sh" 2>&1 | tee "$journal" || statut=$?
    resume=$(grep -E '^[0-9]+% tests passed' "$journal" | tail -n 1 || true)
    [ -n "$resume" ] || resume="aucun résumé de CTest : les tests n'ont pas tourné"
    echo "machine neuve : $(($(date +%s) - debut)) s en tout, sortie $statut"
    exit "$statut"
fi

# lancer : le serveur X et son gestionnaire de fenêtres sont ceux de cette machine ; le programme, de l'arbre,
# les joint par la socket abstraite du serveur.
export LC_ALL=C.UTF-8
ecran=:$((90 + RANDOM % 400))
Xvfb "$ecran" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >"$travail/xvfb.txt" 2>&1 &
xvfb=$!
export DISPLAY="$ecran"
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &

echo "machine neuve : bash scripts/lancer.sh sur l'écran $ecran"
dans_l_arbre "bash scripts/lancer.sh" DISPLAY="$ecran" >"$journal" 2>&1 &
lancement=$!

attendre_fenetre() { # TITRE, SECONDES
    local fin=$(($(date +%s) + $2))
    while [ "$(date +%s)" -lt "$fin" ]; do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 && return 0
        kill -0 "$lancement" 2>/dev/null || return 1
        sleep 1
    done
    return 1
}
# Une fenêtre qui vient de paraître n'a pas toujours déjà le clavier : la touche est redonnée jusqu'à ce que
# la fenêtre attendue paraisse.
touche_puis_fenetre() { # FENÊTRE, TOUCHE, TITRE ATTENDU
    local essai
    for essai in $(seq 1 10); do
        xdotool windowactivate --sync "$1" key "$2" 2>/dev/null
        attendre_fenetre "$3" 3 && return 0
    done
    return 1
}
echouer() {
    echo "machine neuve : $1" >&2
    tail -n 30 "$journal" >&2
    exit 1
}

grille=$(attendre_fenetre '^Grille$' 1800) || echouer "la fenêtre « Grille » n'a pas paru"
echo "machine neuve : la fenêtre « Grille » a paru après $(($(date +%s) - debut)) s"
# Sous la langue POSIX, Qt donne à WM_NAME, que lit xdotool, les octets UTF-8 du titre : pas d'accent au motif.
preferences=$(touche_puis_fenetre "$grille" ctrl+n '^Pr.+f.+rences$') ||
    echouer "Fichier › Nouveau n'a pas ouvert « Préférences »"
xdotool windowactivate --sync "$preferences" key Return
for _ in $(seq 1 20); do
    xdotool search --onlyvisible --name '^Pr.+f.+rences$' >/dev/null 2>&1 || break
    sleep 0.5
done
aide=$(touche_puis_fenetre "$grille" Insert '^Aide Lexique$') || echouer "Inser n'a pas ouvert « Aide Lexique »"
sleep 1
capture="${QUADRI_CAPTURE:-/var/tmp/quadri-machine-neuve.png}"
import -window root "$capture"
xdotool windowactivate --sync "$aide" key Escape
echo "machine neuve : grille créée et « Aide Lexique » ouverte ($capture) en $(($(date +%s) - debut)) s"
