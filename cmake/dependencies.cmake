# The outside libraries. Each pkg-config module becomes the target PkgConfig::<module>.

find_package(PkgConfig REQUIRED)
foreach(module sdl2 SDL2_image SDL2_mixer egl glesv2 freetype2 sqlite3 libcurl jsoncpp tinyxml2 minizip libsodium
               cpp-httplib)
    pkg_check_modules(${module} REQUIRED IMPORTED_TARGET ${module})
endforeach()

find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Debian's own interpreter, which is the one that sees the python3-* packages.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

find_program(JAVAC javac HINTS /usr/lib/jvm/default-java/bin REQUIRED)
file(REAL_PATH ${JAVAC} javac_path)
cmake_path(SET JDK_HOME NORMALIZE ${javac_path}/../..)
add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE ${JDK_HOME}/include ${JDK_HOME}/include/linux)
