// Files the editor names relative to its program folder, opened from any working folder.
#include "TestFolder.h"
#include "utilsmodule/programfolder.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// Each test points ProgramFolder at the path of its own test::TestFolder; TearDown sets an empty
// path so no later test inherits it.
class ProgramFolderFiles : public ::testing::Test {
protected:
    void SetUp() override { ProgramFolder::setPath(folder()); }
    void TearDown() override { ProgramFolder::setPath(QString()); }
    QString folder() const { return QString::fromStdString(m_Program.Path()); }

    test::TestFolder m_Program;
};

TEST_F(ProgramFolderFiles, RelativeNamesAreTakenBelowTheProgramFolderAndOthersStayAsTheyAre)
{
    const struct {
        QString stored;
        QString opened;
    } cases[] = {
        {"photo/12.photo", folder() + "/photo/12.photo"},
        {"Model/wall_small1.png", folder() + "/Model/wall_small1.png"},
        {"/elsewhere/picture.png", "/elsewhere/picture.png"},
        {":/images/delete_pressed.png", ":/images/delete_pressed.png"},
        {"", ""},
    };
    // Relative names get the folder and a slash put in front; absolute paths, Qt resource paths
    // starting ":/" and the empty string come back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(ProgramFolder::filePath(c.stored), c.opened) << c.stored.toStdString();
}

} // namespace
} // namespace ns_zarn
