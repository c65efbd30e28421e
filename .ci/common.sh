# Sourced by the CI scripts: builds and tests use every core,
# install_missing PACKAGE... installs with apt-get those of the Debian
# packages named that are not installed yet, prepare_wine makes wine's
# prefix, after which $wine runs a Windows program quietly, and prepare_wine32
# makes 32-bit Windows programs run too, through $wine32.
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
# Then wine's server stays up until the calling script ends. Without that,
# every wine start that finds no server starts one, which lingers a few
# seconds after its last program; a start that meets it as it exits fails
# ("recvmsg: Connection reset by peer", or exit code 1 and no output). The
# server and wineboot's services keep the streams they start with, so those
# go to a log file: a service holding a test runner's pipe would keep the
# runner waiting for its end.
prepare_wine() {
    export HOME="${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}"
    local log="${TMPDIR:-/tmp}/seqgen-ci-wine.log"
    $wine wineboot --init </dev/null >>"$log" 2>&1
    /usr/lib/wine/wineserver -w
    /usr/lib/wine/wineserver -p </dev/null >>"$log" 2>&1
    $wine wineboot </dev/null >>"$log" 2>&1
    trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
}

wine32="env WINEDEBUG=-all /usr/lib/wine/wine"

# 32-bit Windows programs: wine's 32-bit loader is a 32-bit x86 program. Where
# the kernel runs no 32-bit code, qemu-i386 runs it through binfmt_misc;
# wine's services stay 64-bit and native either way, in the 64-bit prefix of
# prepare_wine. Safe to rerun: each step checks whether it is done already.
prepare_wine32() {
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
        apt-get update
    fi
    # Without the preloader every 32-bit start takes minutes.
    install_missing qemu-user wine64 wine32:i386 wine32-preloader:i386
    prepare_wine
    $wine32 --version >/dev/null 2>&1 && return 0

    local binfmt=/proc/sys/fs/binfmt_misc
    echo "prepare_wine32: this kernel runs no 32-bit x86 program; registering qemu-i386 for them"
    if [ ! -e "$binfmt/register" ]; then
        mount -t binfmt_misc binfmt_misc "$binfmt" ||
            { echo "prepare_wine32: binfmt_misc could not be mounted at $binfmt" >&2; return 1; }
    fi
    # Debian's qemu-user-binfmt registers nothing for i386 on amd64. The
    # magic and mask are those of a 32-bit x86 ELF executable; F opens
    # qemu-i386 now, so the entry works in every mount namespace.
    if [ ! -e "$binfmt/qemu-i386" ]; then
        printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:F' \
            >"$binfmt/register" ||
            { echo "prepare_wine32: qemu-i386 could not be registered in $binfmt" >&2; return 1; }
    elif ! grep -qx enabled "$binfmt/qemu-i386"; then
        echo 1 >"$binfmt/qemu-i386"
    fi
    # Without a way to run it, wine says only "ShellExecuteEx failed".
    if ! $wine32 --version >/dev/null 2>&1; then
        echo "prepare_wine32: wine's 32-bit loader does not start, even with $binfmt/qemu-i386" >&2
        return 1
    fi
}
