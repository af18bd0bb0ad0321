contrail_bake_copy(${ASSET_SOURCES}/CommonDB.txt ${BAKED}/CommonDB.txt)
contrail_bake_copy(${ASSET_SOURCES}/config.json ${BAKED}/config.json)

# The texts of every area become one dictionary file per language, for the game and for the server to hand out.
contrail_bake_tool(bake-dictionary text/Dictionary.cpp)
file(GLOB texts CONFIGURE_DEPENDS ${ASSET_SOURCES}/text/*.txt)
foreach(language en fa ar ch)
    set(dictionary ${BAKED}/Dic${language}.txt)
    contrail_bake(OUTPUT ${dictionary} SOURCES ${texts} TOOL bake-dictionary COMMAND ${language} ${dictionary} ${texts})
    contrail_bake_copy(${dictionary} ${BAKED}/server/files/Dic${language}.txt)
endforeach()
