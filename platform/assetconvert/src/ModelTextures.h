// The diffuse texture of a model's material, taken from the FBX file or from beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct aiScene;
struct aiMaterial;

namespace ns_zarn {

// The largest texture taken: its edges, and its bytes as the file or the FBX holds them.
inline constexpr int TEXTURE_EDGE_LIMIT = 8192;
inline constexpr size_t TEXTURE_BYTE_LIMIT = size_t(64) << 20;

// The material's diffuse texture as PNG bytes: a texture embedded in the scene, or
// a file the material names relative to the FBX file's folder. The name comes from
// the file and is not trusted: absolute names, names with "..", names that lead
// out of the folder (through links too) and an empty folder give nothing. Textures
// over the limits, PNG files truncated or damaged and pictures the image codec
// refuses give nothing either. A whole PNG file is answered byte for byte. Empty,
// with the reason in why (empty when the material names no texture), when none is
// taken.
std::vector<uint8_t> ReadModelTexture(const aiScene& scene, const aiMaterial& material, const std::string& folder,
                                      std::string& why);

// The file a texture name leads to inside the folder, or empty (with the reason)
// when it leads nowhere inside it.
std::string TextureFileInFolder(const std::string& folder, const std::string& name, std::string& why);

} // namespace ns_zarn
