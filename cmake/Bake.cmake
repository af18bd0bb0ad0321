# Baking turns the sources under assets/ into the files that the game reads, in build/PRESET/assets/.
set(ASSET_SOURCES ${CMAKE_SOURCE_DIR}/assets)
set(BAKED ${CMAKE_BINARY_DIR}/assets)

# contrail_bake_tool(NAME source...): a program that runs during the build. List its own headers too.
function(contrail_bake_tool name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
    target_compile_options(${name} PRIVATE -O2 -U_GLIBCXX_ASSERTIONS)
    target_link_libraries(${name} PRIVATE PkgConfig::COMMON Threads::Threads)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endfunction()

# contrail_bake(OUTPUT file... SOURCES file... [TOOL target] COMMAND word...)
#
# One step, with absolute paths. It runs when a source or the tool has changed, and its result is shared between
# the presets through a cache keyed by the sources, the tool's sources and the command.
function(contrail_bake)
    cmake_parse_arguments(ARG "" "TOOL" "OUTPUT;SOURCES;COMMAND" ${ARGN})
    set(inputs ${ARG_SOURCES})
    if(ARG_TOOL)
        get_target_property(toolSources ${ARG_TOOL} SOURCES)
        foreach(source ${toolSources})
            cmake_path(ABSOLUTE_PATH source)
            list(APPEND inputs ${source})
        endforeach()
        list(PREPEND ARG_COMMAND $<TARGET_FILE:${ARG_TOOL}>)
    endif()
    list(GET ARG_OUTPUT 0 first)
    file(RELATIVE_PATH label ${BAKED} ${first})
    add_custom_command(OUTPUT ${ARG_OUTPUT} DEPENDS ${inputs} ${ARG_TOOL} COMMENT "Baking ${label}" VERBATIM
        COMMAND ${CMAKE_SOURCE_DIR}/tools/bake/cached ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                ${inputs} -- ${ARG_OUTPUT} -- ${ARG_COMMAND})
    set_property(GLOBAL APPEND PROPERTY CONTRAIL_BAKED ${ARG_OUTPUT})
endfunction()

# Copies a file that needs no baking.
function(contrail_bake_copy source output)
    add_custom_command(OUTPUT ${output} DEPENDS ${source} VERBATIM COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output})
    set_property(GLOBAL APPEND PROPERTY CONTRAIL_BAKED ${output})
endfunction()

# Copies a folder of assets/ as it is.
function(contrail_bake_folder folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/${folder}/*)
    foreach(file ${files})
        contrail_bake_copy(${ASSET_SOURCES}/${file} ${BAKED}/${file})
    endforeach()
endfunction()
