// The project settings file format: values and keys round trip, the document has the
// shape older files have, damaged documents read as empty, and deep ones are written
// in proportion to their size.
#include "EditorTestEnvironment.h"
#include "MessageCapture.h"
#include "TestFolder.h"
#include "projectmanager/projectsettings.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace ns_zarn {
namespace {

using test::TestFolder;

class ProjectSettingsFormat : public ::testing::Test {
protected:
    // Joining the folder with a fixed file name means the writer, the copy and the document
    // helpers all address the same file within one test.
    QString file() const { return QString::fromStdString(m_Folder / "project.qelproj"); }

    // Writes the values through a settings object and reads the file back under
    // another name (QSettings keeps the files it wrote in a cache of its own).
    std::unique_ptr<ProjectSettings> roundTrip(const QList<QPair<QString, QVariant>>& values)
    {
        {
            // The writer lives in its own scope so that its destructor, which syncs QSettings to
            // disk, runs before the file is copied.
            ProjectSettings writer(file(), nullptr);
            for (const auto& entry : values)
                writer.setValue(entry.first, entry.second);
        }
        const QString copy = QString::fromStdString(m_Folder / "copy.qelproj");
        // QFile::copy refuses to overwrite an existing target, so a copy left by an earlier call
        // in the same test is removed first.
        QFile::remove(copy);
        QFile::copy(file(), copy);
        // The reader opens the copy, so its values come from parsing the bytes on disk and not
        // from the writer's cached map.
        return std::make_unique<ProjectSettings>(copy, nullptr);
    }

    QString document() const { return QString::fromStdString(test::ReadWholeFile(file().toStdString())); }

    // Replaces the whole file with hand-written text, so reading tests can feed forms the writer
    // would never produce.
    void writeDocument(const QString& text) const { test::WriteWholeFile(file().toStdString(), text.toStdString()); }

    TestFolder m_Folder;
};

TEST_F(ProjectSettingsFormat, ValuesAndKeysRoundTrip)
{
    // The cases include text that is awkward in XML, such as markup, a CDATA terminator, carriage
    // returns, text that is only whitespace, and control characters. They also include typed
    // values, keys with spaces, ideographs and punctuation, keys that look like the encoded
    // prefixes, and keys that are both a value and a parent.
    const QList<QPair<QString, QVariant>> cases = {
        {"Values/Int", 42},
        {"Values/Negative", -7},
        {"Values/UnsignedAllBits", 0xFFFFFFFFu},
        {"Values/Int64", QVariant(qlonglong(-5000000000LL))},
        {"Values/Bool", true},
        {"Values/Double", 0.1},
        {"Values/TextMarkup", QString("a < b && c > d")},
        {"Values/TextAmpersand", QString("fish & chips")},
        {"Values/TextEntity", QString("&amp; stays")},
        {"Values/TextCdataEnd", QString("x]]>y")},
        {"Values/TextCarriageReturn", QString("line\r\nnext\rlast")},
        {"Values/TextSpaces", QString("   ")},
        {"Values/TextLayoutOnly", QString("\r\n\t")},
        {"Values/TextControl", QString("bell\x07") + QChar(0)},
        {"Values/TextEmpty", QString("")},
        {"Values/Chinese", QString::fromUtf8("场景")},
        {"Values/Rect", QRect(10, 20, 30, 40)},
        {"Values/Size", QSize(640, 480)},
        {"Values/Point", QPoint(-3, 9)},
        {"Values/StringList", QStringList{"one", "two", ""}},
        {"Values/Bytes", QByteArray("\0\x01\xff", 3)},
        {"Values/EmptyBytes", QByteArray("")},
        {"Values/Float", QVariant(1.5f)},
        {"Project/UiSetting/Indoor/Material/1/skyboxName", QString("first")},
        {"Project/UiSetting/Indoor/Material/size", 1},
        {"Sky Box/with space", QString("spaced")},
        {QString::fromUtf8("天空/云"), QString("ideographs")},
        {"-lead/:colon", QString("punctuation")},
        {"__Hex41/__Hexagon", QString("looks encoded")},
        {"a__NumPrefixb/c", QString("holds the number prefix")},
        {"Parent", QString("parent value")},
        {"EmptyParent", QString("")},
        {"EmptyParent/Child", 1},
        {"Parent/Child", 5},
    };
    const auto read = roundTrip(cases);
    EXPECT_EQ(read->status(), QSettings::NoError);
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.first.toStdString());
        ASSERT_TRUE(read->contains(entry.first));
        const QVariant value = read->value(entry.first);
        // The comparison goes through toLongLong, so only the number has to match, whatever
        // integer type the reader picks for an "integer" element.
        if (entry.second.userType() == QMetaType::UInt || entry.second.userType() == QMetaType::LongLong)
            EXPECT_EQ(value.toLongLong(), entry.second.toLongLong());
        else
            EXPECT_EQ(value, entry.second);
    }
    // Equal counts mean the reader adds no keys, for example for the intermediate levels
    // "Project/UiSetting" or "Sky Box".
    EXPECT_EQ(read->allKeys().size(), cases.size());
    // The all-bits value must still come out as 4294967295 through toUInt, and not truncated or
    // sign-extended.
    EXPECT_EQ(read->value("Values/UnsignedAllBits").toUInt(), 0xFFFFFFFFu);
}

