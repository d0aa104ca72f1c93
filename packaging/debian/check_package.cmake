# Builds the bounce9 package from the executable as it was built and checks what a user's
# dpkg will see: name, version, maintainer, dependencies, files, the desktop entry, the
# copyright file, and that stripping left the program's version section in place.
#   cmake -D CPACK_CONFIG=<cpack/bounce9.cmake> -D WORK_DIR=<scratch dir> -P check_package.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)

build_package(packages ${CPACK_CONFIG} ${WORK_DIR} "bounce9_1\\.0\\.3\\.15_[a-z0-9]+\\.deb")

# Control fields.
expect_fields(${packages}
  Package "^bounce9$"
  Version "^1\\.0\\.3\\.15$"
  Section "^science$"
  Maintainer "^[^<]+ <[^>@]+@[^>@]+\\.[a-z]+>$"
  Description "^moving-dot motion stimuli for vision experiments\n .*bounce9"
  Depends "(^|, )libqt6widgets6( |,|$)"
  Depends "(^|, )libqt6gui6( |,|$)"
  Depends "(^|, )libc6( |,|$)"
  Depends "(^|, )libcanberra0( |,|$)"
  Depends "(^|, )fonts-liberation( |,|$)"
  Depends "(^|, )qt6-translations-l10n( |,|$)"
  Depends "(^|, )sound-theme-freedesktop( |,|$)")
run(maintainer dpkg-deb --field ${packages} Maintainer)
if(maintainer MATCHES "@localhost")
  fail("the maintainer ${maintainer} cannot be written to")
endif()

# Contents: the program, its desktop entry and the copyright file, and nothing else but their
# folders.
expect_files(${packages}
  "-rwxr-xr-x ./usr/bin/bounce9"
  "-rw-r--r-- ./usr/share/applications/bounce9.desktop"
  "-rw-r--r-- ./usr/share/doc/bounce9/copyright")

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

file(STRINGS ${WORK_DIR}/root/usr/bin/bounce9 version_values REGEX "^[A-Za-z]+=")
foreach(value "FileVersion=1.0.3.15" "ProductVersion=1.0.0.0" "ProductName=Tarvo")
  if(NOT value IN_LIST version_values)
    fail("the packaged program lacks ${value}")
  endif()
endforeach()

file(READ ${WORK_DIR}/root/usr/share/doc/bounce9/copyright copyright)
string(STRIP "${maintainer}" maintainer)
if(NOT copyright MATCHES "Copyright: " OR NOT copyright MATCHES "Maintainer: ${maintainer}\n")
  fail("the copyright file does not name the copyright holder and the maintainer:\n${copyright}")
endif()
