#!/usr/bin/env bash
# Installe ce qu'il faut, construit les programmes et lance l'éditeur de grilles.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="${QUADRI_CONSTRUCTION:-$racine/build}"

. "$racine/scripts/outils.sh"
bash "$racine/scripts/dependances.sh"

# Le dossier commun du lexique, partagé par tous les utilisateurs de la machine (groupe users).
dossier_commun="${QUADRI_DOSSIER_COMMUN:-/var/lib/quadri/}"
if [ ! -d "$dossier_commun" ]; then
    if [ -n "${QUADRI_DOSSIER_COMMUN:-}" ]; then
        mkdir -p "$dossier_commun"
    else
        en_root install -d -m 2775 -g users "$dossier_commun"
    fi
    echo "dossier commun créé : $dossier_commun"
fi
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$construction" --parallel

exec "$construction/bin/quadri" "$@"
