// The terrain paint page: relays brush choices, keeps the brush and the spare pictures in the project settings.
#include "outdoormaterialeditwidget.h"

#include "messagehandler/messagehandler.h"
#include "openprojectsettings.h"
#include "outdoorbrushtexts.h"
#include "outdoorpictures.h"
#include "toolpanelslog.h"
#include "ui_outdoormaterialeditwidget.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"

#include <QButtonGroup>
#include <QFileInfo>

namespace ns_zarn {

namespace {
// Brush size and speed are read by readMaterialBrush and written by the two slider handlers.
const QString KEY_PAINT_SIZE = QStringLiteral("Project/Outdoor/Terrain/Material/Brush/Size");
const QString KEY_PAINT_SPEED = QStringLiteral("Project/Outdoor/Terrain/Material/Brush/Speed");
// Prefix of the spare picture keys. For example, spareKey(3) gives
// "Project/UiSetting/Outdoor_Terrain/Material/MATERIAL_PHOTO_3".
const QString SPARE_GROUP = QStringLiteral("Project/UiSetting/Outdoor_Terrain/Material/");
// Fallback for both size and speed when the project has no value stored.
constexpr unsigned int DEFAULT_BRUSH = 100;
// SPARE_COUNT bounds the loops over spare ids 0 to 11, and SLOT_COUNT the loop over slot ids 0 to
// 4 and the length of DEFAULT_SPARE_OF_SLOT.
constexpr int SPARE_COUNT = 12;
constexpr int SLOT_COUNT = 5;
// The spares a new terrain starts with, slot by slot.
constexpr int DEFAULT_SPARE_OF_SLOT[SLOT_COUNT] = {1, 7, 3, 4, 10};

QString spareKey(int nSpare)
{
    return SPARE_GROUP + QStringLiteral("MATERIAL_PHOTO_%1").arg(nSpare);
}

} // namespace

// Spare and slot buttons get group ids equal to their list position, so every spare n and every
// slot k is reached through button(n) or button(k). The spare box starts disabled and is only
// enabled once a slot is pressed.
OutdoorMaterialEditWidget::OutdoorMaterialEditWidget(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::OutdoorMaterialEditWidget>())
{
    m_Form->setupUi(this);
    // Ids 0 and 1 are the add and remove values that materialActionButtonSelected tests and
    // forwards.
    m_pActionGroup = new QButtonGroup(this);
    m_pActionGroup->addButton(m_Form->pAddBtn, 0);
    m_pActionGroup->addButton(m_Form->pRemoveBtn, 1);
    m_pActionGroup->setExclusive(true);

    const QList<MaterialEditToolButton*> spares = {
        m_Form->pMaterialBtn1, m_Form->pMaterialBtn2,  m_Form->pMaterialBtn3,  m_Form->pMaterialBtn4,
        m_Form->pMaterialBtn5, m_Form->pMaterialBtn6,  m_Form->pMaterialBtn7,  m_Form->pMaterialBtn8,
        m_Form->pMaterialBtn9, m_Form->pMaterialBtn10, m_Form->pMaterialBtn11, m_Form->pMaterialBtn12};
    m_pSpareGroup = new QButtonGroup(this);
    // Id n must match the n used in spareKey and in the default file name "outdoorterrain_n.png".
    for (int id = 0; id < spares.size(); ++id) {
        m_pSpareGroup->addButton(spares[id], id);
        spares[id]->setMaterialType(MaterialEditToolButton::OutdoorTerrian);
    }
    const QList<QAbstractButton*> slotButtons = {m_Form->pSelectedMatBtn0, m_Form->pSelectedMatBtn1,
                                                 m_Form->pSelectedMatBtn2, m_Form->pSelectedMatBtn3,
                                                 m_Form->pSelectedMatBtn4};
    // Slot id k equals terrain layer row k, which slotOfRow relies on. The group is exclusive, so
    // at most one slot is checked, and setCurrentBrushTexture writes into that one.
    m_pSlotGroup = new QButtonGroup(this);
    for (int id = 0; id < slotButtons.size(); ++id)
        m_pSlotGroup->addButton(slotButtons[id], id);

    m_Form->pSpareMatGroupBox->setEnabled(false);
    m_bLoading = false;
    connectMessage();
    // Cached once, then used by spareStoredPath for the default pictures and by layerPicture as
    // the first place to look.
    m_ModelFolder = modelFolder();
}

OutdoorMaterialEditWidget::~OutdoorMaterialEditWidget() = default;

void OutdoorMaterialEditWidget::connectMessage()
{
    // idPressed fires on mouse down, even on an already checked button. Pressing the same spare
    // again therefore sends the choice again.
    const auto pressed = &QButtonGroup::idPressed;
    connect(m_pActionGroup, pressed, this, &OutdoorMaterialEditWidget::materialActionButtonSelected);
    connect(m_pSpareGroup, pressed, this, &OutdoorMaterialEditWidget::setCurrentBrushTexture);
    connect(m_pSlotGroup, pressed, this, &OutdoorMaterialEditWidget::selectedMaterialButtonGroupClicked);
    connect(m_Form->pPen, &OutdoorPenShapeStyleWidget::penShapeSelected, this,
            &OutdoorMaterialEditWidget::brushShapeChanged);
    connect(m_Form->pPen, &OutdoorPenShapeStyleWidget::penStyleSelected, this,
            &OutdoorMaterialEditWidget::brushStyleChanged);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::outdoorLoadedMaterialTexture, this,
            &OutdoorMaterialEditWidget::setMaterialTerrainDefaultShow);
    connect(bus, &MessageHandler::outdoorLoadedMaterialTextureList, this,
            &OutdoorMaterialEditWidget::setMaterialListItem);
    connect(bus, &MessageHandler::outdoorUpdateMaterialTextureList, this,
            &OutdoorMaterialEditWidget::updateMaterialListItem);
    connect(bus, &MessageHandler::openProjectComplete, this, &OutdoorMaterialEditWidget::readMaterialBrush);
    connect(bus, &MessageHandler::createNewProjectComplete, this, &OutdoorMaterialEditWidget::readMaterialBrush);
}

