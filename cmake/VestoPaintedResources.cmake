# vesto_painted_resources(<resources_var> <images_var> SCRIPT <script.py> NAME <qrc name>
#                         IMAGES <file names...> ARGS <script arguments...> COMMENT <text>)
# No artwork exists: a Python script paints the compiled-in pictures into
# <binary dir>/Resources at build time, and they are compiled into a resource under the
# ":/TekmaroClean/Resources/" prefix. <resources_var> gets the compiled resource sources,
# <images_var> the painted files (list them as sources of a target so they get built).
# The scripts import write_png from painted_png.py beside this file.
set(VESTO_PAINTED_PNG_DIR ${CMAKE_CURRENT_LIST_DIR})

function(vesto_painted_resources resources_var images_var)
  cmake_parse_arguments(P "" "SCRIPT;NAME;COMMENT" "IMAGES;ARGS" ${ARGN})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/Resources)
  set(images "")
  set(entries "")
  foreach(image IN LISTS P_IMAGES)
    list(APPEND images ${dir}/${image})
    string(APPEND entries "    <file>Resources/${image}</file>\n")
  endforeach()
  add_custom_command(OUTPUT ${images}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${VESTO_PAINTED_PNG_DIR}
            ${Python3_EXECUTABLE} ${P_SCRIPT} ${P_ARGS}
    DEPENDS ${P_SCRIPT} ${VESTO_PAINTED_PNG_DIR}/painted_png.py
    COMMENT "${P_COMMENT}")
  # Written only when its text changes: a file rewritten on every configure (even an
  # intermediate one) makes AUTOGEN, rcc and every program linking the resource rebuild.
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}.qrc)
  file(CONFIGURE OUTPUT ${qrc}
       CONTENT "<RCC>\n  <qresource prefix=\"/TekmaroClean\">\n${entries}  </qresource>\n</RCC>\n"
       @ONLY)
  set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON)
  qt5_add_resources(resources ${qrc})
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${images}")
  set(${resources_var} ${resources} PARENT_SCOPE)
  set(${images_var} ${images} PARENT_SCOPE)
endfunction()
