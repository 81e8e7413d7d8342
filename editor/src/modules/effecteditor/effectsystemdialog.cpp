// The 2D effect editor: its fields, the range rules, create, save, load and the clean-up of unsaved effects.
#include "effectsystemdialog.h"

#include "BillboardEffect.h"
#include "BoardEffect.h"
#include "CylinderEffect.h"
#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "ResourceNodeKinds.h"
#include "effecteditorlog.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/designrecords.h"
#include "resourcemanager/materialmanagerdialog.h"
#include "utilsmodule/spinboxvalue.h"
#include "ui_effectsystemdialog.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor/effectdefinition.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

#include <array>

namespace ns_zarn {

namespace {

// One row per combo index: the untranslated key kept as item data and the node kind of
// the effect's resource-tree node.
struct EffectKind {
    // Stored as the combo's item data; previewEffect compares it with "BILLBOARD" to choose its
    // cast.
    const char* key;
    ENUM_RESOURCE_TYPE nodeKind;
    // The graphics object type the preview shows: the entity kind a placement makes.
    unsigned int objectType() const { return static_cast<unsigned int>(ResourceKindOf(nodeKind).placedAs); }
};
// The rest of the file relies on this order as the combo index: 0 cylinder, 1 board, 2 billboard.
// sizeBox, sizeValueChanged and the stacked widget's pages all use the same indices.
constexpr std::array<EffectKind, 3> EFFECT_KINDS = {{{"CYLINDER", CYLINDER_EFFECT_RESOURCE},
                                                     {"BOARD", BOARD_EFFECT_RESOURCE},
                                                     {"BILLBOARD", BILLBOARD_EFFECT_RESOURCE}}};

// Linear search that returns -1 for a node kind that is not one of the three. Callers test for -1
// before indexing.
int kindIndexOfNode(unsigned int nodeKind)
{
    for (int index = 0; index < int(EFFECT_KINDS.size()); ++index)
        if (EFFECT_KINDS[index].nodeKind == nodeKind)
            return index;
    return -1;
}

// The node's six numbers in property order (5210 to 5215).
enum EffectNumber { OFFSET_U, OFFSET_V, EXTENT_U, EXTENT_V, FIRST_SIZE, SECOND_SIZE };

// Maps an EffectNumber to its property as an offset from EFFECT_OFFSET_U, so EXTENT_U (2) gives
// EFFECT_OFFSET_U + 2. This depends on the six properties being numbered one after another.
ENUM_OBJECT_PROPERTY numberProperty(int number)
{
    return design::PROPERTY(design::EFFECT_OFFSET_U + number);
}

// The picture of a texture: the file of the texture resource of that name, or else the
// file of that name in the program folder's folder of its type ("texture/jpg/" for a jpg).
QString thumbnailPathOf(const QString& textureName)
{
    // Without a resource manager the search is skipped and the program folder is used.
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr()) {
        for (const uint32_t id : resources->GetResourceByName(textureName.toStdString())) {
            Resource* texture = resources->GetResource(id);
            const std::string type = resources->GetResourceTypeName(resources->GetResourceType(id));
            // The first resource of that name wins when its type name starts with "texture/" and
            // it has a file; rfind at position 0 is a prefix test.
            if (texture != nullptr && type.rfind("texture/", 0) == 0 && texture->HaveFile())
                return QString::fromStdString(texture->GetFileAbsolutePath());
        }
    }
    const QString suffix = QFileInfo(textureName).suffix().toLower();
    // The suffix is lowercased for the folder only. Example: "Fire.PNG" gives
    // "texture/png/Fire.PNG".
    return ProgramFolder::filePath(QStringLiteral("texture/%1/%2").arg(suffix, textureName));
}

// The label shows the texture at path read at 44 x 44; an empty path shows none.
void showThumbnail(QLabel* label, const QString& path)
{
    // The callback puts the image it receives on the label. Because the aspect ratio is ignored,
    // every picture fills the whole box.
    ShownPicture::show(label, QStringLiteral("thumbnail"), ProgramFolder::filePath(path), QSize(44, 44),
                       Qt::IgnoreAspectRatio,
                       [label](const QImage& picture) { label->setPixmap(QPixmap::fromImage(picture)); });
}

} // namespace