void OutdoorMaterialEditWidget::clearInfoLabel()
{
    m_Form->pInfoLabel->clear();
}

// The loading flag keeps the slider handlers from announcing and re-storing the values just read.
// A stored value is read as unsigned and then cast to the slider's int.
void OutdoorMaterialEditWidget::readMaterialBrush()
{
    m_bLoading = true;
    m_Form->pSizeSlider->setValue(static_cast<int>(readProjectSetting(KEY_PAINT_SIZE, DEFAULT_BRUSH).toUInt()));
    m_Form->pSpeedSlider->setValue(static_cast<int>(readProjectSetting(KEY_PAINT_SPEED, DEFAULT_BRUSH).toUInt()));
    m_bLoading = false;
}

// Refreshes the twelve spare icons and re-enables every spare. A loaded terrain then gets empty
// slots that its layers fill one by one. A new terrain gets the default spares.
void OutdoorMaterialEditWidget::setMaterialTerrainDefaultShow(bool bLoadTerrain)
{
    setProjectSettingTerrainMaterialInfo();
    for (QAbstractButton* spare : m_pSpareGroup->buttons())
        spare->setEnabled(true);
    if (bLoadTerrain) {
        // The layers of the loaded terrain follow one by one; a slot without a layer shows nothing.
        clearSlots();
        return;
    }
    // For example, slot 2 takes spare 3: its stored path (by default "<model
    // folder>outdoorterrain_3.png") becomes the icon, "outdoorterrain_3.png" becomes the tooltip,
    // and spare 3 is disabled.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const int spare = DEFAULT_SPARE_OF_SLOT[slot];
        const QString path = spareStoredPath(spare);
        QAbstractButton* slotButton = m_pSlotGroup->button(slot);
        ShownPicture::showAsIcon(slotButton, ProgramFolder::filePath(path));
        slotButton->setToolTip(fileNameOf(path));
        m_pSpareGroup->button(spare)->setEnabled(false);
    }
}

// A row beyond slot 4 is dropped. When no picture is found, the slot keeps its old icon and
// tooltip, but the spare of that name is still disabled. The spare box is disabled again, so a
// slot has to be pressed before spares are accepted.
void OutdoorMaterialEditWidget::setMaterialListItem(const QString& sItem, int nRow)
{
    QAbstractButton* slotButton = slotOfRow(nRow);
    if (slotButton == nullptr)
        return;
    const QString picture = layerPicture(sItem);
    if (!picture.isEmpty()) {
        ShownPicture::showAsIcon(slotButton, picture);
        slotButton->setToolTip(sItem);
    }
    m_Form->pSpareMatGroupBox->setEnabled(false);
    if (QAbstractButton* spare = spareNamed(sItem))
        spare->setEnabled(false);
}

