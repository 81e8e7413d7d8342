// A project's settings file: QSettings on the editor's XML settings format.
#pragma once

#include <QIODevice>
#include <QSettings>

namespace ns_zarn {

// Keys and values live in QSettings' usual map; this class only supplies the format
// registered under the extension "xml": a document with the root element "config"
// and one element per key segment, the value as the text of its key's last element
// with its type in the attribute "type" (see xmlsettingsvalue.h). Keys that share
// leading segments share elements; a key that is also the parent of other keys keeps
// its value as text before their elements.
class ProjectSettings : public QSettings {
    Q_OBJECT

public:
    // The deepest key a file holds: elements nested deeper below the root make the
    // document unreadable, and the writer leaves deeper keys out.
    static constexpr int MAX_KEY_DEPTH = 64;

    // A relative file name becomes "<data location>/<name>.conf" (the application
    // name when empty); an absolute one is used as given.
    ProjectSettings(const QString& fileName, QObject* parent);

    // The format handle, registered once per process before main runs.
    static QSettings::Format xmlFormat();

    // Qt's reader: false (the settings start empty, the log warns with the parse
    // error and where it is) when the document is not well-formed, its root is not
    // "config", it nests deeper than MAX_KEY_DEPTH or it holds more than a settings
    // file may (SettingsFileCheck::BOUND, read no further). Values that do not decode
    // are left out.
    static bool readXmlFile(QIODevice& device, QSettings::SettingsMap& map);
    // The same reader on a document already read from the file named (for the log).
    static bool readXmlDocument(const QByteArray& document, const QString& fileName, QSettings::SettingsMap& map);
    // Qt's writer: UTF-8, indented by 4 spaces per level down to the eighth;
    // false when the device did not take every byte.
    static bool writeXmlFile(QIODevice& device, const QSettings::SettingsMap& map);
};

} // namespace ns_zarn
