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
#include <QVariant>

#include <string>
#include <vector>

namespace ns_zarn {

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
