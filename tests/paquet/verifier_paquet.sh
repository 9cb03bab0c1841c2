#!/usr/bin/env bash
# Construit le paquet Debian depuis un dossier de construction et vérifie ce qu'il annonce et ce qu'il contient.
# Appel : verifier_paquet.sh DOSSIER_DE_CONSTRUCTION
set -euo pipefail
construction="$1"
sortie=$(mktemp -d)
trap 'rm -rf "$sortie"' EXIT

(cd "$construction" && cpack -G DEB -B "$sortie" >/dev/null)
paquet=$(ls "$sortie"/quadri_*.deb)
infos=$(dpkg-deb --info "$paquet")
contenu=$(dpkg-deb --contents "$paquet")
version=$(dpkg-deb --field "$paquet" Version)

manque=0
attendre() { # où chercher, ce qui doit y être
    if ! grep -qF -- "$2" <<<"$1"; then
        echo "absent du paquet : $2" >&2
        manque=1
    fi
}
echouer() {
    echo "$1" >&2
    manque=1
}

# Les bibliothèques liées, calculées par dpkg-shlibdeps (d'où les versions), puis celles chargées à l'exécution.
depend=$(dpkg-deb --field "$paquet" Depends)
for calculee in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6 libgcc-s1; do
    [[ ", $depend," == *", $calculee (>= "[0-9]* ]] || echouer "Depends sans $calculee (>= …) : $depend"
done
[[ ", $depend," == *", libqt6core6 (>= 6."* ]] || echouer "Depends sans libqt6core6 (>= 6.x) : $depend"
for dependance in qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 wfrench; do
    [[ ", $depend," == *", $dependance,"* ]] || echouer "Depends sans $dependance : $depend"
done
attendre "$infos" "postinst"
attendre "$infos" "postrm"
attendre "$infos" "Section: text"
attendre "$infos" "Priority: optional"

icones=()
for taille in 16 24 32 48 64 128 256; do
    for icone in quadri vocabulon; do
        icones+=("./usr/share/icons/hicolor/${taille}x${taille}/apps/$icone.png")
    done
done
for fichier in ./usr/bin/quadri ./usr/bin/vocabulon ./usr/bin/lexique ./usr/lib/quadri/lexique-par-defaut \
    ./usr/lib/quadri/lexique-complet ./usr/lib/quadri/lexique-exporter \
    ./usr/share/applications/quadri.desktop ./usr/share/applications/vocabulon.desktop \
    ./usr/share/metainfo/fr.quadri_mots_croises.quadri.metainfo.xml \
    ./usr/share/metainfo/fr.quadri_mots_croises.vocabulon.metainfo.xml \
    ./usr/share/mime/packages/quadri-grille.xml \
    ./usr/share/icons/hicolor/scalable/apps/quadri.svg ./usr/share/icons/hicolor/scalable/apps/vocabulon.svg \
    "${icones[@]}" \
    ./usr/share/man/man1/quadri.1.gz ./usr/share/man/man1/vocabulon.1.gz ./usr/share/man/man1/lexique.1.gz \
    ./usr/share/doc/quadri/copyright ./usr/share/doc/quadri/changelog.gz \
    ./usr/share/bash-completion/completions/lexique; do
    attendre "$contenu" "$fichier"
done

# L'entrée du menu ouvre les grilles, que le type de document annonce.
racine="$sortie/racine"
dpkg-deb -x "$paquet" "$racine"
attendre "$(cat "$racine/usr/share/applications/quadri.desktop")" "MimeType=application/x-quadri-grille;"
attendre "$(cat "$racine/usr/share/applications/quadri.desktop")" "Exec=quadri %f"
attendre "$(cat "$racine/usr/share/mime/packages/quadri-grille.xml")" '<glob pattern="*.qdo"/>'
attendre "$(cat "$racine/usr/share/mime/packages/quadri-grille.xml")" "Grille Quadri"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$racine/usr/share/applications/"*.desktop || echouer "entrées du menu invalides"
fi

