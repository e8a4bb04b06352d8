# The three ways the tree is compiled. Every target of a build gets the same flags. No header is precompiled: under the
# sanitizers that saved no time, and it kept the compiler cache from serving another clone of the same sources.

set(STORMRANK_FLAVOUR release CACHE STRING "check, release or fuzz")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wshadow-uncaptured-local -Wnon-virtual-dtor -Wold-style-cast -Werror
                    -Wno-missing-field-initializers -fPIC -fvisibility=hidden -pthread
                    -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
add_link_options(-fuse-ld=mold -pthread)

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
if(STORMRANK_FLAVOUR STREQUAL "check")
  add_compile_options(-O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
elseif(STORMRANK_FLAVOUR STREQUAL "fuzz")
  # The compiler cache does not read the list of what coverage leaves out, so the copy the compiler reads is named for
  # its contents.
  file(SHA1 ${PROJECT_SOURCE_DIR}/cmake/fuzz_coverage_ignored.txt ignored_hash)
  set(ignored ${PROJECT_BINARY_DIR}/coverage-ignored-${ignored_hash}.txt)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/fuzz_coverage_ignored.txt ${ignored} COPYONLY)
  add_compile_options(-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS ${sanitizers} -fsanitize=fuzzer-no-link
                      -fsanitize-coverage-ignorelist=${ignored})
  # For the code that is no code under test; the list is then unused, which is no error.
  set(no_fuzzer_coverage -fno-sanitize=fuzzer-no-link -Wno-unused-command-line-argument)
  add_link_options(${sanitizers})
else()
  add_compile_options(-O2 -DNDEBUG)
endif()

# Thin archives only list their objects, so relinking after one edit copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
