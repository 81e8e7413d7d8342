// The scene menu's adders: lights, sphere triggers, start points and way points, placed where the right button went
// down.
#pragma once

#include <QString>

namespace ns_zarn {

class WorldEditorContext;

// Each adder makes the graphics object at the press position (and forgets that
// position), then writes its entity object in one undo package of the scene's
// sphere. A new scene's default light is written unrecorded. GUI thread only.
class SceneMenuAdders {
public:
    // The graphics library's light types.
    static constexpr int POINT_LIGHT = 0;
    static constexpr int DIRECTIONAL_LIGHT = 1;
    static constexpr int SPOT_LIGHT = 2;

    explicit SceneMenuAdders(WorldEditorContext& context);

    // A light of the type, as high as the scene mode puts lights.
    void addLight(int type, const QString& name);
    // The one light of a new indoor (point) or outdoor (directional) scene.
    void addDefaultLight(int height, bool record);
    void writeLight(quint32 entityId, const QString& name, bool record);
    void addSphereTrigger();
    void writeTrigger(quint32 entityId, quint32 shape);
    void addStartPoint();
    void writeStartPoint(quint32 entityId);
    // A way point of the scene's unclassified group, made with its first way point.
    void addWayPoint();

private:
    WorldEditorContext* m_pContext;
};

} // namespace ns_zarn
