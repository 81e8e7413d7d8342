// The texture library dialog: reading, importing, overwriting, deleting and picking textures.
#include "materialmanagerdialog.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "Resource.h"
#include "VeltaneFileSystem.h"
#include "ResourceManager.h"
#include "imagematerialdisplaydelegate.h"
#include "imagematerialitem.h"
#include "imagematerialmodel.h"
#include "materiallibraryrecords.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "resourcemanagerlog.h"
#include "singletontemplate.h"
#include "ui_materialmanagerdialog.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"
#include "utilsmodule/waitingwork.h"

#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>

#include <iterator>

namespace ns_zarn {
namespace {

// The outdoor sky panel's sky boxes: each entry lists the six face textures of one box.
const char* const SKY_BOX_ARRAY = "Project/Outdoor/SkyBox/Material/OuterSkyBoxComboBox";
const char* const SKY_BOX_FACES = "skyboxMatrial";

// The name the graphics library reloads after a sky box face is overwritten: the joined
// faces of the first sky box that uses it, else the face itself.
QString skyBoxRefreshName(const QString& fileName)
{
    // Without open project settings no sky box can be looked up, so the face name itself is
    // reloaded.
    QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    if (settings == nullptr)
        return fileName;
    QString refreshName = fileName;
    // Walks the sky box array in order and stops at the first entry whose faces include the name.
    // The faces are joined without a separator, so faces ["1.png", "2.png"] give "1.png2.png".
    const int count = settings->beginReadArray(SKY_BOX_ARRAY);
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        const QStringList faces = settings->value(SKY_BOX_FACES).toStringList();
        if (faces.contains(fileName)) {
            refreshName = faces.join(QString());
            break;
        }
    }
    // endArray must pair with beginReadArray on every path, which is why the loop breaks instead
    // of returning.
    settings->endArray();
    return refreshName;
}

} // namespace

// Goes through the singleton template, so every caller gets the same dialog object.
MaterialManagerDialog* MaterialManagerDialog::getInstance()
{
    SingletonTemplate<MaterialManagerDialog>::initInstance();
    return SingletonTemplate<MaterialManagerDialog>::instance();
}

void MaterialManagerDialog::destroyInstance()
{
    SingletonTemplate<MaterialManagerDialog>::destroyInstance();
}

// Sets up the icon list, its rectangle delegate and the viewport filter, then ties the type-root
// table to the project's create, open and close messages on the bus.
MaterialManagerDialog::MaterialManagerDialog()
    : m_Form(std::make_unique<Ui::MaterialManagerDialog>()), m_pImageModel(std::make_unique<ImageMaterialModel>())
{
    m_Form->setupUi(this);
    QListView* view = m_Form->pMaterialView;
    // Icons flow left to right and are laid out again on resize, so the grid wraps with the
    // dialog's width.
    view->setFlow(QListView::LeftToRight);
    view->setViewMode(QListView::IconMode);
    view->setResizeMode(QListView::Adjust);
    view->setModel(m_pImageModel.get());
    // The delegate is parented to the view; the model is held by the dialog through its unique
    // pointer.
    m_pDelegate = new ImageMaterialDisplayDelegate(view);
    m_pDelegate->setDisplayShape(ImageMaterialDisplayDelegate::Rectangle);
    view->setItemDelegate(m_pDelegate);
    // eventFilter checks for the viewport, not the view, so mouse events on the items reach it.
    view->viewport()->installEventFilter(this);

    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::createNewProjectComplete, this, &MaterialManagerDialog::createMaterialRootNodes);
    connect(bus, &MessageHandler::openProjectComplete, this, &MaterialManagerDialog::readRootNodeIDSearchTable);
    connect(bus, &MessageHandler::closeProject, this, &MaterialManagerDialog::reset);
}

MaterialManagerDialog::~MaterialManagerDialog() = default;

