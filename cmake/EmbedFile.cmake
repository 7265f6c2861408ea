# kelvado_embed_file(TARGET <lib> INPUT <file> SYMBOL <name>)
# Compiles the bytes of INPUT into a static library that defines
#   std::span<const unsigned char> <SYMBOL>()   (declared by the caller)
function(kelvado_embed_file)
  cmake_parse_arguments(ARG "" "TARGET;INPUT;SYMBOL;NAMESPACE" "" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${ARG_INPUT} -DOUTPUT=${out}
            -DSYMBOL=${ARG_SYMBOL} -DNAMESPACE=${ARG_NAMESPACE}
            -P "${PROJECT_SOURCE_DIR}/cmake/WriteEmbeddedSource.cmake"
    DEPENDS "${ARG_INPUT}" "${PROJECT_SOURCE_DIR}/cmake/WriteEmbeddedSource.cmake"
    COMMENT "Embedding ${ARG_INPUT}"
    VERBATIM)
  add_library(${ARG_TARGET} STATIC "${out}")
endfunction()
