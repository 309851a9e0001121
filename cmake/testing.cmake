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
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${arg_LINKS} tests_support GTest::gmock_main)
  target_precompile_headers(${target} REUSE_FROM precompiled_tests)
  target_compile_definitions(${target} PRIVATE VESK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  vesk_expose_folder(${target} PRIVATE)
  if(arg_NEEDS)
    add_dependencies(${target} ${arg_NEEDS})
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${folder}:" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endfunction()

# Builds <name>.cpp as the fuzzer fuzz_<name>. Its test replays the cases kept in cases/<name>/ and then searches
# for a few seconds.
function(vesk_fuzzer name)
  cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
  add_executable(fuzz_${name} ${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE ${arg_LINKS})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_precompile_headers(fuzz_${name} REUSE_FROM precompiled)

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
  file(MAKE_DIRECTORY ${corpus})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/cases/${name})
    list(APPEND corpus ${CMAKE_CURRENT_SOURCE_DIR}/cases/${name})
  endif()
  add_test(NAME fuzz:${name} COMMAND fuzz_${name} -max_total_time=5 -timeout=60 -verbosity=0 ${corpus})
endfunction()
