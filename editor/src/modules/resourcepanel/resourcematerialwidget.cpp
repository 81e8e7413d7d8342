// The resource panel: its tabs, imports, search, deletion and property button.
#include "resourcematerialwidget.h"

#include "ConvertManager.h"
#include "DesignRecordIds.h"
#include "FileWriteBatch.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "particleeditor/createparticlesystemwizarddialg.h"
#include "effecteditor/effectsystemdialog.h"
#include "materialpropertytable.h"
#include "mediaplayer.h"
#include "messagehandler/messagehandler.h"
#include "particleeditor/particlesystemeditdialog.h"
#include "projectmanager/projectsaving.h"
#include "utilsmodule/resourceconvertthread.h"
#include "resourcemanager/resourceeditview.h"
#include "resourcemanager/resourceitem.h"
#include "resourcemanager/resourcemodel.h"
#include "resourcemanager/designrecords.h"
#include "resourceimportmenu.h"
#include "resourcepanellog.h"
#include "roleimport/roleimporteditor.h"
#include "ui_resourcematerialwidget.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/importreport.h"
#include "utilsmodule/modelimports.h"
#include "utilsmodule/propertyvaluecheck.h"
#include "utilsmodule/userdialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace ns_zarn {

using namespace design;

namespace {

// These are the object names of the three fixed tabs and the names of the top-level resource
// groups they read; isFixedTab and the two readers compare against them.
const char* const PLACEABLE_TAB_NAME = "Placeable";
const char* const EFFECT_TAB_NAME = "Effect";
const char* const GAME_UI_TAB_NAME = "GameUIResource";

void setRendering(bool on)
{
    // Without a graphics root the rendering flag is left untouched.
    if (GraphicsRoot* graphics = EditorEngine::currentGraphicsRoot())
        graphics->SetRenderingFlag(on);
}

// The top-level resource groups, in the engine's order.
std::vector<unsigned int> topLevelGroups()
{
    // Without a resource root, which means no project is open, the list is empty.
    const unsigned int root = designrecord::resourceRootId();
    return root == NONE ? std::vector<unsigned int>() : designrecord::childRecords(root);
}

QString recordName(unsigned int id)
{
    // A missing record gives an empty name.
    const IObject* record = designrecord::findRecord(id);
    return record == nullptr ? QString() : designrecord::readText(*record, RESOURCE_NODE_NAME);
}

// The title of an audio resource: the last segment of its name up to its first ".".
QString audioTitle(const std::string& name)
{
    // For example, "music/theme.mp3" gives "theme". A name with no dot keeps its whole last
    // segment, and a name with no separator starts at its first character, because lastIndexOf
    // then returns -1.
    const QString path = QDir::toNativeSeparators(QString::fromStdString(name));
    const QString last = path.mid(path.lastIndexOf(QDir::separator()) + 1);
    return last.left(last.indexOf(QLatin1Char('.')) < 0 ? last.size() : last.indexOf(QLatin1Char('.')));
}

} // namespace

