// An editor started on a resource script cut in half: the designer is told, once the
// main window is up, where the damaged script went and what the resources came
// from, and the log says it as a warning.
#include "MainWindowFixture.h"
#include "MessageCapture.h"
#include "ResourceManager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace ns_zarn {
namespace {

using test::MainWindowFixture;
using test::MessageCapture;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The program folder's script is cut in half before the engine starts; with a
// backup, the staged script whole is its backup, as after a save.
class DamagedResourceScript : public MainWindowFixture {
protected:
    void startCut(bool withBackup)
    {
        const QByteArray whole = ReadAll(script());
        ASSERT_FALSE(whole.isEmpty());
        if (withBackup)
            WriteAll(m_Stage.path() + "/ResourceScript.backup", whole);
        m_Cut = whole.left(whole.size() / 2);
        WriteAll(script(), m_Cut);
        MainWindowFixture::SetUp();
    }
    // The script replaced by a pipe, which nothing may read or move away.
    void startOnAPipe()
    {
        ASSERT_TRUE(QFile::remove(script()));
        ASSERT_EQ(::mkfifo(script().toLocal8Bit().constData(), 0600), 0);
        MainWindowFixture::SetUp();
    }
    void SetUp() override {}
    QString script() const { return m_Stage.path() + "/ResourceScript.script"; }
    QString aside() const { return script() + ".corrupt"; }
    // Shows the window and answers the message it then shows; empty when none came.
    QString messageOnceShown()
    {
        m_Window->show();
        QTest::qWaitFor([this] { return !m_Dialogs.m_Messages.isEmpty(); }, 10000);
        return m_Dialogs.m_Messages.value(0);
    }
    // The editor's own warning, word for word what the designer was shown ("<title>:
    // <text>"): the resource manager's error line names the set-aside file as well.
    bool loggedAsWarning(const QString& shown) const
    {
        const QString text = shown.section(QStringLiteral(": "), 1);
        return !text.isEmpty() && m_Log.warnings().contains(text);
    }

    MessageCapture m_Log;
    QByteArray m_Cut;
};

TEST_F(DamagedResourceScript, WithoutABackupTheDesignerIsToldTheResourcesAreMissing)
{
    startCut(false);
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << "nothing is said before the window is up";
    const QString message = messageOnceShown();
    EXPECT_TRUE(message.contains(aside())) << message.toStdString();
    EXPECT_TRUE(message.contains("without the imported resources")) << message.toStdString();
    EXPECT_EQ(ReadAll(aside()), m_Cut);
    EXPECT_TRUE(loggedAsWarning(message)) << m_Log.warnings().join('\n').toStdString();

    // Shown again, the window says nothing more.
    m_Window->hide();
    m_Window->show();
    processEvents();
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1);
}

TEST_F(DamagedResourceScript, WithAWholeBackupTheResourcesComeBackAndTheDesignerIsToldFromWhere)
{
    startCut(true);
    const QString message = messageOnceShown();
    EXPECT_TRUE(message.contains(aside())) << message.toStdString();
    EXPECT_TRUE(message.contains(m_Stage.path() + "/ResourceScript.backup")) << message.toStdString();
    EXPECT_EQ(ReadAll(aside()), m_Cut);
    EXPECT_EQ(ReadAll(script()), ReadAll(m_Stage.path() + "/ResourceScript.backup"));
    // What the script names is there again, the player's character too.
    EXPECT_FALSE(ResourceManager::GetSingleton().GetResourceByName("Hero").empty());
    EXPECT_TRUE(loggedAsWarning(message)) << m_Log.warnings().join('\n').toStdString();
}

TEST_F(DamagedResourceScript, ARefusedScriptIsNamedWithTheReasonAndLeftWhereItIs)
{
    startOnAPipe();
    const QString message = messageOnceShown();
    EXPECT_TRUE(message.contains("It is refused (it is not a regular file")) << message.toStdString();
    EXPECT_FALSE(message.contains("set aside")) << message.toStdString();
    EXPECT_TRUE(QFileInfo(script()).exists() && !QFileInfo(script()).isFile()) << "the pipe stays where it was";
    EXPECT_FALSE(QFileInfo::exists(aside()));
    EXPECT_TRUE(loggedAsWarning(message)) << m_Log.warnings().join('\n').toStdString();
}

} // namespace
} // namespace ns_zarn
