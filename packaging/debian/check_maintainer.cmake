# Checks how the packages find their maintainer: the configured one first, then DEBFULLNAME
# and DEBEMAIL as Debian's own tools read them, and a placeholder that reaches nobody where
# none is set.
#   cmake -P check_maintainer.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake)

# Each case: its name, the configured maintainer, DEBFULLNAME, DEBEMAIL ("-" for unset) and
# the maintainer expected.
set(cases
  "nothing set" "" "-" "-" "bounce maintainers <maintainers@bounce.invalid>"
  "name and address" "" "Erika Mustermann" "erika@example.org"
    "Erika Mustermann <erika@example.org>"
  "address with name" "" "-" "Erika Mustermann <erika@example.org>"
    "Erika Mustermann <erika@example.org>"
  "name before the address's name" "" "Max Mustermann" "Erika Mustermann <erika@example.org>"
    "Max Mustermann <erika@example.org>"
  "address only" "" "-" "erika@example.org" "bounce maintainers <erika@example.org>"
  "name only" "" "Erika Mustermann" "-" "Erika Mustermann <maintainers@bounce.invalid>"
  "configured before both" "Lab <lab@example.org>" "Erika Mustermann" "erika@example.org"
    "Lab <lab@example.org>")

function(set_environment variable value)
  if(value STREQUAL "-")
    unset(ENV{${variable}})
  else()
    set(ENV{${variable}} "${value}")
  endif()
endfunction()

while(cases)
  list(POP_FRONT cases name configured full_name email expected)
  set_environment(DEBFULLNAME "${full_name}")
  set_environment(DEBEMAIL "${email}")
  bounce_package_maintainer(maintainer "${configured}")
  if(NOT maintainer STREQUAL expected)
    fail("${name}: the maintainer is \"${maintainer}\", expected \"${expected}\"")
  endif()
endwhile()
