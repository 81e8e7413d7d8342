// The file side of path mode: document names, reading documents and replacing them safely.
#include "DocumentFiles.h"

#include "DocumentText.h"
#include "FileSystem.h"
#include "JsonStreamIO.h"
#include "ObjectEngineLog.h"
#include "StringHelper.h"
#include "VeltaneDataStream.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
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

// The system's word for the error, or the fallback when it gave none.
std::string SystemReason(int error, const char* fallback)
{
    return error != 0 ? std::strerror(error) : fallback;
}

// Writes text to path whole; false with the reason otherwise (opened tells whether
// the file was opened, and so emptied). Each step's error is taken at once, before
// anything else can change errno.
bool WriteText(FileSystem& files, const std::string& path, const std::string& text, bool& opened, std::string& reason)
{
    opened = false;
    VeltaneDataStream* stream = files.CreateFileStream(path, WRITE_MODE);
    if (!stream) {
        reason = "it cannot be created";
        return false;
    }
    errno = 0;
    int error = 0;
    opened = stream->Open();
    bool written = opened;
    if (!written)
        error = errno;
    if (written && stream->Write(text.data(), static_cast<uint32_t>(text.size())) != text.size()) {
        error = errno;
        written = false;
    }
    if (written && !stream->Flush()) {
        error = errno;
        written = false;
    }
    errno = 0;
    if (!stream->Close() && written) {
        error = errno;
        written = false;
    }
    files.DestoryFileStream(stream);
    if (!written)
        reason = SystemReason(error, "it could not be written");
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

LOAD_RESULT Load(FileSystem& files, const std::string& folder, const std::string& name, Json::Value& document,
                 std::string& problem)
{
    document = Json::Value();
    if (!files.IsFileExisted(name)) {
        // Something that is there under the name but is no file (a folder) is
        // not a missing document: a save must not write over or into it.
        std::error_code error;
        const std::filesystem::path path = std::filesystem::path(folder) / StringHelper::ReplaceAll(name, "\\", "/");
        if (!std::filesystem::exists(path, error))
            return LOAD_RESULT::MISSING;
        problem = "it is not a file";
    } else if (VeltaneDataStream* stream = files.CreateFileStream(name, READ_MODE); !stream || !stream->Open()) {
        problem = "it exists but cannot be read";
        if (stream)
            files.DestoryFileStream(stream);
    } else {
        std::string text;
        stream->GetAsString(text);
        stream->Close();
        files.DestoryFileStream(stream);
        if (DocumentText::Parse(text, document, problem))
            return LOAD_RESULT::LOADED;
    }
    VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Object document [%s] is not loaded: %s", name.c_str(), problem.c_str());
    return LOAD_RESULT::DAMAGED;
}

bool SaveThroughBackup(FileSystem& files, const std::string& name, const Json::Value& document, std::string& problem)
{
    const std::string backup =
        name.find(".json") != std::string::npos ? StringHelper::ReplaceAll(name, ".json", ".backup") : name + ".backup";
    std::string text;
    try {
        text = JsonStreamIO::StyledText(document);
    } catch (const std::exception& error) {
        problem = std::string("its text could not be made: ") + error.what();
        return false;
    }
    std::string reason;
    bool opened = false;
    if (!WriteText(files, backup, text, opened, reason)) {
        // What was written of it is no backup of anything.
        if (opened)
            files.DeleteExistedFile(backup);
        problem = "its backup " + backup + " could not be written: " + reason;
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Backup [%s] could not be written (%s); [%s] keeps its old content",
                          backup.c_str(), reason.c_str(), name.c_str());
        return false;
    }
    errno = 0;
    if (!files.VeltaneCopyFile(backup, name, true)) {
        reason = SystemReason(errno, "the copy was refused");
        problem = "it could not be replaced by its backup " + backup + ": " + reason;
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Backup [%s] could not be copied over [%s]: %s", backup.c_str(),
                          name.c_str(), reason.c_str());
        return false;
    }
    return true;
}

} // namespace ns_zarn::DocumentFiles
