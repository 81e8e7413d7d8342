// The types the bus signals and the undo notifications carry, known to Qt's meta-type
// system so they travel in QVariant, queued connections and signal spies.
#pragma once

#include "GraphicsTypes.h"
#include "ObjectEngineTypes.h"
#include "Vector3.h"
#include "Vector4.h"
#include "VeltaneObjectProperty.h"
#include "worldeditortype.h"

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

namespace ns_zarn {

// The water of a loaded outdoor scene as the water panel shows it: height, flow
// speed, texture rotation (degrees), transparency (1 opaque), flow direction,
// colour (0 to 1), reflection and texture.
struct LoadedWaterParam {
    float height = -5.0f;
    float flowSpeed = 1.0f;
    float uvRotation = 0.0f;
    float transparency = 1.0f;
    float flowDirectionU = 1.0f;
    float flowDirectionV = 0.0f;
    float red = 110.0f / 255.0f;
    float green = 110.0f / 255.0f;
    float blue = 110.0f / 255.0f;
    bool reflect = false;
    QString texture = QStringLiteral("water.jpg");
};

// Registers every type below, also under its unqualified name; idempotent.
void registerBusMetaTypes();
} // namespace ns_zarn

Q_DECLARE_METATYPE(ns_zarn::WORLD_EDITOR_TYPE)
Q_DECLARE_METATYPE(ns_zarn::ENUM_OBJECT_TYPE)
Q_DECLARE_METATYPE(ns_zarn::ENUM_OBJECT_PROPERTY)
Q_DECLARE_METATYPE(const ns_zarn::VeltaneObjectProperty*)
Q_DECLARE_METATYPE(const std::string*)
Q_DECLARE_METATYPE(QVariant*)
Q_DECLARE_METATYPE(ns_zarn::Vector3)
Q_DECLARE_METATYPE(ns_zarn::Vector4)
Q_DECLARE_METATYPE(ns_zarn::LoadedWaterParam)
