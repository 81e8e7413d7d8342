// The texts the interface shows of stored values: cut to a bound, never inside a character.
#include "utilsmodule/boundedtext.h"

#include <gtest/gtest.h>

#include <string>

namespace ns_zarn {
namespace {

const QChar ELLIPSIS(0x2026);

// Every case as UTF-8 and as a QString: the same text shown the same way.
TEST(BoundedText, ShortTextsStayWholeLongOnesAreCutBetweenCharacters)
{
    const std::string ship = "\xF0\x9F\x9A\xA2"; // U+1F6A2, two halves in a QString
    const std::string harbour = "\xE6\xB8\xAF";  // U+6E2F, three bytes
    struct CASE {
        const char* what;
        std::string text;
        QString shown;
    };
    const CASE cases[] = {
        {"short", "Harbour", "Harbour"},
        {"at the bound", std::string(BOUNDED_TEXT_LENGTH, 'a'), QString(BOUNDED_TEXT_LENGTH, 'a')},
        {"one past it", std::string(BOUNDED_TEXT_LENGTH + 1, 'a'), QString(BOUNDED_TEXT_LENGTH, 'a') + ELLIPSIS},
        {"megabytes", "Harbour" + std::string(5000000, 'x'),
         "Harbour" + QString(BOUNDED_TEXT_LENGTH - 7, 'x') + ELLIPSIS},
        // The bound falls inside a pair of halves: the whole pair goes.
        {"pairs of halves", std::string(BOUNDED_TEXT_LENGTH - 1, 'a') + ship + ship,
         QString(BOUNDED_TEXT_LENGTH - 1, 'a') + ELLIPSIS},
        // Cut as bytes first: a byte cut that falls inside a character keeps none of it.
        {"three-byte characters",
         [&] {
             std::string text;
             for (int i = 0; i < 1000; ++i)
                 text += harbour;
             return text;
         }(),
         [&] {
             QString text;
             for (int i = 0; i < BOUNDED_TEXT_LENGTH; ++i)
                 text += QString::fromUtf8(harbour.c_str());
             return text + ELLIPSIS;
         }()},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(boundedText(c.text), c.shown);
        EXPECT_EQ(boundedText(QString::fromStdString(c.text)), c.shown);
        EXPECT_TRUE(showsText(c.shown, c.text));
        EXPECT_FALSE(c.shown.contains(QChar::ReplacementCharacter));
    }
    EXPECT_FALSE(showsText("Harbour", "Harbour2"));
    EXPECT_FALSE(showsText(QString(BOUNDED_TEXT_LENGTH, 'a') + ELLIPSIS, std::string(BOUNDED_TEXT_LENGTH, 'a')));
}

} // namespace
} // namespace ns_zarn
