# What the levels are made of. Picture coding is a library apart, so that a change to it does not bake them all anew.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb libpng libjpeg)
add_library(world-pictures STATIC ${CMAKE_SOURCE_DIR}/src/platform/render/Image.cpp ${CMAKE_SOURCE_DIR}/src/platform/core/Assets.cpp)
target_include_directories(world-pictures PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(world-pictures PRIVATE PkgConfig::STB)

function(world_tool name)
    contrail_bake_tool(${name} ${ARGN} world/Noise.h world/Painting.h)
    target_link_libraries(${name} PRIVATE world-pictures)
endfunction()

world_tool(bake-particles world/Particles.cpp ${CMAKE_SOURCE_DIR}/src/platform/render/Speck.h)
contrail_bake(OUTPUT ${BAKED}/world/particles.png TOOL bake-particles COMMAND ${BAKED}/world/particles.png)

world_tool(bake-patterns world/Patterns.cpp)
set(patterns clouds.png ripples.png grain.png props.png)
list(TRANSFORM patterns PREPEND ${BAKED}/world/)
contrail_bake(OUTPUT ${patterns} TOOL bake-patterns COMMAND ${BAKED}/world)

set(recipeCode ${CMAKE_SOURCE_DIR}/src/scenes/levels/LevelRecipe)
set(terrainCode ${CMAKE_SOURCE_DIR}/src/platform/render/TerrainData)
world_tool(bake-land world/Land.cpp world/Field.h world/Erosion.h world/Erosion.cpp world/Relief.h world/Relief.cpp
    world/Surface.h world/Surface.cpp ${recipeCode}.h ${recipeCode}.cpp ${terrainCode}.h ${terrainCode}.cpp)
# Every levelN.txt is a level.
file(GLOB recipes CONFIGURE_DEPENDS ${ASSET_SOURCES}/levels/level*.txt)
foreach(recipe ${recipes})
    cmake_path(GET recipe STEM name)
    string(REGEX REPLACE "^level" "" level ${name})
    set(folder ${BAKED}/world/level${level})
    set(outputs ${folder}/shore.png)
    # The server hands out finer pictures for these levels.
    set(fine)
    if(level GREATER_EQUAL 2 AND level LESS_EQUAL 5)
        set(fine ${BAKED}/server/files/Lv${level}-)
    endif()
    foreach(index RANGE 3)
        list(APPEND outputs ${folder}/${index}.land ${folder}/${index}.jpg)
        if(fine)
            list(APPEND outputs ${fine}${index}.jpg)
        endif()
    endforeach()
    contrail_bake(OUTPUT ${outputs} SOURCES ${recipe} TOOL bake-land COMMAND ${recipe} ${folder} ${fine})
    contrail_bake_copy(${recipe} ${BAKED}/levels/level${level}.txt)
endforeach()
