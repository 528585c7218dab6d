# Compiler, linker and cache settings that every target shares.

option(BRENMOOR_SANITIZE "Build with ASan and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

include_directories(${PROJECT_SOURCE_DIR})

# -fPIC everywhere lets programs and libraries share one precompiled header.
# -ffp-contract=off keeps combat results independent of the compiler and the processor.
add_compile_options(-fPIC -fno-semantic-interposition -pthread -ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread)

# Some libraries ask for these. A precompiled header is only valid where they are the same.
add_compile_definitions(_DEFAULT_SOURCE _XOPEN_SOURCE=600)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # With optimisation, GCC 12 raises these falsely inside std::string, std::optional and counted references.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-use-after-free -Wno-stringop-overflow
                        -Wno-array-bounds -Wno-stringop-overread)
endif()

if(BRENMOOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
