set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Every target has the same -fPIC and -pthread, so that all can share a precompiled header.
# The game's formulas rely on true single precision, hence no contraction.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIC -pthread -ffp-contract=off
                    "SHELL:-Xclang -fno-pch-timestamp")
# This standard library's stable_sort calls a function that it has itself deprecated.
add_compile_options(-Wno-deprecated-declarations)
# A program loads only the libraries that it calls, since each costs time at its start.
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)

if(VESK_TESTS)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(-Werror -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
