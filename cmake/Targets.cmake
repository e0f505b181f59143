# The few kinds of target that the project has. Sources are found by folder, so a new file needs no edit here.

# Adds every folder below `root` that has a CMakeLists.txt.
function(add_folders_below root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Sets `result` to the sources in and below the given folders, or the current one.
function(sources_below result)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tolbane_library(<target> NAME <file name> [FOLDERS ...] [LINKS ...] [PRIVATE_LINKS ...])
function(tolbane_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "FOLDERS;LINKS;PRIVATE_LINKS")
    sources_below(sources ${arg_FOLDERS})
    add_library(${target} SHARED ${sources})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${arg_NAME})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    install(TARGETS ${target} LIBRARY DESTINATION lib/tolbane)
endfunction()

# tolbane_tests(<name> LABEL <ctest label> [LINKS ...]) makes <name>_test from the sources of the current folder.
function(tolbane_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "LINKS")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_test ${sources})
    target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name}_test PRIVATE -O0)
    target_link_libraries(${name}_test PRIVATE ${arg_LINKS} test_support GTest::gtest_main)
    gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600)
endfunction()

# embed_resources(<target> MODULE <name> TYPE <resource type> FILES <patterns>) compiles files into a library, each
# as the resource named after it.
function(embed_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE;TYPE" "FILES")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${arg_FILES})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_${arg_TYPE}.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake)
    add_custom_command(OUTPUT ${source} DEPENDS ${files} ${script} VERBATIM
        COMMAND ${CMAKE_COMMAND} -DMODULE=${arg_MODULE} -DTYPE=${arg_TYPE} "-DFILES=${files}" -DOUTPUT=${source}
                -P ${script})
    target_sources(${target} PRIVATE ${source})
endfunction()
