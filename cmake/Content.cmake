# Programs look for their files in `baked/` and `content/` beside the executable.
set(BAKED_DIR ${CMAKE_BINARY_DIR}/baked)
file(MAKE_DIRECTORY ${BAKED_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)

# Every baking step makes this target depend on it.
add_custom_target(baked_content ALL)
