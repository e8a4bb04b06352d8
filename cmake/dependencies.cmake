# Everything here comes from the packages of tools/packages.txt. Each library is the target PkgConfig::<name>.

find_package(PkgConfig REQUIRED)
foreach(library IN ITEMS fmt glesv2 egl freetype2 libpng libjpeg libxml-2.0 zlib minizip libcurl jsoncpp libcrypto
                         sdl2 SDL2_mixer cpp-httplib gmock benchmark)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

find_path(JNI_INCLUDE_DIR jni.h HINTS /usr/lib/jvm/default-java/include REQUIRED)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)

# SDL's flags would narrow what the C library declares to its own feature macros, in every source that links it.
set_target_properties(PkgConfig::sdl2 PkgConfig::SDL2_mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")
