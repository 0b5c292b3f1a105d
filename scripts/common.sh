# What ./play, ./check and CI share. Source it from bash.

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

    echo "Installing ${missing[*]}" >&2
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "That needs root, and there is no sudo." >&2; exit 1; }
        apt=(sudo "${apt[@]}")
    fi
    # One unreachable source need not matter; the install says so if it does.
    "${apt[@]}" update >&2 || true
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# leave_sudo ARGUMENT...: after `sudo ./play`, goes on as the tree's owner, so that the build and the save are theirs.
leave_sudo() {
    if ((EUID == 0)) && [[ ${SUDO_USER:-root} != root && $(stat -c %U "$root") == "$SUDO_USER" ]]; then
        # sudo forgets the folder in which the user's sound server listens.
        exec sudo -u "$SUDO_USER" -- env JOBS="${JOBS:-}" XDG_RUNTIME_DIR="/run/user/$SUDO_UID" bash "$0" "$@"
    fi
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
        cd "$root"
        [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
        cmake --build --preset "$1" -j "$(job_count)" --target "${2:-all}"
    ) >&2
}

# run_tests PRESET
run_tests() {
    (cd "$root" && ctest --preset "$1" -j "$(job_count)" --no-tests=error)
}
