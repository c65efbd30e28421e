#!/usr/bin/env python3
"""Writes a release archive (.tar.gz or .zip) anew, so that its bytes do not
depend on the builder: its entries in the order of their names (cpack packs
them in the order the file system lists them, which differs between file
systems), each owned by root, dated SOURCE_DATE_EPOCH, with the mode it has.

    normalise_archive.py ARCHIVE SOURCE_DATE_EPOCH
"""
import gzip
import io
import sys
import tarfile
import time
import zipfile


def normalise_tar_gz(path, epoch):
    with tarfile.open(path, "r:gz") as archive:
        members = [(m, archive.extractfile(m).read() if m.isfile() else None) for m in archive.getmembers()]
    out = io.BytesIO()
    # No file name in the gzip header, and the fixed time.
    with gzip.GzipFile(filename="", mode="wb", fileobj=out, compresslevel=9, mtime=epoch) as compressed:
        with tarfile.open(fileobj=compressed, mode="w", format=tarfile.GNU_FORMAT) as archive:
            for member, data in sorted(members, key=lambda entry: entry[0].name):
                member.uid = member.gid = 0
                member.uname = member.gname = "root"
                member.mtime = epoch
                archive.addfile(member, io.BytesIO(data) if data is not None else None)
    with open(path, "wb") as f:
        f.write(out.getvalue())


def normalise_zip(path, epoch):
    with zipfile.ZipFile(path) as archive:
        members = [(info, archive.read(info)) for info in archive.infolist()]
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        for info, data in sorted(members, key=lambda entry: entry[0].filename):
            # A zip entry's time has no zone; the fixed time in UTC.
            entry = zipfile.ZipInfo(info.filename, date_time=time.gmtime(epoch)[:6])
            entry.create_system = 3  # Unix, so that the mode in external_attr counts
            entry.external_attr = info.external_attr
            entry.compress_type = zipfile.ZIP_STORED if info.is_dir() else zipfile.ZIP_DEFLATED
            archive.writestr(entry, data, compresslevel=9)
    with open(path, "wb") as f:
        f.write(out.getvalue())


def main():
    path, epoch = sys.argv[1], int(sys.argv[2])
    if path.endswith(".tar.gz"):
        normalise_tar_gz(path, epoch)
    elif path.endswith(".zip"):
        normalise_zip(path, epoch)
    else:
        sys.exit(f"normalise_archive.py: {path} is neither a .tar.gz nor a .zip")


if __name__ == "__main__":
    main()
