# An installed game looks for its files in ../share/tovanji, wherever the prefix is.
install(TARGETS tovanji DESTINATION bin)
install(DIRECTORY ${BAKED_DIR}/ DESTINATION share/tovanji/baked PATTERN ".*" EXCLUDE)
# Drawings and scores ship only as baked.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION share/tovanji/content REGEX "/content/(art|audio)$" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/tovanji.desktop DESTINATION share/applications)
install(FILES ${BAKED_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tovanji.png)
