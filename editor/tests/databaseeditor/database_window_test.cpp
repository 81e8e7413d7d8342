// The database editor window on the Harbour sample: what a page finds when its own
// scripts start, the bridge as a page calls it, and the start-up steps that are
// skipped when their data is missing.
#include "HarbourDatabaseFixture.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditor/databaseeditorlog.h"
#include "projectmanager/projectmanager.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QScreen>
#include <QJsonObject>
#include <QSettings>
#include <QStringList>
#include <QWebView>

namespace ns_zarn {
namespace {

// A page that records, in its first script, what the window wrote before it.
const char* const RECORDING_PAGE = R"(<html><body><script>
function read(name) { return typeof window[name] === 'undefined' ? 'missing' : window[name]; }
var seen = { nType: read('_nType'), sceneId: read('_sceneId'), objectId: read('_objectId'),
    battleId: read('_battleId'), UI: read('UI'), mesh: read('_mesh'), trigger: read('_trigger'),
    lensFlare: read('_lens_flare'), audioGroup: read('_audio_resGroup'), locale: read('__locale'),
    database: read('DatabaseRootId'), gameUI: read('GameUIResourceRootId'), placeable: read('PlaceableRootId'),
    effect: read('EffectRootId'), metaData: typeof window.MetaData, dict: typeof window.Dict,
    kit: typeof window.EditorKit, pages: typeof window.EditorPages, bridge: typeof window.pDataEditor };
</script></body></html>)";

// Debug lines of the database editor, gathered (with its channel switched on) while
// the object lives.
class DebugLines {
public:
    // The handler is swapped in and the channel's old debug switch remembered; the static list is
    // cleared so lines from an earlier DebugLines do not count.
    DebugLines() : m_Previous(qInstallMessageHandler(&DebugLines::gather)), m_WasEnabled(channel().isDebugEnabled())
    {
        s_Lines.clear();
        channel().setEnabled(QtDebugMsg, true);
    }
    // Restores the switch and the previous handler, undoing the constructor.
    ~DebugLines()
    {
        channel().setEnabled(QtDebugMsg, m_WasEnabled);
        qInstallMessageHandler(m_Previous);
    }
    bool contains(const QString& part) const
    {
        for (const QString& line : s_Lines)
            if (line.contains(part))
                return true;
        return false;
    }

private:
    // setEnabled needs a non-const category, while the editor's category comes back const.
    static QLoggingCategory& channel() { return const_cast<QLoggingCategory&>(lcDatabaseEditor()); }
    // Every message of any type and category lands here while installed, not only the editor's.
    static void gather(QtMsgType, const QMessageLogContext&, const QString& text) { s_Lines.append(text); }
    // Static because a message handler is a plain function with no object; so only one DebugLines
    // should be alive at a time.
    static inline QStringList s_Lines;
    QtMessageHandler m_Previous;
    bool m_WasEnabled;
};

class DatabaseWindow : public test::HarbourDatabaseFixture {
protected:
    void SetUp() override
    {
        HarbourDatabaseFixture::SetUp();
        // Every test's trigger page is the recording page, so seen() shows what the window wrote
        // before the page's own script.
        writePage("triggereditor.html", RECORDING_PAGE);
    }

