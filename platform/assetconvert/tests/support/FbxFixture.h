// Test helper: FBX files put together in code and written by assimp's exporter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn::test {

// An FBX scene put together in code, written as ASCII FBX by assimp's own exporter
// (assimp's binary FBX files are refused by its reader). Models are nodes under
// the root, in the order added.
class FbxFixture {
public:
    struct Colour {
        float r, g, b;
    };

    // A box of that edge centred on (x, y, z), with a material of that colour (its
    // ambient colour half as bright). Every model's material is made so.
    FbxFixture& AddBox(const std::string& node, float edge, Colour colour, float x = 0, float y = 0, float z = 0);
    // Two unit boxes stacked from y = 0 to 2, skinned to the bones "Root" (at the
    // origin, the lower box) and "Arm" (a child one unit above, the upper box),
    // with the animation "Wave": 1 second, 5 key frames turning the arm about z.
    // With the second clip, also "Bow": half a second, 3 key frames. One puppet a
    // file: the bones and the animations are the scene's.
    FbxFixture& AddPuppet(const std::string& node, bool secondClip = false);
    // A flat square sheet in the plane y = 0 of about that many triangles.
    FbxFixture& AddSheet(const std::string& node, unsigned triangles);
    // A node that carries no mesh.
    FbxFixture& AddEmptyNode(const std::string& node);
    // The material of the model added last shows the texture file of that name
    // (as the file gives it), or an image file embedded in the FBX file.
    FbxFixture& WithTextureFile(const std::string& name);
    FbxFixture& WithEmbeddedTexture(const std::vector<uint8_t>& imageFile);

    // As ASCII FBX, or in assimp's binary form, which its own reader refuses.
    bool Write(const std::string& path, bool binary = false) const;

private:
    struct Vertex {
        float x, y, z;
        int bone; // -1 for none, else 0 (Root) or 1 (Arm)
        float u = 0.0f, v = 0.0f;
    };
    struct Model {
        std::string node;
        std::vector<Vertex> vertices;
        std::vector<unsigned> triangles;
        Colour colour;
        bool puppet;
        bool secondClip;
        std::string textureFile;
        std::vector<uint8_t> embeddedTexture;
    };
    static void AddBoxGeometry(Model& model, float edge, float x, float y, float z, int bone);

    std::vector<Model> m_Models;
};

// The fixtures most tests use: "Crate", a red box of edge 1 at the origin;
// "Puppet", the two-bone model with its animation "Wave"; and three models, the
// boxes "First" (green, at the origin) and "Second" (blue, at x = 2) and the puppet
// "Third".
bool WriteBoxFbx(const std::string& path);
bool WritePuppetFbx(const std::string& path);
bool WriteThreeModelsFbx(const std::string& path);
// The puppet "Puppet" with the two clips "Wave" and "Bow".
bool WriteTwoClipPuppetFbx(const std::string& path);

// A PNG file of a checker board of that size: 8 by 8 squares of red and white.
std::vector<uint8_t> CheckerPng(int width, int height);

// The ASCII FBX file with one more connection, which makes its first model its own
// parent (empty when it has no model or no connections).
std::string WithFirstModelItsOwnParent(const std::string& asciiFbx);

} // namespace ns_zarn::test
