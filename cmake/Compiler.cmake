set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Contraction stays off so that a seed plays out the same in every build.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 raises these two falsely inside the standard library when it optimises.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The game and its tests link this; the baking tools do not, and so keep their speed.
add_library(checked INTERFACE)
if(CONTRAIL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(checked INTERFACE ${sanitizers})
    target_link_options(checked INTERFACE ${sanitizers})
endif()
# The fuzz build: clang's coverage feedback for libFuzzer on everything, with the same sanitizers. Coroutine frames
# trip clang's function-type check falsely, so that one check stays off.
if(CONTRAIL_FUZZ)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_compile_options(checked INTERFACE -fsanitize=fuzzer-no-link ${sanitizers})
    target_link_options(checked INTERFACE ${sanitizers})
endif()

set(CONTRAIL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A program in bin/.
function(contrail_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE checked)
endfunction()
