find_package(GTest REQUIRED)
include(GoogleTest)

vesk_precompiled_header(precompiled_tests precompiled_tests.h GTest::gmock)

# Makes the calling folder one test program, named after it. VESK_FIXTURES names its fixtures/ folder.
#   LINKS  the folders under test
#   NEEDS  programs and assets that must be built before it runs
function(vesk_tests)
  cmake_parse_arguments(arg "" "" "LINKS;NEEDS" ${ARGN})
  vesk_name_folder()
  vesk_folder_files(sources *.cpp)
  vesk_collect_layouts()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${arg_LINKS} tests_support GTest::gmock_main)
  target_precompile_headers(${target} REUSE_FROM precompiled_tests)
  target_compile_definitions(${target} PRIVATE VESK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  vesk_expose_folder(${target} PRIVATE)
  if(arg_NEEDS)
    add_dependencies(${target} ${arg_NEEDS})
  endif()
  # A journey plays the whole client against a sandbox, and waits in the game's frames; on a machine that is busy with
  # other work it may take ten times as long as alone, which the runner's limit for other tests doesn't allow.
  set(properties)
  if(folder MATCHES "^tests/journeys/")
    set(properties PROPERTIES TIMEOUT 900)
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${folder}:" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES ${properties})
endfunction()

# Builds <name>.cpp as the fuzzer fuzz_<name>. Its test replays the cases kept in cases/<name>/ and then searches
# from a fixed seed for a fixed number of runs, so that one commit always gives one result. It learns nothing from
# the values that the code compares, since some are addresses, which differ from run to run. ./check --fuzz searches
# for longer.
#   RUNS  the inputs that the search tries, 10000 if not given
function(vesk_fuzzer name)
  cmake_parse_arguments(arg "" "RUNS" "LINKS" ${ARGN})
  add_executable(fuzz_${name} ${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE ${arg_LINKS})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_precompile_headers(fuzz_${name} REUSE_FROM precompiled)

  if(NOT arg_RUNS)
    set(arg_RUNS 10000)
  endif()
  file(GLOB cases LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cases/${name}/*)
  if(cases)
    list(JOIN cases "," cases)
    set(cases -seed_inputs=${cases})
  endif()
  add_test(NAME fuzz:${name}
           COMMAND fuzz_${name} -seed=1 -runs=${arg_RUNS} -use_cmp=0 -timeout=60 -verbosity=0 ${cases})
endfunction()
