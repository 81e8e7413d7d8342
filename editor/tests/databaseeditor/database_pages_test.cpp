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
#include <functional>

namespace ns_zarn {
namespace {

// Ids of properties and objects in the Harbour sample. Other sample ids such as LANTERN and
// ITEMS_TABLE come from the fixture.
const ENUM_OBJECT_PROPERTY PRICE = static_cast<ENUM_OBJECT_PROPERTY>(100060);
const ENUM_OBJECT_PROPERTY NAME = static_cast<ENUM_OBJECT_PROPERTY>(100001);
constexpr unsigned int ROPE = 200044;
constexpr unsigned int QUESTS_TABLE = 200042;
constexpr unsigned int LIGHT_THE_LAMP = 200045;

// Adds helpers that drive the page as a user would, by clicks at computed points and by typed
// keys, and that read back the page and the saved documents.
class DatabasePages : public test::HarbourDatabaseFixture {
protected:
    // The centre of the first element the selector finds, in the view's coordinates,
    // scrolled to the middle of the view first as a user would: on a small screen the
    // window is smaller than the page, and the status bar covers the view's foot. The
    // page moves sideways only when the element's centre lies past the view's right edge,
    // so that the lists on the left stay in sight.
    QPoint centreOf(DataBaseEditor& window, const QString& selector)
    {
        // The script returns an empty array when no element matches. It scrolls the element to the
        // vertical middle of the view: with a 600 pixel high view and a centre at 900, it scrolls
        // 600 down so the centre lands at 300. Sideways it scrolls only by how far the centre lies
        // past the view's width minus 24, so a centre at 700 in an 800 wide view does not move the
        // page. The rectangle is read again after scrolling.
        const QVariantList centre =
            evaluate(window, "(function () { var e = document.querySelector(\"" + selector +
                                 "\"); if (!e) return [];"
                                 " var r = e.getBoundingClientRect();"
                                 " window.scrollBy(Math.max(0, r.left + r.width / 2 - (window.innerWidth - 24)),"
                                 "                 r.top + r.height / 2 - window.innerHeight / 2);"
                                 " r = e.getBoundingClientRect();"
                                 " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                .toList();
        // EXPECT rather than ASSERT because the helper returns a value. On no match it returns the
        // default point, the click lands there, and the test goes on with the failure already
        // recorded.
        EXPECT_EQ(centre.size(), 2) << "nothing matches " << selector.toStdString();
        return centre.size() == 2 ? QPoint(centre[0].toInt(), centre[1].toInt()) : QPoint();
    }
    void click(DataBaseEditor& window, const QString& selector)
    {
        QTest::mouseClick(webView(window), Qt::LeftButton, Qt::NoModifier, centreOf(window, selector));
        // Lets the page's handlers and their calls into the editor run before the test reads the
        // object engine.
        processEvents();
    }
    // A page's text, to check what it shows.
    QString pageText(DataBaseEditor& window) { return evaluate(window, "document.body.innerText").toString(); }
    // The page's own words for a text: they are in the page's language.
    QString pageWords(DataBaseEditor& window, const QString& text)
    {
        // The page translates the text with EditorKit.tr, so expected strings match whatever
        // language the page uses.
        return evaluate(window, "EditorKit.tr('" + text + "')").toString();
    }
    int sidePanelPage(DataBaseEditor& window)
    {
        // In these tests page 1 of the side panel shows a picture and page 0 the character
        // preview.
        return window.findChild<QStackedWidget*>("stackedWidget")->currentIndex();
    }
    // The propertyData of an object in a saved document of the project.
    QJsonObject savedProperties(const QString& document, unsigned int id)
    {
        // Saved documents sit in the project's json folder. If the file cannot be opened, the
        // failure is recorded and the parse of the empty read yields an empty object.
        QFile file(projectFolder() + "/json/" + document);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject objects = QJsonDocument::fromJson(file.readAll()).object();
        // A document maps each object's id, written as a decimal string, to an object whose
        // propertyData holds its properties keyed by property id.
        return objects.value(QString::number(id)).toObject().value("propertyData").toObject();
    }
};

TEST_F(DatabasePages, TheDatabasePageEditsARowWithMouseAndKeyboardAndTheProjectKeepsIt)
{
    auto window = openWindow(DATABASE_EDITOR);
    // The window must be active and the view must have focus for the simulated keys to reach the
    // page.
    QApplication::setActiveWindow(window.get());
    webView(*window)->setFocus();
    EXPECT_TRUE(pageText(*window).contains("Harbour Database"));

    click(*window, "#rows li[data-id='200044']");
    EXPECT_EQ(evaluate(*window, "document.querySelector('.object-name').textContent").toString(), "Rope");
    click(*window, "tr[data-property='100060'] input");
    // Ctrl+A selects the field's current text, so the typed digits replace it rather than being
    // added to it.
    QTest::keyClick(webView(*window), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(webView(*window), "25");
    // Return commits the field; the price must reach the engine with no other step.
    QTest::keyClick(webView(*window), Qt::Key_Return);
    processEvents();
    EXPECT_EQ(object(ROPE)[PRICE].AsInt32(), 25) << "the typed price reached the object engine";
    screenshot(*window, "databaseeditor_database");

    // Saving writes the engine's objects to the json documents; the rope is read back from 1.json.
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
    // No Return this time: the typed price stays in the field.
    QTest::keyClicks(webView(*window), "31");
    processEvents();
    // ASSERT, because if the value were already taken the rest of the test would prove nothing.
    ASSERT_NE(object(ROPE)[PRICE].AsInt32(), 31) << "nothing before the field is left";

    QWidget mainWindow;
    mainWindow.show();
    // Activating another window makes the editor lose activation, which must commit the field.
    QApplication::setActiveWindow(&mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    // Lets the deactivation and the commit it starts run before the engine is read.
    processEvents();
    EXPECT_EQ(object(ROPE)[PRICE].AsInt32(), 31);
    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->saveProject());
    EXPECT_EQ(savedProperties("1.json", ROPE).value("100060").toInt(), 31);
}

// Texts typed into the number fields of each type: a text is taken only when the whole
// of it, blanks around it aside, is one number the field's type holds ("1e3" is 1000);
// anything else is refused, and the status line names the text and the type. Whether
// taken or refused, the field then shows the value stored, and the saved document holds
// it.
TEST_F(DatabasePages, ATypedTextIsStoredAsTheNumberItReadsAsWholeOrRefused)
{
    const ENUM_OBJECT_PROPERTY WEIGHT = static_cast<ENUM_OBJECT_PROPERTY>(100061);
    const ENUM_OBJECT_PROPERTY TINT = static_cast<ENUM_OBJECT_PROPERTY>(100064);
    const ENUM_OBJECT_PROPERTY LEVELS = static_cast<ENUM_OBJECT_PROPERTY>(100067);
    const ENUM_OBJECT_PROPERTY REWARD_GOLD = static_cast<ENUM_OBJECT_PROPERTY>(100082);
    // Indexes into fields below, so the order of the names must match the order of its rows.
    enum Field { INT, REAL, VECTOR_COMPONENT, ARRAY_ELEMENT, SETTING, UINT };
    const struct {
        unsigned int row;
        const char* selector;
        // Reads the field's value back from the object engine as a double, whatever its stored
        // type.
        std::function<double(IObject&)> stored;
    } fields[] = {
        {LANTERN, "tr[data-property='100060'] input", [](IObject& o) { return o[PRICE].AsInt32(); }},
        {LANTERN, "tr[data-property='100061'] input", [=](IObject& o) { return o[WEIGHT].AsReal(); }},
        {LANTERN, "tr[data-property='100064'] input.component", [=](IObject& o) { return o[TINT].AsVector4().x; }},
        {LANTERN, "tr[data-property='100067'] li.element input", [=](IObject& o) { return o[LEVELS][0].AsInt32(); }},
        {LANTERN, "input.setting", [](IObject& o) { return o.GetSetting(); }},
        {LIGHT_THE_LAMP, "tr[data-property='100082'] input", [=](IObject& o) { return o[REWARD_GOLD].AsUint32(); }},
    };
    // The status line ends with the typed text in quotes followed by one of these phrases.
    const QString isNoInt = " is no Int (a whole number from -2147483648 to 2147483647).";
    const QString isNoUint = " is no Uint (a whole number from 0 to 4294967295).";
    const QString isNoReal = " is no Real (a number from -3.4e38 to 3.4e38).";
    const QString isNoSetting = " is no setting (a whole number from 0 to 4294967295).";
    const struct {
        Field field;
        const char* typed;
        // Cases run in order on the same objects, so a refused text leaves the value the case
        // before stored. After "1e3" stores 1000, the next four refusals all expect 1000.
        double stored; // after the text, taken or refused
        const char* shown;
        QString refusal; // empty when the text is taken
    } cases[] = {
        {INT, "1e3", 1000, "1000", ""},
        {INT, "1e10", 1000, "1000", "\"1e10\"" + isNoInt},
        {INT, "99999999999999999999", 1000, "1000", "\"99999999999999999999\"" + isNoInt},
        {INT, "12 apples", 1000, "1000", "\"12 apples\"" + isNoInt},
        {INT, "", 1000, "1000", "\"\"" + isNoInt},
        {INT, " -2147483648 ", -2147483648.0, "-2147483648", ""},
        {INT, "-2147483649", -2147483648.0, "-2147483648", "\"-2147483649\"" + isNoInt},
        {REAL, "1,5", 1.5, "1.5", "\"1,5\"" + isNoReal},
        {REAL, "inf", 1.5, "1.5", "\"inf\"" + isNoReal},
        {REAL, "1e39", 1.5, "1.5", "\"1e39\"" + isNoReal},
        {REAL, ".25", 0.25, "0.25", ""},
        {REAL, "-3.4e38", -3.4e38, "-3.4e+38", ""},
        {VECTOR_COMPONENT, "0x10", 1, "1", "\"0x10\"" + isNoReal},
        {VECTOR_COMPONENT, "-1e39", 1, "1", "\"-1e39\"" + isNoReal},
        {VECTOR_COMPONENT, "5e-1", 0.5, "0.5", ""},
        {ARRAY_ELEMENT, "2.9", 1, "1", "\"2.9\"" + isNoInt},
        {ARRAY_ELEMENT, "2147483648", 1, "1", "\"2147483648\"" + isNoInt},
        {ARRAY_ELEMENT, "3e1", 30, "30", ""},
        {SETTING, "3e9", 3e9, "3000000000", ""},
        {SETTING, "-1", 3e9, "3000000000", "\"-1\"" + isNoSetting},
        {SETTING, "4294967297", 3e9, "3000000000", "\"4294967297\"" + isNoSetting},
        {UINT, "-1", 50, "50", "\"-1\"" + isNoUint},
        {UINT, "7.5", 50, "50", "\"7.5\"" + isNoUint},
        {UINT, "1e2", 100, "100", ""},
        {UINT, "4294967295", 4294967295.0, "4294967295", ""},
    };
    auto window = openWindow(DATABASE_EDITOR);
    QApplication::setActiveWindow(window.get());
    webView(*window)->setFocus();
    const QString changed = pageWords(*window, "Changed") + ": ";
    const QString notChanged = pageWords(*window, "Not changed") + ": ";
    // Zero matches no row, so the first case always selects its table and row. After that, the
    // selection changes only when a case's row differs, here only at the UINT cases, which move to
    // the quest.
    unsigned int shownRow = 0;
    for (const auto& c : cases) {
        const auto& field = fields[c.field];
        SCOPED_TRACE(std::string(field.selector) + " \"" + c.typed + "\"");
        if (field.row != shownRow) {
            // The lantern is a row of the Items table, and the quest a row of the quests table.
            click(*window, QString("#tables li[data-id='%1']").arg(field.row == LANTERN ? ITEMS_TABLE : QUESTS_TABLE));
            click(*window, QString("#rows li[data-id='%1']").arg(field.row));
            shownRow = field.row;
        }
        click(*window, field.selector);
        QTest::keyClick(webView(*window), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(webView(*window), c.typed);
        // keyClicks with an empty text sends nothing, so Delete clears the selected text and
        // Return then submits an empty field.
        if (*c.typed == '\0')
            QTest::keyClick(webView(*window), Qt::Key_Delete);
        QTest::keyClick(webView(*window), Qt::Key_Return);
        processEvents();

        // Both sides are cast to float so that values held at float precision compare equal. For
        // example, -3.4e38 stored as a float and read back as a double differs from the double
        // literal until both are rounded.
        EXPECT_EQ(static_cast<float>(field.stored(object(field.row))), static_cast<float>(c.stored));
        EXPECT_EQ(evaluate(*window, QString("document.querySelector(\"%1\").value").arg(field.selector))
                      .toString()
                      .toStdString(),
                  c.shown)
            << "the field shows the value stored";
        const QString status = evaluate(*window, "document.getElementById('status').textContent").toString();
        // A taken text starts with the page's word for Changed, a refused one with its words for
        // Not changed. For taken texts the refusal is empty, and endsWith on an empty string
        // always holds.
        EXPECT_TRUE(status.startsWith(c.refusal.isEmpty() ? changed : notChanged)) << status.toStdString();
        EXPECT_TRUE(status.endsWith(c.refusal)) << status.toStdString();
    }

    ASSERT_TRUE(ProjectManager::getInstance(nullptr)->saveProject());
    // The saved values are those of the last case of each field: -2147483648, -3.4e38, 0.5, 30 and
    // 4294967295.
    const QJsonObject lantern = savedProperties("1.json", LANTERN);
    EXPECT_EQ(lantern.value("100060").toDouble(), -2147483648.0);
    EXPECT_EQ(static_cast<float>(lantern.value("100061").toDouble()), -3.4e38f);
    EXPECT_EQ(lantern.value("100064").toArray().at(0).toDouble(), 0.5);
    EXPECT_EQ(lantern.value("100067").toArray().at(0).toDouble(), 30);
    EXPECT_EQ(savedProperties("1.json", LIGHT_THE_LAMP).value("100082").toDouble(), 4294967295.0);
}

TEST_F(DatabasePages, ArraysAndRowsGrowAndShrinkThroughThePage)
{
    const ENUM_OBJECT_PROPERTY TAGS = static_cast<ENUM_OBJECT_PROPERTY>(100065);
    const ENUM_OBJECT_PROPERTY ROWS = static_cast<ENUM_OBJECT_PROPERTY>(100022);
    auto window = openWindow(DATABASE_EDITOR);
    const QString tags = "tr[data-property='100065'] ";
    // Joins the tag texts with commas, so an empty tag shows as an empty place: after an append,
    // "light,tool,".
    auto texts = [this]() {
        QStringList values;
        const VeltaneObjectProperty& array = object(LANTERN)[TAGS];
        for (auto it = array.Begin(); it != array.End(); ++it)
            values.append(QString::fromStdString(it->AsString()));
        return values.join(",").toStdString();
    };
    // Buttons are picked by their position among their siblings: the first of the array controls
    // appends an empty element, the second pops the last one.
    click(*window, tags + ".array-controls .button:nth-child(1)"); // append
    EXPECT_EQ(texts(), "light,tool,");
    click(*window, tags + ".array-controls .button:nth-child(2)"); // pop
    EXPECT_EQ(texts(), "light,tool");
    click(*window, tags + "li.element:nth-child(1) .button.danger"); // erase the first
    EXPECT_EQ(texts(), "tool");
    // The plain button of the first element inserts an empty element before it, and the danger
    // button of the same element erases it.
    click(*window, tags + "li.element:nth-child(1) .button"); // insert before the first
    EXPECT_EQ(texts(), ",tool");

    const unsigned int rowsBefore = object(ITEMS_TABLE)[ROWS].Size();
    click(*window, "#row-buttons .button:nth-child(1)"); // new row
    ASSERT_EQ(object(ITEMS_TABLE)[ROWS].Size(), rowsBefore + 1);
    // The new row's id is appended at the end of the table's row list.
    const unsigned int made = object(ITEMS_TABLE)[ROWS][rowsBefore].AsUint32();
    EXPECT_EQ(object(made).GetClass(), 100007u) << "a row of the table's row class";
    // The page selects the row it has just made.
    EXPECT_EQ(evaluate(*window, "document.querySelector('#rows li.selected').getAttribute('data-id')").toUInt(), made);
    // The answer is queued before the click, because deleting the row asks first.
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    click(*window, "#row-buttons .button:nth-child(2)"); // delete it again
    EXPECT_EQ(object(ITEMS_TABLE)[ROWS].Size(), rowsBefore);
    // The row's object leaves the engine as well as the table's list.
    EXPECT_FALSE(engine().HaveObject(made));
}

// "Delete table" takes the table's rows with it and no undo brings them back: the
// designer is asked first, with the rows named (the first ten, then a count) and what
// loses a reference to one of them (the quest's reward, the Lantern), and a No keeps the
// table and every row.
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
    // Delete table acts on the table shown, and the page opens on the first table, so it is Items
    // that goes.
    ASSERT_EQ(before.front(), ITEMS_TABLE) << "the page starts on the first table";
    ASSERT_EQ(object(ITEMS_TABLE)[ROWS].Size(), 2u) << "the lantern and the rope";
    auto window = openWindow(DATABASE_EDITOR);

    // The rows a question names: the first ten of the table, by their names, then how
    // many more go.
    const auto namedRows = [this](const std::vector<unsigned int>& rows) {
        QStringList named;
        // At most ten names, then a count. Thirteen rows give ten names and "and 3 more".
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
    // Cases share one window and one project. The second case adds 11 rows to the 2 kept by the
    // first, so 13 are named, and the Yes case deletes all 13.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.addedRows; ++i)
            click(*window, newRow);
        std::vector<unsigned int> rows;
        for (auto it = object(ITEMS_TABLE)[ROWS].Begin(); it != object(ITEMS_TABLE)[ROWS].End(); ++it)
            rows.push_back(it->AsUint32());
        const QStringList named = namedRows(rows);
        // Cleared and answered before the click, so the only question present is the one this
        // click asks.
        m_Dialogs.m_Questions.clear();
        m_Dialogs.answerQuestion(c.answer);
        // Each name is a few calls over the bridge: the page counts the names it looks up.
        evaluate(*window, "EditorKit.namesLookedUp = 0; if (!EditorKit.uncountedNameOf) {"
                          " EditorKit.uncountedNameOf = EditorKit.nameOf; EditorKit.nameOf = function (id) {"
                          " ++EditorKit.namesLookedUp; return EditorKit.uncountedNameOf(id); }; }");

        // The question is asked and answered inside the click.
        click(*window, deleteTable);
        ASSERT_EQ(m_Dialogs.m_Questions.size(), 1) << "no question before the table went";
        if (c.answer == QMessageBox::No) {
            // The table's, the named rows' and the quest's, not every row's.
            EXPECT_EQ(evaluate(*window, "EditorKit.namesLookedUp").toInt(), 1 + std::min<int>(rows.size(), 10) + 1);
        }
        const QString question = m_Dialogs.m_Questions.front();
        EXPECT_TRUE(question.startsWith("Delete table: Delete the table \"Items\" and its ")) << question.toStdString();
        // The names are one to a line, then the quest that loses its reference, with the
        // property's name in the page's language.
        EXPECT_TRUE(question.endsWith("\n\n" + named.join('\n') +
                                      "\n\nThese lose their reference to what goes:\nLight the Lamp \u2013 " +
                                      pageWords(*window, "RewardItems") + "\n\nThis cannot be undone."))
            << question.toStdString();
        if (c.answer == QMessageBox::No) {
            EXPECT_EQ(tables(), before);
            for (unsigned int row : rows)
                EXPECT_TRUE(engine().HaveObject(row)) << row;
            EXPECT_EQ(object(ITEMS_TABLE)[ROWS].Size(), rows.size());
        } else {
            // On Yes, only the first table leaves the list; the others stay in their order.
            std::vector<unsigned int> left = before;
            left.erase(left.begin());
            EXPECT_EQ(tables(), left);
            EXPECT_FALSE(engine().HaveObject(ITEMS_TABLE));
            for (unsigned int row : rows)
                EXPECT_FALSE(engine().HaveObject(row)) << "the row " << row << " went with its table";
        }
    }
}

// "Delete row" asks first, naming the row and what loses a reference to it: No keeps
// the row, Yes deletes it and the quest's reward loses the Lantern.
TEST_F(DatabasePages, DeleteRowAsksFirstNamingTheRowAndWhatLosesAReference)
{
    const ENUM_OBJECT_PROPERTY ROWS = static_cast<ENUM_OBJECT_PROPERTY>(100022);
    const ENUM_OBJECT_PROPERTY REWARD_ITEMS = static_cast<ENUM_OBJECT_PROPERTY>(100081);
    auto window = openWindow(DATABASE_EDITOR);
    // The question for the lantern names the quest whose reward refers to it.
    const QString lanternQuestion = "Delete row: Delete the row \"Lantern\" of the table \"Items\"?\n\n"
                                    "These lose their reference to what goes:\nLight the Lamp \u2013 " +
                                    pageWords(*window, "RewardItems") + "\n\nThis cannot be undone.";
    const struct {
        unsigned int row;
        QMessageBox::StandardButton answer;
        QString question;
    } cases[] = {
        {LANTERN, QMessageBox::No, lanternQuestion},
        {ROPE, QMessageBox::Yes,
         "Delete row: Delete the row \"Rope\" of the table \"Items\"?\n\nThis cannot be undone."},
        {LANTERN, QMessageBox::Yes, lanternQuestion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.answer == QMessageBox::Yes ? " Yes" : " No"));
        click(*window, QString("#rows li[data-id='%1']").arg(c.row));
        m_Dialogs.m_Questions.clear();
        m_Dialogs.answerQuestion(c.answer);
        click(*window, "#row-buttons .button:nth-child(2)");
        // Questions are joined with a separator, so a second question, or none at all, makes the
        // compare fail.
        ASSERT_EQ(m_Dialogs.m_Questions.join("\n--\n").toStdString(), c.question.toStdString());
        bool listed = false;
        // Looks for the row in the table's list by id.
        for (auto it = object(ITEMS_TABLE)[ROWS].Begin(); it != object(ITEMS_TABLE)[ROWS].End(); ++it)
            listed = listed || it->AsUint32() == c.row;
        EXPECT_EQ(listed, c.answer == QMessageBox::No);
        EXPECT_EQ(engine().HaveObject(c.row), c.answer == QMessageBox::No);
    }
    // Deleting the lantern emptied the quest's reward list.
    EXPECT_EQ(object(LIGHT_THE_LAMP)[REWARD_ITEMS].Size(), 0u);
}

// An owned element goes by its "✕" or by "Pop", or a battle plan by "Delete plan", only
// when the designer says Yes to a question naming it and what loses a reference to it
// (here the quest's giver, made the trigger's script for the case).
TEST_F(DatabasePages, AnOwnedElementGoesOnlyWhenTheDesignerSaysSo)
{
    const ENUM_OBJECT_PROPERTY GIVER = static_cast<ENUM_OBJECT_PROPERTY>(100080);
    const ENUM_OBJECT_PROPERTY ON_ENTER = static_cast<ENUM_OBJECT_PROPERTY>(100092);
    const ENUM_OBJECT_PROPERTY RECORDS = static_cast<ENUM_OBJECT_PROPERTY>(100013);
    constexpr unsigned int LAMP_ROOM = 200060, SHOW_THE_LAMP = 200062, WAVE_PLAN = 200070, FIRST_WAVE = 200071;
    // Makes the quest's giver refer to the trigger's script, so deleting the script has a
    // reference to report.
    object(LIGHT_THE_LAMP).SetProperty(GIVER, SHOW_THE_LAMP);
    auto trigger = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    auto battle = openWindow(BATTLE_EDITOR, 0, 0, PIER_AMBUSH);
    // The element's own danger button directly inside its owned part.
    const QString erase = "tr[data-property='100092'] li.element .owned > .button.danger";
    // The child combinators keep the match to the list's own controls rather than those of any
    // array nested inside its elements.
    const QString pop = "tr[data-property='100092'] > td > .array > .array-controls > .button:nth-child(2)";
    const QString showTheLamp =
        "Delete: Delete \"Show the lamp\" from " + pageWords(*trigger, "OnEnter") +
        " of \"Lamp room\"?\n\nThese lose their reference to what goes:\nLight the Lamp \u2013 " +
        pageWords(*trigger, "Giver") + "\n\nThis cannot be undone.";
    const QString wave = "Delete: Delete \"First wave\" from " + pageWords(*battle, "Waves") +
                         " of \"Wave plan\"?\n\nThis cannot be undone.";
    const struct {
        const char* name;
        DataBaseEditor* window;
        QString button;
        QMessageBox::StandardButton answer;
        QString question;
        unsigned int owner;
        ENUM_OBJECT_PROPERTY list;
        unsigned int element;
    } cases[] = {
        {"erase, No", trigger.get(), erase, QMessageBox::No, showTheLamp, LAMP_ROOM, ON_ENTER, SHOW_THE_LAMP},
        {"pop, No", trigger.get(), pop, QMessageBox::No, showTheLamp, LAMP_ROOM, ON_ENTER, SHOW_THE_LAMP},
        {"erase, Yes", trigger.get(), erase, QMessageBox::Yes, showTheLamp, LAMP_ROOM, ON_ENTER, SHOW_THE_LAMP},
        {"pop of a wave, Yes", battle.get(),
         "tr[data-property='100013'] > td > .array > .array-controls > .button:nth-child(2)", QMessageBox::Yes, wave,
         WAVE_PLAN, RECORDS, FIRST_WAVE},
        {"delete plan, No", battle.get(), "#plan-buttons .button:nth-child(2)", QMessageBox::No,
         "Delete: Delete \"Wave plan\" from " + pageWords(*battle, "BattleSettings") +
             " of \"Harbour Database\"?\n\nThis cannot be undone.",
         DATABASE_ROOT, static_cast<ENUM_OBJECT_PROPERTY>(100030), WAVE_PLAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Dialogs.m_Questions.clear();
        m_Dialogs.answerQuestion(c.answer);
        // Clicks the chosen window's button; the answer was queued just before.
        click(*c.window, c.button);
        ASSERT_EQ(m_Dialogs.m_Questions.join("\n--\n").toStdString(), c.question.toStdString());
        const bool kept = c.answer == QMessageBox::No;
        EXPECT_EQ(object(c.owner)[c.list].Size(), kept ? 1u : 0u);
        EXPECT_EQ(engine().HaveObject(c.element), kept);
    }
    // Deleting the script cleared the giver to the null object.
    EXPECT_EQ(object(LIGHT_THE_LAMP)[GIVER].AsUint32(), engine().NullObjectId()) << "the giver went with the script";
}

TEST_F(DatabasePages, TheTriggerPageShowsTheTriggersOfItsSceneAndPreviewsAPicture)
{
    auto window = openWindow(TRIGGER_EDITOR, LIGHTHOUSE_SCENE, LAMP_ROOM_TRIGGER);
    const QString text = pageText(*window);
    EXPECT_TRUE(text.contains("Lighthouse"));
    EXPECT_TRUE(text.contains("Lamp Room Trigger"));
    EXPECT_TRUE(text.contains("Show the lamp")) << "the script run on entering, opened";
    // The shape property is shown as its name text, not as its number.
    EXPECT_EQ(
        evaluate(*window, "document.querySelector(\"tr[data-property='4602'] .read-only\").textContent").toString(),
        QString::fromUtf8("球体"))
        << "the shape by its name";
    // The first chooser button under a nested element is the argument's; it switches the side
    // panel to its picture page.
    click(*window, ".nested .chooser-field .button");
    EXPECT_EQ(sidePanelPage(*window), 1) << "the argument's picture shows in the side panel";
    // The picture label holds an image after the switch.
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
    // Three scenes are listed.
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
    // The select shows the stored value "Idle".
    EXPECT_EQ(evaluate(*window, "document.querySelector(\"tr[data-property='100142'] select\").value").toString(),
              "Idle");
    EXPECT_EQ(
        evaluate(*window, "document.querySelector(\"tr[data-property='5205'] .read-only\").textContent").toString(),
        "Keeper (4300)")
        << "the character resource by its name";
    // The side panel starts on the preview before any part is chosen.
    EXPECT_EQ(sidePanelPage(*window), 0) << "the character shows in the preview";
    screenshot(*window, "databaseeditor_npc");
    // Choosing the part's photo switches the side panel to its picture page.
    click(*window, "tr[data-property='100143'] .chooser-field .button");
    EXPECT_EQ(sidePanelPage(*window), 1) << "the part's photo shows in the side panel";
    screenshot(*window, "databaseeditor_npc_part");
}

} // namespace
} // namespace ns_zarn