// All three ids start as design::NONE, the "nothing yet" value the other methods test for.
EffectSystemDialog::EffectSystemDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::EffectSystemDialog), nEffectResourceID(design::NONE), nEffectSystemID(design::NONE),
      nEffectObjectID(design::NONE)
{
    ui->setupUi(this);
    ui->splitter->setStretchFactor(1, 1);
    // Both parameter areas stay disabled until there is an effect. Create enables the main area,
    // and choosing a texture or loading an effect enables the frame.
    ui->pMainParameter->setEnabled(false);
    ui->pParameterFrame->setEnabled(false);
    // The boxes' texts are stored and read back as numbers: they keep one notation
    // whatever the display language.
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>())
        box->setLocale(QLocale::c());
    layOutNumbersUnshaped(*this);

    // closeEvent and reject emit aboutTobeClosed; through this connection an unsaved new effect is
    // removed again.
    connect(this, &EffectSystemDialog::aboutTobeClosed, this, &EffectSystemDialog::closeOnNotSaveNewEffect);
    connect(ui->pPreview, &EffectSystemPreviewWidget::set2DEffectTextureResolution, this,
            &EffectSystemDialog::setTextureResolution);
    // The preview reports the graphics object id it shows, and previewEffect looks that id up.
    connect(ui->pPreview, &EffectSystemPreviewWidget::currentEffectSystemID, this,
            &EffectSystemDialog::setCurrentEffectSystemID);
    // The offset, extent and sub-image groups share one checking slot per group, connected here.
    // The remaining boxes use on_<name>_<signal> slots, which setupUi connects by name.
    for (QSpinBox* box : {ui->pOffsetUSpinBox, ui->pOffsetVSpinBox})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &EffectSystemDialog::effectOffsetValueChanged);
    for (QSpinBox* box : {ui->pExtentUSpinBox, ui->pExtentVSpinBox})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &EffectSystemDialog::effectExtentValueChanged);
    for (QSpinBox* box :
         {ui->pPixXSpinBox, ui->pPixYSpinBox, ui->pDivideXSpinBox, ui->pDivideYSpinBox, ui->pNumPicsSpinBox})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &EffectSystemDialog::effectSubImageValueChanged);

    resize(580, 400);
    // The untranslated key is kept as item data, so the kind test in previewEffect does not depend
    // on the item's text.
    for (int index = 0; index < int(EFFECT_KINDS.size()); ++index)
        ui->pTypeComboBox->setItemData(index, QString::fromLatin1(EFFECT_KINDS[index].key));
    ui->pTypeComboBox->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
}

EffectSystemDialog::~EffectSystemDialog()
{
    delete ui;
}

QString EffectSystemDialog::effectName() const
{
    // Trimmed, so a name made only of spaces counts as empty when creating.
    return ui->pNameLineEdit->text().trimmed();
}

QDoubleSpinBox* EffectSystemDialog::sizeBox(int kindIndex, bool first) const
{
    // Any index other than 0 or 1, including -1, falls to the billboard boxes.
    switch (kindIndex) {
    case 0:
        return first ? ui->pRadiusDSpinBox : ui->pHeightCyliderDSpinBox;
    case 1:
        return first ? ui->pWidthDSpinBox : ui->pHeightBoardDSpinBox;
    default:
        return first ? ui->pWidthBillBoardDSpinBox : ui->pHeightBillBoardDSpinBox;
    }
}

void EffectSystemDialog::showMessage(QWidget* at, const QString& text)
{
    UserDialogs::current().showToolTip(at->mapToGlobal(at->pos()), text, this);
}

void EffectSystemDialog::stopPlayingButton()
{
    // Changes only the flag and the button's text; nothing is sent to the effect.
    if (!bPlaying)
        return;
    ui->pPalyBtn->setText(tr("Start Play"));
    bPlaying = false;
}

