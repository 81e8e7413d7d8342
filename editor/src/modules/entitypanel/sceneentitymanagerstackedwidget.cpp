// The entity lists by kind: adding, removing and selecting the entities the 3D view announces.
#include "sceneentitymanagerstackedwidget.h"

#include "entitykinds.h"
#include "entitypanellog.h"
#include "messagehandler/messagehandler.h"
#include "sceneentitymanagertreewidget.h"
#include "scenewaypointtreewidget.h"
#include "ui_sceneentitymanagerstackedwidget.h"

#include <array>

namespace ns_zarn {

namespace {
// The names of the kinds in the lists' failure lines; null writes none.
struct FailureNames {
    // The word used in the "Delete ... Entity Failed." line.
    const char* deleting;
    // The word used in the "Set ... Item Selected Failed." line. Its spelling can differ from the
    // deleting word, as for start points.
    const char* selecting;
};
// The table is indexed by Kind with WAY_POINT as its size, so only kinds 0 to 8 may index it. The
// particle row holds nulls, so particle lists remove and select without ever writing a failure
// line.
constexpr std::array<FailureNames, entitykind::WAY_POINT> FAILURE_NAMES = {{
    {"Static", "Static"},
    {"Dynamic", "Dynamic"},
    {"Light", "Light"},
    {nullptr, nullptr},
    {"Effect", "Effect"},
    {"Start_Point", "StartPoint"},
    {"Camera", "Camera"},
    {"Trigger", "Trigger"},
    {"AriWall", "AirWall"},
}};
} // namespace

SceneEntityManagerStackedWidget::SceneEntityManagerStackedWidget(QWidget* parent)
    : QStackedWidget(parent), m_Form(std::make_unique<Ui::SceneEntityManagerStackedWidget>())
{
    m_Form->setupUi(this);
    // The order must match Kind 0 to 8 so that list(kind) returns that kind's list. The way-point
    // tree is a different class and is kept apart.
    m_lstLists = {m_Form->pStaticTreeWidget,   m_Form->pDynamicTreeWidget, m_Form->pLightTreeWidget,
                  m_Form->pParticleTreeWidget, m_Form->pEffectTreeWidget,  m_Form->pStartPointTreeWidget,
                  m_Form->pCameraTreeWidget,   m_Form->pTriggerTreeWidget, m_Form->pAirWallTreeWidget};
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::dragEntityIntoEditor, this, &SceneEntityManagerStackedWidget::addEntityItem);
    connect(bus, &MessageHandler::entitySelectedInSceneEditor, this,
            [this](const QList<unsigned int>& ids) { selectSceneEntityFromEditor(ids); });
    // Closing the project and the explicit clear signal both empty all nine lists and the
    // way-point tree.
    connect(bus, &MessageHandler::closeProject, this, &SceneEntityManagerStackedWidget::clearAllItems);
    connect(bus, &MessageHandler::clearEntityManagerTreeWidget, this, &SceneEntityManagerStackedWidget::clearAllItems);
}

SceneEntityManagerStackedWidget::~SceneEntityManagerStackedWidget() = default;

SceneEntityManagerTreeWidget* SceneEntityManagerStackedWidget::list(int kind) const
{
    // The bounds test makes NONE (-1) and WAY_POINT (9) give null, which callers use to skip those
    // kinds.
    return kind >= 0 && kind < m_lstLists.size() ? m_lstLists[kind] : nullptr;
}

SceneWayPointTreeWidget* SceneEntityManagerStackedWidget::wayPointTree() const
{
    return m_Form->pWayPointTreeWidget;
}

// The kind is asked of the graphics library. An entity it does not yet know resolves to NONE and
// gets no item.
void SceneEntityManagerStackedWidget::addEntityItem(const QString& sEntityName, quint32 nEntityModelId,
                                                    quint32 nObjectSystemID)
{
    // Way points live in their own tree; ids that name no object are skipped.
    if (SceneEntityManagerTreeWidget* target = list(entitykind::ofEntity(nEntityModelId)))
        target->addEntityItem(entitykind::makeListItem(sEntityName, nEntityModelId, nObjectSystemID));
}

