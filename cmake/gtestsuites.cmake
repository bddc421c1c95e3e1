# Included by CTest before the tests (through a test program's include file, see orvane_test):
# asks the test program for its cases and writes ctest_file with one test per suite, named
# <program>/<suite>, which runs that suite's cases in one process. A process of its own for every
# case cost more than most cases themselves, many times more under the sanitizers.
# properties: the test properties every suite gets.
function(orvane_gtest_suites executable program ctest_file properties)
  execute_process(COMMAND "${executable}" --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${executable} --gtest_list_tests failed (${result}):\n${listing}${errors}")
  endif()

  # A suite line names the suite and ends in '.', after which a parameterised suite has a comment;
  # the cases follow indented.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
      list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)

  # A suite counts as skipped only when gtest ends its report with the list of skipped cases and
  # none passed: a failed case is listed after the skipped ones, so a suite with a failure never
  # matches. (Any "[  SKIPPED ]" would also match a suite where one case skipped and another failed,
  # and CTest takes a skip over a failure.)
  set(skipped "\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [0-9]+ tests?, listed below:\n(\\[  SKIPPED \\] [^\n]*\n)*$")
  set(script "")
  foreach(suite IN LISTS suites)
    set(name "${program}/${suite}")
    string(APPEND script "add_test([==[${name}]==] [==[${executable}]==] [==[--gtest_filter=${suite}.*]==])\n")
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES SKIP_REGULAR_EXPRESSION [==[${skipped}]==]")
    foreach(property IN LISTS properties)
      string(APPEND script " [==[${property}]==]")
    endforeach()
    string(APPEND script ")\n")
  endforeach()
  if(suites STREQUAL "")
    # A program without a case is an error, not a silent pass.
    string(APPEND script "add_test([==[${program}_HAS_NO_TESTS]==] [==[${program}_HAS_NO_TESTS]==])\n")
  endif()
  file(WRITE "${ctest_file}" "${script}")
endfunction()
