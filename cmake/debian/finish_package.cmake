# Run by cpack after it has made the Debian package: makes it anew with
# dpkg-deb from cpack's own tree and control file. cpack cannot write a
# Multi-Arch field; dpkg-deb, the tool Debian builds its packages with, also
# packs the data with xz in the order of the names and gives every file to
# root. Every entry is dated by SOURCE_DATE_EPOCH
# (cmake/artifacts/cpack_project_config.cmake.in sets it): dpkg-deb only
# clamps a later time to it, so each entry of the tree is given it first,
# and a file older than it (a page untouched since an older commit) or a
# caller's SOURCE_DATE_EPOCH later than the build changes nothing.
set(staging "${CPACK_TEMPORARY_DIRECTORY}")
set(root "${CPACK_TOPLEVEL_DIRECTORY}/dpkg-deb-root")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/DEBIAN")
file(CHMOD "${root}" "${root}/DEBIAN" PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The data: everything cpack staged but its own control files and archives.
file(GLOB entries RELATIVE "${staging}" "${staging}/*")
list(REMOVE_ITEM entries control md5sums debian-binary control.tar.gz control.tar.xz data.tar.gz data.tar.xz)
foreach(entry IN LISTS entries)
    file(COPY "${staging}/${entry}" DESTINATION "${root}")
endforeach()
file(READ "${staging}/control" control)
# Installed-Size as dpkg-gencontrol counts it, in KiB: each file's size
# rounded up, and 1 for each folder and link, the package's top folder
# included. cpack's count adds up disk blocks, whose size differs between
# file systems.
file(GLOB_RECURSE data LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
list(FILTER data EXCLUDE REGEX "^DEBIAN(/|$)")
set(installed_size 1)
foreach(entry IN LISTS data)
    if(IS_SYMLINK "${root}/${entry}" OR IS_DIRECTORY "${root}/${entry}")
        math(EXPR installed_size "${installed_size} + 1")
    else()
        file(SIZE "${root}/${entry}" size)
        math(EXPR installed_size "${installed_size} + (${size} + 1023) / 1024")
    endif()
endforeach()
string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${installed_size}\n" control "${control}")
if(NOT control MATCHES "\nInstalled-Size: ${installed_size}\n")
    message(FATAL_ERROR "seqgen: cpack's control file has no Installed-Size field")
endif()
string(REGEX REPLACE "\n+$" "\n" control "${control}")  # cpack ends it with an empty line
string(APPEND control "Multi-Arch: ${CPACK_KIT_DEBIAN_MULTIARCH}\n")
# The fields in the order dpkg-gencontrol writes them, as in a package that
# Debian builds; cpack writes them by name.
set(field_order Package Version Architecture Maintainer Installed-Size Depends Section Priority Multi-Arch Description)
set(ordered "")
foreach(field IN LISTS field_order)
    if("\n${control}" MATCHES "\n(${field}: [^\n]*(\n [^\n]*)*\n)")
        string(APPEND ordered "${CMAKE_MATCH_1}")
    endif()
endforeach()
string(LENGTH "${control}" length)
string(LENGTH "${ordered}" ordered_length)
if(NOT ordered_length EQUAL length)
    message(FATAL_ERROR "seqgen: cpack's control file has a field that is not among ${field_order}:\n${control}")
endif()
file(WRITE "${root}/DEBIAN/control" "${ordered}")
file(COPY_FILE "${staging}/md5sums" "${root}/DEBIAN/md5sums")
file(CHMOD "${root}/DEBIAN/control" "${root}/DEBIAN/md5sums" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Debian's own find and touch: this script makes only Debian packages.
execute_process(COMMAND find "${root}" -exec touch --no-dereference "--date=@$ENV{SOURCE_DATE_EPOCH}" {} +
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "seqgen: the package's tree could not be dated by SOURCE_DATE_EPOCH '$ENV{SOURCE_DATE_EPOCH}'")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND "${CPACK_KIT_DPKG_DEB}" --root-owner-group -Zxz --build "${root}" "${package}"
        OUTPUT_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "seqgen: dpkg-deb could not make ${package}")
    endif()
endforeach()
