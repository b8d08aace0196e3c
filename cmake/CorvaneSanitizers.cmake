set(_corvane_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options(${_corvane_san})
add_link_options(${_corvane_san})
