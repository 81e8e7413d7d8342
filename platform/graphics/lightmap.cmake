# The light-map part of the graphics layer: link libraries and definitions it needs
# are added here, so the light-map work and the shader work keep separate files.
find_package(OGRE 1.12 CONFIG REQUIRED)
find_package(PNG REQUIRED)
target_link_libraries(VeltaneGraphics PUBLIC OgreMain VeltaneResourceManager PRIVATE PNG::PNG)

add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/tests/lightmap)
