# The light-map part of the graphics layer: link libraries and definitions it needs
# are added here, so the light-map work and the shader work keep separate files.
