// The content of the main window's left dock: the scene manager above the resource browser.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SceneResManageWidget;
}

namespace ns_zarn {

// Every resize gives the scene manager two fifths and the resource browser three
// fifths of the height.
class SceneResManageWidget : public QWidget {
    Q_OBJECT

public:
    // A dock's content is made without a parent and handed to the dock.
    explicit SceneResManageWidget(QWidget* parent = nullptr);
    ~SceneResManageWidget() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::SceneResManageWidget> m_Form;
};

} // namespace ns_zarn
