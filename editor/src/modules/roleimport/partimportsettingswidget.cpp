// The component rows of the character import dialog and their manager.
#include "partimportsettingswidget.h"

#include "Resource.h"
#include "ResourceManager.h"
#include "utilsmodule/modelimports.h"
#include "utilsmodule/resourceconvertthread.h"
#include "roleimportlog.h"
#include "ui_partimportsettingswidget.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QFileInfo>
#include <QMetaObject>
#include <QSettings>

namespace ns_zarn {

namespace {
// Registers PartVariant with the meta-type system under its spelled name, so it can travel in
// signals and QVariants.
const int partVariantRegistered = qRegisterMetaType<PartVariant>("PartVariant");
// The QSettings key for the path of the last imported file.
const QString LAST_FOLDER_KEY = QStringLiteral("Project/Path/LastImportPartResourcePath");

// The thumbnail file of a photo group; empty when the group has no photo.
QString photoFile(unsigned int photoGroupId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // The photo group's photo is looked up, then its resource; a missing resource gives an empty
    // path.
    Resource* photo = resources->GetResource(resources->GetPhoto(photoGroupId));
    return photo != nullptr ? QString::fromStdString(photo->GetFileAbsolutePath()) : QString();
}
} // namespace

// The receiver is a child of the row, so it is deleted with the row; it forwards the conversion
// job's results to the row.
PartImportReceiver::PartImportReceiver(PartImportSettingsWidget* row) : QObject(row), m_pRow(row) {}

void PartImportReceiver::fbxResourceConvertComplete(const QList<quint32>& resIDList)
{
    m_pRow->fbxResourceConvertComplete(resIDList);
}

void PartImportReceiver::allFbxResourceConvertComplete()
{
    m_pRow->allFbxResourceConvertComplete();
}

PartImportSettingsWidget::PartImportSettingsWidget(QWidget* parent)
    : AbstractRoleImportSettingsWidget(parent), ui(new Ui::PartImportSettingsWidget)
{
    Q_UNUSED(partVariantRegistered);
    ui->setupUi(this);
    // The combo box's popup viewport is filtered as well, so a press inside the open part list
    // also selects the row.
    for (QObject* control :
         {static_cast<QObject*>(ui->pComponentNameEdit), static_cast<QObject*>(ui->pFbxDisplayList),
          static_cast<QObject*>(ui->pFbxDisplayList->view()->viewport()), static_cast<QObject*>(ui->pImportBtn)})
        control->installEventFilter(this);
    // The reset runs after the filters are installed and leaves the name field empty and
    // read-only.
    resetSettings();
}

PartImportSettingsWidget::~PartImportSettingsWidget()
{
    delete ui;
}

QString PartImportSettingsWidget::componentName() const
{
    // Surrounding white space is trimmed, so a name of only spaces counts as empty.
    return ui->pComponentNameEdit->text().trimmed();
}

void PartImportSettingsWidget::setComponentName(const QString& name)
{
    ui->pComponentNameEdit->setText(name);
}

int PartImportSettingsWidget::partCount() const
{
    return ui->pFbxDisplayList->count();
}

bool PartImportSettingsWidget::isNameSettled() const
{
    // The read-only flag of the name field is the settled state; there is no separate field for
    // it.
    return ui->pComponentNameEdit->isReadOnly();
}

void PartImportSettingsWidget::resetSettings()
{
    ui->pComponentNameEdit->clear();
    ui->pComponentNameEdit->setReadOnly(true);
    // The quiet flag is set while the list is cleared, so the clearing is not announced as a part
    // choice.
    m_bQuiet = true;
    ui->pFbxDisplayList->clear();
    ui->pImportBtn->clearFocus();
    ui->pImportBtn->setFocusPolicy(Qt::NoFocus);
    ui->pImportBtn->setAutoDefault(false);
    // Forgets the object that checks name clashes; without one, settleName accepts any non-empty
    // name.
    setInvokableObject(nullptr);
    abandonImport();
}

void PartImportSettingsWidget::abandonImport()
{
    // The receiver is deleted and the pointer reset, so the next import creates a new one.
    delete m_pImportReceiver;
    m_pImportReceiver = nullptr;
    // Both flags end false, including the quiet flag that resetSettings set above.
    m_bQuiet = false;
    m_bSelectFirstPart = false;
}

void PartImportSettingsWidget::focusInEvent(QFocusEvent* event)
{
    // Focus given to the row goes to the name field, never to the import button.
    ui->pComponentNameEdit->setFocus();
    ui->pImportBtn->clearFocus();
    QWidget::focusInEvent(event);
}

void PartImportSettingsWidget::setInvokableObject(QObject* object)
{
    m_pInvokableObject = object;
    qCDebug(lcRoleImport) << "register invokable object" << object;
}

void PartImportSettingsWidget::appendPart(const QString& iconFile, const QString& partName, unsigned int photoGroupId)
{
    QComboBox* parts = ui->pFbxDisplayList;
    // Each item's data holds the part name and its photo group; the icon starts empty.
    parts->addItem(QIcon(), QString(), QVariant::fromValue(PartVariant{partName, photoGroupId}));
    const int index = parts->count() - 1;
    // The icon is read at physical pixels: a 32x32 icon size at a pixel ratio of 2 reads 64x64.
    // The item index, as text, is the key for the picture.
    ShownPicture::show(parts, QString::number(index), iconFile, parts->iconSize() * parts->devicePixelRatioF(),
                       Qt::KeepAspectRatio, [parts, index](const QImage& picture) {
                           // The callback checks that the item still exists, since the list can be
                           // cleared or shortened before it runs.
                           if (index < parts->count())
                               parts->setItemIcon(index,
                                                  picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
                       });
}

void PartImportSettingsWidget::addPart(const QString& iconFile, const QString& partName, unsigned int photoGroupId,
                                       bool quiet)
{
    // Appending the first item makes the combo box select it; the quiet flag keeps that from being
    // announced when quiet is true. The flag is false afterwards whatever it was before.
    m_bQuiet = quiet;
    appendPart(iconFile, partName, photoGroupId);
    m_bQuiet = false;
}

void PartImportSettingsWidget::setPartSelectIndex(int index)
{
    // A selection made in code is not announced; allFbxResourceConvertComplete announces it
    // itself.
    m_bQuiet = true;
    qCDebug(lcRoleImport) << "part combobox select index is" << index;
    ui->pFbxDisplayList->setCurrentIndex(index);
    m_bQuiet = false;
}

void PartImportSettingsWidget::on_pFbxDisplayList_currentIndexChanged(int index)
{
    qCDebug(lcRoleImport) << "the display index is" << index << m_bQuiet;
    // Index -1 comes from an empty list.
    if (index < 0 || m_bQuiet)
        return;
    const PartVariant part = ui->pFbxDisplayList->itemData(index).value<PartVariant>();
    qCDebug(lcRoleImport) << "part select changed" << part.nPhotoGroupID << part.sPartName;
    Q_EMIT partSelected(componentName(), part.nPhotoGroupID, part.sPartName);
}

void PartImportSettingsWidget::refuseName(const QString& text)
{
    // The tooltip appears under the name field, and the text is selected so typing replaces it.
    UserDialogs::current().showToolTip(ui->pComponentNameEdit->mapToGlobal(QPoint(0, ui->pComponentNameEdit->height())),
                                       text, ui->pComponentNameEdit);
    ui->pComponentNameEdit->setFocus(Qt::OtherFocusReason);
    ui->pComponentNameEdit->selectAll();
}

bool PartImportSettingsWidget::settleName()
{
    const QString name = componentName();
    if (name.isEmpty()) {
        refuseName(tr("The component name can not be empty, please input the name."));
        return false;
    }
    bool exists = false;
    // The check is called by name and at once (DirectConnection); if the object lacks
    // checkComponentNameExist, the call fails and exists stays false.
    if (m_pInvokableObject != nullptr)
        QMetaObject::invokeMethod(m_pInvokableObject, "checkComponentNameExist", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, exists), Q_ARG(const QString&, name));
    if (exists) {
        refuseName(tr("The component name is already exist, please input another."));
        return false;
    }
    // The trimmed name is written back, and the read-only field marks it as settled.
    ui->pComponentNameEdit->setText(name);
    ui->pComponentNameEdit->setReadOnly(true);
    return true;
}

void PartImportSettingsWidget::on_pComponentNameEdit_returnPressed()
{
    // Return only settles a name while the row is visible and its name is still open.
    if (isVisible() && !isNameSettled())
        settleName();
}

void PartImportSettingsWidget::on_pImportBtn_clicked()
{
    // Any playing animation is stopped first, even if the import is refused below.
    Q_EMIT stopAnimation();
    if (componentName().isEmpty()) {
        refuseName(tr("The component name can not be empty, please input the name."));
        return;
    }
    // The parts of one import all go to the component named now.
    if (!isNameSettled() && !settleName())
        return;
    // QSettings with no arguments uses the application's organisation and name.
    QSettings settings;
    const QStringList files = UserDialogs::current().getOpenFileNames(
        this, tr("Import Part Resource"), settings.value(LAST_FOLDER_KEY, QStringLiteral("./")).toString(),
        QStringLiteral("*.fbx"));
    // A cancelled dialog returns an empty list, and nothing is imported.
    if (files.isEmpty())
        return;
    // Setting a value writes the settings file again, even an unchanged one; a designer
    // mostly imports from the folder of the previous import.
    const QString lastFolder = QFileInfo(files.first()).absoluteFilePath();
    // The first file's absolute path is saved, and it is the starting point offered by the next
    // import.
    if (settings.value(LAST_FOLDER_KEY).toString() != lastFolder)
        settings.setValue(LAST_FOLDER_KEY, lastFolder);
    // The import stays quiet until allFbxResourceConvertComplete, so parts added as they arrive
    // are not announced one by one.
    m_bQuiet = true;
    // The wish to select the first part is kept from an import still running; otherwise it holds
    // only for an empty list. Example: an empty row gives true, a row with 3 parts gives false.
    m_bSelectFirstPart = m_bSelectFirstPart || partCount() == 0;
    // One receiver serves every import until resetSettings or abandonImport deletes it.
    if (m_pImportReceiver == nullptr)
        m_pImportReceiver = new PartImportReceiver(this);
    // The job is created with the receiver and set to convert character parts from the chosen
    // files.
    auto* job = new FbxResourceConvertThread(m_pImportReceiver);
    job->setCharacterPart(true);
    job->setFileList(files);
    ModelImports::start(job);
}

void PartImportSettingsWidget::fbxResourceConvertComplete(const QList<quint32>& resIDList)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Each converted group becomes one list entry and one announcement, in the order of the id
    // list.
    for (quint32 photoGroup : resIDList) {
        const QString partName = QString::fromStdString(resources->GetGroupName(photoGroup));
        qCDebug(lcRoleImport) << "add part to list" << partName << photoGroup;
        appendPart(photoFile(photoGroup), partName, photoGroup);
        qCDebug(lcRoleImport) << "add part to list end";
        // Each part is sent with the row's current component name, which the import has just
        // settled.
        Q_EMIT addPartResourceToComponent(componentName(), photoGroup, partName);
    }
}

