// Feeds arbitrary bytes to the FBX reading path: assimp's FBX reader on the bytes
// alone, the walk of its scene into models, and the OGRE files written from them.
// Whatever the bytes, the reader answers (a reason with every refusal), and the
// models it gives point only inside themselves: indices at vertices, weights at
// vertices and bones, bones at earlier bones, tracks at bones.
#include "FbxModelReader.h"
#include "OgreModelFiles.h"

#include <cstdlib>

namespace {

using namespace ns_zarn;

bool PointsInside(const FbxModel& model)
{
    for (const ModelSubMesh& sub : model.subMeshes) {
        for (uint32_t index : sub.indices)
            if (index >= sub.vertices.size())
                return false;
        for (const ModelBoneWeight& weight : sub.weights)
            if (weight.vertex >= sub.vertices.size() || weight.bone >= model.bones.size())
                return false;
    }
    for (size_t bone = 0; bone < model.bones.size(); ++bone)
        if (model.bones[bone].parent >= static_cast<int>(bone))
            return false;
    for (const ModelAnimation& animation : model.animations)
        for (const ModelTrack& track : animation.tracks)
            if (track.bone >= model.bones.size() || track.keys.empty())
                return false;
    return !model.subMeshes.empty() && !model.name.empty();
}

// The file starts with OGRE's header chunk id.
bool IsOgreFile(const std::vector<uint8_t>& file)
{
    return file.size() > 2 && file[0] == 0x00 && file[1] == 0x10;
}

} // namespace

// Assimp keeps some of its allocations when it gives up on a broken file (the
// conversion tests suppress the same): the target carries the suppression itself,
// so that any run of it reports the leaks of our own code alone.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libassimp.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<FbxModel> models;
    std::string error;
    if (!ReadFbxModels(data, size, models, error)) {
        if (error.empty() || !models.empty())
            std::abort();
        return 0;
    }
    if (models.empty())
        std::abort();
    for (const FbxModel& model : models) {
        if (!PointsInside(model) || !IsOgreFile(WriteOgreMesh(model)))
            std::abort();
        if (!model.bones.empty() && !IsOgreFile(WriteOgreSkeleton(model)))
            std::abort();
    }
    return 0;
}
