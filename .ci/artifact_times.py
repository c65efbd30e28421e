#!/usr/bin/env python3
"""Holds release artifacts (.tar.gz, .zip, .deb) to one time: every time
stamp in them is EPOCH (seconds since 1970-01-01 UTC), the SOURCE_DATE_EPOCH
that the page promises, whatever the builder's clock and time zone. A zip
keeps local times with no zone and in steps of 2 s: its entries must show
EPOCH in UTC, rounded down to an even second. A Debian package's times are
those of its ar members and of every entry of its control and data archives.

    .ci/artifact_times.py EPOCH ARTIFACT...

Prints each time stamp that differs, as "ARTIFACT: PATH is dated T, not
EPOCH", and exits 1 when there is one.
"""
import io
import sys
import tarfile
import time
import zipfile


def tar_times(data, within=""):
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        for member in archive.getmembers():
            yield within + member.name, int(member.mtime)


def ar_members(data):
    """(name, mtime, content) of each member of an ar archive."""
    if data[:8] != b"!<arch>\n":
        sys.exit("not an ar archive")
    at = 8
    while at < len(data):
        header = data[at:at + 60]
        name, mtime, size = header[:16].decode().strip(), int(header[16:28]), int(header[48:58])
        yield name.rstrip("/"), mtime, data[at + 60:at + 60 + size]
        at += 60 + size + size % 2


def times(path):
    """(entry, seconds since 1970-01-01 UTC) of each time stamp of PATH."""
    if path.endswith(".zip"):
        with zipfile.ZipFile(path) as archive:
            for info in archive.infolist():
                yield info.filename, int(time.mktime(info.date_time + (0, 0, 0)) - time.timezone)
        return
    with open(path, "rb") as f:
        data = f.read()
    if not path.endswith(".deb"):
        yield from tar_times(data)
        return
    for name, mtime, content in ar_members(data):
        yield name, mtime
        if name.startswith(("control.tar", "data.tar")):
            yield from tar_times(content, name + ": ")


def main():
    epoch = int(sys.argv[1])
    wrong = 0
    for path in sys.argv[2:]:
        expected = epoch - epoch % 2 if path.endswith(".zip") else epoch
        for entry, stamp in times(path):
            if stamp != expected:
                print(f"{path}: {entry} is dated {stamp}, not {expected}")
                wrong += 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
