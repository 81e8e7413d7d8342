// The QApplication and the private user-settings folder of the editor tests.
#include "EditorTestEnvironment.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>

#include <cstdlib>
#include <memory>

namespace ns_zarn::test {

namespace {

class EditorTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Before Qt reads any path: settings and data go to this process's folder.
        setenv("XDG_CONFIG_HOME", (m_Home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_Home / "data").c_str(), 1);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "editor_tests";
        static char* argv[] = {name, nullptr};
        m_Application = std::make_unique<QApplication>(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("ZARN"));
        QCoreApplication::setApplicationName(QStringLiteral("VELTANE3D"));
    }
    void TearDown() override { m_Application.reset(); }

private:
    TestFolder m_Home;
    std::unique_ptr<QApplication> m_Application;
};

[[maybe_unused]] ::testing::Environment* const g_Environment =
    ::testing::AddGlobalTestEnvironment(new EditorTestEnvironment());

} // namespace

void ClearUserSettings()
{
    QSettings().clear();
}

QString SourceResourceScript()
{
    return QStringLiteral(LUMORA_SOURCE_RESOURCE_SCRIPT);
}

QString SourceTemplateFolder()
{
    return QStringLiteral(LUMORA_SOURCE_TEMPLATE_FOLDER);
}

QString SampleProjectFolder()
{
    return QStringLiteral(LUMORA_SAMPLE_PROJECT_FOLDER);
}

} // namespace ns_zarn::test
