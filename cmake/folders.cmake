# One target a folder, named after it: client/net is client_net.
#
# The source root is on no include path. A folder's headers are reached through a directory that holds one link to that
# folder, and only the targets that link to it get that directory. So an undeclared include does not compile, and a
# declared link that points upwards is refused here.

# Lowest first. A layer may link to itself and to those that its row names.
set(layer_foundation)
set(layer_shared foundation)
set(layer_engine foundation)
set(layer_tools foundation)
set(layer_sandbox foundation shared)
set(layer_shell foundation engine Qt6)
set(layer_client foundation shared engine)
set(layer_app foundation shared engine client shell Qt6)
set(client_order services net data ui startup world battle items screens platform admin)

# Adds every folder below the given ones that has a CMakeLists.txt.
macro(vesk_add_folders)
  foreach(top ${ARGN})
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
    foreach(list ${lists})
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endmacro()

function(vesk_precompiled_header name header)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
endfunction()

vesk_precompiled_header(precompiled precompiled.h)
vesk_precompiled_header(precompiled_qt precompiled_qt.h Qt6::Quick)

# Sets `folder` (client/net) and `target` (client_net) for the calling CMakeLists.txt.
macro(vesk_name_folder)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" target ${folder})
endmacro()

# The folder's files that match `patterns`, less those of subfolders that are targets of their own.
function(vesk_folder_files out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  file(GLOB_RECURSE lists CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH other)
    foreach(file ${files})
      cmake_path(IS_PREFIX other ${file} inside)
      if(inside)
        list(REMOVE_ITEM files ${file})
      endif()
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Lets `target` and, if `scope` is PUBLIC, those that link to it include "<folder>/...".
function(vesk_expose_folder target scope)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(link ${CMAKE_BINARY_DIR}/include/${target}/${folder})
  cmake_path(GET link PARENT_PATH parent)
  file(MAKE_DIRECTORY ${parent})
  file(RELATIVE_PATH back ${parent} ${CMAKE_CURRENT_SOURCE_DIR})
  file(CREATE_LINK ${back} ${link} SYMBOLIC)
  target_include_directories(${target} ${scope} ${CMAKE_BINARY_DIR}/include/${target})
endfunction()

function(vesk_check_links target)
  string(REGEX MATCH "^[a-z]+" layer ${target})
  if(layer MATCHES "^(tests|benchmarks)$")
    return()
  endif()
  foreach(link ${ARGN})
    string(REGEX MATCH "^[A-Za-z0-9]+" other ${link})
    if(NOT other MATCHES "^(foundation|shared|engine|client|shell|tools|sandbox|app|tests|Qt6)$")
      continue()
    endif()
    set(allowed ${layer} ${layer_${layer}})
    if(NOT other IN_LIST allowed)
      message(FATAL_ERROR "${target} may not use ${link}: see docs/architecture.md")
    endif()
    # A screen folder includes no sibling: what several of them share lies below them, in client/items.
    if("${target} ${link}" MATCHES "^client_screens_([a-z]+).* client_screens_([a-z]+)" AND
       NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
      message(FATAL_ERROR "${target} may not use ${link}, another screen folder: see docs/architecture.md")
    endif()
    if("${target} ${link}" MATCHES "^client_([a-z]+).* client_([a-z]+)")
      list(FIND client_order ${CMAKE_MATCH_1} own_rank)
      list(FIND client_order ${CMAKE_MATCH_2} other_rank)
      if(other_rank GREATER own_rank)
        message(FATAL_ERROR "${target} may not use ${link}, which lies above it: see docs/architecture.md")
      endif()
    endif()
  endforeach()
endfunction()

# Makes the calling folder a library of all its sources but main.cpp.
#   LINKS    folders and libraries that its headers and sources use
#   PRIVATE  libraries that only its sources use
#   QT       it uses Qt
#   FUZZED   it decodes outside input, so the fuzzers need coverage of it
#   PROGRAM  the name of the program that its main.cpp starts
function(vesk_folder)
  cmake_parse_arguments(arg "QT;FUZZED" "PROGRAM" "LINKS;PRIVATE" ${ARGN})
  vesk_name_folder()
  vesk_check_links(${target} ${arg_LINKS} ${arg_PRIVATE})
  vesk_folder_files(sources *.cpp *.h)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  vesk_collect_layouts()

  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
  vesk_expose_folder(${target} PUBLIC)
  set(header precompiled)
  if(arg_QT)
    set(header precompiled_qt)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${header})
  if(arg_FUZZED AND VESK_TESTS)
    target_compile_options(${target} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
  endif()

  if(arg_PROGRAM)
    add_executable(${arg_PROGRAM} main.cpp)
    target_link_libraries(${arg_PROGRAM} PRIVATE ${target} ${arg_PRIVATE})
    target_precompile_headers(${arg_PROGRAM} REUSE_FROM ${header})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/layouts.cmake)
