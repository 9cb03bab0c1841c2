#!/usr/bin/env bash
# Construit les cibles libFuzzer puis passe chacune SECONDES secondes (60 par défaut) sur une copie de
# son corpus : le dépôt ne reçoit jamais les entrées trouvées. Sort en erreur à la première trouvaille.
#   fuzz/lancer.sh [SECONDES] [CIBLE…]
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
secondes="${1:-60}"
shift || true
construction="${QUADRI_CONSTRUCTION_FUZZ:-/tmp/quadri-fuzz-build}"
cibles=("$@")
[ ${#cibles[@]} -gt 0 ] || cibles=(fuzz_document fuzz_bloc_lexique fuzz_journal fuzz_majusculer fuzz_ajout fuzz_ipuz fuzz_dichotomie)

cmake -S "$racine/fuzz" -B "$construction" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$construction" --parallel >/dev/null

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
# Les fuites de Qt au démarrage ne sont pas des trouvailles ; tout le reste arrête le passage.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

echec=0
for cible in "${cibles[@]}"; do
    corpus="$travail/$cible/corpus"
    trouvailles="$travail/$cible/trouvailles"
    mkdir -p "$corpus" "$trouvailles"
    cp "$racine/tests/data/fuzz/$cible/"* "$corpus/"
    journal="$travail/$cible/sortie.txt"
    if "$construction/$cible" -max_total_time="$secondes" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$trouvailles/" "$corpus" >"$journal" 2>&1; then
        execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal")"
        echo "$cible : ${secondes} s, ${execs:-?} exécutions, rien trouvé"
    else
        echo "$cible : TROUVAILLE" >&2
        tail -n 60 "$journal" >&2
        # L'entrée fautive survit au nettoyage, hors du dépôt.
        garde="${TMPDIR:-/tmp}/quadri-fuzz-trouvailles/$cible"
        mkdir -p "$garde"
        cp "$trouvailles/"* "$garde/" 2>/dev/null && echo "entrée gardée dans $garde" >&2
        echec=1
    fi
done
exit "$echec"
