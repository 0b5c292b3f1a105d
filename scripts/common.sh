# What ./play, ./check and CI share. Source it from bash.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what is missing of those groups of packages.txt, and is silent when nothing is.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: scripts/packages.txt lists what the build needs." >&2
        return
    fi
    local group package missing=()
    for group; do
        for package in $(sed -n "/^\[$group\]/,/^$/{/^[a-z]/p}" "$root/scripts/packages.txt"); do
            [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing ${missing[*]}" >&2
        sh "$root/scripts/apt-install" "${missing[@]}"
        return
    fi
    local status=0
    if command -v sudo >/dev/null; then
        echo "Installing ${missing[*]} with sudo" >&2
        # One sudo for both steps, so that it asks for the password once, and refuses once.
        sudo -- sh "$root/scripts/apt-install" "${missing[@]}" || status=$?
        # sudo answers 1 for itself, and apt-get 100 for a failed install, which it has explained.
        ((status != 1)) || explain_missing "${missing[@]}"
        return "$status"
    fi
    explain_missing "${missing[@]}"
    exit 1
}

# explain_missing PACKAGE...: says what a user who cannot become root can do.
explain_missing() {
    cat >&2 <<END
$0 needs these packages, and installing them needs root: $*
Run $0 as root, or have them installed first with this command as root:
    apt-get install --no-install-recommends $*
END
}

# leave_root ARGUMENT...: when root runs it in a user's tree (sudo ./play, or su), goes on as that user, so that the
# build and the save are theirs.
leave_root() {
    local uid owner
    uid=$(stat -c %u "$root")
    owner=$(id -nu "$uid" 2>/dev/null) || owner=
    ((EUID == 0 && uid != 0)) && [[ ${SUDO_USER:-$owner} == "$owner" ]] || return 0
    # A change of user forgets the folder in which the user's sound server listens. Where the user has none, the
    # sound library would complain of a folder named that is not there: it finds that there is no server without one.
    local keep=(-u XDG_RUNTIME_DIR JOBS="${JOBS:-}")
    [[ ! -d /run/user/$uid ]] || keep+=(XDG_RUNTIME_DIR="/run/user/$uid")
    [[ -z $owner ]] || exec runuser -u "$owner" -- env "${keep[@]}" bash "$0" "$@"

    # A folder mounted into a container belongs to a user id that has no name there, and so no home either.
    echo "The tree belongs to user id $uid, who is unknown here: going on as that id, at home in build/home" >&2
    exec setpriv --reuid="$uid" --regid="$(stat -c %g "$root")" --clear-groups -- \
        env "${keep[@]}" HOME="$root/build/home" bash "$0" "$@"
}

# One job to a core, as far as there is a gigabyte of memory for each. JOBS overrides it.
job_count() {
    local cores bytes limit
    cores=$(nproc)
    bytes=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then bytes=$limit; fi
    local gigabytes=$((bytes >> 30 > 1 ? bytes >> 30 : 1))
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [TARGET]
build() {
    (
        cd "$root" || exit
        [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
        cmake --build --preset "$1" -j "$(job_count)" --target "${2:-all}"
    ) >&2
}

# run_tests PRESET
run_tests() {
    (cd "$root" && ctest --preset "$1" -j "$(job_count)" --no-tests=error)
}
