# Shared by ./play, ./check and the tools: installs what is missing and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the named Debian packages that are missing.
install_packages() {
    local installed missing sudo=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null | sed -n 's/^installed //p' || true)
    mapfile -t missing < <(printf '%s\n' "$@" | grep -vxF "${installed:-/}")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -q >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: silent when everything is up to date.
build() {
    local preset=$1 packages
    shift
    mapfile -t packages < <(grep -v '^\(#\|$\)' "$root/packages.txt")
    install_packages "${packages[@]}"

    # A changed preset is configured again: the build would keep the flags it was first given.
    local configured=$root/build/$preset/preset.stamp
    [[ -f $root/build/$preset/build.ninja && $configured -nt $root/CMakePresets.json ]] ||
        { (cd "$root" && cmake --preset "$preset" >&2) && touch "$configured"; }
    NINJA_STATUS='[%f/%t] ' ninja -C "$root/build/$preset" "$@" 2>&1 |
        { grep --line-buffered -vE '^ninja: (Entering|no work)|Re-checking globbed' || true; } >&2
}
