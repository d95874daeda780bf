# Runs PROGRAM with each command line below, with no display and no Qt
# platform named: help and version are answered on standard output, a wrong
# command line gets one line on standard error and status 2. Reaching the
# window system would fail here, so each case also shows that the program
# answers before it does.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

set(failures "")

# Runs PROGRAM with ARGS (a list) and checks the exit status, and standard
# output and error against the regular expressions OUT and ERR.
function(expect args status out err)
  execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE got_status OUTPUT_VARIABLE got_out
                  ERROR_VARIABLE got_err)
  if(NOT got_status STREQUAL status OR NOT got_out MATCHES "${out}"
     OR NOT got_err MATCHES "${err}")
    string(APPEND failures "lorvane ${args}: status ${got_status}, expected ${status}; "
           "stdout to match '${out}', stderr '${err}'\nstdout:\n${got_out}\nstderr:\n${got_err}\n")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
expect("--version" 0 "^lorvane ${version}\n$" "^$")
expect("--help" 0 "^Usage: lorvane \\[options\\] \\[FILE\\]\n.*--help.*--version.*--language <it\\|en>.*FILE" "^$")
expect("--help;--bogus" 2 "^$" "^lorvane: Unknown option 'bogus'\\. See lorvane --help\\.\n$")
expect("--bogus" 2 "^$" "^lorvane: Unknown option 'bogus'\\. See lorvane --help\\.\n$")
expect("a.lorvane;b.lorvane" 2 "^$"
       "^lorvane: Only one file can be opened\\. See lorvane --help\\.\n$")

expect("--language;fr" 2 "^$"
       "^lorvane: Unknown language 'fr': it or en\\. See lorvane --help\\.\n$")
expect("--language" 2 "^$" "^lorvane: Missing value after '--language'\\. See lorvane --help\\.\n$")
expect("--language;en;--version" 2 "^$"
       "^lorvane: --version takes nothing else\\. See lorvane --help\\.\n$")
expect("--version;extra" 2 "^$"
       "^lorvane: --version takes nothing else\\. See lorvane --help\\.\n$")
expect("-h;a.lorvane" 2 "^$" "^lorvane: --help takes nothing else\\. See lorvane --help\\.\n$")
expect("--language;en;--language;it" 2 "^$"
       "^lorvane: --language is given twice\\. See lorvane --help\\.\n$")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
