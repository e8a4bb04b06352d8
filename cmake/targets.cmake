# Targets are made from folders, so adding a file never means editing a build script.

include_directories(${PROJECT_SOURCE_DIR}/src)
link_libraries(PkgConfig::fmt)

set(standard_headers <algorithm> <any> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map>
                     <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant>
                     <vector> <fmt/format.h>)

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

add_library(precompiled OBJECT ${empty_source})
target_precompile_headers(precompiled PRIVATE ${standard_headers})

# The target name of a folder: screens/home -> screens_home.
function(folder_name out folder)
  string(REPLACE "/" "_" name ${folder})
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# A static library of every source under `folder`, linked to the remaining arguments.
function(add_folder_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    set(sources ${empty_source})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
