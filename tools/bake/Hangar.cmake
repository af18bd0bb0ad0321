contrail_bake_tool(bake-hangar hangar/main.cpp hangar/Room.cpp hangar/Room.h hangar/Lighting.cpp hangar/Lighting.h
    ${CMAKE_SOURCE_DIR}/src/platform/render/MeshData.cpp ${CMAKE_SOURCE_DIR}/src/platform/core/Math.cpp)

foreach(name room pilot)
    set(source ${ASSET_SOURCES}/hangar/${name}.txt)
    set(output ${BAKED}/hangar/${name}.mesh)
    contrail_bake(OUTPUT ${output} SOURCES ${source} TOOL bake-hangar COMMAND ${source} ${output})
endforeach()
