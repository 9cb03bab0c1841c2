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

manque=0
attendre() { # où chercher, ce qui doit y être
    if ! grep -qF -- "$2" <<<"$1"; then
        echo "absent du paquet : $2" >&2
        manque=1
    fi
}
for dependance in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation wfrench; do
    attendre "$infos" "$dependance"
done
attendre "$infos" "postinst"
attendre "$infos" "postrm"
for fichier in ./usr/bin/quadri ./usr/bin/vocabulon ./usr/bin/lexique ./usr/lib/quadri/lexique-par-defaut \
    ./usr/share/applications/quadri.desktop ./usr/share/applications/vocabulon.desktop \
    ./usr/share/mime/packages/quadri-grille.xml \
    ./usr/share/icons/hicolor/scalable/apps/quadri.svg ./usr/share/icons/hicolor/scalable/apps/vocabulon.svg \
    ./usr/share/man/man1/quadri.1 ./usr/share/man/man1/vocabulon.1 ./usr/share/man/man1/lexique.1; do
    attendre "$contenu" "$fichier"
done

# L'entrée du menu ouvre les grilles, que le type de document annonce.
dpkg-deb -x "$paquet" "$sortie/racine"
attendre "$(cat "$sortie/racine/usr/share/applications/quadri.desktop")" "MimeType=application/x-quadri-grille;"
attendre "$(cat "$sortie/racine/usr/share/applications/quadri.desktop")" "Exec=quadri %f"
attendre "$(cat "$sortie/racine/usr/share/mime/packages/quadri-grille.xml")" '<glob pattern="*.qdo"/>'
attendre "$(cat "$sortie/racine/usr/share/mime/packages/quadri-grille.xml")" "Grille Quadri"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$sortie/racine/usr/share/applications/"*.desktop
fi
[ "$manque" -eq 0 ] && echo "paquet $(basename "$paquet") : dépendances, programmes, entrées, type et icônes présents"
exit "$manque"