    // The page turns seen into JSON text, which is parsed back into an object here.
    QJsonObject seen(DataBaseEditor& window)
    {
        return QJsonDocument::fromJson(evaluate(window, "JSON.stringify(seen)").toString().toUtf8()).object();
    }
    // Results come back as JSON text, so null, arrays and objects compare as plain strings.
    QString json(DataBaseEditor& window, const QString& script)
    {
        return evaluate(window, "JSON.stringify(" + script + ")").toString();
    }
};

TEST_F(DatabaseWindow, APageFindsItsVariablesBeforeItsOwnScriptsRun)
{
    auto window = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    const QJsonObject page = seen(*window);
    EXPECT_EQ(page["nType"].toInt(), 1);
    EXPECT_EQ(page["sceneId"].toInt(), static_cast<int>(LIGHTHOUSE_SCENE));
    EXPECT_EQ(page["objectId"].toInt(), static_cast<int>(LAMP_ROOM_TRIGGER));
    EXPECT_EQ(page["battleId"].toString(), "missing") << "a trigger page gets no battle id";
    // The fallbacks true and -1 differ from the expected values, so a missing or mistyped variable
    // fails instead of passing by default.
    EXPECT_EQ(page["UI"].toBool(true), false);
    EXPECT_EQ(page["mesh"].toInt(-1), 0);
    EXPECT_EQ(page["trigger"].toInt(), 9);
    EXPECT_EQ(page["lensFlare"].toInt(), 17);
    EXPECT_EQ(page["audioGroup"].toInt(), 4);
    EXPECT_EQ(page["locale"].toString(), "zh_CN") << "the language the editor starts with";
    // The database root comes from the open project; the resource root ids 200011 to 200013 are
    // the sample's.
    EXPECT_EQ(page["database"].toInt(), static_cast<int>(DATABASE_ROOT));
    EXPECT_EQ(page["gameUI"].toInt(), 200011);
    EXPECT_EQ(page["placeable"].toInt(), 200012);
    EXPECT_EQ(page["effect"].toInt(), 200013);
    // Each script resource has run and left its global object behind.
    for (const char* script : {"metaData", "dict", "kit", "pages", "bridge"})
        EXPECT_EQ(page[script].toString(), "object") << script;
    EXPECT_EQ(window->windowTitle(), "DataBase Editor");
    // As large as wanted where the screen has room, and never beyond the screen.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The wanted size is 1400 by 800, cut per side to the screen: on an area of 1366 by 728 the
    // window is 1366 by 728, on 1920 by 1040 it is 1400 by 800.
    EXPECT_EQ(window->size(), QSize(1400, 800).boundedTo(available.size()));
    // The frame's top-left corner, not only its size, must lie inside the available area.
    EXPECT_TRUE(available.contains(window->frameGeometry().topLeft()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
}

TEST_F(DatabaseWindow, AReloadWritesEverythingAgainWithTheNewIds)
{
    // The locale comes from this setting; without it the page reads zh_CN, as the first test
    // shows.
    QSettings().setValue("VeltaneSandBox/Lang/SelectLang", "en");
    auto window = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    EXPECT_EQ(seen(*window)["locale"].toString(), "en");
    // New ids are given, then the page reloaded; its first script sees them, and the scripts and
    // root ids are written again too.
    window->setParameter(HARBOUR_SCENE, 100006);
    webView(*window)->reload();
    ASSERT_TRUE(waitForLoad(webView(*window)));
    const QJsonObject page = seen(*window);
    EXPECT_EQ(page["sceneId"].toInt(), static_cast<int>(HARBOUR_SCENE));
    EXPECT_EQ(page["objectId"].toInt(), 100006);
    EXPECT_EQ(page["kit"].toString(), "object");
    EXPECT_EQ(page["database"].toInt(), static_cast<int>(DATABASE_ROOT));
}

TEST_F(DatabaseWindow, TheLanguageCannotBreakOutOfItsString)
{
    // The value holds a quote, a statement, a line comment, a backslash and a newline; it must
    // reach the page as one string, unchanged, with nothing run.
    const QString language = "x\";window.injected=1;//\\\n";
    QSettings().setValue("VeltaneSandBox/Lang/SelectLang", language);
    auto window = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    EXPECT_EQ(seen(*window)["locale"].toString(), language);
    // The injected statement never ran, so the global stays undefined.
    EXPECT_EQ(evaluate(*window, "typeof injected").toString(), "undefined");
}

TEST_F(DatabaseWindow, PagesOfOtherKindsGetTheirOwnIdVariables)
{
    writePage("battleeditor.html", RECORDING_PAGE);
    writePage("databaseeditor.html", RECORDING_PAGE);
    // The battle page gets _battleId and no _sceneId; the database page gets _nType 0 and no
    // _objectId.
    auto battle = openWindow(BATTLE_EDITOR, 0, 0, PIER_AMBUSH);
    EXPECT_EQ(seen(*battle)["battleId"].toInt(), static_cast<int>(PIER_AMBUSH));
    EXPECT_EQ(seen(*battle)["sceneId"].toString(), "missing");
    auto database = openWindow(DATABASE_EDITOR);
    EXPECT_EQ(seen(*database)["nType"].toInt(-1), 0);
    EXPECT_EQ(seen(*database)["objectId"].toString(), "missing");

    DataBaseEditor none(nullptr);
    // A window given kind 5 loads no page and stays on about:blank.
    none.setEditorType(static_cast<ENUM_DATABASE_EDITOR_TYPE>(5));
    processEvents();
    EXPECT_EQ(webView(none)->url().toString(), "about:blank") << "kinds from 5 on load no page";
}

TEST_F(DatabaseWindow, MissingStartUpDataSkipsItsStepAndAMissingScriptIsSaid)
{
    // Resource 100003 is one of the page scripts, and without property 13 of the project root no
    // database root id is written; both are taken away before the window opens.
    ResourceManager::GetSingleton().DestoryResource(100003);
    object(PROJECT_ROOT).DeleteProperty(static_cast<ENUM_OBJECT_PROPERTY>(13));
    DebugLines lines;
    auto window = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    const QJsonObject page = seen(*window);
    EXPECT_EQ(page["kit"].toString(), "undefined");
    EXPECT_EQ(page["pages"].toString(), "object") << "the later script resources still run";
    EXPECT_EQ(page["database"].toString(), "missing");
    EXPECT_EQ(page["gameUI"].toInt(), 200011) << "the resource root ids are still written";
    // The lost script is reported once in a warning dialog, and the missing root only in a debug
    // line.
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith("Warning: The page script 100003 of this window could not "
                                                        "be loaded"))
        << m_Dialogs.m_Messages.first().toStdString();
    EXPECT_TRUE(lines.contains("has no database root"));

    // With the project closed, a reload writes no resource root ids, while the editor's kind ids
    // such as _trigger stay.
    ProjectManager::getInstance(nullptr)->closeProject();
    webView(*window)->reload();
    ASSERT_TRUE(waitForLoad(webView(*window)));
    EXPECT_EQ(seen(*window)["gameUI"].toString(), "missing");
    EXPECT_EQ(seen(*window)["trigger"].toInt(), 9);
    EXPECT_TRUE(lines.contains("no open project with a root record"));
}

TEST_F(DatabaseWindow, APageCreatesWritesAndReadsObjects)
{
    auto window = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    // Keys 1 and 2 set the setting and the class, and key 3 maps property ids to values; the
    // unknown 999999 does not stop the object from being made.
    const QVariant made = evaluate(*window, "pDataEditor.__createObject({1: 2, 2: 100007, "
                                            "3: {100001: 'Axe', 100060: 7, 999999: 1, 100065: ['a', 'b']}})");
    const unsigned int axe = made.toUInt();
    ASSERT_TRUE(engine().HaveObject(axe));
    EXPECT_GE(axe, 200000u) << "objects made by pages are world-editor objects";
    EXPECT_EQ(object(axe).GetClass(), 100007u);
    EXPECT_EQ(object(axe).GetSetting(), 2u);
    EXPECT_EQ(object(axe)[static_cast<ENUM_OBJECT_PROPERTY>(100001)].AsString(), "Axe");
    const QString id = QString::number(axe);
    EXPECT_EQ(json(*window, "pDataEditor.__getProperty(" + id + ", 100060)"), "7");
    EXPECT_EQ(json(*window, "pDataEditor.__getProperty(" + id + ", 100064)"), "[1,1,1,1]") << "class defaults";

    // Writing index 3 of a two-element array grows it, filling the gap with an empty string.
    evaluate(*window, "pDataEditor.__setArrayProperty({p1: " + id + ", p2: 100065, p3: 3, p4: 'd'})");
    EXPECT_EQ(json(*window, "pDataEditor.__getSize(" + id + ", 100065)"), "4");
    EXPECT_EQ(json(*window, "pDataEditor.__getPropertyString(" + id + ", 100065)"), "[\"a\",\"b\",\"\",\"d\"]");
    EXPECT_EQ(json(*window, "pDataEditor.__getArrayPropertyString(" + id + ", 100065, 3)"), "\"d\"");
    // The plain getter gives a number for a string element, while __getArrayPropertyString gives
    // the text.
    EXPECT_EQ(json(*window, "typeof pDataEditor.__getArrayProperty(" + id + ", 100065, 3)"), "\"number\"")
        << "the element's string id";
    // On a single value the element read gives null.
    EXPECT_EQ(json(*window, "pDataEditor.__getArrayPropertyString(" + id + ", 100060, 0)"), "null");

    // Property 100067 was never set; writing index 1 makes it [0,5], the gap filled with 0.
    evaluate(*window, "pDataEditor.__setArrayProperty({p1: " + id + ", p2: 100067, p3: 1, p4: 5})");
    EXPECT_EQ(json(*window, "pDataEditor.__getProperty(" + id + ", 100067)"), "[0,5]");
    // An index of 4294967295 is refused rather than growing the array: the size stays 2 and a
    // warning names the element, property and object.
    evaluate(*window, "pDataEditor.__setArrayProperty({p1: " + id + ", p2: 100067, p3: 4294967295, p4: 5})");
    EXPECT_EQ(json(*window, "pDataEditor.__getSize(" + id + ", 100067)"), "2") << "an index far past the end";
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1) << "the refusal is said";
    EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith("Warning: The value was not written into element 4294967295 "
                                                        "of property 100067 of object " +
                                                        id))
        << m_Dialogs.m_Messages.first().toStdString();
    // Element writes to a single value are ignored and leave 7.
    evaluate(*window, "pDataEditor.__setArrayProperty({p1: " + id + ", p2: 100060, p3: 0, p4: 5})");
    EXPECT_EQ(json(*window, "pDataEditor.__getProperty(" + id + ", 100060)"), "7") << "a single value";

