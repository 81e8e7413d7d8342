// The indoor tool panel: wall blueprint, floor and wall textures and sizes, and the environment light.
#include "indooreditoraction.h"

#include "messagehandler/messagehandler.h"
#include "openprojectsettings.h"
#include "outdoorpictures.h"
#include "projectmanager/settingsarray.h"
#include "resourcemanager/materialmanagerdialog.h"
#include "toolpanelslog.h"
#include "ui_indooreditoraction.h"
#include "utilsmodule/fieldinedit.h"
#include "utilsmodule/lumoraresources.h"
#include "utilsmodule/panellook.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"

#include <QButtonGroup>
#include <QColor>
#include <QDoubleValidator>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace ns_zarn {

namespace {
// Each element of this settings array ties one indoor scene id to the floor and wall texture names
// chosen for it; either name may be absent.
const QString MATERIAL_ARRAY = QStringLiteral("Project/UiSetting/Indoor/Material");
const QString KEY_SCENE = QStringLiteral("sceneObjectID");
const QString KEY_FLOOR = QStringLiteral("floorMaterialName");
const QString KEY_WALL = QStringLiteral("wallMaterialName");
constexpr int PREVIEW_SIZE = 44;

// The preview label shows the picture, read at the preview's size; an empty path shows none.
void showPreview(QLabel* preview, const QString& path)
{
    ShownPicture::show(preview, QStringLiteral("preview"), path, QSize(PREVIEW_SIZE, PREVIEW_SIZE),
                       Qt::IgnoreAspectRatio,
                       [preview](const QImage& picture) { preview->setPixmap(QPixmap::fromImage(picture)); });
}

// The preview label shows a texture button's icon; a picture still being read for the
// label is not shown over it.
void showIconPreview(QLabel* preview, const QIcon& icon)
{
    // Must run before setPixmap: the empty-path request replaces any read still pending for this
    // label, which would otherwise land later over the icon.
    showPreview(preview, QString());
    preview->setPixmap(icon.pixmap(PREVIEW_SIZE, PREVIEW_SIZE));
}

// The element of the array that holds the scene, -1 when none does.
int sceneElement(QSettings& settings, unsigned int sceneId)
{
    // beginReadArray returns the stored size, 0 when the array does not exist, so a missing array
    // yields -1.
    const int count = settings.beginReadArray(MATERIAL_ARRAY);
    int found = -1;
    // Stops at the first match, so a later element with the same scene id is never read.
    for (int i = 0; i < count && found < 0; ++i) {
        settings.setArrayIndex(i);
        if (settings.value(KEY_SCENE).toUInt() == sceneId)
            found = i;
    }
    settings.endArray();
    return found;
}
} // namespace

IndoorEditorAction::IndoorEditorAction(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::IndoorEditorAction>())
{
    initLumoraResources();
    m_Form->setupUi(this);
    PanelLook::paintWhite(this);
    PanelLook::flattenToolButtons(this);
    PanelLook::flattenPushButtons(this);
    setWindowTitle(tr("Indoor Editor"));
    m_Form->pShowEnvirLightLabel->setPixmap(
        QPixmap(QStringLiteral(":/images/envlight1.png")).scaled(PREVIEW_SIZE, PREVIEW_SIZE, Qt::KeepAspectRatio));

    const QString folder = modelFolder();
    // The initial wall preview is the second texture, while a scene with no stored wall choice
    // later falls back to the first wall button's icon.
    showPreview(m_Form->pShowFloorLabel, folder + QStringLiteral("floor_small1.png"));
    showPreview(m_Form->pShowWallLabel, folder + QStringLiteral("wall_small2.png"));
    QToolButton* floorButtons[] = {m_Form->FloorBtn1, m_Form->FloorBtn2, m_Form->FloorBtn3, m_Form->FloorBtn4};
    QToolButton* wallButtons[] = {m_Form->WallBtn1, m_Form->WallBtn2, m_Form->WallBtn3, m_Form->WallBtn4};
    QToolButton* lightButtons[] = {m_Form->EnvirLightBtn1, m_Form->EnvirLightBtn2, m_Form->EnvirLightBtn3};
    // Button i shows texture file i+1, e.g. FloorBtn3 shows floor_small3.png from the model
    // folder.
    for (int i = 0; i < 4; ++i) {
        ShownPicture::showAsIcon(floorButtons[i], folder + QStringLiteral("floor_small%1.png").arg(i + 1));
        ShownPicture::showAsIcon(wallButtons[i], folder + QStringLiteral("wall_small%1.png").arg(i + 1));
    }
    for (int i = 0; i < 3; ++i)
        lightButtons[i]->setIcon(QIcon(QStringLiteral(":/images/envlight%1.png").arg(i + 1)));

    // The two tile sizes share one validator; the height has its own.
    auto* sizeValidator = new QDoubleValidator(0.0, 1000.0, 1, this);
    sizeValidator->setNotation(QDoubleValidator::StandardNotation);
    auto* heightValidator = new QDoubleValidator(0.0, 1000.0, 1, this);
    heightValidator->setNotation(QDoubleValidator::StandardNotation);
    m_Form->floorLineEdit->setValidator(sizeValidator);
    m_Form->wallLineEdit->setValidator(sizeValidator);
    m_Form->wallHeightLineEdit->setValidator(heightValidator);
    // The starting texts are never emitted here; they reach the bus only when the user confirms a
    // field.
    m_Form->floorLineEdit->setText(QStringLiteral("10"));
    m_Form->wallLineEdit->setText(QStringLiteral("4.0"));
    m_Form->wallHeightLineEdit->setText(QStringLiteral("3.0"));
    takeOnReturnOrLeave(*m_Form->floorLineEdit, [this] { applyFloorTileSize(); });
    takeOnReturnOrLeave(*m_Form->wallLineEdit, [this] { applyWallTileSize(); });
    takeOnReturnOrLeave(*m_Form->wallHeightLineEdit, [this] { applyWallHeight(); });

    // Cleared before the sliders are connected, so user moves are announced from the start.
    isSettingLight = false;
    // Must precede connectMessage, which connects to buttonGroup and would otherwise use it before
    // it exists.
    initButtonsGroup();
    connectMessage();
    // Presses on the two previews open the texture library through eventFilter.
    m_Form->pShowFloorLabel->installEventFilter(this);
    m_Form->pShowWallLabel->installEventFilter(this);
}

