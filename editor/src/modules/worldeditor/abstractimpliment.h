// The state every scene implementation of the world editor shares: the scene being edited.
#pragma once

#include <QUuid>

namespace ns_zarn {

class IObject;

// The scene being edited, its undo sphere and its object, kept class-wide so that
// the world editor and its scene implementations read the same values without
// holding each other. A null scene object means that no scene is loaded.
class AbstractImpliment {
public:
    virtual QUuid implimentUuid() const = 0;

    // Makes the scene current and reads its sphere from its property 2010. An id
    // the object engine does not know is kept without scene object or sphere.
    static void setCurrentSceneID(unsigned int id);
    static unsigned int currentSceneID();
    static unsigned int currentSphereID();
    static IObject* currentSceneObject();

protected:
    // Implementations are deleted through their own type.
    ~AbstractImpliment() = default;

private:
    static unsigned int s_CurrentSceneId;
    static unsigned int s_CurrentSphereId;
    static IObject* s_SceneObject;
};

} // namespace ns_zarn
