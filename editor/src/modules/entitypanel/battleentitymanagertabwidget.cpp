// The battle entity list: filled, selected and emptied from the bus; only battle entities are removed.
#include "battleentitymanagertabwidget.h"

#include "entitykinds.h"
#include "entitypanellog.h"
#include "messagehandler/messagehandler.h"
#include "sceneentitymanagertreewidget.h"
#include "ui_battleentitymanagertabwidget.h"

namespace ns_zarn {

// The lambda wraps setBattleEntitySelected because that method takes no part in the signal's
// arguments beyond the ids. Every list item is built by entitykind::makeListItem, so column 1
// shows the group text of the record that objectId names.
BattleEntityManagerTabWidget::BattleEntityManagerTabWidget(QWidget* parent)
    : QTabWidget(parent), m_Form(std::make_unique<Ui::BattleEntityManagerTabWidget>())
{
    m_Form->setupUi(this);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::battleEntityAddToBattleScene, this, &BattleEntityManagerTabWidget::addBattleEntity);
    // Ids with no item in the list are ignored. The ids that selectEntityItems reports as missing
    // are dropped here without a line.
    connect(bus, &MessageHandler::battleEntitySelectedInSceneEditor, this,
            [this](const QList<unsigned int>& ids) { setBattleEntitySelected(ids); });
    connect(bus, &MessageHandler::clearBattleEntityList, this, &BattleEntityManagerTabWidget::clearBattleEntityList);
    // A closed project's entities would name other records in the next one.
    connect(bus, &MessageHandler::closeProject, this, &BattleEntityManagerTabWidget::clearBattleEntityList);
}

// The destructor is defined here, where Ui::BattleEntityManagerTabWidget is a complete type, so
// the unique_ptr can delete the form.
BattleEntityManagerTabWidget::~BattleEntityManagerTabWidget() = default;

SceneEntityManagerTreeWidget* BattleEntityManagerTabWidget::list() const
{
    return m_Form->pBattleTreeWidget;
}

void BattleEntityManagerTabWidget::addBattleEntity(unsigned int nEntityId, unsigned int nObjectId, const QString& sName)
{
    list()->addEntityItem(entitykind::makeListItem(sName, nEntityId, nObjectId));
}

void BattleEntityManagerTabWidget::setBattleEntitySelected(const QList<unsigned int>& entityIds)
{
    list()->selectEntityItems(entityIds);
}

void BattleEntityManagerTabWidget::clearBattleEntityList()
{
    list()->clearEntityItems();
}

void BattleEntityManagerTabWidget::clearEntitySelection()
{
    list()->clearSelection();
}

// Only cameras and battle positions are removed. For example, the hash {7: CAMERA, 9: MESH}
// removes the item of 7 and passes over 9 without a word.
void BattleEntityManagerTabWidget::deleteEntityFromEditor(
    const QHash<unsigned int, ENUM_OBJECT_TYPE>& delEntityIDTypeHash)
{
    for (auto it = delEntityIDTypeHash.constBegin(); it != delEntityIDTypeHash.constEnd(); ++it) {
        const char* name = it.value() == OBJECT_TYPE_CAMERA            ? "Camera"
                           : it.value() == OBJECT_TYPE_BATTLE_POSITION ? "BATTLE_POSITION"
                                                                       : nullptr;
        // The name is tested first, so other types never reach the list. A warning is written only
        // for a camera or battle position that has no item.
        if (name != nullptr && !list()->findAndRemoveEntityItem(it.key()))
            qCWarning(lcEntityPanel).noquote() << QStringLiteral("Delete %1 Entity Failed.").arg(QLatin1String(name));
    }
}

} // namespace ns_zarn
