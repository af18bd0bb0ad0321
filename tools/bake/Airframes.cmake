# Every description under assets/airframes becomes a rig, meshes and a paint texture. A fighter also gets a smaller
# texture and its sprite, and a surface unit a burnt texture.
file(GLOB airframeTool CONFIGURE_DEPENDS airframes/*.cpp airframes/*.h)
contrail_bake_tool(bake-airframe ${airframeTool} ${CMAKE_SOURCE_DIR}/src/platform/render/MeshData.cpp)
target_link_libraries(bake-airframe PRIVATE stb)
target_precompile_headers(bake-airframe PRIVATE <algorithm> <filesystem> <functional> <map> <string> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(GLOB_RECURSE airframes CONFIGURE_DEPENDS ${ASSET_SOURCES}/airframes/*.airframe)
foreach(airframe ${airframes})
    cmake_path(GET airframe STEM name)
    set(stem ${BAKED}/models/${name})
    set(outputs ${stem}.rig ${stem}.mesh ${stem}.png)
    set(extra)
    if(airframe MATCHES "/fighters/[^/]*$")
        set(extra --portrait ${BAKED}/sprites/${name}.png)
        list(APPEND outputs ${BAKED}/sprites/${name}.png ${stem}Light.png)
    elseif(airframe MATCHES "/units/[^/]*$")
        set(extra --burnt ${stem}Burnt.png)
        list(APPEND outputs ${stem}Burnt.png)
    endif()
    contrail_bake(OUTPUT ${outputs} SOURCES ${airframe} TOOL bake-airframe COMMAND ${airframe} ${stem} ${extra})
endforeach()