void PartImportSettingsWidget::allFbxResourceConvertComplete()
{
    m_bQuiet = false;
    // Example: a first import of 2 parts into an empty row selects part 0 and announces it once;
    // an import into a row that already has parts leaves the selection as it is.
    if (m_bSelectFirstPart && partCount() > 0) {
        setPartSelectIndex(0);
        // The slot is called directly because setPartSelectIndex is quiet and the combo box may
        // already be at index 0.
        on_pFbxDisplayList_currentIndexChanged(0);
    }
    m_bSelectFirstPart = false;
}

PartImportSettingsWidgetManager::PartImportSettingsWidgetManager(QObject* parent)
    : AbstractSettingsWidgetManager(parent)
{
}

AbstractRoleImportSettingsWidget* PartImportSettingsWidgetManager::getSettingsWidget()
{
    // A recycled row keeps the connections from its creation and, unlike in the animation manager,
    // is returned without being selected.
    if (AbstractRoleImportSettingsWidget* recycled = takeRecycledWidget()) {
        qCDebug(lcRoleImport) << "get part wgt";
        return recycled;
    }
    qCDebug(lcRoleImport) << "get part wgt 1";
    auto* row = new PartImportSettingsWidget();
    connect(row, &AbstractRoleImportSettingsWidget::settingsWidgetSelected, this,
            &PartImportSettingsWidgetManager::settingsWidgetSelected);
    connect(row, &PartImportSettingsWidget::stopAnimation, this, &PartImportSettingsWidgetManager::stopAnimation);
    connect(row, &PartImportSettingsWidget::partSelected, this, &PartImportSettingsWidgetManager::currentPartSelected);
    connect(row, &PartImportSettingsWidget::addPartResourceToComponent, this,
            &PartImportSettingsWidgetManager::addPartResourceToComponent);
    // A new part row is adopted but not selected; it is selected by a click or by
    // removeSettingsWidget.
    adoptNewWidget(row);
    return row;
}

void PartImportSettingsWidgetManager::currentPartSelected(QString sComponentName, uint nPhotoGroupID, QString sPartName)
{
    // The row's part choice is passed on under the manager's signal name.
    Q_EMIT componentPartSelectChanged(sComponentName, nPhotoGroupID, sPartName);
}

} // namespace ns_zarn
