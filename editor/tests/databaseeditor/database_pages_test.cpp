// The five pages of the database editor opened on the Harbour sample, each saved as a
// screenshot (build/screenshots/databaseeditor_*.png), and an edit made through a page
// with mouse and keyboard input that reaches the saved object documents.
#include "HarbourDatabaseFixture.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "projectmanager/projectmanager.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QWebView>

#include <algorithm>
#include <climits>
#include <sstream>

namespace ns_zarn {
namespace {

const ENUM_OBJECT_PROPERTY PRICE = static_cast<ENUM_OBJECT_PROPERTY>(100060);
const ENUM_OBJECT_PROPERTY NAME = static_cast<ENUM_OBJECT_PROPERTY>(100001);
constexpr unsigned int ROPE = 200044;

class DatabasePages : public test::HarbourDatabaseFixture {
protected:
    // The centre of the first element the selector finds, in the view's coordinates,
    // scrolled to the middle of the view first as a user would: on a small screen the
    // window is smaller than the page, and the status bar covers the view's foot. The
    // page moves sideways only when the element's centre lies past the view's right edge,
    // so that the lists on the left stay in sight.
    QPoint centreOf(DataBaseEditor& window, const QString& selector)
    {
        const QVariantList centre =
            evaluate(window, "(function () { var e = document.querySelector(\"" + selector +
                                 "\"); if (!e) return [];"
                                 " var r = e.getBoundingClientRect();"
                                 " window.scrollBy(Math.max(0, r.left + r.width / 2 - (window.innerWidth - 24)),"
                                 "                 r.top + r.height / 2 - window.innerHeight / 2);"
                                 " r = e.getBoundingClientRect();"
                                 " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                .toList();
        EXPECT_EQ(centre.size(), 2) << "nothing matches " << selector.toStdString();
        return centre.size() == 2 ? QPoint(centre[0].toInt(), centre[1].toInt()) : QPoint();
    }
    void click(DataBaseEditor& window, const QString& selector)
    {
        QTest::mouseClick(webView(window), Qt::LeftButton, Qt::NoModifier, centreOf(window, selector));
        processEvents();
    }
    // A page's text, to check what it shows.
    QString pageText(DataBaseEditor& window) { return evaluate(window, "document.body.innerText").toString(); }
    int sidePanelPage(DataBaseEditor& window)
    {
        return window.findChild<QStackedWidget*>("stackedWidget")->currentIndex();
    }
    // The propertyData of an object in a saved document of the project.
    QJsonObject savedProperties(const QString& document, unsigned int id)
    {
        QFile file(projectFolder() + "/json/" + document);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject objects = QJsonDocument::fromJson(file.readAll()).object();
        return objects.value(QString::number(id)).toObject().value("propertyData").toObject();
    }
};

TEST_F(DatabasePages, TheDatabasePageEditsARowWithMouseAndKeyboardAndTheProjectKeepsIt)
{
    auto window = openWindow(DATABASE_EDITOR);
    QApplication::setActiveWindow(window.get());
    webView(*window)->setFocus();
    EXPECT_TRUE(pageText(*window).contains("Harbour Database"));

    click(*window, "#rows li[data-id='200044']");
    EXPECT_EQ(evaluate(*window, "document.querySelector('.object-name').textContent").toString(), "Rope");
    click(*window, "tr[data-property='100060'] input");
    QTest::keyClick(webView(*window), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(webView(*window), "25");
    QTest::keyClick(webView(*window), Qt::Key_Return);
    processEvents();
    EXPECT_EQ(object(ROPE)[PRICE].AsInt32(), 25) << "the typed price reached the object engine";
    screenshot(*window, "databaseeditor_database");

    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->saveProject());
    EXPECT_EQ(savedProperties("1.json", ROPE).value("100060").toInt(), 25);
}

// Typed without Return, the price is taken when the window is left for the main
// window, where the designer saves.
TEST_F(DatabasePages, AValueTypedWithoutReturnIsTakenWhenItsWindowIsLeft)
{
    auto window = openWindow(DATABASE_EDITOR);
    QApplication::setActiveWindow(window.get());
    webView(*window)->setFocus();
    click(*window, "#rows li[data-id='200044']");
    click(*window, "tr[data-property='100060'] input");
    QTest::keyClick(webView(*window), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(webView(*window), "31");
    processEvents();
    ASSERT_NE(object(ROPE)[PRICE].AsInt32(), 31) << "nothing before the field is left";

    QWidget mainWindow;
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    processEvents();
    EXPECT_EQ(object(ROPE)[PRICE].AsInt32(), 31);
    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->saveProject());
    EXPECT_EQ(savedProperties("1.json", ROPE).value("100060").toInt(), 31);
}

// Values typed into the Lantern's fields past what their property holds are refused
// before anything is written: the field shows its text again, the status line says what
// was not changed and why, and the saved document holds the values as they were. Values
// at the ends of each range are taken.
TEST_F(DatabasePages, ValuesTypedPastTheirTypeAreRefusedWithTheFieldShownAgain)
{
    auto window = openWindow(DATABASE_EDITOR);
    QApplication::setActiveWindow(window.get());
    webView(*window)->setFocus();
    click(*window, "#rows li[data-id='200043']");
    const auto exact = [this](unsigned int property) {
        std::ostringstream text;
        text << std::hexfloat << object(LANTERN)[static_cast<ENUM_OBJECT_PROPERTY>(property)];
        return text.str();
    };
    // The page's own words are in the page's language.
    const QString changed = evaluate(*window, "EditorKit.tr('Changed')").toString() + ": Lantern";
    const QString notChanged = evaluate(*window, "EditorKit.tr('Not changed')").toString() + ": Lantern";
    const QString whole = "is no whole number from -2147483648 to 2147483647.";
    const QString real = "is past what a real number holds (from -3.4e38 to 3.4e38).";
    const QString unsignedWhole = "is no whole number from 0 to 4294967295.";
    const struct {
        const char* field;
        unsigned int property; // 0 for the setting
        const char* typed;
        QString refusal; // empty when the value is taken
    } cases[] = {
        {"tr[data-property='100060'] input", 100060, "99999999999999999999", "100000000000000000000 " + whole},
        {"tr[data-property='100060'] input", 100060, "-2147483649", "-2147483649 " + whole},
        {"tr[data-property='100060'] input", 100060, "4294967296", "4294967296 " + whole},
        {"tr[data-property='100060'] input", 100060, "-2147483648", ""},
        {"tr[data-property='100061'] input", 100061, "1e39", "1e+39 " + real},
        {"tr[data-property='100061'] input", 100061, "-3.4e38", ""},
        {"tr[data-property='100064'] input.component", 100064, "1e39", "1e+39 " + real},
        {"tr[data-property='100068'] li.element input", 100068, "-1e39", "-1e+39 " + real},
        {"tr[data-property='100067'] li.element input", 100067, "2147483648", "2147483648 " + whole},
        {"input.setting", 0, "4294967297", "4294967297 " + unsignedWhole},
        {"input.setting", 0, "-1", "-1 " + unsignedWhole},
        {"input.setting", 0, "4294967294", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        const QString field = QString("document.querySelector(\"%1\").value").arg(c.field);
        const QString shown = evaluate(*window, field).toString();
        const std::string stored = c.property != 0 ? exact(c.property) : std::to_string(object(LANTERN).GetSetting());
        click(*window, c.field);
        QTest::keyClick(webView(*window), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(webView(*window), c.typed);
        QTest::keyClick(webView(*window), Qt::Key_Return);
        processEvents();
        const QString status = evaluate(*window, "document.getElementById('status').textContent").toString();
        const std::string now = c.property != 0 ? exact(c.property) : std::to_string(object(LANTERN).GetSetting());
        if (c.refusal.isEmpty()) {
            EXPECT_NE(now, stored) << "taken";
            EXPECT_TRUE(status.startsWith(changed)) << status.toStdString();
            continue;
        }
        EXPECT_EQ(now, stored) << "nothing written";
        EXPECT_EQ(evaluate(*window, field).toString(), shown) << "the field shows its text again";
        EXPECT_TRUE(status.startsWith(notChanged)) << status.toStdString();
        EXPECT_TRUE(status.endsWith(c.refusal)) << status.toStdString();
    }
    EXPECT_EQ(object(LANTERN)[static_cast<ENUM_OBJECT_PROPERTY>(100060)].AsInt32(), INT_MIN);
    EXPECT_EQ(object(LANTERN).GetSetting(), 4294967294u);

    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->saveProject());
    const QJsonObject saved = savedProperties("1.json", LANTERN);
    EXPECT_EQ(saved.value("100061").toDouble(), -3.4e38);
    EXPECT_EQ(saved.value("100064").toArray().at(0).toDouble(), 1.0);
    EXPECT_EQ(saved.value("100068").toArray().at(0).toDouble(), 0.5);
}

TEST_F(DatabasePages, ArraysAndRowsGrowAndShrinkThroughThePage)
{
    const ENUM_OBJECT_PROPERTY TAGS = static_cast<ENUM_OBJECT_PROPERTY>(100065);
    const ENUM_OBJECT_PROPERTY ROWS = static_cast<ENUM_OBJECT_PROPERTY>(100022);
    auto window = openWindow(DATABASE_EDITOR);
    const QString tags = "tr[data-property='100065'] ";
    auto texts = [this]() {
        QStringList values;
        const VeltaneObjectProperty& array = object(LANTERN)[TAGS];
        for (auto it = array.Begin(); it != array.End(); ++it)
            values.append(QString::fromStdString(it->AsString()));
        return values.join(",").toStdString();
    };
    click(*window, tags + ".array-controls .button:nth-child(1)"); // append
    EXPECT_EQ(texts(), "light,tool,");
    click(*window, tags + ".array-controls .button:nth-child(2)"); // pop
    EXPECT_EQ(texts(), "light,tool");
    click(*window, tags + "li.element:nth-child(1) .button.danger"); // erase the first
    EXPECT_EQ(texts(), "tool");
    click(*window, tags + "li.element:nth-child(1) .button"); // insert before the first
    EXPECT_EQ(texts(), ",tool");

    const unsigned int rowsBefore = object(ITEMS_TABLE)[ROWS].Size();
    click(*window, "#row-buttons .button:nth-child(1)"); // new row
    ASSERT_EQ(object(ITEMS_TABLE)[ROWS].Size(), rowsBefore + 1);
    const unsigned int made = object(ITEMS_TABLE)[ROWS][rowsBefore].AsUint32();
    EXPECT_EQ(object(made).GetClass(), 100007u) << "a row of the table's row class";
    EXPECT_EQ(evaluate(*window, "document.querySelector('#rows li.selected').getAttribute('data-id')").toUInt(), made);
    click(*window, "#row-buttons .button:nth-child(2)"); // delete it again
    EXPECT_EQ(object(ITEMS_TABLE)[ROWS].Size(), rowsBefore);
    EXPECT_FALSE(engine().HaveObject(made));
}

// "Delete table" takes the table's rows with it and no undo brings them back: the
// designer is asked first, with the rows named (the first ten, then a count), and a
// No keeps the table and every row.
TEST_F(DatabasePages, DeleteTableAsksFirstNamingTheRowsThatGo)
{
    const ENUM_OBJECT_PROPERTY TABLES = static_cast<ENUM_OBJECT_PROPERTY>(100020);
    const ENUM_OBJECT_PROPERTY ROWS = static_cast<ENUM_OBJECT_PROPERTY>(100022);
    const QString deleteTable = "#table-buttons .button:nth-child(2)";
    const QString newRow = "#row-buttons .button:nth-child(1)";
    const auto tables = [this] {
        std::vector<unsigned int> ids;
        const VeltaneObjectProperty& listed = object(DATABASE_ROOT)[TABLES];
        for (auto it = listed.Begin(); it != listed.End(); ++it)
            ids.push_back(it->AsUint32());
        return ids;
    };
    const std::vector<unsigned int> before = tables();
    ASSERT_EQ(before.front(), ITEMS_TABLE) << "the page starts on the first table";
    ASSERT_EQ(object(ITEMS_TABLE)[ROWS].Size(), 2u) << "the lantern and the rope";
    auto window = openWindow(DATABASE_EDITOR);

    // The rows a question names: the first ten of the table, by their names, then how
    // many more go.
    const auto namedRows = [this](const std::vector<unsigned int>& rows) {
        QStringList named;
        for (size_t i = 0; i < rows.size() && i < 10; ++i)
            named << QString::fromStdString(object(rows[i])[NAME].AsString());
        if (rows.size() > 10)
            named << QString("and %1 more").arg(rows.size() - 10);
        return named;
    };
    const struct {
        const char* name;
        int addedRows; // made with "New row" before the question
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"kept on No", 0, QMessageBox::No},
        {"a long table names ten rows and counts the rest", 11, QMessageBox::No},
        {"deleted with its rows on Yes", 0, QMessageBox::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.addedRows; ++i)
            click(*window, newRow);
        std::vector<unsigned int> rows;
        for (auto it = object(ITEMS_TABLE)[ROWS].Begin(); it != object(ITEMS_TABLE)[ROWS].End(); ++it)
            rows.push_back(it->AsUint32());
        const QStringList named = namedRows(rows);
        m_Dialogs.m_Questions.clear();
        m_Dialogs.answerQuestion(c.answer);
        // Each name is a few calls over the bridge: the page counts the names it looks up.
        evaluate(*window, "EditorKit.namesLookedUp = 0; if (!EditorKit.uncountedNameOf) {"
                          " EditorKit.uncountedNameOf = EditorKit.nameOf; EditorKit.nameOf = function (id) {"
                          " ++EditorKit.namesLookedUp; return EditorKit.uncountedNameOf(id); }; }");

        click(*window, deleteTable);
        ASSERT_EQ(m_Dialogs.m_Questions.size(), 1) << "no question before the table went";
        if (c.answer == QMessageBox::No) {
            // The table's and the named rows', not every row's.
            EXPECT_EQ(evaluate(*window, "EditorKit.namesLookedUp").toInt(), 1 + std::min<int>(rows.size(), 10));
        }
        const QString question = m_Dialogs.m_Questions.front();
        EXPECT_TRUE(question.startsWith("Delete table: Delete the table \"Items\" and its ")) << question.toStdString();
        EXPECT_TRUE(question.contains("\n\n" + named.join('\n') + "\n\n")) << question.toStdString();
        if (c.answer == QMessageBox::No) {
            EXPECT_EQ(tables(), before);
            for (unsigned int row : rows)
                EXPECT_TRUE(engine().HaveObject(row)) << row;
            EXPECT_EQ(object(ITEMS_TABLE)[ROWS].Size(), rows.size());
        } else {
            std::vector<unsigned int> left = before;
            left.erase(left.begin());
            EXPECT_EQ(tables(), left);
            EXPECT_FALSE(engine().HaveObject(ITEMS_TABLE));
            for (unsigned int row : rows)
                EXPECT_FALSE(engine().HaveObject(row)) << "the row " << row << " went with its table";
        }
    }
}

TEST_F(DatabasePages, TheTriggerPageShowsTheTriggersOfItsSceneAndPreviewsAPicture)
{
    auto window = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    const QString text = pageText(*window);
    EXPECT_TRUE(text.contains("Lighthouse"));
    EXPECT_TRUE(text.contains("Lamp Room Trigger"));
    EXPECT_TRUE(text.contains("Show the lamp")) << "the script run on entering, opened";
    EXPECT_EQ(
        evaluate(*window, "document.querySelector(\"tr[data-property='4602'] .read-only\").textContent").toString(),
        QString::fromUtf8("球体"))
        << "the shape by its name";
    click(*window, ".nested .chooser-field .button");
    EXPECT_EQ(sidePanelPage(*window), 1) << "the argument's picture shows in the side panel";
    EXPECT_FALSE(window->findChild<QLabel*>("pPixmapLabel")->pixmap(Qt::ReturnByValue).isNull());
    screenshot(*window, "databaseeditor_trigger");
}

TEST_F(DatabasePages, TheBattlePageListsThePlansOfItsBattle)
{
    auto window = openWindow(BATTLE_EDITOR, 0, 0, PIER_AMBUSH);
    const QString text = pageText(*window);
    EXPECT_TRUE(text.contains("Pier Ambush"));
    EXPECT_TRUE(text.contains("Wave plan"));
    EXPECT_TRUE(text.contains("First wave"));
    screenshot(*window, "databaseeditor_battle");
}

TEST_F(DatabasePages, TheScenePageEditsTheSettingsOfItsScene)
{
    auto window = openWindow(SCENE_EDITOR, HARBOUR_SCENE);
    const QString text = pageText(*window);
    EXPECT_TRUE(text.contains("Harbour"));
    EXPECT_TRUE(text.contains("Bell at dusk"));
    EXPECT_EQ(evaluate(*window, "document.querySelectorAll('#scenes li').length").toInt(), 3);
    click(*window, "tr[data-property='100121'] .button");
    EXPECT_EQ(sidePanelPage(*window), 1) << "the loading picture shows in the side panel";
    screenshot(*window, "databaseeditor_scene");
}

TEST_F(DatabasePages, TheCharacterPageShowsTheKeeperAndItsParts)
{
    auto window = openWindow(NPC_EDITOR, LIGHTHOUSE_SCENE, KEEPER);
    const QString text = pageText(*window);
    EXPECT_TRUE(text.contains("Keeper"));
    EXPECT_EQ(evaluate(*window, "document.querySelector(\"tr[data-property='100142'] select\").value").toString(),
              "Idle");
    EXPECT_EQ(
        evaluate(*window, "document.querySelector(\"tr[data-property='5205'] .read-only\").textContent").toString(),
        "Keeper (4300)")
        << "the character resource by its name";
    EXPECT_EQ(sidePanelPage(*window), 0) << "the character shows in the preview";
    screenshot(*window, "databaseeditor_npc");
    click(*window, "tr[data-property='100143'] .chooser-field .button");
    EXPECT_EQ(sidePanelPage(*window), 1) << "the part's photo shows in the side panel";
    screenshot(*window, "databaseeditor_npc_part");
}

} // namespace
} // namespace ns_zarn