// Swaps the layer in a slot. The spare named by the old tooltip is re-enabled, then the spare
// named sItem is disabled. The icon and tooltip change only when a picture for sItem is found.
void OutdoorMaterialEditWidget::updateMaterialListItem(const QString& sItem, int nRow)
{
    QAbstractButton* slotButton = slotOfRow(nRow);
    if (slotButton == nullptr)
        return;
    // A repeat of the same name for row 0 changes nothing and writes no info line.
    if (nRow == 0 && slotButton->toolTip() == sItem)
        return;
    m_Form->pInfoLabel->setText(tr("Update Terrain: %1").arg(sItem));
    if (QAbstractButton* spare = spareNamed(slotButton->toolTip()))
        spare->setEnabled(true);
    const QString picture = layerPicture(sItem);
    if (!picture.isEmpty()) {
        ShownPicture::showAsIcon(slotButton, picture);
        slotButton->setToolTip(sItem);
    }
    if (QAbstractButton* spare = spareNamed(sItem))
        spare->setEnabled(false);
}

// Reads all twelve stored paths, so a spare whose key was changed shows its new picture.
void OutdoorMaterialEditWidget::setProjectSettingTerrainMaterialInfo()
{
    for (int spare = 0; spare < SPARE_COUNT; ++spare)
        ShownPicture::showAsIcon(m_pSpareGroup->button(spare), ProgramFolder::filePath(spareStoredPath(spare)));
}

// Only ids 0 and 1 re-enable the pen and write the info line, but every id received is forwarded
// to the bus.
void OutdoorMaterialEditWidget::materialActionButtonSelected(int nButton)
{
    if (nButton == 0 || nButton == 1) {
        m_Form->pPen->setPenShapeDisabled(false);
        m_Form->pPen->setPenStyleDisabled(false);
        m_Form->pPenBasicGroupBox->setEnabled(true);
        m_Form->pInfoLabel->setText(nButton == 0 ? tr("Material Current Action: Add.")
                                                 : tr("Material Current Action: Remove."));
    }
    Q_EMIT MessageHandler::getInstance()->outdoorMaterialActionTypeSelected(nButton);
}

// Needs a checked slot; without one the press is ignored. The slot's old texture frees its spare,
// and the pressed spare is disabled. The bus gets the old and new names, where the old name is the
// empty tooltip of a slot that held nothing.
void OutdoorMaterialEditWidget::setCurrentBrushTexture(int nBtnID)
{
    QAbstractButton* slotButton = m_pSlotGroup->checkedButton();
    if (slotButton == nullptr)
        return;
    const QString oldName = slotButton->toolTip();
    if (QAbstractButton* previous = spareNamed(oldName))
        previous->setEnabled(true);
    // Every button of the spare group was added in the constructor as a MaterialEditToolButton.
    auto* spare = static_cast<MaterialEditToolButton*>(m_pSpareGroup->button(nBtnID));
    spare->setEnabled(false);

    // A picture chosen on the spare itself wins over the stored one, and is stored.
    QString path = spare->materialImagePath();
    if (!path.isEmpty())
        storeProjectSetting(spareKey(nBtnID), path);
    else
        path = spareStoredPath(nBtnID);
    // For example, ".../Model/outdoorterrain_7.png" gives "outdoorterrain_7.png", which becomes
    // the slot's tooltip and the name sent.
    const QString newName = fileNameOf(path);

    ShownPicture::showAsIcon(slotButton, ProgramFolder::filePath(path));
    slotButton->setToolTip(newName);
    m_Form->pInfoLabel->setText(tr("Material Current Selected: %1.").arg(newName));
    Q_EMIT MessageHandler::getInstance()->outdoorMaterialChoiceChanged(oldName, newName);
}

