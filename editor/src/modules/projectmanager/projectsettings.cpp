// The XML settings format of project files.
#include "projectsettings.h"

#include "projectmanagerlog.h"
#include "settingsfilecheck.h"
#include "xmlsettingsnames.h"
#include "xmlsettingsvalue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace ns_zarn {

namespace {

const QString ROOT_ELEMENT = QStringLiteral("config");
const QString TYPE_ATTRIBUTE = QStringLiteral("type");
// Elements deeper than this follow each other on their parent's line: indenting
// every level would make a deep document's layout grow with the square of its depth.
constexpr int LAYOUT_DEPTH = 8;

// Registered during static initialisation, so the format exists before main.
[[maybe_unused]] const QSettings::Format REGISTERED_FORMAT = ProjectSettings::xmlFormat();

QString settingsFilePath(const QString& fileName)
{
    if (!QDir::isRelativePath(fileName))
        return fileName;
    const QString name = fileName.isEmpty() ? QCoreApplication::applicationName() : fileName;
    return QStringLiteral("%1/%2.conf").arg(QStandardPaths::writableLocation(QStandardPaths::DataLocation), name);
}

// One element of the document being written.
struct ElementNode {
    QString name;
    const QVariant* value = nullptr;
    std::vector<std::unique_ptr<ElementNode>> children;
    QHash<QString, ElementNode*> childrenByName;

    ElementNode* child(const QString& childName)
    {
        if (ElementNode* found = childrenByName.value(childName))
            return found;
        children.push_back(std::make_unique<ElementNode>());
        ElementNode* made = children.back().get();
        made->name = childName;
        childrenByName.insert(childName, made);
        return made;
    }
};

// Text with the characters markup would take escaped; a carriage return as a
// reference, since a reader turns a literal one into a line feed.
void appendEscaped(QString& out, const QString& text)
{
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        default:
            out += c;
        }
    }
}

void appendIndent(QString& out, int depth)
{
    out += QLatin1Char('\n');
    out += QString(depth * 4, QLatin1Char(' '));
}

// An element on a line of its own, indented by 4 spaces per level down to
// LAYOUT_DEPTH. An element that has a value and children keeps its children on the
// value's line, so no layout joins the value's text.
void writeElement(QString& out, const ElementNode& node, int depth, bool indented)
{
    if (indented)
        appendIndent(out, depth);
    out += QLatin1Char('<') + node.name;
    if (node.value != nullptr) {
        const XmlSettingsText value = writeXmlValue(*node.value);
        if (!value.typeName.isEmpty()) {
            out += QLatin1Char(' ') + TYPE_ATTRIBUTE + QLatin1String("=\"");
            appendEscaped(out, value.typeName);
            out += QLatin1Char('"');
        }
        out += QLatin1Char('>');
        // An empty value beside children still needs a node of its own to be read back.
        if (value.form == XmlTextForm::CData || (value.text.isEmpty() && !node.children.empty()))
            out += QLatin1String("<![CDATA[") + value.text + QLatin1String("]]>");
        else
            appendEscaped(out, value.text);
    } else {
        out += QLatin1Char('>');
    }
    const bool childrenIndented = indented && node.value == nullptr && depth < LAYOUT_DEPTH;
    for (const auto& child : node.children)
        writeElement(out, *child, depth + 1, childrenIndented);
    if (childrenIndented && !node.children.empty())
        appendIndent(out, depth);
    out += QLatin1String("</") + node.name + QLatin1Char('>');
}

// One open element while reading: where its key ends in the key being read, and
// whether it has given its value already.
struct OpenElement {
    int keyLength = 0;
    QString typeName;
    bool valueTaken = false;
    bool hasContent = false; // characters or child elements
};