TEST_F(ProjectSettingsFormat, DocumentHasTheFamiliarShape)
{
    // Only the writer's output on file() is inspected here, and the returned reader is discarded.
    roundTrip({{"a/b", 1},
               {"a/c", QString("x")},
               {"m/0", QString("zero")},
               {"k/less", QString("1<2")},
               {"k/amp", QString("a & b")},
               {"k/word", QString("plain")},
               {"r", QRect(10, 20, 30, 40)},
               {"t", true},
               {"list", QStringList{"u", "v"}},
               {"s p", 1}});
    const QString text = document();
    // The expected prefix is the declaration, the root config, four spaces of indent per level,
    // siblings grouped under their shared parent element, integers tagged with a type attribute,
    // and plain text left untagged.
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <a>\n        <b "
                                "type=\"integer\">1</b>\n        <c>x</c>\n    </a>\n"))
        << text.toStdString();
    // The segment "0" cannot start an element name, so it is written with the __NumPrefix prefix,
    // the same form the reader accepts in ReadsTheFormsOfOlderFiles.
    EXPECT_TRUE(text.contains("<__NumPrefix0>zero</__NumPrefix0>"));
    // Text holding "<" or "&" goes into a CDATA section rather than entity escapes, while "plain"
    // below stays bare.
    EXPECT_TRUE(text.contains("<less><![CDATA[1<2]]></less>"));
    EXPECT_TRUE(text.contains("<amp><![CDATA[a & b]]></amp>"));
    EXPECT_TRUE(text.contains("<word>plain</word>"));
    EXPECT_TRUE(text.contains("<r type=\"rect\">10 20 30 40</r>"));
    EXPECT_TRUE(text.contains("<t type=\"bool\">true</t>"));
    EXPECT_TRUE(text.contains("<list type=\"variant-base64\">")) << text.toStdString();
    // The key "s p" has a space, which an element name cannot hold, so it is written under a __Hex
    // name, still with its integer type.
    EXPECT_TRUE(text.contains("<__Hex732070 type=\"integer\">1</__Hex732070>"));
}

