# Run by cpack: installs one deliverable's component of the build tree into the package's
# staging area, which cpack names through DESTDIR. Unlike cpack's own project install this
# builds nothing, so packaging takes the executables exactly as they were built.
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BOUNCE_PACKAGE_BUILD_DIR}
          --component ${BOUNCE_PACKAGE_COMPONENT}
          --prefix ${CPACK_PACKAGING_INSTALL_PREFIX}
          --strip
  COMMAND_ERROR_IS_FATAL ANY)
