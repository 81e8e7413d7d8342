// Stored texts cut to the length the interface shows.
#include "boundedtext.h"

namespace ns_zarn {

namespace {

const QChar ELLIPSIS(0x2026);
// A character takes at most four bytes of UTF-8.
constexpr size_t MOST_BYTES = 4 * (BOUNDED_TEXT_LENGTH + 1);

} // namespace

QString boundedText(const QString& text)
{
    if (text.size() <= BOUNDED_TEXT_LENGTH)
        return text;
    int cut = BOUNDED_TEXT_LENGTH;
    // A character outside the first plane is two halves: never split it.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + ELLIPSIS;
}

QString boundedText(const std::string& utf8)
{
    if (utf8.size() <= MOST_BYTES)
        return boundedText(QString::fromStdString(utf8));
    // Cut at the start of a character, so that the converted part ends whole.
    size_t cut = MOST_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return boundedText(QString::fromUtf8(utf8.data(), static_cast<int>(cut)) + ELLIPSIS);
}

bool showsText(const QString& shown, const std::string& utf8)
{
    return shown == boundedText(utf8);
}

} // namespace ns_zarn
