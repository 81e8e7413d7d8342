// The entity panel: the kind buttons, the common and battle pages, and what the bus routes to them.
#include "resourcemanagewidget.h"

#include "battleentitymanagertabwidget.h"
#include "entitykinds.h"
#include "messagehandler/messagehandler.h"
#include "sceneentitymanagerstackedwidget.h"
#include "ui_resourcemanagewidget.h"
#include "utilsmodule/lumoraresources.h"
#include "utilsmodule/panellook.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace ns_zarn {

// The button group is parented to this frame, so Qt deletes it together with the frame.
ResourceManageWidget::ResourceManageWidget(QWidget* parent)
    : QFrame(parent), m_Form(std::make_unique<Ui::ResourceManageWidget>()), m_pKindButtons(new QButtonGroup(this))
{
    // The kind buttons' icons are compiled into the editor's resources.
    initLumoraResources();
    m_Form->setupUi(this);
    PanelLook::paintWhite(this);
    PanelLook::flattenToolButtons(this);
    m_Form->pBattleEntityTabWidget->setTabText(0, tr("Battle"));
    // The order must follow entitykind::Kind: a button's id is its kind and also its page in
    // entityLists. For example, pEffectBtn gets id 4 and turns the lists to page 4, the effect
    // list. pWaypointBtn gets id 9, the way-point tree.
    const QList<QAbstractButton*> buttons = {
        m_Form->pStaticBtn,     m_Form->pDynamicBtn, m_Form->pLightBtn,   m_Form->pParticleBtn, m_Form->pEffectBtn,
        m_Form->pStartpointBtn, m_Form->pCameraBtn,  m_Form->pTriggerBtn, m_Form->pAirwallBtn,  m_Form->pWaypointBtn};
    for (int id = 0; id < buttons.size(); ++id)
        m_pKindButtons->addButton(buttons[id], id);
    // The first page and button are set directly because setChecked emits no click, so idClicked
    // would not turn the page.
    entityLists()->setCurrentIndex(entitykind::STATIC);
    m_Form->pStaticBtn->setChecked(true);
    // Only user clicks turn pages. Checking a button from code, as selectSceneEntityFromEditor
    // does, leaves the page as it is; the stacked widget turns its own page on the same selection
    // signal.
    connect(m_pKindButtons, &QButtonGroup::idClicked, entityLists(), &QStackedWidget::setCurrentIndex);

    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::entitySelectedInSceneEditor, this,
            [this](const QList<unsigned int>& ids) { selectSceneEntityFromEditor(ids); });
    connect(bus, &MessageHandler::switchToBattleSceneEntityMode, this, &ResourceManageWidget::switchSceneMode);
    connect(bus, &MessageHandler::deleteEntityFromEditor, this, &ResourceManageWidget::deleteEntityFromEditor);
    connect(bus, &MessageHandler::clearEntitySeletion, this, &ResourceManageWidget::clearEntitySelection);
}

ResourceManageWidget::~ResourceManageWidget() = default;

SceneEntityManagerStackedWidget* ResourceManageWidget::entityLists() const
{
    return m_Form->pSceneEntityManagerWidget;
}

BattleEntityManagerTabWidget* ResourceManageWidget::battleEntities() const
{
    return m_Form->pBattleEntityTabWidget;
}

bool ResourceManageWidget::isBattleMode() const
{
    // Battle mode means the inner stack shows page_2, the page set by switchSceneMode(1).
    return m_Form->stackedWidget->currentWidget() == m_Form->page_2;
}

void ResourceManageWidget::selectSceneEntityFromEditor(const QList<quint32>& nEntityID)
{
    // An empty selection changes nothing. Otherwise only the last id decides: selecting a mesh and
    // then a light checks the light button, id 2.
    if (nEntityID.isEmpty())
        return;
    // An id that names no object, or an object of no kind, leaves the buttons alone.
    if (QAbstractButton* button = m_pKindButtons->button(entitykind::ofEntity(nEntityID.last())))
        button->setChecked(true);
}

void ResourceManageWidget::switchSceneMode(int nIndex)
{
    // Any index other than 1, such as 0 or 2, shows the common page.
    m_Form->stackedWidget->setCurrentWidget(nIndex == 1 ? m_Form->page_2 : m_Form->page);
}

void ResourceManageWidget::deleteEntityFromEditor(QHash<quint32, ENUM_OBJECT_TYPE> delEntityIDTypeHash)
{
    // A deletion reaches only the page shown. In battle mode the common lists keep their items,
    // and the other way round.
    if (isBattleMode())
        battleEntities()->deleteEntityFromEditor(delEntityIDTypeHash);
    else
        entityLists()->deleteEntityFromEditor(delEntityIDTypeHash);
}

void ResourceManageWidget::clearEntitySelection()
{
    // Only the shown page loses its selection, for the same reason as deletions.
    if (isBattleMode())
        battleEntities()->clearEntitySelection();
    else
        entityLists()->clearEntitySelection();
}

} // namespace ns_zarn
