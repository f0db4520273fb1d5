# vesto_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [LOCKS <resources...>])
# Builds one QtTest executable and registers it with CTest. Widgets run offscreen and
# the simulated device runs with a tiny time scale so waits take milliseconds.
#
# The longest programs (VESTO_PER_FUNCTION_TESTS, tests/CMakeLists.txt) are registered once
# per test function instead, as "<name>.<function>" running only that function: each gets the
# CTest time-out, the functions of one program run side by side, and nothing compiles twice. The
# functions are the program's own list (-functions), read after each link
# (cmake/VestoTestFunctions.cmake), so a new function is run without being named anywhere.
# Before the first link the program is registered whole, under its own name.

# The test programs share precompiled Qt headers (cmake/pch/TestPch.h): parsing QtTest and
# QtCore took half of each test source's compile time. A precompiled header only fits
# programs built with the same flags and the same QT_GUI_LIB, QT_WIDGETS_LIB and
# QT_NETWORK_LIB macros that QtTest's headers test, so there is one copy per such kind.
# Each copy costs about as much as compiling ten test sources, so there are two: Qt Core
# only, and Qt Widgets with Qt Network (programs with Widgets also link Network for it).
# The few programs of other kinds parse the headers themselves. CMake compiles with
# -Winvalid-pch: a program that cannot use its copy says so (and fails with warnings as
# errors) instead of quietly parsing the headers again.
option(VESTO_TEST_PCH "test programs reuse precompiled Qt headers" ON)

