# Installs the build into PREFIX and checks the desktop integration there: the
# desktop entry and the AppStream metadata validate, the entry starts a program
# installed beside them, and the shared MIME database built from the installed
# type knows "*.lorvane".
file(REMOVE_RECURSE ${PREFIX})
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}")
  endif()
endfunction()
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
run(${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop)
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" command "${exec}")
if(NOT EXISTS ${PREFIX}/bin/${command})
  message(FATAL_ERROR "the desktop entry starts '${command}', which is not in ${PREFIX}/bin")
endif()
run(${APPSTREAMCLI} validate --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
run(${UPDATE_MIME_DATABASE} ${PREFIX}/share/mime)
file(READ ${PREFIX}/share/mime/globs2 globs)
if(NOT globs MATCHES "application/x-lorvane:\\*\\.lorvane")
  message(FATAL_ERROR "the MIME database has no *.lorvane:\n${globs}")
endif()
