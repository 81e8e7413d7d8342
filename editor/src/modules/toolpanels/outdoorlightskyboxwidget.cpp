// The sky and light page of the outdoor tools: sky box choice, rotation, custom sky boxes and environment light.
#include "outdoorlightskyboxwidget.h"

#include "messagehandler/messagehandler.h"
#include "openprojectsettings.h"
#include "projectmanager/settingsarray.h"
#include "skyboxsettingsdialog.h"
#include "toolpanelslog.h"
#include "ui_outdoorlightskyboxwidget.h"
#include "utilsmodule/lumoraresources.h"
#include "utilsmodule/userdialogs.h"

#include <QColor>
#include <QStandardItemModel>
#include <QVariant>

#include <array>
#include <cmath>
#include <string>

namespace ns_zarn {

namespace {
// The untranslated name of the "no sky box" row in both lists; sending it to the world editor
// turns a sky off, and comparisons against it decide whether a sky is on.
const QString NONE = QStringLiteral("NONE");
const QString ANTI_CLOCKWISE = QStringLiteral("AntiClockWise");
// Custom entries of each list live in the settings array SETTINGS_ROOT/<list object name>, one
// element per custom row in list order after the presets; KEY_PENDING is written only for outer
// entries.
const QString SETTINGS_ROOT = QStringLiteral("Project/Outdoor/SkyBox/Material");
const QString KEY_NAME = QStringLiteral("skyboxName");
const QString KEY_FACES = QStringLiteral("skyboxMatrial");
const QString KEY_PENDING = QStringLiteral("createStatus");
const QString KEY_FOLDER = QStringLiteral("materialPath");
// Folder assumed for a stored entry that has no KEY_FOLDER value.
const QString DEFAULT_FOLDER = QStringLiteral("texture/png");
constexpr int FACE_COUNT = 6;
// Custom entries follow the presets: four outer, one inner.
constexpr int FIRST_OUTER_CUSTOM = 4;
// The inner list has a single preset row, NONE, so its first custom row is 1.
constexpr int FIRST_INNER_CUSTOM = 1;
// Height shown after a project is closed; the NONE branch of the outer list uses 400 instead.
constexpr int DEFAULT_HEIGHT = 500;

// The six faces as the world editor takes them: UTF-8, living for one emission.
std::array<std::string, FACE_COUNT> utf8Faces(const QStringList& faces)
{
    // faces.value(i) yields an empty string for a missing index, so a list shorter than six gives
    // trailing empty faces. Callers pass result.data(), which points into this array and is valid
    // only while the caller's local copy lives.
    std::array<std::string, FACE_COUNT> result;
    for (int i = 0; i < FACE_COUNT; ++i)
        result[i] = faces.value(i).toStdString();
    return result;
}

// A custom entry: shown as its name, which is also the name the world editor knows.
QStandardItem* skyBoxEntry(const QString& name, const QStringList& faces, const QString& folder)
{
    // The display text and the name role hold the same string, which is why checkSkyBoxExist can
    // search by text.
    auto* entry = new QStandardItem(name);
    entry->setData(name, OutdoorLightSkyBoxWidget::SkyBoxNameRole);
    entry->setData(faces, OutdoorLightSkyBoxWidget::SkyBoxFacesRole);
    entry->setData(folder, OutdoorLightSkyBoxWidget::SkyBoxFolderRole);
    return entry;
}

// The speed a direction list and a speed slider stand for: slider × sign / 100.
float speedOf(const QComboBox& direction, int directionIndex, int sliderValue)
{
    // The direction is read from DirectionRole, not from the display text, so translations do not
    // change the sign. Example: slider 30 with AntiClockWise gives -0.3, with ClockWise 0.3.
    const bool antiClockwise =
        direction.itemData(directionIndex, OutdoorLightSkyBoxWidget::DirectionRole).toString() == ANTI_CLOCKWISE;
    return float(sliderValue / (antiClockwise ? -100.0 : 100.0));
}

// A stored speed shown in a direction list and a speed slider. Rounded, not cut:
// a speed sent from slider value 3 is stored as -0.0299999, which must show 3 again.
void showSpeed(float speed, QComboBox& direction, QSlider& slider)
{
    // Row 0 is AntiClockWise and row 1 ClockWise (constructor order), so a negative speed picks 0
    // and zero or positive picks 1. Example: -0.0299999 → fabs × 100 = 2.99999 → lround 3.
    direction.setCurrentIndex(speed < 0.0f ? 0 : 1);
    slider.setValue(int(std::lround(std::fabs(double(speed)) * 100.0)));
}
} // namespace

OutdoorLightSkyBoxWidget::OutdoorLightSkyBoxWidget(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::OutdoorLightSkyBoxWidget>())
{
    initLumoraResources();
    m_Form->setupUi(this);
    // Display texts translated, the names the world editor knows as they stand.
    const QPair<QString, QString> presets[] = {{NONE, tr("NONE")},
                                               {QStringLiteral("Sky_day"), tr("Sky_day")},
                                               {QStringLiteral("Sky_dusk"), tr("Sky_dusk")},
                                               {QStringLiteral("Sky_night"), tr("Sky_night")}};
    // Relabels rows 0 to 3 of the outer list with translated text while SkyBoxNameRole keeps the
    // untranslated name; presets are marked not pending because they are never handed over as
    // custom sky boxes.
    for (int i = 0; i < 4; ++i) {
        m_Form->pOuterSkyBoxComboBox->setItemText(i, presets[i].second);
        m_Form->pOuterSkyBoxComboBox->setItemData(i, false, SkyBoxPendingRole);
        m_Form->pOuterSkyBoxComboBox->setItemData(i, presets[i].first, SkyBoxNameRole);
    }
    m_Form->pInnerSkyBoxComboBox->setItemText(0, tr("NONE"));
    m_Form->pInnerSkyBoxComboBox->setItemData(0, NONE, SkyBoxNameRole);
    const QPair<QString, QString> directions[] = {{ANTI_CLOCKWISE, tr("AntiClockWise")},
                                                  {QStringLiteral("ClockWise"), tr("ClockWise")}};
    // Both direction lists get the same two rows in the same order, which showSpeed depends on.
    for (QComboBox* direction : {m_Form->pOuterSkyBoxDirComboBox, m_Form->pInnerSkyBoxDirComboBox}) {
        for (int i = 0; i < 2; ++i) {
            direction->setItemText(i, directions[i].second);
            direction->setItemData(i, directions[i].first, DirectionRole);
        }
    }
    m_Form->pLensFlareGrpBox->hide();
    // The names are part of the settings prefixes; the slots connected by the form's
    // old names stay connected.
    m_Form->pOuterSkyBoxComboBox->setObjectName(QStringLiteral("OuterSkyBoxComboBox"));
    m_Form->pInnerSkyBoxComboBox->setObjectName(QStringLiteral("InnerSkyBoxComboBox"));
    connectMessage();
}

OutdoorLightSkyBoxWidget::~OutdoorLightSkyBoxWidget() = default;

void OutdoorLightSkyBoxWidget::connectMessage()
{
    // All three sliders feed one slot, which reads all three values, so any one change sends the
    // full colour.
    for (QSlider* slider :
         {m_Form->pEnvirLightRedSlider, m_Form->pEnvirLightBlueSlider, m_Form->pEnvirLightGreenSlider})
        connect(slider, &QSlider::valueChanged, this, &OutdoorLightSkyBoxWidget::environmentLightColorValueChanged);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::outdoorLoadSkyBoxComplete, this, &OutdoorLightSkyBoxWidget::setSkyBoxUiValue);
    connect(bus, &MessageHandler::outdoorLoadedEnvironmentLight, this,
            &OutdoorLightSkyBoxWidget::setLoadedEnvironmentLight);
    connect(bus, &MessageHandler::closeProject, this, &OutdoorLightSkyBoxWidget::onCloseProject);
    // The lists are filled when a project opens; setSkyBoxUiValue also triggers a read in case a
    // scene loads first.
    connect(bus, &MessageHandler::openProjectComplete, this, &OutdoorLightSkyBoxWidget::readConfiguration);
}

