// The file side of path mode: document names, reading documents and replacing them safely.
#include "DocumentFiles.h"

#include "DocumentText.h"
#include "FileGate.h"
#include "FileSizeBound.h"
#include "FileSystem.h"
#include "JsonStreamIO.h"
#include "FailureLog.h"
#include "LogLineBudget.h"
#include "ObjectEngineLog.h"
#include "StringHelper.h"
#include "VeltaneDataStream.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

namespace ns_zarn::DocumentFiles {

namespace {

constexpr uint8_t READ_MODE = STREAM_MODE_IN | STREAM_MODE_BINARY; // 33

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

// The failed saves logged, each once: a game that saves in every frame into a folder
// it may not write would otherwise log every attempt.
constexpr int MAX_LOGGED_SAVE_FAILURES = 100;
LockedNamedOnce g_SaveFailures(MAX_LOGGED_SAVE_FAILURES);

} // namespace

void LogSaveFailure(const std::string& line)
{
    LogFailureOnce(g_SaveFailures, MAX_LOGGED_SAVE_FAILURES, OBJECT_ENGINE_LOGGER, "Saves", line);
}

std::string AbsoluteFolder(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error)
        return folder;
    std::filesystem::path kept;
    for (const std::filesystem::path& part : absolute)
        if (!part.empty() && part != ".")
            kept /= part;
    return kept.string();
}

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
    } else if (const FILE_ACCESS access = files.JudgeRead(name); access != FILE_ACCESS::ALLOWED) {
        problem = FileGate::Describe(access);
    } else if (const uint64_t size = files.GetFileSize(name);
               size > JsonStreamIO::DOCUMENT_BOUND.bytes && size != std::numeric_limits<uint64_t>::max()) {
        // Measured, never read: a sparse file of gigabytes reads as fast as it would fill the memory.
        problem = FileSizeRefusal(size, JsonStreamIO::DOCUMENT_BOUND);
    } else if (VeltaneDataStream* stream = files.CreateFileStream(name, READ_MODE); !stream || !stream->Open()) {
        problem = "it exists but cannot be read";
        if (stream)
            files.DestoryFileStream(stream);
    } else {
        std::string text;
        // A file that grew since it was measured is read no further than the bound.
        const bool whole = stream->GetAsStringWithin(text, JsonStreamIO::DOCUMENT_BOUND.bytes);
        stream->Close();
        files.DestoryFileStream(stream);
        if (!whole)
            problem = FileSizeRefusal(JsonStreamIO::DOCUMENT_BOUND);
        else if (DocumentText::Parse(text, document, problem))
            return LOAD_RESULT::LOADED;
    }
    VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Object document [%s] is not loaded: %s", name.c_str(), problem.c_str());
    return LOAD_RESULT::DAMAGED;
}

std::string BackupName(const std::string& name)
{
    return name.find(".json") != std::string::npos ? StringHelper::ReplaceAll(name, ".json", ".backup")
                                                   : name + ".backup";
}

bool SaveThroughBackup(FileSystem& files, const std::string& name, const std::string& text, size_t maxBytes,
                       std::string& problem, bool& tooLarge)
{
    const std::string backup = BackupName(name);
    tooLarge = text.size() > maxBytes;
    if (tooLarge) {
        problem = "it would have " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(maxBytes) +
                  " it may have, so it keeps its old content";
        LogSaveFailure("[" + name + "] is not written: " + problem);
        return false;
    }
    // A folder that cannot be found (a missing one) is left to the write, which says why
    // it fails.
    for (const std::string* file : {&backup, &name}) {
        const FILE_ACCESS access = files.JudgeWrite(*file);
        if (access == FILE_ACCESS::ALLOWED)
            continue;
        problem = access == FILE_ACCESS::OUTSIDE ? "the folder of " + *file + " leads out of the project through a link"
                                                 : *file + " cannot be written: " + FileGate::Describe(access);
        LogSaveFailure("[" + *file + "] is not written: " + problem);
        return false;
    }
    if (files.IsReadOnlyFile(name)) {
        problem = "it is read-only";
        LogSaveFailure("[" + name + "] is read-only; it keeps its old content");
        return false;
    }
    // Only the document waits for the disk: it is written from the same text, and the
    // backup is written again at each save.
    errno = 0;
    if (!files.ReplaceFileContents(backup, text, false)) {
        const std::string reason = SystemReason(errno, "it could not be written");
        problem = "its backup " + backup + " could not be written: " + reason;
        LogSaveFailure("Backup [" + backup + "] could not be written (" + reason + "); [" + name +
                       "] keeps its old content");
        return false;
    }
    // The document is replaced only once its backup holds the whole new text.
    errno = 0;
    if (!files.ReplaceFileContents(name, text)) {
        const std::string reason = SystemReason(errno, "it could not be written");
        problem = "it could not be replaced (its backup " + backup + " holds the new text): " + reason;
        LogSaveFailure("[" + name + "] could not be replaced: " + reason);
        return false;
    }
    return true;
}

} // namespace ns_zarn::DocumentFiles
