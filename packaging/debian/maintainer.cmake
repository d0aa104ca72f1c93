# Who answers for a package, found as Debian's own tools (dch, debmake) find it when the
# package is made: the name from DEBFULLNAME, the address from DEBEMAIL, which may also carry
# the name as "Name <address>". A maintainer given when the build was configured
# (BOUNCE_PACKAGE_MAINTAINER) comes before both. Where none of them is set, the package names
# a placeholder on the reserved domain .invalid, which no mail can ever reach, rather than
# someone who never agreed to answer for it.

set(BOUNCE_PLACEHOLDER_NAME "bounce maintainers")
set(BOUNCE_PLACEHOLDER_ADDRESS "maintainers@bounce.invalid")

# Sets `output_variable` to "Name <address>". `configured` is the maintainer given at
# configuration, empty where none was.
function(bounce_package_maintainer output_variable configured)
  if(NOT configured STREQUAL "")
    set(${output_variable} "${configured}" PARENT_SCOPE)
    return()
  endif()
  set(name "$ENV{DEBFULLNAME}")
  set(address "$ENV{DEBEMAIL}")
  if(address MATCHES "^(.*[^ ]) *<([^>]+)>$")
    if(name STREQUAL "")
      set(name "${CMAKE_MATCH_1}")
    endif()
    set(address "${CMAKE_MATCH_2}")
  endif()
  if(name STREQUAL "")
    set(name "${BOUNCE_PLACEHOLDER_NAME}")
  endif()
  if(address STREQUAL "")
    set(address "${BOUNCE_PLACEHOLDER_ADDRESS}")
  endif()
  set(${output_variable} "${name} <${address}>" PARENT_SCOPE)
endfunction()
