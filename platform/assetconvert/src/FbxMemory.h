// The memory an FBX file's import takes, as measured, for judging it before it starts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ns_zarn {

// The memory the import of the bytes takes at its height beyond the bytes themselves:
// assimp's reader and post-processing (ImportFbx), then the models read from its
// scene, which take less. As measured with assimp 5.2 on sheets of 100,000 to
// 2,000,000 triangles: a text file's tokens and what they become take about 20 times
// its size; a binary file's arrays, unpacked and taken element by element into the
// scene and its post-processing, about 80 bytes an element, whatever the elements'
// width; 32 MiB more for the importer itself.
uint64_t FbxImportMemory(const uint8_t* data, size_t size);

} // namespace ns_zarn
