# cmake -DPROGRAM=<QtTest program> -DFUNCTIONS=<function;...> -P CheckTestFunctions.cmake
# Fails unless FUNCTIONS, the test functions CTest runs one by one (vesto_add_test's
# FUNCTIONS), are exactly those the program has: a function added to the source and not to
# the list would never run.
execute_process(COMMAND ${PROGRAM} -functions OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions failed (${status})")
endif()
string(REGEX MATCHALL "[A-Za-z_0-9]+\\(\\)" found "${listed}")
list(TRANSFORM found REPLACE "\\(\\)$" "")
set(unregistered ${found})
list(REMOVE_ITEM unregistered ${FUNCTIONS})
set(unknown ${FUNCTIONS})
list(REMOVE_ITEM unknown ${found})
if(unregistered OR unknown)
  message(FATAL_ERROR "test functions CTest does not run: ${unregistered}; "
                      "registered but not in the program: ${unknown}")
endif()
