find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

add_library(test_support INTERFACE)
target_include_directories(test_support INTERFACE tests tools)
target_link_libraries(test_support INTERFACE GTest::gmock GTest::gtest_main nlohmann_json::nlohmann_json)

# karvel_tests(NAME LIBRARY FOLDER...): one test program from the sources below the folders.
function(karvel_tests name library)
    karvel_sources(sources ${ARGN})
    add_executable(${name} ${sources} tests/support/Folders.cpp)
    target_link_libraries(${name} PRIVATE ${library} host test_support)
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <gtest/gtest.h> <host/Host.h>)
    # Test bodies gain nothing from optimisation, and compile three times as fast without it.
    target_compile_options(${name} PRIVATE -O0)
    add_dependencies(${name} sounds)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 900)
endfunction()

# Only this file knows where the checkout is, so that the others compile alike everywhere.
set_source_files_properties(tests/support/Folders.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS
    "KARVEL_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";KARVEL_BINARY_DIR=\"${PROJECT_BINARY_DIR}\"")

karvel_tests(host-tests host tests/host)
karvel_tests(game-tests playtest tests/core tests/data tests/services tests/creature tests/world tests/ui tests/regional
    tests/flow tests/app)
target_sources(game-tests PRIVATE tests/support/GameTest.cpp)
karvel_tests(tool-tests sound tests/tools)

# These drive the real programs from outside.
karvel_tests(scenario-tests host tests/scenarios)
target_sources(scenario-tests PRIVATE tests/support/Playtest.cpp tests/support/Process.cpp)
add_dependencies(scenario-tests karvel karvel-playtest)

# The save loader's fuzzer needs clang's libFuzzer: the fuzz preset builds it, and scripts/soak runs it.
option(KARVEL_FUZZ "Build the save loader's fuzzer" OFF)
if(KARVEL_FUZZ)
    add_executable(save-fuzzer tests/fuzz/SaveFuzzer.cpp)
    target_link_libraries(save-fuzzer PRIVATE game)
    target_link_options(save-fuzzer PRIVATE -fsanitize=fuzzer)
endif()
