// Texts as JavaScript string literals: everything that could end the literal or
// its line is escaped, everything else passes unchanged.
#include "gameshared/JavaScriptText.h"

#include <gtest/gtest.h>

using namespace ns_zarn;

// With the default quote the result is wrapped in double quotes: an empty text gives just the two
// quotes, double quotes and backslashes get a backslash, and the single quote passes unchanged.
TEST(JavaScriptTextTest, EscapesWhatCouldEndTheLiteralOrItsLine)
{
    // Each case pairs a text with its whole expected literal, surrounding quotes included.
    struct Case {
        QString text;
        QString literal;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("\"\"")},
        {QStringLiteral("30"), QStringLiteral("\"30\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("\"say \\\"hi\\\"\"")},
        {QStringLiteral("it's"), QStringLiteral("\"it's\"")},
        {QStringLiteral("C:\\ui\\a.html"), QStringLiteral("\"C:\\\\ui\\\\a.html\"")},
        {QStringLiteral("a\nb\rc\td"), QStringLiteral("\"a\\nb\\rc\\td\"")},
        {QString(QChar(0)) + QChar(0x1F) + QChar(0x7F), QStringLiteral("\"\\u0000\\u001f\\u007f\"")},
        {QString(QChar(0x2028)) + QChar(0x2029), QStringLiteral("\"\\u2028\\u2029\"")},
        {QStringLiteral("\");__sendInfo(9,9,\"x\",0);(\""),
         QStringLiteral("\"\\\");__sendInfo(9,9,\\\"x\\\",0);(\\\"\"")},
        {QStringLiteral("</script>"), QStringLiteral("\"</script>\"")},
        {QString::fromUtf8("h\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x8E\xAE"),
         QString::fromUtf8("\"h\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x8E\xAE\"")},
    };
    // A failing case is reported with its input text.
    for (const Case& item : cases)
        EXPECT_EQ(JavaScriptStringLiteral(item.text), item.literal) << item.text.toStdString();
}

// Backslashes and newlines are escaped whichever quote delimits the literal.
TEST(JavaScriptTextTest, SingleQuotedLiteralsEscapeTheSingleQuoteOnly)
{
    struct Case {
        QString text;
        QString literal;
    };
    const Case cases[] = {
        {QStringLiteral("ok"), QStringLiteral("'ok'")},
        {QStringLiteral("it's"), QStringLiteral("'it\\'s'")},
        {QStringLiteral("say \"hi\""), QStringLiteral("'say \"hi\"'")},
        {QStringLiteral("a\\b\nc"), QStringLiteral("'a\\\\b\\nc'")},
        {QStringLiteral("');__sendInfo(9);('"), QStringLiteral("'\\');__sendInfo(9);(\\''")},
    };
    // The second argument picks the delimiting quote.
    for (const Case& item : cases)
        EXPECT_EQ(JavaScriptStringLiteral(item.text, QLatin1Char('\'')), item.literal) << item.text.toStdString();
}
