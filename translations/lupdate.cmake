# Brings the translation TS up to date with the texts of the sources under
# SOURCES, with LUPDATE: the texts the code shows through Tr() and those it
# keeps as data, marked LORVANE_TEXT, each with its Italian text as its id.
# No line numbers are kept, so that the file changes only when a text does.
# Texts no longer in the sources are kept, marked vanished, unless
# DROP_VANISHED is on.
set(options -locations none -extensions cpp,h -source-language it -target-language en
            -tr-function-alias QT_TRID_NOOP+=LORVANE_TEXT,qtTrId+=Tr)
if(DROP_VANISHED)
  list(APPEND options -no-obsolete)
endif()
execute_process(COMMAND ${LUPDATE} ${options} engine layout ui app batch -ts ${TS}
                WORKING_DIRECTORY ${SOURCES} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE warnings)
# Every id is its Italian text, which lupdate does not know for a source:
# said once a text, it would drown the warnings that matter.
set(kept "")
while(NOT warnings STREQUAL "")
  string(FIND "${warnings}" "lupdate warning: Message with id '" start)
  if(start EQUAL -1)
    string(APPEND kept "${warnings}")
    break()
  endif()
  string(SUBSTRING "${warnings}" 0 ${start} before)
  string(APPEND kept "${before}")
  string(SUBSTRING "${warnings}" ${start} -1 warnings)
  string(FIND "${warnings}" "' has no source.\n" end)
  if(end EQUAL -1)
    string(APPEND kept "${warnings}")
    break()
  endif()
  math(EXPR end "${end} + 17")
  string(SUBSTRING "${warnings}" ${end} -1 warnings)
endwhile()
set(warnings "${kept}")
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "lupdate: status ${status}\n${warnings}")
endif()
