// OGRE's mesh and skeleton file formats, written from a model.
#include "OgreModelFiles.h"

#include "OgreChunkWriter.h"

#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreMeshFileFormat.h>
#include <OGRE/OgreRenderOperation.h>
#include <OGRE/OgreSkeleton.h>
#include <OGRE/OgreSkeletonFileFormat.h>

#include <limits>

namespace ns_zarn {

namespace {
// The vertex buffer is copied byte for byte, so the declared elements must match the struct: three
// floats of position, three of normal and two of texture coordinates, which is 32 bytes per
// vertex.
static_assert(sizeof(ModelVertex) == 8 * sizeof(float), "vertices are written as they lie in memory");

// The link text a mesh names its skeleton by; the graphics library links each
// mesh to the skeleton resource of its model itself.
const char* const SKELETON_LINK = "skeleton";

struct VertexElement {
    uint16_t type;
    uint16_t semantic;
    uint16_t offset;
};
// Byte offsets inside one 32-byte vertex: 0 for position, 12 for normal and 24 for texture
// coordinates.
const VertexElement VERTEX_ELEMENTS[] = {
    {Ogre::VET_FLOAT3, Ogre::VES_POSITION, 0},
    {Ogre::VET_FLOAT3, Ogre::VES_NORMAL, 3 * sizeof(float)},
    {Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 6 * sizeof(float)},
};

// The vertex count comes first. Then comes a declaration chunk with one element chunk per entry
// above. Last comes a buffer chunk whose data chunk holds the raw vertices. The Ends close these
// chunks innermost first.
void WriteGeometry(OgreChunkWriter& file, const ModelSubMesh& sub)
{
    file.Begin(Ogre::M_GEOMETRY);
    file.U32(static_cast<uint32_t>(sub.vertices.size()));
    file.Begin(Ogre::M_GEOMETRY_VERTEX_DECLARATION);
    for (const VertexElement& element : VERTEX_ELEMENTS) {
        file.Begin(Ogre::M_GEOMETRY_VERTEX_ELEMENT);
        file.U16(0); // the one buffer
        file.U16(element.type);
        file.U16(element.semantic);
        file.U16(element.offset);
        file.U16(0); // the first of its semantic
        file.End();
    }
    file.End();
    file.Begin(Ogre::M_GEOMETRY_VERTEX_BUFFER);
    // The buffer's binding index, the same 0 that each element names as its source.
    file.U16(0);
    file.U16(sizeof(ModelVertex));
    file.Begin(Ogre::M_GEOMETRY_VERTEX_BUFFER_DATA);
    file.Bytes(sub.vertices.data(), sub.vertices.size() * sizeof(ModelVertex));
    file.End();
    file.End();
    file.End();
}

void WriteSubMesh(OgreChunkWriter& file, const ModelSubMesh& sub)
{
    file.Begin(Ogre::M_SUBMESH);
    // An empty material name, written as a lone line feed.
    file.Text(std::string());
    file.Bool(false); // vertices of its own
    file.U32(static_cast<uint32_t>(sub.indices.size()));
    // Indices go out as 32 bits only when the vertex count passes 65535. With 70000 vertices each
    // index takes 4 bytes; with 65535 or fewer, each is narrowed to 2 bytes.
    const bool wide = sub.vertices.size() > std::numeric_limits<uint16_t>::max();
    file.Bool(wide);
    if (wide) {
        file.Bytes(sub.indices.data(), sub.indices.size() * sizeof(uint32_t));
    } else {
        std::vector<uint16_t> narrow(sub.indices.begin(), sub.indices.end());
        file.Bytes(narrow.data(), narrow.size() * sizeof(uint16_t));
    }
    WriteGeometry(file, sub);
    file.Begin(Ogre::M_SUBMESH_OPERATION);
    file.U16(Ogre::RenderOperation::OT_TRIANGLE_LIST);
    file.End();
    // Each weight gets a chunk of its own: vertex index, bone handle, weight.
    for (const ModelBoneWeight& weight : sub.weights) {
        file.Begin(Ogre::M_SUBMESH_BONE_ASSIGNMENT);
        file.U32(weight.vertex);
        file.U16(weight.bone);
        file.Floats(&weight.weight, 1);
        file.End();
    }
    file.End();
}

// The comparison is exact, so a scale of 0.9999 counts as a real scale and is written.
bool IsUnitScale(const float scale[3])
{
    return scale[0] == 1.0f && scale[1] == 1.0f && scale[2] == 1.0f;
}

void WriteBone(OgreChunkWriter& file, const ModelBone& bone, uint16_t handle)
{
    // Worked out before writing, because the length given below depends on it.
    const bool scaled = !IsUnitScale(bone.binding.scale);
    file.Begin(Ogre::SKELETON_BONE);
    file.Text(bone.name);
    file.U16(handle);
    file.Floats(bone.binding.position, 3);
    file.Floats(bone.binding.rotation, 4);
    if (scaled)
        file.Floats(bone.binding.scale, 3);
    const size_t header = sizeof(uint16_t) + sizeof(uint32_t);
    // The length is 6 bytes of header, 2 of handle, 28 of position and rotation, and 12 more for a
    // scale: 36 without a scale, 48 with one. The name line is left out however long it is.
    file.EndWithLength(static_cast<uint32_t>(header + sizeof(uint16_t) + (3 + 4 + (scaled ? 3 : 0)) * sizeof(float)));
}

void WriteAnimation(OgreChunkWriter& file, const ModelAnimation& animation)
{
    file.Begin(Ogre::SKELETON_ANIMATION);
    file.Text(animation.name);
    file.Floats(&animation.length, 1);
    for (const ModelTrack& track : animation.tracks) {
        file.Begin(Ogre::SKELETON_ANIMATION_TRACK);
        file.U16(track.bone);
        for (const ModelKeyFrame& key : track.keys) {
            file.Begin(Ogre::SKELETON_ANIMATION_TRACK_KEYFRAME);
            file.Floats(&key.time, 1);
            // Key frames hold time, rotation, position, and a scale only when it is not one. End
            // then gives the chunk's real length either way.
            file.Floats(key.change.rotation, 4);
            file.Floats(key.change.position, 3);
            if (!IsUnitScale(key.change.scale))
                file.Floats(key.change.scale, 3);
            file.End();
        }
        file.End();
    }
    file.End();
}
} // namespace

std::vector<uint8_t> WriteOgreMesh(const FbxModel& model)
{
    OgreChunkWriter file("[MeshSerializer_v1.100]");
    file.Begin(Ogre::M_MESH);
    // Set exactly when the model has bones, matching the skeleton link written below.
    file.Bool(!model.bones.empty());
    for (const ModelSubMesh& sub : model.subMeshes)
        WriteSubMesh(file, sub);
    // Only a model with bones links to a skeleton, so a box's mesh names none.
    if (!model.bones.empty()) {
        file.Begin(Ogre::M_MESH_SKELETON_LINK);
        file.Text(SKELETON_LINK);
        file.End();
    }
    file.Begin(Ogre::M_MESH_BOUNDS);
    file.Floats(model.boundsMin, 3);
    file.Floats(model.boundsMax, 3);
    file.Floats(&model.radius, 1);
    file.End();
    // An empty name table, as OGRE writes one.
    file.Begin(Ogre::M_SUBMESH_NAME_TABLE);
    file.End();
    // Closes the mesh chunk opened at the start, so sub-meshes, link, bounds and name table all
    // lie inside it.
    file.End();
    return file.Take();
}

std::vector<uint8_t> WriteOgreSkeleton(const FbxModel& model)
{
    // A skeleton has no enclosing chunk: its chunks follow the header at the top level.
    OgreChunkWriter file("[Serializer_v1.80]");
    file.Begin(Ogre::SKELETON_BLENDMODE);
    file.U16(Ogre::ANIMBLEND_AVERAGE);
    file.End();
    // A bone's handle is its index in the model. Every bone is written before any parent chunk, so
    // each parent chunk names handles already defined.
    for (size_t handle = 0; handle < model.bones.size(); ++handle)
        WriteBone(file, model.bones[handle], static_cast<uint16_t>(handle));
    for (size_t handle = 0; handle < model.bones.size(); ++handle) {
        // A negative parent marks a root bone, which gets no parent chunk.
        if (model.bones[handle].parent < 0)
            continue;
        file.Begin(Ogre::SKELETON_BONE_PARENT);
        file.U16(static_cast<uint16_t>(handle));
        file.U16(static_cast<uint16_t>(model.bones[handle].parent));
        file.End();
    }
    for (const ModelAnimation& animation : model.animations)
        WriteAnimation(file, animation);
    return file.Take();
}

} // namespace ns_zarn
