# One ctest entry per test program, not one per test: each entry is a
# process, and starting one that links Qt (dynamic loading, Qt, the
# platform and the widget library) takes about a quarter of a second, more
# than most suites take to run; with a process per test, two cores spent
# three quarters of the run starting programs. The entry is named after the
# program; its output names every failing case ("[  FAILED  ] Suite.Case"),
# and ctest --output-on-failure prints it. One case alone:
# build/tests/<program> --gtest_filter=Suite.Case.
#
# With REAL_TIME_SLOW, the suites whose names end in "RealTime" (they run on
# the real clock) form a second entry, <program>:RealTime, with the label
# "slow" instead of the program's labels; with SIDE_BY_SIDE n, its tests run
# in n processes side by side (SideBySide.sh), as they wait rather than
# compute.
#
# The tests are listed when ctest runs (as gtest_discover_tests does with
# DISCOVERY_MODE PRE_TEST), again only after the program was rebuilt.
set(VELTRIX_PROGRAM_TESTS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ProgramTestsList.cmake)
set(VELTRIX_SIDE_BY_SIDE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/SideBySide.sh)

# veltrix_program_tests(target LABELS label... [REAL_TIME_SLOW [SIDE_BY_SIDE n]])
function(veltrix_program_tests target)
  cmake_parse_arguments(PT "REAL_TIME_SLOW" "SIDE_BY_SIDE" "LABELS" ${ARGN})
  if(NOT PT_SIDE_BY_SIDE)
    set(PT_SIDE_BY_SIDE 1)
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_entries_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(VELTRIX_TESTS_PROGRAM \"$<TARGET_FILE:${target}>\")
set(VELTRIX_TESTS_NAME \"${target}\")
set(VELTRIX_TESTS_LABELS \"${PT_LABELS}\")
set(VELTRIX_TESTS_REAL_TIME_SLOW ${PT_REAL_TIME_SLOW})
set(VELTRIX_TESTS_LIST \"${CMAKE_CURRENT_BINARY_DIR}/${target}_entries.cmake\")
set(VELTRIX_TESTS_CMAKE \"${CMAKE_COMMAND}\")
set(VELTRIX_TESTS_SIDE_BY_SIDE ${PT_SIDE_BY_SIDE})
set(VELTRIX_TESTS_SIDE_BY_SIDE_SCRIPT \"${VELTRIX_SIDE_BY_SIDE_SCRIPT}\")
include(\"${VELTRIX_PROGRAM_TESTS_SCRIPT}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
