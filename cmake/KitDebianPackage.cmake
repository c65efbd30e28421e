# The Debian package (cpack -G DEB, the deb presets): the programs in
# /usr/bin, linked with the shared C and C++ runtimes and built with Debian's
# hardening flags (cmake/KitDebianBuildFlags.cmake), the man pages
# compressed as Debian policy wants them, the licence as a machine-readable
# Debian copyright file, a changelog, and the README, docs/ and the one-file
# sources as the archives have them. Its Depends are computed by
# dpkg-shlibdeps from the programs themselves, against the libraries of the
# package's architecture. Included from the top-level CMakeLists.txt, after
# the install rules that the package shares with the archives.

set(kit_debian_dir "${PROJECT_SOURCE_DIR}/cmake/debian")
set(kit_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/seqgen-kit")
# A published package names a working address (Debian Policy 3.3): set it
# with -DKIT_DEBIAN_MAINTAINER, or in the environment variable of that name,
# which a workflow (release-set among them) takes, having no -D of its own.
# The default's address is one that no mail reaches, for builds of one's own.
if(DEFINED ENV{KIT_DEBIAN_MAINTAINER})
    set(kit_default_maintainer "$ENV{KIT_DEBIAN_MAINTAINER}")
else()
    set(kit_default_maintainer "The seqgen kit authors <seqgen-kit@maintainer.invalid>")
endif()
set(KIT_DEBIAN_MAINTAINER "${kit_default_maintainer}"
    CACHE STRING "The Maintainer of the Debian package, as 'Name <address>'; also signs its changelog")
if(NOT KIT_DEBIAN_MAINTAINER MATCHES "^[^<>\n]*[^<> \n] <[^<>@ \n]+@[^<>@ \n]+>$")
    message(FATAL_ERROR "seqgen: KIT_DEBIAN_MAINTAINER is '${KIT_DEBIAN_MAINTAINER}', not 'Name <address>'")
endif()

# The changelog's newest entry names the version that the package carries.
file(STRINGS "${kit_debian_dir}/changelog.in" kit_changelog_head LIMIT_COUNT 1)
if(NOT kit_changelog_head MATCHES "^seqgen-kit \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "seqgen: cmake/debian/changelog.in begins '${kit_changelog_head}', "
        "not an entry for version ${PROJECT_VERSION}")
endif()
configure_file("${kit_debian_dir}/changelog.in" "${PROJECT_BINARY_DIR}/debian/changelog" @ONLY)

# The copyright file, machine-readable: LICENSE's copyright line, and its
# text as the Expat licence's paragraph, each line indented by one space and
# each empty line a " .".
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" KIT_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright (\\(c\\) )?" "" KIT_COPYRIGHT "${KIT_COPYRIGHT}")
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" KIT_LICENSE_TEXT)
string(STRIP "${KIT_LICENSE_TEXT}" KIT_LICENSE_TEXT)
string(REGEX REPLACE "\n\n" "\n.\n" KIT_LICENSE_TEXT "${KIT_LICENSE_TEXT}")
string(REGEX REPLACE "\n" "\n " KIT_LICENSE_TEXT "${KIT_LICENSE_TEXT}")
configure_file("${kit_debian_dir}/copyright.in" "${PROJECT_BINARY_DIR}/debian/copyright" @ONLY)

# gzip -9n: the best compression and no name or time stamp in the header,
# as Debian policy asks of man pages and changelogs.
find_program(KIT_GZIP gzip REQUIRED)
set(kit_compressed "")
foreach(source IN ITEMS man/seqgen.1 man/minpath.1 man/yesno.1 debian/changelog)
    if(source MATCHES "^man/")
        set(input "${PROJECT_SOURCE_DIR}/${source}")
    else()
        set(input "${PROJECT_BINARY_DIR}/${source}")
    endif()
    set(copy "${PROJECT_BINARY_DIR}/compressed/${source}")
    add_custom_command(OUTPUT "${copy}.gz"
        COMMAND "${CMAKE_COMMAND}" -E copy "${input}" "${copy}"
        COMMAND "${KIT_GZIP}" -9nf "${copy}"
        DEPENDS "${input}"
        COMMENT "Compressing ${source}"
        VERBATIM)
    list(APPEND kit_compressed "${copy}.gz")
endforeach()
add_custom_target(debian-compressed ALL DEPENDS ${kit_compressed})

install(FILES "${PROJECT_BINARY_DIR}/compressed/man/seqgen.1.gz" "${PROJECT_BINARY_DIR}/compressed/man/minpath.1.gz"
    "${PROJECT_BINARY_DIR}/compressed/man/yesno.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_BINARY_DIR}/debian/copyright" "${PROJECT_BINARY_DIR}/compressed/debian/changelog.gz"
    DESTINATION "${kit_doc_dir}")
# README's link to LICENSE leads to the copyright file, which holds it.
file(CREATE_LINK copyright "${PROJECT_BINARY_DIR}/debian/LICENSE" SYMBOLIC)
install(FILES "${PROJECT_BINARY_DIR}/debian/LICENSE" DESTINATION "${kit_doc_dir}")

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_NAME seqgen-kit)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # seqgen-kit_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${kit_debian_architecture}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KIT_DEBIAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# cpack writes the summary as the synopsis, then the text of the file with
# each line indented and each empty line as " .".
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reproducible test generator and solutions for contest problems")
file(READ "${kit_debian_dir}/description" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# cpack writes no Multi-Arch field and packs with its own tar and ar; dpkg-deb
# makes the package anew from cpack's tree and control file, with the field,
# xz data, root as every file's owner and SOURCE_DATE_EPOCH's time stamps.
set(CPACK_KIT_DEBIAN_MULTIARCH foreign)
find_program(KIT_DPKG_DEB dpkg-deb REQUIRED)
set(CPACK_KIT_DPKG_DEB "${KIT_DPKG_DEB}")
list(APPEND CPACK_POST_BUILD_SCRIPTS "${kit_debian_dir}/finish_package.cmake")
