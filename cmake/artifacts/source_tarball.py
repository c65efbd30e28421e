#!/usr/bin/env python3
"""Writes the kit's source tarball, the same bytes from a git checkout of
the commit and from the tarball itself, unpacked: the files that git tracks
in SOURCE_DIR (where it is a git checkout of its own), else every file of
SOURCE_DIR but its build folder, under PREFIX/, in the order of their names,
each owned by root and dated EPOCH, folders and executable files 0755 and
every other file 0644, whatever the umask they were written with. It holds
cmake/source_date_epoch with EPOCH in it, so that a build from it, which has
no git to ask, dates its artifacts by the commit as a build of the checkout
does.

    source_tarball.py SOURCE_DIR PREFIX EPOCH OUTPUT
"""
import gzip
import io
import os
import pathlib
import stat
import subprocess
import sys
import tarfile

EPOCH_FILE = "cmake/source_date_epoch"


def tracked_files(source):
    """The files that git tracks, where SOURCE is a git checkout of its own;
    else None."""
    try:
        top = subprocess.run(["git", "-C", source, "rev-parse", "--show-toplevel"], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
        if top.returncode != 0 or os.path.realpath(top.stdout.strip()) != os.path.realpath(source):
            return None
        listed = subprocess.run(["git", "-C", source, "ls-files", "-z"], stdout=subprocess.PIPE, check=True).stdout
    except OSError:
        return None
    return [name for name in listed.decode().split("\0") if name]


def every_file(source):
    names = []
    for folder, folders, files in os.walk(source):
        relative = os.path.relpath(folder, source)
        if relative == ".":
            folders[:] = [name for name in folders if name not in ("build", ".git")]
        names.extend(os.path.normpath(os.path.join(relative, name)) for name in files)
    return names


def main():
    source, prefix, epoch, output = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    files = tracked_files(source)
    if files is None:
        files = every_file(source)
    files = sorted(set(files) - {EPOCH_FILE}) + [EPOCH_FILE]
    folders = {str(parent) for name in files for parent in pathlib.PurePosixPath(name).parents if str(parent) != "."}
    entries = sorted([(name, None) for name in folders] + [(name, True) for name in files])

    def member(name, kind, mode, size=0):
        info = tarfile.TarInfo(f"{prefix}/{name}" if name else prefix)
        info.type, info.mode, info.size, info.mtime = kind, mode, size, epoch
        info.uid = info.gid = 0
        info.uname = info.gname = "root"
        return info

    out = io.BytesIO()
    # No file name in the gzip header, and the fixed time.
    with gzip.GzipFile(filename="", mode="wb", fileobj=out, compresslevel=9, mtime=epoch) as compressed:
        with tarfile.open(fileobj=compressed, mode="w", format=tarfile.GNU_FORMAT) as archive:
            archive.addfile(member("", tarfile.DIRTYPE, 0o755))
            for name, is_file in entries:
                if not is_file:
                    archive.addfile(member(name, tarfile.DIRTYPE, 0o755))
                    continue
                if name == EPOCH_FILE:
                    data, executable = f"{epoch}\n".encode(), False
                else:
                    path = os.path.join(source, name)
                    with open(path, "rb") as f:
                        data = f.read()
                    executable = bool(os.stat(path).st_mode & (stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH))
                archive.addfile(member(name, tarfile.REGTYPE, 0o755 if executable else 0o644, len(data)),
                                io.BytesIO(data))
    with open(output, "wb") as f:
        f.write(out.getvalue())


if __name__ == "__main__":
    main()
