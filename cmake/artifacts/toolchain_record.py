#!/usr/bin/env python3
"""Writes the record of the toolchain that made a release set, in the form
of a Debian .buildinfo: the set's artifacts with their SHA-256 and size, its
SOURCE_DATE_EPOCH, and every Debian package whose program or library made
its bytes (each build's compiler, linker, archiver, resource compiler and
static runtime, cmake and cpack, dpkg-buildflags and dpkg-shlibdeps, and
dpkg-deb, gzip and xz with the libraries that compress for them, and the
runtimes that each Debian package's Depends was computed from) at its
installed version, so that a
rebuilder knows what to install to make the same bytes. The Python that
rewrote the archives is named with its version and its zlib's (which
compresses them), and with its package where it has one.

    toolchain_record.py WORK_DIR SET_DIR VERSION EPOCH OUTPUT

WORK_DIR holds one CMake build per package preset; SET_DIR the artifacts.
Only names and versions go in, never a path of the builder's.
"""
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys


def run(*command):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()


def owners(paths):
    """The Debian packages (NAME or NAME:ARCH) that installed PATHS, the path
    itself or the file it links to, in one look-up."""
    asked = {}
    for path in paths:
        for candidate in (path, os.path.realpath(path)):
            asked[candidate] = path
    found = set()
    for line in run("dpkg-query", "-S", *sorted(asked)).splitlines():
        names, _, path = line.partition(": ")
        if path in asked:
            found.add(names.split(", ")[0])
    return found


def libraries(path):
    """The shared libraries that the program at PATH loads, as ldd finds them."""
    return re.findall(r"=> (/\S+)", run("ldd", path))


def cache(build):
    entries = {}
    for line in (build / "CMakeCache.txt").read_text().splitlines():
        match = re.match(r"([A-Za-z_0-9]+):[A-Z]+=(.*)", line)
        if match:
            entries[match.group(1)] = match.group(2)
    return entries


def main():
    work, set_dir, version, epoch, output = sys.argv[1:]
    programs, python = set(), None
    for build in sorted(pathlib.Path(work).iterdir()):
        if not (build / "CMakeCache.txt").is_file():
            continue
        entries = cache(build)
        compiler_files = sorted(build.glob("CMakeFiles/*/CMakeCXXCompiler.cmake"))
        compiler = re.search(r'set\(CMAKE_CXX_COMPILER "([^"]+)"\)', compiler_files[0].read_text()).group(1)
        programs.add(compiler)
        # What the compiler itself runs (cc1plus, as, collect2, ld) and the
        # static runtime it links in.
        for tool in ("cc1plus", "as", "collect2", "ld", "libstdc++.a", "libgcc.a", "libgcc_eh.a", "libc.a",
                     "libstdc++.so", "libc.so", "crt1.o", "Scrt1.o", "crt2.o", "libmsvcrt.a"):
            found = run(compiler, f"-print-prog-name={tool}" if "." not in tool else f"-print-file-name={tool}")
            if os.path.isabs(found) and os.path.exists(found):
                programs.add(found)
            elif found and shutil.which(found):
                programs.add(shutil.which(found))
        for key in ("CMAKE_LINKER", "CMAKE_AR", "CMAKE_RANLIB", "CMAKE_RC_COMPILER", "CMAKE_COMMAND",
                    "CMAKE_CPACK_COMMAND", "KIT_DPKG_BUILDFLAGS", "KIT_DPKG_DEB", "KIT_GZIP"):
            if entries.get(key) and os.path.exists(entries[key]):
                programs.add(entries[key])
        python = python or entries.get("_Python3_EXECUTABLE")
    # The packers and the libraries that compress for them.
    for tool in ("dpkg-shlibdeps", "dpkg-deb", "gzip", "xz"):
        if shutil.which(tool):
            programs.add(shutil.which(tool))
            programs.update(libraries(shutil.which(tool)))
    packages = owners(programs)
    # dpkg-shlibdeps computes each Debian package's Depends from the
    # installed runtimes of the package's architecture.
    for deb in sorted(pathlib.Path(set_dir).glob("*.deb")):
        architecture = run("dpkg-deb", "-f", str(deb), "Architecture")
        for name in re.findall(r"(?:^|, )([a-z0-9][a-z0-9+.-]+)", run("dpkg-deb", "-f", str(deb), "Depends")):
            packages.add(f"{name}:{architecture}")
    depends = []
    for package in sorted(packages):
        installed = run("dpkg-query", "-W", "-f=${Version}", package)
        depends.append(f"{package} (= {installed})")

    lines = [
        "Format: 1.0",
        "Source: seqgen-kit",
        f"Version: {version}",
        "Build-Origin: " + (run("dpkg-vendor", "--query", "Vendor") or "unknown"),
        "Build-Architecture: " + run("dpkg", "--print-architecture"),
        f"Source-Date-Epoch: {epoch}",
        "Checksums-Sha256:",
    ]
    for artifact in sorted(pathlib.Path(set_dir).iterdir()):
        if artifact.name != "SHA256SUMS" and artifact.is_file() and artifact.name != pathlib.Path(output).name:
            data = artifact.read_bytes()
            lines.append(f" {hashlib.sha256(data).hexdigest()} {len(data)} {artifact.name}")
    if python:
        described = run(python, "-c", "import sys, zlib; print(sys.version.split()[0], zlib.ZLIB_RUNTIME_VERSION, sys.executable)")
        python_version, zlib_version, executable = described.split(" ", 2)
        package = next(iter(owners([executable])), None)
        lines.append(f"Python-Archives: python3 {python_version} with zlib {zlib_version}"
                     + (f" ({package})" if package else " (not from a Debian package)"))
    lines.append("Installed-Build-Depends:")
    lines.extend(f" {entry}," for entry in depends[:-1])
    if depends:
        lines.append(f" {depends[-1]}")
    pathlib.Path(output).write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
