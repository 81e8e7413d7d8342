// The base of every 3D view of the editor: a widget that owns one render window of the graphics library.
#pragma once

#include <QUuid>
#include <QWidget>

#include <memory>

namespace ns_zarn {

class GraphicsRoot;
struct AbstractEditorPrivate;

// A view renders a new frame of its render window only when asked: through update(),
// and after focus-in and resize. The graphics library paints the frame it renders in
// the paint event onto the view with QPainter, so the view keeps Qt's own paint
// engine; any other paint event shows the last frame again without rendering. A left
// drag turns the camera, the wheel zooms it.
class AbstractEditor : public QWidget {
    Q_OBJECT

public:
    explicit AbstractEditor(QWidget* parent);
    // The render window itself is left to the graphics library.
    ~AbstractEditor() override;

    virtual QUuid editorUuid() const = 0;
    // Makes the view's render window.
    virtual void initEditor() = 0;

    GraphicsRoot* graphicsRoot() const;
    unsigned int renderWindowId() const;
    // Renders one new frame at the next paint.
    void update();

protected:
    void setRenderWindowId(unsigned int id);
    // The set-up the preview views share: a render window of their own that shows
    // every object, over a dark blue background without overlays.
    void initPreviewWindow();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<AbstractEditorPrivate> m_pPrivate;
};

} // namespace ns_zarn
