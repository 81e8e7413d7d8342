# Outside libraries every part of the tree may use. Later folders find the rest
# (Qt, OGRE, OpenCL, OpenAL, libVLC, V8) where they need them.
find_package(Threads REQUIRED)
find_package(log4cplus CONFIG REQUIRED)
find_package(jsoncpp CONFIG REQUIRED)
find_package(GTest REQUIRED)
if(VELTANE_BUILD_BENCH AND NOT VELTANE_ENGINE_ONLY)
  find_package(benchmark REQUIRED)
endif()

# V8 10.2 from Debian's libnode108, unpacked (not installed) by scripts/deps.sh so
# the machine's own nodejs stays untouched. Its headers are reached as <v8.h>; the
# library is built without pointer compression or a sandbox, so none of those
# switches is defined here.
if(DEFINED ENV{VELTANE_V8_PREFIX})
  set(_v8_prefix $ENV{VELTANE_V8_PREFIX})
else()
  set(_v8_prefix /var/cache/veltane/libnode)
endif()
set(VELTANE_V8_PREFIX ${_v8_prefix} CACHE PATH "Folder holding the unpacked libnode108 and libnode-dev")
set(VELTANE_V8_LIBRARY ${VELTANE_V8_PREFIX}/usr/lib/x86_64-linux-gnu/libnode.so.108)
if(NOT EXISTS ${VELTANE_V8_LIBRARY} OR NOT EXISTS ${VELTANE_V8_PREFIX}/usr/include/node/v8.h)
  message(FATAL_ERROR "V8 not found under ${VELTANE_V8_PREFIX}: run scripts/deps.sh")
endif()
add_library(V8::V8 SHARED IMPORTED GLOBAL)
set_target_properties(V8::V8 PROPERTIES
  IMPORTED_LOCATION ${VELTANE_V8_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${VELTANE_V8_PREFIX}/usr/include/node)
# libnode is built without run-time type information: the sanitizer's dynamic-type
# check would ask for type information of V8's classes that the library lacks.
if(VELTANE_SANITIZE MATCHES "undefined")
  set_property(TARGET V8::V8 PROPERTY INTERFACE_COMPILE_OPTIONS -fno-sanitize=vptr)
endif()
