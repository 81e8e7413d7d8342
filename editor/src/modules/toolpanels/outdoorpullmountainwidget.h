// The terrain sculpt page of the outdoor tools: action, brush shape and style, size, speed and align height.
#pragma once

#include <QWidget>

#include <memory>

class QButtonGroup;

namespace Ui {
class OutdoorPullMountainWidget;
}

namespace ns_zarn {

// Actions: 0 rise, 1 reduce, 2 smooth, 3 align to a height, 5 dig (its button is
// hidden), 6 wave. A press goes to the bus before the page shows the rows the action
// uses. Size and speed (1 to 100) are kept in the project settings; the align height
// and the dig depth are not. While the loading flag is up, the slider and align-height
// handlers announce and store nothing.
class OutdoorPullMountainWidget : public QWidget {
    Q_OBJECT

public:
    explicit OutdoorPullMountainWidget(QWidget* parent = nullptr);
    ~OutdoorPullMountainWidget() override;

    void connectMessage();
    void clearInfoLabel();
    void loadUIConfig();
    void setAlignHeightParamDisabled(bool bDisabled);
    void setDigHeightParamDisabled(bool bDisabled);
    void setSpeedParamDisabled(bool bDisabled);
    void setLoadedMountainBrush(int nSize, float fSpeed, float fAlignHeight, float fDigDepth);

private Q_SLOTS:
    void mountainDigOperateProperty(int nOperate);
    void on_pAlignHeightSpinBox_editingFinished();
    void on_pAlignHeightSpinBox_valueChanged(int arg1);
    void on_pSpeedSlider_valueChanged(int value);
    void on_pSizeSlider_valueChanged(int value);
    void brushStyleChanged(int nStyle);
    void brushShapeChanged(int nShape);

private:
    // Sends the dig depth typed, taken on Return or when its field is left.
    void applyDigDepth();

    std::unique_ptr<Ui::OutdoorPullMountainWidget> m_Form;
    QButtonGroup* m_pActionGroup;
    bool m_bLoading = false;
};

} // namespace ns_zarn
