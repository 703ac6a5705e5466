add_executable(karvel src/app/Main.cpp)
target_link_libraries(karvel PRIVATE game)
add_dependencies(karvel sounds)

karvel_sources(sources tools/playtest)
add_library(playtest STATIC ${sources})
target_include_directories(playtest PUBLIC tools)
target_link_libraries(playtest PUBLIC game nlohmann_json::nlohmann_json)
karvel_precompile(playtest)

add_executable(karvel-playtest tools/playtest/Main.cpp)
target_link_libraries(karvel-playtest PRIVATE playtest)
add_dependencies(karvel-playtest sounds)

# Both programs look for the content beside themselves, or under share/ once installed.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
install(TARGETS karvel RUNTIME DESTINATION bin)
install(DIRECTORY content ${PROJECT_BINARY_DIR}/sounds DESTINATION share/karvel)
