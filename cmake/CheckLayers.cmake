# Checks a link graph written by vesto_write_link_graph ("target=dep,dep" lines):
#   cmake -DGRAPH=<file> [-DEXTRA_EDGES=from=to,from=to] -P CheckLayers.cmake
# Fails, naming every wrong-way link, when
#   - a feature library (onekey, erase, results, vesto_help) reaches shell;
#   - the toolkit (widgets, coregui) reaches the page kit, a feature, shell or the engine;
#   - the page kit reaches a feature or shell;
#   - a feature reaches a feature above it or beside it (the feature order below);
#   - the engine or core reaches Qt Gui, Qt Widgets, coregui or the toolkit.
#   - with -DSOURCE_DIR=<checkout>: a source includes, in any form ("..." or <...>, by
#     name or by a relative path), a header of a library whose include folders do not
#     reach its own (the "#sees" lines of the graph), or a file of one erase flow's folder
#     (alldata, scan, fragments) includes a header of another's: the flows share the
#     library erase, so only their includes tell.
# EXTRA_EDGES adds links before the check; EXTRA_INCLUDES "path=header" (a quoted include)
# and EXTRA_LINES "path=source line" (paths from the checkout's top) are checked in place
# of the tree's includes, as if the file held them (the tests of the check use them).
cmake_minimum_required(VERSION 3.21)

if(NOT EXISTS "${GRAPH}")
  message(FATAL_ERROR "layer check: no link graph at '${GRAPH}'")
endif()

set(nodes "")
file(STRINGS "${GRAPH}" lines)
string(REPLACE "," ";" extra "${EXTRA_EDGES}")
foreach(line IN LISTS lines extra)
  if(NOT line MATCHES "^([^=#]+)=(.*)$")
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

# Includes, with -DSOURCE_DIR: a source may include the headers of its own library and of
# the libraries whose include folders reach it ("#sees" lines), in every form: "..." or
# <...>, a name found through the include path or a path relative to the source
# ("../shell/MainView.h"). A header is known by its path, else by its name; headers of no
# library of this tree (Qt's, generated ones) are not judged. In erase/, where the flows
# share one library, a flow's folder also includes no header of another flow's folder.
if(SOURCE_DIR)
  set(erase_flows alldata scan fragments)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#files ([^=]+)=(.*)$")
      set(library "${CMAKE_MATCH_1}")
      string(REPLACE "," ";" files "${CMAKE_MATCH_2}")
      list(APPEND libraries ${library})
      foreach(path IN LISTS files)
        set(LIB_OF_${path} ${library})
        get_filename_component(name "${path}" NAME)
        if(NOT DEFINED PATH_OF_${name})
          set(PATH_OF_${name} "${path}")
        endif()
      endforeach()
      set(FILES_${library} ${files})
    elseif(line MATCHES "^#sees ([^=]+)=(.*)$")
      string(REPLACE "," ";" SEES_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endif()
  endforeach()

  # The tree is read once for both checks: the libraries' sources for the includes, every
  # file of onekey/ (listed in its library or not) for the one-key check below.
  file(GLOB_RECURSE onekey_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/onekey/*.h"
       "${SOURCE_DIR}/onekey/*.cpp")
  set(tree_files ${onekey_files})
  foreach(library IN LISTS libraries)
    list(APPEND tree_files ${FILES_${library}})
  endforeach()
  list(REMOVE_DUPLICATES tree_files)
  set(tree_lines "")
  set(onekey_lines "")
  foreach(path IN LISTS tree_files)
    file(STRINGS "${SOURCE_DIR}/${path}" found REGEX "#[ \t]*include|Post[A-Za-z]*[ \t]*\\(|Stop(All|Task)")
    if(path MATCHES "^onekey/(.*)$")
      set(onekey_found "${found}")
      list(TRANSFORM onekey_found PREPEND "${CMAKE_MATCH_1}=")
      list(APPEND onekey_lines ${onekey_found})
    endif()
    if(DEFINED LIB_OF_${path})
      list(TRANSFORM found PREPEND "${path}=")
      list(APPEND tree_lines ${found})
    endif()
  endforeach()

  # "path=line" entries: the include lines of the tree's sources, or (rows of test_layers)
  # only the lines given, read as if the file held them; EXTRA_INCLUDES "path=header" is
  # the quoted include of the header.
  set(source_lines "")
  if(NOT EXTRA_LINES AND NOT EXTRA_INCLUDES)
    set(source_lines ${tree_lines})
  endif()
  string(REPLACE "," ";" extra_lines "${EXTRA_LINES}")
  string(REPLACE "," ";" extra_includes "${EXTRA_INCLUDES}")
  list(TRANSFORM extra_includes REPLACE "=(.*)$" "=#include \"\\1\"")
  foreach(entry IN LISTS source_lines extra_lines extra_includes)
    if(NOT entry MATCHES "^([^=]+)=[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(path "${CMAKE_MATCH_1}")
    set(form "${CMAKE_MATCH_2}")
    set(included "${CMAKE_MATCH_3}")
    set(library "${LIB_OF_${path}}")
    if(NOT library)
      message(SEND_ERROR "layer check: ${path} belongs to no library of the link graph")
      math(EXPR errors "${errors} + 1")
      continue()
    endif()
    # The header: relative to the source for the quoted form, else by its name.
    set(header "")
    if(form STREQUAL "\"")
      get_filename_component(folder "${path}" DIRECTORY)
      cmake_path(SET candidate NORMALIZE "${folder}/${included}")
      if(DEFINED LIB_OF_${candidate})
        set(header "${candidate}")
      endif()
    endif()
    if(NOT header)
      get_filename_component(name "${included}" NAME)
      set(header "${PATH_OF_${name}}")
      if(NOT header)
        continue()
      endif()
    endif()
    set(owner "${LIB_OF_${header}}")
    if(path MATCHES "^erase/([a-z]+)/" AND header MATCHES "^erase/([a-z]+)/([^/]+)$")
      set(flow "${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_2}")
      string(REGEX REPLACE "^erase/" "" file "${path}")
      if(flow IN_LIST erase_flows AND NOT path MATCHES "^erase/${flow}/")
        message(SEND_ERROR "layer check (erase folders): erase/${file} includes ${flow}/${name}")
        math(EXPR errors "${errors} + 1")
        continue()
      endif()
    endif()
    if(NOT owner IN_LIST SEES_${library})
      message(SEND_ERROR "layer check (includes): ${path} (${library}) includes ${header} (${owner})")
      math(EXPR errors "${errors} + 1")
    endif()
  endforeach()
endif()

# One-key: a run includes neither the model's header nor a page's (it says how it ended,
# the model shows the pages); a page posts and stops no job (its run does).
if(SOURCE_DIR)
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
