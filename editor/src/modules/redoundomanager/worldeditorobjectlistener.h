// The editor's listener on the object engine: what undo and redo change.
#pragma once

#include "IObject.h"

#include <QVariant>

namespace ns_zarn {

// Acts only while the object engine undoes or redoes: reports re-created and
// destroyed objects, float, Vector3 and Vector4 value changes and array edits of
// the package being run to the sphere manager, under the sphere the undo history is
// running; and bool changes, for the switches the view shows. Integer changes reach
// no view.
class WorldEditorObjectListener final : public EngineDataListener {
public:
    using EngineDataListener::InsertArrayComplete;
    using EngineDataListener::ValueChangedComplete;

    WorldEditorObjectListener() = default;
    ~WorldEditorObjectListener() = default;

    void ClearArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY property, const VeltaneObjectProperty* old) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                             const unsigned int* values, unsigned int count) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY property, const Vector4& oldValue,
                              const Vector4& newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY property, const Vector3& oldValue,
                              const Vector3& newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY property, float oldValue, float newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY property, bool oldValue, bool newValue) override;
    void CreateObjectComplete(IObject* object, ENUM_OBJECT_PARTY party) override;
    void DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party) override;

private:
    bool isUndoingOrRedoing() const;
    void reportValueChange(IObject* object, ENUM_OBJECT_PROPERTY property, const QVariant& oldValue,
                           const QVariant& newValue);
};

} // namespace ns_zarn
