/*
 * Lays out short strings at size 10 and compares the letters and their pens with expected results.
 * Lines folds a layout into one string, so a case can state its line breaks and dropped characters
 * at once. The tests cover decoding, fitting into a box, and kerning with centring.
 */
#include "Engine/Graphics/Text/TextLayout.h"

#include <gtest/gtest.h>

#include "Engine/Graphics/Text/Font.h"

namespace {

constexpr float Size = 10;

/// The letters, with a bar between lines.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (size_t index = 0; index < layout.letters.size(); ++index) {
        // Letters of one line share the same pen.y, so a change of it marks a break.
        if (index > 0 && layout.letters[index].pen.y != layout.letters[index - 1].pen.y) lines += '|';
        lines += layout.letters[index].code;
    }
    return lines;
}

TEST(TextLayoutTest, ShowsEveryScriptAndSurvivesAnyBytes) {
    // Spaces and control bytes yield no letter and don't count as missing. The cut-off sequence
    // \xe3\x81 gives a single '?', which with \xff and \xc0 makes 3.
    const struct {
        std::string text;
        std::u32string shown;
        int missing;
    } cases[]{{"Żółć Ёж ゾンビ車", U"ŻółćЁжゾンビ車", 0},
              {"<b>a</b>\r\n\x01\tb", U"<b>a</b>|b", 0},
              {"a😀b", U"a?b", 1},
              {"\xff\xc0z\xe3\x81", U"??z?", 3}};
    for (const auto& [text, shown, missing] : cases) {
        const TextLayout layout({text, Size});
        EXPECT_EQ(Lines(layout), shown);
        EXPECT_EQ(layout.missingCount, missing) << text;
    }
}

TEST(TextLayoutTest, WrapsShrinksAndCutsToStayInItsBox) {
    // Three kana fit a width of 31, yet 。 may not open a line, so う moves down with it. A word
    // wider than the room shrinks the text instead of being split.
    const struct {
        const char* text;
        Vec2 room;
        bool wraps, cuts;
        std::u32string lines;
        bool shrinks;
    } cases[]{{"one two three", {45, 40}, true, false, U"onetwo|three", false},
              {"one two three", {45, 40}, false, false, U"onetwothree", true},
              {"one two three", {45, 18}, true, false, U"onetwo|three", true},
              {"an armoured car", {35, 40}, true, false, U"an|armoured|car", true},
              {"あいう。えお", {31, 40}, true, false, U"あい|う。え|お", false},
              {"あいうえお", {41, 10}, false, true, U"あいう…", false},
              {"あいうえおかきく", {31, 23}, true, true, U"あいう|えお…", false}};
    for (const auto& [text, room, wraps, cuts, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout({text, Size, room, Vec2(0.5f), wraps, cuts});
        EXPECT_EQ(Lines(layout), lines);
        EXPECT_EQ(layout.shrink < 1, shrinks);
        const Rect box{Vec2(-0.01f), room + 0.01f};
        for (const auto& [code, pen] : layout.letters) {
            EXPECT_TRUE(box.Contains(pen));
            // Advance and CapitalHeight are per unit of size, so both scale by Size and the
            // shrink.
            EXPECT_TRUE(box.Contains(pen + Vec2(Font::Advance(code), Font::CapitalHeight()) * Size * layout.shrink));
        }
    }
}

TEST(TextLayoutTest, KernsAndCentresCapitals) {
    const TextLayout layout({"AV", Size, {}, Vec2(0.5f)});
    const Vec2 first = layout.letters[0].pen, second = layout.letters[1].pen;
    // A gap more than 0.2 narrower than the advance of A shows that the pair is kerned.
    EXPECT_LT(second.x - first.x, (Font::Advance('A') - 0.02f) * Size);
    EXPECT_NEAR(-first.x, second.x + Font::Advance('V') * Size, 0.01f);
    EXPECT_NEAR(-first.y, Font::CapitalHeight() * Size / 2, 0.01f);
}

}  // namespace
