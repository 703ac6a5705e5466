# Renders every recipe under content/resources/ to the same path under sounds/ in the build folder.
karvel_sources(sources tools/sound)
add_custom_target(sounds ALL)
add_library(sound STATIC ${sources})
target_include_directories(sound PUBLIC tools)
target_link_libraries(sound PUBLIC fmt::fmt yaml-cpp)

add_executable(karvel-sound tools/sound/Main.cpp)
target_link_libraries(karvel-sound PRIVATE sound)

# The waves are the same everywhere, so a build that would render them slowly takes the release build's.
if(KARVEL_SOUNDS_FROM)
    file(CREATE_LINK ${KARVEL_SOUNDS_FROM}/sounds ${PROJECT_BINARY_DIR}/sounds SYMBOLIC)
    return()
endif()

set(resources ${PROJECT_SOURCE_DIR}/content/resources)
file(GLOB_RECURSE recipes RELATIVE ${resources} CONFIGURE_DEPENDS ${resources}/*.sound)
file(GLOB_RECURSE instruments CONFIGURE_DEPENDS ${resources}/*.instruments)
foreach(recipe IN LISTS recipes)
    string(REGEX REPLACE "\\.sound$" ".wav" wave sounds/${recipe})
    get_filename_component(folder ${wave} DIRECTORY)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${folder})
    add_custom_command(OUTPUT ${wave} COMMAND karvel-sound ${resources}/${recipe} ${wave}
        DEPENDS karvel-sound ${resources}/${recipe} ${instruments})
    target_sources(sounds PRIVATE ${wave})
endforeach()
