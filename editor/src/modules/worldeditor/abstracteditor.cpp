// The editor view base: render window, redraws and the camera's mouse handling.
#include "abstracteditor.h"

#include "GraphicsRoot.h"
#include "utilsmodule/editorengine.h"
#include "worldeditorlog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

namespace ns_zarn {

struct AbstractEditorPrivate {
    // Read once, from the editor engine current when the view is made.
    GraphicsRoot* m_pGraphicsRoot = EditorEngine::current()->graphicsRoot();
    // Stays GRAPHICS_NONE_ID until a subclass's initEditor sets the window it makes, through
    // setRenderWindowId or initPreviewWindow.
    unsigned int m_nRenderWindowId = GRAPHICS_NONE_ID;
    QPoint m_ptLastMouse;
    // Set by a left press and cleared by a left release; mouse moves turn the camera only between
    // the two.
    bool m_bRotating = false;
    // Whether the next paint renders a new frame.
    bool m_bRedrawAsked = true;
};

AbstractEditor::AbstractEditor(QWidget* parent)
    : QWidget(parent, Qt::MSWindowsOwnDC), m_pPrivate(std::make_unique<AbstractEditorPrivate>())
{
    // The graphics library fills the whole view, so Qt paints no background of its own beneath the
    // frame.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
}

AbstractEditor::~AbstractEditor()
{
    qCDebug(lcWorldEditor) << "deleting renderwindow id" << m_pPrivate->m_nRenderWindowId;
}

GraphicsRoot* AbstractEditor::graphicsRoot() const
{
    return m_pPrivate->m_pGraphicsRoot;
}

unsigned int AbstractEditor::renderWindowId() const
{
    return m_pPrivate->m_nRenderWindowId;
}

void AbstractEditor::setRenderWindowId(unsigned int id)
{
    m_pPrivate->m_nRenderWindowId = id;
    qCDebug(lcWorldEditor) << "the render WindowId is" << id;
}

void AbstractEditor::initPreviewWindow()
{
    static const Color background(0.1f, 0.2f, 0.3f, 1.0f);
    GraphicsRoot* root = graphicsRoot();
    // The native window id, written as a decimal string, tells the graphics library which widget
    // to render into.
    const unsigned int window =
        root->CreateRenderWindow(QString::number(winId()).toStdString(), VISIABLE_MASK_ALL, true, true);
    setRenderWindowId(window);
    // The library's resources are set up only once the render window exists, and the background
    // and overlay are then set on that window's id.
    root->InitialiseResource();
    root->SetWindowBackground(background, window);
    root->SetOverlayEnable(false, window);
}

void AbstractEditor::update()
{
    // Marks the next paint as one that renders; QWidget::update alone would only show the last
    // frame again.
    m_pPrivate->m_bRedrawAsked = true;
    QWidget::update();
}

void AbstractEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pPrivate->m_bRotating = true;
    m_pPrivate->m_ptLastMouse = event->pos();
}

void AbstractEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pPrivate->m_bRotating)
        return;
    // The step is measured from the previous move, not from the press, and turns the camera 2
    // units per pixel: 5 pixels to the right give 10.
    const QPoint step = event->pos() - m_pPrivate->m_ptLastMouse;
    m_pPrivate->m_ptLastMouse = event->pos();
    graphicsRoot()->RotateCamera(2.0f * step.x(), 2.0f * step.y(), renderWindowId(), true);
    update();
}

void AbstractEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pPrivate->m_bRotating = false;
}

void AbstractEditor::wheelEvent(QWheelEvent* event)
{
    // One wheel notch usually reports an angleDelta of 120, giving a zoom step of 60; turning the
    // other way gives a negative step.
    graphicsRoot()->ZoomCamera(0.5f * event->angleDelta().y(), renderWindowId(), true);
    update();
}

void AbstractEditor::paintEvent(QPaintEvent*)
{
    GraphicsRoot* root = graphicsRoot();
    const QImage lastFrame = root->GetFrameImage(renderWindowId());
    // A null frame, when nothing has been rendered yet, forces a render even if none was asked
    // for. The library paints that frame itself within this paint event, so no QPainter is opened
    // here.
    if (m_pPrivate->m_bRedrawAsked || lastFrame.isNull()) {
        m_pPrivate->m_bRedrawAsked = false;
        root->RenderOneFrame(renderWindowId());
        return;
    }
    QPainter painter(this);
    // Source mode copies the frame's pixels, alpha included, instead of blending them over what
    // was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, lastFrame);
}

void AbstractEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!event->isAccepted())
        return;
    // The render window gets the view's position within its parent together with its new size.
    graphicsRoot()->Resize(x(), y(), event->size().width(), event->size().height(), renderWindowId());
    update();
}

void AbstractEditor::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Gaining focus renders a new frame.
    update();
}

} // namespace ns_zarn
