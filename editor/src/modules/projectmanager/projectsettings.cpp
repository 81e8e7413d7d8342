// The XML settings format of project files.
#include "projectsettings.h"

#include "xmlsettingsnames.h"
#include "xmlsettingsvalue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QHash>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>
#include <vector>

namespace ns_zarn {

namespace {

const QString ROOT_ELEMENT = QStringLiteral("config");
const QString TYPE_ATTRIBUTE = QStringLiteral("type");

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

void writeValueText(QXmlStreamWriter& writer, const XmlSettingsText& value)
{
    if (value.form == XmlTextForm::CData) {
        writer.writeCDATA(value.text);
        return;
    }
    // A carriage return would come back as a line feed unless written as a reference.
    const QStringList lines = value.text.split(QLatin1Char('\r'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        writer.writeCharacters(lines.at(i));
    }
}

void writeElement(QXmlStreamWriter& writer, const ElementNode& node)
{
    writer.writeStartElement(node.name);
    if (node.value != nullptr) {
        const XmlSettingsText value = writeXmlValue(*node.value);
        if (!value.typeName.isEmpty())
            writer.writeAttribute(TYPE_ATTRIBUTE, value.typeName);
        writeValueText(writer, value);
    }
    for (const auto& child : node.children)
        writeElement(writer, *child);
    writer.writeEndElement();
}

// One open element while reading: the key it stands for and whether it has given
// its value already.
struct OpenElement {
    QString key;
    QString typeName;
    bool valueTaken = false;
};

QString childKey(const OpenElement& parent, const QString& segment)
{
    return parent.key.isEmpty() ? segment : parent.key + QLatin1Char('/') + segment;
}

// Walks the elements below the root (the reader stands on the root's start).
void readElements(QXmlStreamReader& reader, QSettings::SettingsMap& map)
{
    std::vector<OpenElement> open{OpenElement{}};
    while (!open.empty() && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            open.push_back(OpenElement{childKey(open.back(), segmentOfXmlElementName(reader.name().toString())),
                                       reader.attributes().value(TYPE_ATTRIBUTE).toString()});
            break;
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            OpenElement& element = open.back();
            // Layout between elements is not a value; a CDATA section always is one.
            if (element.valueTaken || element.key.isEmpty() || (reader.isWhitespace() && !reader.isCDATA()))
                break;
            QVariant value;
            if (readXmlValue(element.typeName, reader.text().toString(), reader.isCDATA(), value)) {
                map.insert(element.key, value);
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
    qDebug() << "create project settings";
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
    qDebug() << "ProjectSettings::readXmlFile";
    QXmlStreamReader reader(&device);
    QSettings::SettingsMap read;
    if (reader.readNextStartElement()) {
        if (reader.name() != ROOT_ELEMENT)
            return false;
        readElements(reader, read);
    }
    // The whole document must be well-formed before anything of it counts.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        qDebug() << QStringLiteral("Cant read config: %1 at line %2 column %3")
                        .arg(reader.errorString())
                        .arg(reader.lineNumber())
                        .arg(reader.columnNumber());
        return false;
    }
    map.swap(read);
    qDebug() << "ProjectSettings::readXmlFile" << map.size() << "keys";
    return true;
}

bool ProjectSettings::writeXmlFile(QIODevice& device, const QSettings::SettingsMap& map)
{
    qDebug() << "ProjectSettings::writeXmlFile" << map.size() << "keys";
    ElementNode root;
    root.name = ROOT_ELEMENT;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        if (entry.key().isEmpty())
            continue;
        ElementNode* node = &root;
        for (const QString& segment : entry.key().split(QLatin1Char('/'), Qt::KeepEmptyParts))
            node = node->child(xmlElementNameOfSegment(segment));
        node->value = &entry.value();
    }

    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.setCodec("UTF-8");
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writeElement(writer, root);
    writer.writeEndDocument();
    return device.write(document) == document.size();
}

} // namespace ns_zarn
