// The scripts a database editor window writes into its page before the page's own
// scripts: the page of each kind, the kind and id variables, the type constants and
// the language.
#include "databaseeditor/databaseeditorpagescripts.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

TEST(PageStartScripts, EachKindHasItsPageAndItsIdVariables)
{
    // The three ids are passed to kindScripts as the scene, object and battle ids: kind 1 writes
    // 200003 as _sceneId and 100019 as _objectId, and kind 2 writes 100022 as _battleId.
    const DataBaseEditorPageIds ids{200003, 100019, 100022};
    const struct {
        int kind;
        const char* page;
        QStringList scripts;
    } cases[] = {
        {0, "/ui/editor/databaseeditor.html", {"_nType=0"}},
        {1, "/ui/editor/triggereditor.html", {"_nType=1", "_sceneId =200003", "_objectId =100019"}},
        {2, "/ui/editor/battleeditor.html", {"_nType=2", "_battleId =100022"}},
        {3, "/ui/editor/sceneeditor.html", {"_nType=3", "_sceneId =200003"}},
        {4, "/ui/editor/npceditor.html", {"_nType=4", "_sceneId =200003", "_objectId =100019"}},
        {5, "", {}},
        {-1, "", {}},
    };
    // Kinds outside 0 to 4, such as 5 and -1, expect an empty page path and no scripts at all.
    for (const auto& c : cases) {
        EXPECT_EQ(databasepage::pagePath(c.kind), QString::fromLatin1(c.page)) << "kind " << c.kind;
        EXPECT_EQ(databasepage::kindScripts(c.kind, ids), c.scripts) << "kind " << c.kind;
    }
}

TEST(PageStartScripts, TypeConstantsComeInTheirTableOrderWithoutSemicolons)
{
    const QStringList constants = databasepage::typeConstantScripts();
    // The value of each constant comes from its table and not from its position: the last entry,
    // at index 18, is worth 4, and 9 and 10 only match their indexes by chance of order.
    ASSERT_EQ(constants.size(), 19);
    EXPECT_EQ(constants.first(), "_mesh =0");
    EXPECT_EQ(constants[9], "_trigger =9");
    EXPECT_EQ(constants[10], "_start_point =10");
    EXPECT_EQ(constants[17], "_lens_flare =17");
    EXPECT_EQ(constants.last(), "_audio_resGroup =4");
}

TEST(PageStartScripts, TheLanguageIsAStringLiteralThatCannotEndEarly)
{
    const struct {
        QString language;
        QString script;
    } cases[] = {
        {"en", "__locale =\"en\";"},
        {"zh_CN", "__locale =\"zh_CN\";"},
        {"x\";alert(1);//", "__locale =\"x\\\";alert(1);//\";"},
        {"a\\b", "__locale =\"a\\\\b\";"},
        {"line\nbreak", "__locale =\"line\\u000abreak\";"},
        {QString("sep") + QChar(0x2028), "__locale =\"sep\\u2028\";"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(databasepage::localeScript(c.language), c.script) << c.language.toStdString();
}

TEST(PageStartScripts, RootIdsAreAssignments)
{
    // Unlike the kind scripts, the root id script ends with a semicolon and has spaces on both
    // sides of the equals sign.
    EXPECT_EQ(databasepage::rootIdScript("DatabaseRootId", 200040), "DatabaseRootId = 200040;");
}

} // namespace
} // namespace ns_zarn
