# Sprites are baked at twice their size and pictures at their own. Sub-folders only keep the sources tidy: the
# game asks for a file by its stem.
function(bake_drawings folder zoom)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${ASSET_SOURCES}/${folder}/*.svg)
    foreach(drawing ${drawings})
        cmake_path(GET drawing STEM name)
        set(output ${BAKED}/${folder}/${name}.png)
        contrail_bake(OUTPUT ${output} SOURCES ${drawing} COMMAND rsvg-convert --zoom ${zoom} -o ${output} ${drawing})
    endforeach()
endfunction()
bake_drawings(sprites 2)
bake_drawings(pictures 1)

contrail_bake_folder(fonts)
foreach(typeface play/Play-Regular.ttf play/Play-Bold.ttf noto/NotoSansArabic-Regular.ttf noto/NotoSansArabic-Bold.ttf
        noto/NotoSans-Regular.ttf noto/NotoSans-Bold.ttf wqy/wqy-microhei.ttc)
    cmake_path(GET typeface FILENAME name)
    contrail_bake_copy(/usr/share/fonts/truetype/${typeface} ${BAKED}/fonts/${name})
endforeach()