const MaterialManagerDialog::TypeText* MaterialManagerDialog::typeText(MaterialType type)
{
    // Indexed by type value.
    static const TypeText texts[] = {
        {QT_TR_NOOP("Floor Material Texture Edit"), "Project/Path/LastImportFloorMaterialPath"},
        {QT_TR_NOOP("Wall Material Texture Edit"), "Project/Path/LastImportWallMaterialPath"},
        {QT_TR_NOOP("OutdoorTerrian Material Texture Edit"), "Project/Path/LastImportTerrainMaterialPath"},
        {QT_TR_NOOP("Water Material Texture Edit"), "Project/Path/LastImportWaterMaterialPath"},
        {QT_TR_NOOP("2D Effect Material Texture Edit"), "Project/Path/LastTwoDEffectMaterialPath"},
        {QT_TR_NOOP("NormalMapping Material Texture Edit"), "Project/Path/LastNormalMappingMaterialPath"},
        {QT_TR_NOOP("SkyBox Material Texture Edit"), "Project/Path/LastImportSkyBoxMaterialPath"},
        {QT_TR_NOOP("ParticleColor Edit"), "Project/Path/LastImportParticleColorPath"},
        {QT_TR_NOOP("Particle Material Edit"), "Project/Path/LastImportParticleMaterialPath"},
        {QT_TR_NOOP("Lensflare Edit"), "Project/Path/LastImportLensFlareMaterialPath"},
    };
    // The enum value indexes the ten-entry table directly, so None (10) and any larger value fall
    // outside it and give null.
    const auto value = static_cast<unsigned int>(type);
    return value < std::size(texts) ? &texts[value] : nullptr;
}

QString MaterialManagerDialog::materialTypeTitle(MaterialType type)
{
    const TypeText* text = typeText(type);
    // tr is applied here because the table holds only strings marked with QT_TR_NOOP.
    return text == nullptr ? QString() : tr(text->title);
}

QString MaterialManagerDialog::lastImportKey(MaterialType type)
{
    const TypeText* text = typeText(type);
    return text == nullptr ? QString() : QString::fromLatin1(text->lastImportKey);
}

void MaterialManagerDialog::createMaterialRootNodes()
{
    // Replaces the whole table; an empty hash comes back when the project has no root record.
    m_hashRootNodeIds = materiallibrary::createLibrary();
}

void MaterialManagerDialog::readRootNodeIDSearchTable()
{
    // Entries are merged into the table rather than replacing it; keys already present are
    // overwritten and others stay until reset clears them.
    const QHash<unsigned int, unsigned int> roots = materiallibrary::readTypeRoots();
    for (auto root = roots.begin(); root != roots.end(); ++root)
        m_hashRootNodeIds.insert(root.key(), root.value());
}

void MaterialManagerDialog::reset()
{
    m_hashRootNodeIds.clear();
    // With the type back at None, the next changeMaterialType loads the list even for the type
    // that was shown before the close.
    m_eCurrentMaterialType = None;
    m_lstOverwriteNames.clear();
}

void MaterialManagerDialog::changeMaterialType(MaterialType type)
{
    // Cleared before the type check, so reselecting the shown type still starts with no
    // overwritten names.
    m_lstOverwriteNames.clear();
    // Reselecting the shown type keeps the list as it is and skips reading the records.
    if (type == m_eCurrentMaterialType)
        return;
    m_pImageModel->clear();
    m_eCurrentMaterialType = type;
    readMaterialByType(type);
    setWindowTitle(materialTypeTitle(type));
}

void MaterialManagerDialog::readMaterialByType(MaterialType type)
{
    // A type with no root, such as None or any type in a project without a library, leaves the
    // list empty.
    const auto root = m_hashRootNodeIds.constFind(type);
    if (root == m_hashRootNodeIds.constEnd())
        return;
    QList<ImageMaterialItem*> rows;
    // readImages also destroys records whose resource is gone, so showing a type can change the
    // project's records.
    for (const materiallibrary::ImageRecord& image : materiallibrary::readImages(root.value())) {
        auto* row = new ImageMaterialItem();
        row->setImagePath(image.imagePath);
        row->setText(image.name, 0);
        row->setObjectId(image.objectId);
        row->setResourceId(image.resourceId);
        rows.append(row);
    }
    // The rows are appended in one call, and only when there is at least one.
    if (!rows.isEmpty())
        m_pImageModel->appenItems(rows);
}

