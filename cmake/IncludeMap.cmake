# Writes build/include-map.txt: for every target built from this tree, its folder, its sources and the libraries it
# links, so that scripts/includes can hold each `#include` against the link lines. One line a target, fields split by
# tabs, lists by semicolons as CMake keeps them.

function(quenlith_collect_targets directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        quenlith_collect_targets(${subdirectory} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(quenlith_write_include_map)
    quenlith_collect_targets(${PROJECT_SOURCE_DIR} targets)
    set(lines "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(folder ${target} SOURCE_DIR)
        string(APPEND lines "${target}\t${type}\t${folder}")
        foreach(property SOURCES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(value ${target} ${property})
            if(NOT value)
                set(value "")
            endif()
            string(APPEND lines "\t${value}")
        endforeach()
        string(APPEND lines "\n")
    endforeach()
    file(WRITE ${PROJECT_BINARY_DIR}/include-map.txt.new "${lines}")
    file(COPY_FILE ${PROJECT_BINARY_DIR}/include-map.txt.new ${PROJECT_BINARY_DIR}/include-map.txt ONLY_IF_DIFFERENT)
endfunction()

# After every folder has finished, Qt's deferred module steps included.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quenlith_write_include_map)