GraphicsEffect* EffectSystemDialog::previewEffect() const
{
    GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    // With no graphics root or no preview object yet, this returns null. Play skips a null effect,
    // save reports failure, and load skips the effect's values.
    if (root == nullptr || nEffectSystemID == design::NONE)
        return nullptr;
    GraphicsObject* object = root->GetGraphicsObject(nEffectSystemID);
    // A billboard is cast to its own class and every other kind to Graphics2DEffect. A failed cast
    // gives null, just as a missing object does.
    if (ui->pTypeComboBox->currentData().toString() == QLatin1String("BILLBOARD"))
        return dynamic_cast<BillboardEffect*>(object);
    return dynamic_cast<Graphics2DEffect*>(object);
}

void EffectSystemDialog::writeNodeTexts(const QList<QPair<int, QString>>& texts, bool addOnly)
{
    // Before a node exists, for example a new effect that has not been saved, the texts go
    // nowhere.
    if (nEffectObjectID == design::NONE)
        return;
    // The pause object stays alive through every write below.
    designrecord::RecordingPause pause;
    IObject* node = designrecord::findRecord(nEffectObjectID);
    if (node == nullptr)
        return;
    for (const auto& text : texts) {
        // addOnly is true only for the first save of a new effect, when the node gets all its
        // numbers. Later edits use SetProperty.
        if (addOnly)
            node->AddProperty(numberProperty(text.first), text.second.toStdString());
        else
            node->SetProperty(numberProperty(text.first), text.second.toStdString());
    }
}

void EffectSystemDialog::resetDialog()
{
    // The preview object id is cleared, but nEffectObjectID is not; setCreateNewEffect clears it
    // only for a new effect.
    nEffectSystemID = design::NONE;
    bUpdating = false;
    bPlaying = false;
    bSaved = false;
    ui->pMainParameter->setEnabled(false);
    ui->pParameterFrame->setEnabled(false);
    showThumbnail(ui->pTextureLabel, QString());
    ui->pResolutionWidthLabel->clear();
    ui->pResolutionHeightLabel->clear();
    ui->pPalyBtn->setText(tr("Start Play"));
    // The preview is cleared only when a resource was open, and the resource id is forgotten
    // afterwards.
    if (nEffectResourceID != design::NONE) {
        Q_EMIT MessageHandler::getInstance()->clear2DEffectPreviewWidget();
        nEffectResourceID = design::NONE;
    }
    // bUpdating holds back the value slots, so the defaults below send nothing to the bus and
    // write nothing to the node.
    bUpdating = true;
    ui->pRadiusDSpinBox->setValue(0.5);
    for (QDoubleSpinBox* box : {ui->pHeightCyliderDSpinBox, ui->pWidthDSpinBox, ui->pHeightBoardDSpinBox,
                                ui->pWidthBillBoardDSpinBox, ui->pHeightBillBoardDSpinBox})
        box->setValue(1.0);
    ui->pOffsetUSpinBox->setValue(0);
    ui->pOffsetVSpinBox->setValue(0);
    ui->pExtentUSpinBox->setValue(1);
    ui->pExtentVSpinBox->setValue(1);
    for (QSpinBox* box :
         {ui->pPixXSpinBox, ui->pPixYSpinBox, ui->pDivideXSpinBox, ui->pDivideYSpinBox, ui->pNumPicsSpinBox})
        box->setValue(0);
    ui->pTimeDSpinBox->setValue(0.0);
    // The combo slot does not test bUpdating, so this also turns the stacked widget to the
    // cylinder page.
    ui->pTypeComboBox->setCurrentIndex(0);
    bUpdating = false;
}

void EffectSystemDialog::setCreateNewEffect(bool isNew)
{
    // bNewEffect later decides whether the first save fills the node and whether closing deletes
    // the resource.
    bNewEffect = isNew;
    resetDialog();
    // An existing effect keeps its nEffectObjectID, which setCurrentEffectSystem or
    // setEffectObjectID supply.
    if (isNew) {
        ui->pNameLineEdit->clear();
        nEffectObjectID = design::NONE;
    }
    ui->pNameLineEdit->setEnabled(isNew);
    ui->pTypeComboBox->setEnabled(isNew);
    ui->pCreateBtn->setEnabled(isNew);
}

void EffectSystemDialog::setEffectObjectID(unsigned int nObjectID)
{
    nEffectObjectID = nObjectID;
}

void EffectSystemDialog::setCurrentEffectSystemID(unsigned int nEffectSystemIDValue)
{
    nEffectSystemID = nEffectSystemIDValue;
}

