# GoogleTest for the unit tests: the installed package on a native build; on a
# cross build, Debian's googletest sources compiled for the target as part of
# the project (the installed libraries are for the build machine only).
option(KIT_GTEST_FROM_SOURCE "Compile GoogleTest from its sources" ${CMAKE_CROSSCOMPILING})
set(KIT_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources (package googletest)")

if(KIT_GTEST_FROM_SOURCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Defines the same GTest:: targets as the installed package.
    add_subdirectory("${KIT_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
