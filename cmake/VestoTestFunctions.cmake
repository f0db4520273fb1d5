# cmake -DPROGRAM=<QtTest program> -DOUT=<file> -P VestoTestFunctions.cmake
# Writes the program's test functions (its -functions list) into OUT as
#   set(vesto_test_functions "a;b;...")
# for the CTest file of a program registered once per function (cmake/VestoTest.cmake).
# A program that cannot list its functions fails the build here.
execute_process(COMMAND ${PROGRAM} -functions OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*\\(\\)" functions "${listed}")
list(TRANSFORM functions REPLACE "\\(\\)$" "")
if(NOT status EQUAL 0 OR NOT functions)
  message(FATAL_ERROR "${PROGRAM} -functions listed no test functions (${status}): ${errors}")
endif()
set(text "set(vesto_test_functions \"${functions}\")\n")
# Unchanged lists keep their time stamp.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
