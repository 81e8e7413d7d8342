// Values of the project settings format: an element's "type" attribute and text.
#pragma once

#include <QString>
#include <QVariant>

namespace ns_zarn {

// How a value's text is put into its element.
enum class XmlTextForm {
    Text,  // a text node (escaped by the writer)
    CData, // a CDATA section
};

struct XmlSettingsText {
    QString typeName; // empty for a plain string
    QString text;
    XmlTextForm form = XmlTextForm::Text;
};

// The type name and text of a value. Integers of every width are "integer", rect,
// size and point their numbers separated by spaces, strings have no type, byte
// arrays their bytes as Latin-1 characters, everything else Qt's data-stream bytes
// as Latin-1 characters ("variant"). A string, byte array or variant whose text is
// not valid XML text (control characters, unpaired surrogates) is written in base64
// under the type name followed by "-base64".
XmlSettingsText writeXmlValue(const QVariant& value);

// The value of an element's text under its type name; false when the text does not
// decode (the key then reads as missing). Empty text is refused, except an empty
// CDATA section for a string or a byte array. Integers are read with 64-bit range.
bool readXmlValue(const QString& typeName, const QString& text, bool isCData, QVariant& value);

} // namespace ns_zarn
