# Builds the bounce-record package from the executable as it was built and checks what a
# user's dpkg will see: name, version, the libraries it needs, its files, and that the
# packaged program runs.
#   cmake -D CPACK_CONFIG=<cpack/bounce-record.cmake> -D WORK_DIR=<scratch dir>
#         -D VERSION=<x.y.z> -P check_record_package.cmake

cmake_minimum_required(VERSION 3.25)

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

file(REMOVE_RECURSE ${WORK_DIR})
run(cpack_output ${CMAKE_CPACK_COMMAND} --config ${CPACK_CONFIG} -B ${WORK_DIR})

string(REPLACE "." "\\." version_pattern "${VERSION}")
file(GLOB packages ${WORK_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1 OR NOT packages MATCHES "/bounce-record_${version_pattern}_[a-z0-9]+\\.deb$")
  fail("expected one package bounce-record_${VERSION}_<arch>.deb, found: ${packages}")
endif()

set(expected_fields
  Package "^bounce-record$"
  Version "^${version_pattern}$"
  Section "^science$"
  Description "^exact frames of bounce motion stimuli, written without a display\n "
  Depends "(^|, )libavcodec[0-9]+( |,|$)"
  Depends "(^|, )libavformat[0-9]+( |,|$)"
  Depends "(^|, )libavutil[0-9]+( |,|$)"
  Depends "(^|, )zlib1g( |,|$)")
while(expected_fields)
  list(POP_FRONT expected_fields field pattern)
  run(value dpkg-deb --field ${packages} ${field})
  string(STRIP "${value}" value)
  if(NOT value MATCHES "${pattern}")
    fail("${field} is \"${value}\", which does not match ${pattern}")
  endif()
endwhile()
# A command-line tool needs no toolkit.
run(depends dpkg-deb --field ${packages} Depends)
if(depends MATCHES "libqt6")
  fail("bounce-record depends on Qt: ${depends}")
endif()

run(listing dpkg-deb --contents ${packages})
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(files)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^d" AND line MATCHES "^([-rwx]+) [^ ]+ +[0-9]+ [^ ]+ [^ ]+ (.+)$")
    list(APPEND files "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  endif()
endforeach()
set(expected_files
  "-rwxr-xr-x ./usr/bin/bounce-record"
  "-rw-r--r-- ./usr/share/doc/bounce-record/copyright")
if(NOT files STREQUAL expected_files)
  fail("package holds\n  ${files}\nexpected\n  ${expected_files}")
endif()

run(unpacked dpkg-deb --extract ${packages} ${WORK_DIR}/root)
run(help ${WORK_DIR}/root/usr/bin/bounce-record --help)
if(NOT help MATCHES "^usage: bounce-record ")
  fail("the packaged program's help is \"${help}\"")
endif()
