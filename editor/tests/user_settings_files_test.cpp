// The user settings, read from regular files only: a pipe or a folder under the name
// of one of their files is left as it is, and the session keeps its settings apart.
#include "EditorTestEnvironment.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "WatchedPipe.h"
#include "app/usersettingsfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>
#include <memory>

namespace ns_zarn {
namespace {

const char* const LANGUAGE_KEY = "VeltaneSandBox/Lang/SelectLang";

class UserSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ClearUserSettings();
        // Other tests of the program leave the files behind; the cases plant their own.
        for (const QString& file : UserSettingsFiles::files()) {
            QFile::remove(file);
            QDir().mkpath(QFileInfo(file).absolutePath());
        }
    }
    void TearDown() override
    {
        for (const QString& file : UserSettingsFiles::files())
            if (!QFile::remove(file))
                QDir().rmdir(file);
    }

    test::ScriptedDialogs m_Dialogs;
};

TEST_F(UserSettings, TheFilesAreThoseTheSettingsRead)
{
    QSettings().setValue(LANGUAGE_KEY, "en");
    QSettings().sync();
    EXPECT_EQ(UserSettingsFiles::files().first(), QSettings().fileName());
    EXPECT_TRUE(QFileInfo(UserSettingsFiles::files().first()).isFile());

    const UserSettingsFiles files;
    EXPECT_FALSE(files.keptApart());
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_EQ(QSettings().value(LANGUAGE_KEY).toString(), "en");
}

// A pipe under the name kept the editor from starting: Qt's settings waited on it
// for good. What is no regular file is refused with a message naming it and left as
// it is, never read; the session's settings work, apart, and the files are the
// settings' again once the session ends.
TEST_F(UserSettings, AFileThatIsNoFileIsLeftAsItIsAndTheSessionKeepsItsSettingsApart)
{
    struct Case {
        const char* name;
        int file; // in UserSettingsFiles::files()
        std::function<bool(const QString&)> plant;
        std::function<bool(const QFileInfo&)> leftAsItWas;
    };
    std::unique_ptr<test::WatchedPipe> pipe;
    const auto plantPipe = [&pipe](const QString& path) {
        pipe = std::make_unique<test::WatchedPipe>(path.toStdString());
        return pipe->made();
    };
    const auto isPipe = [](const QFileInfo& left) { return left.exists() && !left.isFile() && !left.isDir(); };
    const Case cases[] = {
        {"the application's file, a pipe", 0, plantPipe, isPipe},
        {"the organisation's file, a pipe", 1, plantPipe, isPipe},
        {"the application's file, a folder", 0, [](const QString& path) { return QDir().mkdir(path); },
         [](const QFileInfo& left) { return left.isDir(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = UserSettingsFiles::files().at(c.file);
        ASSERT_TRUE(c.plant(file));
        m_Dialogs.m_Messages.clear();
        {
            const UserSettingsFiles files;

            EXPECT_TRUE(files.keptApart());
            ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
            EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith("Warning: The user settings file " + file +
                                                                " is no regular file"))
                << m_Dialogs.m_Messages.first().toStdString();
            EXPECT_EQ(QSettings().value(LANGUAGE_KEY, "zh_CN").toString(), "zh_CN");
            QSettings().setValue(LANGUAGE_KEY, "en");
            EXPECT_EQ(QSettings().value(LANGUAGE_KEY).toString(), "en");
            EXPECT_FALSE(UserSettingsFiles::files().contains(QSettings().fileName()));
        }
        if (pipe != nullptr)
            EXPECT_FALSE(pipe->wasOpened());
        pipe.reset();
        EXPECT_TRUE(c.leftAsItWas(QFileInfo(file)));
        ASSERT_TRUE(QFile::remove(file) || QDir().rmdir(file));
        EXPECT_EQ(QSettings().fileName(), UserSettingsFiles::files().first());
    }
}

} // namespace
} // namespace ns_zarn
