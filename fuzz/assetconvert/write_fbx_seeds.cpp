// fbx_seed_writer <folder>: writes the seed corpus of the FBX reader's fuzz target,
// FBX files made by assimp's exporter (ASCII, and one binary file its reader
// refuses), models with an embedded texture and with a texture named by path, and
// broken copies of them (one whose model is its own parent, one whose embedded
// texture's base64 text is padded inside).
#include "FbxFixture.h"
#include "TestFolder.h"

#include <cstdio>
#include <string>

using namespace ns_zarn::test;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fbx_seed_writer <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool written = WriteBoxFbx(folder + "/box.fbx") && WritePuppetFbx(folder + "/puppet.fbx") &&
                   FbxFixture()
                       .AddBox("First", 1.0f, {0, 1, 0})
                       .AddEmptyNode("Between")
                       .AddBox("Second", 2.0f, {0, 0, 1}, 3.0f)
                       .AddPuppet("Third")
                       .Write(folder + "/three-models.fbx") &&
                   FbxFixture().AddSheet("Sheet", 200).Write(folder + "/sheet.fbx") &&
                   FbxFixture().AddEmptyNode("Nobody").Write(folder + "/no-meshes.fbx") &&
                   FbxFixture().AddPuppet("Puppet").Write(folder + "/binary-puppet.fbx", true) &&
                   FbxFixture()
                       .AddBox("Crate", 1.0f, {1, 1, 1})
                       .WithEmbeddedTexture(CheckerPng(16, 16))
                       .Write(folder + "/embedded-texture.fbx") &&
                   FbxFixture()
                       .AddBox("Crate", 1.0f, {1, 1, 1})
                       .WithTextureFile("maps/../../evil.png")
                       .Write(folder + "/path-texture.fbx");
    const std::string box = ReadWholeFile(folder + "/box.fbx");
    std::string old = box;
    const size_t version = old.find("FBXVersion: 7");
    if (version != std::string::npos)
        old.replace(version, 17, "FBXVersion: 6100");
    std::string padded = ReadWholeFile(folder + "/embedded-texture.fbx");
    const size_t content = padded.find("Content: ");
    if (content != std::string::npos)
        padded.insert(padded.find('"', padded.find('"', content) + 1), "AAAA====");
    written = written && WriteWholeFile(folder + "/truncated.fbx", box.substr(0, box.size() / 2)) &&
              WriteWholeFile(folder + "/padded-texture.fbx", padded) &&
              WriteWholeFile(folder + "/old-version.fbx", old) &&
              WriteWholeFile(folder + "/model-loop.fbx", WithFirstModelItsOwnParent(box));
    if (!written) {
        std::fprintf(stderr, "fbx_seed_writer: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
