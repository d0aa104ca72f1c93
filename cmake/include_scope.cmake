# bounce_include_scope(<target> <header>...)
#
# Gives <target> an include folder of its own in the build tree that holds only the headers
# given, each as a link at its path from the source root ("engine/frame_step.h"). A target
# therefore finds a header of the project only if it links the library that owns it, and
# every library has to link what it includes.
function(bounce_include_scope target)
  set(scope ${PROJECT_BINARY_DIR}/include_scopes/${target})
  # Made afresh at every configure, so that a header that was moved or removed is gone.
  file(REMOVE_RECURSE ${scope})
  foreach(header IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
               OUTPUT_VARIABLE source)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
               OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    file(MAKE_DIRECTORY ${scope}/${folder})
    file(CREATE_LINK ${source} ${scope}/${relative} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${scope})
  else()
    target_include_directories(${target} PUBLIC ${scope})
  endif()
endfunction()
