# Sourced by ./run, ./test and bench/run: installs what is missing, and builds.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local package missing=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! grep -qs '^12\.' /etc/debian_version; then
        [[ -n ${TOLBANE_HAVE_PACKAGES:-} ]] && return 0
        echo "Tolbane needs what these Debian 12 packages provide: ${missing[*]}" >&2
        echo "Install their like, then try again with TOLBANE_HAVE_PACKAGES=1." >&2
        exit 1
    fi

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET]
build() {
    install_missing_packages
    [[ -f $root/$2/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
    cmake --build "$root/$2" --target "${3:-all}" >&2
}
