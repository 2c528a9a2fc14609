#!/usr/bin/env bash
# Installs what is missing, builds, and runs the long checks of docs/proof.md: all of them, or those that are named,
# as in: ./prove.sh kills disks. JOBS is the number of processes at a time (default: one for each core).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
: "${JOBS:=$(nproc)}"

# build PRESET TARGET...
build() {
    cmake --preset "$1" --log-level=WARNING && cmake --build --preset "$1" --parallel "$JOBS" --target "${@:2}"
}

CHECKS=(campaign kills disks mutations monkey speed)
check_campaign() { build release campaign && build/release/campaign --jobs "$JOBS"; }
check_kills() { build release proof && build/release/proof kills --jobs "$JOBS"; }
check_disks() { build sanitize proof && build/sanitize/proof disks --jobs "$JOBS"; }
check_mutations() { build sanitize proof && build/sanitize/proof mutations --jobs "$JOBS"; }
check_monkey() { build sanitize proof && build/sanitize/proof monkey --jobs "$JOBS"; }
check_speed() { build release limits benchmarks && build/release/benchmarks && build/release/limits; }

[ $# -gt 0 ] || set -- "${CHECKS[@]}"
for name in "$@"; do
    declare -F "check_$name" >/dev/null || { echo "There is no check '$name', only: ${CHECKS[*]}" >&2; exit 2; }
done

source tools/packages.sh
install_missing "${TEST_PACKAGES[@]}"

failed=()
for name in "$@"; do
    echo "==== $name"
    "check_$name" || failed+=("$name")
done
[ ${#failed[@]} -eq 0 ] || { echo "Failed: ${failed[*]}" >&2; exit 1; }
echo "Passed: $*"
