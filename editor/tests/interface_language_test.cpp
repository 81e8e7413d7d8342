// The interface language chosen in the user settings.
#include "EditorTestEnvironment.h"
#include "ResourceNodeKinds.h"
#include "TestFolder.h"
#include "app/interfacelanguage.h"
#include "utilsmodule/programfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTranslator>

namespace ns_zarn {
namespace {

TEST(InterfaceLanguage, OnlyTheTwoKnownSettingsHaveAFile)
{
    EXPECT_EQ(translationFileOf("zh_CN"), "Lang/VeltaneSandBox_zh_CN.qm");
    EXPECT_EQ(translationFileOf("en"), "Lang/VeltaneSandBox_en.qm");
    for (const char* other : {"EN", "zh_cn", "de", ""})
        EXPECT_TRUE(translationFileOf(other).isEmpty()) << other;
}

// Runs with the built translations below "Lang" of the program folder, or without
// them, from a working folder of its own that holds none.
class SelectedTranslation : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ClearUserSettings();
        ProgramFolder::setPath(QString::fromStdString(m_Program.Path()));
        m_Previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(m_Working.Path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(m_Previous);
        ProgramFolder::setPath(QString());
        test::ClearUserSettings();
    }
    void ProvideTranslations()
    {
        const QDir program(QString::fromStdString(m_Program.Path()));
        program.mkdir("Lang");
        for (const char* name : {"VeltaneSandBox_zh_CN.qm", "VeltaneSandBox_en.qm"})
            QFile::copy(QStringLiteral(LUMORA_TRANSLATION_FOLDER) + "/" + name,
                        program.filePath(QString("Lang/") + name));
    }

    test::TestFolder m_Program;
    test::TestFolder m_Working;
    QString m_Previous;
};

TEST_F(SelectedTranslation, WithoutASettingTheChineseTranslationIsLoaded)
{
    ProvideTranslations();
    QTranslator translator;
    loadSelectedTranslation(translator);
    ASSERT_FALSE(translator.isEmpty());
    EXPECT_EQ(translator.translate("VeltaneSandBoxWidget", "New Project"), QString::fromUtf8("新建工程"));
}

TEST_F(SelectedTranslation, AnUnknownSettingLoadsNothingAndStaysStored)
{
    ProvideTranslations();
    QSettings().setValue("VeltaneSandBox/Lang/SelectLang", "EN");
    QTranslator translator;
    loadSelectedTranslation(translator);
    EXPECT_TRUE(translator.isEmpty());
    EXPECT_EQ(QSettings().value("VeltaneSandBox/Lang/SelectLang").toString(), "EN");
}

TEST_F(SelectedTranslation, AProgramFolderWithoutTranslationsLeavesTheSourceTexts)
{
    QTranslator translator;
    loadSelectedTranslation(translator);
    EXPECT_TRUE(translator.isEmpty());
}

// The group names live in the kind table below the editor, where lupdate does not look:
// their translations are kept by hand and must not go missing.
TEST_F(SelectedTranslation, EveryResourceGroupNameHasItsChineseText)
{
    ProvideTranslations();
    QTranslator translator;
    loadSelectedTranslation(translator);
    ASSERT_FALSE(translator.isEmpty());
    for (const ResourceKindRow& row : RESOURCE_KINDS) {
        if (!IsResourceGroupKind(row.kind))
            continue;
        const QString chinese = translator.translate("ns_zarn::ResourceEditView", row.groupName);
        EXPECT_FALSE(chinese.isEmpty()) << row.groupName;
        EXPECT_NE(chinese, QString::fromLatin1(row.groupName)) << row.groupName;
    }
}

} // namespace
} // namespace ns_zarn
