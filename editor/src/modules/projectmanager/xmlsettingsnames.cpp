// Reversible element names for settings key segments.
#include "xmlsettingsnames.h"

#include <QByteArray>

#include <algorithm>

namespace ns_zarn {

namespace {

const QString NUM_PREFIX = QStringLiteral("__NumPrefix");
const QString HEX_PREFIX = QStringLiteral("__Hex");

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Chinese ideographs are names in every XML parser; other letters outside ASCII are
// not in every parser's tables, so they are left to the hexadecimal form.
bool isIdeograph(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5;
}

bool isNameStart(QChar c)
{
    return isAsciiLetter(c) || c == QLatin1Char('_') || isIdeograph(c);
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || isAsciiDigit(c) || c == QLatin1Char('.') || c == QLatin1Char('-');
}

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || !isNameStart(name.front()))
        return false;
    for (QChar c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

// A segment that the reader would change: it looks like an encoded name, or holds
// the number prefix that the reader removes.
bool looksEncoded(const QString& segment)
{
    return segment.startsWith(HEX_PREFIX) || segment.contains(NUM_PREFIX);
}

bool startsWithDigit(const QString& segment)
{
    return !segment.isEmpty() && isAsciiDigit(segment.front());
}

} // namespace

QString xmlElementNameOfSegment(const QString& segment)
{
    if (!looksEncoded(segment)) {
        if (isPlainName(segment))
            return segment;
        if (startsWithDigit(segment) && isPlainName(NUM_PREFIX + segment))
            return NUM_PREFIX + segment;
    }
    return HEX_PREFIX + QString::fromLatin1(segment.toUtf8().toHex());
}

QString segmentOfXmlElementName(const QString& elementName)
{
    if (elementName.startsWith(HEX_PREFIX)) {
        const QString digits = elementName.mid(HEX_PREFIX.size());
        const QByteArray hex = digits.toLatin1();
        const bool isHex = digits.size() % 2 == 0 && std::all_of(hex.begin(), hex.end(), [](char c) {
                               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                           });
        if (isHex) {
            const QByteArray utf8 = QByteArray::fromHex(hex);
            return QString::fromUtf8(utf8.constData(), utf8.size());
        }
    }
    QString segment = elementName;
    segment.remove(NUM_PREFIX);
    return segment;
}

} // namespace ns_zarn
