# q9_add_program(NAME <program name> LIBRARY <target> REGISTER <function>)
#
# Declares one program of the game: its library target and the function that registers it
# with a ProgramRegistry. app/ turns the list into the registry of every executable and one
# executable per program in build/bin.
function(q9_add_program)
  cmake_parse_arguments(P "" "NAME;LIBRARY;REGISTER" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY Q9_PROGRAM_NAMES ${P_NAME})
  set_property(GLOBAL APPEND PROPERTY Q9_PROGRAM_LIBRARIES ${P_LIBRARY})
  set_property(GLOBAL APPEND PROPERTY Q9_PROGRAM_REGISTERS ${P_REGISTER})
endfunction()
