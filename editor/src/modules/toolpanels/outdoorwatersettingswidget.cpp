// The water page: the two water states, the parameter handlers and the silent reset and load.
#include "outdoorwatersettingswidget.h"

#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "outdoorpictures.h"
#include "toolpanelslog.h"
#include "ui_outdoorwatersettingswidget.h"
#include "utilsmodule/shownpicture.h"

#include <QButtonGroup>

namespace ns_zarn {

namespace {
// The button group's ids: 0 adds the default water, 1 deletes it, and 2 to 5 are the preset
// textures under the same keys as m_PresetTextures. The add and delete buttons sit in the same
// group, so setWaterMaterial also receives ids 0 and 1 and drops them by this range.
constexpr int DEFAULT_WATER_BUTTON = 0;
constexpr int DELETE_WATER_BUTTON = 1;
constexpr int FIRST_PRESET = 2;
constexpr int LAST_PRESET = 5;
// Side in pixels of the square icon drawn for a loaded texture that is not a preset; the picture
// is stretched to it.
constexpr int LOADED_ICON_SIDE = 44;

// The integer part of a scaled value, as the controls hold it.
int truncated(float value)
{
    // The cast drops the fraction toward zero: a flow speed of 0.0015 scaled by 1000 is 1.5 and
    // gives 1, and -2.7 gives -2.
    return static_cast<int>(value);
}
} // namespace

OutdoorWaterSettingsWidget::OutdoorWaterSettingsWidget(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::OutdoorWaterSettingsWidget>())
{
    m_Form->setupUi(this);
    m_bUpdating = false;
    m_pTextureGroup = new QButtonGroup(this);
    m_pTextureGroup->addButton(m_Form->pDefaultWaterBtn, DEFAULT_WATER_BUTTON);
    m_pTextureGroup->addButton(m_Form->pDeleteWaterBtn, DELETE_WATER_BUTTON);
    m_pTextureGroup->addButton(m_Form->pWaterMat1Btn, 2);
    m_pTextureGroup->addButton(m_Form->pWaterMat2Btn, 3);
    m_pTextureGroup->addButton(m_Form->pWaterMat3Btn, 4);
    m_pTextureGroup->addButton(m_Form->pWaterMat4Btn, 5);
    // The page starts in the no-water state: only the default-water button is usable until
    // showWaterState says otherwise.
    m_Form->pDeleteWaterBtn->setEnabled(false);
    m_Form->widget->setEnabled(false);
    // This call must follow the group's creation, because it connects the group's idClicked
    // signal.
    connectMessage();

    const QString folder = modelFolder();
    ShownPicture::showAsIcon(m_Form->pAddWaterBtn, folder + "water.jpg");
    // The preset map also serves setLoadedWaterParam, which looks a loaded texture name up in it
    // to tell a preset from a library texture.
    m_PresetTextures = {{2, QStringLiteral("water.jpg")},
                        {3, QStringLiteral("water_001.png")},
                        {4, QStringLiteral("water_002.png")},
                        {5, QStringLiteral("water_003.png")}};
    for (auto preset = m_PresetTextures.cbegin(); preset != m_PresetTextures.cend(); ++preset)
        ShownPicture::showAsIcon(m_pTextureGroup->button(preset.key()), folder + preset.value());
    m_Form->pAddWaterBtn->setMaterialType(MaterialEditToolButton::Water);
}

OutdoorWaterSettingsWidget::~OutdoorWaterSettingsWidget()
{
    qCDebug(lcToolPanels) << "deleting outdoorwatersettings";
}

void OutdoorWaterSettingsWidget::connectMessage()
{
    // The default button's click creates water through setSettingsDisabled, and the delete
    // button's click removes it through setSettingsEnabled.
    connect(m_Form->pDefaultWaterBtn, &QAbstractButton::clicked, this,
            &OutdoorWaterSettingsWidget::setSettingsDisabled);
    connect(m_Form->pDeleteWaterBtn, &QAbstractButton::clicked, this, &OutdoorWaterSettingsWidget::setSettingsEnabled);
    connect(m_pTextureGroup, &QButtonGroup::idClicked, this, &OutdoorWaterSettingsWidget::setWaterMaterial);
    // Both direction sliders share one handler, which reads both values, so a move of either one
    // sends the whole pair; the colour sliders do the same with their three values.
    for (QSlider* direction : {m_Form->pFlowUDiretionSlider, m_Form->pFlowVDiretionSlider})
        connect(direction, &QSlider::valueChanged, this, &OutdoorWaterSettingsWidget::waterFlowDirectionValueChanged);
    for (QSlider* channel : {m_Form->pRedSlider, m_Form->pBlueSlider, m_Form->pGreenSlider})
        connect(channel, &QSlider::valueChanged, this, &OutdoorWaterSettingsWidget::colorValueChanged);
    MessageHandler* bus = MessageHandler::getInstance();
    // The world editor answers on the bus with the loaded parameters and with whether the scene
    // has water.
    connect(bus, &MessageHandler::outdoorLoadedWaterParam, this, &OutdoorWaterSettingsWidget::setLoadedWaterParam);
    connect(bus, &MessageHandler::outdoorWaterDefaultBtnDisabled, this,
            &OutdoorWaterSettingsWidget::setWaterParamsDisabled);
}

void OutdoorWaterSettingsWidget::resetWaterData()
{
    // The flag stays up around every set, so each valueChanged handler returns early; without it
    // these ten sets would send ten messages and overwrite the information line.
    m_bUpdating = true;
    m_Form->pHeightSpinBox->setValue(-5);
    m_Form->pHeightFloatSpinBox->setValue(0.0);
    m_Form->pFlowSpeedSlider->setValue(1);
    m_Form->pTransparencySlider->setValue(100);
    m_Form->pUVRotateSlider->setValue(0);
    m_Form->pRedSlider->setValue(150);
    m_Form->pGreenSlider->setValue(150);
    m_Form->pBlueSlider->setValue(150);
    m_Form->pFlowUDiretionSlider->setValue(128);
    m_Form->pFlowVDiretionSlider->setValue(0);
    m_bUpdating = false;
}

float OutdoorWaterSettingsWidget::composeHeight(int nSlider, double dFraction)
{
    const float integer = static_cast<float>(nSlider);
    const float fraction = static_cast<float>(dFraction);
    // For example, 2 and 0.25 give 2.25, and -3 and 0.5 give -3.5. A slider value of 0 counts as
    // non-negative, so 0 and 0.5 give 0.5.
    return nSlider >= 0 ? integer + fraction : integer - fraction;
}

void OutdoorWaterSettingsWidget::setSettingsDisabled()
{
    m_Form->pInfoLabel->setText(tr("Create Default Water."));
    m_Form->widget->setEnabled(true);
    // The reset that follows is silent, so the bus receives only this create message while the
    // controls return to their default values.
    Q_EMIT MessageHandler::getInstance()->outdoorWaterShowDefaultWater();
    showWaterState(true);
    resetWaterData();
}

void OutdoorWaterSettingsWidget::setSettingsEnabled()
{
    m_Form->pInfoLabel->setText(tr("Close Water."));
    Q_EMIT MessageHandler::getInstance()->outdoorWaterDeleteWater();
    showWaterState(false);
    resetWaterData();
}

// The world editor reports whether the scene has water; the page takes that state and resets its
// controls without sending anything.
void OutdoorWaterSettingsWidget::setWaterParamsDisabled(bool bHasWater)
{
    showWaterState(bHasWater);
    resetWaterData();
}

void OutdoorWaterSettingsWidget::setLoadedWaterParam(const QVariant& vParam)
{
    // A QVariant that does not hold a LoadedWaterParam yields default-constructed parameters
    // instead of failing.
    const LoadedWaterParam water =
        vParam.canConvert<LoadedWaterParam>() ? vParam.value<LoadedWaterParam>() : LoadedWaterParam();
    m_bUpdating = true;
    m_Form->pHeightSlider->setValue(truncated(water.height));
    // Loaded values are scaled onto the controls' ranges and then truncated: flow speed ×1000,
    // transparency ×100, directions ×128, colours ×255. For example, red 0.5 gives 127.5 and
    // becomes 127, and transparency 0.75 becomes 75.
    m_Form->pFlowSpeedSlider->setValue(truncated(water.flowSpeed * 1000.0f));
    m_Form->pUVRotateSlider->setValue(truncated(water.uvRotation));
    m_Form->pTransparencySlider->setValue(truncated(water.transparency * 100.0f));
    m_Form->pFlowUDiretionSlider->setValue(truncated(water.flowDirectionU * 128.0f));
    m_Form->pFlowVDiretionSlider->setValue(truncated(water.flowDirectionV * 128.0f));
    m_Form->pRedSlider->setValue(truncated(water.red * 255.0f));
    m_Form->pGreenSlider->setValue(truncated(water.green * 255.0f));
    m_Form->pBlueSlider->setValue(truncated(water.blue * 255.0f));

    // This is a reverse lookup in the preset map, returning -1 for a name that is not a preset.
    // Preset names are found in the model folder, while any other name is resolved as a library
    // texture and shown at 44×44.
    const int preset = m_PresetTextures.key(water.texture, -1);
    if (preset >= 0)
        ShownPicture::showAsIcon(m_Form->pAddWaterBtn, modelFolder() + water.texture);
    else
        ShownPicture::showAsIcon(m_Form->pAddWaterBtn, libraryTexturePath(water.texture),
                                 QSize(LOADED_ICON_SIDE, LOADED_ICON_SIDE), Qt::IgnoreAspectRatio);
    // The check box is also set under the flag, so its stateChanged handler does not echo the
    // loaded value back to the bus.
    m_Form->pReflectCheckBox->setChecked(water.reflect);
    m_bUpdating = false;
}

void OutdoorWaterSettingsWidget::clearInfoLabel()
{
    m_Form->pInfoLabel->clear();
}

void OutdoorWaterSettingsWidget::colorValueChanged(int)
{
    if (m_bUpdating)
        return;
    const int red = m_Form->pRedSlider->value();
    const int green = m_Form->pGreenSlider->value();
    const int blue = m_Form->pBlueSlider->value();
    // The information line and the message both carry all three channels, whichever slider moved.
    m_Form->pInfoLabel->setText(tr("Water Color <RGB>: <%1,%2,%3>").arg(red).arg(green).arg(blue));
    Q_EMIT MessageHandler::getInstance()->outdoorWaterColorValueChanged(red, green, blue);
}

void OutdoorWaterSettingsWidget::waterFlowDirectionValueChanged(int)
{
    if (m_bUpdating)
        return;
    const int u = m_Form->pFlowUDiretionSlider->value();
    const int v = m_Form->pFlowVDiretionSlider->value();
    m_Form->pInfoLabel->setText(tr("Water Direction: (%1,%2)").arg(u).arg(v));
    Q_EMIT MessageHandler::getInstance()->outdoorWaterFlowDirectionValueChanged(u, v);
}

void OutdoorWaterSettingsWidget::setWaterMaterial(int nId)
{
    if (m_bUpdating || nId < FIRST_PRESET || nId > LAST_PRESET)
        return;
    const QString name = m_PresetTextures.value(nId);
    m_Form->pInfoLabel->setText(tr("Select Water Texture: %1").arg(name));
    // The name goes to the bus before the add button's icon changes to show the chosen preset.
    Q_EMIT MessageHandler::getInstance()->outdoorWaterTextureChanged(name);
    ShownPicture::showAsIcon(m_Form->pAddWaterBtn, modelFolder() + name);
}

void OutdoorWaterSettingsWidget::on_pUVRotateSlider_valueChanged(int value)
{
    if (m_bUpdating)
        return;
    m_Form->pInfoLabel->setText(tr("Water Current UVRotate: %1").arg(value));
    Q_EMIT MessageHandler::getInstance()->outdoorWaterUVRotationValueChanged(value);
}

void OutdoorWaterSettingsWidget::on_pTransparencySlider_valueChanged(int value)
{
    if (m_bUpdating)
        return;
    m_Form->pInfoLabel->setText(tr("Water Current Transparency: %1").arg(value));
    Q_EMIT MessageHandler::getInstance()->outdoorWaterTransparencyValueChanged(value);
}

void OutdoorWaterSettingsWidget::on_pFlowSpeedSlider_valueChanged(int value)
{
    if (m_bUpdating)
        return;
    m_Form->pInfoLabel->setText(tr("Water Current FlowSpeed: %1").arg(value));
    Q_EMIT MessageHandler::getInstance()->outdoorWaterFlowSpeedValueChanged(value);
}

void OutdoorWaterSettingsWidget::on_pHeightFloatSpinBox_editingFinished()
{
    // The spin box announces only when editing ends (Return or leaving the field), while the
    // slider announces on every value change; both send the combined height.
    if (!m_bUpdating)
        announceHeight();
}

void OutdoorWaterSettingsWidget::on_pHeightSlider_valueChanged(int)
{
    if (!m_bUpdating)
        announceHeight();
}

void OutdoorWaterSettingsWidget::on_pReflectCheckBox_stateChanged(int nState)
{
    if (m_bUpdating)
        return;
    // Any state other than Unchecked, including partially checked, turns reflection on.
    Q_EMIT MessageHandler::getInstance()->outdoorWaterReflectEnabled(nState != Qt::Unchecked);
}

void OutdoorWaterSettingsWidget::on_pAddWaterBtn_clicked()
{
    // Without a picture chosen on the button there is no texture to send.
    const QString name = m_Form->pAddWaterBtn->materialImageName();
    if (name.isEmpty()) {
        qCDebug(lcToolPanels) << "water texture button clicked before a picture was chosen; nothing sent";
        return;
    }
    // A click sends the picture already chosen on the button again, so its texture can be
    // reapplied.
    Q_EMIT MessageHandler::getInstance()->outdoorWaterTextureChanged(name);
}

void OutdoorWaterSettingsWidget::showWaterState(bool bHasWater)
{
    // With water, the default button is off and the delete button and parameter panel are on;
    // without water, it is the reverse.
    m_Form->pDefaultWaterBtn->setEnabled(!bHasWater);
    m_Form->pDeleteWaterBtn->setEnabled(bHasWater);
    m_Form->widget->setEnabled(bHasWater);
}

void OutdoorWaterSettingsWidget::announceHeight()
{
    // The slider supplies the integer part and the spin box the fraction, combined as
    // composeHeight describes.
    const float height = composeHeight(m_Form->pHeightSlider->value(), m_Form->pHeightFloatSpinBox->value());
    m_Form->pInfoLabel->setText(tr("Water Current Height: %1").arg(static_cast<double>(height)));
    Q_EMIT MessageHandler::getInstance()->outdoorWaterHeightValueChanged(height);
}

} // namespace ns_zarn
