# Checks a link graph written by vesto_write_link_graph ("target=dep,dep" lines):
#   cmake -DGRAPH=<file> [-DEXTRA_EDGES=from=to,from=to] -P CheckLayers.cmake
# Fails, naming every wrong-way link, when
#   - a feature library (onekey, erase, results, vesto_help) reaches shell;
#   - the toolkit (widgets, coregui) reaches the page kit, a feature, shell or the engine;
#   - the page kit reaches a feature or shell;
#   - a feature reaches a feature above it or beside it (the feature order below);
#   - the engine or core reaches Qt Gui, Qt Widgets, coregui or the toolkit.
#   - with -DSOURCE_DIR=<checkout>: a file of erase/common includes a header of a flow
#     folder (alldata, scan, fragments), or a flow folder one of another flow, in either
#     form ("..." or <...>). The build already refuses the first (erase_common's include
#     path holds no flow folder); the flows share the library erase, so only their
#     includes tell.
# EXTRA_EDGES adds links before the check, EXTRA_INCLUDES "folder/file=header" includes,
# EXTRA_LINES "folder/file=source line" lines read as if the file held them (the tests of
# the check use them).
cmake_minimum_required(VERSION 3.21)

if(NOT EXISTS "${GRAPH}")
  message(FATAL_ERROR "layer check: no link graph at '${GRAPH}'")
endif()

set(nodes "")
file(STRINGS "${GRAPH}" lines)
string(REPLACE "," ";" extra "${EXTRA_EDGES}")
foreach(line IN LISTS lines extra)
  if(NOT line MATCHES "^([^=]+)=(.*)$")
    continue()
  endif()
  set(node "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" deps "${CMAKE_MATCH_2}")
  list(APPEND nodes ${node})
  list(APPEND EDGES_${node} ${deps})
endforeach()

# Everything a node reaches, itself excluded.
function(reach node out)
  set(pending ${EDGES_${node}})
  set(seen "")
  while(pending)
    list(POP_FRONT pending next)
    if(next IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${next})
    list(APPEND pending ${EDGES_${next}})
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# layer name | members | what they must not reach (comma lists)
set(features "onekey,erase_common,erase,results,vesto_help")
set(rules
  "features|${features}|shell"
  "toolkit|widgets,coregui|pagekit,${features},shell,engine"
  "page kit|pagekit|${features},shell"
  "engine|engine,core|Qt5::Gui,Qt5::Widgets,coregui,widgets")

# The order among the features, from the bottom: vesto_help; results (on vesto_help),
# onekey; erase_common (on results); erase (on erase_common). One row per feature: the
# features it must not reach. A feature folded into another drops its row and its name.
set(feature_order
  "vesto_help|onekey,erase_common,erase,results"
  "results|onekey,erase_common,erase"
  "onekey|erase_common,erase,results"
  "erase_common|onekey,erase"
  "erase|onekey")
foreach(row IN LISTS feature_order)
  list(APPEND rules "feature order|${row}")
endforeach()

