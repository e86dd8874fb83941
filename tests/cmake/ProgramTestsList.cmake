# Included by ctest (CTestTestfile.cmake) for one test program: lists its
# tests when the program is newer than the list, then adds its entries
# (ProgramTests.cmake). Set before: VELTRIX_TESTS_PROGRAM, _NAME, _LABELS,
# _REAL_TIME_SLOW, _LIST, _CMAKE, _SIDE_BY_SIDE, _SIDE_BY_SIDE_SCRIPT.
if(NOT EXISTS "${VELTRIX_TESTS_PROGRAM}")
  add_test("${VELTRIX_TESTS_NAME}_NOT_BUILT" "${VELTRIX_TESTS_NAME}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${VELTRIX_TESTS_LIST}" OR "${VELTRIX_TESTS_PROGRAM}" IS_NEWER_THAN "${VELTRIX_TESTS_LIST}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${VELTRIX_TESTS_LIST}")
  execute_process(
    COMMAND "${VELTRIX_TESTS_CMAKE}" -E env QT_QPA_PLATFORM=offscreen "${VELTRIX_TESTS_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${VELTRIX_TESTS_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}")
  endif()
  # A suite line is "Suite." (with "  # TypeParam = ..." for a typed suite),
  # its tests follow, indented; disabled tests do not count.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(real_time 0)
  set(other 0)
  set(suite "")
  foreach(line IN LISTS listing)
    if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(suite AND line MATCHES "^  ([^ ]+)" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_"
           AND NOT suite MATCHES "(^|/)DISABLED_")
      if(VELTRIX_TESTS_REAL_TIME_SLOW AND suite MATCHES "RealTime$")
        math(EXPR real_time "${real_time} + 1")
      else()
        math(EXPR other "${other} + 1")
      endif()
    endif()
  endforeach()
  set(script "")
  set(properties "ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;VELTRIX_TEST_SKIP_CODE=77\" SKIP_RETURN_CODE 77 TIMEOUT 900")
  if(other GREATER 0)
    set(filter "")
    if(real_time GREATER 0)
      set(filter " [==[--gtest_filter=-*RealTime.*]==]")
    endif()
    string(APPEND script "add_test([==[${VELTRIX_TESTS_NAME}]==] [==[${VELTRIX_TESTS_PROGRAM}]==]${filter})\n"
      "set_tests_properties([==[${VELTRIX_TESTS_NAME}]==] PROPERTIES LABELS [==[${VELTRIX_TESTS_LABELS}]==] ${properties})\n")
  endif()
  if(real_time GREATER 0)
    # They wait on the real clock, not on the processor: side by side, they
    # take about the time of the longest.
    set(side_by_side ${VELTRIX_TESTS_SIDE_BY_SIDE})
    if(side_by_side GREATER real_time)
      set(side_by_side ${real_time})
    endif()
    set(command "[==[${VELTRIX_TESTS_PROGRAM}]==]")
    if(side_by_side GREATER 1)
      set(command "[==[${VELTRIX_TESTS_SIDE_BY_SIDE_SCRIPT}]==] ${side_by_side} ${command}")
    endif()
    string(APPEND script "add_test([==[${VELTRIX_TESTS_NAME}:RealTime]==] ${command}"
      " [==[--gtest_filter=*RealTime.*]==])\n"
      "set_tests_properties([==[${VELTRIX_TESTS_NAME}:RealTime]==] PROPERTIES LABELS slow ${properties})\n")
  endif()
  file(WRITE "${VELTRIX_TESTS_LIST}" "${script}")
endif()
include("${VELTRIX_TESTS_LIST}")
