// The QApplication and the private user-settings folder of the editor tests.
#include "EditorTestEnvironment.h"

#include "QtApplication.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include <cstdlib>

namespace ns_zarn::test {

namespace {

class EditorTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Before Qt reads any path: settings and data go to this process's folder.
        setenv("XDG_CONFIG_HOME", (m_Home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_Home / "data").c_str(), 1);
        EnsureQtApplication();
        QCoreApplication::setOrganizationName(QStringLiteral("ZARN"));
        QCoreApplication::setApplicationName(QStringLiteral("VELTANE3D"));
    }
    // The editor's main ends its application before returning; so do the tests, so
    // that Qt's own threads are stopped before the static objects go.
    void TearDown() override { EndQtApplication(); }

private:
    TestFolder m_Home;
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

QString SourceModelPictures()
{
    return QStringLiteral(LUMORA_SOURCE_MODEL_PICTURES);
}

QString SampleProjectFolder()
{
    return QStringLiteral(LUMORA_SAMPLE_PROJECT_FOLDER);
}

} // namespace ns_zarn::test