void MaterialManagerDialog::on_pAddMaterialBtn_clicked()
{
    UserDialogs& dialogs = UserDialogs::current();
    // Without a type root the records would hang under no parent, where nobody lists them.
    if (!m_hashRootNodeIds.contains(m_eCurrentMaterialType)) {
        dialogs.warning(this, tr("Warning"),
                        tr("This project has no texture library for this material type, so nothing can be imported."));
        return;
    }
    const QString key = lastImportKey(m_eCurrentMaterialType);
    QSettings userSettings;
    // The last import folder is kept per type in the user settings; "./" is used before any import
    // of that type.
    const QString folder = userSettings.value(key, QStringLiteral("./")).toString();
    const QStringList files =
        dialogs.getOpenFileNames(this, tr("Select Material Texture"), folder, QStringLiteral("*.png *.jpg *.tga"));
    // Each chosen file is checked and added on its own, so a refused file does not stop the rest.
    for (const QString& file : files)
        addMaterialByType(m_eCurrentMaterialType, file);
    // The folder of the first chosen file becomes the next starting folder, even when every file
    // was refused.
    if (!files.isEmpty())
        userSettings.setValue(key, QFileInfo(files.first()).path());
}

bool MaterialManagerDialog::isPicture(const QString& filePath, QString& why)
{
    const GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    const QFileInfo file(filePath);
    const std::string path = file.absoluteFilePath().toStdString();
    // The reason keeps this default when there is no graphics root, so the caller has a message in
    // that case too.
    std::string reason = "the graphics library is not started";
    bool decodes = false;
    // A texture of 16384 x 16384 pixels takes seconds to decode: the window answers meanwhile.
    if (root != nullptr)
        WaitingWork::run(this, tr("Reading the picture %1...").arg(file.fileName()),
                         [root, &path, &reason, &decodes] { decodes = root->CheckTextureFile(path, reason); });
    // why is written only on failure, so text a caller put there earlier is left alone on success.
    if (!decodes)
        why = QString::fromStdString(reason);
    return decodes;
}

void MaterialManagerDialog::addMaterialByType(MaterialType type, const QString& filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    // Only a regular file of no more pixels than a picture may have, and decoded first,
    // as the graphics library will decode the texture: a file that is no picture is
    // neither stored nor written over a stored texture.
    QString why;
    // The size and file check runs first, and the decode runs only if it passes; why holds the
    // reason from whichever check failed.
    if (!ShownPicture::fits(filePath, &why) || !isPicture(filePath, why)) {
        UserDialogs::current().warning(
            this, tr("Warning"),
            tr("The file %1 is not a picture the texture library can take: %2").arg(fileName, why));
        return;
    }
    // With several rows of the same name the user is asked about each in turn until one is
    // overwritten. Declining them all imports nothing, because sameNameExists is already set.
    bool sameNameExists = false;
    bool overwritten = false;
    for (int row = 0; row < m_pImageModel->rowCount() && !overwritten; ++row) {
        const ImageMaterialItem* shown = m_pImageModel->item(row);
        if (shown->text(0) != fileName)
            continue;
        sameNameExists = true;
        const QMessageBox::StandardButton answer = UserDialogs::current().question(
            this, tr("Exist the same name material texture"),
            tr("There material that name is %1 material texture is exist,be sure to overwrite the previous?")
                .arg(fileName));
        // Both Yes and Ok count as consent; any other answer moves on to the next row of that
        // name.
        if (answer != QMessageBox::Yes && answer != QMessageBox::Ok)
            continue;
        // A failed overwrite ends the add at once, so no refresh signal is emitted for this file.
        if (!overwriteMaterial(type, shown->resourceId(), filePath))
            return;
        overwritten = true;
    }
    if (!sameNameExists)
        importMaterial(type, filePath);
    // The signal carries every name overwritten since the list was last cleared. That list is
    // cleared only on a call to changeMaterialType or when the project closes.
    if (!m_lstOverwriteNames.isEmpty())
        Q_EMIT refreshSameNameTextureUi(static_cast<quint8>(m_eCurrentMaterialType), m_lstOverwriteNames);
}