void EffectSystemDialog::on_pCreateBtn_clicked()
{
    const QString name = effectName();
    // An empty or blank name stops here, with a tooltip at the name box.
    if (name.isEmpty()) {
        showMessage(ui->pNameLineEdit, tr("You don't input name of 2D_Effect."));
        return;
    }
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // A name that any resource already has is refused. Without a resource manager the check is
    // skipped.
    if (resources != nullptr && !resources->GetResourceByName(name.toStdString()).empty()) {
        showMessage(ui->pNameLineEdit, tr("This name is redefined, please rename."));
        return;
    }
    GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    // With no graphics root nothing changes, and the fields stay open for another try.
    if (root == nullptr)
        return;
    // Name and kind are locked because the resource below is created only once for them.
    ui->pMainParameter->setEnabled(true);
    ui->pNameLineEdit->setEnabled(false);
    ui->pTypeComboBox->setEnabled(false);
    ui->pCreateBtn->setEnabled(false);
    // This is the resource id that closeOnNotSaveNewEffect deletes if the dialog closes before a
    // save.
    nEffectResourceID = root->Create2DEffect(name.toStdString());
    // max(0, ...) turns index -1, an empty combo, into the cylinder row rather than reading before
    // the array.
    const EffectKind& kind = EFFECT_KINDS[std::max(0, ui->pTypeComboBox->currentIndex())];
    // The bus receives the kind as a graphics object type, not as the combo index.
    Q_EMIT MessageHandler::getInstance()->add2DEffectByType(nEffectResourceID, kind.objectType(), name);
}

void EffectSystemDialog::on_pAddTextureBtn_clicked()
{
    stopPlayingButton();
    MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
    library->changeMaterialType(MaterialManagerDialog::TwoDimensionalEffect);
    // Only an accepted choice changes the texture and the thumbnail; the parameter frame opens
    // either way.
    if (UserDialogs::current().execDialog(*library) == QDialog::Accepted) {
        Q_EMIT MessageHandler::getInstance()->set2DEffectTexture(library->selectMaterialIamgeName());
        showThumbnail(ui->pTextureLabel, library->selImageAbsolutePathName());
    }
    ui->pParameterFrame->setEnabled(true);
}

void EffectSystemDialog::setTextureResolution(unsigned int nWidth, unsigned int nHeight)
{
    // The labels also serve as storage: every range check reads width and height back from their
    // text.
    ui->pResolutionWidthLabel->setText(QString::number(nWidth));
    ui->pResolutionHeightLabel->setText(QString::number(nHeight));
    const int width = int(nWidth), height = int(nHeight);
    // Offsets may go up to the full size, while the other boxes get only a new maximum. Example:
    // 256 x 128 gives offset U 0..256, offset V 0..128 and at most 32768 pictures.
    ui->pOffsetUSpinBox->setRange(0, width);
    ui->pOffsetVSpinBox->setRange(0, height);
    ui->pExtentUSpinBox->setMaximum(width);
    ui->pPixXSpinBox->setMaximum(width);
    ui->pExtentVSpinBox->setMaximum(height);
    ui->pPixYSpinBox->setMaximum(height);
    ui->pNumPicsSpinBox->setMaximum(width * height);
}

