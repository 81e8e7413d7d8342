// The dialog that asks for a new indoor or outdoor scene's parameters and edits an existing scene's few changeable
// ones.
#include "newsceneeditordialog.h"

#include "ui_newsceneeditordialog.h"

#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "scenedocklog.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QIntValidator>
#include <QLineEdit>
#include <QPixmap>
#include <QSettings>

#include <cmath>

namespace ns_zarn {

namespace {

// These colours are stored as the light items' DecorationRole data. They show as swatches and are
// what getSceneEnvironmentLight returns.
const QColor WHITE(255, 255, 255);
const QColor LIGHT_GREY(192, 192, 192);
const QColor DARK_GREY(128, 128, 128);

struct TerrainTexture {
    const char* caption;
    const char* file;
};
// Each entry pairs a caption with a file name under Model/. QT_TRANSLATE_NOOP marks the caption
// for the IndoorSceneEditorDialog context, and tr() in the constructor translates it. Row order
// sets the combo indices, so index 1 is "Brick-1" with outdoorterrain_0.png.
const TerrainTexture TERRAIN_TEXTURES[] = {
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Grass-1"), "outdoorterrain_10.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Brick-1"), "outdoorterrain_0.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Brick-2"), "outdoorterrain_1.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Brick-3"), "outdoorterrain_2.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Brick-4"), "outdoorterrain_3.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Rock-1"), "outdoorterrain_4.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Rock-2"), "outdoorterrain_5.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Rock-3"), "outdoorterrain_6.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Land-1"), "outdoorterrain_7.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Land-2"), "outdoorterrain_8.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Land-3"), "outdoorterrain_9.png"},
    {QT_TRANSLATE_NOOP("ns_zarn::IndoorSceneEditorDialog", "Grass-2"), "outdoorterrain_11.png"},
};
// The texture whose choice leaves the paint panel's first layer as it is.
constexpr int UNCHANGED_TEXTURE_INDEX = 1;
// Passed as the height in outdoorLoadSkyBoxComplete when a new outdoor scene has a sky template.
constexpr float SKY_BOX_HEIGHT = 500.0f;

} // namespace

IndoorSceneEditorDialog::IndoorSceneEditorDialog(WORLD_EDITOR_TYPE type, QWidget* parent)
    : QDialog(parent), ui(new Ui::IndoorSceneEditorDialog), editorType(type)
{
    ui->setupUi(this);
    setWindowTitle(tr("Scene Editor Dialog"));
    isEditOldSceneItem = false;
    // Both template maps are filled whatever the mode. Only the one matching editorType is read
    // later.
    createIndoorTemplateMap();
    createOutdootTemplateMap();
    if (editorType == OUTDOOR_SCENE_MODE) {
        ui->sizeLineEdit->setText(QStringLiteral("100"));
        ui->sizeLineEdit->setToolTip(tr("Input size range (1 ~ 1000)."));
        ui->sizeLineEdit->setValidator(new QIntValidator(1, 1000, this));
        addLight(tr("Day"), WHITE);
        addLight(tr("Noon"), LIGHT_GREY);
        addLight(tr("Night"), DARK_GREY);
        // Adding items to the empty combo makes its current index change to 0. The flag makes
        // on_templateCombo_currentIndexChanged ignore that change.
        isFillingTemplates = true;
        ui->templateCombo->addItems({tr("NONE"), tr("Morning"), tr("Afternoon"), tr("Night")});
        isFillingTemplates = false;
        for (const TerrainTexture& texture : TERRAIN_TEXTURES) {
            ui->textureCombo->addItem(tr(texture.caption), QString::fromLatin1(texture.file));
            // The lambda captures the row index, so the icon lands on that row whenever
            // ShownPicture delivers it. A null picture clears the icon.
            showTextureIcon(ui->textureCombo->count() - 1);
        }
        resize(220, 200);
    } else if (editorType == INDOOR_SCENE_MODE) {
        ui->sizeLineEdit->setText(QStringLiteral("50"));
        ui->sizeLineEdit->setToolTip(tr("Input size range (1 ~ 100)."));
        ui->sizeLineEdit->setValidator(new QIntValidator(1, 100, this));
        ui->templateCombo->addItems(
            {tr("Room Style 1"), tr("Room Style 2"), tr("Room Style 3"), tr("Room Style 4"), tr("Room Style 5")});
        addLight(tr("Day"), WHITE);
        addLight(tr("Night"), LIGHT_GREY);
        resize(220, 160);
    }
    ui->pFogCheckGrpBox->hide();
    // lineEdit() is dereferenced, so the precision combo must be editable in the form. The
    // validator limits typed text to MIN_PRECISION..MAX_PRECISION.
    ui->pTerrianPrecisionComboBox->lineEdit()->setValidator(new QIntValidator(MIN_PRECISION, MAX_PRECISION, this));
}

IndoorSceneEditorDialog::~IndoorSceneEditorDialog()
{
    delete ui;
}

QString IndoorSceneEditorDialog::textureFile(int index) const
{
    // The item data holds only a file name. The path is built under Model/ in the program folder,
    // e.g. "outdoorterrain_10.png" becomes Model/outdoorterrain_10.png.
    return ProgramFolder::filePath(QStringLiteral("Model/") + ui->textureCombo->itemData(index).toString());
}

void IndoorSceneEditorDialog::showTextureIcon(int index)
{
    QComboBox* textures = ui->textureCombo;
    ShownPicture::show(
        textures, QString::number(index), textureFile(index), textures->iconSize() * textures->devicePixelRatioF(),
        Qt::KeepAspectRatio, [textures, index](const QImage& picture) {
            textures->setItemIcon(index, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
        });
}

bool IndoorSceneEditorDialog::chosenTextureFits()
{
    // Returns true when the file does not exist or ShownPicture accepts it. Otherwise it warns
    // with the native path and the reason, and returns false.
    const QString file = textureFile(ui->textureCombo->currentIndex());
    QString why;
    // A missing texture is the graphics library's to report, as it always was.
    if (!QFileInfo::exists(file) || ShownPicture::fits(file, &why))
        return true;
    UserDialogs::current().warning(
        this, tr("Warning"), tr("The terrain texture %1 cannot be taken: %2").arg(QDir::toNativeSeparators(file), why));
    return false;
}

void IndoorSceneEditorDialog::addLight(const QString& caption, const QColor& colour)
{
    ui->lightCombo->addItem(caption);
    ui->lightCombo->setItemData(ui->lightCombo->count() - 1, colour, Qt::DecorationRole);
}

void IndoorSceneEditorDialog::createIndoorTemplateMap()
{
    // The key is the template combo index. The value is the floor file, then the wall file.
    // acceptIndoor looks up the current index, and any index past 4 gives an empty list.
    indoorTemplateMap = {{0, {"floor_small1.png", "wall_small2.png"}},
                         {1, {"floor_small2.png", "wall_small1.png"}},
                         {2, {"floor_small3.png", "wall_small3.png"}},
                         {3, {"floor_small4.png", "wall_small4.png"}},
                         {4, {"floor_small5.png", "wall_small5.png"}}};
}

void IndoorSceneEditorDialog::createOutdootTemplateMap()
{
    // Keys 0 to 3 line up with the four built-in entries the constructor adds to templateCombo in
    // outdoor mode.
    outdoorTemplateMap = {{0, "NONE"}, {1, "Sky_day"}, {2, "Sky_dusk"}, {3, "Sky_night"}};
}

void IndoorSceneEditorDialog::setCustomSkyBoxMaterial()
{
    QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    if (settings == nullptr)
        return;
    const int count = settings->beginReadArray(QStringLiteral("Project/Outdoor/SkyBox/Material"));
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        const QString name = settings->value(QStringLiteral("resourceName")).toString();
        ui->templateCombo->addItem(name);
        // The new key is the map's size, so with the four built-in entries the first material gets
        // key 4, matching its combo row. Calling this twice appends the materials again under new
        // keys.
        outdoorTemplateMap.insert(static_cast<unsigned int>(outdoorTemplateMap.size()), name);
    }
    settings->endArray();
}

void IndoorSceneEditorDialog::setIsEditOldSceneItem(bool b)
{
    isEditOldSceneItem = b;
    // Hides the template, texture and light controls while an existing scene is edited. The values
    // they still hold are read by the edit paths of acceptIndoor.
    for (QWidget* widget : {static_cast<QWidget*>(ui->templateLaBel), static_cast<QWidget*>(ui->templateCombo),
                            static_cast<QWidget*>(ui->textureLabel), static_cast<QWidget*>(ui->textureCombo),
                            static_cast<QWidget*>(ui->environLightLabel), static_cast<QWidget*>(ui->lightCombo)})
        widget->setVisible(!b);
}

void IndoorSceneEditorDialog::setNameParamHide(bool b)
{
    ui->nameLabel->setVisible(!b);
    ui->nameLineEdit->setVisible(!b);
}

void IndoorSceneEditorDialog::setOutdoorParamVisible(bool b)
{
    ui->pTerrianSettingsGrpBox->setVisible(b);
}

void IndoorSceneEditorDialog::setOutdoorRightMenuVisible(bool b)
{
    ui->sizeLabel->setVisible(!b);
    ui->sizeLineEdit->setVisible(!b);
    ui->label_4->setVisible(!b);
    // The layer controls are hidden whatever b is.
    ui->terrainLayersLabel->hide();
    ui->terrainLayersLineEdit->hide();
}

void IndoorSceneEditorDialog::setSceneName(const QString& name)
{
    ui->nameLineEdit->setText(name);
}

void IndoorSceneEditorDialog::setSceneSize(const QString& size)
{
    ui->sizeLineEdit->setText(size);
}

void IndoorSceneEditorDialog::setSceneTemplate(const QString& templateName)
{
    // Text that is not an entry leaves the current choice untouched. The texture and light setters
    // below work the same way.
    const int index = ui->templateCombo->findText(templateName);
    if (index >= 0)
        ui->templateCombo->setCurrentIndex(index);
}

void IndoorSceneEditorDialog::setSceneTemplate(unsigned int templateIndex)
{
    ui->templateCombo->setCurrentIndex(static_cast<int>(templateIndex));
}

void IndoorSceneEditorDialog::setSceneTexture(const QString& caption)
{
    const int index = ui->textureCombo->findText(caption);
    if (index >= 0)
        ui->textureCombo->setCurrentIndex(index);
}

void IndoorSceneEditorDialog::setSceneEnvironmentLight(const QString& caption)
{
    const int index = ui->lightCombo->findText(caption);
    if (index >= 0)
        ui->lightCombo->setCurrentIndex(index);
}

void IndoorSceneEditorDialog::setSceneLayers(int layers)
{
    ui->terrainLayersLineEdit->setText(QString::number(layers));
}

void IndoorSceneEditorDialog::setTerrian(int precision)
{
    // For example, precision 33 with no "33" entry: the index is -1, the selection is cleared, and
    // the edit text becomes "33", which precision() then reads back.
    const int index =
        ui->pTerrianPrecisionComboBox->findText(QString::number(precision), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->pTerrianPrecisionComboBox->setCurrentIndex(index);
    // A stored precision that is no entry is still shown, so that OK keeps it.
    if (index < 0)
        ui->pTerrianPrecisionComboBox->setEditText(QString::number(precision));
}

void IndoorSceneEditorDialog::setEditedSceneLight(const QColor& light)
{
    editedSceneLight = light;
}

// Snapshots the widgets so that acceptIndoor's edit path can tell whether anything changed. It
// must run after the setters and before the user edits. The light is stored as its caption text,
// not as a colour.
void IndoorSceneEditorDialog::initSceneParamStruct()
{
    if (editorType == OUTDOOR_SCENE_MODE) {
        sceneParam.sTexture = getSceneTexture();
        sceneParam.nLayers = getSceneLayers();
    }
    sceneParam.sSize = ui->sizeLineEdit->text();
    sceneParam.nTemplateIndex = static_cast<unsigned int>(ui->templateCombo->currentIndex());
    sceneParam.sTemplateName = ui->templateCombo->currentText();
    sceneParam.vEnvironmentLight = QVariant(ui->lightCombo->currentText());
}

QString IndoorSceneEditorDialog::getSceneName() const
{
    return ui->nameLineEdit->text();
}

QString IndoorSceneEditorDialog::getSceneSize() const
{
    return ui->sizeLineEdit->text();
}

QString IndoorSceneEditorDialog::getSceneTemplateName() const
{
    return ui->templateCombo->currentText();
}

QString IndoorSceneEditorDialog::getSceneTexture() const
{
    // Returns the item's file name, not its caption.
    return ui->textureCombo->currentData(Qt::UserRole).toString();
}

QVariant IndoorSceneEditorDialog::getSceneEnvironmentLight() const
{
    // Returns the colour stored by addLight, or an invalid QVariant when no light is selected.
    return ui->lightCombo->currentData(Qt::DecorationRole);
}

int IndoorSceneEditorDialog::getSceneLayers() const
{
    // toInt yields 0 for empty or non-numeric text; precision() below behaves the same.
    return ui->terrainLayersLineEdit->text().toInt();
}

int IndoorSceneEditorDialog::precision() const
{
    return ui->pTerrianPrecisionComboBox->currentText().toInt();
}

int IndoorSceneEditorDialog::precisionCap(int side)
{
    // Rounds log2(side) up, then adds one to that power of two. For side 100, log2 is about 6.64,
    // rounded up to 7, giving 128 + 1 = 129. For side 1 the exponent is 0, giving 2.
    const float exponent =
        std::ceil(static_cast<float>(std::log(static_cast<double>(side))) / static_cast<float>(std::log(2.0)));
    return (1 << static_cast<int>(exponent)) + 1;
}

void IndoorSceneEditorDialog::on_templateCombo_currentIndexChanged(int index)
{
    if (editorType != OUTDOOR_SCENE_MODE || isFillingTemplates)
        return;
    // Template to light: NONE and Morning pick Day (0), Afternoon picks Noon (1), Night picks
    // Night (2). Custom sky materials at index 4 and above leave the light alone.
    if (index == 0 || index == 1)
        ui->lightCombo->setCurrentIndex(0);
    else if (index == 2)
        ui->lightCombo->setCurrentIndex(1);
    else if (index == 3)
        ui->lightCombo->setCurrentIndex(2);
}

void IndoorSceneEditorDialog::on_pTerrianPrecisionComboBox_currentTextChanged(const QString& arg1)
{
    qCDebug(lcSceneDock) << "the text changed" << arg1;
    // No clamp is applied while the size is empty or below 1, since no cap can be derived.
    if (ui->sizeLineEdit->text().isEmpty())
        return;
    const int side = ui->sizeLineEdit->text().toInt();
    if (side < 1)
        return;
    const int cap = precisionCap(side);
    if (arg1.toInt() <= cap)
        return;
    // For example, with size 100 the cap is 129, so typing 200 resets the text to 129. That
    // re-fires this slot with 129, which passes.
    ui->pTerrianPrecisionComboBox->setEditText(QString::number(cap));
    const QPoint at = ui->pTerrianPrecisionComboBox->mapToGlobal(QPoint(0, 0));
    UserDialogs::current().showToolTip(at, tr("The terrain precision not larger than the %1").arg(cap), this);
}

void IndoorSceneEditorDialog::on_CancelBtn_clicked()
{
    close();
}

void IndoorSceneEditorDialog::on_OKBtn_clicked()
{
    // Every refusal tooltip is anchored at the OK button's top-left corner.
    const QPoint at = ui->OKBtn->mapToGlobal(QPoint(0, 0));
    if (ui->nameLineEdit->text().trimmed().isEmpty() || ui->sizeLineEdit->text().trimmed().isEmpty()) {
        UserDialogs::current().showToolTip(at, tr("You don't input all of the param!"), this);
        return;
    }
    // An outdoor scene needs a precision the terrain can be built with.
    if (editorType == OUTDOOR_SCENE_MODE && (precision() < MIN_PRECISION || precision() > MAX_PRECISION)) {
        UserDialogs::current().showToolTip(
            at, tr("The terrain precision must lie between %1 and %2!").arg(MIN_PRECISION).arg(MAX_PRECISION), this);
        return;
    }
    // A new outdoor scene's texture is decoded whole by the terrain: too large a picture is refused.
    if (editorType == OUTDOOR_SCENE_MODE && !isEditOldSceneItem && !chosenTextureFits())
        return;
    // The dialog closes before any signal is emitted.
    close();
    if (editorType == INDOOR_SCENE_MODE)
        acceptIndoor();
    else if (editorType == OUTDOOR_SCENE_MODE)
        acceptOutdoor();
}

void IndoorSceneEditorDialog::announceLight(bool outdoor) const
{
    // Channels are scaled to 0..1, e.g. LIGHT_GREY's 192 becomes about 0.753. Both accept paths
    // store a colour in vEnvironmentLight before calling this.
    const QColor light = sceneParam.vEnvironmentLight.value<QColor>();
    const auto red = static_cast<float>(light.red() / 255.0);
    const auto green = static_cast<float>(light.green() / 255.0);
    const auto blue = static_cast<float>(light.blue() / 255.0);
    if (outdoor)
        Q_EMIT MessageHandler::getInstance()->outdoorLoadedEnvironmentLight(red, green, blue);
    else
        Q_EMIT MessageHandler::getInstance()->editIndoorSceneEnvironmentLight(red, green, blue);
}

void IndoorSceneEditorDialog::acceptIndoor()
{
    const auto templateIndex = static_cast<unsigned int>(ui->templateCombo->currentIndex());
    // These are the floor and wall files for the chosen room style, or an empty list when the map
    // has no such index.
    const QStringList textures = indoorTemplateMap.value(templateIndex);
    // For a new indoor scene, the order is the parameters, then the name with the template index,
    // then the light.
    if (!isEditOldSceneItem) {
        sceneParam.sSize = ui->sizeLineEdit->text();
        sceneParam.vEnvironmentLight = getSceneEnvironmentLight();
        Q_EMIT createNewIndoorSceneParam(sceneParam.sSize, textures, sceneParam.vEnvironmentLight);
        Q_EMIT createNewIndoorSceneName(ui->nameLineEdit->text(), templateIndex);
        announceLight(false);
        return;
    }
    // The light is compared as caption text, matching what initSceneParamStruct stored. If size,
    // template and light all match the snapshot, nothing is emitted.
    if (ui->sizeLineEdit->text() == sceneParam.sSize && templateIndex == sceneParam.nTemplateIndex &&
        QVariant(ui->lightCombo->currentText()) == sceneParam.vEnvironmentLight)
        return;
    sceneParam.sSize = ui->sizeLineEdit->text();
    // The validator allows digits only, so "50" splits into one part. The emitted values are then
    // 50 and 0.
    const QStringList parts = sceneParam.sSize.split('*', Qt::KeepEmptyParts, Qt::CaseSensitive);
    // The edited scene keeps its own light; the hidden preset list is not asked.
    sceneParam.vEnvironmentLight = editedSceneLight.isValid() ? QVariant(editedSceneLight) : getSceneEnvironmentLight();
    // This is the dialog's own signal; the bus then receives the new size, textures and colour.
    Q_EMIT updateIndoorScene(templateIndex);
    Q_EMIT MessageHandler::getInstance()->updateIndoorSceneParamComplete(
        static_cast<unsigned int>(sceneParam.sSize.toInt()),
        static_cast<unsigned int>(parts.size() > 1 ? parts.at(1).toInt() : 0), textures, sceneParam.vEnvironmentLight);
    announceLight(false);
}

void IndoorSceneEditorDialog::acceptOutdoor()
{
    MessageHandler* bus = MessageHandler::getInstance();
    if (isEditOldSceneItem) {
        sceneParam.sSize = ui->sizeLineEdit->text();
        // For example, "100" gives parts ["100"], so updateOutdoorSceneSize receives 100, 0 and
        // the precision.
        const QStringList parts = sceneParam.sSize.split('*', Qt::KeepEmptyParts, Qt::CaseSensitive);
        sceneParam.nLayers = getSceneLayers();
        Q_EMIT bus->updateOutdoorSceneSize(parts.at(0).toInt(), parts.size() > 1 ? parts.at(1).toInt() : 0,
                                           precision());
        return;
    }
    const auto templateIndex = static_cast<unsigned int>(ui->templateCombo->currentIndex());
    sceneParam.sSize = ui->sizeLineEdit->text();
    sceneParam.sTexture = getSceneTexture();
    sceneParam.vEnvironmentLight = getSceneEnvironmentLight();
    // Indices with no map entry fall back to the combo's text as the sky name.
    const QString skyName = outdoorTemplateMap.contains(templateIndex) ? outdoorTemplateMap.value(templateIndex)
                                                                       : ui->templateCombo->currentText();
    Q_EMIT createNewOutdoorSceneParam(sceneParam.sSize, skyName, sceneParam.vEnvironmentLight, getSceneLayers(),
                                      sceneParam.sTexture);
    // The precision is narrowed to unsigned short for the name signal.
    Q_EMIT createNewOutdoorSceneName(ui->nameLineEdit->text(), templateIndex, static_cast<unsigned short>(precision()));
    announceLight(true);
    Q_EMIT bus->outdoorLoadedMaterialTexture(false);
    // Choosing "Brick-1" (index 1) keeps the paint panel's first layer. Any other texture replaces
    // layer 0.
    if (ui->textureCombo->currentIndex() != UNCHANGED_TEXTURE_INDEX)
        Q_EMIT bus->outdoorUpdateMaterialTextureList(sceneParam.sTexture, 0);
    // vEnvironmentLight is reused to carry a default LoadedWaterParam. After this it no longer
    // holds the light colour.
    sceneParam.vEnvironmentLight.clear();
    sceneParam.vEnvironmentLight = QVariant::fromValue(LoadedWaterParam());
    Q_EMIT bus->outdoorLoadedWaterParam(sceneParam.vEnvironmentLight);
    // Only an index with a map entry (built-in or added by setCustomSkyBoxMaterial) sends a sky
    // box. It goes with height 500, false, two zeros and an empty string.
    if (!outdoorTemplateMap.value(templateIndex).isEmpty())
        Q_EMIT bus->outdoorLoadSkyBoxComplete(skyName, SKY_BOX_HEIGHT, false, 0.0f, 0.0f, QString());
}

} // namespace ns_zarn
