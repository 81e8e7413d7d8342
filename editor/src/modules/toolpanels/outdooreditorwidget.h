// The outdoor tool panel: four tool buttons over the pages of terrain paint, terrain sculpt, water and sky.
#pragma once

#include <QWidget>

#include <memory>

class QButtonGroup;

namespace Ui {
class OutdoorEditorWidget;
}

namespace ns_zarn {

// Button id = page index = outdoor operation announced to the world editor: 0 terrain
// paint, 1 terrain sculpt, 2 water, 3 sky box and environment light. The pages stay
// disabled until a button is clicked or the tools are enabled on the bus; every switch
// empties the pages' information lines.
class OutdoorEditorWidget : public QWidget {
    Q_OBJECT

public:
    explicit OutdoorEditorWidget(QWidget* parent = nullptr);
    ~OutdoorEditorWidget() override;

    void connectMessage();

public Q_SLOTS:
    void setEditToolDisabled(bool bDisabled);

private Q_SLOTS:
    void setCurrentOutdoorOperate(int nOperate);

private:
    void clearInfoLabels();

    std::unique_ptr<Ui::OutdoorEditorWidget> m_Form;
    QButtonGroup* m_pButtonGroup;
};

} // namespace ns_zarn
