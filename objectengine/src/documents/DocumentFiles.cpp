// The file side of path mode: document names, reading documents and replacing them safely.
#include "DocumentFiles.h"

#include "FileSystem.h"
#include "JsonStreamIO.h"
#include "ObjectEngineLog.h"
#include "ObjectJsonValue.h"
#include "StringHelper.h"
#include "VeltaneDataStream.h"

#include <cctype>
#include <filesystem>

namespace ns_zarn::DocumentFiles {

namespace {

constexpr uint8_t READ_MODE = STREAM_MODE_IN | STREAM_MODE_BINARY;   // 33
constexpr uint8_t WRITE_MODE = STREAM_MODE_OUT | STREAM_MODE_BINARY; // 34

std::string LowerNormal(const std::string& folder, const std::string& name)
{
    const std::string slashed = StringHelper::ReplaceAll(name, "\\", "/");
    std::string normal = (std::filesystem::path(folder) / slashed).lexically_normal().string();
    for (char& c : normal)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return normal;
}

bool WriteDocument(FileSystem& files, const std::string& path, const Json::Value& document)
{
    VeltaneDataStream* stream = files.CreateFileStream(path, WRITE_MODE);
    if (!stream)
        return false;
    const bool written = JsonStreamIO::Write(*stream, document);
    files.DestoryFileStream(stream);
    return written;
}

} // namespace

bool IsNameInsideProject(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return false;
    // Depth below the "json" folder; -1 is the project folder itself.
    int depth = 0;
    for (const std::string& part : StringHelper::Split(StringHelper::ReplaceAll(name, "\\", "/"), "/")) {
        if (part == "..")
            --depth;
        else if (!part.empty() && part != ".")
            ++depth;
        if (depth < -1)
            return false;
    }
    return true;
}

bool IsSameFile(const std::string& folder, const std::string& first, const std::string& second)
{
    return LowerNormal(folder, first) == LowerNormal(folder, second);
}

std::string RuntimeSaveName(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || name[dot - 1] == '/' || name[dot - 1] == '\\')
        return std::string();
    std::string renamed = name;
    renamed[dot - 1] = '5';
    return renamed;
}

LOAD_RESULT Load(FileSystem& files, const std::string& folder, const std::string& name, Json::Value& document)
{
    if (!files.IsFileExisted(name)) {
        // Something that is there under the name but is no file (a folder) is
        // not a missing document: a save must not write over or into it.
        std::error_code error;
        const std::filesystem::path path = std::filesystem::path(folder) / StringHelper::ReplaceAll(name, "\\", "/");
        if (!std::filesystem::exists(path, error))
            return LOAD_RESULT::MISSING;
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Object document [%s] is not a file", name.c_str());
        return LOAD_RESULT::DAMAGED;
    }
    VeltaneDataStream* stream = files.CreateFileStream(name, READ_MODE);
    if (!stream || !stream->Open()) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Object document [%s] exists but cannot be read", name.c_str());
        if (stream)
            files.DestoryFileStream(stream);
        return LOAD_RESULT::DAMAGED;
    }
    std::string text;
    stream->GetAsString(text);
    stream->Close();
    files.DestoryFileStream(stream);
    std::string errors;
    if (JsonStreamIO::ParseText(text, document, errors))
        return LOAD_RESULT::LOADED;
    VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Object document [%s] is not valid JSON: %s", name.c_str(), errors.c_str());
    return LOAD_RESULT::DAMAGED;
}

bool SaveThroughBackup(FileSystem& files, const std::string& name, const Json::Value& document)
{
    const std::string backup =
        name.find(".json") != std::string::npos ? StringHelper::ReplaceAll(name, ".json", ".backup") : name + ".backup";
    if (!WriteDocument(files, backup, document)) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Backup [%s] could not be written; [%s] keeps its old content",
                          backup.c_str(), name.c_str());
        return false;
    }
    if (!files.VeltaneCopyFile(backup, name, true)) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Backup [%s] could not be copied over [%s]", backup.c_str(),
                          name.c_str());
        return false;
    }
    return true;
}

} // namespace ns_zarn::DocumentFiles
