// The lock that keeps a project open in one editor at a time: a second lock is refused
// in the same process and in another one, a holder that dies leaves nothing that
// blocks, and nothing put into the project folder or taken out of it undoes the lock.
#include "TestFolder.h"
#include "projectmanager/projectlock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <csignal>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ns_zarn {
namespace {

using Result = ProjectLock::Result;

class ProjectLocks : public ::testing::Test {
protected:
    QString projectFolder() const { return QString::fromStdString(m_Folder.Path()); }

    test::TestFolder m_Folder;
};

// Another editor: a child process that takes the lock and holds it until it is killed.
class LockHoldingProcess {
public:
    explicit LockHoldingProcess(const QString& projectFolder) : m_Lock(projectFolder)
    {
        int taken[2];
        if (::pipe(taken) != 0)
            return;
        m_Child = ::fork();
        if (m_Child == 0) {
            ::close(taken[0]);
            const char result = static_cast<char>(m_Lock.acquire());
            if (::write(taken[1], &result, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(taken[1]);
        char result = 0;
        if (m_Child > 0 && ::read(taken[0], &result, 1) == 1)
            m_Result = static_cast<Result>(result);
        ::close(taken[0]);
    }
    ~LockHoldingProcess() { crash(); }
    LockHoldingProcess(const LockHoldingProcess&) = delete;
    LockHoldingProcess& operator=(const LockHoldingProcess&) = delete;

    Result result() const { return m_Result; }
    // Ends the child as a crash would: no destructor, no release.
    void crash()
    {
        if (m_Child <= 0)
            return;
        ::kill(m_Child, SIGKILL);
        ::waitpid(m_Child, nullptr, 0);
        m_Child = -1;
    }

private:
    // Made before the fork: the child only takes it.
    ProjectLock m_Lock;
    pid_t m_Child = -1;
    Result m_Result = Result::UNAVAILABLE;
};

TEST_F(ProjectLocks, ASecondLockInTheSameEditorIsRefusedUntilTheFirstIsReleased)
{
    ProjectLock first(projectFolder());
    ASSERT_EQ(first.acquire(), Result::ACQUIRED);
    EXPECT_TRUE(first.isHeld());

    // The same folder under another spelling is the same lock.
    for (const QString& folder : {projectFolder(), projectFolder() + "/./"}) {
        SCOPED_TRACE(folder.toStdString());
        ProjectLock second(folder);
        EXPECT_EQ(second.acquire(), Result::HELD_ELSEWHERE);
        EXPECT_FALSE(second.isHeld());
        EXPECT_TRUE(first.guards(folder));
    }
    // The lock leaves nothing in the project.
    EXPECT_TRUE(QDir(projectFolder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    first.release();
    ProjectLock second(projectFolder());
    EXPECT_EQ(second.acquire(), Result::ACQUIRED);
    EXPECT_FALSE(first.guards(projectFolder()));
}

TEST_F(ProjectLocks, AnotherProcessHoldsTheLockUntilItDies)
{
    LockHoldingProcess otherEditor(projectFolder());
    ASSERT_EQ(otherEditor.result(), Result::ACQUIRED);
    ProjectLock mine(projectFolder());
    EXPECT_EQ(mine.acquire(), Result::HELD_ELSEWHERE);

    // A crashed editor leaves nothing that blocks.
    otherEditor.crash();
    EXPECT_EQ(mine.acquire(), Result::ACQUIRED);

    // Held here, it is refused to the other process in turn.
    LockHoldingProcess nextEditor(projectFolder());
    EXPECT_EQ(nextEditor.result(), Result::HELD_ELSEWHERE);
}

// The earlier lock was a file in the project folder: something else under its name,
// a project folder the designer may not write into, or the file deleted while the
// project was open let a second editor in. None of them touches this lock.
TEST_F(ProjectLocks, NothingInTheProjectFolderUndoesTheLock)
{
    const QString formerLockFile = projectFolder() + "/.lumora-project.lock";
    struct Case {
        const char* name;
        std::function<bool()> before; // done before the first lock is taken
        std::function<bool()> after;  // done while it is held
    };
    const Case cases[] = {
        {"a folder under the former lock file's name", [&] { return QDir().mkdir(formerLockFile); }, nullptr},
        {"a pipe under the former lock file's name",
         [&] { return ::mkfifo(QFile::encodeName(formerLockFile).constData(), 0644) == 0; }, nullptr},
        {"a project folder that cannot be written",
         [&] { return QFile::setPermissions(projectFolder(), QFile::ReadOwner | QFile::ExeOwner); }, nullptr},
        {"every entry the project folder gained while held removed", nullptr,
         [&] {
             for (const QFileInfo& entry :
                  QDir(projectFolder()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                 if (!QFile::remove(entry.filePath()))
                     return false;
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before)
            ASSERT_TRUE(c.before());
        {
            LockHoldingProcess otherEditor(projectFolder());
            ASSERT_EQ(otherEditor.result(), Result::ACQUIRED);
            if (c.after)
                ASSERT_TRUE(c.after());
            ProjectLock mine(projectFolder());
            EXPECT_EQ(mine.acquire(), Result::HELD_ELSEWHERE);
        }
        QFile::setPermissions(projectFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(!QFileInfo::exists(formerLockFile) || QDir().rmdir(formerLockFile) ||
                    QFile::remove(formerLockFile));
    }
}

// Without the folder there is nothing to lock, at once.
TEST_F(ProjectLocks, AMissingProjectFolderGivesNoLock)
{
    const QString missing = projectFolder() + "/missing";
    ProjectLock lock(missing);
    EXPECT_EQ(lock.acquire(), Result::UNAVAILABLE);
    EXPECT_EQ(lock.error(), ENOENT);
    EXPECT_FALSE(lock.isHeld());
    EXPECT_FALSE(lock.guards(missing));
}

} // namespace
} // namespace ns_zarn
