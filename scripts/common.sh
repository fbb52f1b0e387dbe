# shellcheck shell=bash
# What the scripts share. It moves to the project's root, so they work from any folder.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

# need PURPOSE...: installs what is missing of the packages listed for these purposes.
need() {
    local purpose names name wanted=() missing=() as_root=()
    while read -r purpose names; do
        if [[ " $* " == *" $purpose "* ]]; then
            for name in $names; do wanted+=("$name"); done
        fi
    done <scripts/packages.txt

    if ! command -v apt-get >/dev/null; then
        echo "No apt here. Going on in the hope that these are installed: ${wanted[*]}"
        return
    fi

    local installed
    installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' \
        "${wanted[@]}" 2>/dev/null || true)
    for name in "${wanted[@]}"; do
        grep -qxF "$name installed" <<<"$installed" || missing+=("$name")
    done
    ((${#missing[@]})) || return 0

    echo "About to install: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That takes root, and there is no sudo. Run this once as root." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    # One unreachable package source should not stop what the others can supply.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: brings build/PRESET up to date.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build "build/$1" -- "${@:2}"
}
