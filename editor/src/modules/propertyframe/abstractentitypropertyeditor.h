// The base of the entity property pages: the entity shown and the flag that silences edits while loading.
#pragma once

#include "GraphicsTypes.h"

#include <QWidget>

class QDoubleSpinBox;
class QLineEdit;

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
    // Send the three boxes' values as the selected entity's position or rotation; nothing
    // while updating.
    void sendPosition(const QDoubleSpinBox& x, const QDoubleSpinBox& y, const QDoubleSpinBox& z) const;
    void sendRotation(const QDoubleSpinBox& x, const QDoubleSpinBox& y, const QDoubleSpinBox& z) const;
    // Shows the entity's name in the edit, as the name the page last showed or sent.
    void showName(QLineEdit& edit, const QString& name);
    // Sends the edit's text as the page's entity's name when the property check takes
    // it (PropertyValueCheck: not empty); nothing while updating. A refused text is
    // not sent: a tooltip at the edit says why and, unless the designer is still typing
    // into an edit that sends as it is typed, the edit shows the name again.
    enum class Typing { DONE, GOING_ON };
    void sendName(QLineEdit& edit, Typing typing = Typing::DONE);
    const QString& shownName() const { return m_ShownName; }

    bool m_bUpdating = false;
    unsigned int m_nEntityId = NO_ENTITY;

private:
    // The name the page last showed or sent.
    QString m_ShownName;
};

} // namespace ns_zarn
