# Run by cpack after it has installed an artifact's files into the staging
# folder, before it packs them: every folder 0755, every program (in a bin
# folder) 0755, every other file 0644, whatever the umask of the builder.
# Links keep theirs, which nothing reads.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" PERMISSIONS ${folder_mode})
foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${entry}")
        continue()
    endif()
    file(RELATIVE_PATH path "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" "${entry}")
    if(IS_DIRECTORY "${entry}" OR path MATCHES "(^|/)bin/[^/]+$")
        file(CHMOD "${entry}" PERMISSIONS ${folder_mode})
    else()
        file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
endforeach()