# Les icônes PNG ont la taille de leur dossier.
for icone in "${icones[@]}"; do
    chemin="$racine/${icone#./}"
    [ -f "$chemin" ] || continue
    taille=${icone#./usr/share/icons/hicolor/}
    taille=${taille%%/*}
    # Largeur et hauteur sont les octets 16 à 23 de l'en-tête IHDR.
    lue=$(od -An -tu1 -j16 -N8 "$chemin" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [ "$(head -c 8 "$chemin" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || echouer "$icone n'est pas un PNG"
    [ "$lue" = "$taille" ] || echouer "$icone mesure $lue au lieu de $taille"
done

# « lexique » ne lie pas Qt Gui et passe l'exportation au programme installé à côté de lui.
if ldd "$racine/usr/bin/lexique" | grep -q 'libQt6Gui'; then
    echouer "lexique lie Qt Gui"
fi
grille_essai="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/bench/grilles/ouverte5.qdo"
if [ -f "$grille_essai" ]; then
    "$racine/usr/bin/lexique" exporter "$grille_essai" --format ipuz --sortie "$sortie/essai.ipuz" >/dev/null 2>&1 ||
        echouer "lexique exporter ne lance pas le programme installé"
    "$racine/usr/bin/lexique" exporter "$grille_essai" --format pdf --sortie "$sortie/essai.pdf" >/dev/null 2>&1 ||
        echouer "lexique exporter ne fait pas de PDF"
    [ "$(head -c 5 "$sortie/essai.pdf" 2>/dev/null)" = "%PDF-" ] || echouer "l'export PDF installé n'est pas un PDF"
fi

# Pages de manuel et changelog : compressés, lisibles, le changelog à la version du paquet.
for page in quadri vocabulon lexique; do
    gzip -t "$racine/usr/share/man/man1/$page.1.gz" 2>/dev/null || echouer "page de manuel $page.1.gz illisible"
done
if entete=$(gzip -dc "$racine/usr/share/doc/quadri/changelog.gz" 2>/dev/null | head -n 1); then
    [ "$entete" = "quadri ($version) unstable; urgency=medium" ] ||
        echouer "changelog : première ligne « $entete » au lieu de la version $version"
else
    echouer "changelog.gz illisible"
fi
copyright="$racine/usr/share/doc/quadri/copyright"
if [ -f "$copyright" ]; then
    attendre "$(cat "$copyright")" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    attendre "$(cat "$copyright")" "License: GPL-3+"
    attendre "$(cat "$copyright")" "/usr/share/common-licenses/GPL-3"
fi

# La complétion se charge sans erreur et propose les commandes et les formats.
completion="$racine/usr/share/bash-completion/completions/lexique"
if [ -f "$completion" ]; then
    proposes=$(bash --norc --noprofile -c '
        . "$1" || exit 1
        complete -p lexique >/dev/null || exit 1
        essai() { COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=(); _lexique; echo "${COMPREPLY[*]}"; }
        essai lexique re
        essai lexique exporter grille.qdo --format ""' completion "$completion" 2>&1) ||
        echouer "la complétion de lexique ne se charge pas : $proposes"
    [ "$proposes" = $'revenir remplir\npdf ipuz html' ] || echouer "complétion de lexique inattendue : $proposes"
fi

# Les fiches AppStream.
if command -v appstreamcli >/dev/null 2>&1; then
    if ! verdict=$(appstreamcli validate --no-net "$racine/usr/share/metainfo/"*.metainfo.xml 2>&1); then
        echouer "fiches AppStream refusées : $verdict"
    elif grep -qE '^ *[EW]: ' <<<"$verdict"; then
        echouer "fiches AppStream avec erreurs ou avertissements : $verdict"
    fi
else
    echo "appstreamcli absent : fiches AppStream non vérifiées" >&2
fi

# Le script d'installation garde le groupe et les droits d'un dossier commun existant (un administrateur l'a
# donné à son groupe), et fait à neuf celui qui manque ; essayé dans une racine à part (DPKG_ROOT).
scripts="$sortie/scripts"
dpkg-deb -e "$paquet" "$scripts"
if [ "$(id -u)" -eq 0 ] && getent group users >/dev/null; then
    mise_a_jour="$sortie/mise-a-jour"
    mkdir -p "$mise_a_jour/var/lib/quadri"
    chgrp daemon "$mise_a_jour/var/lib/quadri"
    chmod 2770 "$mise_a_jour/var/lib/quadri"
    DPKG_ROOT="$mise_a_jour" sh "$scripts/postinst" configure 1.0 ||
        echouer "postinst configure a échoué sur un dossier existant"
    [ "$(stat -c '%G %a' "$mise_a_jour/var/lib/quadri")" = "daemon 2770" ] ||
        echouer "postinst a changé le dossier de l'administrateur : $(stat -c '%G %a' "$mise_a_jour/var/lib/quadri")"
    neuve="$sortie/neuve"
    mkdir -p "$neuve/var/lib"
    DPKG_ROOT="$neuve" sh "$scripts/postinst" configure || echouer "postinst configure a échoué sur une machine neuve"
    [ "$(stat -c '%G %a' "$neuve/var/lib/quadri")" = "users 2775" ] ||
        echouer "postinst n'a pas fait le dossier commun : $(stat -c '%G %a' "$neuve/var/lib/quadri" 2>&1)"
fi

# Dans une racine où le paquet est déballé : un /var/lib/quadri que root a fait lien vers le dossier de
# l'administrateur reçoit le lexique par défaut dans ce dossier ; un lien qu'un membre a posé ailleurs dans le
# chemin n'est pas suivi ; la purge d'un dossier commun fait lien laisse le lien et son dossier, et aboutit.
if [ "$(id -u)" -eq 0 ] && getent group users >/dev/null; then
    installe="$sortie/installe"
    dpkg-deb -x "$paquet" "$installe"
    mkdir -p "$installe/usr/share/dict" "$installe/srv/quadri" "$installe/var/lib"
    printf 'chat\nrue\n' >"$installe/usr/share/dict/french"
    chgrp users "$installe/srv/quadri"
    chmod 2775 "$installe/srv/quadri"
    ln -s /srv/quadri "$installe/var/lib/quadri"
    DPKG_ROOT="$installe" sh "$scripts/postinst" configure >/dev/null 2>&1 ||
        echouer "postinst configure a échoué sur un dossier commun fait lien par l'administrateur"
    [ -L "$installe/var/lib/quadri" ] || echouer "postinst a remplacé le lien de l'administrateur"
    [ "$(cat "$installe/srv/quadri/MotsCroisés.txt" 2>&1)" = "$(printf '4\tCHAT\r\n3\tRUE\r')" ] ||
        echouer "postinst n'a pas mis le lexique par défaut dans le dossier de l'administrateur"
    DPKG_ROOT="$installe" sh "$scripts/postrm" purge 2>/dev/null ||
        echouer "postrm purge a échoué sur un dossier commun fait lien"
    [ -L "$installe/var/lib/quadri" ] && [ -f "$installe/srv/quadri/MotsCroisés.txt" ] ||
        echouer "postrm purge a ôté le lien de l'administrateur ou ce qu'il désigne"
    rm -f "$installe/srv/quadri/MotsCroisés.txt"
    DPKG_ROOT="$installe" sh "$scripts/postrm" purge 2>/dev/null ||
        echouer "postrm purge a échoué sur un dossier commun vide fait lien"
    [ -L "$installe/var/lib/quadri" ] && [ -d "$installe/srv/quadri" ] ||
        echouer "postrm purge a suivi le lien de l'administrateur"
    # Un membre (uid 64044) a fait du dossier commun un lien vers un dossier à lui : rien n'y est écrit.
    rm "$installe/var/lib/quadri"
    install -d -o 64044 -g 64044 "$installe/home/membre/piege"
    ln -s /home/membre/piege "$installe/var/lib/quadri"
    chown -h 64044:64044 "$installe/var/lib/quadri"
    DPKG_ROOT="$installe" sh "$scripts/postinst" configure >/dev/null 2>&1 ||
        echouer "postinst configure a échoué sur un lien posé par un membre"
    [ -z "$(ls -A "$installe/home/membre/piege")" ] ||
        echouer "postinst a écrit à travers le lien d'un membre : $(ls -A "$installe/home/membre/piege")"
    rm "$installe/var/lib/quadri"
    mkdir "$installe/var/lib/quadri"
    DPKG_ROOT="$installe" sh "$scripts/postrm" purge || echouer "postrm purge a échoué sur un dossier vide"
    [ ! -e "$installe/var/lib/quadri" ] || echouer "postrm purge n'a pas ôté le dossier commun vide"
fi

# Lintian : aucune erreur, aucun avertissement (les remarques I: et P: ne comptent pas).
if command -v lintian >/dev/null 2>&1; then
    if ! rapport=$(lintian --fail-on none "$paquet" 2>&1); then
        echouer "lintian n'a pas pu lire le paquet : $rapport"
    elif grep -E '^[EW]: ' <<<"$rapport" >&2; then
        echouer "lintian refuse le paquet"
    fi
else
    echo "lintian absent : paquet non passé à lintian" >&2
fi

[ "$manque" -eq 0 ] && echo "paquet $(basename "$paquet") : dépendances, programmes, entrées, fiches, type, icônes," \
    "pages de manuel, documentation et complétion en règle"
exit "$manque"
