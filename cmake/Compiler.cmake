set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Without contraction our code rounds alike on ARM and x86. Debian's ARM builds of Bullet and Recast do contract, so a
# long run on ARM still parts from the same run on x86 after a few levels.
add_compile_options(-ffp-contract=off -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wfloat-conversion -Werror)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share the cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# The targets share one precompiled header: the standard library, GLM, fmt and the host's core.
function(karvel_precompile)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} PRIVATE <map> <unordered_map> <fmt/format.h> <host/Host.h>)
    endforeach()
endfunction()