IndoorEditorAction::~IndoorEditorAction() = default;

void IndoorEditorAction::initWidgetStyle()
{
    PanelLook::paintWhite(this);
}

void IndoorEditorAction::connectMessage()
{
    // All eleven buttons reach onButtonClicked with their group id; all three sliders share one
    // slot.
    connect(buttonGroup, &QButtonGroup::idClicked, this, &IndoorEditorAction::onButtonClicked);
    for (QSlider* slider : {m_Form->pEnvLightSlider_R, m_Form->pEnvLightSlider_G, m_Form->pEnvLightSlider_B})
        connect(slider, &QSlider::valueChanged, this, &IndoorEditorAction::on_pEnvLightSlider_valueChanged);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::editIndoorSceneEnvironmentLight, this, &IndoorEditorAction::editEnvironmentLight);
    connect(bus, &MessageHandler::setCurrentIndoorSceneObjectID, this, &IndoorEditorAction::currentIndoorSceneObjectID);
}

void IndoorEditorAction::initButtonsGroup()
{
    buttonGroup = new QButtonGroup(this);
    // Ids 0–2 are light presets, 3–6 walls and 8–11 floors; they must equal the keys
    // createMappingTable stores through FIRST_WALL and FIRST_FLOOR, since onButtonClicked ignores
    // an id with no entry.
    const QList<QPair<QAbstractButton*, int>> buttons = {
        {m_Form->EnvirLightBtn1, 0}, {m_Form->EnvirLightBtn2, 1}, {m_Form->EnvirLightBtn3, 2}, {m_Form->WallBtn1, 3},
        {m_Form->WallBtn2, 4},       {m_Form->WallBtn3, 5},       {m_Form->WallBtn4, 6},       {m_Form->FloorBtn1, 8},
        {m_Form->FloorBtn2, 9},      {m_Form->FloorBtn3, 10},     {m_Form->FloorBtn4, 11},
    };
    for (const auto& button : buttons)
        buttonGroup->addButton(button.first, button.second);
    buttonGroup->setExclusive(true);
    createMappingTable();
}

void IndoorEditorAction::createMappingTable()
{
    // Light presets map to colours and texture buttons to file names, so one table serves both
    // kinds of button and showStoredTexture's built-in lookup.
    mappingTable.insert(0, QColor(255, 255, 255));
    mappingTable.insert(1, QColor(0, 255, 64));
    mappingTable.insert(2, QColor(68, 199, 157));
    for (int i = 0; i < 4; ++i) {
        mappingTable.insert(FIRST_WALL + i, QStringLiteral("wall_small%1.png").arg(i + 1));
        mappingTable.insert(FIRST_FLOOR + i, QStringLiteral("floor_small%1.png").arg(i + 1));
    }
}

// Presets and built-in textures.

