#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors and runs every test under the
# sanitizers. Arguments go to ctest, as in: ./test.sh -R Relic
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

source tools/packages.sh
install_missing "${TEST_PACKAGES[@]}"

find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" --no-tests=error "$@"
