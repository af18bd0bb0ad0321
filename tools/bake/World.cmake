# What the levels are made of. Each tool lists the engine files that it reads, so that a change to one bakes anew.
function(world_tool name)
    set(engine ${CMAKE_SOURCE_DIR}/src/platform)
    contrail_bake_tool(${name} ${ARGN} world/Noise.h world/Painting.h ${engine}/render/Image.cpp ${engine}/core/Assets.cpp)
    target_link_libraries(${name} PRIVATE PkgConfig::STB)
endfunction()
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

world_tool(bake-particles world/Particles.cpp ${CMAKE_SOURCE_DIR}/src/platform/render/Speck.h)
contrail_bake(OUTPUT ${BAKED}/world/particles.png TOOL bake-particles COMMAND ${BAKED}/world/particles.png)

world_tool(bake-patterns world/Patterns.cpp)
set(patterns clouds.png ripples.png grain.png props.png)
list(TRANSFORM patterns PREPEND ${BAKED}/world/)
contrail_bake(OUTPUT ${patterns} TOOL bake-patterns COMMAND ${BAKED}/world)
