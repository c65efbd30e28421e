# shellcheck shell=bash
# Sourced by the CI scripts: builds and tests use every core,
# install_missing PACKAGE... installs with apt-get those of the Debian
# packages named that are not installed yet, bounded runs a command within a
# time bound, must_fail runs a control, respin makes a Debian package wrong in
# one way for one, edit replaces a text in a file, extract_blocks writes a
# page's shell blocks out, compile_clean compiles and fails on any diagnostic,
# prepare_arm64_libraries installs the arm64 runtime, prepare_wine makes
# wine's prefix, after which $wine runs a Windows program quietly, and
# prepare_wine32 makes 32-bit Windows programs run too, through $wine32
# (natively or through qemu-i386; runs_32bit_natively tells which).
# .ci/self-check shows that bounded and compile_clean fail where they must.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
export HOME="${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}"

# kit_version: the kit's version, as the project() of CMakeLists.txt (in the
# folder it runs in) gives it, the one place it is written.
kit_version() {
    local version
    version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
    [ -n "$version" ] || { echo "kit_version: CMakeLists.txt gives no VERSION" >&2; return 1; }
    echo "$version"
}

# installed_kit KIND: the files (and links) of an installed kit, one path a
# line, in the order of their bytes, the one layout that the release
# archives and the Debian package are held to: KIND "archive" (a release
# archive's, below its top folder), "archive.exe" (a Windows one's, its
# programs ending in .exe) or "deb" (the Debian package's, under /usr, its
# man pages and changelog compressed, its copyright file beside the
# licence, which links to it).
installed_kit() {
    local exe="" prefix="" man="" debian=() page pages=()
    case "$1" in
    archive) ;;
    archive.exe) exe=.exe ;;
    deb) prefix=/usr/ man=.gz debian=(share/doc/seqgen-kit/copyright share/doc/seqgen-kit/changelog.gz) ;;
    *) echo "installed_kit: no kind $1" >&2; return 1 ;;
    esac
    for page in docs/*.md; do
        pages+=("share/doc/seqgen-kit/${page}")
    done
    printf '%s\n' "bin/seqgen${exe}" "bin/minpath${exe}" "bin/yesno${exe}" \
        share/seqgen-kit/seqgen.cpp share/seqgen-kit/minpath.cpp share/seqgen-kit/yesno.cpp \
        share/doc/seqgen-kit/README.md share/doc/seqgen-kit/LICENSE "${pages[@]}" "${debian[@]}" \
        "share/man/man1/seqgen.1${man}" "share/man/man1/minpath.1${man}" "share/man/man1/yesno.1${man}" |
        sed "s|^|${prefix}|" | LC_ALL=C sort
}

# at_exit COMMAND: COMMAND runs when the script ends, before those given
# before it (the last thing set up is the first undone); one EXIT trap runs
# them all, so that no helper's trap replaces another's.
at_exit_commands=""
at_exit() {
    at_exit_commands="$1"$'\n'"${at_exit_commands}"
    trap 'eval "$at_exit_commands"' EXIT
    trap 'exit 143' TERM INT  # so that a time-out undoes them too
}

# CI's wine runs in a prefix of its own, never in the user's (~/.wine or
# WINEPREFIX): a scratch folder (KIT_WINE_SCRATCH, made by
# make_wine_scratch) holds the prefix, wine's log and, as the TMPDIR of the
# steps that run wine, the wine server's folder and every other temporary
# file. The script that makes it removes it when it ends: .ci/run for a whole
# run, or a step run alone; the scripts it starts inherit it. It is open to
# every user, as /tmp is, for the steps that run a program as another user.
make_wine_scratch() {
    [ -z "${KIT_WINE_SCRATCH:-}" ] || return 0
    KIT_WINE_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/seqgen-ci-wine.XXXXXX")
    mkdir "$KIT_WINE_SCRATCH/tmp"
    chmod 755 "$KIT_WINE_SCRATCH"
    chmod 1777 "$KIT_WINE_SCRATCH/tmp"
    export KIT_WINE_SCRATCH
    # shellcheck disable=SC2016 # expanded when the script ends
    at_exit 'stop_wine_server; rm -rf "$KIT_WINE_SCRATCH"'
}

# use_own_wine_prefix: the wine of this script runs in CI's prefix, with
# its TMPDIR in the scratch folder, and without wine's menu builder (which
# writes desktop entries under ~/.local).
use_own_wine_prefix() {
    make_wine_scratch
    export WINEPREFIX=$KIT_WINE_SCRATCH/prefix TMPDIR=$KIT_WINE_SCRATCH/tmp
    case "${WINEDLLOVERRIDES:-}" in
        *winemenubuilder.exe=d*) ;;
        *) export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;${WINEDLLOVERRIDES}}" ;;
    esac
    wine_log=$KIT_WINE_SCRATCH/wine.log
}

# The wine server of CI's prefix, stopped and waited for (another prefix's,
# such as the user's own session, goes on).
stop_wine_server() {
    [ -n "${KIT_WINE_SCRATCH:-}" ] && [ -x /usr/lib/wine/wineserver ] || return 0
    local wine_env=(env "WINEPREFIX=$KIT_WINE_SCRATCH/prefix" "TMPDIR=$KIT_WINE_SCRATCH/tmp")
    "${wine_env[@]}" /usr/lib/wine/wineserver -k 2>/dev/null || true
    "${wine_env[@]}" timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null || true
}

# bounded SECONDS NAME COMMAND...: runs COMMAND, and fails with
# "NAME: timed out after SECONDS s" when it has not ended by then. timeout
# signals the command's whole process group, and kills what is left of it
# 10 s later. A command ended by a signal that bounded did not send (a KILL
# from outside before the bound, as qemu can end a 32-bit program) keeps its
# status, with "NAME: killed by signal N" said, so that it is not taken for
# a time-out.
bounded() {
    local seconds=$1 name=$2 status=0 start=$SECONDS
    shift 2
    timeout --kill-after=10 "$seconds" "$@" || status=$?
    if [ "$status" = 124 ] || { [ "$status" = 137 ] && [ $((SECONDS - start)) -ge "$seconds" ]; }; then
        echo "${name}: timed out after ${seconds} s" >&2
        return 1
    fi
    if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
        echo "${name}: killed by signal $((status - 128))" >&2
    fi
    return "$status"
}

# extract_blocks MARKDOWN FOLDER [INFO]: the blocks of MARKDOWN whose
# opening fence's info string is INFO ("sh" by default; README's install
# steps are "sh root"), each to FOLDER/01.sh, 02.sh, ... in the page's order,
# as the one reader of the pages' blocks reads them (tests/docs/pages.py).
extract_blocks() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/../tests/docs/pages.py" extract "$1" "$2" "${3:-sh}"
}

# edit FILE OLD NEW: FILE with OLD (which it must hold) replaced by NEW.
edit() {
    python3 - "$@" <<'EOF'
import pathlib, sys
path, old, new = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
text = path.read_text()
if old not in text:
    sys.exit(f"{path.name} does not hold {old!r}")
path.write_text(text.replace(old, new))
EOF
}

# compile_clean LINE SOURCE PROGRAM: compiles with a compile line whose
# SOURCE and PROGRAM are filled in; fails on any diagnostic, since a judge
# shows its warnings to the setter.
compile_clean() {
    local line="${1//SOURCE/$2}" diagnostics
    line="${line//PROGRAM/$3}"
    # shellcheck disable=SC2086 # the compile line is words
    diagnostics=$($line 2>&1) || { printf '%s\n' "$diagnostics"; return 1; }
    if [ -n "$diagnostics" ]; then
        printf 'diagnostics from %s:\n%s\n' "$line" "$diagnostics"
        return 1
    fi
}

# must_fail WHAT TEXT COMMAND...: a control, COMMAND being a check on
# something wrong in one way: it must fail, and say TEXT. What goes wrong is
# reported through the caller's fail function.
must_fail() {
    local what=$1 text=$2 output
    shift 2
    if output=$("$@" 2>&1); then
        fail "control: ${what}: the check passed"
    elif ! grep -qF -- "$text" <<<"$output"; then
        fail "control: ${what}: the check failed without saying \"${text}\":"$'\n'"${output}"
    else
        echo "control: ${what}: the check fails, as it must"
    fi
}

# respin DEB OUT EDIT [keep-owners]: OUT is the Debian package DEB with EDIT
# (a command run in the unpacked tree) applied, and its md5sums made anew, so
# that a control is wrong in that way alone; its entries are root's, or with
# keep-owners the unpacked tree's (for an EDIT that changes an owner).
respin() {
    local tree owners=(--root-owner-group)
    [ "${4:-}" != keep-owners ] || owners=()
    tree=$(mktemp -d)
    dpkg-deb -R "$1" "$tree"
    (cd "$tree" && eval "$3" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
    dpkg-deb "${owners[@]}" -b "$tree" "$2" >/dev/null
    rm -rf "$tree"
}

# The arm64 libraries that a Debian package for arm64 depends on, as
# Debian's multiarch installs them: dpkg-shlibdeps computes the package's
# Depends from them, and qemu-aarch64 runs its programs with them.
prepare_arm64_libraries() {
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        dpkg --add-architecture arm64
        apt-get -o DPkg::Lock::Timeout=600 update
    fi
    install_missing libc6:arm64 libstdc++6:arm64 libgcc-s1:arm64
}

# Waits up to 10 minutes for a package lock that another apt-get holds (a
# fresh machine often runs one at boot) instead of failing at once.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        apt-get -o DPkg::Lock::Timeout=600 update
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends \
            "${missing[@]}"
    fi
}

wine="env WINEDEBUG=-all /usr/lib/wine/wine64"

# wine's prefix, CI's own (use_own_wine_prefix), made before tests run in
# parallel.
# Then wine's server stays up until the calling script ends. Without that,
# every wine start that finds no server starts one, which lingers a few
# seconds after its last program; a start that meets it as it exits fails
# ("recvmsg: Connection reset by peer", or exit code 1 and no output). The
# server and wineboot's services keep the streams they start with, so those
# go to a log file: a service holding a test runner's pipe would keep the
# runner waiting for its end.
prepare_wine() {
    use_own_wine_prefix
    wineboot_ --init
    bounded 120 "prepare_wine: waiting for wine's server to end" /usr/lib/wine/wineserver -w
    /usr/lib/wine/wineserver -p </dev/null >>"$wine_log" 2>&1
    wineboot_
    at_exit stop_wine_server
}

# wineboot with its streams on the log, within 10 minutes.
wineboot_() {
    # shellcheck disable=SC2086 # $wine is a command and its arguments
    timeout --kill-after=10 600 $wine wineboot "$@" </dev/null >>"$wine_log" 2>&1 ||
        { echo "prepare_wine: wineboot $* failed or timed out after 600 s; see ${wine_log}" >&2; return 1; }
}

wine32="env WINEDEBUG=-all /usr/lib/wine/wine"

# The binfmt_misc entry that runs 32-bit x86 programs through qemu-i386.
# Debian's qemu-user-binfmt registers nothing for i386 on amd64. The magic and
# mask are those of a 32-bit x86 ELF executable, written as the \x escapes
# that the kernel reads itself; F opens qemu-i386 at registration, so the
# entry works in every mount namespace.
qemu_i386_entry=':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:F'

# with_private_binfmt SCRIPT ARGS...: runs bash SCRIPT in a user and mount
# namespace of its own, with an empty binfmt_misc of its own mounted (Linux
# 6.7 and later), so that what it registers there is seen by it alone and
# the machine's binfmt state stays as it is.
with_private_binfmt() {
    # shellcheck disable=SC2016 # $0 and $@ are the inner shell's
    unshare --user --map-root-user --mount bash -c \
        'mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc && exec bash "$0" "$@"' "$@"
}

# Whether this kernel runs 32-bit x86 programs itself: wine's 32-bit loader
# tried where no binfmt_misc entry can stand in for the kernel. Where no
# private binfmt_misc can be had, an enabled qemu-i386 entry makes the answer
# no, since a start through it proves nothing.
runs_32bit_natively() {
    if with_private_binfmt /dev/stdin <<<'exec /usr/lib/wine/wine --version' >/dev/null 2>&1; then
        return 0
    fi
    if with_private_binfmt /dev/null >/dev/null 2>&1; then
        return 1  # a private binfmt_misc works, and the loader did not start in it
    fi
    [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ] || ! grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 ||
        return 1
    $wine32 --version >/dev/null 2>&1
}

# 32-bit Windows programs: wine's 32-bit loader is a 32-bit x86 program. Where
# the kernel runs no 32-bit code, qemu-i386 runs it through binfmt_misc;
# wine's services stay 64-bit and native either way, in the 64-bit prefix of
# prepare_wine. qemu-i386 is registered before the prefix is made: a prefix
# made while the 32-bit loader cannot start has no 32-bit half, and every
# 32-bit program then stops at "could not load kernel32.dll". Safe to rerun:
# each step checks whether it is done already.
prepare_wine32() {
    use_own_wine_prefix
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
        apt-get -o DPkg::Lock::Timeout=600 update
    fi
    # Without the preloader every 32-bit start takes minutes.
    install_missing qemu-user wine64 wine32:i386 wine32-preloader:i386
    # Where the kernel runs 32-bit code itself, a qemu-i386 entry that the
    # machine has (left by another tool) would still take every 32-bit start,
    # and some programs never start under qemu: the entry is off until the
    # script ends.
    local entry=/proc/sys/fs/binfmt_misc/qemu-i386
    if [ -e "$entry" ] && grep -qx enabled "$entry" && runs_32bit_natively; then
        echo "prepare_wine32: this kernel runs 32-bit code; the machine's qemu-i386 entry is off until this script ends"
        echo 0 >"$entry"
        at_exit "echo 1 >$entry"
    fi
    if ! $wine32 --version >/dev/null 2>&1; then
        echo "prepare_wine32: this kernel runs no 32-bit x86 program; registering qemu-i386 for them"
        register_qemu_i386 || return 1
    fi
    # Without a way to run it, wine says only "ShellExecuteEx failed".
    if ! $wine32 --version >/dev/null 2>&1; then
        echo "prepare_wine32: wine's 32-bit loader does not start, even through qemu-i386" >&2
        return 1
    fi
    if [ -d "$WINEPREFIX" ] && [ ! -e "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
        echo "prepare_wine32: $WINEPREFIX has no 32-bit half; making it again"
        /usr/lib/wine/wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    prepare_wine
}

# Registers qemu-i386 for 32-bit x86 programs in the binfmt_misc at
# /proc/sys/fs/binfmt_misc (mounting it first where it is not), and sets
# qemu_i386_undo to the commands that put it back as it was.
register_qemu_i386() {
    local binfmt=/proc/sys/fs/binfmt_misc
    qemu_i386_undo=""
    if [ ! -e "$binfmt/register" ]; then
        mount -t binfmt_misc binfmt_misc "$binfmt" ||
            { echo "binfmt_misc could not be mounted at $binfmt" >&2; return 1; }
        qemu_i386_undo="umount $binfmt"
    fi
    if [ ! -e "$binfmt/qemu-i386" ]; then
        printf '%s' "$qemu_i386_entry" >"$binfmt/register" ||
            { echo "qemu-i386 could not be registered in $binfmt" >&2; return 1; }
        qemu_i386_undo="echo -1 >$binfmt/qemu-i386; ${qemu_i386_undo}"
    elif ! grep -qx enabled "$binfmt/qemu-i386"; then
        echo 1 >"$binfmt/qemu-i386"
        qemu_i386_undo="echo 0 >$binfmt/qemu-i386; ${qemu_i386_undo}"
    fi
}
