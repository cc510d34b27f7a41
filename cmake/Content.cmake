# Programs look for their files in `baked/` and `content/` beside the executable.
set(BAKED_DIR ${CMAKE_BINARY_DIR}/baked)
file(MAKE_DIRECTORY ${BAKED_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)

# Every baking step makes this target depend on it.
add_custom_target(baked_content ALL)

# Runs on every build: the baker tracks its own sources, so a new drawing or score needs no configure step.
add_custom_target(baked_art COMMAND ${CMAKE_SOURCE_DIR}/scripts/art bake ${BAKED_DIR} COMMENT "Baking art and sounds" VERBATIM)
add_dependencies(baked_content baked_art)
