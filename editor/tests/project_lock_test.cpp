// The lock that keeps a project open in one editor at a time: a second lock is refused
// in the same process and in another one, a holder that dies leaves nothing that
// blocks, and the lock file is never reached through a link.
#include "TestFolder.h"
#include "projectmanager/projectlock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ns_zarn {
namespace {

using Result = ProjectLock::Result;

class ProjectLocks : public ::testing::Test {
protected:
    QString projectFolder() const { return QString::fromStdString(m_Folder.Path()); }
    QString lockFile() const { return ProjectLock::fileOf(projectFolder()); }

    test::TestFolder m_Folder;
};

// Another editor: a child process that takes the lock and holds it until it is killed.
class LockHoldingProcess {
public:
    explicit LockHoldingProcess(const QString& lockFile) : m_Lock(lockFile)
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
    ProjectLock first(lockFile());
    ASSERT_EQ(first.acquire(), Result::ACQUIRED);
    EXPECT_TRUE(first.isHeld());
    EXPECT_TRUE(QFileInfo(lockFile()).isFile());

    // The same folder under another spelling is the same lock.
    const QString otherSpelling = ProjectLock::fileOf(projectFolder() + "/./");
    for (const QString& file : {lockFile(), otherSpelling}) {
        SCOPED_TRACE(file.toStdString());
        ProjectLock second(file);
        EXPECT_EQ(second.acquire(), Result::HELD_ELSEWHERE);
        EXPECT_FALSE(second.isHeld());
        EXPECT_TRUE(first.guards(file));
    }

    first.release();
    EXPECT_FALSE(QFileInfo::exists(lockFile())) << "a released lock leaves no file";
    ProjectLock second(lockFile());
    EXPECT_EQ(second.acquire(), Result::ACQUIRED);
    EXPECT_FALSE(first.guards(lockFile()));
}

TEST_F(ProjectLocks, AnotherProcessHoldsTheLockUntilItDies)
{
    LockHoldingProcess otherEditor(lockFile());
    ASSERT_EQ(otherEditor.result(), Result::ACQUIRED);
    ProjectLock mine(lockFile());
    EXPECT_EQ(mine.acquire(), Result::HELD_ELSEWHERE);

    // A crashed editor leaves its lock file behind, and nothing that blocks.
    otherEditor.crash();
    ASSERT_TRUE(QFileInfo::exists(lockFile()));
    EXPECT_EQ(mine.acquire(), Result::ACQUIRED);

    // Held here, it is refused to the other process in turn.
    LockHoldingProcess nextEditor(lockFile());
    EXPECT_EQ(nextEditor.result(), Result::HELD_ELSEWHERE);
}

// A project received as an archive may carry a link where the lock file goes: the
// lock never creates, opens or removes what the link points to.
TEST_F(ProjectLocks, ALinkInTheLockFilesPlaceIsNotFollowed)
{
    test::TestFolder outside;
    const QString notes = QString::fromStdString(outside / "notes.txt");
    ASSERT_TRUE(test::WriteWholeFile(notes.toStdString(), "the designer's notes"));
    const QString missing = QString::fromStdString(outside / "made-through-the-link");
    for (const QString& target : {notes, missing}) {
        SCOPED_TRACE(target.toStdString());
        ASSERT_TRUE(QFile::link(target, lockFile()));
        {
            ProjectLock lock(lockFile());
            ASSERT_EQ(lock.acquire(), Result::ACQUIRED);
            EXPECT_FALSE(QFileInfo(lockFile()).isSymLink());
            EXPECT_TRUE(QFileInfo(lockFile()).isFile());
        }
        EXPECT_EQ(test::ReadWholeFile(notes.toStdString()), "the designer's notes");
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

// Something else in the lock file's place gives no lock, at once.
TEST_F(ProjectLocks, WhatIsNoFileGivesNoLock)
{
    struct Case {
        const char* name;
        bool (*make)(const QString& path);
    };
    const Case cases[] = {
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(lockFile()));
        ProjectLock lock(lockFile());
        EXPECT_EQ(lock.acquire(), Result::UNAVAILABLE);
        EXPECT_NE(lock.error(), 0);
        EXPECT_FALSE(lock.isHeld());
        lock.release();
        EXPECT_TRUE(QFileInfo::exists(lockFile())) << "only its own file is removed";
        ASSERT_TRUE(QDir().rmdir(lockFile()) || QFile::remove(lockFile()));
    }
}

} // namespace
} // namespace ns_zarn
