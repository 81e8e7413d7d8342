// The terrain brush selector: three shape buttons and two style buttons that report presses.
#pragma once

#include <QWidget>

#include <memory>

class QButtonGroup;

namespace Ui {
class OutdoorPenShapeStyleWidget;
}

namespace ns_zarn {

// Shapes: 0 ring, 1 square, 2 diamond. Styles: 0 solid, 1 paint. A press is reported
// when the mouse goes down, also on the button already checked; the setters only check
// a button and report nothing. The embedding panel relays the values to the bus.
class OutdoorPenShapeStyleWidget : public QWidget {
    Q_OBJECT

public:
    explicit OutdoorPenShapeStyleWidget(QWidget* parent = nullptr);
    ~OutdoorPenShapeStyleWidget() override;

    void setCurrentBrushShape(int nShape);
    void setCurrentBrushStyle(int nStyle);
    void setPenShapeDisabled(bool bDisabled);
    void setPenStyleDisabled(bool bDisabled);

Q_SIGNALS:
    void penShapeSelected(int nShape);
    void penStyleSelected(int nStyle);

private:
    std::unique_ptr<Ui::OutdoorPenShapeStyleWidget> m_Form;
    QButtonGroup* m_pShapeGroup;
    QButtonGroup* m_pStyleGroup;
};

} // namespace ns_zarn