ResourceMaterialWidget::ResourceMaterialWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::ResourceMaterialWidget>())
{
    m_pUi->setupUi(this);
    // The menu is created before its entries are connected below and before
    // on_pResourceTabWidget_currentChanged sets their enabled state.
    m_pImportMenu = new ResourceImportMenu(this);

    // The + and - buttons sit in a tool bar placed in the tab widget's top-right corner.
    auto* addTab = new QToolButton(this);
    addTab->setText(QStringLiteral("+"));
    addTab->setObjectName(QStringLiteral("pAddTabBtn"));
    connect(addTab, &QToolButton::clicked, this, &ResourceMaterialWidget::addNewResourceTab);
    auto* removeTab = new QToolButton(this);
    removeTab->setText(QStringLiteral("-"));
    removeTab->setObjectName(QStringLiteral("pRemoveTabBtn"));
    connect(removeTab, &QToolButton::clicked, this, &ResourceMaterialWidget::deleteResourceTab);
    auto* tabTools = new QToolBar(this);
    tabTools->addWidget(addTab);
    tabTools->addWidget(removeTab);
    QTabWidget* tabs = m_pUi->pResourceTabWidget;
    tabs->setCornerWidget(tabTools, Qt::TopRightCorner);
    tabs->tabBar()->setUsesScrollButtons(true);
    tabs->setCurrentWidget(m_pUi->pPlaceableTab);
    connect(tabs, &QTabWidget::tabBarDoubleClicked, this, &ResourceMaterialWidget::onTabBarDoubleClicked);

    // The three fixed tabs from the form get their group names both as object names, which
    // isFixedTab and readResource match, and as filter names.
    const QList<QPair<ResourceEditView*, const char*>> fixed = {{m_pUi->pEffectTab, EFFECT_TAB_NAME},
                                                                {m_pUi->pGameUIResourceTab, GAME_UI_TAB_NAME},
                                                                {m_pUi->pPlaceableTab, PLACEABLE_TAB_NAME}};
    for (const auto& tab : fixed) {
        tab.first->setObjectName(QString::fromLatin1(tab.second));
        tab.first->setResourceFilterName(QString::fromLatin1(tab.second));
    }

    // Project and resource events arrive through the message bus: opening a project reads all tabs
    // and resources, closing resets the panel, and a new project fills only the fixed tabs.
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::resourceItemSelectChanged, this, &ResourceMaterialWidget::resourceItemSelectChanged);
    connect(bus, &MessageHandler::openProjectComplete, this, &ResourceMaterialWidget::readTabAndResource);
    connect(bus, &MessageHandler::closeProject, this, &ResourceMaterialWidget::reset);
    connect(bus, &MessageHandler::createNewProjectComplete, this, &ResourceMaterialWidget::readResource);
    connect(bus, &MessageHandler::playAudio, this, &ResourceMaterialWidget::playAudio);
    connect(bus, &MessageHandler::addParticleResourceComplete, this, &ResourceMaterialWidget::addParticleResource);
    connect(bus, &MessageHandler::confirmImportCharacter, this, &ResourceMaterialWidget::importCharacter);
    connect(bus, &MessageHandler::editResource, this, &ResourceMaterialWidget::editResource);

    connect(bus, &MessageHandler::resourceMaterialIDChanged, this,
            &ResourceMaterialWidget::getMaterialInfomationByMaterialID);

    // The material panel starts hidden; the property button opens it for meshes.
    m_pUi->pMatEditContainer->hide();
    m_pMaterialTable = std::make_unique<MaterialPropertyTable>(m_pUi->pMaterialInfoTabWidget, this);

    connect(m_pImportMenu->characterEntry(), &QAction::triggered, this, &ResourceMaterialWidget::onCharacterImport);
    connect(m_pImportMenu->resourceEntry(), &QAction::triggered, this, &ResourceMaterialWidget::onImportResource);
    connect(m_pImportMenu->audioEntry(), &QAction::triggered, this, &ResourceMaterialWidget::onImportAudio);
    connect(m_pImportMenu->particleEntry(), &QAction::triggered, this, &ResourceMaterialWidget::onImportParticleSystem);
    connect(m_pImportMenu->effectEntry(), &QAction::triggered, this, &ResourceMaterialWidget::onImportEffectSystem);
    for (QAction* entry : m_pImportMenu->gameUIResourceEntries())
        connect(entry, &QAction::triggered, this, &ResourceMaterialWidget::onImportGameUIResource);
    m_pUi->pImportBtn->setMenu(m_pImportMenu);

    // The clear action sits at the end of the search field and appears only once the text has been
    // edited.
    m_pClearSearchAction = m_pUi->pSearchLineEdit->addAction(QIcon(QStringLiteral(":/images/delete_pressed.png")),
                                                             QLineEdit::TrailingPosition);
    connect(m_pClearSearchAction, &QAction::triggered, this, &ResourceMaterialWidget::clearSearchText);
    m_pClearSearchAction->setVisible(false);

    // Without an open project nothing may reach the object engine.
    m_bProjectOpen = designrecord::findRecord(designrecord::resourceRootId()) != nullptr;
    // The handler is also called directly, because setCurrentIndex emits nothing when index 0 is
    // already current, and the import menu state must be set either way.
    tabs->setCurrentIndex(0);
    on_pResourceTabWidget_currentChanged(0);
    // The property button waits for a resource to be selected.
    m_pUi->pPropertyBtn->setEnabled(false);
}

ResourceMaterialWidget::~ResourceMaterialWidget() = default;

QSize ResourceMaterialWidget::sizeHint() const
{
    return QSize(300, 300);
}

ResourceEditView* ResourceMaterialWidget::viewAt(int index) const
{
    // This returns null for an index out of range or for a tab that is not a ResourceEditView.
    return qobject_cast<ResourceEditView*>(m_pUi->pResourceTabWidget->widget(index));
}

ResourceEditView* ResourceMaterialWidget::currentView() const
{
    return qobject_cast<ResourceEditView*>(m_pUi->pResourceTabWidget->currentWidget());
}

bool ResourceMaterialWidget::isFixedTab(const ResourceEditView* view)
{
    // Fixed tabs are recognised by object name; the user tabs are not given one in this file, so
    // they never match.
    const QString name = view->objectName();
    return name == QLatin1String(PLACEABLE_TAB_NAME) || name == QLatin1String(EFFECT_TAB_NAME) ||
           name == QLatin1String(GAME_UI_TAB_NAME);
}

ResourceEditView* ResourceMaterialWidget::importTarget() const
{
    return m_pImportTargetView.data();
}

