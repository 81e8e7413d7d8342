// The current scene of the world editor.
#include "abstractimpliment.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "worldeditorlog.h"

namespace ns_zarn {

// All three start at no scene, which is the state a null scene object stands for.
unsigned int AbstractImpliment::s_CurrentSceneId = design::NONE;
unsigned int AbstractImpliment::s_CurrentSphereId = design::NONE;
IObject* AbstractImpliment::s_SceneObject = nullptr;

void AbstractImpliment::setCurrentSceneID(unsigned int id)
{
    qCDebug(lcWorldEditor) << "set current scene ID is" << id;
    s_CurrentSceneId = id;
    // Sphere and object are cleared first, so every early return below leaves the new id with no
    // sphere and no object.
    s_CurrentSphereId = design::NONE;
    s_SceneObject = nullptr;
    if (id == design::NONE)
        return;
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    // Without an object engine the id is kept, just as an unknown one is.
    s_SceneObject = engine != nullptr ? engine->GetIObjectPtr(id) : nullptr;
    if (s_SceneObject == nullptr) {
        qCDebug(lcWorldEditor) << "no scene object has the id" << id;
        return;
    }
    // A scene object without the sphere property keeps design::NONE as its sphere.
    if (s_SceneObject->HaveProperty(design::SCENE_SPHERE))
        s_CurrentSphereId = (*s_SceneObject)[design::SCENE_SPHERE].AsUint32();
    qCDebug(lcWorldEditor) << "set current sphere ID is" << s_CurrentSphereId;
}

unsigned int AbstractImpliment::currentSceneID()
{
    return s_CurrentSceneId;
}

unsigned int AbstractImpliment::currentSphereID()
{
    return s_CurrentSphereId;
}

IObject* AbstractImpliment::currentSceneObject()
{
    return s_SceneObject;
}

} // namespace ns_zarn