set(errors 0)
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 layer)
  list(GET parts 1 members)
  list(GET parts 2 forbidden)
  string(REPLACE "," ";" members "${members}")
  string(REPLACE "," ";" forbidden "${forbidden}")
  foreach(member IN LISTS members)
    if(NOT member IN_LIST nodes)
      continue()
    endif()
    reach(${member} reached)
    foreach(bad IN LISTS forbidden)
      if(bad IN_LIST reached)
        message(SEND_ERROR "layer check (${layer}): ${member} links ${bad}")
        math(EXPR errors "${errors} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

# The erase folders: common includes no flow's header, a flow no other flow's.
if(SOURCE_DIR)
  set(erase_flows alldata scan fragments)
  set(includes "")
  set(source_lines "")
  foreach(folder IN ITEMS common ${erase_flows})
    file(GLOB headers RELATIVE "${SOURCE_DIR}/erase/${folder}" "${SOURCE_DIR}/erase/${folder}/*.h")
    set(HEADERS_${folder} ${headers})
    file(GLOB sources RELATIVE "${SOURCE_DIR}/erase" "${SOURCE_DIR}/erase/${folder}/*.h"
         "${SOURCE_DIR}/erase/${folder}/*.cpp")
    foreach(source IN LISTS sources)
      file(STRINGS "${SOURCE_DIR}/erase/${source}" lines REGEX "^[ \t]*#[ \t]*include")
      list(TRANSFORM lines PREPEND "${source}=")
      list(APPEND source_lines ${lines})
    endforeach()
  endforeach()
  string(REPLACE "," ";" extra_lines "${EXTRA_LINES}")
  # Both forms: a flow's header found through the include path in <...> is as wrong.
  foreach(entry IN LISTS source_lines extra_lines)
    if(entry MATCHES "^([^=]+)=[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      list(APPEND includes "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
    endif()
  endforeach()
  string(REPLACE "," ";" extra_includes "${EXTRA_INCLUDES}")
  foreach(include IN LISTS includes extra_includes)
    if(NOT include MATCHES "^([a-z]+)/([^=]+)=(.+)$")
      continue()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(file "${CMAKE_MATCH_2}")
    get_filename_component(header "${CMAKE_MATCH_3}" NAME)
    foreach(flow IN LISTS erase_flows)
      if(NOT flow STREQUAL folder AND header IN_LIST HEADERS_${flow})
        message(SEND_ERROR "layer check (erase folders): erase/${folder}/${file} includes ${flow}/${header}")
        math(EXPR errors "${errors} + 1")
      endif()
    endforeach()
  endforeach()
endif()

# One-key: a run includes neither the model's header nor a page's (it says how it ended,
# the model shows the pages); a page posts and stops no job (its run does).
if(SOURCE_DIR)
  file(GLOB_RECURSE onekey_files RELATIVE "${SOURCE_DIR}/onekey" "${SOURCE_DIR}/onekey/*.h"
       "${SOURCE_DIR}/onekey/*.cpp")
  set(onekey_lines "")
  foreach(source IN LISTS onekey_files)
    file(STRINGS "${SOURCE_DIR}/onekey/${source}" lines REGEX "#[ \t]*include|Post[A-Za-z]*[ \t]*\\(|Stop(All|Task)")
    list(TRANSFORM lines PREPEND "${source}=")
    list(APPEND onekey_lines ${lines})
  endforeach()
  string(REPLACE "," ";" onekey_extra "${ONEKEY_EXTRA_LINES}")
  foreach(entry IN LISTS onekey_lines onekey_extra)
    if(NOT entry MATCHES "^([^=]+)=(.*)$")
      continue()
    endif()
    set(file "${CMAKE_MATCH_1}")
    set(line "${CMAKE_MATCH_2}")
    get_filename_component(name "${file}" NAME_WE)
    if(name MATCHES "Run$")
      if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]*/)?(ZuOneKeyClearModel|[A-Za-z]+View|ImageCompressionFinshed|ImageCompressionScanReslut)\\.h[\">]")
        message(SEND_ERROR "layer check (one-key runs): onekey/${file} includes ${CMAKE_MATCH_2}.h")
        math(EXPR errors "${errors} + 1")
      endif()
    elseif(name MATCHES "View$|^ImageCompressionFinshed$|^ImageCompressionScanReslut$")
      if(line MATCHES "(Post[A-Za-z]*|StopAll|StopTask)[ \t]*\\(")
        message(SEND_ERROR "layer check (one-key pages): onekey/${file} calls ${CMAKE_MATCH_1}")
        math(EXPR errors "${errors} + 1")
      endif()
    endif()
  endforeach()
endif()

if(errors GREATER 0)
  message(FATAL_ERROR "layer check: ${errors} wrong-way link(s) or include(s)")
endif()
message(STATUS "layer check: every link points downward")
