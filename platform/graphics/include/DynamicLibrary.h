// DynamicLibrary: a plug-in library opened by path.
#pragma once

#include <string>

namespace ns_zarn {

// A plug-in library opened by path; its entry points are plain extern "C" symbols.
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Opens the library at path (closing any library held before); false, with the
    // loader's reason logged, when it cannot be opened.
    bool Load(const std::string& path);
    // Address of an exported symbol, or null (logged) when absent or nothing is open.
    void* GetSymbol(const std::string& name) const;
    void Unload();

    bool IsLoaded() const { return m_Handle != nullptr; }
    const std::string& GetPath() const { return m_Path; }

private:
    void* m_Handle = nullptr;
    std::string m_Path;
};

} // namespace ns_zarn