bool MaterialManagerDialog::overwriteMaterial(MaterialType type, unsigned int resourceId, const QString& filePath)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // The row's resource id is looked up again because the stored resource may have gone since the
    // list was read.
    Resource* stored = resources->GetResource(resourceId);
    if (stored == nullptr) {
        UserDialogs::current().warning(this, tr("Warning"), tr("The texture to overwrite is no longer stored."));
        return false;
    }
    const QString storedPath = QString::fromStdString(stored->GetFileAbsolutePath());
    const QFileInfo chosen(filePath);
    // Copying a file over itself would truncate it: the stored texture is only refreshed.
    const bool sameFile = chosen.canonicalFilePath() == QFileInfo(storedPath).canonicalFilePath();
    // No copy is made when the chosen file is the stored file itself; the refresh below still
    // runs.
    if (!sameFile && !resources->GetFileSystem()->VeltaneCopyFile(chosen.absoluteFilePath().toStdString(),
                                                                  storedPath.toStdString(), true)) {
        UserDialogs::current().warning(this, tr("Warning"),
                                       tr("The texture %1 could not be overwritten.").arg(chosen.fileName()));
        return false;
    }
    // The name recorded and announced is the stored file's name, such as 123.png, not the chosen
    // file's name.
    const QString fileName = QString::fromStdString(stored->GetFileName());
    m_lstOverwriteNames.append(fileName);
    // Only sky box faces reload under the joined name of their box; every other type reloads the
    // face name.
    const QString refreshName = type == SkyBox ? skyBoxRefreshName(fileName) : fileName;
    qCDebug(lcResourceManager) << "the need refresh material image name is:" << refreshName;
    Q_EMIT MessageHandler::getInstance()->refreshRuntimeTexture(refreshName);
    return true;
}

void MaterialManagerDialog::importMaterial(MaterialType type, const QString& filePath)
{
    // The import button refuses, with a message, a type without a root.
    const auto root = m_hashRootNodeIds.constFind(type);
    if (root == m_hashRootNodeIds.constEnd()) {
        qCWarning(lcResourceManager) << "no texture root for type" << type << ": " << filePath << "not imported";
        return;
    }
    const QFileInfo file(filePath);
    // The resource store files every type in lower case ("texture/png/123.png"): the
    // suffix of GRASS.PNG is taken as png so that the image path names the stored file.
    const QString suffix = file.suffix().toLower();
    // For GRASS.PNG this gives "texture/png".
    const QString typeName = QStringLiteral("texture/%1").arg(suffix);
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const unsigned int resourceId = resources->CreateResourceByCopyFile(
        file.absoluteFilePath().toStdString(), typeName.toStdString(), file.fileName().toStdString(), false);
    // design::NONE marks a failed copy. Nothing is recorded then, and the user is told the folder
    // that would have held the file.
    if (resourceId == design::NONE) {
        const QString folder =
            QDir::toNativeSeparators(QString::fromStdString(resources->GetRootFolder()) + QLatin1Char('/') + typeName);
        qCWarning(lcResourceManager) << "the texture" << filePath << "could not be stored in" << folder;
        UserDialogs::current().warning(this, tr("Warning"),
                                       tr("The texture %1 could not be copied into the texture library's folder %2. "
                                          "Make room on the disk or make the folder writable, then import it again.")
                                           .arg(file.fileName(), folder));
        return;
    }
    // QString::arg fills the lowest placeholder first, so resource 123 from GRASS.PNG is renamed
    // 123.png, and the image path becomes texture/png/123.png.
    const QString resourceName = QStringLiteral("%2.%3").arg(resourceId).arg(suffix);
    resources->GetResource(resourceId)->SetName(resourceName.toStdString());
    const QString imagePath = QStringLiteral("%1/%2").arg(typeName, resourceName);
    // The record keeps the original file name for display and for the same-name check, while the
    // image path names the stored file.
    const unsigned int recordId =
        materiallibrary::addImage(root.value(), type, {design::NONE, imagePath, file.fileName(), resourceId});
    // The new row is appended directly rather than by reading the type's records again.
    m_pImageModel->appendItem(recordId, imagePath, file.fileName(), resourceId);
}