    // Sizes: 0 for a single value and for a class property the object does not hold, null for an
    // unknown property.
    EXPECT_EQ(json(*window, "pDataEditor.__getSize(" + id + ", 100001)"), "0");
    EXPECT_EQ(json(*window, "pDataEditor.__getSize(" + id + ", 100013)"), "0") << "defined, not held";
    EXPECT_EQ(json(*window, "pDataEditor.__getSize(" + id + ", 123456)"), "null");
    // Erasing at the size is ignored; erasing 0 drops "a". Then x and y are inserted at the front
    // and z appended.
    evaluate(*window, "pDataEditor.__erase(" + id + ", 100065, 4)");
    EXPECT_EQ(json(*window, "pDataEditor.__getSize(" + id + ", 100065)"), "4") << "an index equal to the size";
    evaluate(*window, "pDataEditor.__erase(" + id + ", 100065, 0)");
    EXPECT_EQ(json(*window, "pDataEditor.__getPropertyString(" + id + ", 100065)"), "[\"b\",\"\",\"d\"]");
    evaluate(*window, "pDataEditor.__insert({p1: " + id + ", p2: 100065, p3: 0, p4: ['x', 'y']})");
    evaluate(*window, "pDataEditor.__pushback({p1: " + id + ", p2: 100065, p3: 'z'})");
    EXPECT_EQ(json(*window, "pDataEditor.__getPropertyString(" + id + ", 100065)"),
              "[\"x\",\"y\",\"b\",\"\",\"d\",\"z\"]");

