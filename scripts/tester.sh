#!/usr/bin/env bash
# Installe ce qu'il faut, construit avec AddressSanitizer et UndefinedBehaviorSanitizer, puis passe les tests.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="${QUADRI_CONSTRUCTION_TESTS:-$racine/build-tests}"

bash "$racine/scripts/dependances.sh" tests
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUADRI_SANITIZE=ON -DBUILD_TESTING=ON
cmake --build "$construction" --parallel

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$construction"
ctest --output-on-failure --parallel "$(nproc)"
