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
#     library erase, so only their includes tell;
#   - with -DSOURCE_DIR, in onekey/ and erase/: a page or widget posts, stops or hears a
#     device job or includes a model, or a run includes a page, a widget or a model, each
#     known by what its classes derive from (see "Pages and runs" below).
# EXTRA_EDGES adds links before the check; EXTRA_INCLUDES "path=header" (a quoted include)
# and EXTRA_LINES "path=source line" (paths from the checkout's top) are checked in place
# of the tree's includes, as if the file held them; KIND_EXTRA_LINES "path=line;..." is
# added to the files read for pages and runs (the tests of the check use them).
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

  # The tree is read once for both checks: the libraries' sources for the includes, their
  # headers' class heads for the classes' bases, every file of onekey/ and erase/ (listed in
  # a library or not) for the check of pages and runs below: its includes, class heads and
  # the base lists that go on over the next lines, definitions at a line's start
  # ("void Model::slot("), job calls.
  file(GLOB_RECURSE feature_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/onekey/*.h"
       "${SOURCE_DIR}/onekey/*.cpp" "${SOURCE_DIR}/erase/*.h" "${SOURCE_DIR}/erase/*.cpp")
  set(tree_files ${feature_files})
  foreach(library IN LISTS libraries)
    list(APPEND tree_files ${FILES_${library}})
  endforeach()
  list(REMOVE_DUPLICATES tree_files)
  set(head_line "^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]|^[ \t]*[:,]?[ \t]*(public|protected|private|virtual)[ \t]+[A-Za-z_]")
  set(definition_line "^[A-Za-z_][^(]*::")
  set(job_word "Post[A-Z]|post(Item|Backup|Restore|Fill)|Stop(All|Task)|stop(All|Task|AfterJob|Now)|dropQueuedJobs|CTaskCallback")
  # A rough first cut per file, finer lists below: the other folders' headers keep only
  # includes and class heads, their sources only includes (CMake's regular expressions are
  # slow, and reading takes most of the check's time).
  set(feature_keep "^([ \t]*(#[ \t]*include|template|class|struct|public|protected|private|virtual|:|,)|[A-Za-z_][^(]*::)|${job_word}")
  set(header_keep "#[ \t]*include|class|struct|public|protected|private|virtual")
  set(tree_lines "")
  set(class_files "")
  # A line's own semicolons become another mark, so that filtering a list keeps its lines
  # whole (and a forward declaration "class A;" is no head).
  string(ASCII 1 semicolon)
  foreach(path IN LISTS tree_files)
    if(path MATCHES "^(onekey|erase)/")
      file(STRINGS "${SOURCE_DIR}/${path}" found REGEX "${feature_keep}")
    elseif(path MATCHES "\\.h$")
      file(STRINGS "${SOURCE_DIR}/${path}" found REGEX "${header_keep}")
    else()
      file(STRINGS "${SOURCE_DIR}/${path}" found REGEX "#[ \t]*include")
    endif()
    string(REPLACE "\\;" "${semicolon}" found "${found}")
    if(path MATCHES "^(onekey|erase)/")
      set("FOUND_${path}" "${found}")
    elseif(path MATCHES "\\.h$")
      set(heads "${found}")
      list(FILTER heads INCLUDE REGEX "${head_line}")
      list(FILTER heads EXCLUDE REGEX "${semicolon}")
      if(heads)
        set("HEADS_${path}" "${heads}")
        list(APPEND class_files "${path}")
      endif()
    endif()
    if(DEFINED LIB_OF_${path})
      set(includes "${found}")
      list(FILTER includes INCLUDE REGEX "#[ \t]*include")
      list(TRANSFORM includes PREPEND "${path}=")
      list(APPEND tree_lines ${includes})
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

# Pages and runs, in onekey/ and erase/, known by what their classes derive from (the
# class heads of the tree's headers, followed through the tree's own classes): a model
# derives from ZuModel; a page or widget from a Qt widget (QWidget, QDialog, QLabel, ...),
# and a list's item model or delegate belongs to its page; every other class, a run or what
# the runs use, is the run side. A file holds the classes it declares, and a source also
# those of its header and those whose members it defines; a file of no class (free
# functions, an enum) is judged by none of these rules.
#   - A page or widget posts, stops and hears no device job: it calls no Post*, StopAll or
#     StopTask, none of a run's post and stop calls (postItem, stopTask, ...), neither
#     names nor includes CTaskCallback, and names no class of the run side that posts,
#     stops or hears jobs itself (the restore step, a one-key run, ...) but the run it
#     shows (EraseRun). Its model or its run does that.
#   - A page or widget includes no model: it asks for the page it wants, the model shows it.
#   - The run side includes no page, widget or model: it says what happened, the model
#     shows the pages.
# KIND_EXTRA_LINES "path=line;..." (paths from the checkout's top) adds lines to the files,
# as if they held them (the rows of test_layers use it); -DLIST_KINDS=ON prints each
# file's kind. (Loops, not functions: a CMake function call copies every variable in scope.)
if(SOURCE_DIR)
  foreach(entry IN LISTS KIND_EXTRA_LINES)
    if(entry MATCHES "^([^=]+)=(.*)$")
      list(APPEND "FOUND_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
      list(APPEND "PLANTED_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
      list(APPEND feature_files "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES feature_files)
  foreach(path IN LISTS feature_files)
    set(TREE_FILE_${path} TRUE)
    get_filename_component(name "${path}" NAME)
    if(NOT DEFINED PATH_OF_${name})
      set(PATH_OF_${name} "${path}")
    endif()
    set(heads "${FOUND_${path}}")
    list(FILTER heads INCLUDE REGEX "${head_line}")
    list(FILTER heads EXCLUDE REGEX "${semicolon}")
    set("HEADS_${path}" "${heads}")
    set(definitions "${FOUND_${path}}")
    list(FILTER definitions INCLUDE REGEX "${definition_line}")
    set("DEFINITIONS_${path}" "${definitions}")
  endforeach()

  # Classes (CLASSES_IN_<path>) and their bases (BASES_<class>: every name in the base list,
  # template arguments included): a head ("class A : public B"), and the base list that goes
  # on over the next lines (": public B", ", public C", or on from a head ending in a comma).
  set(head_regex "^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*)([ \t]+final)?[ \t]*(:[^{;]*)?{?[ \t]*$")
  set(base_regex "^[ \t]*[:,]?[ \t]*(public|protected|private|virtual)[ \t]+[A-Za-z_][^{;]*$")
  set(declared "")
  foreach(path IN LISTS class_files feature_files)
    set(open "")
    set(trailing FALSE)
    foreach(line IN LISTS HEADS_${path})
      string(REGEX REPLACE "//.*$" "" line "${line}")
      if(line MATCHES "${head_regex}")
        set(open "${CMAKE_MATCH_3}")
        set(bases "${CMAKE_MATCH_5}")
        list(APPEND CLASSES_IN_${path} "${open}")
        list(APPEND declared "${open}")
      elseif(open AND (trailing OR line MATCHES "^[ \t]*[:,]") AND line MATCHES "${base_regex}"
             AND NOT line MATCHES "^[ \t]*(public|protected|private)[ \t]+(slots|Q_SLOTS)[ \t]*:")
        set(bases "${line}")
      else()
        set(open "")
        continue()
      endif()
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" names "${bases}")
      list(REMOVE_ITEM names public protected private virtual final)
      list(APPEND BASES_${open} ${names})
      string(REGEX MATCH "[,:][ \t]*$" trailing "${line}")
      if(line MATCHES "[{]")
        set(open "")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES declared)

  # Each class's kind: model (derives from ZuModel), widget (from a Qt widget class), view
  # (from a Qt item model or delegate: a list's data or painter, part of its page) or
  # other, settled pass by pass through the bases until nothing changes.
  set(qt_widget_regex "^Q([A-Za-z]*(Widget|Dialog|Frame|Window|Button|Box|Edit|View|Label|Bar|Area|Browser|Slider|Splitter|Menu)|Dial|SizeGrip|RubberBand|SplashScreen|LCDNumber)$")
  set(qt_view_regex "^Q[A-Za-z]*(Model|Delegate)$")
  set(KIND_ZuModel model)
  foreach(class IN LISTS declared)
    foreach(base IN LISTS BASES_${class})
      if(DEFINED KIND_${base})
      elseif(base MATCHES "${qt_widget_regex}")
        set(KIND_${base} widget)
      elseif(base MATCHES "${qt_view_regex}")
        set(KIND_${base} view)
      endif()
    endforeach()
  endforeach()
  set(rank_other 0)
  set(rank_view 1)
  set(rank_widget 2)
  set(rank_model 3)
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(class IN LISTS declared)
      if(KIND_${class} STREQUAL "model" OR class STREQUAL "ZuModel")
        continue()
      endif()
      set(kind other)
      if(DEFINED KIND_${class})
        set(kind ${KIND_${class}})
      endif()
      foreach(base IN LISTS BASES_${class})
        if(DEFINED KIND_${base} AND rank_${KIND_${base}} GREATER rank_${kind})
          set(kind ${KIND_${base}})
        endif()
      endforeach()
      if(NOT "${kind}" STREQUAL "${KIND_${class}}")
        set(KIND_${class} ${kind})
        set(changed TRUE)
      endif()
    endforeach()
  endwhile()

  # Each file's kind: model if one of its classes is a model, else page if one is a widget
  # or a view piece, else run; none for a file of no class. FILE_CLASS_<path> names the
  # class that decided, as "Class (a widget)": where the kinds tie, the one the file is
  # named after.
  set(definition_regex "^([A-Za-z_].*[^A-Za-z0-9_:])?([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(")
  foreach(path IN LISTS feature_files)
    set(classes "")
    if(path MATCHES "^(.*)\\.cpp$")
      list(APPEND classes ${CLASSES_IN_${CMAKE_MATCH_1}.h})
    endif()
    list(APPEND classes ${CLASSES_IN_${path}})
    foreach(line IN LISTS DEFINITIONS_${path})
      if(line MATCHES "${definition_regex}" AND CMAKE_MATCH_2 IN_LIST declared)
        list(APPEND classes "${CMAKE_MATCH_2}")
      endif()
    endforeach()
    get_filename_component(own "${path}" NAME_WE)
    if(own IN_LIST classes)
      list(PREPEND classes ${own})
    endif()
    set(kind none)
    set(decided "")
    foreach(class IN LISTS classes)
      if(KIND_${class} STREQUAL "model")
        set(kind model)
        set(decided "${class} (a model)")
        break()
      elseif(KIND_${class} STREQUAL "widget" AND NOT decided MATCHES "a widget")
        set(kind page)
        set(decided "${class} (a widget)")
      elseif(KIND_${class} STREQUAL "view" AND NOT kind STREQUAL "page")
        set(kind page)
        set(decided "${class} (a list model or delegate of a page)")
      elseif(kind STREQUAL "none")
        set(kind run)
        set(decided "${class}")
      endif()
    endforeach()
    set(FILE_KIND_${path} ${kind})
    set(FILE_CLASS_${path} "${decided}")
    set(FILE_CLASSES_${path} ${classes})
    if(LIST_KINDS)
      message(STATUS "${kind}: ${path} ${decided}")
    endif()
  endforeach()

  set(page_rule "posts, stops and hears no device job (its model or its run does)")
  set(job_call_regex "(^|[^A-Za-z0-9_])(Post[A-Z][A-Za-z0-9_]*|StopAll|StopTask|post(Item|Backup|Restore|Fill)|stop(All|Task|AfterJob|Now)|dropQueuedJobs)[ \t]*\\(|&[ \t]*[A-Za-z_][A-Za-z0-9_]*::(Post[A-Z][A-Za-z0-9_]*|StopAll|StopTask)")
  set(hub_regex "(^|[^A-Za-z0-9_])CTaskCallback([^A-Za-z0-9_]|$)")

  # The run side's classes that post, stop or hear device jobs themselves (the runs, the
  # restore step, the record poster, ...), each the class its file is named after: a page
  # that holds one reaches device work whatever its calls are named, so a page names none.
  # Only the run it shows (shown_runs) is handed to it: that one's job calls are known by
  # their names (post*, stop*, above).
  set(shown_runs EraseRun)
  set(job_classes "")
  foreach(path IN LISTS feature_files)
    get_filename_component(own "${path}" NAME_WE)
    if(NOT FILE_KIND_${path} STREQUAL "run" OR NOT own IN_LIST FILE_CLASSES_${path} OR own IN_LIST shown_runs
       OR own IN_LIST job_classes)
      continue()
    endif()
    set(calls "${FOUND_${path}}")
    list(FILTER calls INCLUDE REGEX "${job_word}")
    foreach(line IN LISTS calls)
      string(REGEX REPLACE "//.*$" "" line "${line}")
      if(line MATCHES "${job_call_regex}" OR line MATCHES "${hub_regex}")
        list(APPEND job_classes ${own})
        break()
      endif()
    endforeach()
  endforeach()
  list(JOIN job_classes "|" job_class_names)
  set(job_class_regex "(^|[^A-Za-z0-9_])(${job_class_names})([^A-Za-z0-9_]|$)")
  foreach(path IN LISTS feature_files)
    set(kind "${FILE_KIND_${path}}")
    set(class "${FILE_CLASS_${path}}")
    if(kind MATCHES "^(model|none)$")
      continue()
    endif()
    set(includes "${FOUND_${path}}")
    list(FILTER includes INCLUDE REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
        continue()
      endif()
      set(form "${CMAKE_MATCH_1}")
      set(included "${CMAKE_MATCH_2}")
      get_filename_component(name "${included}" NAME)
      if(kind STREQUAL "page" AND name STREQUAL "TaskCallback.h")
        message(SEND_ERROR "layer check (pages): ${path} includes ${included}: ${class} ${page_rule}")
        math(EXPR errors "${errors} + 1")
        continue()
      endif()
      # The header: relative to the source for the quoted form, else by its name.
      set(header "")
      if(form STREQUAL "\"")
        get_filename_component(folder "${path}" DIRECTORY)
        cmake_path(SET candidate NORMALIZE "${folder}/${included}")
        if(TREE_FILE_${candidate} OR DEFINED LIB_OF_${candidate})
          set(header "${candidate}")
        endif()
      endif()
      if(NOT header)
        set(header "${PATH_OF_${name}}")
      endif()
      set(header_kind "${FILE_KIND_${header}}")
      set(header_class "${FILE_CLASS_${header}}")
      if(kind STREQUAL "run" AND header_kind MATCHES "^(page|model)$")
        message(SEND_ERROR "layer check (runs): ${path} includes ${header}, ${header_class}: ${class}, no page, "
                           "widget or model, includes none (it says what happened, its model shows the pages)")
        math(EXPR errors "${errors} + 1")
      elseif(kind STREQUAL "page" AND header_kind STREQUAL "model")
        message(SEND_ERROR "layer check (pages): ${path} includes ${header}, ${header_class}: ${class} includes no "
                           "model (it asks for the page it wants, the model shows it)")
        math(EXPR errors "${errors} + 1")
      endif()
    endforeach()
    if(kind STREQUAL "page")
      set(calls "${FOUND_${path}}")
      list(FILTER calls INCLUDE REGEX "${job_word}")
      foreach(line IN LISTS calls)
        string(REGEX REPLACE "//.*$" "" line "${line}")
        if(line MATCHES "${job_call_regex}")
          set(call "${CMAKE_MATCH_2}${CMAKE_MATCH_5}")
          message(SEND_ERROR "layer check (pages): ${path} calls ${call}: ${class} ${page_rule}")
          math(EXPR errors "${errors} + 1")
        elseif(line MATCHES "${hub_regex}")
          message(SEND_ERROR "layer check (pages): ${path} hears CTaskCallback: ${class} ${page_rule}")
          math(EXPR errors "${errors} + 1")
        endif()
      endforeach()
      if(job_classes)
        set(named "")
        if(EXISTS "${SOURCE_DIR}/${path}")
          file(STRINGS "${SOURCE_DIR}/${path}" named REGEX "${job_class_regex}")
          string(REPLACE "\\;" "${semicolon}" named "${named}")
        endif()
        list(APPEND named ${PLANTED_${path}})
        set(told "")
        foreach(line IN LISTS named)
          string(REGEX REPLACE "//.*$" "" line "${line}")
          if(NOT line MATCHES "${job_class_regex}")
            continue()
          endif()
          set(named_class "${CMAKE_MATCH_2}")
          if(NOT named_class IN_LIST told)
            list(APPEND told ${named_class})
            message(SEND_ERROR "layer check (pages): ${path} names ${named_class}, which posts, stops or hears "
                               "device jobs: ${class} ${page_rule}")
            math(EXPR errors "${errors} + 1")
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
endif()

if(errors GREATER 0)
  message(FATAL_ERROR "layer check: ${errors} wrong-way link(s), include(s) or call(s)")
endif()
message(STATUS "layer check: every link points downward")