    // __popback answers with the object id, not the removed value; here size 6 drops to 5.
    EXPECT_EQ(json(*window, "pDataEditor.__popback(" + id + ", 100065)"), id);
    EXPECT_EQ(json(*window, "pDataEditor.__getSize(" + id + ", 100065)"), "5");
    // Setting null leaves an empty array, and popping from it keeps size 0.
    evaluate(*window, "pDataEditor.__setProperty({p1: " + id + ", p2: 100069, p3: null})");
    EXPECT_EQ(json(*window, "pDataEditor.__popback(" + id + ", 100069)"), id) << "an empty array";
    EXPECT_EQ(json(*window, "pDataEditor.__getSize(" + id + ", 100069)"), "0");
    EXPECT_EQ(json(*window, "pDataEditor.__popback(" + id + ", 100060)"), id) << "a single value";
    EXPECT_EQ(json(*window, "pDataEditor.__getProperty(" + id + ", 100060)"), "7");

    // A shorter array replaces the whole value: elements past its end read 0, not the class
    // default 1.
    evaluate(*window, "pDataEditor.__setProperty({p1: " + id + ", p2: 100064, p3: [0.5, 0.25]})");
    EXPECT_EQ(json(*window, "pDataEditor.__getProperty(" + id + ", 100064)"), "[0.5,0.25,0,0]");
    evaluate(*window, "pDataEditor.__setSetting(" + id + ", 1)");
    EXPECT_EQ(json(*window, "pDataEditor.__getSetting(" + id + ")"), "1");
    EXPECT_EQ(json(*window, "pDataEditor.__getClass(" + id + ")"), "100007");
    EXPECT_EQ(json(*window, "pDataEditor.__getObject(" + id + ")"), "null");

