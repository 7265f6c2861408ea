# Run by cpack after it has installed the package's files, stripped (CPACK_STRIP_FILES), and
# before it packs them. strip leaves two sections that Debian's policy has removed from packaged
# binaries as well, and lintian looks for: .comment, the compilers' notes, and .note.
if(NOT CPACK_KELVADO_OBJCOPY)
  message(FATAL_ERROR "objcopy (binutils) was not found when configuring; the package needs it")
endif()
file(GLOB_RECURSE kelvado_staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(kelvado_binaries)
foreach(file IN LISTS kelvado_staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46") # ELF
    execute_process(
      COMMAND "${CPACK_KELVADO_OBJCOPY}" --remove-section=.comment --remove-section=.note "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND kelvado_binaries "${file}")
  endif()
endforeach()
if(NOT kelvado_binaries)
  message(FATAL_ERROR "no binaries below ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