void EffectSystemDialog::effectOffsetValueChanged(int)
{
    // Set while the dialog fills the boxes itself, so no check runs and nothing is sent.
    if (bUpdating)
        return;
    const int offsetU = ui->pOffsetUSpinBox->value(), offsetV = ui->pOffsetVSpinBox->value();
    const int width = ui->pResolutionWidthLabel->text().toInt(), height = ui->pResolutionHeightLabel->text().toInt();
    // Offset plus extent must stay within the texture. Example: width 256, offset U 200 and extent
    // U 100 exceed it, and the tooltip offers 0 - 56. A rejected offset is neither sent nor
    // written.
    if (offsetU + ui->pExtentUSpinBox->value() > width) {
        showMessage(ui->pExtentUSpinBox, tr("Data Over the Range, Please Change Extent_U Value Based on Offset_U "
                                            "Value.\nExtent_U Value At Range (0 - %1)")
                                             .arg(width - offsetU));
        return;
    }
    if (offsetV + ui->pExtentVSpinBox->value() > height) {
        showMessage(ui->pExtentVSpinBox, tr("Data Over the Range, Please Change Extent_V Value Based on Offset_V "
                                            "Value.\nExtent_V Value At Range (0 - %1)")
                                             .arg(height - offsetV));
        return;
    }
    // An offset at the very edge leaves no room, so its extent is set to 0 and locked; any other
    // offset unlocks it. Setting the extent runs its own slot, which sends and writes the 0.
    const auto closeAtEdge = [](QSpinBox* extent, bool atEdge) {
        if (atEdge)
            extent->setValue(0);
        extent->setEnabled(!atEdge);
    };
    closeAtEdge(ui->pExtentUSpinBox, offsetU == width);
    closeAtEdge(ui->pExtentVSpinBox, offsetV == height);
    stopPlayingButton();
    Q_EMIT MessageHandler::getInstance()->setEffectOffsetValue(float(offsetU), float(offsetV));
    // Both offsets are written, even when only one of them changed.
    writeNodeTexts({{OFFSET_U, ui->pOffsetUSpinBox->text()}, {OFFSET_V, ui->pOffsetVSpinBox->text()}}, false);
}

void EffectSystemDialog::effectExtentValueChanged(int)
{
    if (bUpdating)
        return;
    const int offsetU = ui->pOffsetUSpinBox->value(), offsetV = ui->pOffsetVSpinBox->value();
    const int extentU = ui->pExtentUSpinBox->value(), extentV = ui->pExtentVSpinBox->value();
    const int width = ui->pResolutionWidthLabel->text().toInt(), height = ui->pResolutionHeightLabel->text().toInt();
    // Same rule as for offsets, checked with the new extent. Example: width 64, offset U 60 and
    // extent U 8 give 68, and the tooltip offers 0 - 4.
    if (offsetU + extentU > width) {
        showMessage(ui->pExtentUSpinBox,
                    tr("Extent_U Value Over the Range, Please Input It At Range (0 - %1 ).").arg(width - offsetU));
        return;
    }
    if (offsetV + extentV > height) {
        showMessage(ui->pExtentVSpinBox,
                    tr("Extent_V Value Over the Range, Please Input It At Range (0 - %1 ).").arg(height - offsetV));
        return;
    }
    stopPlayingButton();
    Q_EMIT MessageHandler::getInstance()->setEffectExtentValue(float(extentU), float(extentV));
    // Only an extent that passed both checks reaches the preview and the node.
    writeNodeTexts({{EXTENT_U, ui->pExtentUSpinBox->text()}, {EXTENT_V, ui->pExtentVSpinBox->text()}}, false);
}

void EffectSystemDialog::effectSubImageValueChanged(int)
{
    if (bUpdating)
        return;
    const int width = ui->pResolutionWidthLabel->text().toInt(), height = ui->pResolutionHeightLabel->text().toInt();
    const int pixX = ui->pPixXSpinBox->value(), pixY = ui->pPixYSpinBox->value();
    // When the pixel size equals the texture in both directions, the picture count is zeroed and
    // locked.
    if (pixX == width && pixY == height) {
        ui->pNumPicsSpinBox->setValue(0);
        ui->pNumPicsSpinBox->setEnabled(false);
    } else {
        ui->pNumPicsSpinBox->setEnabled(true);
        // Otherwise the count may go up to the X divisions times the Y divisions; 4 by 2 divisions
        // allow 8 pictures.
        ui->pNumPicsSpinBox->setMaximum(ui->pDivideYSpinBox->value() * ui->pDivideXSpinBox->value());
        // A side whose pixel size equals the texture's locks its division box at 0.
        const auto closeWhenWhole = [](QSpinBox* divisions, bool whole) {
            if (whole)
                divisions->setValue(0);
            divisions->setEnabled(!whole);
        };
        closeWhenWhole(ui->pDivideXSpinBox, pixX == width);
        closeWhenWhole(ui->pDivideYSpinBox, pixY == height);
    }
    // The boxes set above ran this slot again already; the values as they now stand.
    const int divideX = ui->pDivideXSpinBox->value(), divideY = ui->pDivideYSpinBox->value();
    // Pixel size times divisions must fit the texture. Example: width 256, pix X 64 and div X 5
    // give 320, and the tooltip offers 0 - 4.
    if (pixX * divideX > width) {
        showMessage(ui->pDivideXSpinBox,
                    tr("Data Over the Range, Please Input Div_X Again at Range (0 - %1)").arg(width / pixX));
        return;
    }
    if (pixY * divideY > height) {
        showMessage(ui->pDivideYSpinBox,
                    tr("Data Over the Range, Please Input Div_Y Again at Range (0 - %1)").arg(height / pixY));
        return;
    }
    stopPlayingButton();
    // All five values go out together; none of this group is written to the node.
    Q_EMIT MessageHandler::getInstance()->setEffectSubImageValue(
        unsigned(pixX), unsigned(pixY), unsigned(divideX), unsigned(divideY), unsigned(ui->pNumPicsSpinBox->value()));
}

