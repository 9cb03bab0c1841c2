#!/usr/bin/env bash
# Installe les paquets Debian qu'il faut pour construire et lancer les programmes (construction), pour faire
# en plus le paquet Debian (paquet) ou pour passer tous les tests (tests, le choix par défaut).
# Appel : dependances.sh [construction|paquet|tests]
# Idempotent : ne touche à apt que s'il manque quelque chose.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

CONSTRUCTION=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins qt6-translations-l10n
  fonts-liberation2 fontconfig
  wfrench
)
# Le paquet Debian : dpkg-shlibdeps calcule ses dépendances, rsvg-convert tire les icônes PNG des SVG.
PAQUET=(
  "${CONSTRUCTION[@]}"
  dpkg-dev librsvg2-bin
)
# libclang-rt-dev suit la version du clang par défaut de la machine (libFuzzer et les sanitizers de clang).
# La page web s'essaie dans un vrai navigateur : Chromium sans écran, piloté par chromium-driver depuis Python.
# xcb-xtest : la mesure de la touche aux pixels tape dans une vraie fenêtre comme un clavier (bench/).
TESTS=(
  "${PAQUET[@]}"
  clang libclang-rt-dev
  xvfb xauth x11-xkb-utils xdotool imagemagick openbox x11-utils poppler-utils e2fsprogs
  desktop-file-utils xdg-utils shared-mime-info strace
  lintian appstream
  chromium chromium-driver python3-selenium
  libxcb-xtest0-dev
)

case "${1:-tests}" in
  construction) PAQUETS=("${CONSTRUCTION[@]}") ;;
  paquet) PAQUETS=("${PAQUET[@]}") ;;
  tests) PAQUETS=("${TESTS[@]}") ;;
  *) echo "usage : dependances.sh [construction|paquet|tests]" >&2; exit 2 ;;
esac

manquants=()
for p in "${PAQUETS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$p")
  fi
done

if [ ${#manquants[@]} -eq 0 ]; then
  echo "dépendances : tout est déjà installé"
  exit 0
fi

echo "dépendances : installation de ${manquants[*]}"
export DEBIAN_FRONTEND=noninteractive
en_root apt-get update -q
en_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${manquants[@]}"
