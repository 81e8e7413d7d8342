// Texts written into page script.
#pragma once

#include <QString>

namespace ns_zarn {

// The text as a JavaScript string literal in the given quotes (double or single).
// That quote, backslashes, control characters and the line separators U+2028 and
// U+2029 are escaped, so no text can end the literal early or break the line it
// stands on.
QString JavaScriptStringLiteral(const QString& text, QChar quote = QLatin1Char('"'));

} // namespace ns_zarn
