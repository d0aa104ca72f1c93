# Checks the sizes that the programs' manual pages were given from the profiles when they were
# made, against the sizes each program shows.
#
#     cmake -D PAGES_DIR=<folder of the made pages> -P check_manual_page_sizes.cmake

set(bounce9 "a 9 \\(mu 9 patch" "fields measure 165 \\(mu 165 screen pixels each.")
set(bounce15 "a 15 \\(mu 15 patch" "fields measure 165 \\(mu 165 screen pixels each.")
set(bounce3 "a 3 \\(mu 3 square" "fields measure 165 \\(mu 165 screen pixels each.")
set(bouncewide "a 29 \\(mu 29 disc"
  "fields measure 513 \\(mu 705 and 508 \\(mu 705 screen pixels.")

foreach(deliverable bounce9 bounce15 bounce3 bouncewide)
  file(READ ${PAGES_DIR}/${deliverable}.1 page)
  foreach(text IN LISTS ${deliverable})
    string(FIND "${page}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${deliverable}.1 does not say \"${text}\":\n${page}")
    endif()
  endforeach()
endforeach()
