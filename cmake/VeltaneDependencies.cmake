# Outside libraries every part of the tree may use. Later folders find the rest
# (Qt, OGRE, OpenCL, OpenAL, libVLC, V8) where they need them.
find_package(Threads REQUIRED)
find_package(log4cplus CONFIG REQUIRED)
find_package(jsoncpp CONFIG REQUIRED)
find_package(GTest REQUIRED)
if(VELTANE_BUILD_BENCH AND NOT VELTANE_ENGINE_ONLY)
  find_package(benchmark REQUIRED)
endif()
