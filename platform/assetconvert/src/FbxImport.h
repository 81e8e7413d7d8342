// FBX bytes read by assimp's FBX reader alone, with nothing else of the disk in reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct aiScene;
namespace Assimp {
class Importer;
}

namespace ns_zarn {

// The post-processing every import runs: triangles only, shared vertices, smooth
// normals where the file has none, at most four bones a vertex, and a check of
// every index and count of the scene.
unsigned FbxImportSteps();

// The scene assimp makes of the bytes (owned by the importer, which must be fresh),
// or null with assimp's reason in error. Only the FBX reader is asked, and it sees
// the bytes alone: no other file is opened, whatever the bytes name. A file whose
// model hierarchy assimp cannot build safely (see CheckFbxNodeTree), or whose
// embedded files assimp cannot decode safely (see CheckFbxEmbeddedContent), never
// reaches it, nor does one whose import would take more memory than the process may
// still take (FbxImportMemory, MemoryShortfall).
const aiScene* ImportFbx(Assimp::Importer& importer, const uint8_t* data, size_t size, std::string& error);

} // namespace ns_zarn
