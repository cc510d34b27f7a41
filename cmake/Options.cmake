set(TOVANJI_SANITIZERS "" CACHE STRING "Value of -fsanitize, empty for none")

# Boards depend on exact float steps, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# Some libraries ask for -pthread; a precompiled header fits only files built with the same flags.
add_compile_options(-pthread)
add_link_options(-fuse-ld=lld)

if(TOVANJI_SANITIZERS)
  add_compile_options(-fsanitize=${TOVANJI_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TOVANJI_SANITIZERS})
endif()
