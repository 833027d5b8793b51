# Sourced by ./play and ./test: gets a machine ready and builds.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' Tools/packages.txt | sort -u)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        # Here nothing can tell what is installed; `build` names the packages if it fails.
        advice="This system's counterparts of these Debian 12 packages are needed: ${wanted[*]}"
        return
    fi
    mapfile -t missing < <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' |
        grep -vxFf - <(printf '%s\n' "${wanted[@]}"))
    ((${#missing[@]})) || return 0

    if ! grep -qx 'ID=debian' /etc/os-release; then
        advice="These Debian 12 packages, or this system's counterparts, are missing: ${missing[*]}"
        return
    fi
    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    # One unreachable source need not stop the others from serving.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

fail() {
    echo "$1" >&2
    exit 1
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2 advice="The build has failed."
    shift 2
    install_packages
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" || fail "$advice"
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "$advice"
}
