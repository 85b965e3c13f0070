# Whole-tree sanitizer builds (clang or gcc):
#   -DQUORVANE_SANITIZE=address,undefined   every library, program and test
#   -DQUORVANE_SANITIZE=thread              the same with ThreadSanitizer
# With QUORVANE_BUILD_FUZZ the tree also carries libFuzzer's coverage, so one
# AddressSanitizer tree serves the test suite and the fuzz targets.
set(QUORVANE_SANITIZE "" CACHE STRING "Sanitizers for the whole tree (address,undefined or thread)")
option(QUORVANE_BUILD_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(QUORVANE_SANITIZE)
  add_compile_options(-fsanitize=${QUORVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Line tables are all that the reports need, and -O1 keeps their stacks
  # close to the source; both make these trees much quicker to build.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-O1 -gline-tables-only)
  else()
    add_compile_options(-O1 -g1)
  endif()
  add_link_options(-fsanitize=${QUORVANE_SANITIZE})
endif()
if(QUORVANE_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUORVANE_BUILD_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Sources that compile third-party headers with a known fault of their own are
# built with that fault's check off (the list says which and why).
function(qv_sanitizer_ignorelist)
  if(QUORVANE_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES
      COMPILE_OPTIONS "-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/sanitizers/ignorelist.txt")
  endif()
endfunction()
