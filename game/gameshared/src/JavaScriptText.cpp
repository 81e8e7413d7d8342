// Texts written into page script: string literals that carry any text unchanged.
#include "gameshared/JavaScriptText.h"

namespace ns_zarn {

QString JavaScriptStringLiteral(const QString& text, QChar quote)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += quote;
    for (const QChar character : text) {
        const ushort code = character.unicode();
        if (character == quote) {
            literal += QLatin1Char('\\');
            literal += quote;
            continue;
        }
        switch (code) {
        case '\\':
            literal += QLatin1String("\\\\");
            break;
        case '\n':
            literal += QLatin1String("\\n");
            break;
        case '\r':
            literal += QLatin1String("\\r");
            break;
        case '\t':
            literal += QLatin1String("\\t");
            break;
        default:
            // Both separators end a line inside a literal for the page's script engine.
            if (code < 0x20 || code == 0x7F || code == 0x2028 || code == 0x2029)
                literal += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
            else
                literal += character;
        }
    }
    literal += quote;
    return literal;
}

} // namespace ns_zarn
