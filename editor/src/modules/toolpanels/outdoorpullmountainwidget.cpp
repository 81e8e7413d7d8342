// The terrain sculpt page: relays the action, switches the parameter rows, keeps the brush in the project settings.
#include "outdoorpullmountainwidget.h"

#include "messagehandler/messagehandler.h"
#include "openprojectsettings.h"
#include "outdoorbrushtexts.h"
#include "ui_outdoorpullmountainwidget.h"
#include "utilsmodule/fieldinedit.h"

#include <QButtonGroup>
#include <QIntValidator>

namespace ns_zarn {

namespace {
// Read by loadUIConfig, written by the size and speed slider handlers.
const QString KEY_MOUNTAIN_SIZE = QStringLiteral("Project/Outdoor/Moutain/Brush/Size");
const QString KEY_MOUNTAIN_SPEED = QStringLiteral("Project/Outdoor/Moutain/Brush/Speed");
// Speed is read as a double and truncated to the slider's int.
constexpr int DEFAULT_SIZE = 10;
constexpr double DEFAULT_SPEED = 10.0;
// The dig depth field accepts whole numbers from -50 to 50.
constexpr int DIG_DEPTH_LIMIT = 50;

// The values are the ids sent to the bus. Id 4 has no button, and the dig button is hidden in the
// constructor.
enum SculptAction { RISE = 0, REDUCE = 1, SMOOTH = 2, ALIGN = 3, DIG = 5, WAVE = 6 };
} // namespace

// Starts on rise: the align and dig rows are hidden, the speed row is visible and the dig button
// is hidden. This is the layout mountainDigOperateProperty gives for rise. applyDigDepth is handed
// to takeOnReturnOrLeave for the depth field.
OutdoorPullMountainWidget::OutdoorPullMountainWidget(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::OutdoorPullMountainWidget>())
{
    m_Form->setupUi(this);
    const QList<QAbstractButton*> actions = {m_Form->pRiseBtn,  m_Form->pReduceBtn, m_Form->pSmoothBtn,
                                             m_Form->pUniteBtn, m_Form->pDigBtn,    m_Form->pWaveBtn};
    const int ids[] = {RISE, REDUCE, SMOOTH, ALIGN, DIG, WAVE};
    m_pActionGroup = new QButtonGroup(this);
    for (int i = 0; i < actions.size(); ++i) {
        actions[i]->setCheckable(true);
        m_pActionGroup->addButton(actions[i], ids[i]);
    }
    m_Form->pRiseBtn->setChecked(true);
    m_bLoading = false;
    setAlignHeightParamDisabled(true);
    setDigHeightParamDisabled(true);
    m_Form->pDigBtn->hide();
    m_Form->pDigDepthLineEidt->setValidator(new QIntValidator(-DIG_DEPTH_LIMIT, DIG_DEPTH_LIMIT, this));
    takeOnReturnOrLeave(*m_Form->pDigDepthLineEidt, [this] { applyDigDepth(); });
    connectMessage();
}

OutdoorPullMountainWidget::~OutdoorPullMountainWidget() = default;

void OutdoorPullMountainWidget::connectMessage()
{
    MessageHandler* bus = MessageHandler::getInstance();
    const auto pressed = &QButtonGroup::idPressed;
    // The world editor hears of the action before the page rearranges its rows.
    connect(m_pActionGroup, pressed, bus, &MessageHandler::outdoorMountainActionTypeSelected);
    connect(m_pActionGroup, pressed, this, &OutdoorPullMountainWidget::mountainDigOperateProperty);
    connect(m_Form->pPen, &OutdoorPenShapeStyleWidget::penShapeSelected, this,
            &OutdoorPullMountainWidget::brushShapeChanged);
    connect(m_Form->pPen, &OutdoorPenShapeStyleWidget::penStyleSelected, this,
            &OutdoorPullMountainWidget::brushStyleChanged);
    connect(bus, &MessageHandler::openProjectComplete, this, &OutdoorPullMountainWidget::loadUIConfig);
    connect(bus, &MessageHandler::createNewProjectComplete, this, &OutdoorPullMountainWidget::loadUIConfig);
}

void OutdoorPullMountainWidget::clearInfoLabel()
{
    m_Form->pInfoLabel->clear();
}

// Speed is set before size, both under the loading flag, so neither handler announces or stores
// the loaded values.
void OutdoorPullMountainWidget::loadUIConfig()
{
    m_bLoading = true;
    m_Form->pSpeedSlider->setValue(static_cast<int>(readProjectSetting(KEY_MOUNTAIN_SPEED, DEFAULT_SPEED).toDouble()));
    m_Form->pSizeSlider->setValue(readProjectSetting(KEY_MOUNTAIN_SIZE, DEFAULT_SIZE).toInt());
    m_bLoading = false;
}

// Hides the align row rather than greying it out; setDigHeightParamDisabled and
// setSpeedParamDisabled do the same for their rows.
void OutdoorPullMountainWidget::setAlignHeightParamDisabled(bool bDisabled)
{
    m_Form->pAlignHeightLabel->setHidden(bDisabled);
    m_Form->pAlignHeightSlider->setHidden(bDisabled);
    m_Form->pAlignHeightSpinBox->setHidden(bDisabled);
}

void OutdoorPullMountainWidget::setDigHeightParamDisabled(bool bDisabled)
{
    m_Form->pDigDepthLabel->setHidden(bDisabled);
    m_Form->pDigDepthLineEidt->setHidden(bDisabled);
}

void OutdoorPullMountainWidget::setSpeedParamDisabled(bool bDisabled)
{
    m_Form->pSpeedLabel->setHidden(bDisabled);
    m_Form->pSpeedSlider->setHidden(bDisabled);
    m_Form->pSpeedSpinBox->setHidden(bDisabled);
}

// Float values are truncated for the sliders; for example, speed 12.7 shows as 12. The dig depth
// is written as text with up to six significant digits, so 3.5 shows as "3.5".
void OutdoorPullMountainWidget::setLoadedMountainBrush(int nSize, float fSpeed, float fAlignHeight, float fDigDepth)
{
    m_bLoading = true;
    m_Form->pSizeSlider->setValue(nSize);
    m_Form->pSpeedSlider->setValue(static_cast<int>(fSpeed));
    m_Form->pAlignHeightSlider->setValue(static_cast<int>(fAlignHeight));
    m_Form->pDigDepthLineEidt->setText(QString::number(fDigDepth, 'g', 6));
    m_bLoading = false;
}

// Rearranges the rows for an action. For example, align (3) shows the align row and hides speed,
// while the others hide align and show speed. The dig row is hidden in every listed case. Wave
// leaves the pen style box as it was.
void OutdoorPullMountainWidget::mountainDigOperateProperty(int nOperate)
{
    QString info;
    switch (nOperate) {
    case RISE:
        info = tr("Select Pull Mountain Operate: Rise");
        break;
    case REDUCE:
        info = tr("Select Pull Mountain Operate: Reduce");
        break;
    case SMOOTH:
        info = tr("Select Pull Mountain Operate: Smooth");
        break;
    case ALIGN:
        info = tr("Select Pull Mountain Operate: Align");
        break;
    case WAVE:
        info = tr("Select Pull Mountain Operate: Wave");
        break;
    default:
        // Dig and the unused 4 leave the rows as they are.
        return;
    }
    setAlignHeightParamDisabled(nOperate != ALIGN);
    setDigHeightParamDisabled(true);
    setSpeedParamDisabled(nOperate == ALIGN);
    if (nOperate != WAVE)
        m_Form->pPen->setPenStyleDisabled(false);
    m_Form->pInfoLabel->setText(info);
}

// Sends the field's text as a float; text that does not parse sends 0.
void OutdoorPullMountainWidget::applyDigDepth()
{
    const QString text = m_Form->pDigDepthLineEidt->text();
    m_Form->pInfoLabel->setText(tr("Set Dig Depth :%1").arg(text));
    Q_EMIT MessageHandler::getInstance()->outdoorMountainActionDigDepthValueChanged(text.toFloat());
}

// Sets the slider to the typed value before sending it. Because the valueChanged handler also
// sends, a typed height reaches the bus on each change and again when editing ends.
void OutdoorPullMountainWidget::on_pAlignHeightSpinBox_editingFinished()
{
    if (m_bLoading)
        return;
    const QString text = m_Form->pAlignHeightSpinBox->text();
    m_Form->pInfoLabel->setText(tr("Set Align Height :%1").arg(text));
    const int height = text.toInt();
    m_Form->pAlignHeightSlider->setValue(height);
    Q_EMIT MessageHandler::getInstance()->outdoorMountainActionAlignHeightValueChanged(height);
}

// The label uses value() while the bus gets arg1; both are the new value of the spin box.
void OutdoorPullMountainWidget::on_pAlignHeightSpinBox_valueChanged(int arg1)
{
    if (m_bLoading)
        return;
    m_Form->pInfoLabel->setText(tr("Set Align Height :%1").arg(m_Form->pAlignHeightSpinBox->value()));
    Q_EMIT MessageHandler::getInstance()->outdoorMountainActionAlignHeightValueChanged(arg1);
}

// Same order as the size handler: info line, bus, then project settings, all skipped while
// loading.
void OutdoorPullMountainWidget::on_pSpeedSlider_valueChanged(int value)
{
    if (m_bLoading)
        return;
    m_Form->pInfoLabel->setText(tr("Brush Speed: %1").arg(value));
    Q_EMIT MessageHandler::getInstance()->outdoorMountainActionSpeedValueChanged(value);
    storeProjectSetting(KEY_MOUNTAIN_SPEED, value);
}

void OutdoorPullMountainWidget::on_pSizeSlider_valueChanged(int value)
{
    if (m_bLoading)
        return;
    m_Form->pInfoLabel->setText(tr("Brush Size: %1").arg(value));
    Q_EMIT MessageHandler::getInstance()->outdoorMountainActionSizeValueChanged(value);
    storeProjectSetting(KEY_MOUNTAIN_SIZE, value);
}

// The info line changes only when brushStyleInfo has text, but the style is always sent.
void OutdoorPullMountainWidget::brushStyleChanged(int nStyle)
{
    const QString info = brushStyleInfo(nStyle);
    if (!info.isEmpty())
        m_Form->pInfoLabel->setText(info);
    Q_EMIT MessageHandler::getInstance()->outdoorMountainActionStyleValueChanged(nStyle);
}

void OutdoorPullMountainWidget::brushShapeChanged(int nShape)
{
    const QString info = brushShapeInfo(nShape);
    if (!info.isEmpty())
        m_Form->pInfoLabel->setText(info);
    Q_EMIT MessageHandler::getInstance()->outdoorMountainActionShapeValueChanged(nShape);
}

} // namespace ns_zarn
