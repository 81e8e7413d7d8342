// Encoding and decoding of single settings values.
#include "xmlsettingsvalue.h"

#include <QByteArray>
#include <QDataStream>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace ns_zarn {

namespace {

const QString TYPE_INVALID = QStringLiteral("invalid");
const QString TYPE_BOOL = QStringLiteral("bool");
const QString TYPE_INTEGER = QStringLiteral("integer");
const QString TYPE_DOUBLE = QStringLiteral("double");
const QString TYPE_BYTEARRAY = QStringLiteral("bytearray");
const QString TYPE_RECT = QStringLiteral("rect");
const QString TYPE_SIZE = QStringLiteral("size");
const QString TYPE_POINT = QStringLiteral("point");
const QString TYPE_VARIANT = QStringLiteral("variant");
const QString TYPE_STRING_BASE64 = QStringLiteral("string-base64");
const QString TYPE_BYTEARRAY_BASE64 = QStringLiteral("bytearray-base64");
const QString TYPE_VARIANT_BASE64 = QStringLiteral("variant-base64");

// Characters XML 1.0 allows in text, surrogates in pairs only.
bool isXmlText(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

// True when "&" at position starts an entity or character reference that parses.
bool isReference(const QString& text, int position)
{
    const int end = text.indexOf(QLatin1Char(';'), position);
    if (end < 0)
        return false;
    const QString name = text.mid(position + 1, end - position - 1);
    static const QStringList predefined{"amp", "lt", "gt", "quot", "apos"};
    if (predefined.contains(name))
        return true;
    bool ok = false;
    if (name.startsWith(QLatin1String("#x")))
        name.mid(2).toUInt(&ok, 16);
    else if (name.startsWith(QLatin1Char('#')))
        name.mid(1).toUInt(&ok, 10);
    return ok;
}

// Whether the text, put between the tags of an element, parses as its content.
bool parsesAsContent(const QString& text)
{
    if (text.contains(QLatin1Char('<')))
        return false;
    for (int i = text.indexOf(QLatin1Char('&')); i >= 0; i = text.indexOf(QLatin1Char('&'), i + 1))
        if (!isReference(text, i))
            return false;
    return true;
}

bool isWhitespace(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// A CDATA section for texts the writer would otherwise escape, as the format has
// always done; a text node where a CDATA section would lose characters (a carriage
// return is normalised away in CDATA, "]]>" would end it) and for ordinary text.
// Texts that a reader would drop as formatting (only spaces) go in CDATA; an empty
// text leaves its element empty.
XmlTextForm textFormOf(const QString& text)
{
    if (text.isEmpty())
        return XmlTextForm::Text;
    if (isWhitespace(text))
        return XmlTextForm::CData;
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1String("]]>")))
        return XmlTextForm::Text;
    if (text.contains(QLatin1Char('>')) || !parsesAsContent(text))
        return XmlTextForm::CData;
    return XmlTextForm::Text;
}

// Every byte, zeros included (the QByteArray overload stops at the first zero).
QString latin1Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

QByteArray dataStreamBytes(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

QVariant variantFromDataStream(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    QVariant value;
    stream >> value;
    return value;
}

QString numbersText(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

// The pieces of a "rect", "size" or "point" text; false for a wrong count.
bool readNumbers(const QString& text, int count, QVector<int>& numbers)
{
    const QVector<QStringRef> pieces = text.splitRef(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (pieces.size() != count)
        return false;
    for (const QStringRef& piece : pieces)
        numbers.append(piece.toInt());
    return true;
}

bool readInteger(const QString& text, QVariant& value)
{
    bool ok = false;
    const qlonglong signedValue = text.toLongLong(&ok);
    if (ok) {
        if (signedValue >= std::numeric_limits<int>::min() && signedValue <= std::numeric_limits<int>::max())
            value = static_cast<int>(signedValue);
        else
            value = signedValue;
        return true;
    }
    const qulonglong unsignedValue = text.toULongLong(&ok);
    if (ok)
        value = unsignedValue;
    return ok;
}

XmlSettingsText typedText(const QString& typeName, const QString& text)
{
    return XmlSettingsText{typeName, text, textFormOf(text)};
}

// Text that is not valid XML goes in base64 under the type name with "-base64"; so
// does layout-only text with a carriage return, which neither a CDATA section (it
// becomes a line feed) nor a text node (readers drop layout) keeps.
XmlSettingsText safeText(const QString& typeName, const QString& text, const QByteArray& bytes)
{
    if (isXmlText(text) && !(text.contains(QLatin1Char('\r')) && isWhitespace(text)))
        return typedText(typeName, text);
    const QString base64Type = typeName.isEmpty() ? TYPE_STRING_BASE64 : typeName + QStringLiteral("-base64");
    return typedText(base64Type, latin1Text(bytes.toBase64()));
}

} // namespace

XmlSettingsText writeXmlValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return typedText(TYPE_INVALID, QString());
    case QMetaType::Bool:
        return typedText(TYPE_BOOL, value.toString());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return typedText(TYPE_INTEGER, value.toString());
    case QMetaType::Double:
        return typedText(TYPE_DOUBLE, value.toString());
    case QMetaType::QString: {
        const QString text = value.toString();
        return safeText(QString(), text, text.toUtf8());
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return safeText(TYPE_BYTEARRAY, latin1Text(bytes), bytes);
    }
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return typedText(TYPE_RECT, numbersText({rect.x(), rect.y(), rect.width(), rect.height()}));
    }
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return typedText(TYPE_SIZE, numbersText({size.width(), size.height()}));
    }
    case QMetaType::QPoint: {
        const QPoint point = value.toPoint();
        return typedText(TYPE_POINT, numbersText({point.x(), point.y()}));
    }
    default: {
        const QByteArray bytes = dataStreamBytes(value);
        return safeText(TYPE_VARIANT, latin1Text(bytes), bytes);
    }
    }
}

