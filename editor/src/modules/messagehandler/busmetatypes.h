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

// The water of an outdoor scene as the world editor loads it and the water panel
// shows it: colour channels from 0 to 1, the texture's file name without folder.
struct LoadedWaterParam {
    float fHeight = -5.0f;
    float fFlowSpeed = 1.0f;
    float fUVRotation = 0.0f;
    float fTransparency = 1.0f;
    float fFlowDirectionU = 1.0f;
    float fFlowDirectionV = 0.0f;
    float fRed = 110.0f / 255.0f;
    float fGreen = 110.0f / 255.0f;
    float fBlue = 110.0f / 255.0f;
    bool bReflect = false;
    QString sTexture = QStringLiteral("water.jpg");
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