void MaterialManagerDialog::on_pDelMaterialBtn_clicked()
{
    // Nothing is deleted when the model gives no item for the row, as with -1 for no selection.
    const int row = selectedRow();
    const ImageMaterialItem* shown = m_pImageModel->item(row);
    if (shown == nullptr)
        return;
    // The record is destroyed first, then the row is removed; no resource manager call is made
    // here.
    materiallibrary::removeImage(shown->objectId());
    m_pImageModel->removeItem(row);
}

int MaterialManagerDialog::selectedRow() const
{
    const QModelIndexList selected = m_Form->pMaterialView->selectionModel()->selectedIndexes();
    // Only the first selected index counts.
    return selected.isEmpty() ? -1 : selected.first().row();
}

QString MaterialManagerDialog::selImageAbsolutePathName() const
{
    const ImageMaterialItem* shown = m_pImageModel->item(selectedRow());
    return shown == nullptr ? QString() : shown->imagePath();
}

QString MaterialManagerDialog::selectMaterialIamgeName() const
{
    const QString path = selImageAbsolutePathName();
    // lastIndexOf gives -1 when there is no '/', so mid(0) returns the whole path;
    // texture/png/123.png gives 123.png.
    return path.mid(path.lastIndexOf('/') + 1);
}

void MaterialManagerDialog::showImageToolTip(const QPoint& globalPos)
{
    const QString path = selImageAbsolutePathName();
    // Told by the header: the picture is not decoded for it.
    ShownPicture::Header header;
    // The relative image path is resolved against the program folder, which is the resource root.
    ShownPicture::readHeader(ProgramFolder::filePath(path), header);
    // Depth is shown as 0 when the header gave no valid format.
    const int depth = header.format == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(header.format).bitsPerPixel();
    UserDialogs::current().showToolTip(globalPos,
                                       tr("The image path is:%1 \n depth:%2 \n width:%3 \n height:%4")
                                           .arg(path)
                                           .arg(depth)
                                           .arg(header.size.width())
                                           .arg(header.size.height()),
                                       this);
}

void MaterialManagerDialog::hideEvent(QHideEvent* event)
{
    // The dialog lives as long as the editor: its pictures go when it closes.
    m_pDelegate->forgetPictures();
    QDialog::hideEvent(event);
}

bool MaterialManagerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other watched objects go to the base filter.
    if (watched != m_Form->pMaterialView->viewport())
        return QDialog::eventFilter(watched, event);
    // With no selection every viewport event passes through untouched, so a press on an item while
    // nothing is selected yet is an ordinary press.
    if (selectedRow() < 0)
        return false;
    // A double click accepts the dialog, which is how a panel's exec returns Accepted with the
    // selection in place; the event is consumed.
    if (event->type() == QEvent::MouseButtonDblClick) {
        accept();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Any press other than a right press shows the tooltip of the selection held before this
        // press, since the filter runs before the view handles it.
        if (press->button() != Qt::RightButton)
            showImageToolTip(press->globalPos());
    }
    return false;
}

} // namespace ns_zarn
