#!/usr/bin/env bash
# Installs what is missing, builds the game and playtest, bakes, and opens the game. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

source "$root/tools/packages.sh"
install_missing "${PLAY_PACKAGES[@]}"

(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target five-banners playtest)
exec "$root/build/release/five-banners" "$@"
