find_package(benchmark REQUIRED)

add_custom_target(benchmarks)

# Makes the calling folder one benchmark program. It prints a line `NAME ours=X floor=Y ratio=R` for each measurement.
#   LINKS  the folders that it measures
#   NEEDS  programs and assets that must be built before it runs
function(vesk_benchmark)
  cmake_parse_arguments(arg "" "" "LINKS;NEEDS" ${ARGN})
  vesk_name_folder()
  vesk_folder_files(sources *.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${arg_LINKS} benchmarks_support)
  target_precompile_headers(${target} REUSE_FROM precompiled)
  vesk_expose_folder(${target} PRIVATE)
  add_dependencies(benchmarks ${target})
  if(arg_NEEDS)
    add_dependencies(${target} ${arg_NEEDS})
  endif()
endfunction()
