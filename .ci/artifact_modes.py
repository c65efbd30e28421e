#!/usr/bin/env python3
"""Holds release artifacts (.tar.gz, .zip, .deb) to the modes and owners a
user's system expects, whatever the umask and the user of the builder:
every folder 0755, every program (a file in a bin folder) 0755, every other
file 0644, and every entry of a tarball or a package owned by root (0/0,
named root); a zip keeps no owner. Links are left out of the modes; nothing
reads theirs.

    .ci/artifact_modes.py [--source] ARTIFACT...

With --source (the source tarball) a file is 0755 or 0644 wherever it is,
as git keeps a script executable, and owned by root as above.

Prints each entry whose mode or owner is wrong, as "ARTIFACT: PATH is 0700,
not 0755" or "ARTIFACT: PATH is owned by 1000/1000 (setter/setter), not
0/0 (root/root)", and exits 1 when there is one.
"""
import io
import stat
import subprocess
import sys
import tarfile
import zipfile


ROOT = (0, 0, "root", "root")


def entries(path):
    """(name, mode, kind, owner) of each entry, kind being "folder", "file" or
    "link", owner (uid, gid, user name, group name) or None for a zip's."""
    if path.endswith(".zip"):
        with zipfile.ZipFile(path) as archive:
            for info in archive.infolist():
                mode = info.external_attr >> 16
                if info.create_system != 3:
                    sys.exit(f"{path}: {info.filename} keeps no Unix mode")
                kind = "folder" if stat.S_ISDIR(mode) else "link" if stat.S_ISLNK(mode) else "file"
                yield info.filename, stat.S_IMODE(mode), kind, None
        return
    if path.endswith(".deb"):
        data = subprocess.run(["dpkg-deb", "--fsys-tarfile", path], stdout=subprocess.PIPE, check=True).stdout
        archive = tarfile.open(fileobj=io.BytesIO(data))
    else:
        archive = tarfile.open(path)
    with archive:
        for member in archive.getmembers():
            kind = "folder" if member.isdir() else "link" if member.issym() or member.islnk() else "file"
            yield member.name, member.mode, kind, (member.uid, member.gid, member.uname, member.gname)


def main():
    wrong = 0
    source = sys.argv[1:2] == ["--source"]
    for path in sys.argv[2 if source else 1:]:
        for name, mode, kind, owner in entries(path):
            if owner is not None and owner != ROOT:
                print(f"{path}: {name} is owned by {owner[0]}/{owner[1]} ({owner[2]}/{owner[3]}), not 0/0 (root/root)")
                wrong += 1
            if kind == "link":
                continue
            program = kind == "file" and name.rstrip("/").split("/")[-2:-1] == ["bin"]
            allowed = [0o755] if kind == "folder" or program else [0o644]
            if source and kind == "file":
                allowed = [0o644, 0o755]
            if mode not in allowed:
                print(f"{path}: {name} is {mode:04o}, not {' or '.join(f'{m:04o}' for m in allowed)}")
                wrong += 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