// An empty text is an element without content, read back as the empty text; only
// where the key also has deeper keys does it need an (empty) CDATA section.
TEST_F(ProjectSettingsFormat, EmptyTextsAreEmptyElements)
{
    // "shadow" holds an empty value of its own and is also the parent of "shadow/deeper".
    const auto read = roundTrip(
        {{"e", QString("")}, {"bytes", QByteArray("")}, {"shadow", QString("")}, {"shadow/deeper", QString("d")}});
    const QString text = document();
    EXPECT_TRUE(text.contains("<e></e>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<bytes type=\"bytearray\"></bytes>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<shadow><![CDATA[]]><deeper>d</deeper></shadow>")) << text.toStdString();
    for (const char* key : {"e", "bytes", "shadow"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(read->contains(key));
        // Each of the three reads back as empty text, the empty byte array included.
        EXPECT_TRUE(read->value(key).toString().isEmpty());
    }
    EXPECT_EQ(read->value("shadow/deeper").toString(), "d");

    // Written by hand as well: an element without content, not even layout.
    const std::string byHand = m_Folder / "by-hand.qelproj";
    // This document has no declaration, no layout and a self-closing element, so the reader must
    // accept these forms as well.
    test::WriteWholeFile(byHand, "<config><emptyText></emptyText><emptyBytes type=\"bytearray\"/></config>");
    ProjectSettings written(QString::fromStdString(byHand), nullptr);
    // The "absent" default proves the key exists, because a missing key would return "absent"
    // instead of the empty text.
    EXPECT_EQ(written.value("emptyText", "absent").toString(), "");
    EXPECT_EQ(written.value("emptyBytes", "absent").toString(), "");
}

TEST_F(ProjectSettingsFormat, ReadsTheFormsOfOlderFiles)
{
    // The document uses two-space indents, a __NumPrefix segment, "TRUE" and "0" as booleans, raw
    // bytearray text, integers past the 32-bit signed range, an unknown type and CDATA.
    writeDocument("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"
                  "  <Material><__NumPrefix1><skyboxName>sky</skyboxName></__NumPrefix1></Material>\n"
                  "  <upper type=\"bool\">TRUE</upper><zero type=\"bool\">0</zero>\n"
                  "  <bytes type=\"bytearray\">abc</bytes>\n"
                  "  <id type=\"integer\">4294967295</id>\n"
                  "  <big type=\"integer\">18446744073709551615</big>\n"
                  "  <free type=\"some-future-type\">as text</free>\n"
                  "  <cdata><![CDATA[<b>]]></cdata>\n"
                  "</config>\n");
    ProjectSettings read(file(), nullptr);
    EXPECT_EQ(read.value("Material/1/skyboxName").toString(), "sky");
    EXPECT_EQ(read.value("upper"), QVariant(true));
    EXPECT_EQ(read.value("zero"), QVariant(false));
    EXPECT_EQ(read.value("bytes"), QVariant(QByteArray("abc")));
    EXPECT_EQ(read.value("id").toUInt(), 0xFFFFFFFFu);
    // 18446744073709551615 is the largest unsigned 64-bit value and exceeds any qlonglong, so the
    // reader must keep unsigned integers.
    EXPECT_EQ(read.value("big").toULongLong(), 18446744073709551615ULL);
    // An unknown type attribute falls back to reading the content as text.
    EXPECT_EQ(read.value("free").toString(), "as text");
    EXPECT_EQ(read.value("cdata").toString(), "<b>");
}

TEST_F(ProjectSettingsFormat, UndecodableValuesReadAsMissing)
{
    // Each entry except "kept" cannot be decoded for its type: trailing letters, a word for a
    // double, a rect with three numbers instead of four, a size with three instead of two, the
    // invalid type, and an empty integer.
    writeDocument("<config>\n"
                  "  <badInteger type=\"integer\">12x</badInteger>\n"
                  "  <badDouble type=\"double\">one</badDouble>\n"
                  "  <shortRect type=\"rect\">1 2 3</shortRect>\n"
                  "  <longSize type=\"size\">1 2 3</longSize>\n"
                  "  <invalid type=\"invalid\">x</invalid>\n"
                  "  <emptyInteger type=\"integer\"></emptyInteger>\n"
                  "  <kept type=\"point\">a 4</kept>\n"
                  "</config>\n");
    ProjectSettings read(file(), nullptr);
    // Only the undecodable entries are dropped, and the rest of the document is still read.
    EXPECT_EQ(read.allKeys(), QStringList{"kept"});
    // The point is kept although "a" is no number, and that coordinate reads as 0.
    EXPECT_EQ(read.value("kept"), QVariant(QPoint(0, 4)));
}

// Each is a warning in the log that names the file and why it could not be read.
TEST_F(ProjectSettingsFormat, DamagedDocumentsReadAsEmpty)
{
    const struct {
        const char* text;
        const char* why;
    } documents[] = {
        {"<config><a>1</a>", "Premature end of document"},
        {"<config><a>1</b></config>", "Opening and ending tag mismatch"},
        {"<settings><a>1</a></settings>", "the root element is not config"},
        {"<config><a>&undeclared;</a></config>", "Entity 'undeclared' not declared"},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.text);
        writeDocument(document.text);
        // The capture is created before the reader, so warnings raised while the constructor reads
        // the file are collected.
        test::MessageCapture log;
        ProjectSettings read(file(), nullptr);
        EXPECT_TRUE(read.allKeys().isEmpty());
        EXPECT_EQ(read.status(), QSettings::FormatError);
        // Exactly one warning must match, naming the file and the reason, for each damaged
        // document.
        EXPECT_EQ(log.warnings().filter(file() + " could not be read: " + document.why).size(), 1)
            << log.messages().join('\n').toStdString();
    }
}

// A chain of depth elements "a" below the root, the innermost holding a value.
QByteArray nestedDocument(int depth)
{
    // For example, depth 3 gives "<config><a><a><a>deep</a></a></a></config>", a single key
    // "a/a/a" holding "deep".
    return "<config>" + QByteArray("<a>").repeated(depth) + "deep" + QByteArray("</a>").repeated(depth) + "</config>";
}