void ResourceMaterialWidget::showNoTabInformation()
{
    UserDialogs::current().information(
        this, tr("Information"), tr("There isn't exist resource tab, please Select the resource tab and try again."));
}

void ResourceMaterialWidget::setImportEnabled(bool projectOpen)
{
    // The tab handler is run again so the import entries and their tool tips follow the new
    // project state.
    m_bProjectOpen = projectOpen;
    on_pResourceTabWidget_currentChanged(m_pUi->pResourceTabWidget->currentIndex());
}

void ResourceMaterialWidget::readResource()
{
    // This runs when a new project is created: user tabs are cleared, no new tab is made, and a
    // top-level group is read only into a tab whose object name equals the group's name.
    resetResourceTab();
    setImportEnabled(true);
    QTabWidget* tabs = m_pUi->pResourceTabWidget;
    for (const unsigned int group : topLevelGroups()) {
        const QString name = recordName(group);
        for (int index = 0; index < tabs->count(); ++index) {
            if (viewAt(index)->objectName() == name) {
                viewAt(index)->readResource(group);
                break;
            }
        }
    }
}

void ResourceMaterialWidget::readTabAndResource()
{
    qCDebug(lcResourcePanel) << "readTabAndResource";
    setImportEnabled(true);
    // The user tabs are counted afresh as they are added below.
    m_nNewTabCount = 0;
    // Groups that are not fixed tabs are kept sorted by id, so user tabs appear in id order; for
    // example, ids 12, 7 and 9 give tabs for 7, 9 and 12.
    QList<unsigned int> userGroups;
    for (const unsigned int group : topLevelGroups()) {
        const QString name = recordName(group);
        if (name == QLatin1String(PLACEABLE_TAB_NAME))
            m_pUi->pPlaceableTab->readResource(group);
        else if (name == QLatin1String(EFFECT_TAB_NAME))
            m_pUi->pEffectTab->readResource(group);
        else if (name == QLatin1String(GAME_UI_TAB_NAME))
            m_pUi->pGameUIResourceTab->readResource(group);
        else
            userGroups.insert(std::lower_bound(userGroups.begin(), userGroups.end(), group), group);
    }
    for (const unsigned int group : userGroups) {
        const QString name = recordName(group);
        auto* view = new ResourceEditView(this);
        view->setResourceFilterName(name);
        const int index = m_pUi->pResourceTabWidget->addTab(view, name);
        // The tab index is keyed to its group's record, which renaming and deletion both use.
        m_tabRecordIDs.insert(index, group);
        ++m_nNewTabCount;
        view->readResource(group);
    }
}

void ResourceMaterialWidget::resetResourceTab()
{
    for (ResourceEditView* view : {m_pUi->pEffectTab, m_pUi->pGameUIResourceTab, m_pUi->pPlaceableTab})
        view->clearModel();
    QTabWidget* tabs = m_pUi->pResourceTabWidget;
    // User tabs always follow the fixed ones, so as many tabs as have records are removed from the
    // end; removeTab does not delete its widget, which is why the view is deleted here.
    for (int left = m_tabRecordIDs.size(); left > 0; --left) {
        const int last = tabs->count() - 1;
        ResourceEditView* view = viewAt(last);
        view->clearModel();
        tabs->removeTab(last);
        --m_nNewTabCount;
        delete view;
    }
    m_tabRecordIDs.clear();
    // The count is set to zero outright after the loop's decrements.
    m_nNewTabCount = 0;
}

void ResourceMaterialWidget::reset()
{
    // Closing a project also disables the imports and the property button, and resets the
    // character editor if one exists.
    resetResourceTab();
    setImportEnabled(false);
    m_pUi->pPropertyBtn->setEnabled(false);
    if (m_pRoleImportEditor != nullptr)
        m_pRoleImportEditor->reset();
}

