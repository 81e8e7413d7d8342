// Test helper: a copy of the fixture resource root and a resource manager with both codecs.
#pragma once

#include "JsoncppResourcePlugin.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "TextResourcePlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace ns_zarn::test {

#ifdef VELTANE_RUNTIME_BUILD
inline const char* const SCRIPT_BACKUP = "ResourceScript.gbackup";
#else
inline const char* const SCRIPT_BACKUP = "ResourceScript.backup";
#endif

// A copy of the fixture resource root in a temporary folder, and a resource
// manager with the JSON and text plug-ins on it.
class ResourceRootFixture : public ::testing::Test {
protected:
    ResourceRootFixture()
    {
        std::filesystem::copy(RESOURCE_FIXTURE_DIR, m_Root.Path(), std::filesystem::copy_options::recursive);
        m_Manager = std::make_unique<ResourceManager>();
        m_Manager->LoadPlugin(&m_Json);
        m_Manager->LoadPlugin(&m_Text);
    }
    ~ResourceRootFixture() override { m_Manager.reset(); }

    // The runtime build roots itself beside the program, so it is given the
    // temporary root as a path relative to the program's folder.
    void Start() { m_Manager->Initilize(RootArgument()); }
    std::string RootArgument() const
    {
#ifdef VELTANE_RUNTIME_BUILD
        const std::string executableFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return std::filesystem::relative(m_Root.Path(), executableFolder).string();
#else
        return m_Root.Path();
#endif
    }
    std::string Script() const
    {
        return ReadWholeFile(m_Root / "ResourceScript.script");
    }
    void WriteScript(const std::string& text) const
    {
        WriteWholeFile(m_Root / "ResourceScript.script", text);
    }

    TestFolder m_Root;
    JsoncppResourcePlugin m_Json;
    TextResourcePlugin m_Text;
    std::unique_ptr<ResourceManager> m_Manager;
};

} // namespace ns_zarn::test
