# Read by CTest as it starts (a TEST_INCLUDE_FILES entry, one per test program):
# lists the program's test suites and adds a test for each, which runs the
# suite's cases in one process of its own.
# In: PROGRAM, ISOLATE (tests/isolated.sh), PREFIX (the program's folder) and
# COST (where CTest starts it among the others).
execute_process(COMMAND env LUMISTO_TEST_NO_X_SERVER=1 "${ISOLATE}" "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  # A program that cannot even list its tests fails as a test, with its words.
  add_test("${PREFIX}/listing" "${ISOLATE}" "${PROGRAM}" --gtest_list_tests)
  return()
endif()
# Parameter comments may hold semicolons, which would cut the lines apart.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suites start in the first column; their cases are indented below them.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${PREFIX}/${suite}" "${ISOLATE}" "${PROGRAM}" "--gtest_filter=${suite}.*")
    set_tests_properties("${PREFIX}/${suite}" PROPERTIES TIMEOUT 600 COST ${COST})
  endif()
endforeach()
