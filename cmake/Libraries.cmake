find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_image glesv2 egl freetype2 bullet)

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND recast_libraries ${${name}_LIBRARY})
endforeach()

add_library(host_libraries INTERFACE)
target_include_directories(host_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(host_libraries INTERFACE PkgConfig::Platform ${recast_libraries} yaml-cpp
    nlohmann_json::nlohmann_json)
