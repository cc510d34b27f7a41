file(WRITE ${CMAKE_BINARY_DIR}/precompiled.cpp.in "")
configure_file(${CMAKE_BINARY_DIR}/precompiled.cpp.in ${CMAKE_BINARY_DIR}/precompiled.cpp COPYONLY)
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
target_link_libraries(precompiled PRIVATE fmt::fmt)
# Without time stamps inside it, the precompiled header is the same on every build and ccache can reuse it.
target_compile_options(precompiled PRIVATE "SHELL:-Xclang -fno-pch-timestamp")

function(use_precompiled_headers target)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()

# Lets `target` and whatever links it include "<current folder>/...". The source root is never on the
# include path, so a folder can include only from the folders that it links.
function(export_folder target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(view ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})
endfunction()

# Makes one library of every source below the current folder, except programs' `main.cpp`.
function(add_layer target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  export_folder(${target})
  use_precompiled_headers(${target})
endfunction()
