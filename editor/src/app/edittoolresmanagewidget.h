// The content of the main window's right dock: the tabs "Edit Tool" and "Resource Material".
#pragma once

#include <QTabWidget>

#include <memory>

namespace Ui {
class EditToolResManageWidget;
}

namespace ns_zarn {

class EditToolResManageWidget : public QTabWidget {
    Q_OBJECT

public:
    // A dock's content is made without a parent and handed to the dock.
    explicit EditToolResManageWidget(QWidget* parent = nullptr);
    ~EditToolResManageWidget() override;

private:
    std::unique_ptr<Ui::EditToolResManageWidget> m_Form;
};

} // namespace ns_zarn