bool readXmlValue(const QString& typeName, const QString& text, bool isCData, QVariant& value)
{
    if (text.isEmpty()) {
        // An empty element (or the empty CDATA section of older files) stands for an
        // empty value; an empty text node cannot.
        if (!isCData)
            return false;
        if (typeName.isEmpty())
            value = QString();
        else if (typeName == TYPE_BYTEARRAY)
            value = QByteArray();
        else
            return false;
        return true;
    }
    if (typeName == TYPE_BYTEARRAY) {
        value = text.toLatin1();
    } else if (typeName == TYPE_VARIANT) {
        value = variantFromDataStream(text.toLatin1());
    } else if (typeName == TYPE_STRING_BASE64) {
        const QByteArray utf8 = QByteArray::fromBase64(text.toLatin1());
        value = QString::fromUtf8(utf8.constData(), utf8.size());
    } else if (typeName == TYPE_BYTEARRAY_BASE64) {
        value = QByteArray::fromBase64(text.toLatin1());
    } else if (typeName == TYPE_VARIANT_BASE64) {
        value = variantFromDataStream(QByteArray::fromBase64(text.toLatin1()));
    } else if (typeName == TYPE_RECT) {
        QVector<int> n;
        if (!readNumbers(text, 4, n))
            return false;
        value = QRect(n[0], n[1], n[2], n[3]);
    } else if (typeName == TYPE_SIZE) {
        QVector<int> n;
        if (!readNumbers(text, 2, n))
            return false;
        value = QSize(n[0], n[1]);
    } else if (typeName == TYPE_POINT) {
        QVector<int> n;
        if (!readNumbers(text, 2, n))
            return false;
        value = QPoint(n[0], n[1]);
    } else if (typeName == TYPE_INTEGER) {
        return readInteger(text, value);
    } else if (typeName == TYPE_BOOL) {
        value = QVariant(text).toBool();
    } else if (typeName == TYPE_DOUBLE) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!ok)
            return false;
        value = number;
    } else if (typeName == TYPE_INVALID) {
        return false;
    } else {
        value = text;
    }
    return true;
}

} // namespace ns_zarn
