// The database editor window: its form, the page it loads and the start-up sequence of every page.
#include "databaseeditor.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "TextEntity.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditorlog.h"
#include "ui_databaseeditor.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/resourcefiles.h"
#include "utilsmodule/userdialogs.h"
#include "utilsmodule/windowplacement.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <string>
#include <vector>

namespace ns_zarn {

namespace {

// The wanted size, handed to placeOnPrimaryScreen at construction and again whenever a kind script
// has run and the frame has been shown.
constexpr int WINDOW_WIDTH = 1400;
constexpr int WINDOW_HEIGHT = 800;

// The script resources every page runs, with the header each text is given.
const struct {
    // Run in array order; a non-empty header turns the text into an assignment, e.g. resource
    // 100000 is evaluated as "MetaData = " followed by its text, while an empty header runs the
    // text as it is.
    unsigned int resource;
    const char* header;
} PAGE_SCRIPT_RESOURCES[] = {{100000, "MetaData = "}, {100002, "Dict = "}, {100003, ""}, {100033, ""}};

// The resource-root children a page learns the ids of, by their names.
const struct {
    // Matched exactly against each resource-root child's RESOURCE_NODE_NAME; a match writes the
    // variable with that child's id.
    const char* name;
    const char* variable;
} RESOURCE_ROOT_CHILDREN[] = {
    {"GameUIResource", "GameUIResourceRootId"}, {"Placeable", "PlaceableRootId"}, {"Effect", "EffectRootId"}};

const char* const LANGUAGE_KEY = "VeltaneSandBox/Lang/SelectLang";
const char* const DEFAULT_LANGUAGE = "zh_CN";

} // namespace

DataBaseEditor::DataBaseEditor(QWidget* parent) : QWidget(parent, Qt::WindowFlags()), m_Form(new Ui::DataBaseEditor)
{
    m_Form->setupUi(this);
    setWindowTitle(QObject::tr("DataBase Editor"));
    // Inside the screen, and smaller than it is wanted where the screen is small.
    placeOnPrimaryScreen(*this, QSize(WINDOW_WIDTH, WINDOW_HEIGHT));
    QWebPage* page = m_Form->pWebView->page();
    // With every link delegated, a clicked link emits linkClicked instead of navigating the view
    // away from the page.
    page->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    page->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    page->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    // Pages and their files are read afresh at every load.
    QWebSettings::setObjectCacheCapacities(0, 0, 0);
    // The window object is cleared at each load, reloads included, and before the page's own
    // scripts run, so the start-up sequence repeats for every load.
    connect(page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &DataBaseEditor::addQtObjectToJavaScript);
}

DataBaseEditor::~DataBaseEditor() = default;

void DataBaseEditor::setEditorType(ENUM_DATABASE_EDITOR_TYPE type)
{
    m_EditorType = type;
    initWebWidget();
}

void DataBaseEditor::initWebWidget()
{
    // An empty path marks a kind without a page: nothing is loaded and the search indexes are not
    // prepared.
    const QString page = databasepage::pagePath(m_EditorType);
    if (page.isEmpty())
        return;
    DataBaseEditorInterface::prepareSearchIndexes();
    // "file:///" and the folder without its own leading slash, so that the URL holds
    // three slashes on every platform.
    QString folder = ProgramFolder::path();
    while (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    const QUrl url(QStringLiteral("file:///") + folder + page, QUrl::TolerantMode);
    if (m_EditorType == DATABASE_EDITOR)
        qCDebug(lcDatabaseEditor) << "DataBaseEditor::initWebWidget " << url;
    m_Form->pWebView->load(url);
}

void DataBaseEditor::addQtObjectToJavaScript()
{
    qCDebug(lcDatabaseEditor) << "DataBaseEditor::addQtObjectToJavaScript()  start.";
    QWebFrame* frame = m_Form->pWebView->page()->mainFrame();
    // Clearing the window object drops earlier additions, so the window is published again at each
    // start; with QtOwnership the script side never deletes it.
    frame->addToJavaScriptWindowObject(QStringLiteral("pDataEditor"), this, QWebFrame::QtOwnership);
    callJavaScriptFunction(QStringLiteral("UI=false;"));
    // The kind scripts come from the kind and the stored ids; only when there are some is the
    // frame shown and the window placed again for its new size.
    const QStringList kindScripts = databasepage::kindScripts(m_EditorType, m_Ids);
    if (!kindScripts.isEmpty()) {
        for (const QString& script : kindScripts)
            callJavaScriptFunction(script);
        m_Form->frame->setVisible(true);
        placeOnPrimaryScreen(*this, QSize(WINDOW_WIDTH, WINDOW_HEIGHT));
    }
    addTypeVariant();
    // Read at every start, so a language chosen since the last load reaches the next one; unset,
    // it is DEFAULT_LANGUAGE.
    const QString language = QSettings().value(LANGUAGE_KEY, DEFAULT_LANGUAGE).toString();
    callJavaScriptFunction(databasepage::localeScript(language));
    for (const auto& script : PAGE_SCRIPT_RESOURCES)
        callJavaScriptFunction(script.resource, QString::fromLatin1(script.header));
    // The root ids come last, after the constants, the locale and the script resources.
    writeRootIds();
}

void DataBaseEditor::writeRootIds()
{
    const IObject* root = DataBaseEditorInterface::projectRootRecord();
    if (root == nullptr) {
        qCDebug(lcDatabaseEditor) << "DataBaseEditor::addQtObjectToJavaScript() -- no open project with a root "
                                     "record: the root ids are not written";
        return;
    }
    if (root->HaveProperty(design::ROOT_DATABASE)) {
        const unsigned int databaseRoot = (*root)[design::ROOT_DATABASE].AsUint32();
        qCDebug(lcDatabaseEditor) << "DataBaseEditor::addQtObjectToJavaScript() -- DataBase SceneRootNodeID:"
                                  << databaseRoot;
        callJavaScriptFunction(databasepage::rootIdScript(QStringLiteral("DatabaseRootId"), databaseRoot));
    } else {
        qCWarning(lcDatabaseEditor) << "DataBaseEditor::addQtObjectToJavaScript() -- the root record" << root->GetId()
                                    << "has no database root: DatabaseRootId is not written";
    }
    if (!root->HaveProperty(design::ROOT_RESOURCE_TREE)) {
        qCWarning(lcDatabaseEditor) << "DataBaseEditor::addQtObjectToJavaScript() -- the root record" << root->GetId()
                                    << "has no resource root: the resource root ids are not written";
        return;
    }
    VeltaneObjectEngine& engine = VeltaneObjectEngine::GetSingleton();
    std::vector<unsigned int> children;
    // Collects the ids of the records whose RESOURCE_NODE_PARENT equals the resource tree root,
    // i.e. that root's children.
    engine.Search(design::RESOURCE_NODE_PARENT, (*root)[design::ROOT_RESOURCE_TREE].AsUint32(), children);
    for (unsigned int id : children) {
        const IObject* child = engine.GetIObjectPtr(id);
        if (child == nullptr || !child->HaveProperty(design::RESOURCE_NODE_NAME))
            continue;
        const std::string name = (*child)[design::RESOURCE_NODE_NAME].AsString();
        // A child matching no known name writes nothing; two children of the same name both write,
        // so the page keeps the later id.
        for (const auto& known : RESOURCE_ROOT_CHILDREN)
            if (name == known.name)
                callJavaScriptFunction(databasepage::rootIdScript(QString::fromLatin1(known.variable), id));
    }
}

void DataBaseEditor::addTypeVariant()
{
    for (const QString& script : databasepage::typeConstantScripts())
        callJavaScriptFunction(script);
}

void DataBaseEditor::setParameter(unsigned int nSceneID, unsigned int nObjectId)
{
    // Only stored: the page reads the ids at its next start-up sequence.
    m_Ids.sceneId = nSceneID;
    m_Ids.objectId = nObjectId;
}

void DataBaseEditor::setBattleId(unsigned int nBattleId)
{
    m_Ids.battleId = nBattleId;
}

void DataBaseEditor::callJavaScriptFunction(const QString& sScriptSource)
{
    m_Form->pWebView->page()->mainFrame()->evaluateJavaScript(sScriptSource);
}

void DataBaseEditor::reportMissingScript(unsigned int resource_id)
{
    const QString file = ResourceFiles::fileOf(resource_id);
    qCWarning(lcDatabaseEditor) << "DataBaseEditor: the page script" << resource_id << "from" << file << "gave no text";
    UserDialogs::current().warning(this, tr("Warning"),
                                   tr("The page script %1 of this window could not be loaded from %2: the window "
                                      "may lack what it adds.")
                                       .arg(resource_id)
                                       .arg(file));
}

void DataBaseEditor::callJavaScriptFunction(unsigned int resource_id, const QString& scripte_header)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || resources->GetResource(resource_id) == nullptr) {
        reportMissingScript(resource_id);
        return;
    }
    // The load's answer is not checked; the cast to TextEntity below decides whether there is
    // text.
    resources->LoadResource(resource_id, false, 1);
    auto* text = dynamic_cast<TextEntity*>(resources->GetResourceEntity(resource_id));
    if (text == nullptr) {
        reportMissingScript(resource_id);
        // Unloaded on this failure as well as after evaluation, so each start-up loads every
        // script resource afresh.
        resources->UnloadResource(resource_id);
        return;
    }
    const QString script = scripte_header + QString::fromStdString(*text->GetEntityPtr());
    qCDebug(lcDatabaseEditor) << "DataBaseEditor::callJavaScriptFunction()";
    callJavaScriptFunction(script);
    resources->UnloadResource(resource_id);
}

} // namespace ns_zarn