void ResourceMaterialWidget::addNewResourceTab()
{
    const unsigned int root = designrecord::resourceRootId();
    // This needs an open project with a resource root, which becomes the parent of the new group.
    if (!m_bProjectOpen || designrecord::findRecord(root) == nullptr)
        return;
    ++m_nNewTabCount;
    // The caption is numbered from the user tab count, so with two user tabs the new one is "New
    // Resource 3".
    const QString caption = tr("New Resource %1").arg(m_nNewTabCount);
    auto* view = new ResourceEditView(this);
    QTabWidget* tabs = m_pUi->pResourceTabWidget;
    const int index = tabs->addTab(view, caption);
    tabs->setCurrentIndex(index);
    tabs->clearFocus();
    unsigned int recordId = NONE;
    {
        // The group record is created and saved with undo recording paused.
        designrecord::RecordingPause pause;
        IObject& record =
            VeltaneObjectEngine::GetSingletonPtr()->CreateIObject(RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
        record.SetProperty(RESOURCE_NODE_NAME, caption.toStdString());
        designrecord::writeNumber(record, RESOURCE_NODE_PARENT, root);
        record.SetProperty(RESOURCE_NODE_ICON, std::string());
        designrecord::writeNumber(record, RESOURCE_ID, NONE);
        recordId = record.GetId();
        designrecord::saveChange("the new resource tab");
    }
    qCDebug(lcResourcePanel) << "add new resource tab tabindex and tabobject id is:" << index << recordId;
    // The view reads its new, empty group, and the tab index is keyed to that group.
    view->readResource(recordId);
    m_tabRecordIDs.insert(index, recordId);
}

void ResourceMaterialWidget::onTabBarDoubleClicked(int index)
{
    ResourceEditView* view = viewAt(index);
    // Fixed tabs keep their names, and no tab can be renamed without an open project.
    if (view == nullptr || isFixedTab(view) || !m_bProjectOpen)
        return;
    // A single line edit serves every rename; it has no parent until the tab bar takes it as the
    // tab's right-side button.
    if (m_pTabNameEdit == nullptr)
        m_pTabNameEdit = std::make_unique<QLineEdit>();
    // UniqueConnection stops repeated double-clicks from connecting the handler more than once;
    // the handler disconnects it again.
    connect(m_pTabNameEdit.get(), &QLineEdit::editingFinished, this, &ResourceMaterialWidget::onSetTabTextComplete,
            Qt::UniqueConnection);
    m_pUi->pResourceTabWidget->tabBar()->setTabButton(index, QTabBar::RightSide, m_pTabNameEdit.get());
    m_pTabNameEdit->show();
    m_nRenamingTabIndex = index;
}

void ResourceMaterialWidget::onSetTabTextComplete()
{
    // The signal is disconnected first, so a further editingFinished, such as one on focus loss
    // while the editor is hidden and taken back, does not run this handler again.
    disconnect(m_pTabNameEdit.get(), &QLineEdit::editingFinished, this, &ResourceMaterialWidget::onSetTabTextComplete);
    QTabBar* bar = m_pUi->pResourceTabWidget->tabBar();
    // The tab bar would delete the editor with the tab: it is taken back first.
    const auto takeEditorBack = [&] {
        bar->setTabButton(m_nRenamingTabIndex, QTabBar::RightSide, nullptr);
        m_pTabNameEdit->setParent(nullptr);
    };
    const QString text = m_pTabNameEdit->text();
    // A name the property check refuses (empty, or blanks only) is said where the tab
    // is, and the tab keeps its name.
    const QString refusal = PropertyValueCheck::refusal(RESOURCE_NODE_NAME, text);
    if (!refusal.isEmpty()) {
        UserDialogs::current().showToolTip(bar->mapToGlobal(bar->tabRect(m_nRenamingTabIndex).bottomLeft()), refusal,
                                           bar);
        m_pTabNameEdit->clear();
        m_pTabNameEdit->hide();
        takeEditorBack();
        return;
    }
    m_pUi->pResourceTabWidget->setTabText(m_nRenamingTabIndex, text);
    takeEditorBack();
    // A tab with no record keyed to it only changes its caption.
    if (IObject* record = designrecord::findRecord(m_tabRecordIDs.value(m_nRenamingTabIndex, NONE))) {
        designrecord::RecordingPause pause;
        record->SetProperty(RESOURCE_NODE_NAME, text.toStdString());
        designrecord::saveChange("the resource tab's new name");
    }
    m_pTabNameEdit->clear();
    m_pTabNameEdit->hide();
    m_pUi->pResourceTabWidget->clearFocus();
}

void ResourceMaterialWidget::deleteResourceTab()
{
    QTabWidget* tabs = m_pUi->pResourceTabWidget;
    const int index = tabs->currentIndex();
    ResourceEditView* view = currentView();
    if (view == nullptr || isFixedTab(view) || !m_bProjectOpen)
        return;
    // An empty tab is removed without asking; a tab holding resources is removed only after the
    // user answers Yes.
    if (view->hasResource() &&
        UserDialogs::current().question(
            this, tr("Warning"), tr("Maybe some resource are used, and you confirm to do this?")) != QMessageBox::Yes)
        return;
    // When the tab's record exists, it is destroyed and the change is saved with undo recording
    // paused.
    if (designrecord::findRecord(m_tabRecordIDs.value(index, NONE)) != nullptr) {
        designrecord::RecordingPause pause;
        VeltaneObjectEngine::GetSingletonPtr()->DestoryIObject(m_tabRecordIDs.value(index));
        designrecord::saveChange("the removal of the resource tab");
    }
    // Keys above the removed index shift down by one to match the tab bar: deleting tab 4 from
    // keys 3, 4 and 5 leaves keys 3 and 4, where 4 now holds the old record of 5.
    QHash<int, unsigned int> rekeyed;
    for (auto entry = m_tabRecordIDs.cbegin(); entry != m_tabRecordIDs.cend(); ++entry)
        if (entry.key() != index)
            rekeyed.insert(entry.key() > index ? entry.key() - 1 : entry.key(), entry.value());
    m_tabRecordIDs = rekeyed;
    qCDebug(lcResourcePanel) << "deleteTabAndModelItem need update tab is" << index;
    // The view's resources are deleted first; the tab is then removed and the view deleted, since
    // removeTab does not delete it.
    view->deleteAllResource();
    tabs->removeTab(index);
    --m_nNewTabCount;
    delete view;
    qCDebug(lcResourcePanel) << "deleteTabAndModelItem end";
}

void ResourceMaterialWidget::on_pResourceTabWidget_currentChanged(int index)
{
    const ResourceEditView* view = viewAt(index);
    // The tab at index 0 counts as the effect tab, and the game UI tab is recognised by object
    // name; with no view or no project, every entry is disabled.
    const bool gameUi = view != nullptr && view->objectName() == QLatin1String(GAME_UI_TAB_NAME);
    const bool open = m_bProjectOpen && view != nullptr;
    m_pImportMenu->enableForTab(open, index == 0, gameUi);
    QTabWidget* tabs = m_pUi->pResourceTabWidget;
    // The tool tips name the effect and game UI tabs by their current captions.
    m_pImportMenu->explainEntries(m_bProjectOpen, tabs->tabText(tabs->indexOf(m_pUi->pEffectTab)),
                                  tabs->tabText(tabs->indexOf(m_pUi->pGameUIResourceTab)));
    tabs->clearFocus();
    if (ResourceEditView* current = viewAt(index)) {
        // The search text carries over to the new tab and its selection is cleared, so the
        // property button is disabled to match.
        current->searchItem(m_pUi->pSearchLineEdit->text());
        current->clearSelection();
    }
    m_pUi->pPropertyBtn->setEnabled(false);
}

void ResourceMaterialWidget::on_pSearchLineEdit_textEdited(const QString& sText)
{
    // The clear action appears on the first edit.
    if (!m_pClearSearchAction->isVisible())
        m_pClearSearchAction->setVisible(true);
    if (ResourceEditView* view = currentView())
        view->searchItem(sText);
}

void ResourceMaterialWidget::clearSearchText()
{
    m_pClearSearchAction->setVisible(false);
    // The view's filter is reset here, because clear() on the field emits no textEdited.
    if (ResourceEditView* view = currentView())
        view->searchItem(QString());
    m_pUi->pSearchLineEdit->clear();
}

void ResourceMaterialWidget::on_pDeleteResBtn_clicked()
{
    if (ResourceEditView* view = currentView())
        view->deleteResourceItem();
    else
        showNoTabInformation();
}

QStringList ResourceMaterialWidget::chooseFiles(const QString& caption, const QString& filter, const QString& key,
                                                const QString& defaultFolder)
{
    // The dialog starts in the folder last used under the key, or in defaultFolder the first time;
    // any choice stores the first file's folder for next time.
    QSettings settings;
    const QStringList files =
        UserDialogs::current().getOpenFileNames(this, caption, settings.value(key, defaultFolder).toString(), filter);
    if (!files.isEmpty())
        settings.setValue(key, QFileInfo(files.first()).absolutePath());
    return files;
}

QStringList ResourceMaterialWidget::chooseFilesForCurrentTab(const QString& caption, const QString& filter,
                                                             const QString& key)
{
    // With no tab, the user is told so; with no project, nothing is returned and nothing is shown.
    if (currentView() == nullptr) {
        showNoTabInformation();
        return QStringList();
    }
    return m_bProjectOpen ? chooseFiles(caption, filter, key, QStringLiteral("D:/")) : QStringList();
}

void ResourceMaterialWidget::onImportResource()
{
    const QStringList files = chooseFilesForCurrentTab(tr("Open Material Document"), tr("Resource files(*.fbx)"),
                                                       QStringLiteral("Project/Path/LastImportMaterialPath"));
    if (files.isEmpty())
        return;
    // Rendering stays off until allFbxResourceConvertComplete turns it back on.
    setRendering(false);
    auto* job = new FbxResourceConvertThread(this);
    job->setCharacterPart(false);
    job->setFileList(files);
    // The target is the tab that is current when the import starts, so later tab changes do not
    // redirect the results.
    m_pImportTargetView = currentView();
    ModelImports::start(job);
}

void ResourceMaterialWidget::fbxResourceConvertComplete(const QList<quint32>& resIDList)
{
    // The model import always names its target; a target deleted with its tab since
    // drops the results.
    ResourceEditView* view = importTarget();
    if (view == nullptr || !m_bProjectOpen)
        return;
    // The ids are filed as meshes, and the view scrolls to its end where they appear.
    view->importNewResource(QList<unsigned int>(resIDList), MESH_RESOURCE);
    view->scrollToBottom();
}

void ResourceMaterialWidget::allFbxResourceConvertComplete()
{
    qCDebug(lcResourcePanel) << "allFbxResourceConvertComplete";
    setRendering(true);
}

void ResourceMaterialWidget::convertAndFile(const QStringList& files, const std::string& prefix, int kind,
                                            const QString& title)
{
    // Without an editor engine or a convert manager, the files are dropped without any report.
    EditorEngine* editorEngine = EditorEngine::current();
    ConvertManager* convertor = editorEngine != nullptr ? editorEngine->convertManager() : nullptr;
    if (convertor == nullptr)
        return;
    ConvertParam param;
    // The object documents are written once for the whole batch, not once per file,
    // and the undo recording is switched off once for it.
    designrecord::SaveBatch batch;
    designrecord::RecordingPause pause;
    bool converted = false;
    // The copied files reach the disk together at the files' batch end, before the
    // resource script and the documents that name them are written.
    FileWriteBatch copies;
    QStringList failures;
    for (const QString& file : files) {
        // Each failure is listed with the converter's last error, and the batch continues with the
        // next file.
        if (!convertor->Convert(file.toStdString(), param, prefix)) {
            failures << importreport::fileLine(file, convertor->GetLastError());
            continue;
        }
        converted = true;
        // Each success is filed into the tab that is current now, named by the prefix and the
        // file's base name, so "actor@" and "hero.png" give "actor@hero"; lastResourceId is read
        // right after this file's Convert.
        if (ResourceEditView* view = currentView())
            view->importNewResource(QString::fromStdString(prefix) + QFileInfo(file).baseName(),
                                    convertor->lastResourceId, static_cast<ENUM_RESOURCE_TYPE>(kind));
    }
    if (!copies.Finish())
        qCWarning(lcResourcePanel) << "the imported files could not be synced to the disk";
    // The resource script lists the new resources before the records that name them
    // are written (at the batch's end), so a stop in between leaves no record pointing
    // at an unknown resource.
    // A failed write has been named to the designer; the resources stay listed in
    // memory for a later save.
    if (converted && !ProjectSaving::saveResourceScript())
        qCWarning(lcResourcePanel) << "the resource script could not be written after an import";
    // Failures are reported together once every file has been tried; the record batch ends at
    // scope exit, after this report.
    importreport::tell(this, title, failures, QStringList());
}

void ResourceMaterialWidget::onImportAudio()
{
    const QStringList files =
        chooseFilesForCurrentTab(tr("Open Audio Files"), tr("Audio files(*.wav *.mp3);;All files(*.*)"),
                                 QStringLiteral("Project/Path/LastImportAudioPath"));
    // Audio gets no name prefix; an empty choice converts nothing and saves no script.
    convertAndFile(files, std::string(), AUDIO_RESOURCE, tr("Audio Import"));
}

void ResourceMaterialWidget::onImportGameUIResource()
{
    if (!m_bProjectOpen)
        return;
    // Unlike the other imports, this one needs no current tab here and starts in "./" the first
    // time.
    const QStringList files =
        chooseFiles(tr("Select Game UI Resource"), QStringLiteral("*.png *.jpg *.gif"),
                    QStringLiteral("Project/Path/LastImportGameUIResourcePath"), QStringLiteral("./"));
    // The chosen submenu entry supplies the prefix through its data, and "None" supplies an empty
    // one.
    const auto* entry = qobject_cast<const QAction*>(sender());
    const QString prefix = entry != nullptr ? entry->data().toString() : QString();
    convertAndFile(files, prefix.toStdString(), GAME_UI_RESOURCE, tr("Game UI Resource Import"));
}

void ResourceMaterialWidget::importCharacter(const QString& sCharacterName, unsigned int nCharacterResID,
                                             unsigned int nPhotoID)
{
    // Characters go to the tab chosen when the character import began, not to the current tab.
    if (ResourceEditView* view = importTarget())
        view->importNewResource(sCharacterName, nCharacterResID, CHARACTER_RESOURCE, nPhotoID);
}

void ResourceMaterialWidget::addParticleResource(const QString& sParticleName, unsigned int nParticleResourceID)
{
    qCDebug(lcResourcePanel) << "import particle system resource id and name:" << nParticleResourceID << sParticleName;
    if (ResourceEditView* view = importTarget())
        view->importNewResource(sParticleName, nParticleResourceID, PARTICLE_SYSTEM_RESOURCE);
}

void ResourceMaterialWidget::onImportParticleSystem()
{
    m_pImportTargetView = currentView();
    if (m_pImportTargetView == nullptr)
        return;
    // The wizard is created and its completion connected only once, then run modally on every
    // import.
    if (m_pParticleWizard == nullptr) {
        m_pParticleWizard = new CreateParticleSystemWizardDialg(this);
        connect(m_pParticleWizard, &CreateParticleSystemWizardDialg::createParticleSystemComplete, this,
                &ResourceMaterialWidget::showParticleSystemEditDialog);
    }
    UserDialogs::current().execDialog(*m_pParticleWizard);
}

void ResourceMaterialWidget::showParticleSystemEditDialog(const QString& sParticleName,
                                                          unsigned int nParticleSystemResID)
{
    // The edit dialog is created once and reused for every particle system.
    if (m_pParticleEditDialog == nullptr)
        m_pParticleEditDialog = new ParticleSystemEditDialog(this);
    m_pParticleEditDialog->setCurrentParticleSystem(sParticleName, nParticleSystemResID);
    UserDialogs::current().execDialog(*m_pParticleEditDialog);
}

void ResourceMaterialWidget::editResource(unsigned int nResObjID)
{
    const IObject* record = nResObjID == NONE ? nullptr : designrecord::findRecord(nResObjID);
    if (record == nullptr)
        return;
    // The record's kind selects the editor; any other kind does nothing.
    const unsigned int kind = designrecord::readNumber(*record, RESOURCE_NODE_KIND);
    qCDebug(lcResourcePanel) << "edit resource type is" << kind;
    switch (kind) {
    case PARTICLE_SYSTEM_RESOURCE:
        showParticleSystemEditDialog(designrecord::readText(*record, RESOURCE_NODE_NAME),
                                     designrecord::readNumber(*record, RESOURCE_ID));
        break;
    case CYLINDER_EFFECT_RESOURCE:
    case BOARD_EFFECT_RESOURCE:
    case BILLBOARD_EFFECT_RESOURCE: {
        // The effect dialog is set to edit an existing effect, given its name, resource id, record
        // and kind.
        EffectSystemDialog* dialog = effectDialog();
        dialog->setCreateNewEffect(false);
        dialog->setCurrentEffectSystem(designrecord::readText(*record, RESOURCE_NODE_NAME),
                                       designrecord::readNumber(*record, RESOURCE_ID), nResObjID, kind);
        dialog->show();
        break;
    }
    case CHARACTER_RESOURCE:
        // roleImportEditor() creates the editor if needed, so m_pRoleImportEditor is set by the
        // next line.
        roleImportEditor()->setMode(RoleImportEditor::EditCharacter);
        m_pRoleImportEditor->showRoleImportEditor(nResObjID);
        break;
    default:
        break;
    }
}

void ResourceMaterialWidget::add2DEffectResource(const QString& sName, unsigned int nResourceID, unsigned int nType)
{
    qCDebug(lcResourcePanel) << "import 2DEffect system resource id and name:" << nResourceID << sName;
    // nType 0 to 2 selects one of three consecutive effect kinds starting at
    // CYLINDER_EFFECT_RESOURCE, so 1 gives CYLINDER_EFFECT_RESOURCE + 1; larger values are
    // ignored.
    if (nType > 2)
        return;
    ResourceEditView* view = importTarget();
    if (view == nullptr)
        return;
    const int nodeId =
        view->importNewResource(sName, nResourceID, static_cast<ENUM_RESOURCE_TYPE>(CYLINDER_EFFECT_RESOURCE + nType));
    // The new node's id is passed back to the dialog, if the dialog exists.
    if (m_pEffectDialog != nullptr)
        m_pEffectDialog->setEffectObjectID(static_cast<unsigned int>(nodeId));
}

EffectSystemDialog* ResourceMaterialWidget::effectDialog()
{
    if (m_pEffectDialog == nullptr) {
        // The completion signal is connected when the dialog is created, so it is connected only
        // once.
        m_pEffectDialog = new EffectSystemDialog(this);
        connect(MessageHandler::getInstance(), &MessageHandler::add2DEffectResourceComplete, this,
                &ResourceMaterialWidget::add2DEffectResource);
    }
    return m_pEffectDialog;
}

void ResourceMaterialWidget::onImportEffectSystem()
{
    // The target is set even when the import is refused below.
    m_pImportTargetView = currentView();
    if (currentView() == nullptr || !m_bProjectOpen)
        return;
    EffectSystemDialog* dialog = effectDialog();
    dialog->setCreateNewEffect(true);
    dialog->show();
}

void ResourceMaterialWidget::resourceItemSelectChanged(unsigned int nResID, unsigned int nType,
                                                       unsigned int nResObjectID)
{
    QPushButton* button = m_pUi->pPropertyBtn;
    // When no resource is selected, the button is disabled and the stored selection is left as it
    // was.
    if (nResID == NONE) {
        button->setEnabled(false);
        return;
    }
    button->setEnabled(true);
    m_nCurrentResType = static_cast<int>(nType);
    m_nCurrentResID = nResID;
    m_nCurrentResObjectID = nResObjectID;
    const auto hideMaterialPanel = [this] {
        if (m_bPropertiesShown) {
            m_pUi->pMatEditContainer->hide();
            m_bPropertiesShown = false;
        }
    };
    // Kinds with an editor hide the material panel, meshes refresh the panel if it is shown, and
    // audio hides it; any other kind changes neither the label nor the panel.
    if (ResourceKindOf(nType).hasEditor) {
        hideMaterialPanel();
        button->setText(tr("Edit"));
    } else if (nType == MESH_RESOURCE) {
        // An open panel switches to the newly selected mesh's material.
        if (m_bPropertiesShown)
            getMaterialInfomationByResID(nResID, MESH_RESOURCE);
        else
            button->setText(tr("Properties <<"));
    } else if (nType == AUDIO_RESOURCE) {
        hideMaterialPanel();
        button->setText(tr("Play"));
    }
}

void ResourceMaterialWidget::on_pPropertyBtn_clicked()
{
    const auto type = static_cast<unsigned int>(m_nCurrentResType);
    if (ResourceKindOf(type).hasEditor) {
        if (m_nCurrentResObjectID != NONE)
            Q_EMIT MessageHandler::getInstance()->editResource(m_nCurrentResObjectID);
    } else if (type == MESH_RESOURCE && m_nCurrentResID != NONE) {
        // Viewport updates are switched off while the panel toggles and switched back on
        // afterwards.
        QWidget* viewport = currentView() != nullptr ? currentView()->viewport() : nullptr;
        if (viewport != nullptr)
            viewport->setUpdatesEnabled(false);
        if (m_bPropertiesShown) {
            m_pUi->pMatEditContainer->hide();
            m_pUi->pPropertyBtn->setText(tr("Properties >>"));
        } else {
            getMaterialInfomationByResID(m_nCurrentResID, type);
            m_pUi->pMatEditContainer->show();
            m_pUi->pPropertyBtn->setText(tr("Properties <<"));
            // The splitter's first pane gets a quarter of the width and the second the rest, so a
            // width of 400 gives 100 and 300.
            const int quarter = width() / 4;
            m_pUi->pResMatSplitter->setSizes({quarter, 3 * quarter});
        }
        m_bPropertiesShown = !m_bPropertiesShown;
        if (viewport != nullptr) {
            viewport->setUpdatesEnabled(true);
            viewport->updateGeometry();
        }
    } else if (type == AUDIO_RESOURCE && m_nCurrentResID != NONE) {
        // Audio plays through the same path as the bus's playAudio signal.
        playAudio(m_nCurrentResID);
    }
}

void ResourceMaterialWidget::playAudio(unsigned int nAudioResID)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // An unknown id, or a missing resource manager, does nothing.
    if (resources == nullptr || !resources->HaveResource(nAudioResID))
        return;
    Resource* audio = resources->GetResource(nAudioResID);
    // The player is created once without a parent, so it is its own window, and later plays reuse
    // it.
    if (m_pMediaPlayer == nullptr)
        m_pMediaPlayer = std::make_unique<MediaPlayer>();
    m_pMediaPlayer->playMedia(QString::fromStdString(audio->GetFileAbsolutePath()));
    // The title is set after playMedia, and durationChanged later appends the length to it.
    m_pMediaPlayer->setWindowTitle(audioTitle(audio->GetName()));
    m_pMediaPlayer->show();
}

