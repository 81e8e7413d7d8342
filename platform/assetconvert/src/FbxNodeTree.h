// A check of an FBX file's model hierarchy before assimp builds its node tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ns_zarn {

// Assimp turns the model-to-model connections of an FBX file into its node tree by
// recursion, following every connection: a loop recurses until the stack
// overflows, a deep chain nearly as badly, and models joined to their parents more
// than once are copied once per path. So a file whose models form a loop, nest
// deeper than MAX_FBX_NODE_DEPTH or would make more than MAX_FBX_NODES nodes is
// refused here: false with the reason in error. Scopes nested deeper than
// MAX_FBX_SCOPE_DEPTH (which assimp's parser also recurses through) are refused
// too. Files that are neither binary nor text FBX pass; assimp refuses them.
constexpr size_t MAX_FBX_NODE_DEPTH = 256;
constexpr size_t MAX_FBX_NODES = 100000;
constexpr size_t MAX_FBX_SCOPE_DEPTH = 64;

bool CheckFbxNodeTree(const uint8_t* data, size_t size, std::string& error);

} // namespace ns_zarn
