# Runs the two test programs from the shell, headless on the virtual clock, and checks that the
# second read the line the first left on the text screen, that the visible text reached the
# terminal and that the log holds both starts and the end.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env Q9_VIDEO=headless Q9_CLOCK=virtual Q9_LOG=${WORK}/run.log ${CHAIN} writer
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE out
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}")
endif()
if(NOT out MATCHES "writer: hello\nreader: \\[from writer0139\n")
  message(FATAL_ERROR "unexpected terminal output:\n${out}")
endif()
if(out MATCHES "from writer\n")
  message(FATAL_ERROR "black-on-black text reached the terminal:\n${out}")
endif()
file(STRINGS ${WORK}/run.log lines)
list(LENGTH lines count)
list(GET lines 0 first)
list(GET lines -1 last)
if(NOT first MATCHES "\"ev\":\"start\",\"program\":\"writer\"")
  message(FATAL_ERROR "first log line: ${first}")
endif()
string(FIND "${lines}" "\"ev\":\"start\",\"program\":\"READER\"" second_start)
if(second_start EQUAL -1)
  message(FATAL_ERROR "no start of READER in the log")
endif()
if(NOT last MATCHES "\"ev\":\"end\",\"program\":\"READER\",\"reason\":\"exit\"")
  message(FATAL_ERROR "last log line: ${last}")
endif()