void EffectSystemDialog::on_pTimeDSpinBox_valueChanged(double value)
{
    if (bUpdating)
        return;
    stopPlayingButton();
    // The time goes only to the preview and is not among the node's six numbers.
    Q_EMIT MessageHandler::getInstance()->setEffectTimeValue(float(value));
}

// Both sizes of the kind are sent every time, because each bus signal takes the pair. Only the box
// that changed is written to the node.
void EffectSystemDialog::sizeValueChanged(int kindIndex, bool first)
{
    if (bUpdating)
        return;
    stopPlayingButton();
    const float firstSize = float(sizeBox(kindIndex, true)->value());
    const float secondSize = float(sizeBox(kindIndex, false)->value());
    MessageHandler* bus = MessageHandler::getInstance();
    switch (kindIndex) {
    case 0:
        Q_EMIT bus->setCylinderEffectValue(firstSize, secondSize);
        break;
    case 1:
        Q_EMIT bus->setBoardEffectValue(firstSize, secondSize);
        break;
    default:
        Q_EMIT bus->setBillBoardEffectValue(firstSize, secondSize);
        break;
    }
    writeNodeTexts({{first ? FIRST_SIZE : SECOND_SIZE, sizeBox(kindIndex, first)->text()}}, false);
}

void EffectSystemDialog::on_pRadiusDSpinBox_valueChanged(double)
{
    // Index 0 with true names the cylinder's first size box in sizeBox.
    sizeValueChanged(0, true);
}

void EffectSystemDialog::on_pHeightCyliderDSpinBox_valueChanged(double)
{
    sizeValueChanged(0, false);
}

void EffectSystemDialog::on_pWidthDSpinBox_valueChanged(double)
{
    sizeValueChanged(1, true);
}

void EffectSystemDialog::on_pHeightBoardDSpinBox_valueChanged(double)
{
    sizeValueChanged(1, false);
}

void EffectSystemDialog::on_pWidthBillBoardDSpinBox_valueChanged(double)
{
    sizeValueChanged(2, true);
}

void EffectSystemDialog::on_pHeightBillBoardDSpinBox_valueChanged(double)
{
    sizeValueChanged(2, false);
}

void EffectSystemDialog::on_pTypeComboBox_currentIndexChanged(int index)
{
    // Index -1, an emptied combo, leaves the page as it is.
    if (index != -1)
        ui->stackedWidget->setCurrentIndex(index);
}

void EffectSystemDialog::on_pPalyBtn_clicked()
{
    // The flag flips first, so the branch below acts on the new state.
    bPlaying = !bPlaying;
    GraphicsEffect* effect = previewEffect();
    // The animation is looked up by the effect's name.
    const std::string animation = effectName().toStdString();
    if (bPlaying) {
        // Without a preview effect only the button text changes.
        if (effect != nullptr)
            effect->GetAnimationController().PlayAnimation(animation, false);
        ui->pPalyBtn->setText(tr("Stop Play"));
    } else {
        if (effect != nullptr)
            effect->GetAnimationController().StopAnimation(animation);
        ui->pPalyBtn->setText(tr("Start Play"));
    }
}

