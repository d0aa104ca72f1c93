# What the package checks share: running a command, building the one package of a CPack
# configuration, and reading its control fields and file list as a user's dpkg sees them.

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

function(run output_variable)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    fail("`${ARGN}` failed (${result}):\n${output}${errors}")
  endif()
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

# Builds the package of `config` in `work_dir` and sets `output_variable` to its file, which
# must match `name_pattern` (a regular expression of the file name).
function(build_package output_variable config work_dir name_pattern)
  file(REMOVE_RECURSE ${work_dir})
  run(cpack_output ${CMAKE_CPACK_COMMAND} --config ${config} -B ${work_dir})
  file(GLOB packages ${work_dir}/*.deb)
  list(LENGTH packages count)
  if(NOT count EQUAL 1 OR NOT packages MATCHES "/${name_pattern}$")
    fail("expected one package matching ${name_pattern}, found: ${packages}")
  endif()
  set(${output_variable} "${packages}" PARENT_SCOPE)
endfunction()

# Checks control fields of `package`: the arguments after it are pairs of a field name and a
# regular expression its value must match; a field may come more than once.
function(expect_fields package)
  set(expected ${ARGN})
  while(expected)
    list(POP_FRONT expected field pattern)
    run(value dpkg-deb --field ${package} ${field})
    string(STRIP "${value}" value)
    if(NOT value MATCHES "${pattern}")
      fail("${field} is \"${value}\", which does not match ${pattern}")
    endif()
  endwhile()
endfunction()

# Checks that `package` holds exactly the files given after it, as "<mode> ./<path>", and
# nothing else but their folders.
function(expect_files package)
  run(listing dpkg-deb --contents ${package})
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(files)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^d" AND line MATCHES "^([-rwx]+) [^ ]+ +[0-9]+ [^ ]+ [^ ]+ (.+)$")
      list(APPEND files "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    endif()
  endforeach()
  if(NOT files STREQUAL ARGN)
    fail("package holds\n  ${files}\nexpected\n  ${ARGN}")
  endif()
endfunction()
