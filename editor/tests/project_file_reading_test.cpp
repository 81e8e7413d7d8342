// The look at a project file before its settings read it: only a regular file is
// read, tested on what was opened, so that a pipe or a device put under the name
// after an earlier look is neither waited on nor read, nor moved aside.
#include "EditorTestEnvironment.h"
#include "TestFolder.h"
#include "WatchedPipe.h"
#include "projectmanager/projectmanagerprivate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace ns_zarn {
namespace {

TEST(ProjectFileReading, OnlyARegularFileIsReadAndAnUnreadableOneIsSetAside)
{
    const test::TestFolder folder;
    const QString file = QString::fromStdString(folder / "Harbour.qelproj");
    std::unique_ptr<test::WatchedPipe> pipe;
    struct Case {
        const char* name;
        std::function<bool()> plant;
        bool isFile;   // the look answers true
        bool setAside; // the file was moved to "<file>.unreadable"
    };
    const Case cases[] = {
        {"missing", [] { return true; }, true, false},
        {"readable",
         [&] {
             return test::WriteWholeFile(file.toStdString(), "<config><Project><ProjectName>H</ProjectName>"
                                                             "</Project></config>");
         },
         true, false},
        {"unreadable", [&] { return test::WriteWholeFile(file.toStdString(), "<config><Project>"); }, true, true},
        {"pipe",
         [&] {
             pipe = std::make_unique<test::WatchedPipe>(file.toStdString());
             return pipe->made();
         },
         false, false},
        {"device", [&] { return QFile::link("/dev/zero", file); }, false, false},
        {"folder", [&] { return QDir().mkdir(file); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.plant());
        const QFileInfo before(file);

        QString keptAside = "not looked at";
        EXPECT_EQ(ProjectManagerPrivate::setAsideUnreadableFile(file, keptAside), c.isFile);

        EXPECT_EQ(keptAside, c.setAside ? file + ".unreadable" : QString());
        EXPECT_EQ(QFileInfo::exists(file + ".unreadable"), c.setAside);
        EXPECT_EQ(QFileInfo::exists(file) || QFileInfo(file).isSymLink(), before.exists() && !c.setAside);
        pipe.reset();
        QFile::remove(file + ".unreadable");
        ASSERT_TRUE((!QFileInfo::exists(file) && !QFileInfo(file).isSymLink()) || QFile::remove(file) ||
                    QDir().rmdir(file));
    }
}

} // namespace
} // namespace ns_zarn
