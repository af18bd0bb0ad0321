# Every clip becomes sounds/NAME.ogg: a score gives one, a file of effects or radio lines gives one per entry.
file(GLOB soundTool CONFIGURE_DEPENDS sound/*)
contrail_bake_tool(bake-sound ${soundTool})

set(band ${ASSET_SOURCES}/music/band.txt)
file(GLOB scores CONFIGURE_DEPENDS ${ASSET_SOURCES}/music/*.score)
foreach(score ${scores})
    cmake_path(GET score STEM name)
    set(output ${BAKED}/sounds/music_${name}.ogg)
    contrail_bake(OUTPUT ${output} SOURCES ${band} ${score} TOOL bake-sound
        COMMAND music ${output} /usr/share/sounds/sf2/TimGM6mb.sf2 ${band} ${score})
endforeach()

foreach(kind effects radio)
    file(GLOB lists CONFIGURE_DEPENDS ${ASSET_SOURCES}/sounds/*.${kind})
    foreach(list ${lists})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
        file(STRINGS ${list} outputs REGEX "^clip " ENCODING UTF-8)
        list(TRANSFORM outputs REPLACE "^clip +([a-z0-9_]+).*" "${BAKED}/sounds/\\1.ogg")
        contrail_bake(OUTPUT ${outputs} SOURCES ${list} TOOL bake-sound COMMAND ${kind} ${BAKED}/sounds ${list})
    endforeach()
endforeach()
