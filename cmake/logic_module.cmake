# brenmoor_add_logic_module(<target> SOURCES <file>... PRIVATE_KEY <file> CONTAINER <file>)
#
# Builds a logic module against the shell, signs it and packs it into CONTAINER. <target> is the library, to which
# more can be linked; <target>_container is the packed file. A relative PRIVATE_KEY lies in the calling source folder, as
# SOURCES do, and a relative CONTAINER in its build folder.
function(brenmoor_add_logic_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRIVATE_KEY;CONTAINER" SOURCES)
  cmake_path(ABSOLUTE_PATH arg_PRIVATE_KEY)
  add_library(${target} MODULE ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE Brenmoor::Shell)
  # The shell is in the process before the module is, so the module needs no search path.
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden SKIP_BUILD_RPATH ON)

  # Every device would refuse a module with an undefined symbol. Only Clang's sanitizers need some: they leave their
  # runtime to the program.
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  get_target_property(options ${target} COMPILE_OPTIONS)
  set(flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${options}")
  if(NOT (CMAKE_CXX_COMPILER_ID MATCHES Clang AND flags MATCHES -fsanitize=))
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()

  add_custom_command(
    OUTPUT ${arg_CONTAINER}
    COMMAND pack-module pack --private-key ${arg_PRIVATE_KEY} --module $<TARGET_FILE:${target}> --output ${arg_CONTAINER}
    DEPENDS pack-module ${target} ${arg_PRIVATE_KEY}
    VERBATIM)
  add_custom_target(${target}_container ALL DEPENDS ${arg_CONTAINER})
endfunction()
