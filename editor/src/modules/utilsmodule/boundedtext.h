// Stored texts as the interface shows them: cut to a bound, the value itself left whole.
#pragma once

#include <QString>

#include <string>

namespace ns_zarn {

// The most characters a label, an item or a title shows of a stored text. Qt lays a
// shown text out whole on every paint and size hint, so a text of megabytes keeps the
// interface busy; what no line on screen can show is left out.
constexpr int BOUNDED_TEXT_LENGTH = 200;

// The text as shown: whole when it is at most BOUNDED_TEXT_LENGTH characters,
// otherwise its first characters and "…". A UTF-8 text is cut before it is converted,
// so a long one costs no more than a short one.
QString boundedText(const std::string& utf8);
QString boundedText(const QString& text);
// Whether the shown text stands for the stored one: a view that shows boundedText
// compares what it shows with this, so that a cut text is not taken for a new value.
bool showsText(const QString& shown, const std::string& utf8);

} // namespace ns_zarn
