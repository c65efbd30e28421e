# Sourced by the CI scripts: builds and tests use every core,
# install_missing PACKAGE... installs with apt-get those of the Debian
# packages named that are not installed yet, and prepare_wine makes wine's
# prefix, after which $wine runs a Windows program quietly.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

wine="env WINEDEBUG=-all /usr/lib/wine/wine64"

# wine keeps its prefix under HOME; made once, before tests run in parallel.
prepare_wine() {
    export HOME="${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}"
    $wine wineboot --init
    /usr/lib/wine/wineserver -w
}
