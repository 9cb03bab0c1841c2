#!/usr/bin/env bash
# Installe ce qu'il faut, construit les programmes et lance l'éditeur de grilles.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="${QUADRI_CONSTRUCTION:-$racine/build}"

bash "$racine/scripts/dependances.sh"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$construction" --parallel

exec "$construction/bin/quadri" "$@"
