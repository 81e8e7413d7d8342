// Edits of an entity's properties from the panels: a light's colours, attenuation and spot cone, an entity's name.
#pragma once

#include "ObjectEngineTypes.h"

#include <QString>

#include <functional>

namespace ns_zarn {

struct Color;
class GraphicsLightObject;
class IObject;
class WorldEditorContext;

// A light edit changes the graphics light and records the properties in one package
// of the edit sphere; an edit addressed to anything but a light changes nothing.
// None of them emits a signal. GUI thread only.
class EntityPropertyEdits {
public:
    explicit EntityPropertyEdits(WorldEditorContext& context);

    void setLightAttenuation(quint32 id, double range, double constant, double linear, double quadric);
    void setLightDiffuse(quint32 id, double red, double green, double blue, double alpha, double intensity);
    void setLightSpecular(quint32 id, double red, double green, double blue, double alpha, double intensity);
    void setLightSpotParameters(quint32 id, double inside, double outside, double attenuation);
    // Only with exactly one entity selected.
    void setEntityName(const QString& name, quint32 entityId);

private:
    using ColourSetter = void (GraphicsLightObject::*)(const Color&);
    // The diffuse or specular colour with the light's intensity.
    void setLightColour(quint32 id, const Color& colour, double intensity, ColourSetter setter,
                        ENUM_OBJECT_PROPERTY property);
    void editLight(quint32 id, const std::function<void(GraphicsLightObject&)>& view,
                   const std::function<void(IObject&)>& record);

    WorldEditorContext* m_pContext;
};

} // namespace ns_zarn
