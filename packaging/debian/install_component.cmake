# Run by cpack: installs one deliverable's component of the build tree into the package's
# staging area, which cpack names through DESTDIR. Unlike cpack's own project install this
# builds nothing, so packaging takes the executables exactly as they were built.
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BOUNCE_PACKAGE_BUILD_DIR}
          --component ${BOUNCE_PACKAGE_COMPONENT}
          --prefix ${CPACK_PACKAGING_INSTALL_PREFIX}
          --strip
  COMMAND_ERROR_IS_FATAL ANY)

# The package's changelog, written now since it names the maintainer found for this package.
# The packages are made from the project's own sources, native packages in Debian's terms, so
# the file is usr/share/doc/<package>/changelog.gz. Its date is now, or SOURCE_DATE_EPOCH
# where that is set, so that a rebuilt package can come out the same.
set(days Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
string(TIMESTAMP day "%w" UTC)
string(TIMESTAMP month "%m" UTC)
math(EXPR month "${month} - 1")
list(GET days ${day} day)
list(GET months ${month} month)
string(TIMESTAMP date "${day}, %d ${month} %Y %H:%M:%S +0000" UTC)
# The release the package was made on, which is the one it is made for.
set(distribution unstable)
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release codename REGEX "^VERSION_CODENAME=[a-z]+$")
  if(codename)
    string(REPLACE "VERSION_CODENAME=" "" distribution "${codename}")
  endif()
endif()

set(doc_dir "$ENV{DESTDIR}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
file(WRITE ${doc_dir}/changelog
  "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) ${distribution}; urgency=medium\n"
  "\n"
  "  * ${CPACK_PACKAGE_NAME} ${CPACK_PACKAGE_VERSION}, made from the bounce sources.\n"
  "\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${date}\n")
execute_process(COMMAND gzip -9nf ${doc_dir}/changelog COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${doc_dir}/changelog.gz PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
