// The edit tool dock: the tool page by scene kind above the property frame, and the frame's floating view.
#include "edittoolresource.h"

#include "applog.h"
#include "messagehandler/messagehandler.h"
#include "propertyframe/entitypropertyeditor.h"
#include "ui_edittoolresource.h"
#include "utilsmodule/panellook.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

namespace ns_zarn {

namespace {
const QRectF FIRST_PIXEL(0, 0, 1, 1);
constexpr int MARGIN = 50;
constexpr int INDOOR_TOOLS = 0;
constexpr int OUTDOOR_TOOLS = 1;
// However tall the tool panel, the property view below it keeps this share (1/n) of the height.
constexpr int PROPERTY_VIEW_SHARE = 4;
} // namespace

EditToolResource::EditToolResource(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::EditToolResource>()),
      m_pFloatingView(std::make_unique<QGraphicsView>()), m_pPropertyFrame(new EntityPropertyEditor())
{
    m_Form->setupUi(this);
    PanelLook::paintWhite(this);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::changeWorldEditorType, this, &EditToolResource::changeWorldEditorType);
    connect(bus, &MessageHandler::showEntityPropertyEditor, this, &EditToolResource::showEntityPropertyEditor);
    // The scene's proxy widget owns the frame from here on.
    m_pScene = new QGraphicsScene(this);
    m_pFrameProxy = m_pScene->addWidget(m_pPropertyFrame);
    // The scene is as large as the frame is now: a wider frame of earlier leaves no scrolling behind.
    connect(m_pFrameProxy, &QGraphicsWidget::geometryChanged, this,
            [this] { m_pScene->setSceneRect(m_pFrameProxy->geometry()); });
    m_Form->pGraphicsView->setScene(m_pScene);
    // The frame takes the width of the dock's view, so that its fields show whole.
    m_Form->pGraphicsView->viewport()->installEventFilter(this);
    m_Form->pGraphicsView->ensureVisible(FIRST_PIXEL, MARGIN, MARGIN);
    m_pFloatingView->setScene(m_pScene);
}

EditToolResource::~EditToolResource()
{
    // The floating view goes before the scene it shows.
    m_pFloatingView.reset();
}

QSize EditToolResource::sizeHint() const
{
    int width = 0;
    for (const QScrollArea* area : {m_Form->pIndoorScrollArea, m_Form->pOutdoorScrollArea})
        width = qMax(width, area->widget()->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width() +
                                2 * area->frameWidth());
    width += 2 * m_Form->pEditorMenuStackedWidget->frameWidth();
    const QGraphicsView* view = m_Form->pGraphicsView;
    width = qMax(width, m_pPropertyFrame->minimumSizeHint().width() + view->verticalScrollBar()->sizeHint().width() +
                            2 * view->frameWidth());
    return QSize(width, QWidget::sizeHint().height());
}

void EditToolResource::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    splitToolsAndProperties();
}

void EditToolResource::splitToolsAndProperties()
{
    const QScrollArea* area = toolPage() == OUTDOOR_TOOLS ? m_Form->pOutdoorScrollArea : m_Form->pIndoorScrollArea;
    const int tools = area->widget()->sizeHint().height() + 2 * area->frameWidth() +
                      2 * m_Form->pEditorMenuStackedWidget->frameWidth();
    QSplitter* splitter = m_Form->pToolSplitter;
    const int space = splitter->height() - splitter->handleWidth();
    if (space <= 0)
        return;
    const int toolHeight = qMin(tools, space - space / PROPERTY_VIEW_SHARE);
    splitter->setSizes({toolHeight, space - toolHeight});
}

bool EditToolResource::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Form->pGraphicsView->viewport() && event->type() == QEvent::Resize) {
        const int width = qMax(m_Form->pGraphicsView->viewport()->width(), m_pPropertyFrame->minimumSizeHint().width());
        m_pFrameProxy->resize(width, m_pFrameProxy->size().height());
    }
    return QWidget::eventFilter(watched, event);
}

QGraphicsView* EditToolResource::embeddedView() const
{
    return m_Form->pGraphicsView;
}

int EditToolResource::toolPage() const
{
    return m_Form->pEditorMenuStackedWidget->currentIndex();
}

void EditToolResource::changeWorldEditorType(WORLD_EDITOR_TYPE editorType, quint32 nSceneId)
{
    qCDebug(lcApp) << "edit tools for editor type" << int(editorType) << "scene" << nSceneId;
    // The outdoor tools for an outdoor scene, the indoor ones for every other kind.
    m_Form->pEditorMenuStackedWidget->setCurrentIndex(editorType == OUTDOOR_SCENE_MODE ? OUTDOOR_TOOLS : INDOOR_TOOLS);
    splitToolsAndProperties();
}

void EditToolResource::showEntityPropertyEditor(quint32, const QPoint& pos)
{
    m_pFloatingView->setWindowTitle(tr("Entity Property Editor"));
    m_pFloatingView->move(pos);
    m_pFloatingView->setMinimumWidth(m_pPropertyFrame->width() + 30);
    m_pFloatingView->setMaximumHeight(400);
    m_pFloatingView->show();
    m_pFloatingView->ensureVisible(FIRST_PIXEL, MARGIN, MARGIN);
}

} // namespace ns_zarn