// Walks the elements below the root (the reader stands on the root's start). A
// document nested deeper than a key may be is an error of the reader.
void readElements(QXmlStreamReader& reader, QSettings::SettingsMap& map)
{
    // The key of the innermost open element; the open elements only mark where
    // theirs ends in it, so that reading costs what the document's size does.
    QString key;
    std::vector<OpenElement> open{OpenElement{}};
    while (!open.empty() && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (open.size() > static_cast<size_t>(ProjectSettings::MAX_KEY_DEPTH)) {
                reader.raiseError(
                    QStringLiteral("elements nested deeper than %1 levels").arg(ProjectSettings::MAX_KEY_DEPTH));
                return;
            }
            open.back().hasContent = true;
            if (!key.isEmpty())
                key += QLatin1Char('/');
            key += segmentOfXmlElementName(reader.name().toString());
            open.push_back(OpenElement{key.size(), reader.attributes().value(TYPE_ATTRIBUTE).toString()});
            break;
        case QXmlStreamReader::EndElement: {
            // An element without any content holds the empty value of its key.
            const OpenElement& element = open.back();
            QVariant value;
            if (!element.hasContent && element.keyLength > 0 && readXmlValue(element.typeName, QString(), true, value))
                map.insert(key, value);
            open.pop_back();
            key.truncate(open.empty() ? 0 : open.back().keyLength);
            break;
        }
        case QXmlStreamReader::Characters: {
            OpenElement& element = open.back();
            element.hasContent = true;
            // Layout between elements is not a value; a CDATA section always is one.
            if (element.valueTaken || element.keyLength == 0 || (reader.isWhitespace() && !reader.isCDATA()))
                break;
            QVariant value;
            if (readXmlValue(element.typeName, reader.text().toString(), reader.isCDATA(), value)) {
                // Keys mostly arrive in the map's order: the end is the right place.
                map.insert(map.constEnd(), key, value);
                element.valueTaken = true;
            }
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

ProjectSettings::ProjectSettings(const QString& fileName, QObject* parent)
    : QSettings(settingsFilePath(fileName), xmlFormat(), parent)
{
    qCDebug(lcProjectManager) << "create project settings";
    setIniCodec("UTF-8");
}

QSettings::Format ProjectSettings::xmlFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("xml"), readXmlFile, writeXmlFile, Qt::CaseSensitive);
    return format;
}

bool ProjectSettings::readXmlFile(QIODevice& device, QSettings::SettingsMap& map)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const QString fileName = file != nullptr ? file->fileName() : QString();
    // The project opens only once its file is within the bound; one that grew since
    // is not read.
    QByteArray document;
    const std::string refusal = SettingsFileCheck::readWithinBound(device, document);
    if (!refusal.empty()) {
        qCWarning(lcProjectManager).noquote() << QStringLiteral("the project settings %1 are not read: %2")
                                                     .arg(fileName, QString::fromStdString(refusal));
        return false;
    }
    return readXmlDocument(document, fileName, map);
}

bool ProjectSettings::readXmlDocument(const QByteArray& document, const QString& fileName, QSettings::SettingsMap& map)
{
    qCDebug(lcProjectManager) << "ProjectSettings::readXmlFile";
    QXmlStreamReader reader(document);
    QSettings::SettingsMap read;
    if (reader.readNextStartElement()) {
        if (reader.name() != ROOT_ELEMENT)
            reader.raiseError(QStringLiteral("the root element is not %1").arg(ROOT_ELEMENT));
        else
            readElements(reader, read);
    }
    // The whole document must be well-formed before anything of it counts.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        qCWarning(lcProjectManager).noquote()
            << QStringLiteral("the project settings %1 could not be read: %2 at line %3, column %4")
                   .arg(fileName, reader.errorString())
                   .arg(reader.lineNumber())
                   .arg(reader.columnNumber());
        return false;
    }
    map.swap(read);
    qCDebug(lcProjectManager) << "ProjectSettings::readXmlFile" << map.size() << "keys";
    return true;
}

bool ProjectSettings::writeXmlFile(QIODevice& device, const QSettings::SettingsMap& map)
{
    qCDebug(lcProjectManager) << "ProjectSettings::writeXmlFile" << map.size() << "keys";
    ElementNode root;
    root.name = ROOT_ELEMENT;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        if (entry.key().isEmpty())
            continue;
        const QStringList segments = entry.key().split(QLatin1Char('/'), Qt::KeepEmptyParts);
        // The reader would refuse the whole file for it.
        if (segments.size() > MAX_KEY_DEPTH) {
            qCWarning(lcProjectManager) << "a settings key of" << segments.size() << "levels below" << segments.first()
                                        << "is deeper than the file may nest and is not written";
            continue;
        }
        ElementNode* node = &root;
        for (const QString& segment : segments)
            node = node->child(xmlElementNameOfSegment(segment));
        node->value = &entry.value();
    }

    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    writeElement(text, root, 0, true);
    text += QLatin1Char('\n');
    const QByteArray document = text.toUtf8();
    return device.write(document) == document.size();
}

} // namespace ns_zarn
