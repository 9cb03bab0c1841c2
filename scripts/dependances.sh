#!/usr/bin/env bash
# Installe les paquets Debian nécessaires à la construction, aux tests et au lexique par défaut.
# Idempotent : ne touche à apt que s'il manque quelque chose.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

PAQUETS=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  fonts-liberation fontconfig
  wfrench
  xvfb xauth xdotool imagemagick openbox x11-utils poppler-utils e2fsprogs
  desktop-file-utils xdg-utils shared-mime-info
)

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
