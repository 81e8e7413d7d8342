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

// Said whatever the game's log configuration: a save the game cannot have, refused or
// unreadable, is one its player must hear of.
void LogUnread(const std::string& path, const std::string& reason)
{
    VeltaneLogSystem::LogErrorOrSay(GAME_ROOT_LOGGER,
                                    "The save document [%s] is not read: %s; the game starts without it", path.c_str(),
                                    reason.c_str());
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
    v8::Local<v8::Value> save;
    std::string reason;
    // A parse the host refuses or stops (a save that fills the script heap, or takes
    // longer than a run may) the host names with its reason; SaveData stays undefined.
    if (!host.ParseJson(text, "the save document [" + path + "]", save, reason)) {
        if (!reason.empty())
            VELTANE_LOG_ERROR(GAME_ROOT_LOGGER,
                              "The save document [%s] is not valid JSON (%s); the game starts without it", path.c_str(),
                              reason.c_str());
        return;
    }
    const v8::Local<v8::Context> context = host.GetContext();
    v8::Context::Scope inside(context);
    const v8::Local<v8::String> name = v8::String::NewFromUtf8Literal(isolate, "SaveData");
    if (!context->Global()->Set(context, name, save).FromMaybe(false))
        VELTANE_LOG_ERROR(GAME_ROOT_LOGGER, "The save document [%s] could not be given to the scripts", path.c_str());
}

} // namespace ns_zarn
