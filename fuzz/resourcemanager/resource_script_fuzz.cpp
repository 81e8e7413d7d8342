// Feeds arbitrary bytes to the resource manager as its script: the parser, the
// builder that creates types, resources, groups and folders from it, and the
// writer of the saved script must neither crash nor throw.
#include "FuzzScratchFolder.h"
#include "ResourceManager.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// A resource root of its own.
const ns_zarn::FuzzScratchFolder ROOT("resource-script-fuzz");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& root = ROOT.Path();
    if (root.empty())
        return 0;
    const std::string script = root + "/ResourceScript.script";
    if (FILE* file = std::fopen(script.c_str(), "wb")) {
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    {
        ns_zarn::ResourceManager manager;
        manager.Initilize(root);
        // A script that could not be taken is not written over: a refused save is
        // an answer here, only crashes and sanitizer reports are faults.
        static_cast<void>(manager.Save());
        manager.Uninitilize(true);
        // Each input starts alone: no copy set aside piles up, and no backup of an
        // earlier input is taken for this one's script.
        std::remove(manager.GetScriptRecovery().setAsidePath.c_str());
    }
    std::remove(script.c_str());
    std::remove((root + "/ResourceScript.backup").c_str());
    return 0;
}