void IndoorEditorAction::onButtonClicked(int nBtnId)
{
    QAbstractButton* button = buttonGroup->button(nBtnId);
    // An id outside the group or without a table entry is ignored.
    if (button == nullptr || !mappingTable.contains(nBtnId))
        return;
    MessageHandler* bus = MessageHandler::getInstance();
    // Ids up to LAST_LIGHT are colour presets; the rest are textures, split into wall and floor at
    // LAST_WALL.
    if (nBtnId <= LAST_LIGHT) {
        // Lives for the emission only; receivers copy the colour.
        auto colour = std::make_unique<QVariant>(mappingTable.value(nBtnId));
        Q_EMIT bus->signalEnvironmentLightButtonGroupClicked(colour.get());
        m_Form->pInfoLabel->setText(tr("Set Environment Light: %1").arg(colour->toString()));
        m_Form->pShowEnvirLightLabel->setPixmap(button->icon().pixmap(PREVIEW_SIZE, PREVIEW_SIZE));
        const QColor preset = colour->value<QColor>();
        // Each slider that moves announces the colour again; the last one is the preset.
        m_Form->pEnvLightSlider_R->setValue(preset.red());
        m_Form->pEnvLightSlider_G->setValue(preset.green());
        m_Form->pEnvLightSlider_B->setValue(preset.blue());
        return;
    }
    // Built-in textures send only the file name; library textures also send a bare name, with the
    // path used only for the preview.
    const QString name = mappingTable.value(nBtnId).toString();
    const bool wall = nBtnId <= LAST_WALL;
    if (wall) {
        Q_EMIT bus->wallTextureChanged(name);
        m_Form->pInfoLabel->setText(tr("Set Wall Material: %1").arg(name));
    } else {
        Q_EMIT bus->floorTextureChanged(name);
        m_Form->pInfoLabel->setText(tr("Set Floor Material: %1").arg(name));
    }
    showIconPreview(wall ? m_Form->pShowWallLabel : m_Form->pShowFloorLabel, button->icon());
    // The choice is stored for the current scene so that currentIndoorSceneObjectID can show it
    // again.
    storeTextureChoice(wall ? KEY_WALL : KEY_FLOOR, name);
}

// Library textures.

bool IndoorEditorAction::eventFilter(QObject* watched, QEvent* event)
{
    const bool preview = watched == m_Form->pShowFloorLabel || watched == m_Form->pShowWallLabel;
    // Without open project settings the press does nothing here; in both cases the event continues
    // to the label.
    if (preview && event->type() == QEvent::MouseButtonPress && openProjectSettings() != nullptr)
        chooseLibraryTexture(watched == m_Form->pShowFloorLabel);
    return QWidget::eventFilter(watched, event);
}

void IndoorEditorAction::chooseLibraryTexture(bool floor)
{
    MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
    // The library dialog is shared, so its material type is set anew before every use.
    library->changeMaterialType(floor ? MaterialManagerDialog::Floor : MaterialManagerDialog::Wall);
    // A cancelled dialog leaves the bus, the preview and the stored choice unchanged.
    if (UserDialogs::current().execDialog(*library) != QDialog::Accepted)
        return;
    const QString name = library->selectMaterialIamgeName();
    MessageHandler* bus = MessageHandler::getInstance();
    if (floor)
        Q_EMIT bus->floorTextureChanged(name);
    else
        Q_EMIT bus->wallTextureChanged(name);
    // Unlike the built-in buttons, the preview is read from the chosen image's absolute path
    // rather than an icon.
    showPreview(floor ? m_Form->pShowFloorLabel : m_Form->pShowWallLabel, library->selImageAbsolutePathName());
    storeTextureChoice(floor ? KEY_FLOOR : KEY_WALL, name);
}

void IndoorEditorAction::storeTextureChoice(const QString& key, const QString& name)
{
    QSettings* settings = openProjectSettings();
    // Without a scene the choice belongs to nothing that could show it again.
    if (settings == nullptr || currentSceneObjectId == NO_SCENE) {
        qCDebug(lcToolPanels) << "texture choice" << name << "not stored: no indoor scene or no project";
        return;
    }
    int element = sceneElement(*settings, currentSceneObjectId);
    // A scene not yet stored gets the array's size as its index, one past the last element, so no
    // other scene's element is overwritten.
    if (element < 0)
        element = settingsArraySize(*settings, MATERIAL_ARRAY);
    writeSettingsArrayElement(*settings, MATERIAL_ARRAY, element, {{KEY_SCENE, currentSceneObjectId}, {key, name}});
}

// A scene becomes current.

