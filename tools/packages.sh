# Sourced by play.sh, test.sh and prove.sh: the Debian 12 packages that they need, and a way to get the missing ones.

PLAY_PACKAGES=(
    g++ cmake ninja-build ccache mold pkgconf fonts-woowa-bm
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libboost1.81-dev nlohmann-json3-dev libfmt-dev libglm-dev libcli11-dev
    libsqlite3-dev libcurl4-openssl-dev ca-certificates libzip-dev libyaml-cpp-dev libsndfile1-dev
    libpng-dev libfreetype-dev libssl-dev
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
)
TEST_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev zlib1g-dev clang-format xvfb xauth xdotool
)

install_missing() {
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:" >&2
        echo "  $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing the missing packages${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
