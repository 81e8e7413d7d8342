// The edit tool dock: the indoor or outdoor tool page above the entity property frame.
#pragma once

#include "worldeditortype.h"

#include <QPoint>
#include <QWidget>

#include <memory>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;

namespace Ui {
class EditToolResource;
}

namespace ns_zarn {

class EntityPropertyEditor;

// The tool page follows the kind of the scene loaded (6 outdoor, else indoor). One
// graphics scene holds the property frame; the embedded view and the floating
// "Entity Property Editor" window both show it. A splitter divides the tool page
// from the embedded view: each resize and each change of page gives the tool panel
// the height it needs, short of a quarter kept for the view. The size hint is as
// wide as the tool panels and the frame need to show whole.
class EditToolResource : public QWidget {
    Q_OBJECT

public:
    explicit EditToolResource(QWidget* parent = nullptr);
    ~EditToolResource() override;

    EntityPropertyEditor* propertyFrame() const { return m_pPropertyFrame; }
    QGraphicsView* floatingView() const { return m_pFloatingView.get(); }
    QGraphicsView* embeddedView() const;
    int toolPage() const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public Q_SLOTS:
    void changeWorldEditorType(WORLD_EDITOR_TYPE editorType, quint32 nSceneId);
    void showEntityPropertyEditor(quint32 nEntityID, const QPoint& pos);

private:
    void splitToolsAndProperties();

    std::unique_ptr<Ui::EditToolResource> m_Form;
    std::unique_ptr<QGraphicsView> m_pFloatingView;
    EntityPropertyEditor* m_pPropertyFrame;
    QGraphicsScene* m_pScene = nullptr;
    QGraphicsProxyWidget* m_pFrameProxy = nullptr;
};

} // namespace ns_zarn
