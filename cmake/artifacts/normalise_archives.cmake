# Run by cpack after it has made a release archive: writes it anew in the
# order of its entries' names, each owned by root and dated
# SOURCE_DATE_EPOCH (normalise_archive.py beside this file), so that two
# builders make the same bytes whatever their file systems.
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND "${CPACK_KIT_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/normalise_archive.py"
        "${archive}" "$ENV{SOURCE_DATE_EPOCH}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "seqgen: could not write ${archive} in its names' order")
    endif()
endforeach()
