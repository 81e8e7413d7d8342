// Reading the screen mode of test play from the project's objects.
#include "screenmodechain.h"

#include "DesignRecordIds.h"
#include "VeltaneObjectEngine.h"
#include "utilsmodulelog.h"

namespace ns_zarn {

namespace {

using design::DATABASE_GAME_SETTING;
using design::ROOT_DATABASE;

// The game data's link from its game setting to the screen mode, and the mode's full-screen flag.
constexpr ENUM_OBJECT_PROPERTY SCREEN_MODE_HOLDER = design::PROPERTY(100099);
constexpr ENUM_OBJECT_PROPERTY FULL_SCREEN = design::PROPERTY(100239);

// The object that the property of the object names; null, with a warning, when the
// property is missing or names no object.
IObject* linkedObject(VeltaneObjectEngine& engine, const IObject& object, ENUM_OBJECT_PROPERTY property,
                      const char* link)
{
    IObject* linked = object.HaveProperty(property) ? engine.GetIObjectPtr(object[property].AsUint32()) : nullptr;
    if (linked == nullptr)
        qCWarning(lcUtilsModule) << "test play: property" << property << "of object" << object.GetId() << "names no"
                                 << link << "object: the game starts windowed";
    return linked;
}

} // namespace

std::optional<bool> testPlayFullScreen(unsigned int projectRootId)
{
    VeltaneObjectEngine& engine = *VeltaneObjectEngine::GetSingletonPtr();
    const IObject* root = engine.GetIObjectPtr(projectRootId);
    if (root == nullptr) {
        qCWarning(lcUtilsModule) << "test play: the project root" << projectRootId
                                 << "names no object: the game starts windowed";
        return false;
    }
    const IObject* database = linkedObject(engine, *root, ROOT_DATABASE, "database root");
    if (database == nullptr)
        return false;
    // No game-setting record: nothing to play. The class's default ("none") and a
    // record since deleted name no record either.
    const IObject* gameSetting = database->HaveProperty(DATABASE_GAME_SETTING)
                                     ? engine.GetIObjectPtr((*database)[DATABASE_GAME_SETTING].AsUint32())
                                     : nullptr;
    if (gameSetting == nullptr)
        return std::nullopt;
    if (!gameSetting->HaveProperty(SCREEN_MODE_HOLDER))
        return false;
    const IObject* screenMode = linkedObject(engine, *gameSetting, SCREEN_MODE_HOLDER, "screen-mode");
    if (screenMode == nullptr || !screenMode->HaveProperty(FULL_SCREEN))
        return false;
    return (*screenMode)[FULL_SCREEN].AsBool();
}

} // namespace ns_zarn
