# Installs the real Socket.IO server into the build folder, again only when its pinned version changes.
set(SOCKETIO_FOLDER ${CMAKE_BINARY_DIR}/socketio)
set(manifests ${CMAKE_CURRENT_LIST_DIR}/package.json ${CMAKE_CURRENT_LIST_DIR}/package-lock.json)

add_custom_command(OUTPUT ${SOCKETIO_FOLDER}/installed DEPENDS ${manifests} COMMENT "Installing socket.io" VERBATIM
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SOCKETIO_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E copy ${manifests} ${SOCKETIO_FOLDER}
    COMMAND npm ci --prefix ${SOCKETIO_FOLDER} --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch ${SOCKETIO_FOLDER}/installed)
add_custom_command(OUTPUT ${SOCKETIO_FOLDER}/server.js DEPENDS ${CMAKE_CURRENT_LIST_DIR}/server.js VERBATIM
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/server.js ${SOCKETIO_FOLDER}/server.js)
add_custom_target(socketio-server DEPENDS ${SOCKETIO_FOLDER}/installed ${SOCKETIO_FOLDER}/server.js)
