# contrail_floor(NAME FOLDERS folder... [ABOVE floor])
#
# A library of the given folders of src/. Its include path holds links to those folders alone, and not src/ itself,
# so an include that points up the house does not compile.
function(contrail_floor name)
    cmake_parse_arguments(ARG "" "ABOVE" "FOLDERS" ${ARGN})
    set(view ${CMAKE_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(folder ${ARG_FOLDERS})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
        list(APPEND patterns ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC checked ${ARG_ABOVE})
    target_precompile_headers(${name} PRIVATE ${CONTRAIL_COMMON_HEADERS})
endfunction()
