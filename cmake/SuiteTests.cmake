# Read by ctest: registers the test program's tests, one ctest entry per suite, so that a suite pays for the
# program's start once instead of once per test. The suites that DOZA_OWN_PROCESS_SUITES names (a regular
# expression) keep one entry, and one process, per test. Every entry writes its gtest XML report into
# DOZA_TEST_RESULTS, from which scripts/test.sh counts the tests one by one.
#
# Set by the including file (DOZA_TEST_INCLUDE): DOZA_TEST_EXE, DOZA_TEST_RESULTS, DOZA_TEST_LIST (the generated
# list, kept until the program or these settings change), DOZA_OWN_PROCESS_SUITES, DOZA_TEST_TIMEOUT (seconds a
# single test may take).

if(NOT EXISTS "${DOZA_TEST_EXE}")
  add_test(doza_tests_NOT_BUILT doza_tests_NOT_BUILT)
  return()
endif()
if(NOT EXISTS "${DOZA_TEST_LIST}" OR NOT "${DOZA_TEST_LIST}" IS_NEWER_THAN "${DOZA_TEST_EXE}"
   OR NOT "${DOZA_TEST_LIST}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
   OR NOT "${DOZA_TEST_LIST}" IS_NEWER_THAN "${DOZA_TEST_INCLUDE}")
  execute_process(COMMAND "${DOZA_TEST_EXE}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${DOZA_TEST_EXE} failed (${rc}):\n${listing}\n${errors}")
  endif()

  # Suite names and test names are identifiers, '/' and digits; a parameter's printed value follows '#'.
  string(REGEX REPLACE "[ ]*#[^\n]*" "" listing "${listing}")
  string(REPLACE ";" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites)
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set("tests_${suite}")
    elseif(line MATCHES "^  +([^ ]+)$" AND NOT suite STREQUAL "")
      list(APPEND "tests_${suite}" "${CMAKE_MATCH_1}")
    endif()
  endforeach()

  set(script "")
  macro(doza_entry name filter count)
    string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" xml "${name}")
    math(EXPR timeout "${DOZA_TEST_TIMEOUT} * ${count} + 60")
    string(APPEND script
      "add_test([==[${name}]==] [==[${DOZA_TEST_EXE}]==] [==[--gtest_filter=${filter}]==] "
      "[==[--gtest_output=xml:${DOZA_TEST_RESULTS}/${xml}.xml]==] ${ARGN})\n"
      "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${timeout} COST ${count} "
      "ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
  endmacro()
  foreach(suite IN LISTS suites)
    set(enabled)
    foreach(test IN LISTS "tests_${suite}")
      if(suite MATCHES "^DISABLED_" OR test MATCHES "^DISABLED_")
        # Listed as not run, as before; a test that starts the program for one of these runs it itself.
        doza_entry("${suite}.${test}" "${suite}.${test}" 1 --gtest_also_run_disabled_tests)
        string(APPEND script "set_tests_properties([==[${suite}.${test}]==] PROPERTIES DISABLED TRUE)\n")
      elseif(suite MATCHES "${DOZA_OWN_PROCESS_SUITES}")
        doza_entry("${suite}.${test}" "${suite}.${test}" 1)
      else()
        list(APPEND enabled "${test}")
      endif()
    endforeach()
    list(LENGTH enabled count)
    if(count GREATER 0)
      list(TRANSFORM enabled PREPEND "${suite}.")
      list(JOIN enabled ":" filter)
      doza_entry("${suite}" "${filter}" ${count})
    endif()
  endforeach()
  file(WRITE "${DOZA_TEST_LIST}" "${script}")
endif()
include("${DOZA_TEST_LIST}")
