# Layouts are compiled when the programs are built, and reach them as resources: a layout that does not compile fails
# the build, and none is parsed at run time. Each folder's layouts are found by their names, as its sources are.
#
# A layout lies at :/layouts/ and its path from the project's root, where the code registers it; the kit lies at
# :/layouts/Kit/, so that "import Kit" finds it. The game's layouts go into every program that links the shell, and
# those of tests/ and benchmarks/ into the test rig.

set_property(GLOBAL PROPERTY vesk_layouts)

# Adds the calling folder's layouts, and the kit's module file, to those that are compiled.
function(vesk_collect_layouts)
  vesk_folder_files(files *.qml qmldir)
  set_property(GLOBAL APPEND PROPERTY vesk_layouts ${files})
endfunction()

function(vesk_resource_path out file)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${file})
  string(REGEX REPLACE "^shell/kit/" "Kit/" path ${path})
  set(${out} layouts/${path} PARENT_SCOPE)
endfunction()

# Makes the object library `name` of `files`: each layout compiled, a table by which the QML engine finds them, and
# the files themselves, which a folder's listing and the check of a layout's names read.
function(vesk_compile_layouts name)
  set(files ${ARGN})
  list(SORT files)
  set(output ${CMAKE_BINARY_DIR}/${name})
  set(qrc "<RCC><qresource prefix=\"/\">\n")
  set(paths)
  set(sources)
  foreach(file ${files})
    vesk_resource_path(path ${file})
    string(APPEND qrc "  <file alias=\"${path}\">${file}</file>\n")
    if(NOT file MATCHES "\\.qml$")
      continue()
    endif()
    list(APPEND paths /${path})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
    set(compiled ${output}/${relative}.cpp)
    add_custom_command(
      OUTPUT ${compiled}
      COMMAND Qt6::qmlcachegen --only-bytecode --resource-path /${path} -o ${compiled} ${file}
      DEPENDS ${file} Qt6::qmlcachegen
      COMMENT "Compiling the layout /${path}"
      VERBATIM)
    list(APPEND sources ${compiled})
  endforeach()
  string(APPEND qrc "</qresource></RCC>\n")
  file(CONFIGURE OUTPUT ${output}/${name}.qrc CONTENT "${qrc}")
  list(JOIN paths "\n" list)
  file(CONFIGURE OUTPUT ${output}/${name}.txt CONTENT "${list}\n")

  # qmlcachegen writes the table when the output's name ends so.
  set(table ${output}/${name}_qmlcache_loader.cpp)
  add_custom_command(
    OUTPUT ${table}
    COMMAND Qt6::qmlcachegen --resource-name qmlcache_${name} -o ${table} @${output}/${name}.txt
    DEPENDS ${output}/${name}.txt Qt6::qmlcachegen
    VERBATIM)
  set(resources ${output}/${name}_resources.cpp)
  add_custom_command(
    OUTPUT ${resources}
    COMMAND Qt6::rcc --name ${name} -o ${resources} ${output}/${name}.qrc
    DEPENDS ${output}/${name}.qrc ${files} Qt6::rcc
    VERBATIM)

  add_library(${name} OBJECT ${sources} ${table} ${resources})
  target_link_libraries(${name} PRIVATE Qt6::Qml)
  # Generated code, which warnings can't mend.
  target_compile_options(${name} PRIVATE -w)
endfunction()

# Once every folder is in: the objects are linked into the programs themselves, since nothing calls the code that
# registers them, and a library would leave it out.
function(vesk_compile_all_layouts)
  get_property(all GLOBAL PROPERTY vesk_layouts)
  set(game ${all})
  list(FILTER game EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/(tests|benchmarks)/")
  set(rig ${all})
  list(FILTER rig INCLUDE REGEX "^${PROJECT_SOURCE_DIR}/(tests|benchmarks)/")
  vesk_compile_layouts(layouts ${game})
  target_link_libraries(shell INTERFACE $<TARGET_OBJECTS:layouts>)
  add_dependencies(shell layouts)
  if(rig AND TARGET tests_support_journey)
    vesk_compile_layouts(rig_layouts ${rig})
    target_link_libraries(tests_support_journey INTERFACE $<TARGET_OBJECTS:rig_layouts>)
    add_dependencies(tests_support_journey rig_layouts)
  endif()
endfunction()

cmake_language(DEFER CALL vesk_compile_all_layouts)
