// Reading the screen mode of test play from the project's objects.
#include "screenmodechain.h"

#include "VeltaneObjectEngine.h"
#include "applog.h"

namespace ns_zarn {

namespace {

constexpr unsigned int DATABASE_ROOT = 13;
constexpr unsigned int GAME_SETTING = 5402;
constexpr unsigned int SCREEN_MODE_HOLDER = 100099;
constexpr unsigned int FULL_SCREEN = 100239;

// The object that the property of the object names; null, with a warning, when the
// property is missing or names no object.
IObject* linkedObject(VeltaneObjectEngine& engine, const IObject& object, unsigned int property, const char* link)
{
    IObject* linked = object.HaveProperty(property) ? engine.GetIObjectPtr(object[property].AsUint32()) : nullptr;
    if (linked == nullptr)
        qCWarning(lcApp) << "test play: property" << property << "of object" << object.GetId() << "names no" << link
                         << "object: the game starts windowed";
    return linked;
}

} // namespace

std::optional<bool> testPlayFullScreen(unsigned int projectRootId)
{
    VeltaneObjectEngine& engine = *VeltaneObjectEngine::GetSingletonPtr();
    const IObject* root = engine.GetIObjectPtr(projectRootId);
    if (root == nullptr) {
        qCWarning(lcApp) << "test play: the project root" << projectRootId
                         << "names no object: the game starts windowed";
        return false;
    }
    const IObject* database = linkedObject(engine, *root, DATABASE_ROOT, "database root");
    if (database == nullptr)
        return false;
    // No game-setting record: nothing to play.
    if (!database->HaveProperty(GAME_SETTING))
        return std::nullopt;
    const IObject* gameSetting = linkedObject(engine, *database, GAME_SETTING, "game-setting");
    if (gameSetting == nullptr || !gameSetting->HaveProperty(SCREEN_MODE_HOLDER))
        return false;
    const IObject* screenMode = linkedObject(engine, *gameSetting, SCREEN_MODE_HOLDER, "screen-mode");
    if (screenMode == nullptr || !screenMode->HaveProperty(FULL_SCREEN))
        return false;
    return (*screenMode)[FULL_SCREEN].AsBool();
}

} // namespace ns_zarn
