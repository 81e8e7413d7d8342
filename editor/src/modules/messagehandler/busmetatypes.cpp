// Registration of the bus's argument types.
#include "busmetatypes.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace ns_zarn {

// Must run before any of these types crosses a queued connection or sits in a QVariant. The names
// follow Qt's normalized signature spelling; for example, the QHash name has no space after its
// comma.
void registerBusMetaTypes()
{
    // The unqualified names are the ones the signal signatures spell.
    qRegisterMetaType<WORLD_EDITOR_TYPE>("WORLD_EDITOR_TYPE");
    qRegisterMetaType<ENUM_OBJECT_TYPE>("ENUM_OBJECT_TYPE");
    qRegisterMetaType<ENUM_OBJECT_PROPERTY>("ENUM_OBJECT_PROPERTY");
    // For the pointer types only the address travels, so the object pointed to must outlive the
    // delivery of the signal.
    qRegisterMetaType<const VeltaneObjectProperty*>("const VeltaneObjectProperty*");
    qRegisterMetaType<const std::string*>("const std::string*");
    qRegisterMetaType<QVariant*>("QVariant*");
    qRegisterMetaType<Vector3>("Vector3");
    qRegisterMetaType<Vector4>("Vector4");
    qRegisterMetaType<LoadedWaterParam>("LoadedWaterParam");
    qRegisterMetaType<QHash<unsigned int, ENUM_OBJECT_TYPE>>("QHash<unsigned int,ENUM_OBJECT_TYPE>");
    qRegisterMetaType<std::vector<unsigned int>>("std::vector<unsigned int>");
    qRegisterMetaType<QList<unsigned int>>("QList<unsigned int>");
    qRegisterMetaType<QList<QString>>("QList<QString>");
    qRegisterMetaType<QStringList>("QStringList");
    qRegisterMetaType<QPoint>("QPoint");
}

} // namespace ns_zarn
