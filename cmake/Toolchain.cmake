# Compiler flags, the compiler cache, the linker and the third-party libraries.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)

option(TESSARINE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TESSARINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # At a fixed address, or each test's process would begin by relocating the sanitizers' huge tables.
  add_link_options(-fsanitize=address,undefined -no-pie)
elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# Paths are made relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(FORMATS REQUIRED IMPORTED_TARGET yaml-cpp pugixml fmt)
pkg_check_modules(NETWORK REQUIRED IMPORTED_TARGET libcurl libcrypto)
find_package(Threads REQUIRED)

# Library headers that nearly every source needs, compiled once for each target.
set(TESSARINE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <vector> <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/core.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)
