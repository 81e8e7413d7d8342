// The look at a project file before its settings read it: only a regular file is
// read, tested on what was opened, so that a pipe or a device put under the name
// after an earlier look is neither waited on nor read, nor moved aside; a file past
// the bound of a settings file is measured, not read, and moved aside.
#include "EditorTestEnvironment.h"
#include "TestFolder.h"
#include "WatchedPipe.h"
#include "projectmanager/projectmanagerprivate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <functional>
#include <memory>

namespace ns_zarn {
namespace {

TEST(ProjectFileReading, OnlyARegularFileIsReadAndAnUnreadableOneIsSetAside)
{
    const test::TestFolder folder;
    const QString file = QString::fromStdString(folder / "Harbour.qelproj");
    std::unique_ptr<test::WatchedPipe> pipe;
    // A sparse file past the bound: reading it would take its gigabytes.
    const auto plantLarge = [&] {
        if (!test::WriteWholeFile(file.toStdString(), "<config>"))
            return false;
        std::filesystem::resize_file(file.toStdString(), uint64_t{3} << 30);
        return true;
    };
    const QString pastTheBound = "it holds 3221225472 bytes, more than the 16 MiB a settings file may have";
    struct Case {
        const char* name;
        bool xmlDocument; // the project's file, else its INI backup
        std::function<bool()> plant;
        bool isFile;   // the look answers true
        bool setAside; // the file was moved to "<file>.unreadable"
        QString why;
    };
    const Case cases[] = {
        {"missing", true, [] { return true; }, true, false, QString()},
        {"readable", true,
         [&] {
             return test::WriteWholeFile(file.toStdString(), "<config><Project><ProjectName>H</ProjectName>"
                                                             "</Project></config>");
         },
         true, false, QString()},
        {"unreadable", true, [&] { return test::WriteWholeFile(file.toStdString(), "<config><Project>"); }, true, true,
         QString()},
        {"past the bound", true, plantLarge, true, true, pastTheBound},
        {"a backup of any text", false, [&] { return test::WriteWholeFile(file.toStdString(), "<config><P"); }, true,
         false, QString()},
        {"a backup past the bound", false, plantLarge, true, true, pastTheBound},
        {"pipe", true,
         [&] {
             pipe = std::make_unique<test::WatchedPipe>(file.toStdString());
             return pipe->made();
         },
         false, false, QString()},
        {"device", true, [&] { return QFile::link("/dev/zero", file); }, false, false, QString()},
        {"folder", false, [&] { return QDir().mkdir(file); }, false, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.plant());
        const QFileInfo before(file);

        QString keptAside = "not looked at";
        QString why = "not looked at";
        EXPECT_EQ(ProjectManagerPrivate::setAsideUnreadableFile(file, c.xmlDocument, keptAside, why), c.isFile);

        EXPECT_EQ(why, c.why);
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
