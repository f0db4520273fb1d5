# vesto_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [LOCKS <resources...>])
# Builds one QtTest executable and registers it with CTest. Widgets run offscreen and
# the simulated device runs with a tiny time scale so waits take milliseconds.
function(vesto_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;LOCKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  target_compile_options(${name} PRIVATE ${VESTO_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    VESTO_BIN_DIR="${VESTO_BIN_DIR}"
    VESTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  # The main-window tests build a whole window per case: several times slower under
  # the sanitizers, so those builds give each test program longer.
  set(timeout 300)
  if(VESTO_SANITIZE)
    set(timeout 1200)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "VESTO_TEST_UPDATE_HOST=127.0.0.1:1;QT_QPA_PLATFORM=offscreen;ZUDRIVER_TIME_SCALE=0.001;VESTO_TIME_SCALE=0.001;VESTO_BIN_DIR=${VESTO_BIN_DIR};VESTO_ITUNES_WATCHER=off"
    TIMEOUT ${timeout})
  if(name IN_LIST VESTO_LONG_TESTS)
    set_tests_properties(${name} PROPERTIES COST 100)
  endif()
  # Tests that start or end processes by a system-wide name ("iTunes.exe",
  # "AppleMobileBackup.exe") must not run beside each other.
  if(T_LOCKS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_LOCKS}")
  endif()
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
