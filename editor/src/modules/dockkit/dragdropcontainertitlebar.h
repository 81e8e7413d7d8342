// The title bar a dragged panel shows while it floats.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class DragDropContainerTitleBar;
}

namespace ns_zarn {

// The panel's title and the style's minimise, maximise and close pictures; the
// buttons do nothing.
class DragDropContainerTitleBar : public QWidget {
    Q_OBJECT

public:
    explicit DragDropContainerTitleBar(QWidget* parent);
    ~DragDropContainerTitleBar() override;

    void setTitleText(const QString& text);
    QString titleText() const;

private:
    std::unique_ptr<Ui::DragDropContainerTitleBar> m_Form;
};

} // namespace ns_zarn
