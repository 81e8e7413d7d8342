// The content of the main window's left dock: the scene manager above the resource browser.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SceneResManageWidget;
}

namespace ns_zarn {

// Every resize gives the scene manager two fifths and the resource browser three
// fifths of the height. Its size hint is as wide as the widest of the two panels
// needs to show whole; the panels themselves may shrink below it on a small screen.
class SceneResManageWidget : public QWidget {
    Q_OBJECT

public:
    // A dock's content is made without a parent and handed to the dock.
    explicit SceneResManageWidget(QWidget* parent = nullptr);
    ~SceneResManageWidget() override;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::SceneResManageWidget> m_Form;
};

} // namespace ns_zarn
