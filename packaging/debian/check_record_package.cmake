# Builds the bounce-record package from the executable as it was built and checks what a
# user's dpkg will see: name, version, the libraries it needs, its files, and that the
# packaged program runs.
#   cmake -D CPACK_CONFIG=<cpack/bounce-record.cmake> -D WORK_DIR=<scratch dir>
#         -D VERSION=<x.y.z> -P check_record_package.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)

string(REPLACE "." "\\." version_pattern "${VERSION}")
build_package(packages ${CPACK_CONFIG} ${WORK_DIR} "bounce-record_${version_pattern}_[a-z0-9]+\\.deb")

expect_fields(${packages}
  Package "^bounce-record$"
  Version "^${version_pattern}$"
  Section "^science$"
  Description "^exact frames of bounce motion stimuli, written without a display\n "
  Depends "(^|, )libavcodec[0-9]+( |,|$)"
  Depends "(^|, )libavformat[0-9]+( |,|$)"
  Depends "(^|, )libavutil[0-9]+( |,|$)"
  Depends "(^|, )zlib1g( |,|$)")
# A command-line tool needs no toolkit.
run(depends dpkg-deb --field ${packages} Depends)
if(depends MATCHES "libqt6")
  fail("bounce-record depends on Qt: ${depends}")
endif()

expect_files(${packages}
  "-rwxr-xr-x ./usr/bin/bounce-record"
  "-rw-r--r-- ./usr/share/doc/bounce-record/changelog.gz"
  "-rw-r--r-- ./usr/share/doc/bounce-record/copyright"
  "-rw-r--r-- ./usr/share/man/man1/bounce-record.1.gz")

run(unpacked dpkg-deb --extract ${packages} ${WORK_DIR}/root)
run(help ${WORK_DIR}/root/usr/bin/bounce-record --help)
if(NOT help MATCHES "^usage: bounce-record ")
  fail("the packaged program's help is \"${help}\"")
endif()