// Pressing a slot opens the spares for it and announces the texture it holds; an empty slot
// announces an empty name.
void OutdoorMaterialEditWidget::selectedMaterialButtonGroupClicked(int index)
{
    m_Form->pSpareMatGroupBox->setEnabled(true);
    const QString name = m_pSlotGroup->button(index)->toolTip();
    m_Form->pInfoLabel->setText(tr("Material Current Brush: %1").arg(name));
    Q_EMIT MessageHandler::getInstance()->currentMaterialTextureSelected(name);
}

// The info line changes only when brushStyleInfo has text for the style, but the style is always
// relayed.
void OutdoorMaterialEditWidget::brushStyleChanged(int nStyle)
{
    const QString info = brushStyleInfo(nStyle);
    if (!info.isEmpty())
        m_Form->pInfoLabel->setText(info);
    Q_EMIT MessageHandler::getInstance()->outdoorMaterialPenStyleValueChanged(nStyle);
}

void OutdoorMaterialEditWidget::brushShapeChanged(int nShape)
{
    const QString info = brushShapeInfo(nShape);
    if (!info.isEmpty())
        m_Form->pInfoLabel->setText(info);
    Q_EMIT MessageHandler::getInstance()->outdoorMaterialPenShapeValueChanged(nShape);
}

// Order is info line, bus, then project settings; all three are skipped while the loading flag is
// up.
void OutdoorMaterialEditWidget::on_pSizeSlider_valueChanged(int value)
{
    if (m_bLoading)
        return;
    m_Form->pInfoLabel->setText(tr("Material Brush Size: %1").arg(value));
    Q_EMIT MessageHandler::getInstance()->outdoorMaterialPenSizeValueChanged(value);
    storeProjectSetting(KEY_PAINT_SIZE, value);
}

void OutdoorMaterialEditWidget::on_pSpeedSlider_valueChanged(int value)
{
    if (m_bLoading)
        return;
    m_Form->pInfoLabel->setText(tr("Material Brush Speed: %1").arg(value));
    Q_EMIT MessageHandler::getInstance()->outdoorMaterialPenSpeedValueChanged(value);
    storeProjectSetting(KEY_PAINT_SPEED, value);
}

// Default path, for example for spare 4: "<model folder>outdoorterrain_4.png". A stored path
// replaces it.
QString OutdoorMaterialEditWidget::spareStoredPath(int nSpare) const
{
    const QString fallback = m_ModelFolder + QStringLiteral("outdoorterrain_%1.png").arg(nSpare);
    return readProjectSetting(spareKey(nSpare), fallback).toString();
}

QString OutdoorMaterialEditWidget::spareTextureName(int nSpare) const
{
    return fileNameOf(spareStoredPath(nSpare));
}

// Linear search that reads the project setting of each spare in turn and returns the
// lowest-numbered match.
QAbstractButton* OutdoorMaterialEditWidget::spareNamed(const QString& sName) const
{
    for (int spare = 0; spare < SPARE_COUNT; ++spare)
        if (spareTextureName(spare) == sName)
            return m_pSpareGroup->button(spare);
    return nullptr;
}

// Only rows 0 to 4 have a slot; any other row logs a warning in lcToolPanels and returns null.
QAbstractButton* OutdoorMaterialEditWidget::slotOfRow(int nRow) const
{
    QAbstractButton* slotButton = m_pSlotGroup->button(nRow);
    if (slotButton == nullptr)
        qCWarning(lcToolPanels) << "terrain layer" << nRow << "has no slot on the paint page; not shown";
    return slotButton;
}

// For example, "grass.png" is looked for first as "<model folder>grass.png", then as "<program
// folder>/texture/png/grass.png". If neither exists, the result is empty.
QString OutdoorMaterialEditWidget::layerPicture(const QString& sItem) const
{
    const QString shipped = m_ModelFolder + sItem;
    if (QFileInfo::exists(shipped))
        return shipped;
    const QString library = libraryTexturePath(sItem);
    return QFileInfo::exists(library) ? library : QString();
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while every
// slot is unchecked and emptied, then restored.
void OutdoorMaterialEditWidget::clearSlots()
{
    m_pSlotGroup->setExclusive(false);
    for (QAbstractButton* slotButton : m_pSlotGroup->buttons()) {
        slotButton->setChecked(false);
        ShownPicture::showAsIcon(slotButton, QString());
        slotButton->setToolTip(QString());
    }
    m_pSlotGroup->setExclusive(true);
}

} // namespace ns_zarn
