// The models of an FBX file, read with assimp.
#pragma once

#include "FbxModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// The largest file read, in bytes.
inline constexpr size_t FBX_FILE_LIMIT = size_t(1) << 30;

// One model for every node that carries triangle meshes, in the scene's order
// (parents before children), named after its node. False, with the reason in
// error, when the bytes are no FBX scene assimp reads, hold no triangles, or give a
// model that cannot be written (see ReadModelSkeleton, ReadModelGeometry).
// Textures the file names are taken from the texture folder only; without one,
// only the textures embedded in the bytes are taken.
bool ReadFbxModels(const uint8_t* data, size_t size, std::vector<FbxModel>& models, std::string& error,
                   const std::string& textureFolder = std::string());
// The same for a file, whose folder is the texture folder; also false when it is no
// regular file (refused at once: a pipe is never waited on, a device never read, see
// DesignerFile.h), cannot be read, is empty or is larger than FBX_FILE_LIMIT.
bool ReadFbxFile(const std::string& path, std::vector<FbxModel>& models, std::string& error);

} // namespace ns_zarn
