# The banners of the studio's other games, which the server hands out.
contrail_bake_tool(bake-jpeg banners/Jpeg.cpp)
target_link_libraries(bake-jpeg PRIVATE world-pictures)

file(GLOB banners CONFIGURE_DEPENDS ${ASSET_SOURCES}/banners/*.svg)
foreach(banner ${banners})
    cmake_path(GET banner STEM name)
    set(drawn ${CMAKE_BINARY_DIR}/banners/${name}.png)
    set(served ${BAKED}/server/files/${name}.jpg)
    contrail_bake(OUTPUT ${drawn} SOURCES ${banner} COMMAND rsvg-convert -o ${drawn} ${banner})
    contrail_bake(OUTPUT ${served} SOURCES ${drawn} TOOL bake-jpeg COMMAND ${drawn} ${served})
endforeach()
