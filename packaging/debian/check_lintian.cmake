# Builds every package the build makes, the four programs' and the tools', and runs Debian's
# package checker over them: no error and no warning may be left.
#   cmake -D CPACK_DIR=<packaging/debian/cpack> -D WORK_DIR=<scratch dir> -P check_lintian.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(GLOB configs ${CPACK_DIR}/*.cmake)
set(packages)
foreach(config IN LISTS configs)
  get_filename_component(name ${config} NAME_WE)
  build_package(package ${config} ${WORK_DIR}/${name} "${name}_[0-9.]+_[a-z0-9]+\\.deb")
  list(APPEND packages ${package})
endforeach()
list(LENGTH packages count)
if(count LESS 6)
  fail("expected the packages of four programs and two tools, found: ${packages}")
endif()

# --no-cfg keeps a user's own lintian settings out of the check.
execute_process(
  COMMAND lintian --no-cfg --fail-on error,warning --display-level ">=warning" ${packages}
  OUTPUT_VARIABLE findings ERROR_VARIABLE errors RESULT_VARIABLE result)
message("${findings}")
if(NOT result EQUAL 0)
  fail("lintian found errors or warnings (${result}):\n${findings}${errors}")
endif()