// The layout of a deep document grew with the square of its depth: a file of 70 KB
// was written as 400 MB. Now a few times its own size, at every depth the reader
// takes, and read back the same.
TEST_F(ProjectSettingsFormat, DeepDocumentsAreWrittenInProportionToTheirSize)
{
    // MAX_KEY_DEPTH is the deepest the reader accepts, so the last case sits right on the bound.
    for (int depth : {16, 32, ProjectSettings::MAX_KEY_DEPTH}) {
        SCOPED_TRACE(depth);
        QByteArray read = nestedDocument(depth);
        QBuffer input(&read);
        input.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        // readXmlFile and writeXmlFile work on any QIODevice with a plain SettingsMap, with no
        // file or settings object involved.
        ASSERT_TRUE(ProjectSettings::readXmlFile(input, map));
        ASSERT_EQ(map.size(), 1);

        QByteArray written;
        QBuffer output(&written);
        output.open(QIODevice::WriteOnly);
        ASSERT_TRUE(ProjectSettings::writeXmlFile(output, map));
        // The factor is the same at every depth, so the output may only grow linearly. At depth 16
        // the input is 8 + 48 + 4 + 64 + 9 = 133 bytes, so at most 532 are allowed.
        EXPECT_LE(written.size(), 4 * read.size());

        QBuffer again(&written);
        again.open(QIODevice::ReadOnly);
        QSettings::SettingsMap readAgain;
        ASSERT_TRUE(ProjectSettings::readXmlFile(again, readAgain));
        // Reading the output again must give the same map, so the smaller layout loses nothing.
        EXPECT_EQ(readAgain, map);
    }
}

TEST_F(ProjectSettingsFormat, DocumentsNestedBeyondTheBoundAreUnreadable)
{
    // Both one level past the bound and a far deeper document must give no keys and a FormatError,
    // never a partial read.
    for (int depth : {ProjectSettings::MAX_KEY_DEPTH + 1, 30000}) {
        SCOPED_TRACE(depth);
        writeDocument(QString::fromLatin1(nestedDocument(depth)));
        ProjectSettings read(file(), nullptr);
        EXPECT_TRUE(read.allKeys().isEmpty());
        EXPECT_EQ(read.status(), QSettings::FormatError);
    }
}

// The file never holds what its reader would refuse it for: a key deeper than the
// bound is left out, and the others are kept.
TEST_F(ProjectSettingsFormat, KeysDeeperThanTheBoundAreNotWritten)
{
    // This key has MAX_KEY_DEPTH + 1 segments, one more than the deepest document the reader
    // takes.
    const QString tooDeep = QString("a/").repeated(ProjectSettings::MAX_KEY_DEPTH) + "a";
    const auto read = roundTrip({{"Project/ProjectName", QString("Harbour")}, {tooDeep, QString("deep")}});
    // The key that was left out does not make the file unreadable.
    EXPECT_EQ(read->status(), QSettings::NoError);
    EXPECT_EQ(read->allKeys().join(", ").toStdString(), "Project/ProjectName");
}

TEST_F(ProjectSettingsFormat, WriterReportsADeviceThatTakesNothing)
{
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    map.insert("a", 1);
    // A buffer opened read-only takes no bytes, so the writer must return false instead of
    // reporting success.
    EXPECT_FALSE(ProjectSettings::writeXmlFile(readOnly, map));

    QBuffer writable(&bytes);
    writable.open(QIODevice::WriteOnly);
    // The same map written to the same bytes succeeds once the device is writable, so the failure
    // above came from the device.
    EXPECT_TRUE(ProjectSettings::writeXmlFile(writable, map));
}

TEST_F(ProjectSettingsFormat, RelativeNamesLiveInTheDataLocation)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    // A bare name is placed in the data directory with a ".conf" suffix.
    EXPECT_EQ(ProjectSettings("proj", nullptr).fileName(), data + "/proj.conf");
    // An empty name falls back to the application name.
    EXPECT_EQ(ProjectSettings("", nullptr).fileName(), data + "/" + QCoreApplication::applicationName() + ".conf");
    EXPECT_EQ(ProjectSettings(file(), nullptr).fileName(), file());
    // The format is the XML one that ProjectSettings registers, not the default QSettings format.
    EXPECT_EQ(ProjectSettings(file(), nullptr).format(), ProjectSettings::xmlFormat());
}

} // namespace
} // namespace ns_zarn
