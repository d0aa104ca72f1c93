# Builds the bounce9 package from the executable as it was built and checks what a user's
# dpkg will see: name, version, maintainer, dependencies, files, the desktop entry, the
# copyright file, the changelog, and that stripping left the program's version section in
# place. The package is made with neither DEBFULLNAME nor DEBEMAIL set, so it names the
# maintainer configured (CONFIGURED_MAINTAINER, may be empty) or else the placeholder.
#   cmake -D CPACK_CONFIG=<cpack/bounce9.cmake> -D WORK_DIR=<scratch dir>
#         -D CONFIGURED_MAINTAINER=<Name <address>> -P check_package.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)

unset(ENV{DEBFULLNAME})
unset(ENV{DEBEMAIL})
build_package(packages ${CPACK_CONFIG} ${WORK_DIR} "bounce9_1\\.0\\.3\\.15_[a-z0-9]+\\.deb")

# Control fields.
expect_fields(${packages}
  Package "^bounce9$"
  Version "^1\\.0\\.3\\.15$"
  Section "^science$"
  Description "^moving-dot motion stimuli for vision experiments\n .*bounce9"
  Depends "(^|, )libqt6widgets6( |,|$)"
  Depends "(^|, )libqt6gui6( |,|$)"
  Depends "(^|, )libc6( |,|$)"
  Depends "(^|, )libcanberra0( |,|$)"
  Depends "(^|, )fonts-liberation( |,|$)"
  Depends "(^|, )qt6-translations-l10n( |,|$)"
  Depends "(^|, )sound-theme-freedesktop( |,|$)")
set(expected_maintainer "${CONFIGURED_MAINTAINER}")
if(expected_maintainer STREQUAL "")
  set(expected_maintainer "bounce maintainers <maintainers@bounce.invalid>")
endif()
run(maintainer dpkg-deb --field ${packages} Maintainer)
string(STRIP "${maintainer}" maintainer)
if(NOT maintainer STREQUAL expected_maintainer)
  fail("the maintainer is \"${maintainer}\", expected \"${expected_maintainer}\"")
endif()

# Contents: the program, its desktop entry, its manual page, the changelog and the copyright
# file, and nothing else but their folders.
expect_files(${packages}
  "-rwxr-xr-x ./usr/bin/bounce9"
  "-rw-r--r-- ./usr/share/applications/bounce9.desktop"
  "-rw-r--r-- ./usr/share/doc/bounce9/changelog.gz"
  "-rw-r--r-- ./usr/share/doc/bounce9/copyright"
  "-rw-r--r-- ./usr/share/man/man1/bounce9.1.gz")

run(unpacked dpkg-deb --extract ${packages} ${WORK_DIR}/root)

file(READ ${WORK_DIR}/root/usr/share/applications/bounce9.desktop desktop_entry)
string(CONCAT expected_entry
  "[Desktop Entry]\n"
  "Type=Application\n"
  "Name=bounce9\n"
  "Comment=Bewegte Punktreize für Sehexperimente\n"
  "Exec=bounce9\n"
  "Terminal=false\n"
  "Categories=Science;\n")
if(NOT desktop_entry STREQUAL expected_entry)
  fail("desktop entry is\n${desktop_entry}\nexpected\n${expected_entry}")
endif()

# Only the version values are read: other strings of a binary may hold the semicolons and
# brackets that split or join a CMake list.
file(STRINGS ${WORK_DIR}/root/usr/bin/bounce9 version_values
     REGEX "^(FileVersion|ProductVersion|ProductName)=[A-Za-z0-9.]*$")
foreach(value "FileVersion=1.0.3.15" "ProductVersion=1.0.0.0" "ProductName=Tarvo")
  if(NOT value IN_LIST version_values)
    fail("the packaged program lacks ${value}")
  endif()
endforeach()

# The copyright file, in Debian's machine-readable form, names the project and says that its
# licence is still to be chosen; it names no holder beyond the project's authors.
file(READ ${WORK_DIR}/root/usr/share/doc/bounce9/copyright copyright)
foreach(line
    "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n"
    "\nUpstream-Name: bounce\n"
    "\nFiles: \\*\n"
    "\nCopyright: [0-9]+ the authors of bounce\n"
    "\nLicense: not-yet-chosen\n The licence of bounce has not been chosen yet\\.")
  if(NOT copyright MATCHES "${line}")
    fail("the copyright file lacks ${line}:\n${copyright}")
  endif()
endforeach()

# The changelog: one entry for this version, signed by the package's maintainer.
run(changelog gzip -dc ${WORK_DIR}/root/usr/share/doc/bounce9/changelog.gz)
if(NOT changelog MATCHES "^bounce9 \\(1\\.0\\.3\\.15\\) [a-z]+; urgency=medium\n")
  fail("the changelog does not begin with the package's entry:\n${changelog}")
endif()
string(FIND "${changelog}" "\n -- ${maintainer}  " signature)
if(signature EQUAL -1)
  fail("the changelog is not signed by ${maintainer}:\n${changelog}")
endif()

# The manual page, as man reads it.
run(page man --warnings -E UTF-8 -l -Tutf8 ${WORK_DIR}/root/usr/share/man/man1/bounce9.1.gz)
if(NOT page MATCHES "bounce9 - moving-dot motion stimuli")
  fail("the manual page reads:\n${page}")
endif()
