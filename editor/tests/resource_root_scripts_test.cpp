// The resource manager scripts that ship: the Harbour sample's, which stands in for
// the editor's when the sample's resource root is put beside the program, names every
// resource of the editor's own (the general game's scripts, the player's character,
// the settings script) as the editor's does, so that a game played on the sample
// finds them all.
#include "EditorTestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace ns_zarn {
namespace {

QJsonObject Resources(const QString& script)
{
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << script.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object().value("Resource").toObject();
}

TEST(ResourceRootScripts, TheHarbourSampleNamesEveryResourceOfTheEditorsRootAsTheEditorDoes)
{
    const QJsonObject editor = Resources(test::SourceResourceScript());
    const QJsonObject harbour = Resources(QStringLiteral(HARBOUR_SAMPLE_FOLDER "/resources/ResourceScript.script"));
    ASSERT_FALSE(editor.isEmpty());
    for (auto it = editor.begin(); it != editor.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(harbour.contains(it.key()));
        const QJsonObject ours = it.value().toObject(), theirs = harbour.value(it.key()).toObject();
        EXPECT_EQ(theirs.value("path"), ours.value("path"));
        EXPECT_EQ(theirs.value("type"), ours.value("type"));
    }
}

} // namespace
} // namespace ns_zarn
