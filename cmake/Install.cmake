# `cmake --install build/release --prefix P` lays the game out as a desktop expects: the two programs in P/bin, the
# baked assets in P/share/contrail (where an installed program looks for them), and the launcher, its icons and the
# software centre's description under P/share. The tests, the script driver and the benchmark stay in the build.
include(GNUInstallDirs)
install(TARGETS contrail contrail-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${BAKED}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/contrail)

set(desktop ${ASSET_SOURCES}/desktop)
# A menu starts the launcher without the shell's PATH, which may lack the prefix: the entry names the program in full.
install(CODE "
    file(READ [[${desktop}/${CONTRAIL_APP_ID}.desktop]] entry)
    string(REPLACE [[Exec=contrail]] \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/contrail\\\"\" entry \"\${entry}\")
    set(launcher \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${CONTRAIL_APP_ID}.desktop\")
    message(STATUS \"Installing: \${launcher}\")
    file(WRITE \"\${launcher}\" \"\${entry}\")
")
install(FILES ${desktop}/${CONTRAIL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop}/contrail.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${CONTRAIL_APP_ID}.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
