# Targets are made from folders, so adding a file never means editing a build script.

include_directories(${PROJECT_SOURCE_DIR}/src)
link_libraries(PkgConfig::fmt)

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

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
endfunction()