void EffectSystemDialog::on_pSaveBtn_clicked()
{
    // The node is filed only for an effect whose resource holds what the dialog shows.
    GraphicsEffect* effect = previewEffect();
    // A missing preview or a failed SaveResource stops here, before the node or the design record
    // is touched.
    if (effect == nullptr || !effect->SaveResource()) {
        showMessage(ui->pSaveBtn, tr("Save 2DEffect Failed!"));
        return;
    }
    // The first successful save of a new effect announces the resource and adds all six numbers to
    // the node, when an object id is set. bSaved keeps this to once and also stops closing from
    // deleting the resource.
    if (bNewEffect && !bSaved) {
        bSaved = true;
        // The combo index is sent as the kind here, whereas create sends the graphics object type.
        const int kindIndex = ui->pTypeComboBox->currentIndex();
        Q_EMIT MessageHandler::getInstance()->add2DEffectResourceComplete(effectName(), nEffectResourceID,
                                                                          unsigned(kindIndex));
        writeNodeTexts({{OFFSET_U, ui->pOffsetUSpinBox->text()},
                        {OFFSET_V, ui->pOffsetVSpinBox->text()},
                        {EXTENT_U, ui->pExtentUSpinBox->text()},
                        {EXTENT_V, ui->pExtentVSpinBox->text()},
                        {FIRST_SIZE, sizeBox(kindIndex, true)->text()},
                        {SECOND_SIZE, sizeBox(kindIndex, false)->text()}},
                       true);
    }
    // Runs on every successful save, first or later.
    designrecord::saveChange("the 2D effect's settings");
}

void EffectSystemDialog::setCurrentEffectSystem(const QString& name, unsigned int nResourceID, unsigned int nObjectID,
                                                unsigned int nNodeKind)
{
    ui->pNameLineEdit->setText(name);
    nEffectResourceID = nResourceID;
    nEffectObjectID = nObjectID;
    // Kept for loadEffectParameters, which maps it to the combo index.
    nResourceType = nNodeKind;
    const int kindIndex = kindIndexOfNode(nNodeKind);
    // An unknown kind is logged, the fields are not enabled, and the name and ids set above stay.
    if (kindIndex < 0) {
        qCWarning(lcEffectEditor) << "not a 2D effect node kind:" << nNodeKind;
        return;
    }
    // loadEffectParameters runs right after and reaches the effect through previewEffect, which is
    // null until the preview has reported an id.
    Q_EMIT MessageHandler::getInstance()->add2DEffectByType(nEffectResourceID, EFFECT_KINDS[kindIndex].objectType(),
                                                            effectName());
    loadEffectParameters();
    ui->pMainParameter->setEnabled(true);
    ui->pParameterFrame->setEnabled(true);
}

