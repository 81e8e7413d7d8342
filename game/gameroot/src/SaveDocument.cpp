// The save document as the game's scripts see it: read through the game's gate and
// given to them as data, never run.
#include "SaveDocument.h"

#include "GameFileRead.h"
#include "GameRootLog.h"
#include "VeltaneJsInterface.h"
#include "VeltaneLogSystem.h"
#include "VeltaneObjectEngine.h"

namespace ns_zarn {

namespace {

void LogUnread(const std::string& path, const std::string& reason)
{
    VELTANE_LOG_ERROR(GAME_ROOT_LOGGER, "The save document [%s] is not read: %s; the game starts without it",
                      path.c_str(), reason.c_str());
}

} // namespace

std::string SaveDocumentPath(const std::string& dataRoot)
{
    return dataRoot + "/json/5.json";
}

std::string ReadSaveDocument(const std::string& dataRoot)
{
    const std::string path = SaveDocumentPath(dataRoot);
    std::string text;
    std::string reason;
    bool missing = false;
    // A game that never saved has no save: that is no fault.
    if (!ReadGameFile(path, VeltaneObjectEngine::MAX_SAVE_BYTES, text, reason, missing) && !missing)
        LogUnread(path, reason);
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
