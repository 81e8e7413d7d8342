// The entity property frame: choosing the page by the entity's object and loading or emptying it.
#include "entitypropertyeditor.h"

#include "CameraObject.h"
#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "abstractentitypropertyeditor.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/designrecords.h"
#include "ui_entitypropertyeditor.h"
#include "utilsmodule/editorengine.h"

namespace ns_zarn {

namespace {
// The object id that means an entity has no record.
constexpr quint32 NO_RECORD = design::NONE;

// Null when there is no current graphics root or no object with that id.
GraphicsObject* graphicsObject(quint32 entityId)
{
    GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    return root != nullptr ? root->GetGraphicsObject(entityId) : nullptr;
}
} // namespace

EntityPropertyEditor::EntityPropertyEditor(QWidget* parent)
    : QStackedWidget(parent), m_Form(std::make_unique<Ui::EntityPropertyEditor>())
{
    m_Form->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    MessageHandler* bus = MessageHandler::getInstance();
    // All three selection signals and the entity-list selection load through the same slot; the
    // two clear signals both empty the page.
    for (auto selection : {&MessageHandler::entityPropertyChangedInEditor, &MessageHandler::entitySelectedInSceneEditor,
                           &MessageHandler::battleEntitySelectedInSceneEditor})
        connect(bus, selection, this, &EntityPropertyEditor::showSelectedEntityProperty);
    connect(bus, &MessageHandler::selectedInEntityList, this, &EntityPropertyEditor::showSelectedEntityProperty);
    connect(bus, &MessageHandler::clearEntitySeletion, this, &EntityPropertyEditor::clearEntitySelected);
    connect(bus, &MessageHandler::clearContentInProperty, this, &EntityPropertyEditor::clearEntitySelected);
}

EntityPropertyEditor::~EntityPropertyEditor() = default;

AbstractEntityPropertyEditor* EntityPropertyEditor::currentPage() const
{
    // qobject_cast gives null for a current widget that is not an entity page.
    return qobject_cast<AbstractEntityPropertyEditor*>(currentWidget());
}

void EntityPropertyEditor::showSelectedEntityProperty(const QList<quint32>& nEntityIdList, quint32 nObjectId)
{
    // An entity whose object or record is gone is shown as no entity: its page must
    // not keep another entity's values while edits go to this one.
    if (nEntityIdList.size() != 1 || nObjectId == NO_RECORD || designrecord::findRecord(nObjectId) == nullptr ||
        !updateCurrentWidget(nEntityIdList.first())) {
        clearEntitySelected();
        return;
    }
    // The page is enabled before the load, because clearEntitySelected leaves it disabled.
    currentPage()->setEnabled(true);
    currentPage()->updateEntityProperty(nEntityIdList.first(), nObjectId);
}

void EntityPropertyEditor::clearEntitySelected()
{
    // Clears whichever page is current; the stacked index stays where it was.
    currentPage()->clearContent();
    currentPage()->setEnabled(false);
}

// Chooses the page by the object's type. It answers false, leaving the index unchanged, when the
// object is missing or its class does not match its light or camera type.
bool EntityPropertyEditor::updateCurrentWidget(quint32 nEntityId)
{
    GraphicsObject* object = graphicsObject(nEntityId);
    if (object == nullptr)
        return false;
    if (object->GetType() == OBJECT_TYPE_LIGHT) {
        auto* light = dynamic_cast<GraphicsLightObject*>(object);
        if (light == nullptr)
            return false;
        setCurrentIndex(LIGHT_PAGE);
        // The light's own type, where 0 is point, 1 directional and 2 spot, picks the light page's
        // groups.
        currentPage()->setEntityType(static_cast<int>(light->GetType()));
    } else if (object->GetType() == OBJECT_TYPE_CAMERA) {
        if (dynamic_cast<CameraObject*>(object) == nullptr)
            return false;
        setCurrentIndex(CAMERA_PAGE);
    } else {
        // Every other object type goes to the static page, which receives that type through
        // setEntityType.
        setCurrentIndex(STATIC_PAGE);
        currentPage()->setEntityType(object->GetType());
    }
    return true;
}

} // namespace ns_zarn