// Searches only the list the last add button targeted, by exact, case-sensitive display text;
// false while no add button has been pressed yet.
bool OutdoorLightSkyBoxWidget::checkSkyBoxExist(const QString& name)
{
    qCDebug(lcToolPanels) << "check whether the skybox exist or not" << name;
    return m_pTargetList != nullptr && m_pTargetList->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

// Loading a scene and closing a project.

void OutdoorLightSkyBoxWidget::readConfiguration()
{
    // Reading happens once per open project: without this guard every scene load would append the
    // custom rows again. onCloseProject clears the flag so the next project is read afresh.
    if (m_bSettingsRead)
        return;
    // Without a project there is nothing to read; the first reading after it opens
    // fills the lists.
    if (openProjectSettings() == nullptr)
        return;
    // Custom rows are appended after the presets, matching FIRST_OUTER_CUSTOM and
    // FIRST_INNER_CUSTOM.
    readSkyBoxArray(m_Form->pOuterSkyBoxComboBox, true);
    readSkyBoxArray(m_Form->pInnerSkyBoxComboBox, false);
    m_bSettingsRead = true;
}

void OutdoorLightSkyBoxWidget::readSkyBoxArray(QComboBox* comboBox, bool outer)
{
    // Only reached from readConfiguration, after it has checked that project settings exist.
    QSettings& settings = *openProjectSettings();
    const int count = settings.beginReadArray(settingsArray(comboBox));
    QList<QStandardItem*> entries;
    entries.reserve(count);
    for (int k = 0; k < count; ++k) {
        settings.setArrayIndex(k);
        const QString name = settings.value(KEY_NAME).toString();
        const QStringList faces = settings.value(KEY_FACES).toStringList();
        QStandardItem* entry = skyBoxEntry(name, faces, settings.value(KEY_FOLDER, DEFAULT_FOLDER).toString());
        // An outer entry with no stored flag counts as pending, so it is handed to the world
        // editor when first selected; inner entries carry no pending role.
        if (outer)
            entry->setData(settings.value(KEY_PENDING, true).toBool(), SkyBoxPendingRole);
        else
            qCDebug(lcToolPanels) << "the read mat list and text is:" << name << faces;
        entries.append(entry);
    }
    settings.endArray();
    // All rows at once: a list told of each row and each role apart is many times slower.
    static_cast<QStandardItemModel*>(comboBox->model())->invisibleRootItem()->appendRows(entries);
}

void OutdoorLightSkyBoxWidget::setSkyBoxUiValue(const QString& sSkyBoxName, float fSkyHeight, bool bEanbleRotate,
                                                float fOuterRotateRate, float fInnerRotateRate,
                                                const QString& sSecondName)
{
    readConfiguration();
    // Changes made here come from the loaded scene and must not be echoed back to the world
    // editor; the previous flag is restored at the end, so a call from inside another silenced
    // stretch leaves reporting off.
    const bool reporting = m_bReportChanges;
    m_bReportChanges = false;

    int outer =
        m_Form->pOuterSkyBoxComboBox->findData(sSkyBoxName, SkyBoxNameRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown outer name falls back to row 0, NONE, which shows the sky as off.
    if (outer < 0)
        outer = 0;
    // If the row changes, this fires the outer index slot; with reporting off it sends nothing,
    // except that a pending custom entry is still handed over.
    m_Form->pOuterSkyBoxComboBox->setCurrentIndex(outer);
    m_Form->pCurOuterSkyBoxLb->setText(m_Form->pOuterSkyBoxComboBox->itemText(outer));
    const bool skyOn = outer != 0;
    qCDebug(lcToolPanels) << "load scene complete the skybox value are:" << sSkyBoxName << fSkyHeight << bEanbleRotate
                          << fOuterRotateRate << fInnerRotateRate << sSecondName << outer;

    // Truncates: a stored height of 499.9 shows 499.
    const int height = int(fSkyHeight);
    m_Form->pOuterSkyBoxHeightSlider->setValue(height);
    m_Form->pOuterSkyBoxHeightSpinBox->setValue(height);
    // Height, rotation and inner sky controls are usable only while an outer sky is on.
    for (QWidget* control :
         {static_cast<QWidget*>(m_Form->pOuterSkyBoxHeightSlider),
          static_cast<QWidget*>(m_Form->pOuterSkyBoxHeightSpinBox),
          static_cast<QWidget*>(m_Form->pOuterSkyBoxRotationGrpBox), static_cast<QWidget*>(m_Form->pInnerSkyBoxGrpBox)})
        control->setEnabled(skyOn);
    // Moving the speed slider here only updates its number label, since reporting is off.
    showSpeed(fOuterRotateRate, *m_Form->pOuterSkyBoxDirComboBox, *m_Form->pOuterSkyBoxSpeedSlider);
    // The stored flag, either way: a scene without rotation after one with it must
    // not show it on.
    m_Form->pOuterSkyBoxRotationGrpBox->setChecked(bEanbleRotate);

    QComboBox* innerList = m_Form->pInnerSkyBoxComboBox;
    // Empty second name selects NONE. A name not found selects NONE and disables the whole inner
    // group. A found custom row enables inner rotation only when rotation and the outer sky are
    // on; this must follow setCurrentIndex, whose slot sets that group by index alone.
    if (sSecondName.isEmpty()) {
        innerList->setCurrentIndex(0);
        m_Form->pCurInnerSkyBoxLb->setText(innerList->itemText(0));
    } else {
        const int inner = innerList->findData(sSecondName, SkyBoxNameRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        innerList->setCurrentIndex(qMax(inner, 0));
        m_Form->pCurInnerSkyBoxLb->setText(innerList->itemText(qMax(inner, 0)));
        if (inner < 0)
            m_Form->pInnerSkyBoxGrpBox->setEnabled(false);
        else if (inner != 0)
            m_Form->pInnerRotateGrpBox->setEnabled(bEanbleRotate && skyOn);
    }
    showSpeed(fInnerRotateRate, *m_Form->pInnerSkyBoxDirComboBox, *m_Form->pInnerSkyBoxSpeedSlider);

    // Reporting is switched back on only if it was on when this call began.
    if (reporting)
        m_bReportChanges = true;
}

void OutdoorLightSkyBoxWidget::onCloseProject()
{
    qCDebug(lcToolPanels) << "close project reset light sky box" << m_Form->pOuterSkyBoxComboBox->count();
    // Reporting stays off while the lists are reset, so nothing reaches the world editor.
    m_bReportChanges = false;
    QComboBox* outerList = m_Form->pOuterSkyBoxComboBox;
    // NONE is selected before the custom rows go, so removing rows never moves the selection onto
    // another custom entry. Rows are removed from the end down to FIRST_OUTER_CUSTOM: with 6 rows,
    // rows 5 then 4 go and the presets 0 to 3 remain.
    outerList->setCurrentIndex(0);
    for (int i = outerList->count() - 1; i >= FIRST_OUTER_CUSTOM; --i)
        outerList->removeItem(i);
    m_Form->pCurOuterSkyBoxLb->setText(tr("N/A"));
    m_Form->pOuterSkyBoxRotationGrpBox->setChecked(false);
    m_Form->pOuterSkyBoxDirComboBox->setCurrentIndex(0);
    m_Form->pOuterSkyBoxHeightSlider->setValue(DEFAULT_HEIGHT);
    m_Form->pOuterSkyBoxHeightSpinBox->setValue(DEFAULT_HEIGHT);
    m_Form->pInnerSkyBoxGrpBox->setEnabled(false);
    QComboBox* innerList = m_Form->pInnerSkyBoxComboBox;
    innerList->setCurrentIndex(0);
    m_Form->pCurInnerSkyBoxLb->setText(tr("N/A"));
    for (int i = innerList->count() - 1; i >= FIRST_INNER_CUSTOM; --i)
        innerList->removeItem(i);
    for (QWidget* control :
         {static_cast<QWidget*>(m_Form->pOuterSkyBoxRotationGrpBox),
          static_cast<QWidget*>(m_Form->pOuterSkyBoxHeightLb), static_cast<QWidget*>(m_Form->pOuterSkyBoxHeightSlider),
          static_cast<QWidget*>(m_Form->pOuterSkyBoxHeightSpinBox), static_cast<QWidget*>(m_Form->pInnerSkyBoxGrpBox)})
        control->setEnabled(false);
    // The cleared read flag lets readConfiguration fill the lists from the next project's
    // settings.
    m_bReportChanges = true;
    m_bSettingsRead = false;
}

// Choosing sky boxes.

void OutdoorLightSkyBoxWidget::on_pOuterSkyBoxComboBox_currentIndexChanged(int index)
{
    qCDebug(lcToolPanels) << "settings outer skybox";
    QComboBox* outerList = m_Form->pOuterSkyBoxComboBox;
    const QString name = outerList->itemData(index, SkyBoxNameRole).toString();
    bool skyOn = false;
    // Turning the sky off resets the controls through setSkyBoxUiValue with height 400 and no
    // rotation, then, if reporting, tells the world editor NONE with height 0.
    if (name == NONE) {
        m_Form->pCurOuterSkyBoxLb->setText(tr("N/A"));
        setSkyBoxUiValue(NONE, 400.0f, false, 0.0f, 0.0f, NONE);
        if (m_bReportChanges)
            Q_EMIT MessageHandler::getInstance()->outdoorSkyBoxChanged(NONE, 0);
    } else {
        m_Form->pCurOuterSkyBoxLb->setText(name);
        skyOn = true;
        const QStringList faces = outerList->itemData(index, SkyBoxFacesRole).toStringList();
        // A pending custom entry has not reached the world editor yet.
        if (outerList->itemData(index, SkyBoxPendingRole).toBool()) {
            // Handed over whatever the change-reporting flag: the world editor cannot
            // show it before it has its faces.
            if (faces.size() < FACE_COUNT) {
                // Nothing is sent and the entry stays pending, so the next selection tries again.
                reportIncompleteSkyBox(outerList, name, faces.size());
            } else {
                const auto utf8 = utf8Faces(faces);
                // Sends name, faces and the current slider height, then the inner sky, then clears
                // the pending flag in the row and in the stored element so later selections go
                // through outdoorSkyBoxChanged.
                Q_EMIT MessageHandler::getInstance()->outdoorSkyBoxCustomMaterialComplete(
                    name, utf8.data(), float(m_Form->pOuterSkyBoxHeightSlider->value()));
                selectInnerSkyBox();
                outerList->setItemData(index, false, SkyBoxPendingRole);
                storeSkyBoxElement(outerList, index, {{KEY_PENDING, false}});
            }
        } else if (m_bReportChanges) {
            Q_EMIT MessageHandler::getInstance()->outdoorSkyBoxChanged(name, m_Form->pOuterSkyBoxHeightSlider->value());
            selectInnerSkyBox();
        }
    }
    // Runs after the NONE branch's setSkyBoxUiValue, so this decides the final enabled state of
    // these controls.
    for (QWidget* control :
         {static_cast<QWidget*>(m_Form->pOuterSkyBoxRotationGrpBox),
          static_cast<QWidget*>(m_Form->pOuterSkyBoxHeightLb), static_cast<QWidget*>(m_Form->pOuterSkyBoxHeightSlider),
          static_cast<QWidget*>(m_Form->pOuterSkyBoxHeightSpinBox), static_cast<QWidget*>(m_Form->pInnerSkyBoxGrpBox)})
        control->setEnabled(skyOn);
    // Presets cannot be edited; only custom rows enable the edit button.
    m_Form->pEditOuterSkyBoxBtn->setEnabled(index >= FIRST_OUTER_CUSTOM);
}

void OutdoorLightSkyBoxWidget::on_pInnerSkyBoxComboBox_currentIndexChanged(int index)
{
    // Row 0, NONE, disables inner editing and rotation; every custom row enables them.
    m_Form->pEditInnerSkyBoxBtn->setEnabled(index >= FIRST_INNER_CUSTOM);
    m_Form->pInnerRotateGrpBox->setEnabled(index >= FIRST_INNER_CUSTOM);
    if (m_bReportChanges)
        selectInnerSkyBox();
}

// Shows the message just below the list's bottom-left corner, as a tool tip owned by that list.
void OutdoorLightSkyBoxWidget::reportIncompleteSkyBox(QComboBox* comboBox, const QString& name, int faces)
{
    qCWarning(lcToolPanels) << "the skybox" << name << "has" << faces << "faces and is not shown";
    UserDialogs::current().showToolTip(
        comboBox->mapToGlobal(QPoint(0, comboBox->height())),
        tr("The sky box %1 has %2 of its six pictures: it is not shown. Edit it to choose all six.")
            .arg(name)
            .arg(faces),
        comboBox);
}

// Sends the current inner row. A custom row with six faces is set as the second sky box; one with
// fewer only gets the tool tip. NONE turns the second sky off.
void OutdoorLightSkyBoxWidget::selectInnerSkyBox()
{
    QComboBox* innerList = m_Form->pInnerSkyBoxComboBox;
    const int index = innerList->currentIndex();
    const QString name = innerList->itemData(index, SkyBoxNameRole).toString();
    MessageHandler* bus = MessageHandler::getInstance();
    if (name != NONE) {
        m_Form->pCurInnerSkyBoxLb->setText(name);
        const QStringList faces = innerList->itemData(index, SkyBoxFacesRole).toStringList();
        qCDebug(lcToolPanels) << "the inner skybox material list is" << faces;
        if (faces.size() < FACE_COUNT) {
            reportIncompleteSkyBox(innerList, name, faces.size());
        } else {
            const auto utf8 = utf8Faces(faces);
            Q_EMIT bus->setSecondSkyBox(true, utf8.data(), name);
        }
        m_Form->pInnerRotateGrpBox->setEnabled(true);
        return;
    }
    m_Form->pCurInnerSkyBoxLb->setText(tr("N/A"));
    m_Form->pInnerRotateGrpBox->setEnabled(false);
    m_Form->pInnerRotateRateDisplayLb->clear();
    // If the slider was not already 0 and reporting is on, its slot sends a rotation with inner
    // speed 0 before the second sky is switched off.
    m_Form->pInnerSkyBoxSpeedSlider->setValue(0);
    Q_EMIT bus->setSecondSkyBox(false, nullptr, NONE);
}

void OutdoorLightSkyBoxWidget::on_pOuterSkyBoxHeightSlider_valueChanged(int value)
{
    QComboBox* outerList = m_Form->pOuterSkyBoxComboBox;
    const QString name = outerList->currentData(SkyBoxNameRole).toString();
    // With no outer sky the height is neither sent nor mirrored.
    if (name == NONE)
        return;
    if (m_bReportChanges)
        Q_EMIT MessageHandler::getInstance()->outdoorSkyBoxChanged(name, value);
    // Mirroring only on a difference ends the loop between slider and spin box after one round.
    if (m_Form->pOuterSkyBoxHeightSpinBox->value() != value)
        m_Form->pOuterSkyBoxHeightSpinBox->setValue(value);
}

void OutdoorLightSkyBoxWidget::on_pOuterSkyBoxHeightSpinBox_valueChanged(int value)
{
    // The slider's own slot then reports the height, so the spin box sends nothing itself.
    if (m_Form->pOuterSkyBoxHeightSlider->value() != value)
        m_Form->pOuterSkyBoxHeightSlider->setValue(value);
}

// Rotation.

float OutdoorLightSkyBoxWidget::outerSpeedFromControls() const
{
    const QComboBox& direction = *m_Form->pOuterSkyBoxDirComboBox;
    return speedOf(direction, direction.currentIndex(), m_Form->pOuterSkyBoxSpeedSlider->value());
}

float OutdoorLightSkyBoxWidget::innerSpeedFromControls() const
{
    const QComboBox& direction = *m_Form->pInnerSkyBoxDirComboBox;
    return speedOf(direction, direction.currentIndex(), m_Form->pInnerSkyBoxSpeedSlider->value());
}

// The inner speed goes with the outer one while an inner sky box is shown (the inner
// group boxes are not checkable, so their check state says nothing).
bool OutdoorLightSkyBoxWidget::innerSkyBoxCurrent() const
{
    // Row 0 is NONE; any higher row is a custom inner sky box.
    return m_Form->pInnerSkyBoxComboBox->currentIndex() >= FIRST_INNER_CUSTOM;
}

void OutdoorLightSkyBoxWidget::emitRotation(bool rotate, float outerSpeed, float innerSpeed)
{
    Q_EMIT MessageHandler::getInstance()->outdoorSkyBoxRotated(rotate, outerSpeed, innerSpeed);
}

// QGroupBox::clicked comes only from the user, not from setChecked, so loads and resets do not
// land here. Unchecking sends outer speed 0 while the inner speed is still sent. Example: checked,
// clockwise 20, inner anticlockwise 50 → (true, 0.2, -0.5).
void OutdoorLightSkyBoxWidget::on_pOuterSkyBoxRotationGrpBox_clicked(bool checked)
{
    if (!m_bReportChanges)
        return;
    m_Form->pInnerRotateGrpBox->setEnabled(checked);
    emitRotation(checked, checked ? outerSpeedFromControls() : 0.0f,
                 innerSkyBoxCurrent() ? innerSpeedFromControls() : 0.0f);
}

void OutdoorLightSkyBoxWidget::on_pOuterSkyBoxSpeedSlider_valueChanged(int value)
{
    // The number label follows the slider even while reporting is off.
    m_Form->pOuterRotateRateDisplayLb->setText(QString::number(value));
    if (!m_bReportChanges)
        return;
    const QComboBox& direction = *m_Form->pOuterSkyBoxDirComboBox;
    const float outerSpeed = speedOf(direction, direction.currentIndex(), value);
    const float innerSpeed = innerSkyBoxCurrent() ? innerSpeedFromControls() : 0.0f;
    qCDebug(lcToolPanels) << "the outter skybox rotate rate changed::inner rate is:" << innerSpeed
                          << "outter rate is:" << outerSpeed;
    // Moving the outer speed reports rotation as on, whatever the group's check state.
    emitRotation(true, outerSpeed, innerSpeed);
}

void OutdoorLightSkyBoxWidget::on_pOuterSkyBoxDirComboBox_currentIndexChanged(int index)
{
    // Index -1 means no row and is ignored.
    if (!m_bReportChanges || index < 0)
        return;
    const float outerSpeed = speedOf(*m_Form->pOuterSkyBoxDirComboBox, index, m_Form->pOuterSkyBoxSpeedSlider->value());
    emitRotation(m_Form->pOuterSkyBoxRotationGrpBox->isChecked(), outerSpeed,
                 innerSkyBoxCurrent() ? innerSpeedFromControls() : 0.0f);
}

void OutdoorLightSkyBoxWidget::on_pInnerSkyBoxSpeedSlider_valueChanged(int value)
{
    m_Form->pInnerRotateRateDisplayLb->setText(QString::number(value));
    if (!m_bReportChanges)
        return;
    const QComboBox& direction = *m_Form->pInnerSkyBoxDirComboBox;
    const float innerSpeed = speedOf(direction, direction.currentIndex(), value);
    // The outer speed counts only while outer rotation is checked.
    const float outerSpeed = m_Form->pOuterSkyBoxRotationGrpBox->isChecked() ? outerSpeedFromControls() : 0.0f;
    qCDebug(lcToolPanels) << "the inner skybox rotate rate changed::inner rate is:" << innerSpeed
                          << "outter rate is:" << outerSpeed;
    emitRotation(true, outerSpeed, innerSpeed);
}

void OutdoorLightSkyBoxWidget::on_pInnerSkyBoxDirComboBox_currentIndexChanged(int index)
{
    if (!m_bReportChanges || index < 0)
        return;
    const float innerSpeed = speedOf(*m_Form->pInnerSkyBoxDirComboBox, index, m_Form->pInnerSkyBoxSpeedSlider->value());
    // Here the outer speed is taken from its controls whatever the group's check state.
    emitRotation(m_Form->pOuterSkyBoxRotationGrpBox->isChecked(), outerSpeedFromControls(), innerSpeed);
}

// Environment light.

void OutdoorLightSkyBoxWidget::environmentLightColorValueChanged(int)
{
    // Set while a loaded scene's light moves the sliders, so those three moves are not sent back.
    if (m_bLoadingColour)
        return;
    // The colour goes out as a pointer to a local QVariant, which lives only until this method
    // returns.
    QVariant colour = QColor(m_Form->pEnvirLightRedSlider->value(), m_Form->pEnvirLightGreenSlider->value(),
                             m_Form->pEnvirLightBlueSlider->value(), 255);
    Q_EMIT MessageHandler::getInstance()->signalEnvironmentLightButtonGroupClicked(&colour);
}

void OutdoorLightSkyBoxWidget::setLoadedEnvironmentLight(float fRed, float fGreen, float fBlue)
{
    m_bLoadingColour = true;
    // Each channel from 0 to 1 is scaled to 0–255 and truncated: 0.5 gives 127.
    m_Form->pEnvirLightRedSlider->setValue(int(fRed * 255.0));
    m_Form->pEnvirLightGreenSlider->setValue(int(fGreen * 255.0));
    m_Form->pEnvirLightBlueSlider->setValue(int(fBlue * 255.0));
    m_bLoadingColour = false;
}

// Custom sky boxes.

SkyBoxSettingsDialog& OutdoorLightSkyBoxWidget::settingsDialog()
{
    // One dialog, made on first use and parented to this widget, is reused for both creating and
    // editing.
    if (m_pSettingsDialog == nullptr) {
        m_pSettingsDialog = new SkyBoxSettingsDialog(this);
        m_pSettingsDialog->setSkyBoxWidget(this);
    }
    return *m_pSettingsDialog;
}

QString OutdoorLightSkyBoxWidget::settingsArray(const QComboBox* comboBox)
{
    // For example "Project/Outdoor/SkyBox/Material/OuterSkyBoxComboBox", which is why the
    // constructor fixes the object names.
    return QStringLiteral("%1/%2").arg(SETTINGS_ROOT, comboBox->objectName());
}

void OutdoorLightSkyBoxWidget::storeSkyBoxElement(QComboBox* comboBox, int index, const QVariantMap& values)
{
    QSettings* settings = openProjectSettings();
    if (settings == nullptr)
        return;
    const int firstCustom = comboBox == m_Form->pOuterSkyBoxComboBox ? FIRST_OUTER_CUSTOM : FIRST_INNER_CUSTOM;
    // A list row maps to its array element by subtracting the presets: outer row 5 is element 1,
    // inner row 1 is element 0.
    writeSettingsArrayElement(*settings, settingsArray(comboBox), index - firstCustom, values);
}

void OutdoorLightSkyBoxWidget::appendSkyBoxElement(QComboBox* comboBox, QVariantMap values)
{
    QSettings* settings = openProjectSettings();
    if (settings == nullptr)
        return;
    // The new entry must already be the last row; it is written at the array's current size,
    // keeping rows and elements in the same order.
    const int last = comboBox->count() - 1;
    values.insert(KEY_NAME, comboBox->itemText(last));
    values.insert(KEY_FACES, comboBox->itemData(last, SkyBoxFacesRole));
    values.insert(KEY_FOLDER, comboBox->itemData(last, SkyBoxFolderRole));
    const QString array = settingsArray(comboBox);
    writeSettingsArrayElement(*settings, array, settingsArraySize(*settings, array), values);
}

bool OutdoorLightSkyBoxWidget::addSkyBoxToComboBox(QComboBox* comboBox)
{
    SkyBoxSettingsDialog& dialog = settingsDialog();
    dialog.setModeAndModeValue(SkyBoxSettingsDialog::CREATE, QString(), QStringList(), QString());
    // A cancelled dialog adds nothing and returns false.
    if (UserDialogs::current().execDialog(dialog) != QDialog::Accepted)
        return false;
    QString name, top, bottom, left, right, front, back, folder;
    dialog.getSkyBoxSettings(name, top, bottom, left, right, front, back, folder);
    static_cast<QStandardItemModel*>(comboBox->model())
        ->appendRow(skyBoxEntry(name, {right, left, top, bottom, front, back}, folder));
    return true;
}

bool OutdoorLightSkyBoxWidget::editSkyBox(QComboBox* comboBox)
{
    SkyBoxSettingsDialog& dialog = settingsDialog();
    const int index = comboBox->currentIndex();
    // The dialog opens filled with the current row's name, faces and folder.
    dialog.setModeAndModeValue(SkyBoxSettingsDialog::EDIT, comboBox->itemText(index),
                               comboBox->itemData(index, SkyBoxFacesRole).toStringList(),
                               comboBox->itemData(index, SkyBoxFolderRole).toString());
    if (UserDialogs::current().execDialog(dialog) != QDialog::Accepted)
        return false;
    QString name, top, bottom, left, right, front, back, folder;
    dialog.getSkyBoxSettings(name, top, bottom, left, right, front, back, folder);
    comboBox->setItemData(index, name, SkyBoxNameRole);
    comboBox->setItemData(index, QStringList{right, left, top, bottom, front, back}, SkyBoxFacesRole);
    comboBox->setItemData(index, folder, SkyBoxFolderRole);
    // The faces and folder are kept for the next opening of the project.
    storeSkyBoxElement(comboBox, index,
                       {{KEY_FACES, QStringList{right, left, top, bottom, front, back}}, {KEY_FOLDER, folder}});
    return true;
}

void OutdoorLightSkyBoxWidget::on_pAddOuterSkeyBoxBtn_clicked()
{
    QComboBox* outerList = m_Form->pOuterSkyBoxComboBox;
    // checkSkyBoxExist answers for this list from here on.
    m_pTargetList = outerList;
    if (!addSkyBoxToComboBox(outerList))
        return;
    // The world editor learns of it when it is first selected.
    outerList->setItemData(outerList->count() - 1, true, SkyBoxPendingRole);
    appendSkyBoxElement(outerList, {{KEY_PENDING, true}});
}

void OutdoorLightSkyBoxWidget::on_pAddInnerSkyBoxBtn_clicked()
{
    QComboBox* innerList = m_Form->pInnerSkyBoxComboBox;
    m_pTargetList = innerList;
    if (!addSkyBoxToComboBox(innerList))
        return;
    // Inner entries are stored without a pending flag.
    appendSkyBoxElement(innerList, {});
}

void OutdoorLightSkyBoxWidget::on_pEditOuterSkyBoxBtn_clicked()
{
    QComboBox* outerList = m_Form->pOuterSkyBoxComboBox;
    const int index = outerList->currentIndex();
    if (index < FIRST_OUTER_CUSTOM)
        return;
    // Read before editing: a pending entry sends its new faces only when it is first selected.
    const bool pending = outerList->itemData(index, SkyBoxPendingRole).toBool();
    if (!editSkyBox(outerList) || pending)
        return;
    // The world editor already shows it: it takes the new faces at once.
    const auto utf8 = utf8Faces(outerList->itemData(index, SkyBoxFacesRole).toStringList());
    // The name role, as updated by the edit, tells the world editor which sky box takes the new
    // faces.
    Q_EMIT MessageHandler::getInstance()->updateSkyBox(outerList->itemData(index, SkyBoxNameRole).toString(),
                                                       utf8.data());
}

void OutdoorLightSkyBoxWidget::on_pEditInnerSkyBoxBtn_clicked()
{
    // An edited inner sky box takes effect the next time it is selected.
    if (m_Form->pInnerSkyBoxComboBox->currentIndex() >= FIRST_INNER_CUSTOM)
        editSkyBox(m_Form->pInnerSkyBoxComboBox);
}

} // namespace ns_zarn
