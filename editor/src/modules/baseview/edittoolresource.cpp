// The edit tool dock: the tool page by scene kind and the two views of the property frame.
#include "edittoolresource.h"

#include "baseviewlog.h"
#include "entitypropertyeditor.h"
#include "messagehandler/messagehandler.h"
#include "ui_edittoolresource.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace ns_zarn {

namespace {
const QRectF FIRST_PIXEL(0, 0, 1, 1);
constexpr int MARGIN = 50;
constexpr int INDOOR_TOOLS = 0;
constexpr int OUTDOOR_TOOLS = 1;
} // namespace

EditToolResource::EditToolResource(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::EditToolResource>()),
      m_pFloatingView(std::make_unique<QGraphicsView>()), m_pPropertyFrame(new EntityPropertyEditor())
{
    m_Form->setupUi(this);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::changeWorldEditorType, this, &EditToolResource::changeWorldEditorType);
    connect(bus, &MessageHandler::showEntityPropertyEditor, this, &EditToolResource::showEntityPropertyEditor);
    // The scene's proxy widget owns the frame from here on.
    m_pScene = new QGraphicsScene(this);
    m_pFrameProxy = m_pScene->addWidget(m_pPropertyFrame);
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
    qCDebug(lcBaseView) << "edit tools for editor type" << int(editorType) << "scene" << nSceneId;
    // The outdoor tools for an outdoor scene, the indoor ones for every other kind.
    m_Form->pEditorMenuStackedWidget->setCurrentIndex(editorType == OUTDOOR_SCENE_MODE ? OUTDOOR_TOOLS : INDOOR_TOOLS);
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