    // An object made from the class alone holds no properties, and its setting reads null, unlike
    // the 2 given by __createObject.
    const unsigned int bare = evaluate(*window, "pDataEditor.__createDefaultObject(100007)").toUInt();
    ASSERT_TRUE(engine().HaveObject(bare));
    std::vector<ENUM_OBJECT_PROPERTY> properties;
    object(bare).GetAllProperties(properties);
    EXPECT_TRUE(properties.empty()) << "a default object has no properties";
    EXPECT_EQ(json(*window, "pDataEditor.__getSetting(" + QString::number(bare) + ")"), "null");

    // Once destroyed, the reads shown on the id give false or null.
    evaluate(*window, "pDataEditor.__destroyObject(" + id + ")");
    EXPECT_FALSE(engine().HaveObject(axe));
    EXPECT_EQ(json(*window, "pDataEditor.__haveObject(" + id + ")"), "false");
    EXPECT_EQ(json(*window, "pDataEditor.__getClass(" + id + ")"), "null");
    EXPECT_EQ(json(*window, "pDataEditor.__getProperty(" + id + ", 100060)"), "null");
}

TEST_F(DatabaseWindow, QueriesWalkTheProjectsTrees)
{
    auto window = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    // Scenes come back in tree order; object queries take kind variables written by the window,
    // such as _trigger and _npc.
    EXPECT_EQ(json(*window, "pDataEditor.__getSceneList()"), "[100001,100016,100017]");
    EXPECT_EQ(json(*window, "pDataEditor.__getSceneObjects(100001, _trigger)"), "[100006]");
    EXPECT_EQ(json(*window, "pDataEditor.__getSceneObjects(100017, _npc)"), "[100018]");
    // Unknown scenes or handles give an empty list or an empty object.
    EXPECT_EQ(json(*window, "pDataEditor.__getSceneObjects(999, _npc)"), "[]");
    EXPECT_EQ(json(*window, "pDataEditor.__getWayPointsInScene(100017)"), "[100020]");
    EXPECT_EQ(json(*window, "pDataEditor.__getWayPointsInScene(100016)"), "[]");
    EXPECT_EQ(json(*window, "pDataEditor.__getResourceListByGroup(200015)"), "[200016,200017]");
    EXPECT_EQ(json(*window, "pDataEditor.__getResourceGroupListByType(_audio_resGroup)"), "[200014,200020]");
    EXPECT_EQ(json(*window, "pDataEditor.__getResourceItemListByType(13)"), "[200021,200022]");
    // itemname is the stored name, resname the handle plus suffix, and respath is "ui/", the
    // suffix as a folder, then resname.
    EXPECT_EQ(json(*window, "pDataEditor.__getResourceInformation(4097)"),
              "{\"itemname\":\"logo.png\",\"resname\":\"4097.png\",\"respath\":\"ui/png/4097.png\"}");
    EXPECT_EQ(json(*window, "pDataEditor.__getResourceInformation(999999)"), "{}");
    EXPECT_EQ(json(*window, "pDataEditor.__getAllCharacters()"), "[200019]");
    // Each component lists its current part and all its parts; a handle that is not a character
    // gives [].
    EXPECT_EQ(json(*window, "pDataEditor.__getAllCharacterComponent(4300)"),
              "[{\"component\":\"Body\",\"current_part\":\"Coat\",\"parts\":[\"Armour\",\"Coat\"]}]");
    EXPECT_EQ(json(*window, "pDataEditor.__getAllCharacterComponent(4097)"), "[]") << "no character";
    EXPECT_EQ(json(*window, "pDataEditor.__getAllCharacterAnimation(4300)"), "[\"Idle\",\"Wave\"]");
    EXPECT_EQ(json(*window, "pDataEditor.__getAllCharacterAnimation(999999)"), "[]");
}

} // namespace
} // namespace ns_zarn