void SceneEntityManagerStackedWidget::deleteEntityFromEditor(
    const QHash<quint32, ENUM_OBJECT_TYPE>& delEntityIDTypeHash)
{
    for (auto it = delEntityIDTypeHash.constBegin(); it != delEntityIDTypeHash.constEnd(); ++it) {
        // The kind comes from the type in the hash rather than from the graphics library, so
        // entities already gone there still resolve.
        const entitykind::Kind kind = entitykind::ofType(it.value());
        if (kind == entitykind::WAY_POINT) {
            // Way points are handed to their tree, and no failure line is written for them.
            wayPointTree()->deleteEntityItem(it.key());
            continue;
        }
        // Types of no kind resolve to NONE, get no list and are skipped.
        SceneEntityManagerTreeWidget* target = list(kind);
        if (target == nullptr)
            continue;
        // It is safe to index here, because list() has already limited kind to 0 to 8.
        const char* name = FAILURE_NAMES[kind].deleting;
        // The removal is tried first and always runs; a null name only suppresses the warning.
        if (!target->findAndRemoveEntityItem(it.key()) && name != nullptr)
            qCWarning(lcEntityPanel).noquote() << QStringLiteral("Delete %1 Entity Failed.").arg(QLatin1String(name));
        // Each static entry in the hash emits the signal once, found or not, so three statics emit
        // it three times. ResourceManageWidget hears it and clears the shown page's selection.
        if (kind == entitykind::STATIC)
            Q_EMIT MessageHandler::getInstance()->clearEntitySeletion();
    }
}

void SceneEntityManagerStackedWidget::selectSceneEntityFromEditor(const QList<quint32>& nEntityID)
{
    // All lists and the tree are cleared first, so the view's selection replaces the old one
    // instead of adding to it.
    clearEntitySelection();
    // Each list selects its items in one step; the page is the last listed entity's.
    std::array<QList<unsigned int>, entitykind::WAY_POINT> idsOfKind;
    int page = -1;
    // For example, the ids [5 light, 8 static, 12 unknown] give the light list [5] and the static
    // list [8]. Id 12 is skipped, and the page becomes 0, the static page.
    for (quint32 id : nEntityID) {
        const entitykind::Kind kind = entitykind::ofEntity(id);
        if (kind == entitykind::NONE)
            continue;
        page = kind;
        if (kind == entitykind::WAY_POINT)
            wayPointTree()->selectEntityItem(id);
        else
            idsOfKind[kind].append(id);
    }
    for (int kind = 0; kind < entitykind::WAY_POINT; ++kind) {
        if (idsOfKind[kind].isEmpty())
            continue;
        // One warning line is written per id that a list could not find.
        const QList<unsigned int> missing = m_lstLists[kind]->selectEntityItems(idsOfKind[kind]);
        if (FAILURE_NAMES[kind].selecting != nullptr)
            for (int i = 0; i < missing.size(); ++i)
                qCWarning(lcEntityPanel).noquote()
                    << QStringLiteral("Set %1 Item Selected Failed.").arg(QLatin1String(FAILURE_NAMES[kind].selecting));
    }
    // When no id resolves, the page stays where it was.
    if (page >= 0)
        setCurrentIndex(page);
}

void SceneEntityManagerStackedWidget::clearEntitySelection()
{
    // Every list is cleared, not just the shown page, so a hidden page keeps no stale selection.
    for (SceneEntityManagerTreeWidget* entities : qAsConst(m_lstLists))
        entities->clearSelection();
    wayPointTree()->clearSelection();
}

void SceneEntityManagerStackedWidget::clearAllItems()
{
    for (SceneEntityManagerTreeWidget* entities : qAsConst(m_lstLists))
        entities->clearEntityItems();
    wayPointTree()->clearAllItems();
}

} // namespace ns_zarn
