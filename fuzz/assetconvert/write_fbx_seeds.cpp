// fbx_seed_writer <folder>: writes the seed corpus of the FBX reader's fuzz target,
// FBX files made by assimp's exporter (ASCII, and one binary file its reader
// refuses) and broken copies of them (one whose model is its own parent).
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
                   FbxFixture().AddPuppet("Puppet").Write(folder + "/binary-puppet.fbx", true);
    const std::string box = ReadWholeFile(folder + "/box.fbx");
    std::string old = box;
    const size_t version = old.find("FBXVersion: 7");
    if (version != std::string::npos)
        old.replace(version, 17, "FBXVersion: 6100");
    written = written && WriteWholeFile(folder + "/truncated.fbx", box.substr(0, box.size() / 2)) &&
              WriteWholeFile(folder + "/old-version.fbx", old) &&
              WriteWholeFile(folder + "/model-loop.fbx", WithFirstModelItsOwnParent(box));
    if (!written) {
        std::fprintf(stderr, "fbx_seed_writer: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
