// Element names of the project settings format: one element per key segment.
#pragma once

#include <QString>

namespace ns_zarn {

// The element name of a key segment. A plain name (letters, digits and "._-", not
// starting with a digit or punctuation) is used unchanged; a segment that starts
// with digits gets the prefix "__NumPrefix"; any other segment is written as "__Hex"
// followed by the hexadecimal UTF-8 bytes, so that every element name parses.
QString xmlElementNameOfSegment(const QString& segment);
// The key segment of an element name: the reverse of the above, which also reads
// the names of files written before segments were encoded.
QString segmentOfXmlElementName(const QString& elementName);

} // namespace ns_zarn
