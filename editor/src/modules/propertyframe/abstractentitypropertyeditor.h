// The base of the entity property pages: the entity shown and the flag that silences edits while loading.
#pragma once

#include "GraphicsTypes.h"

#include <QWidget>

class QDoubleSpinBox;

namespace ns_zarn {

struct Vector3;

// The property frame drives every page alike through the three operations below.
// While the updating flag is set a page's edit handlers send nothing, so filling
// or emptying its controls raises no edit.
class AbstractEntityPropertyEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr unsigned int NO_ENTITY = GRAPHICS_NONE_ID;

    explicit AbstractEntityPropertyEditor(QWidget* parent = nullptr);

    // Adapts the page to the kind of entity before a load; nothing by default.
    virtual void setEntityType(int nType);
    // Empties every control.
    virtual void clearContent() = 0;
    // Loads the entity (graphics id) with its record (object id). The frame calls it
    // only for an object of the page's class that has a record.
    virtual void updateEntityProperty(unsigned int nEntityId, unsigned int nObjectId) = 0;

    unsigned int entityId() const { return m_nEntityId; }

protected:
    // Sets the updating flag for the life of the guard.
    class Updating {
    public:
        explicit Updating(AbstractEntityPropertyEditor& page) : m_Page(page) { m_Page.m_bUpdating = true; }
        ~Updating() { m_Page.m_bUpdating = false; }
        Updating(const Updating&) = delete;
        Updating& operator=(const Updating&) = delete;

    private:
        AbstractEntityPropertyEditor& m_Page;
    };

    // Shows a vector in three boxes.
    static void showVector(const Vector3& vector, QDoubleSpinBox& x, QDoubleSpinBox& y, QDoubleSpinBox& z);
    // Send the three boxes' values as the selected entity's position or rotation,
    // and the name for the page's entity; nothing while updating.
    void sendPosition(const QDoubleSpinBox& x, const QDoubleSpinBox& y, const QDoubleSpinBox& z) const;
    void sendRotation(const QDoubleSpinBox& x, const QDoubleSpinBox& y, const QDoubleSpinBox& z) const;
    void sendName(const QString& name) const;

    bool m_bUpdating = false;
    unsigned int m_nEntityId = NO_ENTITY;
};

} // namespace ns_zarn
