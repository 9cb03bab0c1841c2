#!/usr/bin/env bash
# Les longues courses du lexique commun, hors des tests ordinaires : de vrais programmes « lexique » lancés
# ensemble (50 tours de deux fusions, 20 d'une fusion et d'un retour), 200 imports tués au hasard, les noms
# plantés, les deux utilisateurs, et 300 tours de deux membres qui importent ensemble sur un dossier neuf à
# chaque umask. Les tests ordinaires en passent quelques tours.
# Appel : bash tests/torture/concurrence.sh [DOSSIER_DE_CONSTRUCTION]   (par défaut build-tests)
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
construction="${1:-$racine/build-tests}"
test="$construction/tests/test_concurrence"
if [ ! -x "$test" ]; then
    echo "construisez d'abord les tests (bash scripts/tester.sh) : $test manque" >&2
    exit 2
fi
export QT_QPA_PLATFORM=offscreen
export QUADRI_TOURS_FUSIONS="${QUADRI_TOURS_FUSIONS:-50}"
export QUADRI_TOURS_RETOURS="${QUADRI_TOURS_RETOURS:-20}"
export QUADRI_TOURS_TUES="${QUADRI_TOURS_TUES:-200}"
export QUADRI_TOURS_DOSSIER_NEUF="${QUADRI_TOURS_DOSSIER_NEUF:-300}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
# Les longues courses dépassent les 300 s que Qt Test laisse à une fonction sur une machine chargée.
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-3600000}"
debut=$(date +%s)
"$test" -maxwarnings 0 2>&1 | grep -E "QINFO|FAIL|Totals|Loc:|Actual|Expected" | sed 's/^QINFO  : //'
statut=${PIPESTATUS[0]}
echo "durée : $(( $(date +%s) - debut )) s"
exit "$statut"
