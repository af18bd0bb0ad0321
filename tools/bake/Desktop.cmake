# The launcher's icons, drawn from the badge of the game's emblem at the sizes that desktops look for.
set(CONTRAIL_ICON_SIZES 48 64 128 256 512)
foreach(size ${CONTRAIL_ICON_SIZES})
    set(icon ${CMAKE_BINARY_DIR}/desktop/icons/hicolor/${size}x${size}/apps/${CONTRAIL_APP_ID}.png)
    contrail_bake(OUTPUT ${icon} SOURCES ${ASSET_SOURCES}/desktop/contrail.svg
        COMMAND rsvg-convert --width ${size} --height ${size} -o ${icon} ${ASSET_SOURCES}/desktop/contrail.svg)
endforeach()
