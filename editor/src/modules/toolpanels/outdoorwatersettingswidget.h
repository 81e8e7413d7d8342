// The water page of the outdoor tools: adds and removes the scene's water and sends its parameters.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class QButtonGroup;

namespace Ui {
class OutdoorWaterSettingsWidget;
}

namespace ns_zarn {

// Keeps no water of its own: every change goes to the world editor on the bus, on the
// controls' own scales (the world editor scales them). Two states, shown by the
// enabling: no water (only "Add Water") and water (the parameters and "Delete Water").
// While the updating flag is up (reset, load) no handler announces or writes the
// information line.
class OutdoorWaterSettingsWidget : public QWidget {
    Q_OBJECT

public:
    explicit OutdoorWaterSettingsWidget(QWidget* parent = nullptr);
    ~OutdoorWaterSettingsWidget() override;

    void connectMessage();
    // The controls back to the default water's values, silently.
    void resetWaterData();

    // The water height a slider value and a fraction make: the fraction extends the
    // integer part away from zero (-3 and 0.5 give -3.5).
    static float composeHeight(int nSlider, double dFraction);

public Q_SLOTS:
    void setSettingsDisabled();
    void setSettingsEnabled();
    void setWaterParamsDisabled(bool bHasWater);
    void setLoadedWaterParam(const QVariant& vParam);
    void clearInfoLabel();

private Q_SLOTS:
    void colorValueChanged(int);
    void waterFlowDirectionValueChanged(int);
    void setWaterMaterial(int nId);
    void on_pUVRotateSlider_valueChanged(int value);
    void on_pTransparencySlider_valueChanged(int value);
    void on_pFlowSpeedSlider_valueChanged(int value);
    void on_pHeightFloatSpinBox_editingFinished();
    void on_pHeightSlider_valueChanged(int value);
    void on_pReflectCheckBox_stateChanged(int nState);
    void on_pAddWaterBtn_clicked();

private:
    void showWaterState(bool bHasWater);
    void announceHeight();

    std::unique_ptr<Ui::OutdoorWaterSettingsWidget> m_Form;
    QButtonGroup* m_pTextureGroup;
    QMap<int, QString> m_PresetTextures;
    bool m_bUpdating = false;
};

} // namespace ns_zarn
