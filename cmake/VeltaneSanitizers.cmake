# VELTANE_SANITIZE=address,undefined or thread instruments every target of the tree.
if(VELTANE_SANITIZE)
  set(_flags -fsanitize=${VELTANE_SANITIZE} -fno-omit-frame-pointer)
  if(VELTANE_SANITIZE MATCHES "undefined")
    list(APPEND _flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${_flags})
  add_link_options(${_flags})
endif()

# The fuzz build (VELTANE_FUZZ with clang) gives every target libFuzzer's coverage
# instrumentation, so that a fuzz target sees the libraries it drives and not only
# its own harness; programs without libFuzzer take the callbacks from the
# sanitizer's runtime.
if(VELTANE_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
