// The entity property frame: the page that fits the one selected entity, loaded or emptied on the bus.
#pragma once

#include <QList>
#include <QStackedWidget>

#include <memory>

namespace Ui {
class EntityPropertyEditor;
}

namespace ns_zarn {

class AbstractEntityPropertyEditor;

// Pages: 0 static (every kind but lights and cameras), 1 light, 2 camera. A page is
// enabled and loaded only for one selected entity whose object is of the page's
// class and that has a record; otherwise the page shown is emptied and disabled.
class EntityPropertyEditor : public QStackedWidget {
    Q_OBJECT

public:
    enum Page { STATIC_PAGE = 0, LIGHT_PAGE = 1, CAMERA_PAGE = 2 };

    explicit EntityPropertyEditor(QWidget* parent = nullptr);
    ~EntityPropertyEditor() override;

    AbstractEntityPropertyEditor* currentPage() const;

public Q_SLOTS:
    void showSelectedEntityProperty(const QList<quint32>& nEntityIdList, quint32 nObjectId);
    void clearEntitySelected();
    // Turns to the entity's page; false when the id names no object.
    bool updateCurrentWidget(quint32 nEntityId);

private:
    std::unique_ptr<Ui::EntityPropertyEditor> m_Form;
};

} // namespace ns_zarn
