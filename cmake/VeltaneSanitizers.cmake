# VELTANE_SANITIZE=address,undefined or thread instruments every target of the tree.
if(VELTANE_SANITIZE)
  set(_flags -fsanitize=${VELTANE_SANITIZE} -fno-omit-frame-pointer)
  if(VELTANE_SANITIZE MATCHES "undefined")
    list(APPEND _flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${_flags})
  add_link_options(${_flags})
endif()