void IndoorEditorAction::currentIndoorSceneObjectID(unsigned int nObjID)
{
    // Stored even when no project is open, so later texture choices are saved under this scene.
    currentSceneObjectId = nObjID;
    QSettings* settings = openProjectSettings();
    // With no settings the element is -1, so settings is never dereferenced below.
    const int element = settings != nullptr ? sceneElement(*settings, nObjID) : -1;
    // A scene with no stored choices shows the first wall and first floor button icons.
    if (element < 0) {
        showStoredTexture(m_Form->pShowWallLabel, QString(), FIRST_WALL);
        showStoredTexture(m_Form->pShowFloorLabel, QString(), FIRST_FLOOR);
        return;
    }
    // sceneElement closed the array, so it is reopened to read the found element.
    settings->beginReadArray(MATERIAL_ARRAY);
    settings->setArrayIndex(element);
    // A key never written reads as an empty string, which showStoredTexture turns into the default
    // button icon.
    const QString floorName = settings->value(KEY_FLOOR).toString();
    const QString wallName = settings->value(KEY_WALL).toString();
    settings->endArray();
    showStoredTexture(m_Form->pShowWallLabel, wallName, FIRST_WALL);
    showStoredTexture(m_Form->pShowFloorLabel, floorName, FIRST_FLOOR);
}

void IndoorEditorAction::showStoredTexture(QLabel* preview, const QString& name, int firstButtonId)
{
    if (name.isEmpty()) {
        // Relies on firstButtonId being an id in buttonGroup; button() would otherwise return
        // null.
        showIconPreview(preview, buttonGroup->button(firstButtonId)->icon());
        return;
    }
    // A name equal to one of the table's file names is a built-in texture; colour entries never
    // compare equal to a string.
    const bool builtIn = std::find(mappingTable.cbegin(), mappingTable.cend(), QVariant(name)) != mappingTable.cend();
    const QString path =
        builtIn ? modelFolder() + name
                : ProgramFolder::filePath(QStringLiteral("texture/%1/%2").arg(QFileInfo(name).suffix(), name));
    showPreview(preview, path);
}

// Sizes, light and blueprint.

void IndoorEditorAction::applyWallTileSize()
{
    const QString text = m_Form->wallLineEdit->text();
    m_Form->pInfoLabel->setText(tr("Set Wall Title Size: %1").arg(text));
    // An empty or partial field converts to 0.0, since toFloat returns 0 when parsing fails.
    Q_EMIT MessageHandler::getInstance()->wallTitleSizeReset(text.toFloat(), false);
}

void IndoorEditorAction::applyWallHeight()
{
    const QString text = m_Form->wallHeightLineEdit->text();
    m_Form->pInfoLabel->setText(tr("Set Wall Height: %1").arg(text));
    Q_EMIT MessageHandler::getInstance()->wallHeightReset(text.toFloat(), false);
}

void IndoorEditorAction::applyFloorTileSize()
{
    const QString text = m_Form->floorLineEdit->text();
    m_Form->pInfoLabel->setText(tr("Set Floor Size: %1").arg(text));
    Q_EMIT MessageHandler::getInstance()->signalFloorMaterialAdjustSize(text.toFloat(), false);
}

// The changed value is ignored; the colour is rebuilt from all three sliders, so any one moving
// announces the full colour.
void IndoorEditorAction::on_pEnvLightSlider_valueChanged(int)
{
    // Set only while editEnvironmentLight moves the sliders, so a colour coming from the bus is
    // not sent back to it.
    if (isSettingLight)
        return;
    const int red = m_Form->pEnvLightSlider_R->value();
    const int green = m_Form->pEnvLightSlider_G->value();
    const int blue = m_Form->pEnvLightSlider_B->value();
    m_Form->pInfoLabel->setText(tr("Set Indoor Environment RGB:(%1,%2,%3)").arg(red).arg(green).arg(blue));
    // The colour is always opaque, whatever the preset's alpha.
    auto colour = std::make_unique<QVariant>(QColor(red, green, blue, 255));
    Q_EMIT MessageHandler::getInstance()->signalEnvironmentLightButtonGroupClicked(colour.get());
}

void IndoorEditorAction::editEnvironmentLight(float fRed, float fGreen, float fBlue)
{
    isSettingLight = true;
    // Components are scaled from 0–1 and truncated: 0.5 becomes 127, not 128.
    m_Form->pEnvLightSlider_R->setValue(int(fRed * 255.0));
    m_Form->pEnvLightSlider_G->setValue(int(fGreen * 255.0));
    m_Form->pEnvLightSlider_B->setValue(int(fBlue * 255.0));
    // The guard holds only for the synchronous valueChanged calls made by the three setValue calls
    // above.
    isSettingLight = false;
}

void IndoorEditorAction::on_BlueprintBtn_clicked()
{
    m_Form->pInfoLabel->setText(tr("Show Draw Wall Dialog."));
    // The panel only asks for the blueprint editor; some receiver on the bus shows it.
    Q_EMIT MessageHandler::getInstance()->showBlueprintEditor();
}

} // namespace ns_zarn
