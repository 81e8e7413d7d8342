// The base of every convertor that the conversion manager dispatches to.
#pragma once

#include "ConvertParam.h"

#include <string>

namespace ns_zarn {

class ConvertManager;

// Turns one source file into resources of the resource manager. The conversion
// manager owns the convertors registered with it.
class FileConvertor {
public:
    FileConvertor() = default;
    FileConvertor(const FileConvertor&) = delete;
    FileConvertor& operator=(const FileConvertor&) = delete;
    virtual ~FileConvertor() = default;

    // True when the file was converted. The prefix is the caller's choice of a name
    // prefix for what the convertor makes.
    virtual bool Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix) = 0;
    virtual void SetConvertManager(ConvertManager* manager) = 0;
    virtual ConvertManager* GetConvertManager() = 0;

    // The text after the last "." of the path (the whole path when it has none),
    // lower-cased: the key convertors are registered under.
    static std::string GetExtension(const std::string& path);
};

} // namespace ns_zarn