void ResourceMaterialWidget::setItemChecked(QTableWidgetItem* pItem, bool bChecked)
{
    MaterialPropertyTable::setItemChecked(pItem, bChecked);
}

void ResourceMaterialWidget::setItemLightValue(int nRow, bool bChecked, const QColor& color)
{
    m_pMaterialTable->setItemLightValue(nRow, bChecked, color);
}

void ResourceMaterialWidget::getMaterialInfomationByMaterialID(unsigned int nMaterialID)
{
    m_pMaterialTable->showMaterial(nMaterialID);
}

void ResourceMaterialWidget::getMaterialInfomationByResID(unsigned int nResGroupID, unsigned int nType)
{
    m_pMaterialTable->showMaterialOfResource(nResGroupID, nType);
}

void ResourceMaterialWidget::on_pSaveBtn_clicked()
{
    m_pMaterialTable->save();
}

RoleImportEditor* ResourceMaterialWidget::roleImportEditor()
{
    // The character editor is created on first use and reused after that.
    if (m_pRoleImportEditor == nullptr)
        m_pRoleImportEditor = new RoleImportEditor(this);
    return m_pRoleImportEditor;
}

void ResourceMaterialWidget::onCharacterImport()
{
    // The character goes to the tab that is current now, and importCharacter files it there when
    // the import is confirmed.
    m_pImportTargetView = currentView();
    if (m_pImportTargetView == nullptr)
        return;
    roleImportEditor()->setMode(RoleImportEditor::CreateCharacter);
    m_pRoleImportEditor->showRoleImportEditor(NONE);
}

} // namespace ns_zarn
