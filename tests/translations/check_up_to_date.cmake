# Brings a copy (COPY) of the translation TS up to date with the sources, with
# LUPDATE_SCRIPT, and fails unless the copy is the same as TS: a text of the
# sources missing from the translation, or one the sources no longer have,
# changes it.
file(COPY_FILE ${TS} ${COPY})
set(original ${TS})
set(TS ${COPY})
include(${LUPDATE_SCRIPT})
file(READ ${original} expected)
file(READ ${COPY} updated)
if(NOT updated STREQUAL expected)
  execute_process(COMMAND diff -u ${original} ${COPY} OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${original} is not up to date with the sources: build the target "
                      "lorvane_lupdate and translate what it adds.\n${difference}")
endif()
