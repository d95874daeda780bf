# Renders the manual page PAGE with MAN, 80 columns wide, as a terminal in
# UTF-8 would show it, with every warning of the formatter on: the page must
# render, with nothing on standard error.
set(ENV{MANWIDTH} 80)
set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l ${PAGE}
                RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "" OR page STREQUAL "")
  message(FATAL_ERROR "man -l ${PAGE}: status ${status}\n${warnings}")
endif()