void EffectSystemDialog::loadEffectParameters()
{
    // bUpdating covers the whole load, so filling the boxes neither sends to the bus nor writes
    // back to the node.
    bUpdating = true;
    const int kindIndex = kindIndexOfNode(nResourceType);
    if (kindIndex >= 0)
        ui->pTypeComboBox->setCurrentIndex(kindIndex);
    // The effect supplies the texture, its size and the sub-image values; the node's numbers then
    // override offsets, extents and sizes.
    GraphicsEffect* effect = kindIndex >= 0 ? previewEffect() : nullptr;
    uint32_t width = 0, height = 0;
    if (effect != nullptr) {
        // GetTexture also fills width and height, which stay 0 when there is no effect.
        const QString texture = QString::fromStdString(effect->GetTexture(&width, &height));
        uint32_t pixX = 0, pixY = 0, divideX = 0, divideY = 0, pictures = 0;
        effect->GetSubImageSpecification(pixX, pixY, divideX, divideY, pictures);
        if (!texture.isEmpty())
            showThumbnail(ui->pTextureLabel, thumbnailPathOf(texture));
        // The ranges are set before the values, so the pixel and picture boxes are not clamped to
        // old maxima.
        setTextureResolution(width, height);
        ui->pPixXSpinBox->setValue(int(pixX));
        ui->pPixYSpinBox->setValue(int(pixY));
        ui->pDivideXSpinBox->setValue(int(divideX));
        ui->pDivideYSpinBox->setValue(int(divideY));
        ui->pNumPicsSpinBox->setValue(int(pictures));
        ui->pTimeDSpinBox->setValue(double(effect->GetEffectTime()));
    }
    const IObject* node = nEffectObjectID != design::NONE ? designrecord::findRecord(nEffectObjectID) : nullptr;
    if (node != nullptr && kindIndex >= 0) {
        // A number the node lacks reads as an empty text: its box and the effect keep
        // what they have, so a later save does not store a zero for it.
        const QStringList texts = effectNumberTexts(*node);
        const auto held = [&](int number) { return !texts.value(number).isEmpty(); };
        // Returns the node's number when it holds one, else the given current value. Example:
        // "2.5" gives 2.5, while an empty entry returns current.
        const auto value = [&](int number, float current) { return held(number) ? texts[number].toFloat() : current; };
        const QList<QPair<int, QSpinBox*>> textureBoxes = {{OFFSET_U, ui->pOffsetUSpinBox},
                                                           {OFFSET_V, ui->pOffsetVSpinBox},
                                                           {EXTENT_U, ui->pExtentUSpinBox},
                                                           {EXTENT_V, ui->pExtentVSpinBox}};
        // Offsets and extents are read as integers, sizes below as doubles.
        for (const auto& box : textureBoxes)
            if (held(box.first))
                box.second->setValue(texts[box.first].toInt());
        for (const bool first : {true, false})
            if (held(first ? FIRST_SIZE : SECOND_SIZE))
                sizeBox(kindIndex, first)->setValue(texts[first ? FIRST_SIZE : SECOND_SIZE].toDouble());
        if (effect != nullptr) {
            // The object's class decides the setters: a cylinder takes radius and height, a board
            // width and height, and a billboard both sizes in one call.
            if (auto* cylinder = dynamic_cast<CylinderEffect*>(effect)) {
                cylinder->SetRadius(value(FIRST_SIZE, cylinder->GetRadius()));
                cylinder->SetHeight(value(SECOND_SIZE, cylinder->GetHeight()));
            } else if (auto* board = dynamic_cast<BoardEffect*>(effect)) {
                board->SetWidth(value(FIRST_SIZE, board->GetWidth()));
                board->SetHeight(value(SECOND_SIZE, board->GetHeight()));
            } else if (auto* billboard = dynamic_cast<BillboardEffect*>(effect)) {
                billboard->SetSize(value(FIRST_SIZE, billboard->GetWidth()),
                                   value(SECOND_SIZE, billboard->GetHeight()));
            }
            // The node counts the offset and extent in pixels of the texture.
            float u = 0.0f, v = 0.0f;
            effect->GetTextureOffset(u, v);
            // The effect's offset is multiplied by the texture size to get pixels when the node
            // lacks a number. Example: u 0.25 on a 256-wide texture gives 64.
            effect->SetTextureOffsetInPixels(value(OFFSET_U, u * float(width)), value(OFFSET_V, v * float(height)));
            effect->GetTextureExtent(u, v);
            effect->SetTextureExtentInPixels(value(EXTENT_U, u * float(width)), value(EXTENT_V, v * float(height)));
            // One ApplyChange after all the setters.
            effect->ApplyChange();
        }
    }
    bUpdating = false;
}

void EffectSystemDialog::closeOnNotSaveNewEffect()
{
    // Only a new effect that has a preview object or a resource is cleaned up.
    if (!bNewEffect || (nEffectSystemID == design::NONE && nEffectResourceID == design::NONE))
        return;
    Q_EMIT MessageHandler::getInstance()->clear2DEffectPreviewWidget();
    GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    // A missing root or a failed delete shows a tooltip; the ids are left as they are.
    if (root == nullptr || !root->DeleteResource(nEffectResourceID))
        showMessage(ui->pCreateBtn, tr("Delete Unsaved Resource Failed."));
}

void EffectSystemDialog::closeEvent(QCloseEvent* event)
{
    // A saved effect closes without any clean-up.
    if (!bSaved)
        Q_EMIT aboutTobeClosed();
    hide();
    QDialog::closeEvent(event);
}

void EffectSystemDialog::reject()
{
    // A close event has hidden the dialog and cleaned up already.
    if (isVisible() && !bSaved)
        Q_EMIT aboutTobeClosed();
    // The base class then closes the dialog with the rejected result.
    QDialog::reject();
}

} // namespace ns_zarn
