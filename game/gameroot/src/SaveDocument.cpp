// The save document as the game's scripts see it: read through the game's gate and
// given to them as data, never run.
#include "SaveDocument.h"

#include "FileGate.h"
#include "GameRootLog.h"
#include "VeltaneJsInterface.h"
#include "VeltaneLogSystem.h"
#include "VeltaneObjectEngine.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// Reads the open file to its end, but never more than limit bytes and one: a file
// that grew past the limit since it was measured shows as too large. False (errno
// set) when a read fails.
bool ReadToEnd(int file, size_t limit, std::string& text)
{
    constexpr size_t CHUNK = 1 << 20;
    while (text.size() <= limit) {
        const size_t at = text.size();
        text.resize(at + std::min(CHUNK, limit + 1 - at));
        const ssize_t got = ::read(file, text.data() + at, text.size() - at);
        if (got < 0 && errno == EINTR) {
            text.resize(at);
            continue;
        }
        text.resize(at + static_cast<size_t>(std::max<ssize_t>(got, 0)));
        if (got <= 0)
            return got == 0;
    }
    return true;
}

void LogUnread(const std::string& path, const std::string& reason)
{
    VELTANE_LOG_ERROR(GAME_ROOT_LOGGER, "The save document [%s] is not read: %s; the game starts without it",
                      path.c_str(), reason.c_str());
}

std::string TooLarge(uint64_t bytes)
{
    return "it has " + std::to_string(bytes) + " bytes, more than the " +
           std::to_string(VeltaneObjectEngine::MAX_SAVE_BYTES) + " a save may have";
}

} // namespace

std::string SaveDocumentPath(const std::string& dataRoot)
{
    return dataRoot + "/json/5.json";
}

std::string ReadSaveDocument(const std::string& dataRoot)
{
    const std::string path = SaveDocumentPath(dataRoot);
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    struct stat status {};
    const int file = FileGate::Game().OpenForReading(path, verdict, &status);
    if (file < 0) {
        // A game that never saved has no save: that is no fault.
        if (verdict != FILE_ACCESS::MISSING)
            LogUnread(path, FileGate::Describe(verdict));
        return std::string();
    }
    std::string text;
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    if (size > VeltaneObjectEngine::MAX_SAVE_BYTES) {
        LogUnread(path, TooLarge(size));
    } else if (!ReadToEnd(file, VeltaneObjectEngine::MAX_SAVE_BYTES, text)) {
        LogUnread(path, std::strerror(errno));
        text.clear();
    } else if (text.size() > VeltaneObjectEngine::MAX_SAVE_BYTES) {
        LogUnread(path, TooLarge(text.size()));
        text.clear();
    }
    ::close(file);
    return text;
}

void ShowSaveDocument(VeltaneJsInterface& host, const std::string& text, const std::string& path)
{
    if (text.empty())
        return;
    v8::Isolate* isolate = host.GetIsolate();
    v8::HandleScope scope(isolate);
    const v8::Local<v8::Context> context = host.GetContext();
    if (context.IsEmpty())
        return;
    v8::Context::Scope inside(context);
    v8::TryCatch caught(isolate);
    v8::Local<v8::String> source;
    v8::Local<v8::Value> save;
    if (text.size() > static_cast<size_t>(v8::String::kMaxLength) ||
        !v8::String::NewFromUtf8(isolate, text.data(), v8::NewStringType::kNormal, static_cast<int>(text.size()))
             .ToLocal(&source)) {
        LogUnread(path, "it is longer than a script's text may be");
        return;
    }
    if (!v8::JSON::Parse(context, source).ToLocal(&save)) {
        const v8::String::Utf8Value reason(isolate, caught.Exception());
        VELTANE_LOG_ERROR(GAME_ROOT_LOGGER, "The save document [%s] is not valid JSON (%s); the game starts without it",
                          path.c_str(), *reason != nullptr ? *reason : "no reason given");
        return;
    }
    const v8::Local<v8::String> name = v8::String::NewFromUtf8Literal(isolate, "SaveData");
    if (!context->Global()->Set(context, name, save).FromMaybe(false))
        VELTANE_LOG_ERROR(GAME_ROOT_LOGGER, "The save document [%s] could not be given to the scripts", path.c_str());
}

} // namespace ns_zarn