function(_vesto_test_flags target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_compile_options(${target} PRIVATE ${VESTO_WARNINGS})
  # Optimising a test source costs a sixth of its compile time (a quarter under a
  # sanitizer) and buys nothing: the libraries under test keep their flags. The precompiled
  # header hosts come through here too, so their copies fit the programs.
  target_compile_options(${target} PRIVATE -O0)
  target_compile_definitions(${target} PRIVATE
    VESTO_BIN_DIR="${VESTO_BIN_DIR}"
    VESTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# out: which of the Qt modules QtTest's headers look for (QT_GUI_LIB, QT_WIDGETS_LIB,
# QT_NETWORK_LIB) the libraries bring in through their public links (a private link
# passes on no compile flags): "Core", "Gui", "Widgets", each with "Network" appended.
function(_vesto_test_qt_kind out)
  vesto_reached_targets(reached FALSE ${ARGN})
  set(ui Core)
  if("Qt5::Widgets" IN_LIST reached)
    set(ui Widgets)
  elseif("Qt5::Gui" IN_LIST reached)
    set(ui Gui)
  endif()
  set(network "")
  if("Qt5::Network" IN_LIST reached)
    set(network Network)
  endif()
  set(${out} ${ui}${network} PARENT_SCOPE)
endfunction()

# The program whose precompiled header the test programs of one kind reuse (made once).
function(_vesto_test_pch_host out kind)
  string(TOLOWER ${kind} lower)
  set(host vesto_test_pch_${lower})
  if(NOT TARGET ${host})
    string(REGEX MATCHALL "Core|Gui|Widgets|Network" modules ${kind})
    list(TRANSFORM modules PREPEND Qt5::)
    add_executable(${host} ${VESTO_CMAKE_DIR}/pch/PchHost.cpp)
    set_target_properties(${host} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    _vesto_test_flags(${host})
    target_link_libraries(${host} PRIVATE Qt5::Test ${modules})
    target_precompile_headers(${host} PRIVATE ${VESTO_CMAKE_DIR}/pch/TestPch.h)
    # ccache caches clang's precompiled headers only without the time stamp clang puts in them.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${host} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  endif()
  set(${out} ${host} PARENT_SCOPE)
endfunction()
set(VESTO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Registers the program once per test function (see the top of this file): a file CTest
# reads (TEST_INCLUDE_FILES) adds the tests from the function list the link writes, or the
# whole program while there is no list. The other arguments are the tests' properties.
function(_vesto_add_test_per_function name environment timeout cost locks labels)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_functions.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  # QtTest leaves from inside the listing, which the leak check would take for leaks.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DOUT=${list_file}
            -P ${VESTO_CMAKE_DIR}/VestoTestFunctions.cmake
    BYPRODUCTS ${list_file}
    VERBATIM)
  set(properties "WORKING_DIRECTORY \"${CMAKE_CURRENT_BINARY_DIR}\" ENVIRONMENT \"${environment}\" TIMEOUT ${timeout}")
  if(cost)
    string(APPEND properties " COST ${cost}")
  endif()
  if(locks)
    string(APPEND properties " RESOURCE_LOCK \"${locks}\"")
  endif()
  if(labels)
    string(APPEND properties " LABELS \"${labels}\"")
  endif()
  set(program "${CMAKE_BINARY_DIR}/tests/bin/${name}")
  file(WRITE ${include_file} "\
set(vesto_test_functions \"\")
if(EXISTS \"${list_file}\")
  include(\"${list_file}\")
endif()
if(vesto_test_functions)
  foreach(function IN LISTS vesto_test_functions)
    add_test(\"${name}.\${function}\" \"${program}\" \"\${function}\")
    set_tests_properties(\"${name}.\${function}\" PROPERTIES ${properties})
  endforeach()
else()
  add_test(\"${name}\" \"${program}\")
  set_tests_properties(\"${name}\" PROPERTIES ${properties})
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# vesto_add_test_library(<name> SOURCES <files...> LIBS <targets...>)
# Test code several programs share (a local server, a stand-in process), compiled once
# with the test programs' flags: each program compiling its own copy cost a load of the
# precompiled header per copy, several seconds each.
function(vesto_add_test_library name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${T_SOURCES})
  _vesto_test_flags(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${T_LIBS})
endfunction()

function(vesto_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;LOCKS" ${ARGN})
  # Main-window programs the thread checker runs get its suppressions for Qt's own
  # hand-overs (engine/TsanQtSuppressions.cpp: queued signal delivery, thread joins), which
  # Debian's uninstrumented Qt hides from it. (testsupport_device brings its own.)
  if("tsan" IN_LIST T_LABELS AND "testsupport_shell" IN_LIST T_LIBS AND VESTO_ENGINE_TSAN_SUPPRESSIONS
     AND NOT VESTO_ENGINE_TSAN_SUPPRESSIONS IN_LIST T_SOURCES)
    list(APPEND T_SOURCES ${VESTO_ENGINE_TSAN_SUPPRESSIONS})
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  # A test that loads the device library (through the engine, which keeps its interface to
  # itself) may steer and read the simulated device whatever layer it tests. One that does
  # not stays without it: a copy of it runs from any folder.
  vesto_reached_targets(reached TRUE ${T_LIBS})
  if("zudriver" IN_LIST reached)
    target_link_libraries(${name} PRIVATE zudriver)
  endif()
  _vesto_test_flags(${name})
  # What tests read of the build at run time: the translations (bin/language/main/*.qm, for
  # pages shown in other languages) and the painted skin (bin/skin, for pages with their real
  # images). Every test program brings both, so one built alone passes as in a full build;
  # they take seconds to make.
  foreach(runtime translations skins)
    if(TARGET ${runtime})
      add_dependencies(${name} ${runtime})
    endif()
  endforeach()
  if(VESTO_TEST_PCH)
    _vesto_test_qt_kind(kind ${T_LIBS})
    if(kind STREQUAL "Widgets")
      target_link_libraries(${name} PRIVATE Qt5::Network)
      set(kind WidgetsNetwork)
    endif()
  endif()
  if(VESTO_TEST_PCH AND kind MATCHES "^(Core|WidgetsNetwork)$")
    _vesto_test_pch_host(host ${kind})
    set_target_properties(${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${host})
    # Without headers of its own the program's moc collection is empty: loading the large
    # precompiled header would take it from nothing to a second.
    set(headers ${T_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    if(NOT headers)
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                                  TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
  # The main-window tests build a whole window per case: several times slower under
  # the sanitizers, so those builds give each test program longer.
  set(timeout 300)
  if(VESTO_SANITIZE)
    set(timeout 1200)
  endif()
  set(environment "VESTO_TEST_UPDATE_HOST=127.0.0.1:1;QT_QPA_PLATFORM=offscreen;ZUDRIVER_TIME_SCALE=0.001;VESTO_TIME_SCALE=0.001;VESTO_BIN_DIR=${VESTO_BIN_DIR};VESTO_ITUNES_WATCHER=off")
  # QtTest ends a test function after 300 s of its own; the sanitizer builds run several
  # times slower, so their functions get the same room as their programs.
  if(VESTO_SANITIZE)
    list(APPEND environment "QTEST_FUNCTION_TIMEOUT=${timeout}000")
  endif()
  set(cost "")
  if(name IN_LIST VESTO_LONGEST_TESTS)
    set(cost 200)
  elseif(name IN_LIST VESTO_LONG_TESTS)
    set(cost 100)
  endif()
  if(name IN_LIST VESTO_PER_FUNCTION_TESTS)
    _vesto_add_test_per_function(${name} "${environment}" ${timeout} "${cost}" "${T_LOCKS}" "${T_LABELS}")
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout})
  if(cost)
    set_tests_properties(${name} PROPERTIES COST ${cost})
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
