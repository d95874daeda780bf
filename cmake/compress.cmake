# Compression at build time, as Debian installs manual pages and changelogs.
find_program(GZIP gzip REQUIRED)

# Adds the rule that makes FILE.gz from FILE: the strongest compression, with
# no name or time stamp inside, so that the same file gives the same bytes.
function(lorvane_compress file)
  add_custom_command(OUTPUT ${file}.gz COMMAND ${GZIP} -9nkf ${file} DEPENDS ${file} VERBATIM)
endfunction()
